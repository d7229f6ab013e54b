#!/bin/sh
# Stand-in for the command processor: records where and how it was started
# (one line: directory, number of arguments, the arguments), then hands the
# command on to COMSPEC_NEXT when that is set.
printf '%s|%s|%s|%s\n' "$(pwd -P)" "$#" "$1" "$2" >> "$COMSPEC_LOG"
if [ -n "$COMSPEC_NEXT" ]; then
  exec "$COMSPEC_NEXT" "$@"
fi
exit 0

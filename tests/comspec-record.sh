#!/bin/sh
# Stand-in for the command processor: records where and how it was started
# (one line: directory, number of arguments, the arguments), then ends with
# status 3 when the command is COMSPEC_FAIL, or hands it on to COMSPEC_NEXT
# when that is set.
printf '%s|%s|%s|%s\n' "$(pwd -P)" "$#" "$1" "$2" >> "$COMSPEC_LOG"
if [ -n "$COMSPEC_FAIL" ] && [ "$2" = "$COMSPEC_FAIL" ]; then
  exit 3
fi
if [ -n "$COMSPEC_NEXT" ]; then
  exec "$COMSPEC_NEXT" "$@"
fi
exit 0

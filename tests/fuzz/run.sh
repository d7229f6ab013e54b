#!/usr/bin/env bash
# Builds the fuzz targets and runs each for the given time (seconds, default 30)
# on a copy of its seed corpus; a finding leaves its input in build/fuzz/findings/.
# Usage: tests/fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-30}"
shift || true

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  for t in build/fuzz/fuzz/fuzz_*; do targets+=("$(basename "$t")"); done
fi

# Seeds besides a target's own folder tests/fuzz/corpus/NAME: the translator
# starts from the generator's corpus of programs too.
declare -A moreseeds=([translate]="tests/cgen")

findings="$PWD/build/fuzz/findings"  # absolute: a target may change its directory
mkdir -p "$findings"
status=0
for t in "${targets[@]}"; do
  work=$(mktemp -d)
  seeds="tests/fuzz/corpus/${t#fuzz_}"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  more="${moreseeds[${t#fuzz_}]:-}"
  [ -n "$more" ] && cp "$more"/*.p "$work"/
  echo "== $t: ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=0 build/fuzz/fuzz/"$t" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/$t-" "$work" 2>"$work.log"; then
    status=1
    tail -40 "$work.log"
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$work.log" || true
  rm -rf "$work" "$work.log"
done
exit $status

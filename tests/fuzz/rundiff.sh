#!/usr/bin/env bash
# Runs the differential run of generated programs (rundiff.cc) for the given
# time (seconds, default 60) in JOBS processes (default 1), each on seeds of
# its own from FIRSTSEED (default 1) on; findings go to build/default/rundiff-findings/.
# Usage: tests/fuzz/rundiff.sh [SECONDS] [JOBS] [FIRSTSEED]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
jobs="${2:-1}"
first="${3:-1}"

cmake --preset default >/dev/null
cmake --build --preset default --target rundiff pqrv >/dev/null

findings="$PWD/build/default/rundiff-findings"
mkdir -p "$findings"
# the jobs run a copy of the program and of the run-time library, so that a
# build meanwhile changes nothing under them
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp build/default/tests/rundiff "$copy"/
cp -r build/default/sys "$copy"/sys
# rts.a names the library where it lies: the copy's
sed -i "s|$PWD/build/default/sys/|$copy/sys/|g" "$copy"/sys/rts.a
pids=()
for ((j = 0; j < jobs; j++)); do
  # a million seeds apart: no job reaches another's
  PQRV_SYS="$copy/sys/" "$copy"/rundiff "$seconds" $((first + j * 1000000)) "$findings" >"$findings/job$j.log" 2>&1 &
  pids+=($!)
done
status=0
for ((j = 0; j < jobs; j++)); do
  wait "${pids[$j]}" || status=1
  cat "$findings/job$j.log"
done
exit $status

#!/usr/bin/env bash
# Runs the window tests again and again, in parallel under one virtual X
# display as CI runs them, to find failures that happen only by chance:
#   scripts/stress-window-tests.sh [runs] [build folder] [extra ctest arguments...]
# Defaults: 50 runs of build/ with as many jobs as cores. Every run's log is
# kept in <build folder>/stress/; a failed run's log is printed at the end.
# Exits non-zero when any run failed.
set -uo pipefail
cd "$(dirname "$0")/.."
runs="${1:-50}"
build="${2:-build}"
shift $(( $# > 2 ? 2 : $# ))
jobs="$(nproc)"
logs="$build/stress"
rm -rf "$logs"
mkdir -p "$logs"

passed=0
failed=0
for ((run = 1; run <= runs; ++run)); do
  log="$logs/run-$run.log"
  start=$SECONDS
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    ctest --test-dir "$build" -L GUI -j "$jobs" --output-on-failure "$@" >"$log" 2>&1
  status=$?
  if [ $status -eq 0 ]; then
    passed=$((passed + 1))
    echo "run $run: passed in $((SECONDS - start)) s (load $(cut -d' ' -f1 /proc/loadavg))"
  else
    failed=$((failed + 1))
    echo "run $run: FAILED with status $status in $((SECONDS - start)) s, log $log"
    grep -E "\*\*\*Failed|\*\*\*Exception|\*\*\*Timeout|Not Run|Failed  " "$log" | head -20
  fi
done
echo "stress: $passed passed, $failed failed"
[ $failed -eq 0 ]

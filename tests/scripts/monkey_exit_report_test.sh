#!/usr/bin/env bash
# A sanitizer report made as the random-use run ends (the leak check runs after every
# static object of the program is gone) is followed by the run's seed and its last
# steps, read whole, not by a fault in reading them. The leak check is made to report
# memory that only globals hold, so that it has something to report.
#
#   monkey_exit_report_test.sh PATH/TO/SANITIZED/monkey
set -uo pipefail
monkey="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -m 0700 "$tmp/runtime"

XDG_RUNTIME_DIR="$tmp/runtime" LSAN_OPTIONS=use_globals=0 QT_QPA_PLATFORM=offscreen \
  "$monkey" 40 7 >"$tmp/out" 2>"$tmp/err"
status=$?
failed=""
[ "$status" -eq 1 ] || failed="it ended with $status, not 1"
grep -q '^==[0-9]*==ERROR: LeakSanitizer' "$tmp/err" || failed="${failed:+$failed; }no leak was reported"
grep -q '^monkey FAILED: a crash or a sanitizer report (above)$' "$tmp/err" ||
  failed="${failed:+$failed; }the run's failure was not said"
steps="$(sed -n '/^  the last 30 steps:$/,$p' "$tmp/err" | grep -c '^    step [0-9]*: ')"
[ "$steps" -eq 30 ] || failed="${failed:+$failed; }$steps of the last 30 steps were printed"
if grep -q -e 'heap-use-after-free' -e 'nested bug' "$tmp/err"; then
  failed="${failed:+$failed; }reading the steps was itself a fault"
fi
if [ -n "$failed" ]; then
  echo "FAILED: $failed"
  tail -n 60 "$tmp/err"
  exit 1
fi
echo "monkey: a report at the end is followed by the run's last steps"

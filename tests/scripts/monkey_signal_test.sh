#!/usr/bin/env bash
# A random-use run stopped by Ctrl-C, kill or a closed terminal removes its program
# folder from the temp folder, as a run that ends does, and still ends by that signal.
#
#   monkey_signal_test.sh PATH/TO/monkey
set -euo pipefail
monkey="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# Job control, so that a background run gets Ctrl-C as a run in a terminal does
# (a script's background jobs would otherwise ignore it).
set -m
# Qt's own runtime folder would otherwise default to one in the temp folder.
mkdir -m 0700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"

# Waits until a run in the temp folder $1 is taking steps: its work files are written
# and a window is up.
wait_for_steps() {
  for _ in $(seq 600); do
    compgen -G "$1/tavrolune-monkey-*/savedwork/*" >/dev/null && break
    sleep 0.1
  done
  sleep 1
}

failures=0
for signal in INT TERM HUP; do
  temp="$tmp/$signal"
  mkdir "$temp"
  TMPDIR="$temp" QT_QPA_PLATFORM=offscreen "$monkey" 1000000 7 >"$tmp/$signal.out" 2>&1 &
  pid=$!
  wait_for_steps "$temp"
  kill -s "$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  left="$(ls -A "$temp")"
  expected=$((128 + $(kill -l "$signal")))
  if [ -n "$left" ] || [ "$status" -ne "$expected" ]; then
    printf 'FAILED: SIG%s: exit %s (expected %s), left in the temp folder: %s\n' \
      "$signal" "$status" "$expected" "${left:-nothing}"
    cat "$tmp/$signal.out"
    failures=$((failures + 1))
  fi
done

# A run that crashes ends with a status, not by the signal, so that xargs running
# seeds side by side reports the failure (123) after waiting for the other seeds,
# rather than ending at once (125) and leaving them running.
temp="$tmp/crash"
mkdir "$temp"
printf '%s\n' 7 | TMPDIR="$temp" QT_QPA_PLATFORM=offscreen xargs -I SEED "$monkey" 1000000 SEED \
  >"$tmp/crash.out" 2>&1 &
runner=$!
wait_for_steps "$temp"
kill -s SEGV "$(pgrep -P "$runner")"
status=0
wait "$runner" || status=$?
rm -rf "$temp"/tavrolune-monkey-* # a crash leaves its folder, as the README says
if [ "$status" -ne 123 ] || ! grep -q "monkey FAILED: signal 11" "$tmp/crash.out"; then
  printf 'FAILED: a crashed run under xargs: exit %s (expected 123)\n' "$status"
  cat "$tmp/crash.out"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "monkey: a stopped run leaves nothing in the temp folder, a crashed one fails xargs"

#!/usr/bin/env bash
# A random-use run stopped by Ctrl-C, kill or a closed terminal removes its program
# folder from the temp folder, as a run that ends does, and ends with 128 and the
# signal's number, as a crashed run does.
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

# Waits until the runs in the temp folder $1 (${2:-1} of them) are taking steps: their
# work files are written and a window is up.
wait_for_steps() {
  local taking
  for _ in $(seq 600); do
    taking=0
    for saved in "$1"/tavrolune-monkey-*/savedwork; do
      [ -n "$(ls -A "$saved" 2>/dev/null)" ] && taking=$((taking + 1))
    done
    [ "$taking" -ge "${2:-1}" ] && break
    sleep 0.1
  done
  sleep 1
}

# Whether process $1 is running (not ended, nor a zombie its parent has yet to wait for).
running() {
  local state
  state="$(ps -o stat= -p "$1" 2>/dev/null)" && [ "${state:0:1}" != Z ]
}

# The seeds xargs runs as children of $1, once it has them all ($2 of them).
seeds_of() {
  local found=()
  for _ in $(seq 600); do
    mapfile -t found < <(pgrep -P "$1")
    [ "${#found[@]}" -ge "$2" ] && break
    sleep 0.1
  done
  echo "${found[@]}"
}

# Waits up to a minute until process $1 has ended and been reaped by its parent.
wait_until_gone() {
  for _ in $(seq 600); do
    [ -e "/proc/$1" ] || return 0
    sleep 0.1
  done
}

# Two seeds side by side under xargs, as the long run has five: one stopped by the
# signal must end with a status, as a crashed one does, so that xargs goes on waiting
# for the other (a child killed by a signal makes xargs end at once with 125, leaving
# the others running without it). Each stopped seed removes its program folder.
failures=0
for signal in INT TERM HUP; do
  temp="$tmp/$signal"
  mkdir "$temp"
  printf '%s\n' 7 8 | TMPDIR="$temp" QT_QPA_PLATFORM=offscreen \
    xargs -P 2 -I SEED "$monkey" 1000000 SEED >"$tmp/$signal.out" 2>&1 &
  runner=$!
  read -r -a seeds <<<"$(seeds_of "$runner" 2)"
  wait_for_steps "$temp" 2
  kill -s "$signal" "${seeds[0]}"
  wait_until_gone "${seeds[0]}"
  sleep 0.5
  waited=yes
  running "$runner" || waited=no
  kill -s "$signal" "${seeds[1]}" 2>/dev/null || true
  wait_until_gone "${seeds[1]}"
  status=0
  wait "$runner" || status=$?
  left="$(ls -A "$temp")"
  stopped="$(grep -c "stopped by signal $(kill -l "$signal")" "$tmp/$signal.out" || true)"
  if [ -n "$left" ] || [ "$waited" != yes ] || [ "$status" -ne 123 ] || [ "$stopped" -ne 2 ]; then
    printf 'FAILED: SIG%s under xargs: xargs waited for the other seed: %s; exit %s (expected 123);' \
      "$signal" "$waited" "$status"
    printf ' seeds saying they were stopped: %s of 2; left in the temp folder: %s\n' \
      "$stopped" "${left:-nothing}"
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
echo "monkey: a stopped run leaves nothing in the temp folder and ends with a status, as a crashed one does, so xargs waits"

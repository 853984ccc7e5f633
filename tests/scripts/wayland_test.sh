#!/usr/bin/env bash
# The journeys about windows coming forward, run again on Wayland, where a program
# may not raise its windows: a headless compositor of its own, on a socket of its own.
# Skipped (77) where no compositor or no Wayland plugin for the toolkit is installed.
#
#   wayland_test.sh PATH/TO/tavrolune_tests GTEST_FILTER
set -uo pipefail
tests="$1"
filter="$2"
command -v weston >/dev/null || { echo "weston is not installed"; exit 77; }
plugins="$(qtpaths6 --plugin-dir 2>/dev/null || qtpaths --plugin-dir 2>/dev/null)"
ls "$plugins"/platforms/libqwayland* >/dev/null 2>&1 || { echo "the toolkit has no Wayland plugin"; exit 77; }

runtime="$(mktemp -d)"
chmod 700 "$runtime"
socket="tavrolune-test-$$"
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" \
    --width=1600 --height=1200 --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
[ -S "$runtime/$socket" ] || { cat "$runtime/weston.log"; echo "the compositor did not start"; exit 1; }
# A compositor without a seat has no text input; the toolkit is kept from asking it.
QT_IM_MODULE=compose XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" "$tests" -platform wayland --gtest_filter="$filter"

#!/usr/bin/env bash
# The build configures where the tests' packages are missing, as the start script needs
# on a machine that has only the program's: without GoogleTest or the toolkit's test
# library (each made unfindable here) it holds the program and the display check and no
# test. Asked for the tests, as ./check asks, it stops instead of checking without them.
#
#   configure_test.sh CMAKE CTEST SOURCE_DIR
set -uo pipefail
cmake="$1" ctest="$2" source="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

failures=0
fail() { printf 'FAILED: %s\n' "$*"; failures=$((failures + 1)); }
# NAME OPTIONS...: configures into $tmp/NAME, its output in $tmp/NAME.log.
configure() {
  local name="$1"
  shift
  "$cmake" -S "$source" -B "$tmp/$name" -G Ninja "$@" >"$tmp/$name.log" 2>&1
}
targets() { ninja -C "$tmp/$1" -t targets all | sed -n 's/^\([A-Za-z_]*\): .*/\1/p'; }

for missing in "GTest" "Qt6Test" "GTest Qt6Test"; do
  options=()
  for package in $missing; do options+=("-DCMAKE_DISABLE_FIND_PACKAGE_$package=ON"); done
  name="without-${missing// /-}"
  if ! configure "$name" "${options[@]}"; then
    fail "without $missing the build does not configure:"
    tail -n 15 "$tmp/$name.log"
    continue
  fi
  built="$(targets "$name")"
  for target in tavrolune display_check; do
    grep -qx "$target" <<<"$built" || fail "without $missing there is no target $target"
  done
  for target in tavrolune_tests monkey; do
    grep -qx "$target" <<<"$built" && fail "without $missing there is still a target $target"
  done
  listed="$("$ctest" --test-dir "$tmp/$name" -N 2>&1 | sed -n 's/^Total Tests: //p')"
  [ "${listed:-}" = 0 ] || fail "without $missing ctest lists ${listed:-no count of} tests"
done

for missing in GTest Qt6Test; do
  configure "asked-without-$missing" -DTAVROLUNE_TESTS=ON "-DCMAKE_DISABLE_FIND_PACKAGE_$missing=ON" &&
    fail "asked for the tests without $missing, the build configures"
done

[ "$failures" -eq 0 ] || exit 1
echo "configure: the program builds without the tests' packages, and ./check's build asks for them"

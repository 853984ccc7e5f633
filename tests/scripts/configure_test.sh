#!/usr/bin/env bash
# The build configures where the tests' packages are missing, as the start script needs
# on a machine that has only the program's: without GoogleTest or the toolkit's test
# library (each made unfindable here) it holds the program and the display check and no
# test. Asked for the tests, as ./check asks, it stops instead of checking without them.
# Once ./check has installed those packages, build/ builds the tests, whether ./run
# configured it before without them, or ./check came first.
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

# The order the README gives: ./run on a machine without the tests' packages, then
# ./check, which installs them; `cmake --build build` then builds the tests, as it does
# where ./check ran first, and a build/ configured by hand keeps its options. The two
# scripts run in a checkout of links to this one, whose set-up is a stand-in that marks
# the tests' packages installed, and before whose cmake stands one that builds nothing
# and configures as the machine is, with GoogleTest and the toolkit's test library
# unfindable until the mark is there. ./check is stopped at the configure of its own
# build: build/ is brought up to date before any check can fail.
checkout="$tmp/checkout"
mkdir -p "$checkout/tools" "$tmp/bin"
for entry in "$source"/*; do
  case "${entry##*/}" in build* | tools) ;; *) ln -s "$entry" "$checkout/" ;; esac
done
for entry in "$source"/tools/*; do
  [ "${entry##*/}" = setup.sh ] || ln -s "$entry" "$checkout/tools/"
done
printf '#!/bin/sh\n[ "$1" = check ] && touch "$TESTS_INSTALLED"\nexit 0\n' >"$checkout/tools/setup.sh"
cat >"$tmp/bin/cmake" <<STANDIN
#!/usr/bin/env bash
[ "\$1" = --build ] && exit 0
case " \$* " in *" build-check "*) echo "(stopped at build-check)" >&2; exit 3 ;; esac
hidden=ON
[ -e "\$TESTS_INSTALLED" ] && hidden=OFF
exec "$cmake" "\$@" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=\$hidden -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=\$hidden
STANDIN
chmod +x "$checkout/tools/setup.sh" "$tmp/bin/cmake"
export TESTS_INSTALLED="$tmp/tests-installed"
tests_listed() { "$ctest" --test-dir "$checkout/build" -N 2>&1 | sed -n 's/^Total Tests: //p'; }
cached() { sed -n "s/^$1:[A-Z]*=//p" "$checkout/build/CMakeCache.txt" 2>/dev/null; }
# HOW: which order, for the messages; then the scripts run (with the stand-in cmake first
# on the search path), each ending as it must here.
newcomer() {
  local how="$1"
  shift
  rm -f "$TESTS_INSTALLED"
  "$@"
  (cd "$checkout" && PATH="$tmp/bin:$PATH" ./check) >"$tmp/check.log" 2>&1
  grep -q "stopped at build-check" "$tmp/check.log" ||
    { fail "$how: ./check did not reach its own build:"; tail -n 15 "$tmp/check.log"; return 1; }
  built="$(ninja -C "$checkout/build" -t targets all 2>/dev/null | sed -n 's/^\([A-Za-z_]*\): .*/\1/p')"
  for target in tavrolune tavrolune_tests kill_harness monkey benchmark; do
    grep -qx "$target" <<<"$built" || fail "$how: after ./check, build/ has no target $target"
  done
  local listed
  listed="$(tests_listed)"
  [ "${listed:-0}" -gt 0 ] || fail "$how: after ./check, ctest in build/ lists ${listed:-no count of} tests"
}
run_without_tests() {
  (cd "$checkout" && PATH="$tmp/bin:$PATH" QT_QPA_PLATFORM=offscreen ./run) >"$tmp/run.log" 2>&1
  grep -q "^Built $checkout/build/tavrolune" "$tmp/run.log" || { fail "./run did not build:"; cat "$tmp/run.log"; }
  [ "$(tests_listed)" = 0 ] || fail "./run without the tests' packages configured build/ with tests"
}
newcomer "./run, then ./check" run_without_tests
rm -rf "$checkout/build"
newcomer "./check first" true
[ "$(cached CMAKE_GENERATOR)" = Ninja ] || fail "./check first: build/ is configured for $(cached CMAKE_GENERATOR)"
rm -rf "$checkout/build"
by_hand() {
  PATH="$tmp/bin:$PATH" cmake -S "$checkout" -B "$checkout/build" -G "Ninja Multi-Config" \
    -DTAVROLUNE_WERROR=ON -DCMAKE_CXX_FLAGS=-DBY_HAND >/dev/null 2>&1
}
newcomer "a build/ configured by hand" by_hand
for option in "CMAKE_GENERATOR|Ninja Multi-Config" "TAVROLUNE_WERROR|ON" "CMAKE_CXX_FLAGS|-DBY_HAND"; do
  IFS='|' read -r name value <<<"$option"
  [ "$(cached "$name")" = "$value" ] || fail "a build/ configured by hand: after ./check, $name is $(cached "$name")"
done

[ "$failures" -eq 0 ] || exit 1
echo "configure: the program builds without the tests' packages, ./check's build asks for them," \
  "and after ./check build/ builds the tests"

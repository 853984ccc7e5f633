#!/usr/bin/env bash
# The start script hands the program its arguments as the person meant them: a
# relative path is one from the folder they ran the script from, wherever the
# checkout lies. The script runs in a copy of a checkout whose set-up, build and
# program are stand-ins; the stand-in program prints what it was given, as files
# read from its working folder.
#
#   run_script_test.sh PATH/TO/run
set -euo pipefail
script="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

checkout="$tmp/check out"
mkdir -p "$checkout/tools" "$checkout/build" "$tmp/bin" "$tmp/elsewhere/my docs"
cp "$script" "$checkout/run"
printf '#!/bin/sh\nexit 0\n' >"$checkout/tools/setup.sh"
printf '#!/bin/sh\nexit 0\n' >"$tmp/bin/cmake"
cat >"$checkout/build/tavrolune" <<'PROGRAM'
#!/usr/bin/env bash
echo "arguments $#"
for a in "$@"; do
  if [ -f "$a" ]; then echo "file $(cat -- "$a")"; else echo "no file $a"; fi
done
PROGRAM
chmod +x "$checkout/run" "$checkout/tools/setup.sh" "$tmp/bin/cmake" "$checkout/build/tavrolune"
export PATH="$tmp/bin:$PATH"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export DISPLAY=:99

# A file of the same name in the checkout must not be the one opened.
echo "in the checkout" >"$checkout/work.tvc"
echo "beside the person" >"$tmp/elsewhere/work.tvc"
echo "in a folder with blanks" >"$tmp/elsewhere/my docs/a b.tvc"
echo "a profile" >"$tmp/elsewhere/my docs/home.tvp"

failures=0
expect() { # FOLDER EXPECTED COMMAND...
  local folder="$1" expected="$2"
  shift 2
  local got
  got="$(cd "$folder" && "$@" 2>&1)" || got="$got (exit $?)"
  if [ "$got" != "$expected" ]; then
    printf 'FAILED: in %s, %s\n  expected: %s\n  got:      %s\n' "$folder" "$*" "$expected" "$got"
    failures=$((failures + 1))
  fi
}

n=$'\n'
expect "$tmp/elsewhere" "arguments 1${n}file beside the person" "../check out/run" work.tvc
expect "$tmp/elsewhere" "arguments 1${n}file beside the person" "$checkout/run" ./work.tvc
expect "$tmp/elsewhere/my docs" "arguments 1${n}file in a folder with blanks" "../../check out/run" "a b.tvc"
expect "$tmp/elsewhere/my docs" "arguments 1${n}file a profile" "$checkout/run" home.tvp
expect "$tmp" "arguments 1${n}file beside the person" "$checkout/run" "$tmp/elsewhere/work.tvc"
expect "$tmp/elsewhere" "arguments 1${n}no file missing.tvc" "$checkout/run" missing.tvc
expect "$tmp/elsewhere" "arguments 0" "$checkout/run"
expect "$checkout" "arguments 1${n}file in the checkout" ./run work.tvc

# Without a display the program is not started, and the person is told why.
expect "$tmp/elsewhere" "Built $checkout/build/tavrolune, but it opens windows and there is no display\
 (neither DISPLAY nor WAYLAND_DISPLAY is set): run it from a desktop session. (exit 1)" \
  env -u DISPLAY "$checkout/run" work.tvc

# A platform named in QT_QPA_PLATFORM needs its own display: X's for xcb, Wayland's for
# wayland. Without it the toolkit would abort with its own message (exit 134), which
# speaks of reinstalling rather than of the missing display.
for case in "xcb|DISPLAY|QT_QPA_PLATFORM=xcb is set, and DISPLAY is not" \
  "xcb:nomitshm|DISPLAY|QT_QPA_PLATFORM=xcb:nomitshm is set, and DISPLAY is not" \
  "wayland|WAYLAND_DISPLAY|QT_QPA_PLATFORM=wayland is set, and WAYLAND_DISPLAY is not" \
  "wayland-egl|WAYLAND_DISPLAY|QT_QPA_PLATFORM=wayland-egl is set, and WAYLAND_DISPLAY is not" \
  "wayland;xcb|DISPLAY WAYLAND_DISPLAY|QT_QPA_PLATFORM=wayland;xcb is set, and neither DISPLAY nor WAYLAND_DISPLAY is"; do
  IFS='|' read -r platform needs why <<<"$case"
  expect "$tmp/elsewhere" "Built $checkout/build/tavrolune, but it opens windows and there is no display\
 ($why): run it from a desktop session. (exit 1)" \
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" "$checkout/run" work.tvc
  # Any one display of those the platforms need is enough.
  for display in $needs; do
    expect "$tmp/elsewhere" "arguments 1${n}file beside the person" \
      env -u DISPLAY -u WAYLAND_DISPLAY "$display=:7" QT_QPA_PLATFORM="$platform" "$checkout/run" work.tvc
  done
done
# A Wayland display alone does not serve a platform that draws on X.
expect "$tmp/elsewhere" "Built $checkout/build/tavrolune, but it opens windows and there is no display\
 (QT_QPA_PLATFORM=xcb is set, and DISPLAY is not): run it from a desktop session. (exit 1)" \
  env -u DISPLAY WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=xcb "$checkout/run"

# A platform that draws nowhere, left set from running the tests, would start a program
# no one can see and that never ends: it is refused, with or without a display. One
# that draws without X or Wayland (a framebuffer) still starts.
for platform in offscreen minimal "offscreen:fontengine=freetype"; do
  expect "$tmp/elsewhere" "Built $checkout/build/tavrolune, but QT_QPA_PLATFORM=$platform is set, which\
 shows no window and would leave the program running unseen: unset it\
 (env -u QT_QPA_PLATFORM ./run). (exit 1)" env QT_QPA_PLATFORM="$platform" "$checkout/run" work.tvc
  expect "$tmp/elsewhere" "Built $checkout/build/tavrolune, but QT_QPA_PLATFORM=$platform is set, which\
 shows no window and would leave the program running unseen: unset it\
 (env -u QT_QPA_PLATFORM ./run). (exit 1)" env -u DISPLAY QT_QPA_PLATFORM="$platform" "$checkout/run"
done
expect "$tmp/elsewhere" "arguments 1${n}file beside the person" \
  env -u DISPLAY QT_QPA_PLATFORM=linuxfb "$checkout/run" work.tvc

[ "$failures" -eq 0 ] || exit 1
echo "run: every path taken from the caller's folder"

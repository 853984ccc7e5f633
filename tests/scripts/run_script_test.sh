#!/usr/bin/env bash
# The start script hands the program its arguments as the person meant them: a
# relative path is one from the folder they ran the script from, wherever the
# checkout lies. The script runs in a copy of a checkout whose set-up, build and
# program are stand-ins; the stand-in program prints what it was given, as files
# read from its working folder. The stand-in display check tries the platforms that
# QT_QPA_PLATFORM names, or else those of TRIES, or else those of NO_ANSWER (each list
# blank-separated), and finds that those named in NO_ANSWER could not start; the real
# one, when given, is then tried on displays where nothing answers, and on displays that
# take the connection and never answer (made by silent_display).
#
#   run_script_test.sh PATH/TO/run [PATH/TO/display_check PATH/TO/silent_display]
set -euo pipefail
script="$1"
display_check="${2:-}"
silent_display="${3:-}"
tmp="$(mktemp -d)"
silent=()
trap '[ ${#silent[@]} -eq 0 ] || kill "${silent[@]}" 2>/dev/null; rm -rf "$tmp"' EXIT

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
cat >"$checkout/build/display_check" <<'CHECK'
#!/usr/bin/env bash
[ -z "${NO_ANSWER:-}" ] && exit 0
if [ -n "${QT_QPA_PLATFORM:-}" ]; then tries="${QT_QPA_PLATFORM//;/ }"; else tries="${TRIES:-$NO_ANSWER}"; fi
for platform in $tries; do
  case " $NO_ANSWER " in *" ${platform%%:*} "*) echo "${platform%%:*}" ;; *) exit 0 ;; esac
done
exit 1
CHECK
chmod +x "$checkout/run" "$checkout/tools/setup.sh" "$tmp/bin/cmake" "$checkout/build/tavrolune" \
  "$checkout/build/display_check"
export PATH="$tmp/bin:$PATH"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM NO_ANSWER TRIES XDG_SESSION_TYPE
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
# A Wayland display alone does not serve a platform that draws on X, nor an X display
# one that draws on Wayland; where the other answers, the way through it is given.
expect "$tmp/elsewhere" "Built $checkout/build/tavrolune, but it opens windows and there is no display\
 (QT_QPA_PLATFORM=xcb is set, and DISPLAY is not, and no Wayland compositor answers at WAYLAND_DISPLAY=wayland-0):\
 run it from a desktop session. (exit 1)" \
  env -u DISPLAY NO_ANSWER=wayland WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=xcb "$checkout/run"
expect "$tmp/elsewhere" "Built $checkout/build/tavrolune, but it opens windows and there is no display of the\
 kind it is set to use (QT_QPA_PLATFORM=xcb is set, and DISPLAY is not). A Wayland compositor answers at\
 WAYLAND_DISPLAY=wayland-0: QT_QPA_PLATFORM=wayland ./run goes through Wayland. (exit 1)" \
  env -u DISPLAY WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=xcb "$checkout/run"
expect "$tmp/elsewhere" "Built $checkout/build/tavrolune, but it opens windows and there is no display of the\
 kind it is set to use (QT_QPA_PLATFORM=wayland is set, and WAYLAND_DISPLAY is not). An X server answers at\
 DISPLAY=:99: QT_QPA_PLATFORM=xcb ./run goes through X. (exit 1)" \
  env QT_QPA_PLATFORM=wayland NO_ANSWER=linuxfb "$checkout/run"

# A display that is set but where nothing answers is named, as the toolkit would
# otherwise abort with its message of reinstalling. Where the toolkit tried only one of
# X and Wayland, the other is tried too: where it answers, the way through it is given
# (the person is in a desktop session), and where it does not, both are named. A
# platform the toolkit does not have at all is left to the toolkit to explain.
built="Built $checkout/build/tavrolune, but it opens windows and no display answers"
tries="Built $checkout/build/tavrolune, but it opens windows and the display it tries does not answer"
through_x="An X server answers at DISPLAY=:99: QT_QPA_PLATFORM=xcb ./run goes through X. (exit 1)"
through_wayland="A Wayland compositor answers at WAYLAND_DISPLAY=wayland-9: QT_QPA_PLATFORM=wayland ./run goes\
 through Wayland. (exit 1)"
for case in "xcb|||$tries (no X server answers at DISPLAY=:99). $through_wayland" \
  "xcb wayland|xcb||$built (no X server answers at DISPLAY=:99, and no Wayland compositor answers at WAYLAND_DISPLAY=wayland-9): run it from a desktop session. (exit 1)" \
  "xcb||xcb|$tries (no X server answers at DISPLAY=:99). $through_wayland" \
  "wayland||wayland|$tries (no Wayland compositor answers at WAYLAND_DISPLAY=wayland-9). $through_x" \
  "wayland xcb||wayland|$built (no Wayland compositor answers at WAYLAND_DISPLAY=wayland-9, and no X server answers at DISPLAY=:99): run it from a desktop session. (exit 1)" \
  "wayland|wayland||$tries (no Wayland compositor answers at WAYLAND_DISPLAY=wayland-9). $through_x" \
  "wayland xcb|wayland||$built (no Wayland compositor answers at WAYLAND_DISPLAY=wayland-9, and no X server answers at DISPLAY=:99): run it from a desktop session. (exit 1)" \
  "wayland wayland-egl xcb||wayland;xcb|$built (no Wayland compositor answers at WAYLAND_DISPLAY=wayland-9, and no X server answers at DISPLAY=:99): run it from a desktop session. (exit 1)"; do
  IFS='|' read -r failing tried platform expected <<<"$case"
  expect "$tmp/elsewhere" "$expected" \
    env NO_ANSWER="$failing" TRIES="$tried" WAYLAND_DISPLAY=wayland-9 ${platform:+QT_QPA_PLATFORM="$platform"} \
    "$checkout/run" work.tvc
done
# Where only Wayland is set and the toolkit tries X alone, the variable it lacks is named.
expect "$tmp/elsewhere" "$tries (DISPLAY is not set). $through_wayland" \
  env -u DISPLAY NO_ANSWER=xcb WAYLAND_DISPLAY=wayland-9 "$checkout/run" work.tvc
expect "$tmp/elsewhere" "$built (DISPLAY is not set, and no Wayland compositor answers at WAYLAND_DISPLAY=wayland-9):\
 run it from a desktop session. (exit 1)" \
  env -u DISPLAY NO_ANSWER="xcb wayland" TRIES=xcb WAYLAND_DISPLAY=wayland-9 "$checkout/run" work.tvc
expect "$tmp/elsewhere" "arguments 1${n}file beside the person" \
  env -u DISPLAY NO_ANSWER="xcb linuxfb" QT_QPA_PLATFORM="xcb;linuxfb" "$checkout/run" work.tvc

# The real check, on an X display number that no server has taken and a Wayland socket
# that is not there.
if [ -n "$display_check" ]; then
  cp "$display_check" "$checkout/build/display_check"
  free=65000
  while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done
  mkdir -m 700 "$tmp/runtime"
  for platform in "" xcb; do
    expect "$tmp/elsewhere" "$built (no X server answers at DISPLAY=:$free): run it from a desktop session. (exit 1)" \
      env -u WAYLAND_DISPLAY DISPLAY=":$free" ${platform:+QT_QPA_PLATFORM="$platform"} "$checkout/run" work.tvc
  done
  # Only where the toolkit's Wayland platform is installed (set-up installs it, for the program).
  if [ -n "$(env QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$tmp/runtime" WAYLAND_DISPLAY=wayland-none \
    "$display_check" 2>/dev/null)" ]; then
    expect "$tmp/elsewhere" "$built (no Wayland compositor answers at WAYLAND_DISPLAY=wayland-none, and no X\
 server answers at DISPLAY=:$free): run it from a desktop session. (exit 1)" \
      env XDG_RUNTIME_DIR="$tmp/runtime" WAYLAND_DISPLAY=wayland-none DISPLAY=":$free" \
      QT_QPA_PLATFORM="wayland;xcb" "$checkout/run" work.tvc
  fi
fi

# The real check on displays that take the connection and never answer, as a stopped or
# hung X server or compositor does: it gives up after a few seconds and names the
# display in the words it uses for one that has ended, and the program is not started.
# Each run is cut off well after that, so that a check that waits for ever fails here.
if [ -n "$display_check" ] && [ -n "$silent_display" ]; then
  listen() { # SOCKET: a silent display there, once it takes connections; fails where that is taken
    local ready
    exec {out}< <(exec "$silent_display" "$1" 2>/dev/null)
    silent+=("$!")
    read -r -u "$out" ready && [ "$ready" = listening ]
  }
  # On an X display number free in the abstract space, where the X library looks first
  # (another run of this test may hold one at the same time).
  hung=64000
  until listen "@/tmp/.X11-unix/X$hung"; do
    hung=$((hung + 1))
    [ "$hung" -lt 64100 ] || { echo "FAILED: no X display number free for a silent display"; exit 1; }
  done
  for platform in "" xcb; do
    expect "$tmp/elsewhere" "$built (no X server answers at DISPLAY=:$hung): run it from a desktop session. (exit 1)" \
      env -u WAYLAND_DISPLAY DISPLAY=":$hung" ${platform:+QT_QPA_PLATFORM="$platform"} timeout 30 "$checkout/run" work.tvc
  done
  if [ -n "$(env QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$tmp/runtime" WAYLAND_DISPLAY=wayland-none \
    "$display_check" 2>/dev/null)" ]; then
    listen "$tmp/runtime/wayland-hung" || { echo "FAILED: no silent display at wayland-hung"; exit 1; }
    expect "$tmp/elsewhere" "$built (no Wayland compositor answers at WAYLAND_DISPLAY=wayland-hung): run it from\
 a desktop session. (exit 1)" \
      env -u DISPLAY XDG_RUNTIME_DIR="$tmp/runtime" WAYLAND_DISPLAY=wayland-hung QT_QPA_PLATFORM=wayland \
      timeout 30 "$checkout/run" work.tvc
    # The toolkit, left to choose, waits on the compositor and never tries X: X is tried
    # too, and where neither answers both are named.
    expect "$tmp/elsewhere" "$built (no Wayland compositor answers at WAYLAND_DISPLAY=wayland-hung, and no X server\
 answers at DISPLAY=:$free): run it from a desktop session. (exit 1)" \
      env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" WAYLAND_DISPLAY=wayland-hung DISPLAY=":$free" \
      timeout 30 "$checkout/run" work.tvc
    # A platform that failed before the one that hangs is named too.
    expect "$tmp/elsewhere" "$built (no X server answers at DISPLAY=:$free, and no Wayland compositor answers at\
 WAYLAND_DISPLAY=wayland-hung): run it from a desktop session. (exit 1)" \
      env XDG_RUNTIME_DIR="$tmp/runtime" WAYLAND_DISPLAY=wayland-hung DISPLAY=":$free" \
      QT_QPA_PLATFORM="xcb;wayland" timeout 30 "$checkout/run" work.tvc
  fi
fi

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

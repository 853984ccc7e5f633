#!/usr/bin/env bash
# The kill harness works in a folder of its own in the temp folder that TMPDIR names,
# as the random-use driver does, so that it can kill saves on any file system; it
# removes that folder when it ends without a fault. A TMPDIR that cannot take a
# folder (missing, a plain file, one the tool may not write) stops either tool at
# once with a message naming the folder and the reason.
#
#   tmpdir_test.sh PATH/TO/kill_harness PATH/TO/monkey
set -uo pipefail
harness="$1"
monkey="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  printf 'FAILED: %s\n' "$1"
  failures=$((failures + 1))
}

# A few kills under a temp folder of the test's own. The saving children are started
# with the harness's folder on their command line, so that folder is read from there
# while the harness runs: another harness running on the machine at the same time in
# /tmp is never taken for this one.
mkdir "$tmp/temp"
TMPDIR="$tmp/temp" "$harness" 20 7 >"$tmp/run.out" 2>&1 &
runner=$!
# Whether the harness is still running (not ended, nor a zombie yet to be waited for).
running() {
  local state=Z
  read -r _ _ state _ <"/proc/$runner/stat" 2>/dev/null
  [ "$state" != Z ]
}
folder=""
while [ -z "$folder" ] && running; do
  for child in $(pgrep -P "$runner"); do
    read -r -a words < <(tr '\0' ' ' 2>/dev/null <"/proc/$child/cmdline")
    [ "${words[1]:-}" = save ] && folder="${words[2]:-}"
  done
done
seen_there=no
[ -n "$folder" ] && [ -d "$folder" ] && seen_there=yes
status=0
wait "$runner" || status=$?
case "$folder" in
  "$tmp/temp"/kill-harness-*) ;;
  *) fail "the harness worked in '${folder:-a folder not seen}', not in a folder of TMPDIR=$tmp/temp" ;;
esac
[ "$seen_there" = yes ] || fail "the harness's folder '$folder' was not there while it ran"
[ "$status" -eq 0 ] || fail "the run under TMPDIR ended with $status: $(cat "$tmp/run.out")"
grep -q '20 kills during saves' "$tmp/run.out" || fail "no figures from the run: $(cat "$tmp/run.out")"
[ -z "$(ls -A "$tmp/temp")" ] || fail "left in TMPDIR after the run: $(ls -A "$tmp/temp")"
[ -n "$folder" ] && [ -e "/tmp/$(basename "$folder")" ] && fail "a folder of the same name in /tmp"

# A TMPDIR the tools cannot make their folder in: each case ends with 2 before any
# kill or step, says which folder and why, and makes nothing. Root may write any
# folder by its bits, so the read-only case then runs the tools as nobody.
touch "$tmp/plain file"
mkdir -m 0555 "$tmp/read-only"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 0755 "$tmp"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
check_refused() { # TMPDIR, the reason the message must give, the command
  local temp="$1" reason="$2"
  shift 2
  local out status=0
  out="$(TMPDIR="$temp" QT_QPA_PLATFORM=offscreen "$@" 2>&1)" ||
    status=$?
  if [ "$status" -ne 2 ] || [[ "$out" != *"$temp"*TMPDIR*"$reason"* ]]; then
    fail "$* under TMPDIR=$temp: exit $status (expected 2), and the message: ${out:-none}"
  fi
}
for tool in harness monkey; do
  if [ "$tool" = harness ]; then command=("$harness" 3 7); else command=("$monkey" 10 7); fi
  check_refused "$tmp/missing" "No such file or directory" "${command[@]}"
  check_refused "$tmp/plain file" "Not a directory" "${command[@]}"
  check_refused "$tmp/read-only" "Permission denied" "${as_user[@]}" "${command[@]}"
done
[ -z "$(ls -A "$tmp/read-only")" ] || fail "made in a folder it may not write: $(ls -A "$tmp/read-only")"

[ "$failures" -eq 0 ] || exit 1
echo "kill harness: works in a folder of TMPDIR and removes it at the end; it and random use name a TMPDIR they cannot use"

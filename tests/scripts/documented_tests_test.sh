#!/usr/bin/env bash
# Every command in the documents that runs tests (ctest, or the test program) names at
# least one test, as it is written in the file and as a rendered page shows it: in a
# table a "|" must be written "\|", which the page shows as "|" but the shell hands on
# as it stands. Every ctest command also carries --no-tests=error, so that one that
# runs no test ends with a failure rather than with 0. The commands are run as they
# stand, from a folder where `build` is the build under test, asked only to list the
# tests they would run.
#
#   documented_tests_test.sh BUILD_DIR CTEST DOCUMENT...
set -uo pipefail
build="$1" ctest_program="$2"
shift 2
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
ln -s "$build" "$tmp/build"
export QT_QPA_PLATFORM=offscreen

# Stands in for ctest in the commands: lists what the command would run.
ctest() {
  local argument carries=no
  for argument; do [ "$argument" = --no-tests=error ] && carries=yes; done
  if [ "$carries" = no ]; then
    echo "carries no --no-tests=error, so running no test would end with 0"
    return 1
  fi
  local listed count
  listed="$("$ctest_program" "$@" -N 2>&1)" || { echo "$listed"; return 1; }
  count="$(sed -n 's/^Total Tests: //p' <<<"$listed")"
  [ "${count:-0}" -gt 0 ] || { echo "names no test"; return 1; }
  echo "$count tests"
}

failures=0 checked=0
check() { # DOCUMENT LINE COMMAND
  local document="$1" line="$2" command="$3" got
  local words
  read -r -a words <<<"$command"
  local i=0
  while [ $i -lt ${#words[@]} ] && [[ "${words[$i]}" == [A-Z_]*=* ]]; do i=$((i + 1)); done
  local program="${words[$i]:-}"
  if [ "$program" = ctest ] && [ $((i + 1)) -lt ${#words[@]} ]; then
    got="$(cd "$tmp" && eval "$command" 2>&1)"
  elif [[ "$program" == *build/tests/tavrolune_tests ]]; then
    got="$(cd "$tmp" && eval "$command --gtest_list_tests" 2>&1)"
    local count
    count="$(grep -c '^  ' <<<"$got")"
    if [ "$count" -gt 0 ]; then got="$count tests"; else got="names no test: $got"; false; fi
  else
    return 0
  fi
  local status=$?
  checked=$((checked + 1))
  if [ $status -ne 0 ]; then
    printf 'FAILED: %s:%s: %s\n  %s\n' "$document" "$line" "$command" "$got"
    failures=$((failures + 1))
  else
    printf '%s:%s: %s: %s\n' "$document" "$line" "$command" "${got##*$'\n'}"
  fi
}

for document; do
  number=0 fenced=no
  while IFS= read -r text; do
    number=$((number + 1))
    stripped="${text#"${text%%[! ]*}"}"
    if [[ "$stripped" == '```'* ]]; then
      [ "$fenced" = no ] && fenced=yes || fenced=no
      continue
    fi
    if [ "$fenced" = yes ]; then
      commands=("$stripped")
    else
      commands=()
      while IFS= read -r span; do
        [ -n "$span" ] && commands+=("${span:1:${#span}-2}")
      done < <(grep -o '`[^`]*`' <<<"$text")
    fi
    for command in "${commands[@]}"; do
      check "$document" "$number" "$command"
      # A table's cell, as the page shows it.
      if [[ "$stripped" == '|'* ]] && [ "${command//\\|/|}" != "$command" ]; then
        check "$document" "$number (as shown)" "${command//\\|/|}"
      fi
    done
  done <"$document"
done

echo "$checked commands checked, $failures failing"
[ "$checked" -gt 0 ] && [ "$failures" -eq 0 ]

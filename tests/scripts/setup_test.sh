#!/usr/bin/env bash
# The set-up installs for each command what that command needs, and only what is
# missing: `tools/setup.sh run` (./run's) what building and running the program needs and
# nothing that only the tests use, `tools/setup.sh check` (./check's) that and the tests'
# packages. No package it names is pinned to one compiler version, and where this
# system's apt has its package lists, apt knows each of them. The set-up runs over
# stand-ins: dpkg-query finds installed the packages listed in $tmp/installed, apt-get
# records what it is asked for, sudo runs the command it is given.
#
#   setup_test.sh PATH/TO/setup.sh
set -uo pipefail
setup="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
cat >"$tmp/bin/dpkg-query" <<'STANDIN'
#!/usr/bin/env bash
package="${*: -1}"
grep -qxF -- "$package" "$SETUP_TEST/installed" && printf 'install ok installed'
exit 0
STANDIN
cat >"$tmp/bin/apt-get" <<'STANDIN'
#!/usr/bin/env bash
[ "$1" = install ] || exit 0
shift
for word in "$@"; do
  case "$word" in -*) printf '%s\n' "$word" >>"$SETUP_TEST/options" ;; *) printf '%s\n' "$word" >>"$SETUP_TEST/asked" ;; esac
done
exit 0
STANDIN
printf '#!/bin/sh\nexec "$@"\n' >"$tmp/bin/sudo"
chmod +x "$tmp/bin/"*
export SETUP_TEST="$tmp"
export PATH="$tmp/bin:$PATH"

failures=0
fail() { printf 'FAILED: %s\n' "$*"; failures=$((failures + 1)); }
# SET: the set-up of that set, over the packages in $tmp/installed; what apt-get was
# asked to install is left in $tmp/asked, the options it was given in $tmp/options, its
# output in $tmp/said.
setup_of() {
  : >"$tmp/asked"
  : >"$tmp/options"
  "$setup" "$@" >"$tmp/said" 2>&1
}

# What the tests alone use, each for a reason of its own: GoogleTest, the PDF readers
# that check filled sheets, the tools that set access lists and attributes, the locale
# sources, the compositor of the Wayland test, pgrep, the sanitized build's compiler, its
# runtime and the symbolizer its leak check needs.
tests_only=(libgtest-dev poppler-utils pdftk-java mupdf-tools acl attr locales weston procps
  clang libclang-rt-dev llvm)
# What the program cannot be built or used without: a compiler and the build tools, the
# toolkit, the PDF and GIF libraries, its typeface, the desktop's opening of a sheet, and
# `file`, by which that opening tells a PDF file where no desktop of its own is running.
program=(cmake ninja-build g++ pkg-config qt6-base-dev libqpdf-dev libgif-dev
  fonts-liberation xdg-utils file)

# On a machine that has none of them.
: >"$tmp/installed"
setup_of run || fail "tools/setup.sh run ended with $?: $(cat "$tmp/said")"
mapfile -t for_run <"$tmp/asked"
setup_of check || fail "tools/setup.sh check ended with $?: $(cat "$tmp/said")"
mapfile -t for_check <"$tmp/asked"
for p in "${tests_only[@]}"; do
  printf '%s\n' "${for_run[@]}" | grep -qxF -- "$p" && fail "tools/setup.sh run installs $p, which only the tests use"
  printf '%s\n' "${for_check[@]}" | grep -qxF -- "$p" || fail "tools/setup.sh check does not install $p"
done
for p in "${program[@]}"; do
  printf '%s\n' "${for_run[@]}" | grep -qxF -- "$p" || fail "tools/setup.sh run does not install $p"
done
for p in "${for_run[@]}"; do
  printf '%s\n' "${for_check[@]}" | grep -qxF -- "$p" || fail "tools/setup.sh check does not install $p, which run does"
done
# Only the packages named, without what they merely recommend (a minimal system took
# systemd and a terminal with the program's): each one the program or a test uses is
# named.
grep -qxF -- --no-install-recommends "$tmp/options" ||
  fail "tools/setup.sh check has apt install what the packages recommend (options: $(tr '\n' ' ' <"$tmp/options"))"

# A package named for one compiler version is missing from a release whose default
# compiler is another, and the set-up then fails there.
have_lists=no
compgen -G '/var/lib/apt/lists/*Packages*' >/dev/null && command -v apt-cache >/dev/null && have_lists=yes
for p in "${for_check[@]}"; do
  [[ "$p" =~ -[0-9]+(\.[0-9]+)?(-|$) ]] && fail "tools/setup.sh names $p, pinned to one version"
done
# One look-up for all of them: apt's policy has a block for each it can install.
if [ "$have_lists" = yes ]; then
  installable="$(apt-cache policy -- "${for_check[@]}" 2>/dev/null |
    awk '/^[^ ]/ { name = $0; sub(/:$/, "", name) } /^  Candidate:/ && $2 != "(none)" { print name }')"
  for p in "${for_check[@]}"; do
    grep -qxF -- "$p" <<<"$installable" || fail "tools/setup.sh names $p, which apt cannot install here"
  done
fi

# Only what is missing is asked for, and nothing where nothing is.
printf '%s\n' "${for_check[@]}" | grep -vxF procps >"$tmp/installed"
for case in "run|" "check|procps"; do
  IFS='|' read -r set expected <<<"$case"
  setup_of "$set" || fail "tools/setup.sh $set ended with $?: $(cat "$tmp/said")"
  [ "$(cat "$tmp/asked")" = "$expected" ] ||
    fail "with all but procps installed, tools/setup.sh $set asks for: $(tr '\n' ' ' <"$tmp/asked")"
done

# A set it does not know installs nothing and says which there are.
for set in "" tests; do
  setup_of $set
  status=$?
  [ "$status" -eq 2 ] && [ ! -s "$tmp/asked" ] && grep -q 'run|check' "$tmp/said" ||
    fail "tools/setup.sh ${set:-(no set)}: exit $status, asked for $(tr '\n' ' ' <"$tmp/asked"), said $(cat "$tmp/said")"
done

[ "$failures" -eq 0 ] || exit 1
echo "setup: each command installs its own set, and only what is missing"

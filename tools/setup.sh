#!/usr/bin/env bash
# Installs the Debian packages of one set, those of it that are missing, with apt
# (Debian or Ubuntu). Uses sudo when not run as root.
#
#   tools/setup.sh run     what building and running the program needs (./run)
#   tools/setup.sh check   that, and what the tests, the sanitized build, the fuzz targets
#                          and the benchmark need besides (./check)
#
# Only the packages named are installed, with what they depend on, not what they
# recommend besides (in a minimal system that would bring systemd, a terminal and half as
# many packages again): whatever the program or a test uses is named here.
set -euo pipefail

# Building the program and the display check that the start script runs before it.
build=(cmake ninja-build g++ pkg-config qt6-base-dev libqpdf-dev libgif-dev)
# What the program uses as it runs: its typeface, the desktop's opening of a filled sheet
# and `file`, by which that opening tells a PDF file for what it is where no desktop of its
# own is running (xdg-utils only recommends a way to), and the toolkit's Wayland plugin,
# without which it would reach a Wayland session only through XWayland.
program=(fonts-liberation xdg-utils file qt6-wayland)
# The tests: GoogleTest; the PDF readers that check filled sheets; the tools that set and
# read access lists and attributes; the locale sources from which the build makes one that
# writes decimals with a comma; a compositor for the windows on Wayland; pgrep, which
# finds the children of a stopped random-use run. Then clang, its sanitizer and fuzzer
# runtime, and llvm for the symbolizer, without which the leak check at exit cannot tell
# which memory the libraries keep to the end, each named by the package that follows the
# distribution's default clang.
tests=(libgtest-dev poppler-utils pdftk-java mupdf-tools acl attr locales weston procps
  clang libclang-rt-dev llvm)

case "${1:-}" in
run) packages=("${build[@]}" "${program[@]}") ;;
check) packages=("${build[@]}" "${program[@]}" "${tests[@]}") ;;
*)
  echo "usage: tools/setup.sh run|check (run: what the program needs; check: that and the tests' tools)" >&2
  exit 2
  ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
  echo "Missing: ${missing[*]}" >&2
  echo "tools/setup.sh installs them with apt, on Debian or Ubuntu; install them by hand here." >&2
  exit 1
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root, and sudo is not here." >&2; exit 1; }
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any
# is missing, with apt (Debian or Ubuntu). Uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqpdf-dev libgif-dev libgtest-dev
  fonts-liberation poppler-utils pdftk-java mupdf-tools xdg-utils acl attr
  clang libclang-rt-14-dev locales weston qt6-wayland
)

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
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"

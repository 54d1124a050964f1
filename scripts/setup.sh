#!/usr/bin/env bash
# Installs the Debian packages Narvo needs to build, test and run, when missing.
# Usage: scripts/setup.sh [base|fuzz|san|format|screen]
set -euo pipefail

packages=(cmake ninja-build g++ make pkg-config qt6-base-dev libgtest-dev libgmock-dev
          libbenchmark-dev libmuparser-dev fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
          qt6-translations-l10n)
case "${1:-base}" in
  fuzz|san) packages+=(clang libclang-rt-14-dev) ;;
  format) packages+=(clang-format-14) ;;
  screen) packages+=(xvfb xauth xdotool imagemagick) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run as root or install sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"

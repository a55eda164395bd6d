#!/usr/bin/env bash
# Installs the Debian packages Velumarc needs to build, test and run, and the
# peers and the manual its benchmarks measure against.
# Safe to run again: it only installs what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libpodofo-dev libssl-dev zlib1g-dev
  libqpdf-dev qpdf
  libpoppler-qt6-dev
  xvfb xauth x11-utils
  fonts-noto-cjk  # the Japanese and Chinese windows drawn in Xvfb for the pictures
  dpkg-dev librsvg2-bin desktop-file-utils appstream lintian
  poppler-utils mupdf-tools libtasn1-doc
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

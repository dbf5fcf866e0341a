#!/usr/bin/env bash
# Installs the Debian packages the project builds, runs and tests with.
# Idempotent: only what is missing is installed.
set -euo pipefail

packages=(
  build-essential locales cmake ninja-build ccache pkg-config
  libwxgtk3.2-dev libwxgtk-webview3.2-dev wx3.2-doc
  zlib1g-dev libpng-dev lib2geom-dev libboost-dev libgsl-dev libdouble-conversion-dev
  libcurl4-openssl-dev libsecret-1-dev libgtk-3-dev libexpat1-dev
  inkscape fontforge python3-fontforge eot-utils xdg-utils
  xvfb xauth
  dbus gnome-keyring
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format-14
  icoutils icnsutils python3-pil poppler-utils libxml2-utils opentype-sanitizer librsvg2-dev libbrotli-dev
  librsvg2-bin
  faketime
  libpolyclipping-dev
  python3 openssl
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Locales with a decimal comma, so tests can prove that the program's own
# formats never depend on the locale.
for loc in de_DE fr_FR; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc}\.utf-\?8$"; then
    $SUDO localedef -i "$loc" -f UTF-8 "$loc.UTF-8" || echo "setup: could not make $loc.UTF-8"
  fi
done
echo "setup: done"

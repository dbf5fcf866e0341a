#!/usr/bin/env bash
# Sets up the machine, builds the program and runs its main job: the
# command-line generation of the sample collection from the sample library
# into sample-output/, in every format that needs no outside download. It
# needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo

root="$PWD"
out="$root/sample-output"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
# A private configuration folder that points the program at the sample library.
mkdir -p "$home/config"
printf '[Folders]\nStockIconsRootPathname=%s\n' "$root/build/samples/Stock Icons" \
    > "$home/config/Emblemist.ini"
rm -rf "$out"

run=(env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
     XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run")
mkdir -p "$home/run" && chmod 700 "$home/run"
"${run[@]}" "$root/build/bin/emblemist" -g "$root/build/samples/Sample.vxicp" -d "$out" \
    -svg -xaml -pdf -font -css -fn Icons -png -bmp -ico -icns -s1x -s2x -s16p -s32p -s48p -s256p -hp
echo "Icon files written to $out"

#!/usr/bin/env bash
# Sets up the machine, builds the program and runs its main job: the
# command-line generation of the sample collection from the sample library
# into sample-output/, in every format that needs no outside download. It
# needs no display.
#
#   bash scripts/run-sample.sh [<build folder>]
#
# With a build folder (one the caller has built, such as the sanitizer build
# scripts/test.sh makes) its program runs the job as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-}"
if [ -z "$build" ]; then
  bash scripts/setup.sh
  # Only what the main job and a window run use: the two programs, the
  # interface images and the sample library; the tests and benchmarks are left
  # to scripts/test.sh, which builds everything in the same folder first (so
  # that nothing is built again here).
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc)" --target emblemist emblemist-window interface_images \
      interface_family_images sample_library
  build=build
fi

root="$PWD"
out="$root/sample-output"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
# A private configuration folder that points the program at the sample library.
mkdir -p "$home/config"
printf '[Folders]\nStockIconsRootPathname=%s\n' "$root/$build/samples/Stock Icons" \
    > "$home/config/Emblemist.ini"
rm -rf "$out"

run=(env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
     XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run")
mkdir -p "$home/run" && chmod 700 "$home/run"
"${run[@]}" "$root/$build/bin/emblemist" -g "$root/$build/samples/Sample.vxicp" -d "$out" \
    -svg -xaml -pdf -font -css -fn Icons -png -bmp -ico -icns -s1x -s2x -s16p -s32p -s48p -s256p -hp
echo "Icon files written to $out"

#!/usr/bin/env bash
# Generates the sample collection from the command line in every output
# format and with every option that changes what is written, one run per
# option set, into <out>/<set>/:
#   scripts/sample-outputs.sh <program> <samples folder> <out>
# The clock reads one fixed moment for the program and the outside programs
# it starts (libfaketime), so the dates inside fonts, demo pages and
# converted files do not tell two runs apart.
set -euo pipefail
program="$(realpath "$1")"
samples="$(realpath "$2")"
out="$3"
mkdir -p "$out"
out="$(realpath "$out")"

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/run"
chmod 700 "$home/run"
printf '[Folders]\nStockIconsRootPathname=%s\n' "$samples/Stock Icons" > "$home/config/Emblemist.ini"
run=(env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
     XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run")
if [ -z "${DISPLAY:-}" ]; then
    run+=(xvfb-run -a)
fi
faketime_lib="$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 | head -n1)"
run+=(env LD_PRELOAD="$faketime_lib" FAKETIME="2024-01-01 00:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1)

all_sizes=(-s1x -s125x -s15x -s2x -s3x -s4x -s5x -s10x -s16p -s20p -s24p -s32p -s40p -s48p
           -s60p -s64p -s80p -s96p -s128p -s256p -s512p -s768p -s1024p -s2048p)
declare -A sets=(
    [every-format]="-svg -xaml -ps -eps -pdf -font -css -fn Icons -png -bmp -bmp24 -jpg -ico -icns ${all_sizes[*]}"
    [folders-variants]="-xaml -resdir -png -bmp -jpg -ico -icns -s1x -s2x -s16p -s48p -sf -ghd"
    [strips-geometry]="-xaml -resdir -wpf -png -bmp24 -s1x -s2x -s32p -gis -ghd"
    [colours-dark]="-svg -xaml -png -ico -icns -s1x -s32p -dm -ic #CC3300 -oc #0066FF"
)
status=0
for set in $(printf '%s\n' "${!sets[@]}" | sort); do
    # shellcheck disable=SC2086 # the option sets are word lists
    "${run[@]}" "$program" -g "$samples/Sample.vxicp" -d "$out/$set" ${sets[$set]} -hp \
        > "$out/$set.log" 2>&1 || status=1
done
exit $status

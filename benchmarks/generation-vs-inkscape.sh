#!/bin/bash
# Times the command-line generation of 600 icons (bench_Generation's corpus:
# the user's own SVG files in a collection) beside Inkscape's batch export of
# the same files, in one run on this machine, and prints the ratios.
#   benchmarks/generation-vs-inkscape.sh [build-release]
# The build folder must hold a Release build (bin/emblemist and
# benchmarks/bench_Generation). EMBLEMIST_JOBS sets our workers (default:
# one per core).
set -euo pipefail
build=${1:-build-release}
program="$build/bin/emblemist"
bench="$build/benchmarks/bench_Generation"
for tool in "$program" "$bench"; do
  [ -x "$tool" ] || { echo "missing $tool: build $build first" >&2; exit 1; }
done
command -v inkscape >/dev/null || { echo "inkscape is not installed" >&2; exit 1; }

work=$(mktemp -d /tmp/emblemist-vs-inkscape-XXXXXX)
trap 'rm -rf "$work"' EXIT
"$bench" --write-corpus "$work/corpus"
mkdir -p "$work/user/home" "$work/user/config" "$work/user/data" "$work/user/cache" "$work/user/run"
chmod 700 "$work/user/run"
printf '[Folders]\nStockIconsRootPathname=%s\n' "$work/corpus/library" >"$work/user/config/Emblemist.ini"
icons=$(ls "$work/corpus/svg" | wc -l)

# Wall seconds and peak resident megabytes of a command.
measure() {
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f '%M' -o "$work/rss" "$@" >"$work/log" 2>&1 || { cat "$work/log" >&2; return 1; }
  end=$(date +%s.%N)
  echo "$(echo "$end - $start" | bc -l) $(( $(cat "$work/rss") / 1024 ))"
}

# Our command line without a display, with a private configuration:
# collection, output name, switches.
ours() {
  measure env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/user/home" XDG_CONFIG_HOME="$work/user/config" \
    XDG_DATA_HOME="$work/user/data" XDG_CACHE_HOME="$work/user/cache" XDG_RUNTIME_DIR="$work/user/run" \
    "$program" -g "$work/corpus/$1.vxicp" -d "$work/out-$2" "${@:3}" -hp
}

row() { # label ours-seconds ours-MB peer-seconds
  printf '%-22s ours %7.2f s (%6.2f ms/icon, %4d MB)' "$1" "$2" "$(echo "1000 * $2 / $icons" | bc -l)" "$3"
  if [ -n "${4:-}" ]; then
    printf '   inkscape %7.2f s (%6.2f ms/icon)   ratio %5.2fx' "$4" "$(echo "1000 * $4 / $icons" | bc -l)" \
      "$(echo "$4 / $2" | bc -l)"
  fi
  printf '\n'
}

# The peer writes each PNG beside its SVG file.
read -r peer256 _ <<<"$(cd "$work/corpus/svg" && measure inkscape --export-type=png -w 256 -h 256 ./*.svg)"
read -r png256 png256mb <<<"$(ours bench png256 -png -s256p)"
read -r png48 png48mb <<<"$(ours bench png48 -png -s48p)"
read -r pdf pdfmb <<<"$(ours bench pdf -pdf)"
read -r empty emptymb <<<"$(ours empty empty -png -s48p)"

echo "$icons icons, $(nproc) cores, workers: ${EMBLEMIST_JOBS:-one per core}"
row "PNG 256 px" "$png256" "$png256mb" "$peer256"
row "PNG 48 px" "$png48" "$png48mb"
row "PDF" "$pdf" "$pdfmb"
row "empty collection" "$empty" "$emptymb"

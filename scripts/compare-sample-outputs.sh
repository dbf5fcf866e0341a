#!/usr/bin/env bash
# Checks that the program of this working tree writes the sample collection
# byte for byte as the program of another commit does:
#   scripts/compare-sample-outputs.sh <commit> [<build folder of this tree>]
# The commit is built in a temporary worktree; both programs generate the
# sample collection with scripts/sample-outputs.sh and the two trees (files,
# names and console messages) are compared.
set -euo pipefail
cd "$(dirname "$0")/.."
base="$1"
build="${2:-build}"
root="$PWD"
work="$(mktemp -d)"
trap 'git -C "$root" worktree remove --force "$work/tree" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

git worktree add --detach "$work/tree" "$base" >/dev/null
export CCACHE_BASEDIR="$work/tree"
cmake -S "$work/tree" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DEMBLEMIST_TESTS=OFF -DEMBLEMIST_BENCHMARKS=OFF >/dev/null
cmake --build "$work/build" -j "${JOBS:-4}" >/dev/null

cmake --build "$build" -j "${JOBS:-4}" --target emblemist sample_library >/dev/null
bash scripts/sample-outputs.sh "$work/build/bin/emblemist" "$work/build/samples" "$work/before" || true
bash scripts/sample-outputs.sh "$build/bin/emblemist" "$build/samples" "$work/after" || true
if diff -r "$work/before" "$work/after"; then
    echo "Same files, bytes and messages as $base ($(find "$work/after" -type f | wc -l) files)."
else
    echo "Outputs differ from $base." >&2
    exit 1
fi

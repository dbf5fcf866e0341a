#!/bin/bash
# Counts the mutable globals of the program's own code: the writable data
# (nm types D, d: initialised; B, b: zeroed) that the static libraries of
# src/ define, one per object file's symbol. Left out: what the compiler adds
# (vtables, typeinfo, guard variables, string literals, "GCC_except_table",
# ".L" labels, "__" names, std::__ioinit), the toolkit's class and event
# tables its macros define (ms_classInfo, sm_eventTable...), and everything
# read-only (R, r). Function-local statics count (they are named
# "function()::name"). Prints the total, the external ones (B, D: reachable
# from other files) and the count per library; VERBOSE=1 lists them.
#
# It also prints the shared ones: the writable variables that src/'s headers
# declare "extern" (a line "extern <type> <name>;" without const), that is
# the state any file can reach by including a header.
#
#   scripts/count-mutable-globals.sh [build folder]     (default: build)
set -euo pipefail
build=${1:-build}
shopt -s nullglob
libraries=("$build"/src/libemblemist_*.a)
if [ ${#libraries[@]} -eq 0 ]; then
    echo "no libraries under $build/src: build first" >&2
    exit 1
fi
list=$(mktemp)
trap 'rm -f "$list"' EXIT
for library in "${libraries[@]}"; do
    name=$(basename "$library" .a)
    nm -C --defined-only "$library" 2>/dev/null |
        awk -v lib="${name#libemblemist_}" '
            NF >= 3 && $2 ~ /^[BbDd]$/ {
                symbol = $0
                sub(/^[0-9a-fA-F]+ [BbDd] /, "", symbol)
                if (symbol ~ /^(vtable for|typeinfo|guard variable for|VTT for|construction vtable)/) next
                if (symbol ~ /^(\.L|__|_GLOBAL_|GCC_except_table)/) next
                if (symbol ~ /^(completed\.|object\.|dtor_idx\.)/) next
                if (symbol ~ /^std::__ioinit$/) next
                if (symbol ~ /::(ms_classInfo|sm_eventTable|sm_eventTableEntries|sm_eventHashTable)$/) next
                print lib "\t" $2 "\t" symbol
            }'
done | sort -u > "$list"
total=$(wc -l < "$list")
external=$(awk -F'\t' '$2 ~ /^[BD]$/' "$list" | wc -l)
echo "mutable globals: $total (external: $external)"
awk -F'\t' '{ all[$1]++; if ($2 ~ /^[BD]$/) ext[$1]++ } END { for (l in all) printf "  %-10s %4d (external %d)\n", l, all[l], ext[l] }' "$list" | sort
here=$(cd "$(dirname "$0")/.." && pwd)
shared=$(grep -rhE '^[[:space:]]*extern[[:space:]][^(]*;' "$here/src" --include='*.h' | grep -cv 'const' || true)
echo "declared extern in src/ headers (shared): $shared"
if [ "${VERBOSE:-0}" = 1 ]; then
    cat "$list"
fi

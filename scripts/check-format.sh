#!/usr/bin/env bash
# Checks the layout of every C++ source file against .clang-format with
# clang-format-14, changing nothing, and names the files that differ.
# It reports and never fails the run: older files keep hand-aligned trailing
# comments that no clang-format setting reproduces. Mend a file you wrote with
#   clang-format-14 -i <file>
set -uo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format-14 >/dev/null; then
  echo "format: clang-format-14 is not installed; nothing checked"
  exit 0
fi
checked=$(git ls-files '*.cpp' '*.h' '*.c' | wc -l)
differing=$(git ls-files -z '*.cpp' '*.h' '*.c' |
  xargs -0 -P "$(nproc)" -n 8 sh -c \
    'for f; do clang-format-14 --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh |
  sort)
count=$(printf '%s' "$differing" | grep -c . || true)
echo "format: $checked files checked, $count differ from .clang-format (clang-format-14 -i <file> mends one)"
if [ -n "$differing" ]; then
  printf '%s\n' "$differing" | sed 's/^/  /'
fi
exit 0

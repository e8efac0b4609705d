#!/usr/bin/env bash
# clang-tidy over the sources of engine/ and game/ with the checks of .clang-tidy (their
# headers too); ends non-zero on any finding.
# Usage: scripts/tidy.sh BUILD-DIR [JOBS]   (BUILD-DIR: a configured build with compile_commands.json)
set -uo pipefail
cd "$(dirname "$0")/.."
build="$1"
jobs="${2:-$(nproc)}"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
run-clang-tidy -p "$build" -j "$jobs" -quiet "^$PWD/(engine|game)/.*\.cpp$" >"$out" 2>&1
status=$?
# Keep the findings; drop the per-file banners and the counts of suppressed system warnings.
grep -v -E '^(clang-tidy|[0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed [0-9]+ warnings|Use -header-filter|Running clang-tidy)' "$out" |
  sed 's/\x1b\[[0-9;]*m//g' | grep -v '^\s*$' || true
if [ $status -ne 0 ]; then
  echo "tidy: findings above (checks in .clang-tidy)"
  exit 1
fi
echo "tidy: no findings"

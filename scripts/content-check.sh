#!/usr/bin/env bash
# Checks that the committed content is what the generators make on a machine that has never run
# them: a new, empty home folder, and fontconfig that knows only the fonts scripts/deps.sh
# installs. A generator that lets machine state reach its output fails here, not on a new clone.
# A check that passed is not made again while neither the generators, the content nor the
# versions of the tools and fonts they use have changed since (build/content-check.passed).
# Usage: scripts/content-check.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
jobs="${1:-$(nproc)}"

passed=build/content-check.passed
versions="$(scripts/deps.sh --list tools | xargs dpkg-query -W -f='${Package} ${Version}\n' 2>&1; python3 --version)"
if [ -f "$passed" ] && [ "$(cat "$passed")" = "$versions" ] &&
   [ -z "$(find tools assets scripts/content-check.sh -newer "$passed" -print -quit)" ]; then
  echo "content: unchanged since the check that passed at $(date -r "$passed" '+%F %T')"
  exit 0
fi
scratch="$(mktemp -d "${TMPDIR:-/tmp}/heartmend-fresh-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/fonts" "$scratch/fontcache"

# Every font file of the project's font packages, and nothing else.
while read -r pkg; do
  dpkg -L "$pkg" 2>/dev/null | grep -E '\.(ttf|otf)$' | while read -r f; do
    ln -sf "$f" "$scratch/fonts/"
  done
done < <(scripts/deps.sh --list tools | grep '^fonts-')
cat >"$scratch/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$scratch/fonts</dir>
  <cachedir>$scratch/fontcache</cachedir>
</fontconfig>
CONF

rm -f "$passed"
env -i PATH="$PATH" HOME="$scratch/home" FONTCONFIG_FILE="$scratch/fonts.conf" LC_ALL=C.UTF-8 \
  python3 "$root/tools/generate" --check --jobs "$jobs"
mkdir -p build
printf '%s\n' "$versions" >"$passed"

#!/usr/bin/env bash
# Checks that the committed content is what the generators make on a machine that has never run
# them: a new, empty home folder, and fontconfig that knows only the fonts scripts/deps.sh
# installs. A generator that lets machine state reach its output fails here, not on a new clone.
# Usage: scripts/content-check.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
jobs="${1:-$(nproc)}"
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

env -i PATH="$PATH" HOME="$scratch/home" FONTCONFIG_FILE="$scratch/fonts.conf" LC_ALL=C.UTF-8 \
  python3 "$root/tools/generate" --check --jobs "$jobs"

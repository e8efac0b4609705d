#!/usr/bin/env bash
# Builds the browser version into build/web/page (see docs/web.md): the libraries once from
# Debian sources (scripts/web-deps.sh), then the game, then the site (tools/website).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-deps.sh
export EM_CACHE="$PWD/build/web-deps/emcache" EM_FROZEN_CACHE="" NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release -DHEARTMEND_TESTS=OFF -DHEARTMEND_BENCH=OFF >/dev/null
cmake --build build/web --target heartmend -j"${JOBS:-$(nproc)}"
# The site again only when what it is made of has changed.
made=build/web/site.made
if [ -f "$made" ] && [ -d build/web/page ] &&
   [ -z "$(find build/web/out assets web tools/website tools/content -newer "$made" -print -quit)" ]; then
  echo "website: build/web/page is up to date"
else
  rm -f "$made"
  tools/website build/web/out build/web/page
  touch "$made"
fi

#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when any is missing.
# Usage: scripts/deps.sh [build|test|tools|web|browser]...
#        scripts/deps.sh --list GROUP...   (prints the groups' packages, installs nothing)
set -euo pipefail
list=0
if [ "${1:-}" = "--list" ]; then list=1; shift; fi

build=(cmake make g++ pkg-config dpkg-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libjansson-dev
       libsqlite3-dev libpugixml-dev libpng-dev zlib1g-dev openjdk-17-jdk-headless xdg-utils)
test=(clang clang-tidy clang-format flake8 libclang-rt-14-dev googletest libgtest-dev libbenchmark-dev xvfb xauth)
# The browser build (scripts/web-deps.sh builds its libraries from these sources' packages).
web=(emscripten node-acorn dpkg-dev tcl make cmake python3)
browser=(chromium python3-websocket brotli)
tools=(python3 librsvg2-bin espeak-ng sox libsox-fmt-mp3 lame imagemagick fonts-dejavu-core fonts-dejavu-extra
       pngquant)

want=()
for group in "$@"; do
  case "$group" in
    build) want+=("${build[@]}") ;;
    test) want+=("${test[@]}") ;;
    tools) want+=("${tools[@]}") ;;
    web) want+=("${web[@]}") ;;
    browser) want+=("${browser[@]}") ;;
    *) echo "deps.sh: unknown group '$group'" >&2; exit 2 ;;
  esac
done

if [ "$list" = 1 ]; then printf '%s\n' "${want[@]}"; exit 0; fi

missing=()
for pkg in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"

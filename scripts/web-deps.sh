#!/usr/bin/env bash
# Builds the libraries of the browser build once, from Debian's own sources, with Debian's
# emscripten, into build/web-deps (kept between runs; delete it to start over). That folder is
# a link to one kept per user ($HEARTMEND_WEB_DEPS, else ~/.cache/heartmend/web-deps), so a new
# clone on the same machine builds them again only when this recipe has changed.
# Usage: scripts/web-deps.sh [CACHE-DIR]   (prints nothing when everything is already built)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
if [ $# -eq 0 ] && [ ! -e build/web-deps ]; then
  shared="${HEARTMEND_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/heartmend/web-deps}"
  mkdir -p "$shared" build
  ln -s "$shared" build/web-deps
fi
cache="${1:-$root/build/web-deps}"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"
src="$cache/src" obj="$cache/obj" prefix="$cache/prefix"

# Versions and build recipe: a change to either builds everything again.
packages=(zlib libpng1.6 jansson sqlite3 pugixml libsdl2 libsdl2-image libsdl2-mixer)
stamp="$prefix/.built-$(sha1sum "$0" | cut -c1-12)"
[ -f "$stamp" ] && exit 0

scripts/deps.sh web
started=$SECONDS

# emscripten's own cache is read-only in the package; system libraries are built into ours.
export EM_CACHE="$cache/emcache" EM_FROZEN_CACHE="" NODE_PATH=/usr/share/nodejs
jobs="${JOBS:-$(nproc)}"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# Source entries beside every binary one apt already uses, so apt-get source finds them.
add_source_entries() {
  local list=/etc/apt/sources.list.d/heartmend-src.sources
  [ -f "$list" ] && return 0
  local tmp
  tmp="$(mktemp)"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -n 's/^Types: deb$/Types: deb-src/p; /^Types:/!p' "$f" >>"$tmp"
    echo >>"$tmp"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >"$tmp.list"
  fi
  grep -q '^Types: deb-src' "$tmp" || [ -s "$tmp.list" ] || {
    echo "web-deps: apt has no Debian entries to add sources for" >&2
    exit 1
  }
  echo "Adding Debian source entries for apt-get source"
  $sudo cp "$tmp" "$list"
  [ -s "$tmp.list" ] && $sudo cp "$tmp.list" /etc/apt/sources.list.d/heartmend-src.list
  rm -f "$tmp" "$tmp.list"
  $sudo apt-get update -q >/dev/null
}

# Unpacks the newest version of a source package that the mirror still has: a security
# update can be listed while its files are gone, then the version before it is taken.
fetch() { # package
  local pkg="$1" v
  ls -d "$src/$pkg"-*/ >/dev/null 2>&1 && return 0
  for v in $(apt-cache showsrc "$pkg" | awk '/^Version:/ {print $2}' | sort -u | sort -r -V); do
    if (cd "$src" && apt-get source -q "$pkg=$v" >"$cache/$pkg.log" 2>&1); then return 0; fi
    rm -rf "$src/$pkg"-*/
  done
  echo "web-deps: could not get the source of $pkg (see $cache/$pkg.log)" >&2
  return 1
}

dir_of() { ls -d "$src/$1"-*/ | head -1; }

# Compiles C files into one static library: small libraries need no configure step.
archive() { # lib-name cflags files...
  local name="$1" flags="$2"
  shift 2
  mkdir -p "$obj/$name"
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c "emcc -O2 $flags -c {} -o \"$obj/$name/\$(basename {} .c).o\""
  rm -f "$prefix/lib/lib$name.a"
  emar rcs "$prefix/lib/lib$name.a" "$obj/$name"/*.o
}

build_zlib() {
  local d
  d="$(dir_of zlib)"
  (cd "$d" && archive z "-DHAVE_UNISTD_H" adler32.c crc32.c deflate.c infback.c inffast.c inflate.c inftrees.c \
    trees.c zutil.c compress.c uncompr.c gzclose.c gzlib.c gzread.c gzwrite.c)
  cp "$d/zlib.h" "$d/zconf.h" "$prefix/include/"
}

build_libpng() {
  local d
  d="$(dir_of libpng1.6)"
  cp "$d/scripts/pnglibconf.h.prebuilt" "$d/pnglibconf.h"
  (cd "$d" && archive png "-I$prefix/include -DPNG_ARM_NEON_OPT=0" png.c pngerror.c pngget.c pngmem.c pngpread.c \
    pngread.c pngrio.c pngrtran.c pngrutil.c pngset.c pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c)
  cp "$d/png.h" "$d/pngconf.h" "$d/pnglibconf.h" "$prefix/include/"
}

# Jansson's configure learns nothing about emscripten that isn't written here already.
build_jansson() {
  local d
  d="$(dir_of jansson)"
  mkdir -p "$obj/jansson-config"
  sed -e 's/@json_inline@/inline/; s/@json_have_long_long@/1/; s/@json_have_localeconv@/1/' \
      -e 's/@json_have_atomic_builtins@/1/; s/@json_have_sync_builtins@/1/' \
      "$d/src/jansson_config.h.in" >"$obj/jansson-config/jansson_config.h"
  printf '#define %s 1\n' HAVE_ENDIAN_H HAVE_FCNTL_H HAVE_SCHED_H HAVE_UNISTD_H HAVE_SYS_PARAM_H HAVE_SYS_STAT_H \
    HAVE_SYS_TIME_H HAVE_SYS_TYPES_H HAVE_STDINT_H HAVE_CLOSE HAVE_GETPID HAVE_GETTIMEOFDAY HAVE_OPEN HAVE_READ \
    HAVE_SCHED_YIELD HAVE_SYNC_BUILTINS HAVE_ATOMIC_BUILTINS HAVE_LOCALE_H HAVE_SETLOCALE USE_URANDOM \
    >"$obj/jansson-config/jansson_private_config.h"
  echo '#define INITIAL_HASHTABLE_ORDER 3' >>"$obj/jansson-config/jansson_private_config.h"
  (cd "$d/src" && archive jansson "-DHAVE_CONFIG_H -I$obj/jansson-config" *.c)
  cp "$d/src/jansson.h" "$obj/jansson-config/jansson_config.h" "$prefix/include/"
}

# Debian ships SQLite's full tree: its own tool (native, needs tclsh) makes the one-file form.
build_sqlite() {
  local d
  d="$(dir_of sqlite3)"
  mkdir -p "$obj/sqlite-native"
  if [ ! -f "$obj/sqlite-native/sqlite3.c" ]; then
    (cd "$obj/sqlite-native" && "$d/configure" --disable-tcl >/dev/null && make -j"$jobs" sqlite3.c >/dev/null)
  fi
  (cd "$obj/sqlite-native" && archive sqlite3 "-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL" sqlite3.c)
  cp "$obj/sqlite-native/sqlite3.h" "$prefix/include/"
}

build_pugixml() {
  local d
  d="$(dir_of pugixml)"
  mkdir -p "$obj/pugixml"
  em++ -O2 -std=c++17 -c "$d/src/pugixml.cpp" -o "$obj/pugixml/pugixml.o"
  rm -f "$prefix/lib/libpugixml.a"
  emar rcs "$prefix/lib/libpugixml.a" "$obj/pugixml/pugixml.o"
  cp "$d/src/pugixml.hpp" "$d/src/pugiconfig.hpp" "$prefix/include/"
}

build_sdl2() {
  emcmake cmake -S "$(dir_of libsdl2)" -B "$obj/sdl2" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF >/dev/null
  cmake --build "$obj/sdl2" -j"$jobs" >/dev/null
  cmake --install "$obj/sdl2" >/dev/null
}

# SDL_image with its built-in stb decoder: PNG is all the game's pictures need.
build_sdl2_image() {
  local d
  d="$(dir_of libsdl2-image)"
  (cd "$d" && archive SDL2_image "-I$prefix/include/SDL2 -DLOAD_PNG -DUSE_STBIMAGE" $(ls IMG*.c | grep -v WIC))
  cp "$d/SDL_image.h" "$prefix/include/SDL2/"
}

# SDL_mixer with its bundled MP3 and WAV decoders.
build_sdl2_mixer() {
  local d
  d="$(dir_of libsdl2-mixer)"
  (cd "$d/src" && archive SDL2_mixer "-I. -I$d/include -I$prefix/include/SDL2 -Icodecs -DMUSIC_MP3_DRMP3 -DMUSIC_WAV" \
    *.c codecs/load_aiff.c codecs/load_voc.c codecs/mp3utils.c codecs/music_drmp3.c codecs/music_wav.c)
  cp "$d/include/SDL_mixer.h" "$prefix/include/SDL2/"
}

add_source_entries
mkdir -p "$src" "$obj" "$prefix/include" "$prefix/lib"
for pkg in "${packages[@]}"; do fetch "$pkg" & done
wait
for pkg in "${packages[@]}"; do [ -n "$(ls -d "$src/$pkg"-*/ 2>/dev/null)" ] || { echo "web-deps: no source of $pkg" >&2; exit 1; }; done

echo "Building the browser build's libraries from Debian sources into $cache"
# emscripten builds its own system libraries on first use, one process at a time: one small
# program builds them first, rather than every compiler below queueing for them.
mkdir -p "$obj/warm"
echo 'int main(void) { return 0; }' >"$obj/warm/warm.c"
emcc -O2 "$obj/warm/warm.c" -o "$obj/warm/warm.js"
# SDL2's configure step is the long one: the small libraries build beside it.
build_sdl2 &
sdl=$!
build_zlib
build_libpng
build_jansson
build_pugixml
build_sqlite
wait "$sdl"
build_sdl2_image
build_sdl2_mixer
rm -f "$prefix"/.built-*
touch "$stamp"
echo "Browser libraries built in $((SECONDS - started)) s"

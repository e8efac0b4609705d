#!/bin/sh
# Installs the build into a prefix, moves it elsewhere, starts the installed game headless from
# / with no hint where its content is, and checks that it reached the main menu without an
# error, that it read the content installed with it (not the source tree it was built from),
# and that the desktop entry and icons are where desktops look for them.
# Usage: installed.sh BUILD-DIR WORK-DIR
set -eu
build="$1" work="$2"
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
prefix="$work/moved"
for f in bin/heartmend share/applications/heartmend.desktop share/icons/hicolor/16x16/apps/heartmend.png \
         share/icons/hicolor/512x512/apps/heartmend.png share/heartmend/assets/scenes/mainMenu.csb; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done

play() { # trace
  (cd / && env -u HEARTMEND_ASSETS "$prefix/bin/heartmend" --headless --until 14 --data-dir "$work/data-$1" \
     --trace "$work/$1.jsonl" >"$work/$1.out" 2>&1)
}
play menu
grep -q '"ev":"scene","name":"MainMenu"' "$work/menu.jsonl" || { echo "the installed game did not reach the menu"; exit 1; }
if grep -q '"ev":"error"' "$work/menu.jsonl"; then
  echo "the installed game logged errors:"; grep '"ev":"error"' "$work/menu.jsonl" | head; exit 1
fi
# Without its installed menu, the game misses it: the source tree's copy is not what it reads.
rm "$prefix/share/heartmend/assets/scenes/mainMenu.csb"
play without
grep -q "missing scene file 'mainMenu.csb'" "$work/without.jsonl" ||
  { echo "the installed game read content other than its own"; exit 1; }
echo "the installed game reached the menu from / on its own content"

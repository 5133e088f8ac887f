#!/bin/sh
# `cmake --install` into a temporary prefix puts every file a desktop needs in its place:
# the program, its desktop entry and metainfo, the icons, the manual page and the licences.
#
#   install.sh CMAKE BUILD_DIR
set -u
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"
failed=0
for file in bin/skirmbox \
  share/applications/io.github.skirmbox.Skirmbox.desktop \
  share/metainfo/io.github.skirmbox.Skirmbox.metainfo.xml \
  share/icons/hicolor/scalable/apps/skirmbox.svg \
  share/icons/hicolor/48x48/apps/skirmbox.png share/icons/hicolor/64x64/apps/skirmbox.png \
  share/icons/hicolor/128x128/apps/skirmbox.png share/icons/hicolor/256x256/apps/skirmbox.png \
  share/icons/hicolor/512x512/apps/skirmbox.png \
  share/man/man6/skirmbox.6 \
  share/doc/skirmbox/LICENSE \
  share/doc/skirmbox/fonts/fonts-lato.txt share/doc/skirmbox/fonts/fonts-league-spartan.txt \
  share/doc/skirmbox/libraries/nlohmann_json.txt share/doc/skirmbox/libraries/SDL2.txt \
  share/doc/skirmbox/libraries/SDL2_ttf.txt share/doc/skirmbox/libraries/zlib.txt \
  share/doc/skirmbox/libraries/FreeType.txt; do
  [ -s "$prefix/$file" ] || { echo "not installed: $file"; failed=1; }
done
# A PNG's width and height are big-endian words at bytes 16 and 20.
for size in 48 64 128 256 512; do
  got=$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/${size}x$size/apps/skirmbox.png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$got" = "${size}x$size" ] || { echo "the ${size}x$size icon is $got"; failed=1; }
done
for command in play script shot content simulate licences; do
  grep -q "^\.SS $command\$" "$prefix/share/man/man6/skirmbox.6" || { echo "the manual page lacks $command"; failed=1; }
done
[ "$failed" -eq 0 ] && echo "everything is installed"
exit "$failed"

#!/bin/sh
# cmake/WebSite.cmake on a site folder holding a stand-in game: the offline worker lists
# exactly the files the site serves, any changed file makes a new version, a second run on
# the same inputs touches nothing, a page file removed from web/ leaves the site, and a
# site without the game's wasm is refused.
#
#   site-assembly.sh CMAKE SOURCE_DIR
set -u
cmake=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$*"; failed=1; }

# A copy of what the script reads, so that page files can be added and removed.
mkdir -p "$work/src/packaging"
cp -R "$source/web" "$work/src/web"
cp -R "$source/packaging/icons" "$work/src/packaging/icons"
site=$work/site
mkdir "$site"
echo 'var Module;' >"$site/skirmbox.js"
printf '\0asm\1\0\0\0' >"$site/skirmbox.wasm"

assemble() {
  "$cmake" -DSOURCE_DIR="$work/src" -DSITE_DIR="$site" -P "$source/cmake/WebSite.cmake" >"$work/log" 2>&1
}
version() { sed -n "s/^var CACHE = 'skirmbox-\([0-9a-f]*\)';$/\1/p" "$site/service-worker.js"; }
listed() { sed -n "s/^var FILES = \[\(.*\)\];$/\1/p" "$site/service-worker.js" | tr -d "' " | tr ',' '\n' | sort; }
served() { (cd "$site" && find . -type f ! -name service-worker.js | sed 's|^\./||' | sort); }

assemble || { cat "$work/log"; exit 1; }
first=$(version)
echo "$first" | grep -Eq '^[0-9a-f]{8,}$' || fail "the cache is not named by a version: '$first'"
grep -q '@SITE_' "$site/service-worker.js" && fail "a marker is left in the worker"
[ "$(listed)" = "$(served)" ] || fail "the worker stores $(listed | tr '\n' ' ')but the site serves $(served | tr '\n' ' ')"
for file in index.html page.js manifest.webmanifest skirmbox.js skirmbox.wasm \
  icons/192.png icons/512.png icons/maskable-512.png; do
  [ -s "$site/$file" ] || fail "the site lacks $file"
done

touch "$work/before-second-run"
assemble || { cat "$work/log"; exit 1; }
touched=$(find "$site" -newer "$work/before-second-run" -type f)
[ -z "$touched" ] || fail "a second run on the same inputs rewrote $touched"
[ "$(version)" = "$first" ] || fail "a second run on the same inputs changed the version"

# Every kind of file the site serves is part of the version: the game and a page file.
previous=$first
printf '\0asm\1\0\0\0\1' >"$site/skirmbox.wasm"
assemble || { cat "$work/log"; exit 1; }
[ "$(version)" != "$previous" ] || fail "a changed wasm kept the version"
previous=$(version)
echo '/* later */' >>"$work/src/web/page.js"
assemble || { cat "$work/log"; exit 1; }
[ "$(version)" != "$previous" ] || fail "a changed page file kept the version"
cmp -s "$work/src/web/page.js" "$site/page.js" || fail "the changed page file was not copied"

echo 'a page file' >"$work/src/web/notes.txt"
assemble || { cat "$work/log"; exit 1; }
listed | grep -qx notes.txt || fail "a new page file is not stored offline"
rm "$work/src/web/notes.txt"
assemble || { cat "$work/log"; exit 1; }
[ -e "$site/notes.txt" ] && fail "a page file removed from web/ stays in the site"
listed | grep -qx notes.txt && fail "a page file removed from web/ is still stored offline"

rm "$site/skirmbox.wasm"
if assemble; then
  fail "a site without the game's wasm was assembled"
else
  grep -q 'skirmbox.wasm is missing' "$work/log" || fail "the refusal does not name the wasm: $(cat "$work/log")"
fi

[ "$failed" -eq 0 ] && echo "the site is assembled as it should be"
exit "$failed"

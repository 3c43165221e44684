#!/usr/bin/env bash
# install_test.sh BUILD APP_ID VERSION "ICON SIZES": installs BUILD into a temporary prefix and
# checks what a desktop reads from it. Exits 77 (skipped) when a validator is missing.
set -euo pipefail
build=$1 id=$2 version=$3 sizes=${4//;/ }  # a CMake list
fail() { echo "install: $*" >&2; exit 1; }

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "install: $tool is missing (scripts/install-deps installs it); skipped"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install failed"; }

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for f in "$prefix/bin/zorbel-coloring" "$desktop" "$metainfo"; do
  [ -f "$f" ] || fail "not installed: ${f#$prefix/}"
done
[ -x "$prefix/bin/zorbel-coloring" ] || fail "bin/zorbel-coloring is not executable"

desktop-file-validate "$desktop" || fail "desktop-file-validate refused $id.desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $id.metainfo.xml"

# What the files name must be what was installed.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_name" ] || fail "the entry starts '$exec_name', which is not in bin/"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "the entry's icon is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo launches no $id.desktop"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release entry for $version"

if grep -q "bakes no content" "$work/install.log"; then
  echo "install: this build bakes no content; the icons and the installed run are not checked"
  exit 0
fi

# PNG width and height are big-endian at bytes 16-23.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
for s in $sizes; do
  png=$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png
  [ -f "$png" ] || fail "no ${s}x${s} icon"
  [ "$(png_size "$png")" = "${s}x${s}" ] || fail "the ${s}x${s} icon is $(png_size "$png")"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
[ -f "$svg" ] || fail "no scalable icon"
grep -q "<use[^>]*href=\"[^#\"]" "$svg" && fail "the scalable icon still points into other files"

# The installed program finds its content beside it, with nothing in the environment to help.
content=$prefix/share/zorbel-coloring/content
[ -f "$content/catalog.json" ] || fail "no content/catalog.json"
[ -f "$content/icons/AppIcon.png" ] || fail "no window icon in the content"
env -u ZORBEL_CONTENT_DIR -u ZORBEL_DATA_DIR "$prefix/bin/zorbel-coloring" --headless --frames 30 \
  --datadir "$work/data" >"$work/run.log" 2>&1 || { cat "$work/run.log"; fail "the installed program failed"; }
grep -q "info: Plugin Manager: App configuration" "$work/data/zorbel-coloring.log" ||
  { cat "$work/data/zorbel-coloring.log"; fail "the installed program did not start its first scene"; }
if grep -E "catalog not found|missing from the catalog|cannot open|did not load" "$work/data/zorbel-coloring.log"; then
  fail "the installed program missed some of its content"
fi
echo "install: $prefix laid out, validated and run"

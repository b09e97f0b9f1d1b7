#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there: the
# program, the desktop entry, the icon and the AppStream metadata, the last
# two files passed by desktop-file-validate and appstreamcli.
set -euo pipefail
BUILD=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$BUILD" --prefix "$prefix" > /dev/null

status=0
for f in bin/kirimo \
         share/applications/org.example.kirimo.desktop \
         share/icons/hicolor/scalable/apps/org.example.kirimo.svg \
         share/metainfo/org.example.kirimo.metainfo.xml; do
    if [ ! -s "$prefix/$f" ]; then
        echo "not installed: $f"
        status=1
    fi
done
[ -x "$prefix/bin/kirimo" ] || { echo "bin/kirimo is not executable"; status=1; }

desktop=$prefix/share/applications/org.example.kirimo.desktop
echo "desktop-file-validate:"
desktop-file-validate "$desktop" || status=1
# The entry starts the installed program and names the installed icon.
grep -qx 'Exec=kirimo' "$desktop" || { echo "Exec is not the installed program"; status=1; }
grep -qx 'Icon=org.example.kirimo' "$desktop" || { echo "Icon is not the installed icon"; status=1; }

echo "appstreamcli validate --no-net --pedantic:"
appstreamcli validate --no-net --pedantic --strict "$prefix/share/metainfo/org.example.kirimo.metainfo.xml" || status=1
grep -q '<image>https://' "$prefix/share/metainfo/org.example.kirimo.metainfo.xml" ||
    { echo "the screenshot address was not filled in"; status=1; }
exit $status

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what lands there: the
# program, the desktop entry, the icon and the AppStream metadata, the last
# two files passed by desktop-file-validate and appstreamcli; the manual
# pages, rendered by man; the copyright file and the changelog, read by
# dpkg-parsechangelog.
set -euo pipefail
BUILD=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$BUILD" --prefix "$prefix" > /dev/null

status=0
for f in bin/kirimo \
         share/applications/org.example.kirimo.desktop \
         share/icons/hicolor/scalable/apps/org.example.kirimo.svg \
         share/metainfo/org.example.kirimo.metainfo.xml \
         share/man/man1/kirimo.1.gz \
         share/man/ja/man1/kirimo.1.gz \
         share/doc/kirimo/copyright \
         share/doc/kirimo/changelog.gz; do
    if [ ! -s "$prefix/$f" ]; then
        echo "not installed: $f"
        status=1
    fi
done
[ -x "$prefix/bin/kirimo" ] || { echo "bin/kirimo is not executable"; status=1; }
# The records module, where the installed program looks for it: the program
# opens the records window (and stays until stopped) rather than saying it
# cannot load the module.
module=$(find "$prefix" -name libkirimo_records.so -path '*/kirimo/*')
[ -n "$module" ] || { echo "not installed: the records module libkirimo_records.so"; status=1; }
records_status=0
XDG_DATA_HOME="$prefix/data" XDG_RUNTIME_DIR="$prefix" QT_QPA_PLATFORM=offscreen \
    timeout 3 "$prefix/bin/kirimo" --records 2> "$prefix/records.err" || records_status=$?
if [ "$records_status" -ne 124 ] || [ ! -s "$prefix/data/kirimo/records.sqlite" ]; then
    echo "the installed program does not open its records (status $records_status):"
    cat "$prefix/records.err"
    status=1
fi

desktop=$prefix/share/applications/org.example.kirimo.desktop
echo "desktop-file-validate:"
desktop-file-validate "$desktop" || status=1
# The entry starts the installed program and names the installed icon.
grep -qx 'Exec=kirimo' "$desktop" && grep -qx 'Exec=kirimo --records' "$desktop" || { echo "Exec is not the installed program"; status=1; }
grep -qx 'Icon=org.example.kirimo' "$desktop" || { echo "Icon is not the installed icon"; status=1; }

echo "appstreamcli validate --no-net --pedantic:"
appstreamcli validate --no-net --pedantic --strict "$prefix/share/metainfo/org.example.kirimo.metainfo.xml" || status=1
grep -q '<image>https://' "$prefix/share/metainfo/org.example.kirimo.metainfo.xml" ||
    { echo "the screenshot address was not filled in"; status=1; }

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$BUILD/CMakeCache.txt"; }
version=$(cache_value CMAKE_PROJECT_VERSION)
maintainer=$(cache_value KIRIMO_MAINTAINER)

"$(dirname "$0")/check_manpages.sh" "$prefix/share/man" "$version" || status=1

# The changelog is the release notes of this version first, signed by the
# configured maintainer.
changelog=$prefix/share/doc/kirimo/changelog
if gzip -dc "$changelog.gz" > "$changelog"; then
    for field in Source:kirimo "Version:$version" "Maintainer:$maintainer"; do
        name=${field%%:*}
        got=$(dpkg-parsechangelog -l "$changelog" -S "$name")
        [ "$got" = "${field#*:}" ] || { echo "changelog: $name is \"$got\", not \"${field#*:}\""; status=1; }
    done
else
    echo "changelog.gz is not a gzip file"
    status=1
fi
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$prefix/share/doc/kirimo/copyright" || { echo "the copyright file is not in Debian's format"; status=1; }
exit $status

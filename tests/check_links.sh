#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The drill's model links Qt Core and no other part of Qt: its test program
# needs libQt6Core and libQt6Test, and never the GUI or widget libraries.
#     check_links.sh <program>
set -eu
needed=$(readelf -d "$1" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')
echo "$needed" | grep -q '^libQt6Core\.so' || { echo "does not link Qt Core"; exit 1; }
for lib in $(echo "$needed" | grep '^libQt6'); do
    case "$lib" in
        libQt6Core.so*|libQt6Test.so*) ;;
        *) echo "links $lib"; exit 1 ;;
    esac
done
echo "links only: $(echo "$needed" | grep '^libQt6' | tr '\n' ' ')"

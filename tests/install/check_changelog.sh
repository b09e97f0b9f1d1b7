#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian changelog made from release notes: every entry read back by
# dpkg-parsechangelog with its version, its items and its date (the weekday
# checked against date(1), over month ends, leap days and January, where
# the weekday rule changes), compressed as gzip -9n; and notes that must
# stop the build, each with its message.
#   check_changelog.sh CMAKE_COMMAND DebianChangelog.cmake
set -euo pipefail
CMAKE=$1
SCRIPT=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
MAINTAINER="Test Packager <packager@example.org>"
status=0

make_changelog() { # version maintainer: NEWS on stdin; changelog in $work
    cat > "$work/NEWS"
    rm -f "$work/changelog" "$work/changelog.gz"
    "$CMAKE" -DNEWS="$work/NEWS" -DOUTPUT="$work/changelog" -DPACKAGE=kirimo -DVERSION="$1" \
        -DMAINTAINER="$2" -DGZIP="$(command -v gzip)" -P "$SCRIPT" > "$work/log" 2>&1
}

# Release notes over several versions, with characters that CMake lists and
# regular expressions treat specially.
dates=(2026-12-13 2024-02-29 2024-01-01 2023-08-31 2000-03-01 1999-12-31)
{
    echo "Notes before the first version are left out."
    echo
    for i in "${!dates[@]}"; do
        echo "kirimo 7.$((5 - i)) (${dates[i]})"
        echo
        echo "* Item one of 7.$((5 - i)); with [brackets], a \\backslash and \${dollar}."
        echo "  Its second line."
        echo "* Item two of 7.$((5 - i))."
        echo
    done
} > "$work/notes"
if ! make_changelog 7.5 "$MAINTAINER" < "$work/notes"; then
    echo "good release notes were refused:"
    cat "$work/log"
    exit 1
fi

dpkg-parsechangelog -l "$work/changelog" --all --format rfc822 > "$work/parsed" 2> "$work/parse-errors"
if [ -s "$work/parse-errors" ]; then
    echo "dpkg-parsechangelog complains:"
    cat "$work/parse-errors"
    status=1
fi
versions=$(sed -n 's/^Version: //p' "$work/parsed" | tr '\n' ' ')
expected_versions=$(for i in "${!dates[@]}"; do printf '7.%d ' $((5 - i)); done)
[ "$versions" = "$expected_versions" ] ||
    { echo "versions: \"$versions\", not \"$expected_versions\""; status=1; }
for i in "${!dates[@]}"; do
    version=7.$((5 - i))
    expected_date=$(LC_ALL=C date -u -R -d "${dates[i]} 12:00:00 UTC")
    date=$(dpkg-parsechangelog -l "$work/changelog" --format rfc822 -c 1 -o "$i" -S Date)
    [ "$date" = "$expected_date" ] || { echo "$version: date \"$date\", not \"$expected_date\""; status=1; }
    changes=$(dpkg-parsechangelog -l "$work/changelog" -c 1 -o "$i" -S Changes)
    for line in "  * Item one of $version; with [brackets], a \\backslash and \${dollar}." \
                "    Its second line." "  * Item two of $version."; do
        grep -qxF -- "$line" <<< "$changes" || { echo "$version: the line \"$line\" is missing:"; echo "$changes"; status=1; }
    done
    maintainer=$(dpkg-parsechangelog -l "$work/changelog" -c 1 -o "$i" -S Maintainer)
    [ "$maintainer" = "$MAINTAINER" ] || { echo "$version: maintainer \"$maintainer\""; status=1; }
done
grep -q 'Notes before' "$work/changelog" && { echo "the preamble reached the changelog"; status=1; }
gzip -dc "$work/changelog.gz" | cmp -s - "$work/changelog" || { echo "changelog.gz does not hold the changelog"; status=1; }
# gzip's header: no file name (flags 0), no time stamp, best compression (2).
header=$(od -An -tx1 -N9 "$work/changelog.gz" | tr -d ' \n')
[ "$header" = 1f8b08000000000002 ] || { echo "changelog.gz was not made with gzip -9n: header $header"; status=1; }

# Notes that stop the build: the message expected, the program's version,
# the maintainer, and the notes (printf %b).
while IFS='|' read -r message version maintainer notes; do
    if printf '%b' "$notes" | make_changelog "$version" "$maintainer"; then
        echo "accepted, but should stop with \"$message\": $notes"
        status=1
    elif ! tr -s ' \n' ' ' < "$work/log" | grep -qF "$message"; then
        echo "stopped without \"$message\":"
        cat "$work/log"
        status=1
    elif [ -e "$work/changelog.gz" ]; then
        echo "stopped with \"$message\", but left a changelog.gz"
        status=1
    fi
done <<EOF
add notes for 7.5 at the top|7.5|$MAINTAINER|kirimo 7.4 (2026-12-01)\n\n* An item.\n
the newest version goes first|7.5|$MAINTAINER|kirimo 7.5 (2026-12-01)\n\n* An item.\n\nkirimo 7.6 (2026-11-01)\n\n* An item.\n
version 7.5 has no items|7.5|$MAINTAINER|kirimo 7.5 (2026-12-01)\n\nkirimo 7.4 (2026-11-01)\n\n* An item.\n
version 7.5 has no items|7.5|$MAINTAINER|kirimo 7.5 (2026-12-01)\n
neither a version line|7.5|$MAINTAINER|kirimo 7.5 (2026-12-01)\n\n- An item in another style.\n
neither a version line|7.5|$MAINTAINER|kirimo 7.5 (2026-12-01)\n\n  A continuation with no item before it.\n
longer than 78 characters|7.5|$MAINTAINER|kirimo 7.5 (2026-12-01)\n\n* $(printf 'x%.0s' {1..77})\n
no such date|7.5|$MAINTAINER|kirimo 7.5 (2026-13-01)\n\n* An item.\n
holds no release notes|7.5|$MAINTAINER|Version 7.5, December 2026\n\n* An item.\n
is not of the form "Name <address>"|7.5|packager@example.org|kirimo 7.5 (2026-12-01)\n\n* An item.\n
EOF
[ $status -eq 0 ] && echo "changelog: all entries read back; all faulty notes stopped with their message"
exit $status

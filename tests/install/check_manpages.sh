#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the installed manual pages as a reader's `man -l` does, and fails
# on any message from groff or man: the English page under LANG=C (where
# Japanese cannot be shown) and under LANG=ja_JP.UTF-8, the Japanese page
# under LANG=ja_JP.UTF-8.
#   check_manpages.sh MANDIR [VERSION]
# MANDIR holds man1/kirimo.1.gz and ja/man1/kirimo.1.gz; with VERSION, the
# pages' footers must name it.
set -euo pipefail
MANDIR=$1
VERSION=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A Japanese locale of our own when the machine has none; the machine's
# locales are left alone.
if [ -z "$(LANG=ja_JP.UTF-8 LC_ALL= locale charmap 2>&1 >/dev/null)" ] &&
   [ "$(LANG=ja_JP.UTF-8 LC_ALL= locale charmap 2>/dev/null)" = UTF-8 ]; then
    locpath=${LOCPATH:-}
else
    mkdir "$work/locale"
    localedef -i ja_JP -f UTF-8 "$work/locale/ja_JP.UTF-8"
    locpath=$work/locale
fi

status=0
# lang, page, the heading the page must show in that locale
while read -r lang page heading; do
    out=$work/out err=$work/err
    if ! env -u LC_ALL -u LANGUAGE LANG="$lang" LOCPATH="$locpath" MANPAGER=cat PAGER=cat \
            man --warnings -l "$MANDIR/$page" > "$out" 2> "$err"; then
        echo "man -l $page under LANG=$lang failed"
        status=1
    fi
    if [ -s "$err" ]; then
        echo "man -l $page under LANG=$lang says:"
        cat "$err"
        status=1
    fi
    # Each page's NAME section, in the page's language: a page that did not
    # render, or the Japanese one shown without its Japanese, lacks it.
    if ! grep -q "^$heading\$" "$out" || ! grep -q '^ *kirimo - ' "$out"; then
        echo "man -l $page under LANG=$lang shows no \"$heading\" section naming kirimo:"
        head -20 "$out"
        status=1
    fi
    if [ -n "$VERSION" ] && ! grep -q "^kirimo $VERSION " "$out"; then
        echo "man -l $page under LANG=$lang does not name version $VERSION in its footer:"
        tail -2 "$out"
        status=1
    fi
done <<'EOF'
C man1/kirimo.1.gz NAME
ja_JP.UTF-8 man1/kirimo.1.gz NAME
ja_JP.UTF-8 ja/man1/kirimo.1.gz 名前
EOF
[ $status -eq 0 ] && echo "manual pages: rendered without warnings under LANG=C and LANG=ja_JP.UTF-8"
exit $status

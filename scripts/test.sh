#!/usr/bin/env bash
# Installs what is missing, builds the drill and runs all its tests: the unit
# and window tests on Qt's offscreen platform, and the end-to-end tests of the
# real program on a private X server, printing to a PDF queue of CUPS.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/scripts/lib.sh"

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build

# A PDF queue for the printing test. The test names it in $PRINTER, so the
# machine's own default printer is left as it is. CUPS keeps the job files,
# which are the program's own PDF pages.
if ! lpstat -r >/dev/null 2>&1; then
    as_root cupsd
    for _ in $(seq 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
fi
if ! lpstat -p KirimoPDF >/dev/null 2>&1; then
    as_root lpadmin -p KirimoPDF -v cups-pdf:/ -E -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
fi
as_root cupsctl PreserveJobFiles=Yes

cd "$ROOT/build"
ctest --output-on-failure

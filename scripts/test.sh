#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the drill and runs all its tests:
#  1. the plain build: unit and window tests on Qt's offscreen platform, the
#     end-to-end tests of the real program on a private X server (printing to
#     a PDF queue of CUPS), memcheck of a whole drill, and the hardening check;
#  2. a second build with AddressSanitizer and UndefinedBehaviorSanitizer
#     (clang): the same unit tests, a long random-event run, the fuzz corpora;
#  3. each fuzz target for a bounded time;
#  4. the Debian package: built, checked by lintian, installed with apt-get,
#     its manual pages rendered by man, the program started from where it
#     installs under a private X server, and the package removed again.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/scripts/lib.sh"
FUZZ_SECONDS=${KIRIMO_FUZZ_SECONDS:-60}

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# A PDF queue for the printing tests. They name it in $PRINTER, so the
# machine's own default printer is left as it is. CUPS keeps the job files,
# which are the program's own PDF pages.
# `lpstat -r` succeeds whether or not the scheduler runs; its words tell.
# cupsctl restarts the scheduler, so it is awaited again after that.
cups_running() { LC_ALL=C lpstat -r 2>/dev/null | grep -q "is running"; }
await_cups() {
    for _ in $(seq 100); do cups_running && return 0; sleep 0.1; done
    echo "the CUPS scheduler did not start"; exit 1
}
cups_running || as_root cupsd
await_cups
if ! lpstat -p KirimoPDF >/dev/null 2>&1; then
    as_root lpadmin -p KirimoPDF -v cups-pdf:/ -E -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
fi
as_root cupsctl PreserveJobFiles=Yes
sleep 0.5
await_cups
lpstat -p KirimoPDF >/dev/null

echo "== 1. plain build"
build
(cd "$ROOT/build" && ctest --output-on-failure)

echo "== 2. sanitizer build"
cmake -S "$ROOT" -B "$ROOT/build-sanitize" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKIRIMO_SANITIZE=ON -DKIRIMO_FUZZ=ON
cmake --build "$ROOT/build-sanitize" -j "$(nproc)"
(cd "$ROOT/build-sanitize" && ctest --output-on-failure -LE e2e)

echo "== 3. fuzzing, ${FUZZ_SECONDS} s a target"
export QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$ROOT/tests/lsan.supp
for target in answer number_helpers print_msg random; do
    work=$(mktemp -d)
    mkdir "$work/corpus"
    status=0
    (cd "$work" && "$ROOT/build-sanitize/tests/fuzz/fuzz_$target" -max_total_time="$FUZZ_SECONDS" \
        -print_final_stats=1 corpus "$ROOT/tests/fuzz/corpus/$target" > log 2>&1) || status=$?
    echo "fuzz_$target: $(grep -E '^stat::number_of_executed_units' "$work/log" | awk '{print $2}') executions"
    if [ "$status" -ne 0 ]; then
        tail -40 "$work/log"
        echo "fuzz_$target failed; the input is kept in $work"
        exit 1
    fi
    rm -rf "$work"
done
echo "fuzzing: 4 passed, 0 failed"

echo "== 4. the Debian package"
rm -f "$ROOT"/build/kirimo_*.deb
(cd "$ROOT/build" && cpack -G DEB)
deb=$(ls "$ROOT"/build/kirimo_*.deb)
dpkg-deb --field "$deb" Package Version Installed-Size Depends
echo "size: $(stat -c %s "$deb") bytes"
# Any error or warning of Debian's package checker fails; what it says for
# information only is shown.
lintian --display-info --fail-on error,warning "$deb"
echo "lintian: no errors or warnings"
trap 'as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y kirimo > /dev/null' EXIT
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb"
[ "$(command -v kirimo)" = /usr/bin/kirimo ] || { echo "the installed program is not on the PATH"; exit 1; }
desktop-file-validate /usr/share/applications/org.example.kirimo.desktop
"$ROOT/tests/install/check_manpages.sh" /usr/share/man "$(dpkg-deb --field "$deb" Version)"
/usr/bin/python3 "$ROOT/tests/e2e/test_startup.py" /usr/bin/kirimo
/usr/bin/python3 "$ROOT/tests/e2e/test_wayland.py" /usr/bin/kirimo
as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y kirimo
trap - EXIT
dpkg-query -W -f='${Status}' kirimo 2>/dev/null | grep -q "install ok installed" && { echo "kirimo is still installed"; exit 1; }
echo "package: 1 passed, 0 failed"

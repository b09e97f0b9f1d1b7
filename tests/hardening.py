# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program is hardened the way Debian hardens its packages:
position-independent, with stack protection, fortified library calls, full
RELRO and a stack that is not executable. Read off the binary with readelf."""
import subprocess
import sys


def readelf(*args):
    return subprocess.run(["readelf", "-W"] + list(args), capture_output=True, text=True, check=True).stdout


def main(program):
    failures = []
    header = readelf("-h", program)
    dynamic = readelf("-d", program)
    segments = readelf("-l", program)
    symbols = readelf("--dyn-syms", program)
    macros = readelf("--debug-dump=macro", program)

    if "DYN (Position-Independent Executable file)" not in header or "PIE" not in dynamic:
        failures.append("not a position-independent executable")
    if "GNU_RELRO" not in segments:
        failures.append("no RELRO segment")
    if "BIND_NOW" not in dynamic and " NOW" not in dynamic:
        failures.append("RELRO is partial: symbols are not bound at start")
    if "__stack_chk_fail" not in symbols:
        failures.append("no stack protection")
    if "_FORTIFY_SOURCE 2" not in macros:
        failures.append("not built with _FORTIFY_SOURCE")
    stack = [line for line in segments.splitlines() if "GNU_STACK" in line]
    if not stack or "RWE" in stack[0]:
        failures.append("executable stack")

    for f in failures:
        print("FAIL:", f)
    print("%d passed, %d failed" % (6 - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

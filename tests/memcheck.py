# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a program under valgrind's memcheck and fails on any memory error, or
on a block definitely lost that was allocated from the drill's own code.
Leaks of the libraries below it (Qt, fontconfig) are counted, not failed.

    memcheck.py <source dir> <program> [args...]"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def ours(error, source_dir):
    for frame in error.iter("frame"):
        d = frame.findtext("dir") or ""
        if d.startswith(source_dir) and "/tests" not in d:
            return True
    return False


def main(source_dir, program, *args):
    source_dir = os.path.realpath(source_dir)
    with tempfile.TemporaryDirectory() as tmp:
        xml = os.path.join(tmp, "memcheck.xml")
        run = subprocess.run(["valgrind", "--tool=memcheck", "--leak-check=full", "--show-leak-kinds=definite",
                              "--errors-for-leak-kinds=definite", "--track-origins=yes", "--xml=yes",
                              "--xml-file=" + xml, program] + list(args), capture_output=True, text=True)
        root = ET.parse(xml).getroot()
    errors = root.findall("error")
    memory = [e for e in errors if not e.findtext("kind").startswith("Leak_")]
    leaks = [e for e in errors if e.findtext("kind") == "Leak_DefinitelyLost"]
    our_leaks = [e for e in leaks if ours(e, source_dir)]
    lost = sum(int(e.findtext("xwhat/leakedbytes") or 0) for e in leaks)
    print("memcheck: %d memory errors, %d blocks definitely lost (%d bytes), %d of them from the drill's code"
          % (len(memory), len(leaks), lost, len(our_leaks)))
    for e in memory + our_leaks:
        print(e.findtext("kind"), e.findtext("what") or e.findtext("xwhat/text"))
        for frame in list(e.iter("frame"))[:8]:
            print("   ", frame.findtext("fn"), frame.findtext("file"), frame.findtext("line"))
    failed = run.returncode != 0 and not errors
    if failed:
        print("the program failed:", run.returncode, run.stderr[-2000:])
    bad = len(memory) + len(our_leaks) + (1 if failed else 0)
    print("%d passed, %d failed" % (0 if bad else 1, 1 if bad else 0))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

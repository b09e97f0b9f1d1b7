# SPDX-License-Identifier: GPL-3.0-or-later
"""The program writes no files but its records: a whole drill and a print,
traced with strace, create or write nothing in the home folder or the working
folder besides the records file in the user's data folder, its write-ahead log
and the log's index (and the folders that hold them); only the print job goes
to the print system."""
import os
import re
import sys
import tempfile
import time

import sheet
from desktop import Desktop, Failure, wait_for
from test_print import default_printer, new_jobs

# Calls that change the file system, and open flags that write.
CHANGING = {"creat", "mkdir", "mkdirat", "rename", "renameat", "renameat2", "unlink", "unlinkat", "link", "linkat",
            "symlink", "symlinkat", "truncate", "chmod", "fchmodat", "chown", "fchownat", "utimensat"}
WRITING = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND")
CALL = re.compile(r'^(?:\[pid\s+\d+\]\s+|\d+\s+)?(\w+)\((.*)')


def records_paths(home):
    """What the records may make: the file, its log and index, and their folders."""
    data = os.path.join(home, ".local", "share")
    folder = os.path.join(data, "kirimo")
    files = [os.path.join(folder, "records.sqlite" + suffix) for suffix in ("", "-wal", "-shm")]
    return {os.path.realpath(p) for p in [os.path.join(home, ".local"), data, folder] + files}


def writes(trace, folders, allowed=frozenset()):
    """Calls in the trace that change something under one of the folders,
    other than the paths allowed."""
    found = []
    for line in trace.splitlines():
        m = CALL.match(line)
        if not m:
            continue
        call, rest = m.groups()
        paths = re.findall(r'"([^"]*)"', rest)
        if not paths:
            continue
        if call not in CHANGING and not (call in ("open", "openat") and WRITING.search(rest)):
            continue
        for path in paths:
            full = path if os.path.isabs(path) else os.path.join(folders[-1], path)
            if os.path.realpath(full) in allowed:
                continue
            if any(os.path.realpath(full).startswith(os.path.realpath(f) + os.sep) or
                   os.path.realpath(full) == os.path.realpath(f) for f in folders):
                found.append(line)
    return found


def main(program):
    if not default_printer():
        raise Failure("no default printer: run the README's test command, which sets up a PDF queue")
    fd, trace_path = tempfile.mkstemp(prefix="kirimo-strace-", suffix=".txt")
    os.close(fd)
    strace = ["strace", "-f", "-qq", "-e", "trace=%file", "-o", trace_path]
    with Desktop(program, wrapper=strace) as d:
        prompt_y = sheet.start(d, 1)
        for n in range(16):
            sheet.answer(d, prompt_y, wrong=n == 5)
        sheet.answer(d, prompt_y)
        d.node("label", "点数 = 94")
        since = int(time.time())
        d.click(d.node("menu item", "        印刷"))
        wait_for("the print job", lambda: new_jobs(since), timeout=60)
        d.click(d.node("menu item", "        1度は読んで下さい"))
        d.click(d.node("menu item", "        <--- 戻る"))
        d.end_from_menu()
        with open(trace_path) as f:
            trace = f.read()
        os.unlink(trace_path)
        allowed = records_paths(d.home)
        changed = writes(trace, [d.home, d.cwd], allowed)
        left = [os.path.join(r, n) for folder in (d.home, d.cwd) for r, ds, fs in os.walk(folder) for n in ds + fs]
        # The sheet finished above is in the records file.
        if os.path.realpath(os.path.join(d.home, ".local", "share", "kirimo", "records.sqlite")) not in \
                {os.path.realpath(p) for p in left}:
            raise Failure("the finished sheet left no records file")
        left = [p for p in left if os.path.realpath(p) not in allowed]
        opened = len([line for line in trace.splitlines() if "open" in line])
        print("traced %d file calls (%d opens)" % (len(trace.splitlines()), opened))
        if changed or left:
            raise Failure("the program wrote into the home or working folder besides its records:\n" +
                          "\n".join(changed + left))
        d.check_quiet()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])

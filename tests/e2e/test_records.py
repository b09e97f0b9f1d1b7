# SPDX-License-Identifier: GPL-3.0-or-later
"""Two drills finished in the real program are kept: `kirimo --records` shows
them, read over the accessibility bus as a screen reader reads them (the
table's cells, the chart's summary), and prints them through the print system."""
import os
import sqlite3
import subprocess
import sys
import time

import sheet
from desktop import Desktop, Failure, wait_for
from test_print import default_printer, new_jobs, text_of

NAME = "たろう"


def finish_drill(d, wrong):
    prompt_y = sheet.start(d, 1)
    for n in range(1, 17):
        sheet.answer(d, prompt_y, wrong=n in wrong)
    while wrong and not d.nodes("label", "ｱﾝﾀﾞｰﾗｲﾝのあるものは 訂正前に間違っていたものです"):
        sheet.answer(d, prompt_y)
    box = d.node("text", "氏名")
    d.click(box)
    d.type(NAME)
    # The name box is a fresh widget each time the results are told to a
    # screen reader; the one that holds the name is the one typed into.
    wait_for("the name typed", lambda: any(n.queryText().getText(0, -1) == NAME for n in d.nodes("text", "氏名")))


def launch(d, args):
    """Starts the program again on the same desktop, with the same home."""
    env = dict(d.env, HOME=d.home)
    for name in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"):
        env.pop(name, None)
    d.app_proc = subprocess.Popen([d.program] + args, env=env, cwd=d.cwd, stdout=subprocess.DEVNULL,
                                  stderr=d.stderr)
    d.pid = d.app_proc.pid
    d.window = wait_for("the records window", lambda: d.xdotool(
        "search", "--onlyvisible", "--pid", str(d.pid)).split()[0])


def loaded(pid, library):
    with open("/proc/%d/maps" % pid) as f:
        return library in f.read()


def stored(path):
    with sqlite3.connect(path) as db:
        return db.execute("SELECT level, problems, score, wrong, corr_seconds IS NULL, name FROM sheets "
                          "ORDER BY id").fetchall()


def main(program):
    if not default_printer():
        raise Failure("no default printer: run the README's test command, which sets up a PDF queue")
    with Desktop(program) as d:
        # Qt SQL and Qt Charts stay out of the drill until a record is saved.
        d.node("menu item", "        Sample")
        for library in ("libQt6Sql", "libQt6Charts", "kirimo_records"):
            if loaded(d.pid, library):
                raise Failure("%s is loaded at start" % library)
        finish_drill(d, wrong={4})
        if not loaded(d.pid, "libQt6Sql"):
            raise Failure("a record was saved without Qt SQL")
        d.node("label", "点数 = 94")
        finish_drill(d, wrong=set())
        d.node("label", "全問 正解")
        d.end_from_menu()

        path = os.path.join(d.home, ".local", "share", "kirimo", "records.sqlite")
        rows = stored(path)
        if rows != [(1, 16, 94, 1, 0, NAME), (1, 16, 100, 0, 1, NAME)]:
            raise Failure("the records file holds %r" % rows)

        launch(d, ["--records"])
        d.node("combo box", NAME)  # the child chosen: the latest sheet's
        table = d.node("table", "記録の表")
        cells = wait_for("the table's cells", lambda: [
            [table.queryTable().getAccessibleAt(r, c).name for c in range(table.queryTable().nColumns)]
            for r in range(table.queryTable().nRows)] or None)
        if len(cells) != 2 or [c[4] for c in cells] != ["94", "100"] or any(c[7] != NAME for c in cells):
            raise Failure("the table reads %r" % cells)
        if cells[0][5] != "1" or cells[1][6] != "":
            raise Failure("wrong answers or correction time misread: %r" % cells)
        chart = d.node(None, "グラフ")
        summary = chart.description
        for expected in (NAME, "レベル 1", "2 回", "最初 %s 秒" % cells[0][3], "最後 %s 秒" % cells[1][3]):
            if expected not in summary:
                raise Failure("%r is not in the chart's summary %r" % (expected, summary))
        explanation = [n.name for n in d.nodes("label") if "records.sqlite" in n.name]
        if not explanation or path not in explanation[0]:
            raise Failure("the explanation does not say where the records are")

        since = int(time.time())
        d.click(d.node("menu item", "印刷"))
        job = wait_for("the print job", lambda: new_jobs(since), timeout=60)[0]
        text = wait_for("the job's text", lambda: text_of(job))
        for expected in [NAME, "1問 計算時間 (sec)"] + [c[0] for c in cells]:
            if expected not in text:
                raise Failure("%r is not on the printed page:\n%s" % (expected, text))

        d.click(d.node("menu item", "閉じる"))
        status = d.app_proc.wait(10)
        if status != 0:
            raise Failure("the records window ended with status %d" % status)
        d.check_quiet()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])

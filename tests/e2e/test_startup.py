# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program opens its window on an X server: exact title, the guide
for choosing a level, and nothing written to its error output."""
import sys

from desktop import Desktop, Failure, wait_for

CAPTION = "C:\\ZW\\" + "\\" + "\\" + "Kirimo_7_5" + "    Form1" + " " * 20 + "Q.Zentor"


def main(program):
    with Desktop(program) as d:
        title = d.title()
        if title != CAPTION:
            raise Failure("title is %r, not %r" % (title, CAPTION))
        d.node("label", "ﾚﾍﾞﾙ を 指定して下さい")
        d.node("label", "脳のKirimo")
        for i in range(1, 5):
            d.node("radio button", "レベル %d" % i)
        d.click(d.node("radio button", "レベル 4"))
        wait_for("a level-4 sheet", lambda: len([t for t, _, _ in d.labels() if t.endswith(" ＝")]) == 65)
        d.check_quiet()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])

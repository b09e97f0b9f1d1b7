# SPDX-License-Identifier: GPL-3.0-or-later
"""A level-1 drill with the keyboard alone while the Orca screen reader runs,
and what Orca said at each step: the window and the guide at start, the level
buttons as radio buttons, every problem as it is asked (and nothing about
right or wrong in the calculation round), the correction round's messages
with the calculation time and the wrong problem asked again, then the score,
the correction time and the date, ending in the name box."""
import re
import sys
import time

import sheet
from desktop import Failure, wait_for
from screenreader import SpeakingDesktop, heard

GUIDE = "ﾚﾍﾞﾙ を 指定して下さい"


def main(program):
    started = time.monotonic()
    with SpeakingDesktop(program) as d:
        try:
            d.wait_said("the window and the guide", 0, "脳のKirimo frame", GUIDE, timeout=8)
        except Failure:
            # Qt learns which events the screen reader listens to only after
            # its window is up, and now and then sends the first activation
            # to nobody. Activated again, the focus holder says the guide; the
            # screen reader names a window only when coming from another one,
            # so its name is read from the tree instead.
            print("The first activation went unheard; the window is activated again.")
            d.xdotool("windowminimize", "--sync", d.window)
            d.xdotool("windowactivate", "--sync", d.window)
            d.wait_said("the guide", 0, GUIDE)
            d.node("frame", "脳のKirimo")

        # One Tab reaches the level group; the arrows move along it without choosing.
        m = d.mark()
        d.key("Tab")
        d.wait_said("level 1 on Tab", m, "レベル 1", "radio button")
        m = d.mark()
        d.key("Down")
        d.wait_said("level 2 on Down", m, "レベル 2", "radio button")
        m = d.mark()
        d.key("Up")
        d.wait_said("level 1 on Up", m, "レベル 1", "radio button")

        m = d.mark()
        d.key("space")
        wait_for("a level-1 sheet", lambda: len(sheet.problems(d)) == 17)
        prompt_y = min(y for _, y in sheet.problems(d))
        calculation = []
        first = None
        for n in range(1, 17):
            problem = sheet.asked(d, prompt_y)
            calculation += d.wait_said("problem %d asked" % n, m, sheet.words(problem))
            m = d.mark()
            sheet.answer(d, prompt_y, wrong=n == 1)
            first = first or problem
        judged = [u for u in calculation if heard("間違") in u or heard("正解") in u]
        if judged:
            raise Failure("right or wrong was said in the calculation round:\n" + "\n".join(judged))

        # The last answer ends the round: the messages, the time and the wrong problem again.
        d.wait_said("the correction round", m, "赤字は答えが間違っています", "正解を入れて下さい",
                    "1問 計算時間 (sec) = ", sheet.words(first))
        m = d.mark()
        sheet.answer(d, prompt_y)
        date = wait_for("the date", lambda: [t for t, _, _ in d.labels() if re.match(r"^\d{4}/\d\d/\d\d$", t)])[0]
        d.wait_said("the results and the name box", m, "点数 = 94", "ｱﾝﾀﾞｰﾗｲﾝのあるものは 訂正前に間違っていたものです",
                    "1問 訂正時間 (sec) = ", date, "氏名 text", "名前を入れて下さい")
        print("What Orca said:\n" + "\n".join(d.said()))
        # Qt asks the accessibility registry about every key; while the screen
        # reader is busy the answer can come late, which Qt reports. That is
        # the session's doing; anything else the program writes is a fault.
        errors = [line for line in d.errors().splitlines() if line and "QSpiApplication::keyEventError" not in line]
        if errors:
            raise Failure("the program wrote to its error output:\n" + "\n".join(errors))
    print("1 passed, 0 failed (%.1f s)" % (time.monotonic() - started))


if __name__ == "__main__":
    main(sys.argv[1])

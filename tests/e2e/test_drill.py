# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole level-1 drill on the real program, with real mouse and keys: one
answer wrong, one typed in full-width digits, the wrong one corrected, and
the score read back as a screen reader reads it."""
import sys

import sheet
from desktop import Desktop, Failure, wait_for


def main(program):
    with Desktop(program) as d:
        prompt_y = sheet.start(d, 1)
        first = None
        for n in range(1, 17):
            problem = sheet.answer(d, prompt_y, wrong=n == 1, full_width=n == 2)
            first = first or problem

        d.node("label", "赤字は答えが間違っています")
        d.node("label", "正解を入れて下さい")
        if not any(t.startswith("1問 計算時間 (sec) = ") for t, _, _ in d.labels()):
            raise Failure("no calculation time")
        wait_for("problem 1 asked again", lambda: sheet.asked(d, prompt_y) == first)
        sheet.answer(d, prompt_y, key="KP_Enter")
        d.node("label", "点数 = 94")
        d.node("label", "ｱﾝﾀﾞｰﾗｲﾝのあるものは 訂正前に間違っていたものです")
        if not any(t.startswith("1問 訂正時間 (sec) = ") for t, _, _ in d.labels()):
            raise Failure("no correction time")
        d.node("text", "氏名")
        d.node("label", "レベル の変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい")

        d.end_from_menu()
        d.check_quiet()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])

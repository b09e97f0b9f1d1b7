"""A whole level-1 drill on the real program, with real mouse and keys: one
answer wrong, one typed in full-width digits, the wrong one corrected, and
the score read back as a screen reader reads it."""
import re
import sys

from desktop import Desktop, Failure, wait_for

PROBLEM = re.compile(r"^(\d+) ([＋－×÷]) (\d+) ＝$")
FULL_WIDTH = str.maketrans("0123456789", "０１２３４５６７８９")


def solve(text):
    x, op, y = PROBLEM.match(text).groups()
    x, y = int(x), int(y)
    return {"＋": x + y, "－": x - y, "×": x * y, "÷": x // y}[op]


def prompt(d, prompt_y):
    """The problem now asked, in the prompt label above the grid."""
    return ([t for t, _, y in d.labels() if y == prompt_y and PROBLEM.match(t)] or [None])[0]


def main(program):
    with Desktop(program) as d:
        d.click(d.node("check box", "レベル 1"))
        wait_for("problem 1 in the prompt", lambda: len([t for t, _, _ in d.labels() if PROBLEM.match(t)]) == 17)
        prompt_y = min(y for t, _, y in d.labels() if PROBLEM.match(t))
        first = None
        for n in range(1, 17):
            asked = wait_for("problem %d" % n, lambda: prompt(d, prompt_y))
            answer = solve(asked)
            if n == 1:
                first = asked
                answer += 1  # a wrong answer, to be corrected
            text = str(answer).translate(FULL_WIDTH) if n == 2 else str(answer)
            d.type(text)
            d.key("Return")
            wait_for("the answer to problem %d on the sheet" % n,
                     lambda: any(t == asked + text for t, _, _ in d.labels()))

        d.node("label", "赤字は答えが間違っています")
        d.node("label", "正解を入れて下さい")
        if not any(t.startswith("1問 計算時間 (sec) = ") for t, _, _ in d.labels()):
            raise Failure("no calculation time")
        asked = wait_for("the correction of problem 1", lambda: prompt(d, prompt_y) == first and first)
        d.type(str(solve(asked)))
        d.key("KP_Enter")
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

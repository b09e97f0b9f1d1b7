# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the sheet off the screen and answering it, as a child would."""
import re

from desktop import wait_for

PROBLEM = re.compile(r"^(\d+) ([＋－×÷]) (\d+) ＝$")
FULL_WIDTH = str.maketrans("0123456789", "０１２３４５６７８９")


def solve(text):
    x, op, y = PROBLEM.match(text).groups()
    x, y = int(x), int(y)
    return {"＋": x + y, "－": x - y, "×": x * y, "÷": x // y}[op]


def words(problem):
    """A problem as the answer box names it for a screen reader."""
    x, op, y = PROBLEM.match(problem).groups()
    return "%s %s %s は" % (x, {"＋": "たす", "－": "ひく", "×": "かける", "÷": "わる"}[op], y)


def problems(d):
    """The labels that show a problem not yet answered (and the prompt)."""
    return [(t, y) for t, _, y in d.labels() if PROBLEM.match(t)]


def start(d, level):
    """Chooses a level; returns where the prompt label stands."""
    d.click(d.node("radio button", "レベル %d" % level))
    wait_for("the sheet", lambda: len(problems(d)) == 16 * level + 1)
    return min(y for _, y in problems(d))


def asked(d, prompt_y):
    return wait_for("a problem in the prompt", lambda: ([t for t, y in problems(d) if y == prompt_y] or [None])[0])


def answer(d, prompt_y, wrong=False, full_width=False, key="Return"):
    """Answers the problem now asked; returns its text."""
    problem = asked(d, prompt_y)
    text = str(solve(problem) + (1 if wrong else 0))
    if full_width:
        text = text.translate(FULL_WIDTH)
    d.type(text)
    d.key(key)
    # A corrected cell also says that it was wrong before.
    wait_for("the answer on the sheet", lambda: any(t == problem + text or t.startswith(problem + text + " ")
                                                   for t, _, _ in d.labels()))
    return problem

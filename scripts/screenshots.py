#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the README's pictures from the real program under Xvfb: a level-4
sheet being answered, a finished level-1 sheet, and its printed page.
Needs ImageMagick (import) besides what the tests need.

    /usr/bin/python3 scripts/screenshots.py build/kirimo docs
"""
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from desktop import Desktop, wait_for  # noqa: E402
import test_print  # noqa: E402

PROBLEM = re.compile(r"^(\d+) ([＋－×÷]) (\d+) ＝$")


def solve(text):
    x, op, y = PROBLEM.match(text).groups()
    x, y = int(x), int(y)
    return {"＋": x + y, "－": x - y, "×": x * y, "÷": x // y}[op]


def answer_until(d, prompt_y, wrong, done):
    n = 0
    while not done():
        asked = wait_for("a problem", lambda: [t for t, _, y in d.labels() if y == prompt_y and PROBLEM.match(t)])[0]
        n += 1
        d.type(str(solve(asked) + (1 if n in wrong else 0)))
        d.key("Return")
        wait_for("the answer", lambda: not [t for t, _, y in d.labels() if y == prompt_y and t == asked])


def main(program, out):
    os.makedirs(out, exist_ok=True)
    # One desktop: the accessibility bus is joined once per process.
    with Desktop(program, screen="1024x768x24") as d:
        d.click(d.node("radio button", "レベル 4"))
        wait_for("a level-4 sheet", lambda: len([t for t, _, _ in d.labels() if PROBLEM.match(t)]) == 65)
        prompt_y = min(y for t, _, y in d.labels() if PROBLEM.match(t))
        answered = lambda: len([t for t, _, _ in d.labels() if not PROBLEM.match(t) and " ＝" in t])
        answer_until(d, prompt_y, {4}, lambda: answered() >= 6)
        d.screenshot(os.path.join(out, "level4.png"), "800x720+0+0")

        d.click(d.node("radio button", "レベル 1"))
        wait_for("a level-1 sheet", lambda: len([t for t, _, _ in d.labels() if PROBLEM.match(t)]) == 17)
        answer_until(d, prompt_y, {3, 10},
                     lambda: d.nodes("label", "ｱﾝﾀﾞｰﾗｲﾝのあるものは 訂正前に間違っていたものです"))
        d.screenshot(os.path.join(out, "finished.png"), "800x480+0+0")

        # The printed page, as the print system received it.
        since = int(time.time())
        d.click(d.node("menu item", "        印刷"))
        job = wait_for("the print job", lambda: test_print.new_jobs(since), timeout=60)[0]
        with tempfile.TemporaryDirectory() as tmp:
            pdf = os.path.join(tmp, "page.pdf")
            with open(pdf, "wb") as f:
                f.write(subprocess.run(["cat", job], capture_output=True, check=True).stdout)
            subprocess.run(["pdftoppm", "-r", "60", "-png", "-singlefile", pdf, os.path.join(out, "printed")],
                           check=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

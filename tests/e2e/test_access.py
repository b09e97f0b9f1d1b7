# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in the real program over AT-SPI: the names of
the answer box, the name box and the level buttons, and the texts drawn on the
windows (the assist listing, the print header, the explanation), which reach
it as each window's description. Then the zoom keys and Ctrl with the wheel,
pressed as a person presses them."""
import re
import sys

from desktop import Desktop, Failure, wait_for
import sheet


def described(d, window):
    """The description of the frame whose title names the window."""
    def probe():
        for frame in d.nodes("frame"):
            if window in frame.name:
                return frame.description
        return None
    return probe


def wait_described(d, window, *texts):
    def probe():
        text = described(d, window)() or ""
        return text if all(t in text for t in texts) else None
    try:
        return wait_for("%r in the description of %s" % (texts, window), probe)
    except Failure:
        raise Failure("the description of %s is:\n%s" % (window, described(d, window)()))


def width_of(d, name):
    node = d.node("label", name)
    return node.queryComponent().getExtents(0).width


def main(program):
    with Desktop(program) as d:
        # Names.
        for i in range(1, 5):
            d.node("radio button", "レベル %d" % i)
        if not d.nodes("text", "氏名", showing=False):
            raise Failure("no text box named 氏名")

        # The assist listing: a header row and a row per problem.
        d.click(d.node("menu item", "(ﾒﾆｭｰ ﾊﾞｰ)"))
        d.node("label", "●")
        prompt_y = sheet.start(d, 2)
        d.node("text", sheet.words(sheet.asked(d, prompt_y)))
        text = wait_described(d, "脳のKirimo", "Ie M_(Ie,0) M_(Ie,1) M_(Ie,2) M_(Ie,4)")
        rows = [r for r in text.split("\n") if re.match(r"^\d+ [1-4] \d+ \d+ \d+$", r)]
        if len(rows) != 32 or not rows[0].startswith("1 1 "):
            raise Failure("the listing reads:\n" + text)

        # The print header, drawn while the assist mode waits instead of printing.
        d.click(d.node("menu item", "        印刷"))
        wait_described(d, "脳のKirimo", "Q.Zentor", "Kirimo_7_5")

        # The explanation window.
        d.click(d.node("menu item", "        1度は読んで下さい"))
        wait_described(d, "Form_Read_Me", "パソコン上で脳のKirimoをするプログラム です", "e-mail : ")
        d.click(d.node("menu item", "        <--- 戻る"))
        wait_for("the explanation window to close", lambda: not d.nodes("menu item", "        <--- 戻る"))

        # Zoom: five steps up make 200 %, Ctrl and 0 go back, Ctrl and the wheel step.
        title = "脳のKirimo"
        plain = width_of(d, title)
        for _ in range(5):
            d.key("ctrl+plus")
        wait_for("the title at twice its width", lambda: abs(width_of(d, title) - 2 * plain) <= 2)
        d.key("ctrl+0")
        wait_for("the title back at its width", lambda: width_of(d, title) == plain)
        d.xdotool("mousemove", "--window", d.window, "400", "300")
        d.xdotool("keydown", "ctrl")
        d.xdotool("click", "4")
        d.xdotool("keyup", "ctrl")
        wait_for("the title a step larger", lambda: width_of(d, title) > plain)
        d.check_quiet()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])

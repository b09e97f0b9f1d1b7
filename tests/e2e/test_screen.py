# SPDX-License-Identifier: GPL-3.0-or-later
"""The window on real screens: under a window manager that frames it, the
whole frame, title bar included, lies on the screen's work area; and at a
scale of 4 on a full-HD screen the level-4 sheet, which the window is too
small for, scrolls into view with the mouse wheel."""
import re
import subprocess
import sys

import pyatspi

from desktop import Desktop, Failure, wait_for


def numbers(text):
    return [int(n) for n in re.findall(r"-?\d+", text)]


def frame_on_work_area(d):
    """The frame's rectangle and the work area, once the frame is on it."""
    def xprop(*args):
        return subprocess.run(["xprop"] + list(args), env=d.env, capture_output=True, text=True).stdout

    def probe():
        extents = numbers(xprop("-id", d.window, "_NET_FRAME_EXTENTS").partition("=")[2])
        info = subprocess.run(["xwininfo", "-id", d.window], env=d.env, capture_output=True, text=True).stdout
        x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
        w = int(re.search(r"Width:\s+(\d+)", info).group(1))
        h = int(re.search(r"Height:\s+(\d+)", info).group(1))
        left, right, top, bottom = extents
        frame = (x - left, y - top, x + w + right, y + h + bottom)
        area = numbers(xprop("-root", "_NET_WORKAREA").partition("=")[2])[:4]
        work = (area[0], area[1], area[0] + area[2], area[1] + area[3])
        probe.last = "frame %s (extents %s), work area %s" % (frame, extents, work)
        inside = frame[0] >= work[0] and frame[1] >= work[1] and frame[2] <= work[2] and frame[3] <= work[3]
        # Framed (a title bar above the client), and all of it on the work area.
        return (frame, work) if top > 0 and inside else None
    probe.last = "no frame yet"
    try:
        return wait_for("the frame on the work area", probe, timeout=10)
    except Failure:
        raise Failure("the window's frame is not on the work area: " + probe.last)


def check_frame(program):
    with Desktop(program, window_manager=["icewm"]) as d:
        frame, work = frame_on_work_area(d)
        # Large as the work area allows: the window was asked for more.
        if frame[2] - frame[0] < (work[2] - work[0]) * 0.9 or frame[3] - frame[1] < (work[3] - work[1]) * 0.9:
            raise Failure("the frame %s is much smaller than the work area %s" % (frame, work))
        if not d.title().endswith("Q.Zentor"):
            raise Failure("the framed window is %r" % d.title())
        d.check_quiet()


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.x + e.width, e.y + e.height


def check_scale(program):
    with Desktop(program, app_env={"QT_SCALE_FACTOR": "4"}) as d:
        level = d.node("radio button", "レベル 4")
        level.queryAction().doAction(0)
        wait_for("a level-4 sheet", lambda: len([t for t, _, _ in d.labels() if t.endswith(" ＝")]) == 65)
        window = extents(d.nodes("frame")[0])
        problems = [n for n in d.nodes("label") if n.name.endswith(" ＝")]
        last = max(problems, key=lambda n: extents(n)[3])
        if extents(last)[3] <= window[3]:
            raise Failure("the sheet fits the window %s: nothing to scroll" % (window,))
        # The wheel, over the sheet, scrolls until the last row is in the window.
        cx, cy = (window[0] + window[2]) // 2, (window[1] + window[3]) // 2
        d.xdotool("mousemove", str(cx), str(cy))
        for _ in range(60):
            if extents(last)[3] <= window[3]:
                break
            d.xdotool("click", "5")
        top, bottom = extents(last)[1], extents(last)[3]
        if not (window[1] <= top and bottom <= window[3]):
            raise Failure("the last row %s did not scroll into the window %s" % (extents(last), window))
        d.check_quiet()


def main(program):
    # The accessibility bus is read in the first run only: pyatspi keeps to
    # the first bus it meets.
    check_scale(program)
    check_frame(program)
    print("2 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])

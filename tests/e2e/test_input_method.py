# SPDX-License-Identifier: GPL-3.0-or-later
"""A child with the Japanese input method left on, on the real program.

IBus with Mozc (and Fcitx 5 with Mozc) compose for the program on a private X
server. Mozc refuses to run as root, so, started as root, the test copies
itself and the program to a folder of its own and runs again as the
unprivileged user nobody, with everything it starts; back as root it stops
whatever of that session is still running.

On each input method: a level-1 sheet answered with the input method off;
then, in the name box, the input method switched to hiragana and a name typed
in romaji and converted (Space, Enter); a composition left open there when another
level is chosen; a level-1 sheet answered with hiragana on, exactly one
Enter for each answer, on the main keys and the keypad, all right; and a
composition left open when Sample is chosen.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

NOBODY = 65534
SESSION_MARK = "KIRIMO_IME_SESSION"  # names the folder of one run in every process of it


# -- as root: a folder that nobody can read, and the run as nobody -------------
def run_as_nobody(program, method):
    top = tempfile.mkdtemp(prefix="kirimo-ime-")
    try:
        os.chmod(top, 0o755)
        here = os.path.dirname(os.path.abspath(__file__))
        for name in ("desktop.py", "sheet.py", os.path.basename(__file__)):
            shutil.copy(os.path.join(here, name), top)
        shutil.copy(program, os.path.join(top, "kirimo"))
        # The records module, which the program looks for beside itself.
        module = os.path.join(os.path.dirname(os.path.abspath(program)), "libkirimo_records.so")
        if os.path.exists(module):
            shutil.copy(module, top)
        work = os.path.join(top, "work")
        os.mkdir(work, 0o700)
        os.chown(work, NOBODY, NOBODY)
        for name in os.listdir(top):
            if name != "work":
                os.chmod(os.path.join(top, name), 0o755)
        cmd = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups", "env", "-i",
               "HOME=" + work, "TMPDIR=" + work, "PATH=/usr/bin:/bin", "LANG=C.UTF-8", SESSION_MARK + "=" + top,
               "/usr/bin/python3", os.path.join(top, os.path.basename(__file__)), os.path.join(top, "kirimo")]
        return subprocess.run(cmd + ["--session", method], cwd=top).returncode
    finally:
        stop_session(top)
        shutil.rmtree(top, ignore_errors=True)


def stop_session(top):
    """Stops what the run left behind (daemons that detached themselves), found
    by the mark in their environment, one by one."""
    mark = ("%s=%s" % (SESSION_MARK, top)).encode()
    for _ in range(2):
        left = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/environ" % pid, "rb") as f:
                    if mark in f.read().split(b"\0"):
                        left.append(int(pid))
            except OSError:
                pass
        for pid in left:
            try:
                os.kill(pid, signal.SIGTERM if _ == 0 else signal.SIGKILL)
            except OSError:
                pass
        if not left:
            return
        time.sleep(1)


# -- as nobody ---------------------------------------------------------------------
def main(program, method):
    import pyatspi
    import sheet
    from desktop import Desktop, Failure, wait_for

    def run(cmd, env):
        return subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode

    def japanese_keyboard(d):
        # Zenkaku_Hankaku, the key that switches hiragana on, has a key of its own.
        if run(["setxkbmap", "-model", "jp106", "-layout", "jp"], d.env) != 0:
            raise Failure("setxkbmap failed")

    def start_ibus(d):
        env = d.env  # the home of the session bus, which settings go through
        japanese_keyboard(d)
        run(["gsettings", "set", "org.freedesktop.ibus.general", "preload-engines", "['mozc-jp']"], env)
        run(["gsettings", "set", "org.freedesktop.ibus.general", "use-system-keyboard-layout", "true"], env)
        # Not --daemonize: it would leave the test's hands; ibus-daemon stays
        # with its parent, this test.
        d._spawn(["ibus-daemon", "--xim", "--replace"], env)
        def mozc():
            run(["ibus", "engine", "mozc-jp"], env)
            return subprocess.run(["ibus", "engine"], env=env, capture_output=True, text=True).stdout.strip() == "mozc-jp"
        wait_for("IBus with Mozc", mozc)

    def start_fcitx5(d):
        env = d.env  # the home of the session bus, which settings go through
        japanese_keyboard(d)
        folder = os.path.join(env["HOME"], ".config", "fcitx5")
        os.makedirs(folder)
        with open(os.path.join(folder, "profile"), "w") as f:
            f.write("[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=mozc\n\n"
                    "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
                    "[Groups/0/Items/1]\nName=mozc\nLayout=\n\n[GroupOrder]\n0=Default\n")
        d._spawn(["fcitx5", "--replace"], env)
        wait_for("Fcitx 5", lambda: run(["fcitx5-remote"], env) == 0, timeout=20)

    setups = {"ibus": (start_ibus, "ibus"), "fcitx5": (start_fcitx5, "fcitx")}

    def answer_box(d):
        """The answer box, named for a screen reader with the problem it asks."""
        return wait_for("the answer box", lambda: ([n for n in d.nodes("text") if n.name.endswith(" は")]
                                                   or [None])[0])

    def text_of(node):
        return node.queryText().getText(0, -1)

    def answer_sheet(d, prompt_y, keypad_every=0):
        """Answers every problem of a fresh level-1 sheet right, one Enter each."""
        for n in range(1, 17):
            problem = sheet.asked(d, prompt_y)
            text = str(sheet.solve(problem))
            if keypad_every and n % keypad_every == 0:
                d.xdotool("key", "--delay", "20", *["KP_" + c for c in text], "KP_Enter")
            else:
                d.type(text)
                d.key("Return")
            # One Enter: the answer is on the sheet as typed, half-width.
            wait_for("answer %d of %s on the sheet" % (n, problem),
                     lambda: any(t == problem + text for t, _, _ in d.labels()), timeout=5)
        d.node("label", "全問 正解")

    def name_box(d):
        """The name box: a fresh widget once the results are told to a screen
        reader, so the one with the focus (or else the newest)."""
        def find():
            boxes = d.nodes("text", "氏名")
            focused = [n for n in boxes if n.getState().contains(pyatspi.STATE_FOCUSED)]
            return (focused or boxes[-1:] or [None])[0]
        return wait_for("the name box", find)

    def name_becomes(d, name):
        try:
            wait_for("the name box to read " + name, lambda: text_of(name_box(d)) == name, timeout=5)
        except Failure:
            raise Failure("the name box reads %r, not %r" % (text_of(name_box(d)), name))

    def left_open(d, keys):
        """Types keys into the focused name box: they must stay in a composition."""
        before = text_of(name_box(d))
        d.type(keys)
        time.sleep(0.5)
        if text_of(name_box(d)) != before:
            raise Failure("%r went into the name box without composing" % keys)

    def nothing_came_along(d, what):
        time.sleep(0.7)  # what an input method sends late has arrived by now
        if text_of(answer_box(d)) != "":
            raise Failure("after %s the answer box holds %r" % (what, text_of(answer_box(d))))
        if d.nodes("text", "氏名"):
            raise Failure("after %s the name box is still shown" % what)

    setup, module = setups[method]
    started = time.monotonic()
    # The program shares the input method's home, where IBus leaves its address.
    with Desktop(program, before_program=setup, app_env={"QT_IM_MODULE": module, "HOME": os.environ["HOME"]}) as d:
        # Input method off: plain digits, one Enter each.
        prompt_y = sheet.start(d, 1)
        answer_sheet(d, prompt_y)

        # The name box: hiragana on, a name in romaji, converted.
        d.click(name_box(d))
        d.key("Zenkaku_Hankaku")
        d.type("tanaka")
        d.key("space")
        time.sleep(0.3)
        d.key("Return")
        name_becomes(d, "田中")
        # That Enter only confirmed the conversion.
        time.sleep(0.3)
        d.node("label", "全問 正解")
        if sheet.problems(d) or not d.nodes("text", "氏名"):
            raise Failure("the Enter of the conversion did more")

        # A composition left open in the name box when another level is
        # chosen: nothing of it reaches the new sheet.
        left_open(d, "3")
        sheet.start(d, 2)
        nothing_came_along(d, "a level chosen while composing")
        prompt_y = sheet.start(d, 1)

        # Hiragana stays on: still one Enter for each answer.
        answer_sheet(d, prompt_y, keypad_every=2)
        d.click(name_box(d))
        left_open(d, "ka")
        d.key("Return")
        name_becomes(d, "か")

        # Sample, chosen while composing.
        left_open(d, "5")
        d.click(d.node("menu item", "        Sample"))
        wait_for("the sample sheet", lambda: len(sheet.problems(d)) == 17)
        nothing_came_along(d, "Sample chosen while composing")
        sheet.answer(d, prompt_y)

        d.end_from_menu()
        d.check_quiet()
    print("%s: %.1f s" % (method, time.monotonic() - started))


def run_session(program, method):
    """One input method, in a process of its own: the accessibility bus of a
    session stays with the process that first used it."""
    if os.geteuid() == 0:
        return run_as_nobody(program, method)
    return subprocess.run([sys.executable, os.path.abspath(__file__), program, "--session", method]).returncode


if __name__ == "__main__":
    program, rest = sys.argv[1], sys.argv[2:]
    if rest[:1] == ["--session"]:
        main(program, rest[1])
        sys.exit(0)
    methods = rest or ["ibus", "fcitx5"]
    failed = [m for m in methods if run_session(program, m) != 0]
    print("%d passed, %d failed" % (len(methods) - len(failed), len(failed)))
    sys.exit(1 if failed else 0)

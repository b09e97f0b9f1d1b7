# SPDX-License-Identifier: GPL-3.0-or-later
"""Printing from the real program's menu through the print system (CUPS with
a PDF queue as the default printer), and a visit to the explanation window.

The PDF queue rewrites the page through Ghostscript, which drops the text of
these fonts; the job file that CUPS keeps is the program's own PDF, as the
print system received it, and that is what is read here."""
import os
import subprocess
import sys
import time

from desktop import Desktop, Failure, wait_for

SPOOL = "/var/spool/cups"


def default_printer():
    out = subprocess.run(["lpstat", "-d"], capture_output=True, text=True).stdout
    return "default destination:" in out


def new_jobs(since):
    listing = subprocess.run(["sudo", "-n", "ls", SPOOL] if not os.access(SPOOL, os.R_OK) else ["ls", SPOOL],
                             capture_output=True, text=True).stdout.split()
    jobs = [os.path.join(SPOOL, f) for f in listing if f.startswith("d") and f.endswith("-001")]
    return [f for f in jobs if job_time(f) >= since]


def job_time(path):
    try:
        return os.path.getmtime(path)
    except OSError:  # not ours to look at
        out = subprocess.run(["sudo", "-n", "stat", "-c", "%Y", path], capture_output=True, text=True).stdout
        return float(out or 0)


def text_of(pdf):
    if os.access(pdf, os.R_OK):
        return subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
    # The spool is root's: read the job through sudo.
    data = subprocess.run(["sudo", "-n", "cat", pdf], capture_output=True).stdout
    return subprocess.run(["pdftotext", "-layout", "-", "-"], input=data, capture_output=True).stdout.decode()


def main(program):
    if not default_printer():
        raise Failure("no default printer: run the README's test command, which sets up a PDF queue")
    with Desktop(program) as d:
        d.click(d.node("menu item", "        Sample"))
        wait_for("a sheet", lambda: len([t for t, _, _ in d.labels() if t.endswith(" ＝")]) == 17)
        d.type("7")
        d.key("Return")

        since = int(time.time())
        d.click(d.node("menu item", "        印刷"))
        job = wait_for("the print job", lambda: new_jobs(since), timeout=60)[0]
        text = wait_for("the job's text", lambda: text_of(job))
        compact = text.replace(" ", "")
        for expected in ("Q.Zentor", "07/05/01", "Kirimo_7_5", "＝7", "レベル"):
            if expected not in compact:
                raise Failure("%r is not on the printed page:\n%s" % (expected, text))
        if "ﾏｳｽ" in text:
            raise Failure("the guide was printed")
        # The guide labels stay hidden after the print.
        if d.nodes("label", "ﾏｳｽの矢印を ﾚﾍﾞﾙ の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"):
            raise Failure("the guide is shown again after the print")

        # The explanation window, and back.
        d.click(d.node("menu item", "        1度は読んで下さい"))
        back = d.node("menu item", "        <--- 戻る")
        d.node("label", "画面の領域は、1024 X 768 ﾋﾟｸｾﾙ を使用して下さい。")
        d.click(back)
        wait_for("the explanation window to close", lambda: not d.nodes("menu item", "        <--- 戻る"))
        d.node("menu item", "        Sample")
        d.type("3")
        d.key("Return")  # answering goes on where it stopped
        wait_for("problem 2 answered", lambda: any(t.endswith(" ＝3") for t, _, _ in d.labels()))

        # In assist mode printing waits 5 seconds instead; the end entry ends the
        # program at once from inside that wait, with status 0.
        jobs = len(new_jobs(since))
        d.click(d.node("menu item", "(ﾒﾆｭｰ ﾊﾞｰ)"))
        d.node("label", "●")
        d.click(d.node("menu item", "        印刷"))
        wait_for("the mark hidden during the wait", lambda: not d.nodes("label", "●"))
        d.end_from_menu()
        if len(new_jobs(since)) != jobs:
            raise Failure("a print job in assist mode")
        d.check_quiet()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])

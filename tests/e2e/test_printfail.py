# SPDX-License-Identifier: GPL-3.0-or-later
"""Printing when the page cannot be printed, through the real print system:
a printer that does not exist, a printer that refuses jobs, a print server
socket where nothing listens, and one that takes the connection and never
answers. Each time the user is told what happened, is offered the page as a
PDF file in the documents folder, keeps it, and the file holds the page as
text; the window answers within 2 s throughout."""
import glob
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

from desktop import Desktop, Failure, wait_for

PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"


def as_root(cmd):
    return (["sudo", "-n"] if os.geteuid() != 0 else []) + cmd


def cups_running():
    out = subprocess.run(["lpstat", "-r"], capture_output=True, text=True, env=dict(os.environ, LC_ALL="C")).stdout
    return "is running" in out


class MuteServer:
    """A print server's socket that takes every connection and never answers."""

    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.bind(path)
        self.sock.listen(16)
        self.held = []
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                conn, _ = self.sock.accept()
            except OSError:
                return
            self.held.append(conn)

    def close(self):
        for c in self.held:
            c.close()
        self.sock.close()


def answering(app):
    """The window's thread answers a question over the accessibility bus within 2 s."""
    start = time.monotonic()
    app.getChildAtIndex(0).name
    spent = time.monotonic() - start
    if spent > 2:
        raise Failure("the window took %.1f s to answer" % spent)


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True).stdout


def run_case(program, name, env, said):
    with Desktop(program, app_env=env) as d:
        documents = os.path.join(d.home, "Documents")
        os.mkdir(documents)
        d.click(d.node("menu item", "        Sample"))
        wait_for("a sheet", lambda: len([t for t, _, _ in d.labels() if t.endswith(" ＝")]) == 17)
        app = d.app()
        d.click(d.node("menu item", "        印刷"))

        def message():
            answering(app)
            texts = [n.name for n in d.nodes("label") if n.name.startswith("印刷できませんでした")]
            return texts[0] if texts else None
        text = wait_for("the message", message, timeout=15)
        if said not in text or "PDF" not in text:
            raise Failure("%s: the message is %r" % (name, text))

        d.node("push button", "PDF で保存する").queryAction().doAction(0)
        save = wait_for("the save dialog", lambda: [n for n in d.nodes("push button")
                                                    if n.name.replace("&", "") in ("Save", "保存")][0])
        answering(app)
        save.queryAction().doAction(0)
        kept = wait_for("the PDF file", lambda: glob.glob(os.path.join(documents, "Kirimo_????-??-??_level1.pdf")))
        page = wait_for("the page's text", lambda: pdf_text(kept[0]).replace(" ", ""))
        for expected in ("Q.Zentor", "07/05/01", "Kirimo_7_5", "＝", "レベル"):
            if expected not in page:
                raise Failure("%s: %r is not in the kept page:\n%s" % (name, expected, page))
        answering(app)
        # Qt's file dialog complains when its file list is read over the
        # accessibility bus while it fills; anything else is the program's.
        said = [line for line in d.errors().splitlines()
                if line and not line.startswith("QAccessibleTable::child: Invalid index")]
        if said:
            raise Failure("%s: the program wrote to its error output:\n%s" % (name, "\n".join(said)))


def cases(tmp, refusing, missing):
    return [
        ("a printer that does not exist", {"PRINTER": missing}, "「%s」が 見つかりません" % missing),
        ("a printer that refuses jobs", {"PRINTER": refusing}, "「%s」が 今は 印刷を 受け付けていません" % refusing),
        ("no print server", {"CUPS_SERVER": os.path.join(tmp, "nothing.sock")}, "つながりません"),
        ("a print server that never answers", {"CUPS_SERVER": os.path.join(tmp, "mute.sock")}, "答えません"),
    ]


def main(program):
    if not cups_running():
        raise Failure("the CUPS scheduler is not running: run the README's test command, which starts it")
    tmp = tempfile.mkdtemp(prefix="kirimo-printfail-")
    # Names of our own: the print system is shared with other tests.
    refusing = "kirimo-refusing-%d" % os.getpid()
    missing = "kirimo-missing-%d" % os.getpid()
    mute = MuteServer(os.path.join(tmp, "mute.sock"))
    try:
        subprocess.run(as_root(["lpadmin", "-p", refusing, "-v", "cups-pdf:/", "-E", "-P", PPD]), check=True,
                       capture_output=True)
        subprocess.run(as_root(["cupsreject", refusing]), check=True)
        # Each case in a process of its own: pyatspi keeps to the first
        # accessibility bus it meets, and each case has its own.
        count = len(cases(tmp, refusing, missing))
        for i in range(count):
            subprocess.run([sys.executable, os.path.abspath(__file__), program, str(i), tmp, refusing, missing],
                           check=True)
    finally:
        mute.close()
        subprocess.run(as_root(["lpadmin", "-x", refusing]), capture_output=True)
        subprocess.run(["rm", "-rf", tmp])
    print("%d passed, 0 failed" % count)


if __name__ == "__main__":
    if len(sys.argv) > 2:
        name, env, said = cases(*sys.argv[3:6])[int(sys.argv[2])]
        run_case(sys.argv[1], name, env, said)
    else:
        main(sys.argv[1])

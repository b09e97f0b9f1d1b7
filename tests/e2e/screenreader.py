# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop with the Orca screen reader, whose speech lands in a file.

Orca talks to a speech-dispatcher of its own on a private socket, whose one
output module appends each utterance as a line to a transcript: no sound
device is needed, and what Orca said can be read back as text. Orca gets the
accessibility bus's address; the program must not (it would not register).
Everything started here is stopped by its process id.
"""
import os
import subprocess
import time
import unicodedata

from desktop import Desktop, Failure, wait_for

SPEECHD_CONF = """AudioOutputMethod "libao"
SymbolsPreproc "no"
DefaultPunctuationMode "none"
AddModule "capture" "sd_generic" "capture-generic.conf"
DefaultModule "capture"
"""

# One utterance a line. The odd delimiter keeps sd_generic from cutting an
# utterance at every ". "; every language Orca may hand over is read as UTF-8.
MODULE_CONF = """GenericExecuteSynth "printf %%s \\'$DATA\\' | paste -s -d \\' \\' - >> \\'%s\\'"
GenericDelimiters "\x1f"
GenericMaxChunkLength 30000
AddVoice "en" "MALE1" "capture"
DefaultVoice "capture"
GenericLanguage "C" "C" "utf-8"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "en-US" "en-US" "utf-8"
GenericLanguage "ja" "ja" "utf-8"
"""

# Short utterances (no key echo, no braille, no sounds), and a timer that
# lets Orca's Python side run, so that it acts on SIGTERM at once.
CUSTOMIZATIONS = """import orca.settings
from gi.repository import GLib
orca.settings.enableKeyEcho = False
orca.settings.enableEchoByCharacter = False
orca.settings.enableEchoByWord = False
orca.settings.enableBraille = False
orca.settings.enableSound = False
orca.settings.enableTutorialMessages = False
GLib.timeout_add(200, lambda: True)
"""

OTHER_ORCA = "Another screen reader process is already running"


def heard(text):
    """Text as it lands in the transcript: speech-dispatcher applies NFKC."""
    return unicodedata.normalize("NFKC", text)


class SpeakingDesktop(Desktop):
    ATSPI_ARGS = ["--a11y=1", "--screen-reader=1"]
    # KIRIMO_ORCA_DEBUG=path makes Orca write what it did there, when it ends.
    ORCA_ARGS = ["--debug-file", os.environ["KIRIMO_ORCA_DEBUG"]] if os.environ.get("KIRIMO_ORCA_DEBUG") else []

    def before_program(self):
        self._spawn(["openbox", "--sm-disable"])
        self.transcript = os.path.join(self.tmp, "transcript.txt")
        open(self.transcript, "w").close()
        self._start_speech()
        self._start_orca()

    def _start_speech(self):
        conf = os.path.join(self.tmp, "speechd")
        os.makedirs(os.path.join(conf, "modules"))
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        with open(os.path.join(conf, "modules", "capture-generic.conf"), "w") as f:
            f.write(MODULE_CONF % self.transcript)
        home = os.path.join(self.tmp, "speech-home")
        os.mkdir(home)
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        logs = os.path.join(self.tmp, "speechd-logs")
        os.mkdir(logs)
        self.speech_socket = os.path.join(self.tmp, "speechd.sock")
        env = dict(self.env, HOME=home)
        self.procs.append(subprocess.Popen(
            ["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-c", "unix_socket", "-S", self.speech_socket,
             "-P", os.path.join(self.tmp, "speechd.pid"), "-L", logs],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True))
        wait_for("speech-dispatcher's socket", lambda: os.path.exists(self.speech_socket))

    def _bus_address(self):
        out = subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply=literal",
                              "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True,
                             text=True).stdout.strip()
        return out or None

    def _start_orca(self):
        prefs = os.path.join(self.tmp, "orca-prefs")
        os.mkdir(prefs)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write(CUSTOMIZATIONS)
        home = os.path.join(self.tmp, "orca-home")
        os.mkdir(home)
        env = dict(self.env, HOME=home, LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   AT_SPI_BUS_ADDRESS=wait_for("the accessibility bus", self._bus_address),
                   SPEECHD_ADDRESS="unix_socket:" + self.speech_socket)
        log = os.path.join(self.tmp, "orca.log")
        # Orca will not start while another Orca of this user runs (another
        # test's, say): wait for that one to end.
        deadline = time.monotonic() + 120
        while True:
            with open(log, "w") as out:
                orca = subprocess.Popen(["orca", "-u", prefs] + self.ORCA_ARGS, env=env, stdin=subprocess.DEVNULL, stdout=out,
                                        stderr=subprocess.STDOUT, start_new_session=True)
            try:
                wait_for("Orca's first words", lambda: self.said() or orca.poll() is not None, 30)
            except Failure:
                orca.kill()
                orca.wait()
                raise
            if orca.poll() is None:
                self.procs.append(orca)
                return
            with open(log) as f:
                output = f.read()
            if OTHER_ORCA not in output or time.monotonic() > deadline:
                raise Failure("Orca did not start:\n" + output)
            time.sleep(2)

    # -- what Orca said --------------------------------------------------------
    def said(self, since=0):
        """The utterances, one a line, from the since-th on."""
        with open(self.transcript, encoding="utf-8", errors="replace") as f:
            return [line.rstrip("\n") for line in f][since:]

    def mark(self):
        return len(self.said())

    def wait_said(self, what, since, *phrases, timeout=20.0):
        """Waits until every phrase occurs in what was said after since;
        returns the utterances since then."""
        wanted = [heard(p) for p in phrases]

        def probe():
            text = "\n".join(self.said(since))
            return self.said(since) if all(p in text for p in wanted) else None
        try:
            return wait_for(what, probe, timeout)
        except Failure:
            raise Failure("Orca did not say %r (%s); it said:\n%s" % (phrases, what, "\n".join(self.said(since))))

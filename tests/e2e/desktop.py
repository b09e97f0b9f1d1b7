# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X server with an accessibility bus, and the real program on it.

The program is driven as a person would drive it (xdotool moves the mouse and
types), and read from outside as a screen reader reads it (AT-SPI).
"""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

import pyatspi

POLL = 0.05  # seconds; polling the X server much faster can refuse connections


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=20.0):
    """Calls probe until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception:  # the tree changes under our feet
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(POLL)


def free_display():
    for n in range(90, 200):
        if not os.path.exists("/tmp/.X%d-lock" % n) and not os.path.exists("/tmp/.X11-unix/X%d" % n):
            return n
    raise Failure("no free X display")


class Desktop:
    def __init__(self, program, args=(), screen="1920x1080x24", wrapper=(), before_program=None, app_env=None,
                 window_manager=None):
        self.program = os.path.abspath(program)
        self.args = list(args)
        self.screen = screen
        self.wrapper = list(wrapper)  # a command the program runs under, such as strace
        self._before_program = before_program  # run with the desktop once its buses are up
        self.app_env = dict(app_env or {})  # further environment of the program
        self.window_manager = window_manager  # a command, such as ["icewm"]
        self.procs = []
        self.tmp = tempfile.mkdtemp(prefix="kirimo-e2e-")

    # -- setting up and tearing down -------------------------------------
    def __enter__(self):
        self.display = ":%d" % free_display()
        runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(runtime, 0o700)
        # A home and a working folder of its own, to see that it writes nothing there.
        self.home = os.path.join(self.tmp, "home")
        self.cwd = os.path.join(self.tmp, "work")
        os.mkdir(self.home)
        os.mkdir(self.cwd)
        self.env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=runtime,
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.env.pop("QT_QPA_PLATFORM", None)
        self._spawn(["Xvfb", self.display, "-screen", "0", self.screen, "-nolisten", "tcp"])
        wait_for("the X server", lambda: os.path.exists("/tmp/.X11-unix/X" + self.display[1:]))
        out = subprocess.run(["dbus-launch", "--sh-syntax"], env=self.env, capture_output=True, text=True,
                             check=True).stdout
        for name in ("DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID"):
            m = re.search(name + r"='?([^';]+)'?;", out)
            self.env[name] = m.group(1)
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"] + self.ATSPI_ARGS)
        if self.window_manager:
            # A window manager whose connection the new server refuses gives
            # up at once: start it again.
            def window_manager_up():
                if not self.procs[-1].args == self.window_manager or self.procs[-1].poll() is not None:
                    self.procs.append(subprocess.Popen(self.window_manager, env=dict(self.env, HOME=self.home),
                                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
                    time.sleep(0.3)
                return "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                                     capture_output=True, text=True).stdout
            wait_for("the window manager", window_manager_up)
        time.sleep(0.5)
        self.before_program()
        self.stderr_path = os.path.join(self.tmp, "stderr.txt")
        self.stderr = open(self.stderr_path, "w")
        app_env = dict(self.env, HOME=self.home)
        app_env.update(self.app_env)
        for name in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"):
            app_env.pop(name, None)
        self.app_proc = subprocess.Popen(self.wrapper + [self.program] + self.args, env=app_env, cwd=self.cwd,
                                         stdout=subprocess.DEVNULL, stderr=self.stderr)
        self.pid = self.app_proc.pid
        if self.wrapper:  # the program is the wrapper's child
            self.pid = int(wait_for("the program under " + self.wrapper[0], lambda: subprocess.run(
                ["pgrep", "-P", str(self.app_proc.pid)], capture_output=True, text=True).stdout.split()[0]))
        # A program under a tracer starts a good deal slower, more so on a busy machine.
        self.window = wait_for("the main window", lambda: self.xdotool(
            "search", "--onlyvisible", "--pid", str(self.pid)).split()[0], timeout=90 if self.wrapper else 20)
        return self

    def __exit__(self, *exc):
        if self.app_proc.poll() is None:
            self.app_proc.kill()
            self.app_proc.wait()
        self.stderr.close()
        for p in reversed(self.procs):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
        pid = self.env.get("DBUS_SESSION_BUS_PID")
        if pid:
            try:
                os.kill(int(pid), signal.SIGTERM)
            except OSError:
                pass
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    # What a desktop with more parts (a window manager, a screen reader, an
    # input method) starts between the accessibility bus and the program: a
    # subclass overrides it, or a caller passes before_program.
    ATSPI_ARGS = []

    def before_program(self):
        if self._before_program:
            self._before_program(self)

    def _spawn(self, cmd, env=None):
        """Starts a helper that __exit__ stops; env defaults to the desktop's."""
        self.procs.append(subprocess.Popen(cmd, env=env or getattr(self, "env", None), stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL))

    # -- what the program printed -----------------------------------------
    def errors(self):
        self.stderr.flush()
        with open(self.stderr_path) as f:
            return f.read()

    def check_quiet(self):
        """A missing font or plugin, or any other warning, is a failure."""
        errors = self.errors()
        if errors:
            raise Failure("the program wrote to its error output:\n" + errors)

    def end_from_menu(self, entry="        終了"):
        """The end entry ends the program at once, with status 0."""
        self.click(self.node("menu item", entry))
        status = self.app_proc.wait(5)
        if status != 0:
            raise Failure("the program ended with status %d" % status)

    # -- driving it ----------------------------------------------------------
    def xdotool(self, *args):
        return subprocess.run(["xdotool"] + list(args), env=self.env, capture_output=True, text=True).stdout

    def click(self, node):
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.xdotool("mousemove", str(e.x + e.width // 2), str(e.y + e.height // 2), "click", "1")

    def type(self, text):
        self.xdotool("type", "--delay", "20", text)

    def key(self, name):
        self.xdotool("key", name)

    def screenshot(self, path, geometry=None):
        """The whole screen (or WxH+X+Y of it) as a PNG, through ImageMagick."""
        cmd = ["import", "-window", "root"] + (["-crop", geometry] if geometry else []) + [path]
        subprocess.run(cmd, env=self.env, check=True)

    def title(self):
        return self.xdotool("getwindowname", self.window).rstrip("\n")

    # -- reading it, as a screen reader does --------------------------------
    def app(self):
        def find():
            for app in pyatspi.Registry.getDesktop(0):
                try:
                    if app is not None and app.get_process_id() == self.pid:
                        return app
                except Exception:
                    pass
            return None
        return wait_for("the program on the accessibility bus", find)

    def nodes(self, role=None, name=None, showing=True):
        found = []

        def walk(node):
            if node is None:
                return
            if ((role is None or node.getRoleName() == role) and (name is None or node.name == name)
                    and (not showing or node.getState().contains(pyatspi.STATE_SHOWING))):
                found.append(node)
            for i in range(node.childCount):
                walk(node.getChildAtIndex(i))
        walk(self.app())
        return found

    def node(self, role, name, timeout=20.0):
        return wait_for("%s %r" % (role, name), lambda: (self.nodes(role, name) or [None])[0], timeout)

    def labels(self):
        """The texts of the labels on screen, with their places."""
        out = []
        for n in self.nodes("label"):
            e = n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            out.append((n.name, e.x, e.y))
        return out

# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on a Wayland-only desktop: weston's headless backend, no
X server at all. It starts with nothing on its error output, and a level
chosen over the accessibility bus (as a screen reader chooses it; a headless
compositor takes no keyboard) draws a sheet."""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

from desktop import Failure, wait_for


def find_app(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def nodes(node, role, found):
    if node is None:
        return found
    if node.getRoleName() == role:
        found.append(node)
    for i in range(node.childCount):
        nodes(node.getChildAtIndex(i), role, found)
    return found


def main(program):
    tmp = tempfile.mkdtemp(prefix="kirimo-wayland-")
    procs = []
    bus_pid = None
    try:
        runtime = os.path.join(tmp, "runtime")
        home = os.path.join(tmp, "home")
        os.mkdir(runtime, 0o700)
        os.mkdir(home)
        socket = "kirimo-%d" % os.getpid()
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(XDG_RUNTIME_DIR=runtime, HOME=home)
        procs.append(subprocess.Popen(["weston", "--backend=headless-backend.so", "--socket=" + socket,
                                       "--idle-time=0", "--no-config"],
                                      env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for("weston", lambda: os.path.exists(os.path.join(runtime, socket)))

        out = subprocess.run(["dbus-launch", "--sh-syntax"], env=env, capture_output=True, text=True,
                             check=True).stdout
        for name in ("DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID"):
            env[name] = re.search(name + r"='?([^';]+)'?;", out).group(1)
        bus_pid = int(env["DBUS_SESSION_BUS_PID"])
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ.pop("DISPLAY", None)
        procs.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.5)

        errors = os.path.join(tmp, "stderr.txt")
        with open(errors, "w") as err:
            app_proc = subprocess.Popen([os.path.abspath(program)], cwd=home, stdout=subprocess.DEVNULL, stderr=err,
                                        env=dict(env, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=socket,
                                                 QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1"))
        procs.append(app_proc)
        app = wait_for("the program on the accessibility bus", lambda: find_app(app_proc.pid))
        level = wait_for("the level-4 button", lambda: [n for n in nodes(app, "radio button", [])
                                                         if n.name == "レベル 4"][0])
        level.queryAction().doAction(0)
        wait_for("a level-4 sheet",
                 lambda: len([n for n in nodes(app, "label", []) if n.name.endswith(" ＝")]) == 65)
        frame = nodes(app, "frame", [])[0]
        if app_proc.poll() is not None:
            raise Failure("the program ended with status %d" % app_proc.returncode)
        with open(errors) as f:
            said = f.read()
        if said:
            raise Failure("the program wrote to its error output under Wayland:\n" + said)
        if frame.name != "脳のKirimo":
            raise Failure("the window is %r" % frame.name)
        end = [n for n in nodes(app, "menu item", []) if n.name == "        終了"][0]
        try:
            end.queryAction().doAction(0)
        except Exception:  # it ends before it can answer
            pass
        if app_proc.wait(5) != 0:
            raise Failure("the program ended with status %d" % app_proc.returncode)
    finally:
        for p in reversed(procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        if bus_pid:
            try:
                os.kill(bus_pid, signal.SIGTERM)
            except OSError:
                pass
        shutil.rmtree(tmp, ignore_errors=True)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and peak memory of the drill against a bare Qt window, and the
processor time the drill uses while it waits.

    /usr/bin/python3 benchmarks/startup.py build [runs]

Start-up time runs from just before the process starts until the X server
reports its first window mapped (xev watching the root window), and the
processor time is what the process used up to then; peak memory is the
process's VmHWM a second later. The two programs alternate run by run.
Needs xvfb, x11-utils (xev) and, for the idle and recording figures, what the end-to-end
tests need."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))


def cpu_ns(pid):
    with open("/proc/%d/schedstat" % pid) as f:
        return int(f.read().split()[0])


def peak_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def one_start(program, env):
    xev = subprocess.Popen(["xev", "-root", "-event", "substructure"], env=env, stdout=subprocess.PIPE, text=True)
    time.sleep(0.3)
    start = time.monotonic()
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for line in xev.stdout:
        if line.startswith("MapNotify event"):
            mapped = time.monotonic() - start
            cpu = cpu_ns(proc.pid) / 1e6
            break
    time.sleep(1.0)
    peak = peak_kib(proc.pid)
    proc.kill()
    proc.wait()
    xev.kill()
    xev.wait()
    return mapped, peak, cpu


def main(build, runs=10):
    drill = os.path.join(build, "kirimo")
    floor = os.path.join(build, "benchmarks", "floor_window")
    display = ":%d" % (150 + os.getpid() % 40)
    runtime = tempfile.mkdtemp()
    os.chmod(runtime, 0o700)
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    try:
        figures = {drill: [], floor: []}
        one_start(drill, env)  # warm the caches once for both
        one_start(floor, env)
        for _ in range(runs):
            for program in (drill, floor):
                figures[program].append(one_start(program, env))
        rows = []
        for name, program in (("kirimo", drill), ("bare Qt window", floor)):
            times = [t * 1000 for t, _, _ in figures[program]]
            peaks = [p / 1024 for _, p, _ in figures[program]]
            cpus = [c for _, _, c in figures[program]]
            rows.append((name, statistics.median(times), max(times) - min(times), statistics.median(cpus),
                         max(cpus) - min(cpus), statistics.median(peaks), max(peaks) - min(peaks)))
        # Processor time until the window is mapped is the steadier figure on
        # a busy machine: waiting for the processor does not count.
        print("| program | start-up median (ms) | spread (ms) | processor time until mapped, median (ms) | spread (ms)"
              " | peak memory median (MiB) | spread (MiB) |")
        print("|---|---|---|---|---|---|---|")
        for r in rows:
            print("| %s | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f |" % r)
        print("ratio: start-up %.2f, processor time %.2f, peak memory %.2f"
              % (rows[0][1] / rows[1][1], rows[0][3] / rows[1][3], rows[0][5] / rows[1][5]))

        # Idle: ten seconds with nothing to do.
        proc = subprocess.Popen([drill], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(3)
        before = cpu_ns(proc.pid)
        time.sleep(10)
        idle = (cpu_ns(proc.pid) - before) / 1e6
        proc.kill()
        proc.wait()
        print("processor time while idle for 10 s: %.3f ms" % idle)
    finally:
        xvfb.kill()
        xvfb.wait()

    # The assist mode's print: a 5-second wait that should sleep, not spin.
    from desktop import Desktop, wait_for
    with Desktop(drill) as d:
        d.click(d.node("menu item", "(ﾒﾆｭｰ ﾊﾞｰ)"))
        d.node("label", "●")
        d.click(d.node("menu item", "        印刷"))
        wait_for("the wait to begin", lambda: not d.nodes("label", "●"))
        # Not a question to the accessibility bus meanwhile: answering it costs the program time too.
        before = cpu_ns(d.pid)
        time.sleep(4)
        print("processor time over 4 s of the 5-second print wait: %.3f ms" % ((cpu_ns(d.pid) - before) / 1e6))

        # Memory once a finished sheet is recorded: the records module, Qt SQL
        # and Qt Charts are loaded then, not before.
        import sheet
        d.node("label", "●", timeout=10)
        d.click(d.node("menu item", "(ﾒﾆｭｰ ﾊﾞｰ)"))
        wait_for("the assist mode off", lambda: not d.nodes("label", "●"))
        prompt_y = sheet.start(d, 1)
        before = peak_kib(d.pid)
        for _ in range(16):
            sheet.answer(d, prompt_y)
        d.node("label", "全問 正解")
        wait_for("the record", lambda: os.path.exists(os.path.join(d.home, ".local/share/kirimo/records.sqlite")))
        time.sleep(1)
        print("peak memory with a sheet drawn: %.1f MiB; after it is finished and recorded: %.1f MiB"
              % (before / 1024, peak_kib(d.pid) / 1024))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 10)

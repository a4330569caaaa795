#!/usr/bin/env python3
"""How long Tessaview takes to end once its window has closed, as a user closes it.

On a virtual display (Xvfb) under openbox, driven with xdotool: the floor is the program started
and closed with Файл → Выход at once; the measured run opens a generated map of COUNT tiles
(default 30,000) through the open dialog, saves it through Save As and then chooses Выход. For
each, the time from choosing Выход until the window is gone and until the process has ended,
median of RUNS runs (default 3), and the measured run's end against the floor's as a ratio.

Usage: bench/exit_bench.py [COUNT] [RUNS]   (after scripts/build.sh)
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAM = os.path.join(ROOT, "build", "src", "shell", "tessaview")
PATIENCE = 120  # seconds any one step may take on a loaded machine: a bound, not a measure


def free_display():
    number = 90
    while os.path.exists("/tmp/.X%d-lock" % number) or os.path.exists("/tmp/.X11-unix/X%d" % number):
        number += 1
    return ":%d" % number


class Desktop:
    """Xvfb and openbox, stopped with this object."""

    def __init__(self, work):
        self.display = free_display()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.server = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait(lambda: subprocess.run(["xdpyinfo"], env=self.env, capture_output=True).returncode == 0,
                  "X server")
        self.manager = subprocess.Popen(["openbox"], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A window manager announces itself on the root window once it manages windows.
        self.wait(lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True,
            text=True).stdout, "window manager")

    def close(self):
        for process in (self.manager, self.server):
            process.terminate()
            process.wait()

    def xdo(self, *args):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        return result.stdout.strip() if result.returncode == 0 else None

    @staticmethod
    def wait(condition, what, bound=PATIENCE):
        start = time.monotonic()
        while not condition():
            if time.monotonic() - start > bound:
                raise RuntimeError("no %s after %d s" % (what, bound))
            time.sleep(0.02)

    def wait_active(self, *titles):
        def active():
            window = self.xdo("getactivewindow")
            return window and (self.xdo("getwindowname", window) or "").startswith(titles)
        self.wait(active, "active window " + " or ".join(titles))
        return self.xdo("getactivewindow")

    def main_window_shown(self):
        return bool(self.xdo("search", "--onlyvisible", "--name", "^Tessaview [0-9]"))

    def type_name(self, name):
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "20", name)
        self.xdo("key", "Return")


def choose_exit(desktop, window):
    """Файл → Выход: the menu's title clicked, then Up (the last item) and Enter."""
    info = subprocess.run(["xwininfo", "-id", window], env=desktop.env, capture_output=True, text=True).stdout
    corner = {line.split(":")[0].strip(): int(line.split(":")[1]) for line in info.splitlines()
              if "Absolute upper-left" in line}
    shown = lambda: len((desktop.xdo("search", "--onlyvisible", "--class", "^tessaview$") or "").split())
    before = shown()
    desktop.xdo("mousemove", str(corner["Absolute upper-left X"] + 20),
                str(corner["Absolute upper-left Y"] + 10), "click", "1")
    desktop.wait(lambda: shown() > before, "menu")
    desktop.xdo("key", "Up")
    time.sleep(0.2)
    desktop.xdo("key", "Return")


def run_once(desktop, tile, out):
    """Seconds from Выход to the window gone and to the process ended."""
    env = dict(desktop.env, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
    program = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = desktop.wait_active("Tessaview 1.2")
        time.sleep(1)
        if tile:
            desktop.xdo("key", "ctrl+o")
            desktop.wait_active("Open", "Открыть")
            desktop.type_name(tile)
            desktop.wait_active("Tessaview 1.2")
            time.sleep(1)
            desktop.xdo("key", "ctrl+s")
            desktop.wait_active("Сохранение")
            desktop.type_name(out)
            desktop.wait(lambda: os.path.exists(out), "saved picture")
            desktop.wait_active("Tessaview 1.2")
            time.sleep(1)
        # On a loaded machine a key now and then reaches the window before the menu has the
        # keyboard, and the menu stays open: the user closes it and chooses again.
        for attempt in range(3):
            choose_exit(desktop, window)
            chosen = time.monotonic()
            try:
                desktop.wait(lambda: not desktop.main_window_shown(), "end of the main window", 10)
                break
            except RuntimeError:
                if attempt == 2:
                    raise
                desktop.xdo("key", "Escape")
        gone = time.monotonic()
        program.wait(PATIENCE)
        ended = time.monotonic()
        return gone - chosen, ended - chosen
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        if out and os.path.exists(out):
            os.remove(out)


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 30000
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    if not os.access(PROGRAM, os.X_OK):
        sys.exit("build first: scripts/build.sh")
    for tool in ("Xvfb", "openbox", "xdotool", "xwininfo", "xdpyinfo"):
        if not shutil.which(tool):
            sys.exit("%s is missing: scripts/setup.sh installs it" % tool)
    work = tempfile.mkdtemp(prefix="tessaview-exit-bench-")
    # The program's own settings and runtime folders inside the work folder.
    os.environ.update(XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_RUNTIME_DIR=work)
    desktop = None
    try:
        map_dir = os.path.join(work, "Town Map")
        subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_map.py"), map_dir, str(count)], check=True)
        desktop = Desktop(work)
        floor = [run_once(desktop, None, None) for _ in range(runs)]
        loaded = [run_once(desktop, os.path.join(map_dir, "t1000001.bmp"), os.path.join(work, "out.bmp"))
                  for _ in range(runs)]
        for name, times in (("empty start", floor), ("%d tiles, Open, Save As" % count, loaded)):
            print("%-28s window gone after %.3f s, process ended after %.3f s" %
                  (name, statistics.median(t[0] for t in times), statistics.median(t[1] for t in times)))
        print("process end, map against empty start: %.2f x" %
              (statistics.median(t[1] for t in loaded) / statistics.median(t[1] for t in floor)))
    finally:
        if desktop:
            desktop.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""What an idle screen costs in the browser against the desktop window, measured side by side in
one run: the desktop game in a real SDL window on Xvfb and the site in headless Chromium show the
same screen (the title; the first floor) at the same time, with no input, and each one's processor
time is read from /proc over the same seconds: the time every thread of the process really ran
(schedstat), or with --ticks the kernel's tick-sampled user and system time (/proc/PID/stat), which
charges a whole tick to a process that happens to run when it falls. Memory is each one's
proportional resident size at the end.

The comparison that counts is the tab's renderer against the desktop game's own process; the
bench also shows the desktop with the X server that shows its window, and the whole browser
(renderer, GPU/compositor, browser and utility processes). Run after ./web.sh --build-only and a
desktop build:

    python3 bench/web_idle_bench.py [--seconds 20] [--rounds 3] [--ticks] [--site DIR ...]

Given several sites (builds before and after a change), each round measures them in turn."""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "web"))
from browser import Browser, find_chromium  # noqa: E402
from fixtures import Site  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")

# name, the game's --start (None: the logos, then the title), seconds to wait before measuring
SCREENS = [("title", None, 25), ("first floor", "0:1", 8)]


def ticked_seconds(pid):
    try:
        fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    except OSError:
        return 0.0
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def run_seconds(pid):
    """How long the process's threads ran, to the nanosecond (a thread that ended meanwhile is
    not counted)."""
    total = 0
    try:
        tasks = list(Path(f"/proc/{pid}/task").iterdir())
    except OSError:
        return 0.0
    for task in tasks:
        try:
            total += int((task / "schedstat").read_text().split()[0])
        except OSError:
            pass
    return total / 1e9


cpu_seconds = run_seconds


def resident_mb(pid):
    """The proportional set size: shared pages counted once across the processes that share them."""
    try:
        for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
            if line.startswith("Pss:"):
                return int(line.split()[1]) / 1e3
    except OSError:
        pass
    return 0.0


def descendants(pid):
    """pid and every process below it."""
    found, todo = [], [pid]
    while todo:
        p = todo.pop()
        found.append(p)
        try:
            children = Path(f"/proc/{p}/task/{p}/children").read_text().split()
        except OSError:
            children = []
        todo += [int(c) for c in children]
    return found


def renderers(pids):
    out = []
    for p in pids:
        try:
            if b"--type=renderer" in Path(f"/proc/{p}/cmdline").read_bytes():
                out.append(p)
        except OSError:
            pass
    return out


def start_x():
    for n in range(90, 120):
        if not Path(f"/tmp/.X11-unix/X{n}").exists() and not Path(f"/tmp/.X{n}-lock").exists():
            proc = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(50):
                if Path(f"/tmp/.X11-unix/X{n}").exists():
                    return proc, f":{n}"
                time.sleep(0.1)
            proc.kill()
    raise RuntimeError("no free X display")


def measure(browser_proc, browser, site, display, start, wait, seconds, work):
    save = Path(tempfile.mkdtemp(dir=work))
    args = [str(ROOT / "build" / "porutika"), "--data", str(ROOT / "build" / "pack"), "--save-dir", str(save),
            "--seed", "1"]
    if start:
        args += ["--start", start]
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"),
               XDG_CONFIG_HOME=str(save))
    desktop = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        browser.forget_site(site.url)
        browser.navigate(site.page(seed=1, start=start))
        browser.wait_for("window.porutika && porutika.ready && porutika.prompt", timeout=60)
        # A key starts the page's game with its sound, as a player's would.
        browser.press("Space", " ", 32)
        browser.wait_for("porutika.firstFrame", timeout=30)
        time.sleep(wait)
        pids = descendants(browser_proc.pid)
        tab = renderers(pids)
        desktop_x = [desktop.pid, X_PROC.pid]
        before = {p: cpu_seconds(p) for p in pids + desktop_x}
        began = time.monotonic()
        time.sleep(seconds)
        elapsed = time.monotonic() - began
        after = {p: cpu_seconds(p) for p in pids + desktop_x}
        share = lambda ps: 100 * sum(after[p] - before[p] for p in ps) / elapsed  # noqa: E731
        return {
            "desktop": share([desktop.pid]), "desktop+X": share(desktop_x),
            "tab": share(tab), "browser": share(pids),
            "desktop MB": resident_mb(desktop.pid), "tab MB": sum(resident_mb(p) for p in tab),
            "browser MB": sum(resident_mb(p) for p in pids),
            "resting audio": browser.evaluate("!!porutika.audioResting"),
        }
    finally:
        desktop.terminate()
        desktop.wait()


X_PROC = None


def main():
    global X_PROC
    ap = argparse.ArgumentParser()
    ap.add_argument("--seconds", type=float, default=20)
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--site", action="append",
                    help="the site (default build-web/site); given more than once, the sites take turns")
    ap.add_argument("--screens", help="only these screens (names split by commas)")
    ap.add_argument("--ticks", action="store_true", help="tick-sampled processor time, as /proc/PID/stat has it")
    a = ap.parse_args()
    global cpu_seconds
    cpu_seconds = ticked_seconds if a.ticks else run_seconds
    how = "tick-sampled time" if a.ticks else "time run"
    site_dirs = [Path(d) for d in (a.site or [str(ROOT / "build-web" / "site")])]
    if any(not (d / "porutika.wasm.gz").exists() for d in site_dirs) or not (ROOT / "build" / "porutika").exists():
        print("web_idle_bench: build the desktop game and the site first (./web.sh --build-only)")
        return 1
    work = tempfile.mkdtemp(prefix="porutika-idle-")
    X_PROC, display = start_x()
    sites = [Site(str(d)) for d in site_dirs]
    browser = Browser(find_chromium(), profile=str(Path(work) / "profile"))
    label = (lambda i: f" [{site_dirs[i]}]") if len(sites) > 1 else (lambda i: "")  # noqa: E731
    try:
        for name, start, wait in SCREENS:
            if a.screens and name not in a.screens.split(","):
                continue
            runs = [[] for _ in sites]
            # Several sites (builds before and after a change) take turns, each beside a desktop
            # game of its own, so that the machine's other load falls on all of them alike.
            for _ in range(a.rounds):
                for i, site in enumerate(sites):
                    r = measure(browser.proc, browser, site, display, start, wait, a.seconds, work)
                    runs[i].append(r)
                    print(f"{name}{label(i)}: run {len(runs[i])}: desktop {r['desktop']:.2f}"
                          f" (with X {r['desktop+X']:.2f}), tab {r['tab']:.2f} (whole browser {r['browser']:.2f}):"
                          f" tab / desktop {r['tab'] / max(r['desktop'], 0.01):.2f}x", flush=True)
            for i in range(len(sites)):
                med = {k: statistics.median(r[k] for r in runs[i]) for k in runs[i][0] if k != "resting audio"}
                print(f"{name}{label(i)}: processor, % of one core (median of {a.rounds} runs of {a.seconds:.0f} s,"
                      f" {how}): desktop {med['desktop']:.2f} (with the X server {med['desktop+X']:.2f}),"
                      f" browser tab {med['tab']:.2f} (whole browser {med['browser']:.2f});"
                      f" tab / desktop = {med['tab'] / max(med['desktop'], 0.01):.2f}x"
                      f" (with X {med['tab'] / max(med['desktop+X'], 0.01):.2f}x)", flush=True)
                print(f"{name}{label(i)}: memory (PSS) MB: desktop {med['desktop MB']:.0f},"
                      f" tab {med['tab MB']:.0f}, whole browser {med['browser MB']:.0f}; the page's audio rested:"
                      f" {sum(r['resting audio'] for r in runs[i])} of {a.rounds} runs", flush=True)
    finally:
        browser.close()
        for site in sites:
            site.close()
        X_PROC.terminate()
        X_PROC.wait()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

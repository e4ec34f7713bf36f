"""What the browser tests share: the served site, the desktop game's answers, the key scripts that
play both, and the comparison of their screens."""
import base64
import time
import subprocess
import sys
import urllib.parse
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import png  # noqa: E402
from browser import BrowserError  # noqa: E402


def pulses(start, end, every, key="Z"):
    """A key tapped for two frames every `every` frames: enough to page through logos, menus and
    the story."""
    lines = []
    for f in range(start, end, every):
        lines += [f"{f} {key}", f"{f + 2} -"]
    return lines


# From the logos through the title and the first book's opening into the dungeon (frame ~900),
# then a few steps.
INTO_THE_DUNGEON = pulses(60, 900, 20) + ["940 Right", "960 -", "980 Down,Left", "995 -"]
# The same way in, one step, then "ちゅうだん？" answered with yes: the adventure is saved, the game ends.
SAVE_AND_QUIT = pulses(60, 900, 20) + ["920 Left", "935 -", "950 Z,X", "953 -", "965 Up", "968 -",
                                       "980 Z", "983 -"]
# The title's first entry and the first book again: the saved adventure goes on.
RESUME = pulses(60, 200, 20) + ["240 Right", "255 -"]
# Opens the bag, chooses the first item (dried sardines) and eats it: the menu's confirm sound holds the game until
# it has played (the game sleeps deep inside a frame).
EAT = ["60 X", "62 -", "75 Z", "77 -", "90 Z", "92 -"]
WALK = ["10 Right", "40 Down", "70 Left,Up", "100 -", "120 Z", "122 -", "150 V,Right", "160 -"]


class Site:
    def __init__(self, folder, tally=None):
        """Serves `folder`; with `tally`, each file sent adds a line "PATH BYTES" to that file."""
        self.proc = subprocess.Popen([sys.executable, str(Path(__file__).parents[2] / "scripts" / "serve_site.py"),
                                      folder, "0"] + (["--tally", str(tally)] if tally else []),
                                     stdout=subprocess.PIPE, text=True)
        line = self.proc.stdout.readline()
        self.url = line.split(" on ", 1)[1].strip()

    def page(self, **params):
        return self.url + "?" + urllib.parse.urlencode({k: v for k, v in params.items() if v is not None})

    def close(self):
        self.proc.terminate()
        self.proc.wait()


class Desktop:
    def __init__(self, game, pack, work):
        self.game, self.pack, self.work = game, pack, Path(work)

    def run(self, name, seed, start, keys, frames, fmt="565", save_dir=None, dumps=(), disk_bytes=None):
        """The game's --headless run; with `disk_bytes` its save folder is a tmpfs of that size
        (a full disk), mounted in a user and mount namespace of its own."""
        out = self.work / name
        out.mkdir(parents=True, exist_ok=True)
        (out / "keys.txt").write_text("\n".join(keys) + "\n")
        args = [self.game, "--headless", "--data", self.pack, "--save-dir", str(save_dir or out / "save"),
                "--seed", str(seed), "--input", str(out / "keys.txt"), "--pixel-format", fmt,
                "--frames", str(max(list(frames) + list(dumps)) + 1)]
        if start:
            args += ["--start", start]
        for f in frames:
            args += ["--screenshot", f"{f}:{out / f'{f}.png'}"]
        for f in dumps:
            args += ["--dump", f"{f}:{out / f'{f}.json'}"]
        if disk_bytes:
            save = str(save_dir or out / "save")
            Path(save).mkdir(parents=True, exist_ok=True)
            args = ["unshare", "-rm", "sh", "-c", f'mount -t tmpfs -o size={disk_bytes} tmpfs "$0" && exec "$@"',
                    save] + args
        # A full disk makes the game end with a failure (its saves were lost): that is the point.
        subprocess.run(args, check=not disk_bytes, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return out


def shot_of(browser, frame, timeout):
    url = browser.wait_for(f"window.porutika && porutika.shots['shot-{frame}']",
                           f"porutika.shots['shot-{frame}']", timeout=timeout)
    return base64.b64decode(url.split(",", 1)[1])


def same_pixels(web_png, desktop_png):
    """None when equal, else what differs."""
    w1, h1, a = png.read_rgb(web_png)
    w2, h2, b = png.read_rgb(desktop_png)
    if (w1, h1) != (w2, h2):
        return f"size {w1}x{h1} against {w2}x{h2}"
    if a == b:
        return None
    wrong = [i // 3 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3]]
    return f"{len(wrong)} pixels differ, the first at ({wrong[0] % w1}, {wrong[0] // w1})"


class Checks:
    def __init__(self, keep):
        self.failures, self.keep = [], Path(keep)

    def expect(self, ok, what, detail=""):
        print(("ok    " if ok else "FAIL  ") + what + (f": {detail}" if detail and not ok else ""), flush=True)
        if not ok:
            self.failures.append(what)


def wait_across_reload(browser, condition, value="true", timeout=60):
    """wait_for, while the page may be reloading itself."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            return browser.wait_for(condition, value, timeout=5)
        except BrowserError:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.5)

#!/usr/bin/env python3
"""The browser build in a real browser: headless Chromium plays the served site with a seed, a
start and scripted keys, and every screen it shows must equal, pixel for pixel, the desktop game's
--headless screenshot of the same frame. Then an adventure is saved, the page reloaded, the book
resumed, and the resumed game must be the desktop's resumed game.

Usage: browser_test.py --site DIR --game build/porutika --pack build/pack"""
import argparse
import base64
import json
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from browser import Browser, BrowserError, find_chromium  # noqa: E402
import png  # noqa: E402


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

# name, seed, start, keys, frames to compare, pixel format, fast clock
FRAME_CASES = [
    ("logos_to_dungeon", 3, None, INTO_THE_DUNGEON, [20, 150, 600, 1000], "565", True),
    ("logos_to_dungeon_555", 3, None, INTO_THE_DUNGEON, [150, 1000], "555", True),
    ("walk_and_dash", 5, "0:3", WALK, [100, 200], "565", True),
    ("real_clock_eat", 5, "0:1", EAT, [85, 130], "565", False),
]


class Site:
    def __init__(self, folder):
        self.proc = subprocess.Popen([sys.executable, str(Path(__file__).parents[2] / "scripts" / "serve_site.py"),
                                      folder, "0"], stdout=subprocess.PIPE, text=True)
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

    def run(self, name, seed, start, keys, frames, fmt="565", save_dir=None, dumps=()):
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
        subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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


def frame_cases(browser, site, desktop, checks):
    for name, seed, start, keys, frames, fmt, fast in FRAME_CASES:
        expected = desktop.run(name, seed, start, keys, frames, fmt)
        began = time.monotonic()
        browser.forget_site(site.url)
        browser.navigate(site.page(seed=seed, start=start, keys=";".join(keys), format=fmt,
                                   shot=",".join(map(str, frames)), fast="1" if fast else None))
        for f in frames:
            try:
                web = shot_of(browser, f, timeout=120)
            except BrowserError as e:
                checks.expect(False, f"{name}: the browser shows frame {f}", str(e))
                break
            (checks.keep / f"{name}_web_{f}.png").write_bytes(web)
            diff = same_pixels(web, (expected / f"{f}.png").read_bytes())
            checks.expect(diff is None, f"{name}: frame {f} in the browser is the desktop's frame", diff)
        print(f"      {name}: {time.monotonic() - began:.1f} s in the browser", flush=True)


def save_reload_resume(browser, site, desktop, checks):
    # The desktop's answer: the same two runs sharing one save folder.
    save_dir = desktop.work / "resume_save"
    shutil.rmtree(save_dir, ignore_errors=True)
    desktop.run("save_shared", 3, None, SAVE_AND_QUIT, [975], save_dir=save_dir)
    resumed = desktop.run("resume", 3, None, RESUME, [300], save_dir=save_dir, dumps=[300])

    browser.forget_site(site.url)
    browser.navigate(site.page(seed=3, keys=";".join(SAVE_AND_QUIT), fast="1"))
    try:
        browser.wait_for("window.porutika && porutika.ended && !porutika.pendingSaves "
                         "&& !document.getElementById('again').hidden", timeout=120)
        checks.expect(True, "quitting from the dungeon ends the page's game and offers another")
    except BrowserError as e:
        checks.expect(False, "quitting from the dungeon ends the page's game", str(e))
        return
    # A reload: a new page of the same site, with nothing but what IndexedDB kept.
    browser.navigate(site.page(seed=3, keys=";".join(RESUME), fast="1", shot="300", dump="300"))
    try:
        web = shot_of(browser, 300, timeout=120)
        saved = browser.evaluate("Module.FS.stat('/save/savedat1.dat').size")
        dump = browser.evaluate("porutika.readText('/tmp/dump-300.json')")
    except BrowserError as e:
        checks.expect(False, "the reloaded page resumes the book", str(e))
        return
    checks.expect(saved == 17358, "the save file survived the reload", f"{saved} bytes")
    (checks.keep / "resumed_web_300.png").write_bytes(web)
    diff = same_pixels(web, (resumed / "300.png").read_bytes())
    checks.expect(diff is None, "the resumed adventure looks as on the desktop", diff)
    expected = (resumed / "300.json").read_text()
    checks.expect(dump == expected, "the resumed adventure's state is the desktop's",
                  "the dumps differ (kept in " + str(checks.keep) + ")")
    if dump != expected:
        (checks.keep / "resumed_web_300.json").write_text(dump)
    checks.expect(json.loads(dump).get("in_play") is True, "the resumed book is in the dungeon")


def keys_and_sound(browser, site, checks):
    """A player's start: the page waits for a key, the key starts the game with sound (the logo
    jingle), and keys pressed on the keyboard reach the game (the title's confirm sound)."""
    browser.forget_site(site.url)
    browser.navigate(site.page(seed=3))
    try:
        browser.wait_for("window.porutika && porutika.ready", timeout=60)
        checks.expect(not browser.evaluate("!!porutika.started"), "the page waits for the player")
        browser.press("Space", " ", 32)
        browser.wait_for("porutika.played && porutika.played.music > 0", timeout=30)
        checks.expect(browser.evaluate("porutika.audio.state") == "running",
                      "a key starts the game with its sound running")
        browser.wait_for("porutika.audioPeak > 0.05", timeout=10)
        checks.expect(True, "the logo jingle is heard")
    except BrowserError as e:
        checks.expect(False, "a key starts the game and its logo jingle", str(e))
        return
    # The logos give way to the title; Z there chooses its first entry with the confirm sound.
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline and not browser.evaluate("porutika.played.waves > 0"):
        browser.press("KeyZ", "z", 90)
        time.sleep(0.3)
    checks.expect(browser.evaluate("porutika.played.waves > 0"), "Z on the keyboard plays the confirm sound")

    # The volume keys: the title shows the level, the settings keep it over a reload.
    for _ in range(3):
        browser.press("Minus", "-", 189)
    settings = "(() => { try { return porutika.readText('/save/config/porutika/settings.ini'); }" \
               " catch (e) { return ''; } })()"
    try:
        browser.wait_for("document.title.includes('70%')", timeout=10)
        browser.wait_for(settings + ".includes('music_volume = 70')", timeout=10)
        browser.navigate(site.page(seed=3))
        browser.wait_for("window.porutika && porutika.ready", timeout=60)
        checks.expect("music_volume = 70" in browser.evaluate(settings),
                      "the volume keys set the volume, and the browser keeps it")
    except BrowserError as e:
        checks.expect(False, "the volume keys set the volume, and the browser keeps it", str(e))


def storage_refused(browser, site, checks):
    """A browser that will not keep the files (its storage is full) makes the game's save fail as
    a full disk would: the game says so and goes on, and so does the page; one that keeps nothing
    at all stops the game at the start with the reason."""
    cases = [
        # A quota that holds the small files of the start but not a whole save.
        (8000, "window.porutika && porutika.saveError && !document.getElementById('notice').hidden",
         "!porutika.ended", "a save the browser refuses fails in the game, which goes on, and the page says why"),
        (1, "window.porutika && porutika.ended && porutika.error && porutika.error.includes('cannot hold')",
         "!document.getElementById('notice').hidden", "a browser that keeps nothing stops the game at once, saying why"),
    ]
    for quota, until, then, what in cases:
        browser.forget_site(site.url)
        browser.limit_storage(site.url, quota)
        try:
            browser.navigate(site.page(seed=3, keys=";".join(SAVE_AND_QUIT), fast="1"))
            browser.wait_for(until, timeout=60)
            checks.expect(browser.evaluate(then), what)
        except BrowserError as e:
            checks.expect(False, what, str(e))
        finally:
            browser.limit_storage(site.url, None)


# A standard-layout gamepad holding the d-pad to the right (button 15) from before the first frame.
FAKE_PAD = """(() => {
  const buttons = Array.from({length: 17}, (_, i) => ({pressed: i === 15, touched: i === 15, value: i === 15 ? 1 : 0}));
  const pad = {id: 'test pad', index: 0, connected: true, timestamp: 1, mapping: 'standard',
               axes: [0, 0, 0, 0], buttons: buttons};
  navigator.getGamepads = () => [pad, null, null, null];
})();"""


def gamepad(browser, site, desktop, checks):
    """The d-pad of a gamepad moves the cat as the arrow key does."""
    expected = desktop.run("gamepad", 5, "0:1", ["0 Right"], [100], dumps=[100])
    handle = browser.before_every_page(FAKE_PAD)
    try:
        browser.forget_site(site.url)
        browser.navigate(site.page(seed=5, start="0:1", fast="1", shot="100", dump="100"))
        web = shot_of(browser, 100, timeout=60)
        dump = browser.evaluate("porutika.readText('/tmp/dump-100.json')")
    except BrowserError as e:
        checks.expect(False, "the gamepad's d-pad walks the cat", str(e))
        return
    finally:
        browser.forget_script(handle)
    diff = same_pixels(web, (expected / "100.png").read_bytes())
    checks.expect(diff is None and dump == (expected / "100.json").read_text(),
                  "the gamepad's d-pad walks the cat as the arrow key does", diff or "the states differ")


def full_screen(browser, site, checks):
    """The button puts the screen alone on the display, at the largest whole scale that fits."""
    browser.set_window(1400, 1000)
    try:
        browser.navigate(site.page(seed=5, start="0:1", fast="1", frames="100000"))
        browser.wait_for("window.porutika && porutika.firstFrame", timeout=60)
        browser.click("fullscreen")
        browser.wait_for("document.fullscreenElement && document.fullscreenElement.id === 'screen'", timeout=10)
        # The page fits the canvas when the browser reports the change, a moment later.
        browser.wait_for("canvas.style.width === '1280px' && canvas.style.height === '960px'", timeout=10)
        checks.expect(True, "full screen shows the game alone at twice its size")
    except BrowserError as e:
        checks.expect(False, "the full-screen button works", str(e))
    finally:
        browser.evaluate("document.fullscreenElement ? document.exitFullscreen().then(() => 1) : 1")
        browser.call("Emulation.clearDeviceMetricsOverride", session=True)


def alt_enter(browser, site, checks):
    """Alt+Enter switches to full screen and is not also Enter for the game (which would open the
    bag in the dungeon)."""
    what = "Alt+Enter goes full screen without opening the bag"
    try:
        browser.navigate(site.page(seed=5, start="0:1", dump="150"))
        browser.wait_for("window.porutika && porutika.firstFrame", timeout=60)
        time.sleep(3)  # past the floor's banner, when the dungeon takes commands
        browser.press("Enter", "Enter", 13, hold=0.3, alt=True)
        browser.wait_for("porutika.ended || (() => { try { return porutika.readText('/tmp/dump-150.json'); }"
                         " catch (e) { return false; } })()", timeout=30)
        state = json.loads(browser.evaluate("porutika.readText('/tmp/dump-150.json')"))["play_state"]
        full = browser.evaluate("document.fullscreenElement && document.fullscreenElement.id")
        checks.expect(state == 0 and full == "screen", what, f"play state {state}, full screen: {full}")
    except BrowserError as e:
        checks.expect(False, what, str(e))
    finally:
        browser.evaluate("document.fullscreenElement ? document.exitFullscreen().then(() => 1) : 1")


def missing_features(browser, site, checks):
    """A browser without WebAssembly or IndexedDB gets a message, not a blank page."""
    for feature, word in (("WebAssembly", "WebAssembly"), ("indexedDB", "IndexedDB")):
        handle = browser.before_every_page(
            f"Object.defineProperty(window, '{feature}', {{value: undefined, configurable: true}});")
        what = f"without {feature} the page says why it cannot play"
        try:
            browser.navigate(site.page(seed=1))
            browser.wait_for("!document.getElementById('overlay').hidden && "
                             f"document.getElementById('message').textContent.includes('{word}')", timeout=20)
            checks.expect(True, what)
        except BrowserError as e:
            checks.expect(False, what, str(e))
        finally:
            browser.forget_script(handle)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--site", required=True)
    ap.add_argument("--game", required=True)
    ap.add_argument("--pack", required=True)
    ap.add_argument("--keep", help="folder for the browser's screens (default: a temporary one)")
    a = ap.parse_args()
    chromium = find_chromium()
    if not chromium:
        print("browser_test: no chromium (scripts/setup.sh --web installs it)")
        return 1
    work = tempfile.mkdtemp(prefix="porutika-web-test-")
    keep = Path(a.keep or work) / "browser"
    keep.mkdir(parents=True, exist_ok=True)
    checks = Checks(keep)
    site = Site(a.site)
    browser = Browser(chromium, profile=str(Path(work) / "profile"))
    try:
        desktop = Desktop(a.game, a.pack, work)
        frame_cases(browser, site, desktop, checks)
        save_reload_resume(browser, site, desktop, checks)
        keys_and_sound(browser, site, checks)
        gamepad(browser, site, desktop, checks)
        full_screen(browser, site, checks)
        alt_enter(browser, site, checks)
        missing_features(browser, site, checks)
        storage_refused(browser, site, checks)
    finally:
        browser.close()
        site.close()
    if checks.failures:
        print(f"browser_test: {len(checks.failures)} failed; the screens are in {keep}")
        return 1
    shutil.rmtree(work, ignore_errors=True)
    print("browser_test: all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

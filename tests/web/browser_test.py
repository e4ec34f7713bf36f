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
from fixtures import (INTO_THE_DUNGEON, RESUME, SAVE_AND_QUIT, WALK, EAT, Checks, Desktop, Site,  # noqa: E402
                      same_pixels, shot_of)
import books_cases  # noqa: E402
import screen_cases  # noqa: E402
import site_cases  # noqa: E402


# name, seed, start, keys, frames to compare, pixel format, fast clock
FRAME_CASES = [
    ("logos_to_dungeon", 3, None, INTO_THE_DUNGEON, [20, 150, 600, 1000], "565", True),
    ("logos_to_dungeon_555", 3, None, INTO_THE_DUNGEON, [150, 1000], "555", True),
    ("walk_and_dash", 5, "0:3", WALK, [100, 200], "565", True),
    ("real_clock_eat", 5, "0:1", EAT, [85, 130], "565", False),
]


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
        browser.wait_for("document.fullscreenElement && document.fullscreenElement.id === 'play'", timeout=10)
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
        checks.expect(state == 0 and full == "play", what, f"play state {state}, full screen: {full}")
    except BrowserError as e:
        checks.expect(False, what, str(e))
    finally:
        browser.evaluate("document.fullscreenElement ? document.exitFullscreen().then(() => 1) : 1")


def missing_webassembly(browser, site, checks):
    """A browser without WebAssembly gets a message, not a blank page."""
    handle = browser.before_every_page(
        "Object.defineProperty(window, 'WebAssembly', {value: undefined, configurable: true});")
    what = "without WebAssembly the page says why it cannot play"
    try:
        browser.navigate(site.page(seed=1))
        browser.wait_for("!document.getElementById('overlay').hidden && "
                         "document.getElementById('message').textContent.includes('WebAssembly')", timeout=20)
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
    ap.add_argument("--only", help="run only these groups of checks (names split by commas)")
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
    desktop = Desktop(a.game, a.pack, work)
    with_desktop = lambda f: (lambda: f(browser, site, desktop, checks))  # noqa: E731
    page_only = lambda f: (lambda: f(browser, site, checks))  # noqa: E731
    groups = [
        ("frames", with_desktop(frame_cases)),
        ("resume", with_desktop(save_reload_resume)),
        ("keys", page_only(keys_and_sound)),
        ("gamepad", with_desktop(gamepad)),
        ("fullscreen", page_only(full_screen)),
        ("alt_enter", page_only(alt_enter)),
        ("no_wasm", page_only(missing_webassembly)),
        ("storage", with_desktop(books_cases.storage_trouble)),
        ("persist", page_only(books_cases.persistence_asked)),
        ("tabs", with_desktop(books_cases.two_tabs)),
        ("lost_tab", page_only(books_cases.lost_tab_writes_nothing)),
        ("travel", with_desktop(books_cases.books_travel)),
        ("offline", lambda: site_cases.offline(browser, a.site, desktop, checks)),
        ("update", lambda: site_cases.update_while_open(browser, a.site, desktop, checks)),
        ("viewports", page_only(screen_cases.viewports)),
        ("touch", page_only(screen_cases.touch_play)),
    ]
    try:
        for name, run in groups:
            if not a.only or name in a.only.split(","):
                run()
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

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
import png  # noqa: E402
import screen_cases  # noqa: E402
import site_cases  # noqa: E402
import sound_cases  # noqa: E402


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


def canvas_now(browser):
    url = browser.evaluate("Module.canvas.toDataURL('image/png')")
    return png.read_rgb(base64.b64decode(url.split(",", 1)[1]))[2]


def pixels_apart(a, b):
    return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])


def help_overlay(browser, site, desktop, checks):
    """F1 opens the game's help overlay over the paused game (not the browser's help), Escape
    closes it, and the game then goes on exactly as the same run without it: a walk on the real
    clock, interrupted in the middle, shows the desktop's frames after it. The page's F1 button
    does the same through the same keys."""
    expected = desktop.run("overlay", 5, "0:1", WALK, [100, 200])
    for opener in ("F1", "?", "button"):
        name = f"help overlay ({opener})"
        browser.forget_site(site.url)
        browser.navigate(site.page(seed=5, start="0:1", keys=";".join(WALK), shot="100,200"))
        try:
            browser.wait_for("window.porutika && porutika.firstFrame", timeout=60)
            time.sleep(0.7)  # the walk has begun
            before = canvas_now(browser)
            if opener == "F1":
                browser.press("F1", "F1", 112)
            elif opener == "?":
                browser.call("Input.dispatchKeyEvent", session=True, type="keyDown", code="Slash", key="?",
                             text="?", windowsVirtualKeyCode=191, modifiers=8)
                browser.call("Input.dispatchKeyEvent", session=True, type="keyUp", code="Slash", key="?",
                             windowsVirtualKeyCode=191, modifiers=8)
            else:
                browser.click("gamehelp")
            time.sleep(0.6)
            shown = canvas_now(browser)
            # Long enough for frame 100 to come on a running game; only the panel's cursor moves.
            time.sleep(4)
            still = canvas_now(browser)
            early = browser.evaluate("Object.keys(porutika.shots || {}).length")
            drawn, moved = pixels_apart(before, shown), pixels_apart(shown, still)
            checks.expect(drawn > 640 * 480 // 10 and moved < 640 * 480 // 50 and early == 0,
                          f"{name}: the panel is drawn over a game that stands still",
                          f"{drawn} pixels changed, then {moved}; frames shot meanwhile: {early}")
            browser.press("Escape", "Escape", 27)
            for f in (100, 200):
                web = shot_of(browser, f, timeout=60)
                (checks.keep / f"overlay_{opener}_web_{f}.png").write_bytes(web)
                diff = same_pixels(web, (expected / f"{f}.png").read_bytes())
                checks.expect(diff is None, f"{name}: after it closed, frame {f} is the desktop's", diff)
        except BrowserError as e:
            checks.expect(False, f"{name}: opens, closes, and the game goes on", str(e))
    # F1 is the game's alone while it has the keys: the browser's own help is not opened.
    prevented = browser.evaluate("""new Promise((resolve) => {
      window.addEventListener('keydown', (e) => setTimeout(() => resolve(e.defaultPrevented)), {once: true});
      window.dispatchEvent(new KeyboardEvent('keydown', {code: 'F1', key: 'F1', cancelable: true}));
    })""")
    checks.expect(prevented is True, "F1's own browser help is prevented while the game plays")

    # Rebinding hears a key pressed in the browser, and the browser keeps the binding.
    what = "the controls screen binds Q to up, and the browser keeps it"
    settings = "(() => { try { return porutika.readText('/save/config/porutika/settings.ini'); }" \
               " catch (e) { return ''; } })()"
    try:
        browser.forget_site(site.url)
        browser.navigate(site.page(seed=5, start="0:1", frames="100000"))
        browser.wait_for("window.porutika && porutika.firstFrame", timeout=60)
        time.sleep(1)
        browser.press("F1", "F1", 112)
        for code, key, number in [("ArrowDown", "ArrowDown", 40)] * 2 + [("KeyZ", "z", 90)] * 2 + [("KeyQ", "q", 81)]:
            time.sleep(0.3)
            browser.press(code, key, number)
        browser.wait_for(settings + ".includes('up = Q, KP8')", timeout=10)
        browser.navigate(site.page(seed=5, start="0:1", frames="100000"))
        browser.wait_for("window.porutika && porutika.firstFrame", timeout=60)
        checks.expect("up = Q, KP8" in browser.evaluate(settings), what)
    except BrowserError as e:
        checks.expect(False, what, str(e))


# A standard-layout gamepad whose buttons the test presses (window.testPad.press(8, true)).
PRESSABLE_PAD = """(() => {
  const buttons = Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}));
  const pad = {id: 'test pad', index: 0, connected: true, timestamp: 1, mapping: 'standard',
               axes: [0, 0, 0, 0], buttons: buttons};
  window.testPad = {press: (b, down) => { buttons[b] = {pressed: down, touched: down, value: down ? 1 : 0};
                                          pad.timestamp++; return 1; }};
  navigator.getGamepads = () => [pad, null, null, null];
})();"""


def gamepad_back(browser, site, checks):
    """A gamepad's Back (Select) opens the help overlay and closes it again."""
    what = "a gamepad's Back opens the help overlay and closes it"
    handle = browser.before_every_page(PRESSABLE_PAD)
    try:
        browser.forget_site(site.url)
        browser.navigate(site.page(seed=5, start="0:1", frames="100000"))
        browser.wait_for("window.porutika && porutika.firstFrame", timeout=60)
        time.sleep(1)
        before = canvas_now(browser)
        pictures = []
        for _ in range(2):
            browser.evaluate("testPad.press(8, true)")
            time.sleep(0.3)
            browser.evaluate("testPad.press(8, false)")
            time.sleep(0.5)
            pictures.append(canvas_now(browser))
        # The panel covers most of the screen; the floor's banner may have faded meanwhile.
        opened, closed = pixels_apart(before, pictures[0]), pixels_apart(pictures[0], pictures[1])
        checks.expect(opened > 640 * 480 // 10 and closed > 640 * 480 // 10, what,
                      f"{opened} pixels changed when opened, {closed} when closed")
    except BrowserError as e:
        checks.expect(False, what, str(e))
    finally:
        browser.forget_script(handle)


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
        ("sound", page_only(sound_cases.sound_paths)),
        ("gamepad", with_desktop(gamepad)),
        ("overlay", with_desktop(help_overlay)),
        ("overlay_pad", page_only(gamepad_back)),
        ("fullscreen", page_only(full_screen)),
        ("alt_enter", page_only(alt_enter)),
        ("no_wasm", page_only(missing_webassembly)),
        ("storage", with_desktop(books_cases.storage_trouble)),
        ("persist", page_only(books_cases.persistence_asked)),
        ("tabs", with_desktop(books_cases.two_tabs)),
        ("lost_tab", page_only(books_cases.lost_tab_writes_nothing)),
        ("travel", with_desktop(books_cases.books_travel)),
        ("first_visit", lambda: site_cases.first_visit_bytes(browser, a.site, desktop, checks)),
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

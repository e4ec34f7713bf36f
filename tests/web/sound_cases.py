"""The game's sound in the browser: through an AudioWorklet where the browser has one, through a
ScriptProcessor where it has not; either way the audio path rests on a quiet screen and the next
sound wakes it and is heard."""
import time

from browser import BrowserError


def start_with_jingle(browser, site):
    """A player's start: a key starts the game, and its logo jingle is heard."""
    browser.forget_site(site.url)
    browser.navigate(site.page(seed=3))
    browser.wait_for("window.porutika && porutika.ready", timeout=60)
    browser.press("Space", " ", 32)
    browser.wait_for("porutika.played && porutika.played.music > 0", timeout=30)
    browser.wait_for("porutika.audioPeak > 0.05", timeout=10)


def rest_then_wake(browser):
    """Waits for the audio to rest on the quiet title, then plays the confirm sound (Z) and waits
    until loud samples come out again; an error says which step failed."""
    browser.wait_for("porutika.audioResting && porutika.audio.state === 'suspended'", timeout=60)
    browser.evaluate("porutika.audioPeak = 0")
    waves = browser.evaluate("porutika.played.waves")
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline and browser.evaluate("porutika.played.waves") == waves:
        browser.press("KeyZ", "z", 90)
        time.sleep(0.3)
    browser.wait_for("porutika.audio.state === 'running' && porutika.audioPeak > 0.02", timeout=10)


def sound_paths(browser, site, checks):
    for path, setup in [("worklet", None),
                        ("script-processor", "delete window.AudioWorkletNode;")]:
        handle = browser.before_every_page(setup) if setup else None
        try:
            start_with_jingle(browser, site)
            used = browser.evaluate("porutika.audioPath")
            checks.expect(used == path, f"{path}: the logo jingle is heard through it", f"it went through {used}")
            rest_then_wake(browser)
            checks.expect(True, f"{path}: the audio rests when quiet, and the next sound wakes it and is heard")
        except BrowserError as e:
            checks.expect(False, f"{path}: the jingle, the rest and the next sound are heard", str(e))
        finally:
            if handle:
                browser.forget_script(handle)

"""The player's books in the browser: one tab owns them (a second is refused until it takes them
over, and nothing either wrote is lost), and storage that is blocked, missing or full at the start
is played through with saving off, as a full disk is on the desktop."""
import base64
import io
import json
import shutil
import time
import zipfile

from browser import BrowserError
from fixtures import RESUME, SAVE_AND_QUIT, same_pixels, shot_of, wait_across_reload

NO_WEB_LOCKS = "Object.defineProperty(Navigator.prototype, 'locks', {value: undefined, configurable: true});"


def two_tabs(browser, site, desktop, checks):
    """Tab A plays and saves book 1 while tab B waits; B takes over, A stops, and B resumes A's
    book as the desktop resumes it. With Web Locks, and with the BroadcastChannel handshake."""
    save_dir = desktop.work / "tabs_save"
    desktop.run("tabs_save", 3, None, SAVE_AND_QUIT, [975], save_dir=save_dir)
    resumed = desktop.run("tabs_resume", 3, None, RESUME, [300], save_dir=save_dir, dumps=[300])
    expected = (resumed / "300.json").read_text()
    first = browser.session
    for how, script in (("Web Locks", None), ("a BroadcastChannel", NO_WEB_LOCKS)):
        handle = browser.before_every_page(script) if script else None
        browser.forget_site(site.url)
        second, second_target = browser.open_tab()
        if script:
            browser.use(second)
            browser.before_every_page(script)
        try:
            browser.use(first)
            browser.navigate(site.page(seed=3, keys=";".join(SAVE_AND_QUIT), fast="1"))
            browser.wait_for("window.porutika && porutika.booksLoaded", timeout=60)
            browser.use(second)
            browser.navigate(site.page(seed=3, keys=";".join(RESUME), fast="1", shot="300", dump="300"))
            browser.wait_for("porutika.refused && !document.getElementById('takeover').hidden", timeout=30)
            checks.expect(not browser.evaluate("!!porutika.started"),
                          f"{how}: a second tab does not start a game on the same books")
            browser.use(first)
            browser.wait_for("porutika.ended && !porutika.pendingSaves && porutika.saves > 0", timeout=120)
            browser.use(second)
            browser.click("takeover")
            dump = browser.wait_for("(() => { try { return porutika.readText('/tmp/dump-300.json'); }"
                                    " catch (e) { return ''; } })()", "porutika.readText('/tmp/dump-300.json')",
                                    timeout=120)
            checks.expect(dump == expected, f"{how}: the tab that took over resumes the other tab's book",
                          "the dumps differ")
            browser.use(first)
            browser.wait_for("porutika.stopped && document.getElementById('message').textContent"
                             ".includes('Another tab')", timeout=20)
            checks.expect(True, f"{how}: the first tab says another tab took the game over")
        except BrowserError as e:
            checks.expect(False, f"{how}: two tabs share the books one at a time", str(e))
        finally:
            browser.use(first)
            if script:
                browser.forget_script(handle)
            browser.close_tab(second_target)
            browser.navigate("about:blank")


def lost_tab_writes_nothing(browser, site, checks):
    """A tab whose game runs when another takes the books over stops its game and copies nothing
    more: the books the other tab reads are the ones it left."""
    first = browser.session
    browser.forget_site(site.url)
    second, second_target = browser.open_tab()
    what = "a tab that lost the books stops its game and writes no more"
    try:
        browser.navigate(site.page(seed=5, start="0:1", fast="1", frames="100000"))
        browser.wait_for("porutika.firstFrame", timeout=60)
        browser.use(second)
        browser.navigate(site.page(seed=5, start="0:1", frames="100000"))
        browser.wait_for("porutika.refused", timeout=30)
        browser.click("takeover")
        browser.wait_for("porutika.firstFrame", timeout=60)
        browser.use(first)
        browser.wait_for("porutika.stopped && porutika.ended", timeout=30)
        saves = browser.evaluate("porutika.saves || 0")
        # A write the stopped game tries now is refused, not copied over the other tab's books.
        browser.evaluate("Module.FS.writeFile('/save/scores.dat', 'x'), 1")
        refused = browser.evaluate("new Promise((r) => Module.porutika.copyBooks(() => r('copied'), () => r('refused')))")
        checks.expect(refused == "refused" and browser.evaluate("porutika.saves || 0") == saves, what, refused)
    except BrowserError as e:
        checks.expect(False, what, str(e))
    finally:
        browser.close_tab(second_target)
        browser.navigate("about:blank")


BLOCKED = ("IDBFactory.prototype.open = function () {"
           " throw new DOMException('The user denied permission to access the database.', 'SecurityError'); };")
MISSING = "Object.defineProperty(window, 'indexedDB', {value: undefined, configurable: true});"


def storage_trouble(browser, site, desktop, checks):
    """Blocked, missing or nearly full storage at the start: the game plays, the page says once
    that the books cannot be kept, and the quit prompt says the save failed, as on a full disk."""
    # A disk with room for the first save of a book and not for a second beside it.
    expected = desktop.run("full_disk", 3, None, SAVE_AND_QUIT, [1000], disk_bytes=32 * 1024)
    cases = [("blocked storage", BLOCKED, None), ("no IndexedDB", MISSING, None),
             ("a 2,000-byte quota", None, 2000), ("a 1-byte quota", None, 1)]
    for name, script, quota in cases:
        handle = browser.before_every_page(script) if script else None
        browser.forget_site(site.url)
        if quota:
            browser.limit_storage(site.url, quota)
        what = f"{name}: the game plays with saving off, and says so"
        try:
            browser.navigate(site.page(seed=3, keys=";".join(SAVE_AND_QUIT), fast="1", shot="1000"))
            web = shot_of(browser, 1000, timeout=120)
            notes = browser.evaluate("porutika.notes")
            (checks.keep / f"storage_{quota or len(name)}_1000.png").write_bytes(web)
            diff = same_pixels(web, (expected / "1000.png").read_bytes())
            checks.expect(diff is None and len(notes) == 1 and "saving is off" in notes[0]
                          and not browser.evaluate("porutika.ended"), what,
                          diff or json.dumps(notes))
        except BrowserError as e:
            checks.expect(False, what, str(e))
        finally:
            if script:
                browser.forget_script(handle)
            if quota:
                browser.limit_storage(site.url, None)


def persistence_asked(browser, site, checks):
    """The first save asks the browser to keep the books for good, and the notes say its answer."""
    browser.forget_site(site.url)
    what = "the first save asks for persistent storage and notes the answer"
    try:
        browser.navigate(site.page(seed=3, keys=";".join(SAVE_AND_QUIT), fast="1"))
        browser.wait_for("porutika.ended && porutika.saves > 0", timeout=120)
        browser.wait_for("porutika.persisted !== undefined", timeout=10)
        note = browser.evaluate("document.getElementById('storage-note').textContent")
        checks.expect("keep the books" in note, what, note)
    except BrowserError as e:
        checks.expect(False, what, str(e))


PLAYER_FILES = ["is_begun.dat", "savedat1.dat", "savedat2.dat", "savedat3.dat", "savedat4.dat",
                "ranking.dat", "scores.dat", "log.txt"]
EXPORT = """porutika.exportBooks().arrayBuffer().then((b) => {
  const u = new Uint8Array(b); let s = '';
  for (let i = 0; i < u.length; i += 8192) s += String.fromCharCode.apply(null, u.subarray(i, i + 8192));
  return btoa(s); })"""


def books_travel(browser, site, desktop, checks):
    """The browser's books exported are the desktop's save folder, byte for byte; the desktop's
    files imported into a fresh browser resume as the desktop resumes them; a damaged file is
    refused by name and the books stay as they were."""
    save_dir = desktop.work / "travel_save"
    desktop.run("travel_save", 3, None, SAVE_AND_QUIT, [975], save_dir=save_dir)
    desktop_files = {n: (save_dir / n).read_bytes() for n in PLAYER_FILES if (save_dir / n).is_file()}
    # The desktop's resumed game from a copy of the folder (the resume writes to it).
    copy = desktop.work / "travel_copy"
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(save_dir, copy)
    resumed = desktop.run("travel_resume", 3, None, RESUME, [300], save_dir=copy, dumps=[300])
    try:
        browser.forget_site(site.url)
        browser.navigate(site.page(seed=3, keys=";".join(SAVE_AND_QUIT), fast="1"))
        browser.wait_for("porutika.ended && !porutika.pendingSaves && porutika.saves > 0", timeout=120)
        exported = zipfile.ZipFile(io.BytesIO(base64.b64decode(browser.evaluate(EXPORT))))
        web_files = {i.filename: exported.read(i) for i in exported.infolist()}
        checks.expect(web_files == desktop_files, "the exported books are the desktop's save folder's files",
                      f"{sorted(web_files)} against {sorted(desktop_files)}")

        browser.forget_site(site.url)
        browser.navigate(site.page(seed=3, keys=";".join(RESUME), fast="1", dump="300"))
        browser.wait_for("porutika.firstFrame", timeout=60)
        browser.set_files("import-file", [save_dir / n for n in desktop_files])
        wait_across_reload(browser, "window.porutika && porutika.importApplied", timeout=60)
        dump = wait_across_reload(browser, "(() => { try { return porutika.readText('/tmp/dump-300.json'); }"
                                  " catch (e) { return ''; } })()", "porutika.readText('/tmp/dump-300.json')")
        checks.expect(dump == (resumed / "300.json").read_text(),
                      "the desktop's files imported into a fresh browser resume as on the desktop", "the dumps differ")

        # A damaged book in a zip: refused by its name, nothing of the zip taken.
        before = browser.evaluate("Array.from(Module.FS.readFile('/save/savedat1.dat')).join(',')")
        for name, damage in (("cut", lambda b: b[:100]), ("flipped", None)):
            bad = desktop.work / f"damaged_{name}.zip"
            with zipfile.ZipFile(bad, "w") as z:
                z.writestr("porutika/is_begun.dat", desktop_files["is_begun.dat"])
                z.writestr("porutika/savedat1.dat", damage(desktop_files["savedat1.dat"]) if damage
                           else desktop_files["savedat1.dat"])
            if not damage:  # a byte of the stored file changed after its checksum was taken
                raw = bytearray(bad.read_bytes())
                at = raw.find(desktop_files["savedat1.dat"][:64])
                raw[at + 40] ^= 0xFF
                bad.write_bytes(bytes(raw))
            browser.evaluate("porutika.importRefused = undefined, 1")
            browser.set_files("import-file", [bad])
            refused = browser.wait_for("porutika.importRefused", "porutika.importRefused", timeout=20)
            after = browser.evaluate("Array.from(Module.FS.readFile('/save/savedat1.dat')).join(',')")
            checks.expect("savedat1.dat" in refused and after == before,
                          f"a {name} save book in a zip is refused by name and nothing is imported", refused)
    except BrowserError as e:
        checks.expect(False, "the books travel between the browser and the desktop", str(e))

"""The site kept by its service worker: a first visit downloads the site once, after it the game
starts with the server gone, and a new version of the site put up while a tab is open is taken
whole, when the player asks, while the open tab goes on with the version it started (never a mix
of two)."""
import shutil
import sys
from pathlib import Path

from browser import BrowserError
from fixtures import Site, same_pixels, shot_of, wait_across_reload

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))
import make_site  # noqa: E402

READY = ("window.porutika && porutika.offlineReady && navigator.serviceWorker.controller && "
         "porutika.firstFrame")


def offline(browser, site_dir, desktop, checks):
    expected = desktop.run("offline", 5, "0:1", [], [100])
    folder = desktop.work / "offline_site"
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(site_dir, folder)
    served = Site(str(folder))
    what = "after one visit the game starts with the server gone"
    try:
        browser.navigate(served.page(seed=5, start="0:1", fast="1", frames="200"))
        browser.wait_for(READY, timeout=60)
        # Every file is kept before the worker takes the page over; the rest of the pack too.
        browser.wait_for("porutika.packComplete", timeout=60)
        served.close()
        served = None
        browser.navigate(browser.evaluate("location.href").replace("frames=200", "shot=100"))
        web = shot_of(browser, 100, timeout=60)
        diff = same_pixels(web, (expected / "100.png").read_bytes())
        checks.expect(diff is None, what, diff)
    except BrowserError as e:
        checks.expect(False, what, str(e))
    finally:
        if served:
            served.close()
        browser.navigate("about:blank")


def first_visit_bytes(browser, site_dir, desktop, checks):
    """A first visit, until the site is kept offline, downloads about the site's size: the service
    worker takes what the page fetched instead of fetching it again, but only the bytes of its own
    version (a stale copy left where the page keeps them is fetched anew)."""
    folder = desktop.work / "first_visit_site"
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(site_dir, folder)
    tally = desktop.work / "first_visit_tally.txt"
    tally.unlink(missing_ok=True)
    served = Site(str(folder), tally=tally)
    what = "a first visit downloads the site once"
    try:
        # A copy of another version's style sheet where the page keeps what it fetched.
        browser.navigate(served.url + "manifest.webmanifest")
        browser.evaluate("caches.open('porutika.first-visit').then((c) => c.put('style.css',"
                         " new Response('/* another version */'))).then(() => 1)")
        tally.unlink(missing_ok=True)  # what the visit itself downloads, from here on
        browser.navigate(served.page(seed=5, start="0:1", fast="1", frames="100000"))
        browser.wait_for(READY + " && porutika.packComplete", timeout=90)
        kept = browser.evaluate("fetch('style.css').then((r) => r.text())")
        checks.expect(kept == (folder / "style.css").read_text(),
                      "the service worker keeps only its own version's files", kept[:80])
        site_bytes = sum(p.stat().st_size for p in folder.rglob("*") if p.is_file())
        sent = [line.rsplit(" ", 1) for line in tally.read_text().splitlines()]
        sent_bytes = sum(int(n) for _, n in sent)
        files = {p for p, _ in sent}
        # Each file at least once; the page's own few files (and the page itself, as "./") twice.
        checks.expect(len(files) == sum(1 for p in folder.rglob("*") if p.is_file()) + 1 and
                      site_bytes <= sent_bytes <= site_bytes * 1.1, what,
                      f"{sent_bytes} bytes in {len(sent)} downloads of {len(files)} files for a site of {site_bytes}")
    except BrowserError as e:
        checks.expect(False, what, str(e))
    finally:
        served.close()
        browser.navigate("about:blank")


def update_while_open(browser, site_dir, desktop, checks):
    folder = desktop.work / "update_site"
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(site_dir, folder)
    served = Site(str(folder))
    try:
        browser.navigate(served.page(seed=5, start="0:1", frames="100000"))
        browser.wait_for(READY, timeout=60)
        # The new version: another page, and a service worker stamped for it.
        index = folder / "index.html"
        index.write_text(index.read_text().replace("</body>", "<!-- the second version -->\n</body>"))
        make_site.stamp_service_worker(folder, ROOT / "web" / "sw.js")
        browser.evaluate("porutika.checkForUpdate().then(() => 1)")
        browser.wait_for("porutika.updateReady && !document.getElementById('update').hidden", timeout=60)
        old = browser.evaluate("fetch('index.html').then((r) => r.text())")
        running = browser.evaluate("!porutika.ended && !porutika.error")
        checks.expect("second version" not in old and running,
                      "a tab open during an update goes on with the version it started, and offers the new one")
        browser.click("update")
        wait_across_reload(browser, "document.documentElement.outerHTML.includes('the second version') && " + READY)
        caches = browser.evaluate("caches.keys()")
        checks.expect(len([c for c in caches if c.startswith("porutika-")]) == 1,
                      "the update replaces the kept site whole", str(caches))
    except BrowserError as e:
        checks.expect(False, "the site updates while a tab is open", str(e))
    finally:
        served.close()
        browser.navigate("about:blank")

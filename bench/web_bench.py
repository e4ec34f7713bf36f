#!/usr/bin/env python3
"""Figures of the browser build, run after ./web.sh --build-only: the size of the site (game,
page, pack), the time from loading the page to its first frame in headless Chromium, a first visit
on a slow link (4 Mbit/s, 40 ms) timed to the start prompt, and one dungeon frame in the browser
against the native frame benchmark (build/porutika_bench)."""
import json
import os
import statistics
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "web"))
from browser import Browser, find_chromium  # noqa: E402
from fixtures import Site  # noqa: E402

BENCH_PAGE = """<!doctype html><meta charset="utf-8"><title>frame bench</title>
<script>var Module = {print: function (t) { window.benchOut = (window.benchOut || '') + t + '\\n'; }};</script>
<script src="web_frame_bench.js"></script>
"""


def size_of(paths):
    return sum(p.stat().st_size for p in paths)


def main():
    site = ROOT / "build-web" / "site"
    if not (site / "porutika.wasm.gz").exists():
        print("web_bench: build the site first (./web.sh --build-only)")
        return 1
    env = dict(os.environ, NODE_PATH="/usr/share/nodejs")
    subprocess.run(["cmake", "--build", str(ROOT / "build-web"), "--target", "web_frame_bench"],
                   check=True, env=env, stdout=subprocess.DEVNULL)
    (ROOT / "build-web" / "frame_bench.html").write_text(BENCH_PAGE)

    wasm, js = site / "porutika.wasm.gz", site / "porutika.js.gz"
    pack = list((site / "pack").iterdir())
    page = [p for p in site.iterdir() if p.is_file() and p not in (wasm, js)]
    total = size_of([wasm, js] + page + pack)
    listing = json.loads((site / "pack" / "files.json").read_text())
    unpacked = sum(f["size"] for f in listing)
    first = sum(f["packed"] for f in listing if f.get("first"))
    print(f"site: {total / 1e6:.2f} MB as served = wasm {wasm.stat().st_size / 1e3:.0f} kB + js "
          f"{js.stat().st_size / 1e3:.0f} kB (gzip) + page, icons and service worker {size_of(page) / 1e3:.0f} kB"
          f" + pack {size_of(pack) / 1e6:.2f} MB (gzip; {unpacked / 1e6:.1f} MB unpacked; the logos'"
          f" {first / 1e3:.0f} kB first)")

    browser = Browser(find_chromium())
    served, bench_served = Site(str(site)), Site(str(ROOT / "build-web"))
    try:
        firsts = []
        for _ in range(3):
            browser.forget_site(served.url, kinds="all")
            browser.navigate(served.page(seed=1, frames=100000))
            firsts.append(browser.wait_for("window.porutika && porutika.firstFrame", "porutika.firstFrame"))
        print(f"page load to first frame: {statistics.median(firsts):.0f} ms (median of 3, served from 127.0.0.1)")
        slow = []
        browser.call("Network.enable", session=True)
        for _ in range(3):
            # A first visit on a slow link: nothing cached, 4 Mbit/s down, 40 ms each way.
            browser.forget_site(served.url, kinds="all")
            browser.call("Network.clearBrowserCache", session=True)
            browser.call("Network.emulateNetworkConditions", session=True, offline=False, latency=40,
                         downloadThroughput=4e6 / 8, uploadThroughput=1e6 / 8)
            browser.navigate(served.page(seed=1), timeout=120)
            slow.append(browser.wait_for("window.porutika && porutika.prompt", "porutika.prompt", timeout=120))
            slow_all = browser.wait_for("porutika.packComplete", "performance.now()", timeout=300)
            browser.call("Network.emulateNetworkConditions", session=True, offline=False, latency=0,
                         downloadThroughput=-1, uploadThroughput=-1)
        print(f"first visit at 4 Mbit/s and 40 ms: the start prompt after {statistics.median(slow) / 1e3:.2f} s"
              f" (median of 3: {', '.join(f'{t / 1e3:.2f}' for t in slow)}); the whole pack in after"
              f" {slow_all / 1e3:.1f} s (last run)")
        browser.navigate(bench_served.url + "frame_bench.html")
        out = browser.wait_for("window.benchOut && benchOut.includes('percent')", "benchOut", timeout=120)
    finally:
        browser.close()
        served.close()
        bench_served.close()
    web = dict(line.split() for line in out.strip().splitlines())
    native = subprocess.run([str(ROOT / "build" / "porutika_bench"), "--benchmark_filter=BM_DungeonFrame",
                             "--benchmark_format=json"], check=True, capture_output=True, text=True)
    runs = [b["real_time"] for b in json.loads(native.stdout)["benchmarks"] if b.get("run_type") == "iteration"]
    native_us = statistics.median(runs)
    web_us = float(web["dungeon_frame_us"])
    print(f"dungeon frame: browser {web_us:.0f} us ({web['percent_of_frame_period']} % of the frame period), "
          f"native {native_us:.0f} us; the browser takes {web_us / native_us:.1f}x as long")
    return 0


if __name__ == "__main__":
    sys.exit(main())

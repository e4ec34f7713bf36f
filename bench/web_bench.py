#!/usr/bin/env python3
"""Figures of the browser build, run after ./web.sh --build-only: the size of the site (game,
page, pack), the time from loading the page to its first frame in headless Chromium, and one
dungeon frame in the browser against the native frame benchmark (build/porutika_bench)."""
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
    if not (site / "porutika.wasm").exists():
        print("web_bench: build the site first (./web.sh --build-only)")
        return 1
    env = dict(os.environ, NODE_PATH="/usr/share/nodejs")
    subprocess.run(["cmake", "--build", str(ROOT / "build-web"), "--target", "web_frame_bench"],
                   check=True, env=env, stdout=subprocess.DEVNULL)
    (ROOT / "build-web" / "frame_bench.html").write_text(BENCH_PAGE)

    wasm, js = site / "porutika.wasm", site / "porutika.js"
    page = [site / n for n in ("index.html", "page.js", "style.css")]
    pack = list((site / "pack").iterdir())
    total = size_of([wasm, js] + page + pack)
    unpacked = sum(f["size"] for f in json.loads((site / "pack" / "files.json").read_text()))
    print(f"site: {total / 1e6:.2f} MB = wasm {wasm.stat().st_size / 1e6:.2f} MB + js "
          f"{js.stat().st_size / 1e3:.0f} kB + page {size_of(page) / 1e3:.0f} kB + pack "
          f"{size_of(pack) / 1e6:.2f} MB (gzip; {unpacked / 1e6:.1f} MB unpacked)")

    browser = Browser(find_chromium())
    served, bench_served = Site(str(site)), Site(str(ROOT / "build-web"))
    try:
        firsts = []
        for _ in range(3):
            browser.forget_site(served.url)
            browser.navigate(served.page(seed=1, frames=100000))
            firsts.append(browser.wait_for("window.porutika && porutika.firstFrame", "porutika.firstFrame"))
        print(f"page load to first frame: {statistics.median(firsts):.0f} ms (median of 3, served from 127.0.0.1)")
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

#!/usr/bin/env python3
"""Puts the browser site together: the page, the compiled game, and the pack gzip-compressed file
by file with a list of its files (pack/files.json) for the page's loader."""
import argparse
import gzip
import json
import shutil
from pathlib import Path

PAGE_FILES = ["index.html", "page.js", "style.css"]
GAME_FILES = ["porutika.js", "porutika.wasm"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--wasm", required=True, help="the Emscripten build folder")
    ap.add_argument("--pack", required=True, help="the generated asset pack")
    ap.add_argument("--page", required=True, help="the folder of the page's sources")
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    out = Path(a.out)
    (out / "pack").mkdir(parents=True, exist_ok=True)
    for old in (out / "pack").glob("*.gz"):
        old.unlink()
    for name in PAGE_FILES:
        shutil.copyfile(Path(a.page) / name, out / name)
    for name in GAME_FILES:
        shutil.copyfile(Path(a.wasm) / name, out / name)
    listing = []
    for f in sorted(Path(a.pack).iterdir()):
        if not f.is_file() or f.name.startswith("."):
            continue
        packed = gzip.compress(f.read_bytes(), compresslevel=9, mtime=0)
        (out / "pack" / (f.name + ".gz")).write_bytes(packed)
        listing.append({"name": f.name, "size": f.stat().st_size, "packed": len(packed)})
    (out / "pack" / "files.json").write_text(json.dumps(listing, indent=0) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Puts the browser site together: the page, the compiled game and the pack, each gzip-compressed
file by file (the page unpacks them; a host may also send them with Content-Encoding: gzip), a
list of the pack's files in the order the game first opens them (pack/files.json), the icons,
and a service worker stamped with the site's version and every file it keeps offline."""
import argparse
import gzip
import hashlib
import json
import shutil
from pathlib import Path

PAGE_FILES = ["index.html", "page.js", "tab_lock.js", "touch_pad.js", "books_transfer.js", "sound_worklet.js",
              "style.css", "manifest.webmanifest"]
GAME_FILES = ["porutika.js", "porutika.wasm"]
ICONS = ["icon_32.png", "icon_64.png", "icon_128.png", "icon_256.png"]
# What the game opens first, in order: its tables and font, then the logos. The rest of the list
# is the title, the opening and the first floor; every other file follows by name. Only the order
# of arrival depends on it: a file the game opens before it arrived waits for it.
FIRST_FILES = ["custom.dat", "itemexis.dat", "itemdoc.dat", "itemsubn.dat", "item.dat", "fonts.bmp",
               "sorin.opx", "kd_logo.mid", "velumar.bmp", "olvanto.bmp", "logo.wav"]
SOON_FILES = ["tufiru01.opx", "n_title2.bmp", "n_title3.opx", "n_title4.opx", "n_title1.opx",
              "snd005.wav", "is_begun.dat", "n_opg01.opx", "n_title5.opx"]


def pack(bytes_):
    return gzip.compress(bytes_, compresslevel=9, mtime=0)


def digests(data):
    """The hashes the service worker knows a file by: of its bytes and, for a gzip file, of the
    bytes unpacked (what a host that sends it with Content-Encoding: gzip hands over)."""
    found = [hashlib.sha256(data).hexdigest()[:32]]
    if data[:2] == b"\x1f\x8b":
        found.append(hashlib.sha256(gzip.decompress(data)).hexdigest()[:32])
    return found


def stamp_service_worker(out, template):
    """Writes sw.js for the site in `out`: its version is a hash of every other file's bytes, and
    it lists every file with the hashes of its bytes."""
    out = Path(out)
    files = sorted(p.relative_to(out).as_posix() for p in out.rglob("*")
                   if p.is_file() and p.name != "sw.js")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    listing = [["./", digests((out / "index.html").read_bytes())]]
    listing += [[name, digests((out / name).read_bytes())] for name in files]
    text = Path(template).read_text().replace("@VERSION@", digest.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(listing))
    (out / "sw.js").write_text(text)
    return digest.hexdigest()[:16]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--wasm", required=True, help="the Emscripten build folder")
    ap.add_argument("--pack", required=True, help="the generated asset pack")
    ap.add_argument("--page", required=True, help="the folder of the page's sources")
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    out, page, pack_dir = Path(a.out), Path(a.page), Path(a.pack)
    (out / "pack").mkdir(parents=True, exist_ok=True)
    for old in (out / "pack").glob("*.gz"):
        old.unlink()
    for name in PAGE_FILES:
        shutil.copyfile(page / name, out / name)
    for name in GAME_FILES:
        (out / (name + ".gz")).write_bytes(pack((Path(a.wasm) / name).read_bytes()))
    for name in ICONS:
        shutil.copyfile(pack_dir / name, out / name)
    files = {f.name: f for f in pack_dir.iterdir() if f.is_file() and not f.name.startswith(".")}
    order = [n for n in FIRST_FILES + SOON_FILES if n in files]
    order += sorted(n for n in files if n not in order)
    listing = []
    for name in order:
        data = files[name].read_bytes()
        packed = pack(data)
        (out / "pack" / (name + ".gz")).write_bytes(packed)
        entry = {"name": name, "size": len(data), "packed": len(packed)}
        if name in FIRST_FILES:
            entry["first"] = True
        listing.append(entry)
    (out / "pack" / "files.json").write_text(json.dumps(listing, indent=0) + "\n")
    stamp_service_worker(out, page / "sw.js")


if __name__ == "__main__":
    main()

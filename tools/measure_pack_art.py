#!/usr/bin/env python3
"""Measures the pictures of a built pack the way the art review reads them.

  tools/measure_pack_art.py [PACKDIR]        (PACKDIR defaults to build/pack)

Prints, for the colours the game sees (RGB565, the colour key left out):
  - the distinct colours of the whole pack (every .opx and 16-colour .bmp but the font sheet),
    and of the tiles and sprites alone;
  - per floor theme: the colours of its strip (floor00N) and of its background (fish_00N), the
    mean luminance of wall top, room floor, corridor and wall face, whether top > floor > face
    holds, and the cat's and the partner's luminance distance from the room floor;
  - the darkness cell (ptns03 at (528, 128), 16 x 12): the share it covers, its luminance range;
  - per story picture: its colours, the share of 2 x 2 blocks that are checkerboards (a b / b a,
    a != b) and the share of pixels unlike all four neighbours (lone pixels).
Plain Python, no packages: the pack's own file forms are simple enough to read directly.
"""
import os
import struct
import sys
from array import array

W, H = 0, 1


def read_opx(path):
    data = open(path, "rb").read()
    w, h = struct.unpack_from("<HH", data, 0)
    px = array("H")
    px.frombytes(data[4:4 + 2 * w * h])
    if sys.byteorder != "little":
        px.byteswap()
    rows = [px[(h - 1 - y) * w:(h - y) * w] for y in range(h)]  # stored bottom row first
    return w, h, rows


def read_bmp4(path):
    data = open(path, "rb").read()
    offset = struct.unpack_from("<I", data, 10)[0]
    w, h = struct.unpack_from("<ii", data, 18)
    pal = []
    for i in range(16):
        b, g, r, _ = data[54 + 4 * i:58 + 4 * i]
        # counted as the .opx pictures store colours, so one master colour counts once in both forms
        pal.append(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3))
    stride = ((w + 7) // 8) * 4
    rows = []
    for y in range(h):
        row = data[offset + (h - 1 - y) * stride:]
        rows.append(array("H", (pal[(row[x >> 1] >> (4 if x % 2 == 0 else 0)) & 15] for x in range(w))))
    return w, h, rows


def rgb(p):
    return ((p >> 11) & 31) * 255 // 31, ((p >> 5) & 63) * 255 // 63, (p & 31) * 255 // 31


def luma(p):
    r, g, b = rgb(p)
    return 0.299 * r + 0.587 * g + 0.114 * b


def colours(rows, x0=0, y0=0, w=None, h=None):
    w = len(rows[0]) - x0 if w is None else w
    h = len(rows) - y0 if h is None else h
    s = set()
    for y in range(y0, y0 + h):
        s.update(rows[y][x0:x0 + w])
    s.discard(0)
    return s


def mean_luma(rows, x0, y0, w, h):
    total, n = 0.0, 0
    for y in range(y0, y0 + h):
        for p in rows[y][x0:x0 + w]:
            if p:
                total += luma(p)
                n += 1
    return total / n if n else 0.0


def dither_shares(rows):
    h, w = len(rows), len(rows[0])
    checker = blocks = lone = opaque = 0
    for y in range(h - 1):
        a_row, b_row = rows[y], rows[y + 1]
        for x in range(w - 1):
            a, b, c, d = a_row[x], a_row[x + 1], b_row[x], b_row[x + 1]
            if a and b and c and d:
                blocks += 1
                if a == d and b == c and a != b:
                    checker += 1
    for y in range(1, h - 1):
        up, row, down = rows[y - 1], rows[y], rows[y + 1]
        for x in range(1, w - 1):
            p = row[x]
            if not p:
                continue
            opaque += 1
            if p != row[x - 1] and p != row[x + 1] and p != up[x] and p != down[x]:
                lone += 1
    return (100.0 * checker / blocks if blocks else 0.0), (100.0 * lone / opaque if opaque else 0.0)


def darkness_line(rows):
    """The overlay laid keyed over floor out of sight: what it covers and how even its shade is."""
    px = [rows[y][x] for y in range(128, 140) for x in range(528, 544)]
    covered = [p for p in px if p]
    lumas = [luma(p) for p in covered] or [0.0]
    return (f"darkness cell: covers {100.0 * len(covered) / len(px):.0f} %, {len(set(covered))} colours, "
            f"luminance {min(lumas):.0f} ... {max(lumas):.0f}")


def figures_above_shadow_line(pictures):
    """The cat's and the partner's standing front frames above the rows their contact shadows lie in
    (the cat's oval from row 57 of her 64, the partner's from row 42 of its 48), against each room floor."""
    cat = mean_luma(pictures["ptns01"][2], 0, 0, 48, 57)
    partner = mean_luma(pictures["ptns13"][2], 0, 0, 48, 42)
    rooms = [mean_luma(pictures[f"floor00{t}"][2], 144, 0, 48, 36) for t in range(1, 8)]
    least = min(min(abs(cat - r), abs(partner - r)) for r in rooms)
    return (f"figures without their contact shadows: cat {cat:.0f}, partner {partner:.0f}; "
            f"least distance from a room floor {least:.0f}")


STORY_PREFIXES = ("n_opg", "nnnn", "n01_", "n02_", "gameover", "tufied", "gamesc", "tufiru", "n_title1", "sorin")
SHEET_PREFIXES = ("ptns", "floor", "fish_", "nface")


def main():
    if len(sys.argv) > 1 and sys.argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return
    pack = sys.argv[1] if len(sys.argv) > 1 else "build/pack"
    pictures = {}
    for name in sorted(os.listdir(pack)):
        path = os.path.join(pack, name)
        if name.endswith(".opx"):
            pictures[name[:-4]] = read_opx(path)
        elif name.endswith(".bmp") and not name.startswith("font") and name != "window_icon.bmp":
            pictures[name[:-4]] = read_bmp4(path)
    everything, sheets = set(), set()
    for name, (_, _, rows) in pictures.items():
        cs = colours(rows)
        everything |= cs
        if name.startswith(SHEET_PREFIXES):
            sheets |= cs
    print(f"pack: {len(pictures)} pictures, {len(everything)} colours in all (font sheets and icons left out)")
    print(f"tiles and sprites: {len(sheets)} colours")

    # The cat's standing frames (ptns01 row 0) and the partner's (ptns13 row 0), as they stand on a floor.
    cat = mean_luma(pictures["ptns01"][2], 0, 0, 48, 64) if "ptns01" in pictures else 0
    partner = mean_luma(pictures["ptns13"][2], 0, 0, 48, 64) if "ptns13" in pictures else 0
    print(f"cat mean luminance {cat:.0f}, partner {partner:.0f}")
    print("theme  strip bg  | top   room  corr  face | top>room>face | cat-room partner-room")
    worst_contrast = 999
    ordered_all = True
    for t in range(1, 8):
        _, _, strip = pictures[f"floor00{t}"]
        _, _, back = pictures[f"fish_00{t}"]
        top = (mean_luma(strip, 96, 0, 48, 36) + mean_luma(strip, 192, 0, 48, 36)) / 2
        face = mean_luma(strip, 48, 0, 48, 31)  # the last five rows are the floor in the wall's shadow
        corr = mean_luma(strip, 0, 0, 48, 36)
        room = mean_luma(strip, 144, 0, 48, 36)
        ordered = top > room > face and top > corr > face
        ordered_all &= ordered
        worst_contrast = min(worst_contrast, abs(cat - room), abs(partner - room))
        print(f"  {t}    {len(colours(strip)):4d} {len(colours(back)):3d} | {top:5.0f} {room:5.0f} {corr:5.0f} {face:5.0f} |"
              f" {'yes' if ordered else 'NO ':3s}           | {abs(cat - room):5.0f} {abs(partner - room):8.0f}")
    print(f"value order holds in every theme: {'yes' if ordered_all else 'no'}; least figure-floor distance {worst_contrast:.0f}")

    print(figures_above_shadow_line(pictures))
    print(darkness_line(pictures["ptns03"][2]) if "ptns03" in pictures else "darkness: no ptns03")

    print("story picture   colours  checker%  lone%")
    worst_checker = worst_lone = 0.0
    for name, (_, _, rows) in pictures.items():
        if not name.startswith(STORY_PREFIXES):
            continue
        checker, lone = dither_shares(rows)
        worst_checker, worst_lone = max(worst_checker, checker), max(worst_lone, lone)
        print(f"  {name:12s} {len(colours(rows)):6d}   {checker:6.1f}  {lone:6.1f}")
    print(f"story pictures: most checker blocks {worst_checker:.1f} %, most lone pixels {worst_lone:.1f} %")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Measures the pack's waves the way a listener's ears are judged by numbers.

    tools/measure_pack_sound.py [PACK_DIR] [--voices assets/sounds/voices.txt] [--csv FILE]

For every .wav in PACK_DIR (default build/pack):
  active   active loudness: RMS over the 50 ms windows whose own RMS is above -40 dBFS, in dBFS
  peak     the largest sample, dBFS
  >4k      share of the energy above 4 kHz, per cent (the brightness of a voice, the hiss of a gas)
  >6k      share above 6 kHz, per cent
  roll95   the frequency below which 95 % of the energy lies, Hz
  dc       the mean sample as a fraction of full scale
  ends     the first and last samples
  top      the loudest 2 ms above 7 kHz against the loudest 2 ms of the whole file, dB: a snap, a
           tick or a full-range crack shows as a figure near 0; a soft, rounded sound stays far below
           (the pack tests hold the sounds heard most under -40)
and for the voice lines (the files named in voices.txt):
  f0       median pitch of the voiced frames, Hz
  move     pitch movement inside vowels: the median, over 60 ms pieces of the voiced stretches, of
           how far the pitch moves inside the piece (highest less lowest), in cents
  wobble   the same pieces' unsteadiness: the standard deviation of the pitch about the piece's
           own straight line, in cents (jitter, flutter and vibrato without the melody)
  flat     the share of 40 ms pieces in which the pitch moves less than 15 cents, per cent: a
           voice that holds each syllable on one note and steps between them scores high
  range    the median spread (10th to 90th percentile) of the pitch inside a stretch, cents
  motion   pitch motion inside vowels: the standard deviation, over the voiced stretches, of the
           pitch's departure from its own 150 ms running mean (narrower at a stretch's ends), in cents (the melody's slow line
           taken out; at seven or eight morae a second the mora-to-mora melody still passes it)
  vowel    pitch motion inside each vowel's core (its loud voiced body, at least 40 ms): the
           standard deviation of the pitch about the core's mean, in cents, the median over the
           cores (a syllable held on one note reads a few cents; glides, arches and sways raise it)
  hiss     the loudness of the hissed consonants against the vowels: the median RMS of the 10 ms
           frames with most of their energy above 3 kHz, less that of the voiced frames, in dB
  comb     how deep the harmonic comb is at 4-8 kHz: over the loud voiced 40 ms frames, the mean
           power at the harmonics against the mean power halfway between them, in dB, the median
           over the frames (about 0 where the top of the voice is noise, above 10 where it is tone)
  end      for lines ending in "?": the final rise, the pitch where the voice ends against its
           lowest point in the 400 ms before, in semitones (a question should rise
           clearly); "-" otherwise
Then the spread of the active loudness over all files (largest minus smallest), the files
furthest from the median, and the voices' figures per speaker (the line's first speaker).
Needs python3-numpy.
"""
import argparse
import math
import os
import sys
import wave

try:
    import numpy as np
except ImportError:
    sys.exit("needs numpy: apt-get install python3-numpy, then run it with /usr/bin/python3")

WINDOW = 0.05
GATE_DB = -40.0


def read_wave(path):
    with wave.open(path, "rb") as w:
        rate, width, channels = w.getframerate(), w.getsampwidth(), w.getnchannels()
        data = w.readframes(w.getnframes())
    if width == 2:
        x = np.frombuffer(data, dtype="<i2").astype(np.float64) / 32768.0
    elif width == 1:
        x = (np.frombuffer(data, dtype=np.uint8).astype(np.float64) - 128) / 128.0
    else:
        raise ValueError(f"{path}: {8 * width}-bit samples")
    if channels > 1:
        x = x.reshape(-1, channels).mean(axis=1)
    return rate, x


def db(power):
    return 10 * math.log10(max(power, 1e-20))


def active_rms(x, rate):
    n = max(1, int(WINDOW * rate))
    powers = [float(np.mean(x[i:i + n] ** 2)) for i in range(0, len(x) - n + 1, n)] or [float(np.mean(x ** 2))]
    loud = [p for p in powers if db(p) > GATE_DB]
    return db(np.mean(loud)) if loud else float("-inf")


def spectrum_shares(x, rate):
    n = 1024
    if len(x) < n:
        x = np.pad(x, (0, n - len(x)))
    win = np.hanning(n)
    total = np.zeros(n // 2 + 1)
    for i in range(0, len(x) - n + 1, n // 2):
        total += np.abs(np.fft.rfft(x[i:i + n] * win)) ** 2
    freqs = np.fft.rfftfreq(n, 1 / rate)
    energy = total.sum() or 1.0
    cumulative = np.cumsum(total) / energy
    roll = float(freqs[np.searchsorted(cumulative, 0.95)])
    return 100 * total[freqs > 4000].sum() / energy, 100 * total[freqs > 6000].sum() / energy, roll


def top_octave_db(x, rate, cutoff=7000.0):
    """The loudest 2 ms above `cutoff` against the loudest 2 ms of the whole, dB."""
    spectrum = np.fft.rfft(x)
    spectrum[np.fft.rfftfreq(len(x), 1 / rate) < cutoff] = 0
    top = np.fft.irfft(spectrum, len(x))
    n = max(1, int(0.002 * rate))
    frames = range(0, max(1, len(x) - n + 1), n)
    loudest = max(float(np.sum(x[i:i + n] ** 2)) for i in frames)
    loudest_top = max(float(np.sum(top[i:i + n] ** 2)) for i in frames)
    return db(loudest_top) - db(loudest)


def pitch_track(x, rate, lo=70.0, hi=1000.0):
    """Pitch every 5 ms by a normalised difference function (the YIN method); 0 where unvoiced."""
    frame, hop = int(0.03 * rate), int(0.005 * rate)
    min_lag, max_lag = int(rate / hi), min(int(rate / lo), frame - 1)
    gate = 10 ** (-35 / 20) * max(np.max(np.abs(x)), 1e-9)
    out = []
    for start in range(0, len(x) - 2 * frame, hop):
        a = x[start:start + frame]
        if np.sqrt(np.mean(a ** 2)) < gate:
            out.append(0.0)
            continue
        b = x[start:start + 2 * frame]
        d = np.array([np.sum((a - b[lag:lag + frame]) ** 2) for lag in range(max_lag + 1)])
        cmnd = np.ones_like(d)
        cmnd[1:] = d[1:] * np.arange(1, len(d)) / np.maximum(np.cumsum(d[1:]), 1e-12)
        below = np.where(cmnd[min_lag:] < 0.25)[0]
        if len(below) == 0:
            out.append(0.0)
            continue
        lag = below[0] + min_lag
        while lag + 1 < len(cmnd) and cmnd[lag + 1] < cmnd[lag]:
            lag += 1
        # a parabola through the dip and its neighbours places it between samples
        if 1 <= lag < len(cmnd) - 1:
            l, c, r = cmnd[lag - 1], cmnd[lag], cmnd[lag + 1]
            shift = 0.5 * (l - r) / (l - 2 * c + r) if (l - 2 * c + r) != 0 else 0
        else:
            shift = 0
        out.append(rate / (lag + shift))
    return np.array(out)


def voiced_stretches(track, min_frames=12):
    runs, start = [], None
    for i, f in enumerate(list(track) + [0.0]):
        if f > 0 and start is None:
            start = i
        elif f <= 0 and start is not None:
            if i - start >= min_frames:
                run = np.array(track[start:i])
                # the tracker's octave slips folded back into the stretch's own register
                middle = np.median(run)
                runs.append(np.where(run > 1.6 * middle, run / 2, np.where(run < middle / 1.6, run * 2, run)))
            start = None
    return runs


def pitch_figures(x, rate):
    track = pitch_track(x, rate)
    runs = voiced_stretches(track)
    if not runs:
        return None
    hiss = hiss_level(x, rate, track)
    nucleus = vowel_motion(x, rate, track)
    moves, wobbles, ranges, flats, departures = [], [], [], [], []
    for r in runs:
        cents = 1200 * np.log2(r / np.median(r))
        # the running mean over 150 ms (30 frames), narrower where the stretch ends
        mean = np.array([np.mean(cents[max(0, i - 15):i + 15]) for i in range(len(cents))])
        departure = cents - mean
        departures.extend(departure[np.abs(departure) < 300])  # not the tracker's slips
        ranges.append(float(np.percentile(cents, 90) - np.percentile(cents, 10)))
        # 60 ms pieces, each about its own straight line: the wobble of a held vowel, not the
        # steps of the melody from mora to mora
        for i in range(0, len(cents) - 7, 4):
            flats.append(float(np.max(cents[i:i + 8]) - np.min(cents[i:i + 8])) < 15)
        t = np.arange(12)
        for i in range(0, len(cents) - 11, 6):
            piece = cents[i:i + 12]
            moves.append(float(np.max(piece) - np.min(piece)))
            wobbles.append(float(np.std(piece - np.polyval(np.polyfit(t, piece, 1), t))))
    # the final rise: where the voice ends against its lowest point in the 400 ms before (a
    # question lifts off from there, across any consonants on the way)
    last_voiced = np.nonzero(track > 0)[0][-1]
    window = track[max(0, last_voiced - 79):last_voiced + 1]
    tail = window[window > 0]
    middle = np.median(tail)
    tail = np.where(tail > 1.85 * middle, tail / 2, np.where(tail < middle / 1.85, tail * 2, tail))
    smooth = np.array([np.median(tail[max(0, i - 2):i + 3]) for i in range(len(tail))])
    rise = 12 * math.log2(np.median(tail[-4:]) / np.min(smooth))
    voiced = track[track > 0]
    return {
        "f0": float(np.median(voiced)),
        "move": float(np.median(moves)) if moves else float("nan"),
        "wobble": float(np.median(wobbles)) if wobbles else float("nan"),
        "flat": 100 * float(np.mean(flats)) if flats else float("nan"),
        "range": float(np.median(ranges)) if ranges else float("nan"),
        "motion": float(np.std(departures)) if departures else float("nan"),
        "rise": rise,
        "hiss": hiss,
        "nucleus": nucleus,
        "comb": comb_depth(x, rate),
    }


def comb_depth(x, rate):
    """How far the harmonics at 4-8 kHz stand above the gaps between them (see the notes above)."""
    n = int(0.04 * rate)
    size = 8192
    freqs = np.fft.rfftfreq(size, 1 / rate)
    win = np.hanning(n)
    depths = []
    for i in range(0, len(x) - n, n // 2):
        s = x[i:i + n] - np.mean(x[i:i + n])
        if np.sqrt(np.mean(s ** 2)) < 0.05:
            continue
        c = np.correlate(s, s, "full")[n - 1:]
        lo, hi = int(rate / 900), int(rate / 100)
        lag = lo + int(np.argmax(c[lo:hi]))
        if c[lag] < 0.5 * c[0]:
            continue
        f0 = rate / lag
        power = np.abs(np.fft.rfft(s * win, size)) ** 2
        peaks, gaps = [], []
        h = 1
        while h * f0 < 8000:
            if h * f0 > 4000:
                peaks.append(power[np.argmin(np.abs(freqs - h * f0))])
                gaps.append(power[np.argmin(np.abs(freqs - (h + 0.5) * f0))])
            h += 1
        if peaks:
            depths.append(10 * math.log10(np.mean(peaks) / max(np.mean(gaps), 1e-30)))
    return float(np.median(depths)) if depths else float("nan")


def vowel_motion(x, rate, track):
    """The median, over the vowels' cores, of the pitch's standard deviation about the core's own
    mean, in cents. A core is a run of at least 40 ms of voiced frames within 6 dB of the loudest
    frame near them (60 ms either side): the body of one vowel, without the consonants around it."""
    hop, frame = int(0.005 * rate), int(0.02 * rate)
    rms = np.array([np.sqrt(np.mean(x[i * hop:i * hop + frame] ** 2)) if i * hop + frame <= len(x) else 0.0
                    for i in range(len(track))])
    near = np.array([np.max(rms[max(0, i - 12):i + 13]) for i in range(len(rms))])
    core = (track > 0) & (rms > 0.5 * near)
    spreads, start = [], None
    for i, c in enumerate(list(core) + [False]):
        if c and start is None:
            start = i
        elif not c and start is not None:
            if i - start >= 8:
                run = track[start:i]
                middle = np.median(run)
                run = np.where(run > 1.6 * middle, run / 2, np.where(run < middle / 1.6, run * 2, run))
                spreads.append(float(np.std(1200 * np.log2(run / np.mean(run)))))
            start = None
    return float(np.median(spreads)) if spreads else float("nan")


def hiss_level(x, rate, track):
    """Hissed consonants (s, sh, ts, ch) against the vowels, in dB (see the notes above)."""
    frame = int(0.01 * rate)
    hissed, voiced = [], []
    for i in range(0, len(x) - frame, frame):
        a = x[i:i + frame]
        power = np.abs(np.fft.rfft(a * np.hanning(frame))) ** 2
        freqs = np.fft.rfftfreq(frame, 1 / rate)
        rms = np.sqrt(np.mean(a ** 2))
        if rms < 10 ** (-45 / 20):
            continue
        k = min(len(track) - 1, i // int(0.005 * rate))
        if power[freqs > 3000].sum() > 0.7 * power.sum() and track[k] <= 0:
            hissed.append(rms)
        elif track[k] > 0:
            voiced.append(rms)
    if not hissed or not voiced:
        return float("nan")
    return 20 * math.log10(np.median(hissed) / np.median(voiced))


def voice_lines(path):
    lines = {}
    if not path or not os.path.exists(path):
        return lines
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if len(fields) >= 3 and not line.startswith("#"):
                lines[fields[0]] = fields[1:]  # the speaker, then the morae
    return lines


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("pack", nargs="?", default="build/pack")
    ap.add_argument("--voices", default=os.path.join(here, "..", "assets", "sounds", "voices.txt"))
    ap.add_argument("--csv", help="also write the table as comma-separated values")
    ap.add_argument("--no-pitch", action="store_true", help="skip the (slow) pitch tracks")
    args = ap.parse_args()
    lines = voice_lines(args.voices)
    names = sorted(n for n in os.listdir(args.pack) if n.lower().endswith(".wav"))
    if not names:
        sys.exit(f"no .wav files in {args.pack}")
    rows = []
    header = f"{'file':14} {'len s':>6} {'active':>7} {'peak':>6} {'>4k%':>6} {'>6k%':>6} {'roll95':>7} {'dc':>8} {'ends':>11} {'top':>5}"
    if not args.no_pitch:
        header += f" {'f0':>5} {'move':>5} {'wobble':>6} {'flat':>5} {'range':>6} {'motion':>6} {'vowel':>5} {'hiss':>5} {'comb':>5} {'end':>5}"
    print(header)
    for name in names:
        rate, x = read_wave(os.path.join(args.pack, name))
        act = active_rms(x, rate)
        peak = 20 * math.log10(max(np.max(np.abs(x)), 1e-9))
        hi4, hi6, roll = spectrum_shares(x, rate)
        row = {"file": name, "seconds": len(x) / rate, "active": act, "peak": peak, "above4k": hi4,
               "above6k": hi6, "roll95": roll, "dc": float(np.mean(x)),
               "first": int(round(x[0] * 32768)), "last": int(round(x[-1] * 32768)), "top": top_octave_db(x, rate)}
        text = (f"{name:14} {row['seconds']:6.2f} {act:7.1f} {peak:6.1f} {hi4:6.1f} {hi6:6.1f} {roll:7.0f} "
                f"{row['dc']:8.5f} {row['first']:5d}/{row['last']:<5d} {row['top']:5.0f}")
        if name in lines:
            row["speaker"] = lines[name][0]
        if not args.no_pitch and name in lines:
            p = pitch_figures(x, rate)
            if p:
                question = "?" in lines[name][-2:]
                row.update(p)
                text += (f" {p['f0']:5.0f} {p['move']:5.1f} {p['wobble']:6.1f} {p['flat']:5.0f} {p['range']:6.1f} "
                         f"{p['motion']:6.1f} {p['nucleus']:5.1f} {p['hiss']:5.1f} {p['comb']:5.1f} ")
                text += f"{p['rise']:+5.1f}" if question else "    -"
        rows.append(row)
        print(text)
    loud = sorted(r["active"] for r in rows)
    median = loud[len(loud) // 2]
    print(f"\nactive loudness: median {median:.1f} dBFS, spread {loud[-1] - loud[0]:.1f} dB "
          f"({loud[0]:.1f} ... {loud[-1]:.1f}); loudest peak {max(r['peak'] for r in rows):.1f} dBFS")
    far = sorted(rows, key=lambda r: -abs(r["active"] - median))[:4]
    print("furthest from the median: " + ", ".join(f"{r['file']} {r['active'] - median:+.1f}" for r in far))
    voices = [r for r in rows if r["file"] in lines]
    effects = [r for r in rows if r["file"] not in lines]
    if effects:
        sharpest = max(effects, key=lambda r: r["top"])
        print(f"effects: loudest moment above 7 kHz against the loudest, median {np.median([r['top'] for r in effects]):.0f} dB, "
              f"sharpest {sharpest['file']} {sharpest['top']:.0f} dB")
    if voices:
        print(f"voices: energy above 4 kHz {np.mean([r['above4k'] for r in voices]):.1f} % on average "
              f"({min(r['above4k'] for r in voices):.1f} ... {max(r['above4k'] for r in voices):.1f})", end="")
        moving = [r["move"] for r in voices if "move" in r and not math.isnan(r["move"])]
        if moving:
            wobbling = [r["wobble"] for r in voices if "wobble" in r and not math.isnan(r["wobble"])]
            print(f"; pitch movement inside vowels, median {np.median(moving):.1f} cents "
                  f"(unsteadiness {np.median(wobbling):.1f} cents), flat 40 ms pieces "
                  f"{np.median([r['flat'] for r in voices if 'flat' in r]):.0f} %, motion about the 150 ms mean "
                  f"{np.median([r['motion'] for r in voices if not math.isnan(r.get('motion', math.nan))]):.1f} cents, "
                  f"inside vowel cores {np.nanmedian([r.get('nucleus', math.nan) for r in voices]):.1f} cents, "
                  f"hissed consonants {np.median([r['hiss'] for r in voices if not math.isnan(r.get('hiss', math.nan))]):+.1f} dB "
                  "against the vowels, "
                  f"harmonic comb at 4-8 kHz {np.nanmedian([r.get('comb', math.nan) for r in voices]):.1f} dB deep", end="")
        print()
    speakers = sorted({r["speaker"] for r in voices if "speaker" in r})
    if speakers:
        print("per first speaker: " + "; ".join(
            (f"{sp} f0 {np.median([r['f0'] for r in voices if r.get('speaker') == sp]):.0f} Hz, "
             f"motion {np.nanmedian([r.get('motion', math.nan) for r in voices if r.get('speaker') == sp]):.1f} c, "
             f"vowel {np.nanmedian([r.get('nucleus', math.nan) for r in voices if r.get('speaker') == sp]):.1f} c, "
             f"comb {np.nanmedian([r.get('comb', math.nan) for r in voices if r.get('speaker') == sp]):.1f} dB, "
             if not args.no_pitch else f"{sp} ") +
            f">4k {np.median([r['above4k'] for r in voices if r.get('speaker') == sp]):.1f} %, "
            f"roll95 {np.median([r['roll95'] for r in voices if r.get('speaker') == sp]):.0f} Hz"
            for sp in speakers))
    if args.csv:
        keys = sorted({k for r in rows for k in r}, key=lambda k: (k != "file", k))
        with open(args.csv, "w", encoding="utf-8") as f:
            f.write(",".join(keys) + "\n")
            for r in rows:
                f.write(",".join(str(r.get(k, "")) for k in keys) + "\n")


if __name__ == "__main__":
    main()

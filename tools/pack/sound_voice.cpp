#include "pack/sound_voice.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pack::sound {
namespace {

constexpr Speaker SPEAKERS[] = {
    // name       f0   tract rate  breath vibrato meow brightness
    {"cat", 560, 1.38, 8.5, 0.10, 0.025, 0.30, 4200},
    {"cat_weak", 440, 1.36, 5.5, 0.35, 0.045, 0.12, 2600},
    {"tororo", 330, 1.22, 7.0, 0.06, 0.06, 0.12, 2300},
    {"shop", 128, 0.95, 8.0, 0.05, 0.012, 0.0, 3800},
    {"hina", 285, 1.14, 8.0, 0.08, 0.02, 0.05, 3300},
    {"mama", 215, 1.06, 7.0, 0.07, 0.015, 0.0, 3000},
    {"boss", 92, 0.86, 6.0, 0.12, 0.03, 0.0, 2400},
};

struct Formants {
  double f1, f2, f3;
};

Formants vowel_formants(char v) {
  switch (v) {
    case 'a': return {800, 1250, 2700};
    case 'i': return {320, 2450, 3150};
    case 'u': return {380, 1400, 2450};
    case 'e': return {520, 1950, 2750};
    case 'o': return {520, 900, 2650};
    default: return {500, 1500, 2500};  // the neutral tract of the syllabic nasal and pauses
  }
}

// What the synthesizer aims for during one stretch of sound; it glides into each target.
struct Segment {
  double seconds = 0;
  double ramp = 0.025;  // glide time from the previous target
  Formants f{500, 1500, 2500};
  double voice = 0;     // voiced source level
  double aspiration = 0;  // noise through the formants (h, breath)
  double frication = 0;   // noise through its own band (s, sh, bursts)
  double fric_freq = 4000, fric_width = 2000;
  double pitch = 1, pitch_end = 1;  // multipliers of the speaker's pitch over the stretch
  double pitch_peak = 0;            // extra rise in the middle (meows, "~")
  const Speaker* speaker = nullptr;
};

Formants scaled(Formants f, double k) { return {f.f1 * k, f.f2 * k, f.f3 * k}; }

struct Mora {
  const Speaker* speaker;
  std::string consonant;
  char vowel = 0;        // a i u e o, 'n' for the syllabic nasal, 'q' for a stop, 0 for a pause
  double pause = 0;      // seconds of silence when vowel is 0
  int lengthened = 0;    // moras added by "-"
  char mark = 0;         // '!', '?', '~'
};

bool split_mora(std::string_view token, std::string& consonant, char& vowel) {
  static constexpr std::string_view CONSONANTS[] = {
      "ch", "sh", "ts", "ny", "ky", "gy", "hy", "my", "ry", "py", "by", "j", "f", "k", "g", "s",
      "z",  "t",  "d",  "n",  "h",  "b",  "p",  "m",  "y",  "r",  "w", ""};
  for (std::string_view c : CONSONANTS) {
    if (token.size() == c.size() + 1 && token.substr(0, c.size()) == c &&
        std::string_view("aiueo").find(token.back()) != std::string_view::npos) {
      consonant = std::string(c);
      vowel = token.back();
      return true;
    }
  }
  return false;
}

bool parse_line(std::string_view line, const Speaker* speaker, std::vector<Mora>& out, std::string& error) {
  size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    size_t end = line.find(' ', pos);
    if (end == std::string_view::npos) end = line.size();
    std::string_view token = line.substr(pos, end - pos);
    pos = end;
    if (token.empty()) continue;
    if (token[0] == '@') {
      speaker = find_speaker(token.substr(1));
      if (!speaker) {
        error = "unknown speaker " + std::string(token);
        return false;
      }
      if (!out.empty()) out.push_back({speaker, "", 0, 0.22, 0, 0});
      continue;
    }
    if (token == "," || token == "." || token == "...") {
      out.push_back({speaker, "", 0, token == "," ? 0.14 : token == "." ? 0.24 : 0.36, 0, 0});
      continue;
    }
    if (token == "!" || token == "?" || token == "~") {
      for (auto it = out.rbegin(); it != out.rend(); ++it)
        if (it->vowel) {
          it->mark = token[0];
          break;
        }
      continue;
    }
    if (token == "-") {
      if (out.empty() || !out.back().vowel || out.back().vowel == 'q') {
        error = "a long vowel without a vowel before it";
        return false;
      }
      ++out.back().lengthened;
      continue;
    }
    Mora m{speaker, "", 0, 0, 0, 0};
    if (token == "n") {
      m.vowel = 'n';
    } else if (token == "q") {
      m.vowel = 'q';
    } else if (!split_mora(token, m.consonant, m.vowel)) {
      error = "unknown mora \"" + std::string(token) + "\"";
      return false;
    }
    out.push_back(m);
  }
  return true;
}

// The consonant part of a mora, added before its vowel; returns the seconds it took.
double add_consonant(const std::string& c, const Formants& vowel, double k, const Segment& base,
                     std::vector<Segment>& out) {
  auto seg = [&](double seconds) {
    Segment s = base;
    s.seconds = seconds;
    s.pitch_end = s.pitch;
    s.pitch_peak = 0;
    return s;
  };
  double used = 0;
  auto push = [&](Segment s) {
    used += s.seconds;
    out.push_back(s);
  };
  auto closure = [&](double seconds, bool voiced) {
    Segment s = seg(seconds);
    s.ramp = 0.008;
    s.f = scaled({250, vowel.f2 / k, vowel.f3 / k}, k);
    s.voice = voiced ? 0.12 : 0;
    push(s);
  };
  auto burst = [&](double seconds, double freq, double width, double level) {
    Segment s = seg(seconds);
    s.ramp = 0.002;
    s.f = vowel;
    s.frication = level;
    s.fric_freq = freq * std::sqrt(k);
    s.fric_width = width;
    push(s);
  };
  auto hiss = [&](double seconds, double freq, double width, double level, double voice) {
    Segment s = seg(seconds);
    s.ramp = 0.012;
    s.f = vowel;
    s.voice = voice;
    s.frication = level;
    s.fric_freq = freq * std::sqrt(k);
    s.fric_width = width;
    push(s);
  };
  auto nasal = [&](double seconds, double f2) {
    Segment s = seg(seconds);
    s.ramp = 0.015;
    s.f = scaled({260, f2, 2500}, k);
    s.voice = 0.55;
    push(s);
  };
  auto glide_from = [&](double seconds, Formants from) {
    Segment s = seg(seconds);
    s.ramp = 0.02;
    s.f = scaled(from, k);
    s.voice = 0.8;
    push(s);
  };
  auto breathy = [&](double seconds, double level) {
    Segment s = seg(seconds);
    s.ramp = 0.01;
    s.f = vowel;
    s.aspiration = level;
    push(s);
  };
  const Formants I = {320, 2450, 3150}, U = {330, 750, 2300};
  const char c0 = c.empty() ? 0 : c[0];
  const bool palatal = c.size() == 2 && c[1] == 'y';
  switch (c0) {
    case 'k': closure(0.035, false); burst(0.018, 1900, 900, 0.55); breathy(0.015, 0.25); break;
    case 'g': closure(0.028, true); burst(0.012, 1900, 900, 0.3); break;
    case 't':
      if (c == "ts") { closure(0.03, false); hiss(0.06, 6200, 2600, 0.45, 0); break; }
      closure(0.035, false); burst(0.014, 4200, 2000, 0.5); breathy(0.01, 0.2); break;
    case 'd': closure(0.024, true); burst(0.01, 4000, 2000, 0.3); break;
    case 'p': closure(0.04, false); burst(0.014, 900, 1100, 0.45); breathy(0.012, 0.2); break;
    case 'b': closure(0.03, true); burst(0.008, 900, 1100, 0.25); break;
    case 's':
      if (c == "sh") { hiss(0.085, 3300, 1800, 0.55, 0); glide_from(0.025, I); break; }
      hiss(0.085, 6200, 2600, 0.5, 0); break;
    case 'z': hiss(0.06, 6000, 2600, 0.3, 0.3); break;
    case 'j': closure(0.02, true); hiss(0.05, 3300, 1800, 0.35, 0.3); glide_from(0.02, I); break;
    case 'c': closure(0.032, false); hiss(0.06, 3300, 1800, 0.55, 0); glide_from(0.02, I); break;
    case 'h': breathy(0.06, palatal || vowel.f2 > 2200 * k ? 0.5 : 0.42); break;
    case 'f': breathy(0.035, 0.3); hiss(0.03, 1600, 2500, 0.15, 0); break;
    case 'n': nasal(c == "ny" ? 0.04 : 0.05, palatal ? 2000 : 1700); break;
    case 'm': nasal(0.05, 1000); break;
    case 'y': glide_from(0.05, I); break;
    case 'w': glide_from(0.05, U); break;
    case 'r': {
      Segment s = seg(0.022);
      s.ramp = 0.01;
      s.f = scaled({300, 1400, 2000}, k);
      s.voice = 0.55;
      push(s);
      break;
    }
    default: break;
  }
  if (palatal && c0 != 'n') glide_from(0.03, I);
  if (c == "ny") glide_from(0.035, I);
  return used;
}

std::vector<Segment> plan(const std::vector<Mora>& morae, uint32_t seed) {
  Noise jitter(seed);
  std::vector<Segment> segs;
  // Phrases run between pauses; the pitch falls gently across each one.
  size_t i = 0;
  while (i < morae.size()) {
    if (!morae[i].vowel) {
      Segment s;
      s.seconds = morae[i].pause;
      s.speaker = morae[i].speaker;
      s.ramp = 0.03;
      segs.push_back(s);
      ++i;
      continue;
    }
    size_t end = i;
    while (end < morae.size() && morae[end].vowel) ++end;
    const size_t count = end - i;
    for (size_t j = i; j < end; ++j) {
      const Mora& m = morae[j];
      const Speaker& sp = *m.speaker;
      const double k = sp.tract;
      const double mora_seconds = 1.0 / sp.morae_per_second;
      const double x = count > 1 ? static_cast<double>(j - i) / static_cast<double>(count - 1) : 0;
      double pitch = (1.07 - 0.15 * x) * (1 + 0.035 * jitter.white());
      if (j == i && count > 2) pitch *= 0.93;  // a phrase starts low and rises onto its second mora
      const bool last = j + 1 == end;
      double pitch_end = last ? pitch * 0.92 : pitch * 0.98;
      double peak = 0;
      const bool meowish = !m.consonant.empty() && (m.consonant == "ny" || m.consonant == "my" ||
                                                    m.consonant == "m" || m.consonant == "n") &&
                           (m.vowel == 'a' || m.vowel == 'u' || m.vowel == 'o');
      if (meowish) peak = sp.meow * (m.lengthened ? 1.4 : 0.8);
      if (m.mark == '!') pitch *= 1.14, pitch_end = pitch * 0.9;
      if (m.mark == '?') pitch_end = pitch * 1.38;
      if (m.mark == '~') peak += 0.3, pitch_end = pitch * 1.02;

      Segment base;
      base.speaker = &sp;
      base.pitch = pitch;
      const double total = mora_seconds * (1 + m.lengthened) * (m.mark == '!' ? 1.1 : 1.0);
      if (m.vowel == 'q') {
        Segment s = base;
        s.seconds = mora_seconds * 0.7;
        s.ramp = 0.01;
        segs.push_back(s);
        continue;
      }
      const Formants vf = scaled(vowel_formants(m.vowel == 'n' ? 0 : m.vowel), k);
      double used = 0;
      if (m.vowel == 'n') {
        Segment s = base;
        s.seconds = total;
        s.f = scaled({260, 1300, 2400}, k);
        s.voice = 0.55;
        s.pitch_end = pitch_end;
        segs.push_back(s);
        continue;
      }
      used = add_consonant(m.consonant, vf, k, base, segs);
      Segment v = base;
      v.seconds = std::max(0.045, total - used);
      v.f = vf;
      v.voice = m.mark == '!' ? 1.2 : 1.0;
      v.pitch_end = pitch_end;
      v.pitch_peak = peak;
      if (m.lengthened && sp.meow > 0.2 && m.vowel == 'a') {
        // The cat's long "a" rounds off towards "o" as a meow does.
        v.seconds *= 0.6;
        v.pitch_end = pitch * (1 + peak * 0.5);
        segs.push_back(v);
        Segment tail = v;
        tail.seconds = std::max(0.045, total - used) * 0.4;
        tail.ramp = tail.seconds * 0.8;
        tail.f = scaled(vowel_formants('o'), k);
        tail.pitch = v.pitch_end;
        tail.pitch_end = pitch_end * 0.9;
        tail.pitch_peak = 0;
        tail.voice = 0.7;
        segs.push_back(tail);
        continue;
      }
      segs.push_back(v);
    }
    i = end;
  }
  // The voice dies away on a little breath instead of stopping dead.
  if (!segs.empty()) {
    Segment s;
    s.seconds = 0.09;
    s.ramp = 0.05;
    s.aspiration = 0.06;
    s.f = segs.back().f;
    s.pitch = s.pitch_end = segs.back().pitch_end;
    s.speaker = segs.back().speaker;
    segs.push_back(s);
  }
  return segs;
}

// One period of the glottal flow's derivative (a Rosenberg pulse: opening over 40 % of the
// period, closing sharply over 16 %, closed for the rest), phase in cycles. Softer and more
// voice-like than a sawtooth; the sharp closure carries the upper formants.
double glottal(double phase) {
  constexpr double open = 0.40, close = 0.16;
  if (phase < open) return 0.5 * PI / open * std::sin(PI * phase / open) / 5.0;
  if (phase < open + close) return -PI / (2 * close) * std::sin(PI * (phase - open) / (2 * close)) / 5.0;
  return 0;
}
// How far open the glottis is, 0 ... 1: breath noise is louder while it is open.
double glottal_open(double phase) {
  constexpr double open = 0.40, close = 0.16;
  if (phase < open) return 0.5 * (1 - std::cos(PI * phase / open));
  if (phase < open + close) return std::cos(PI * (phase - open) / (2 * close));
  return 0;
}

Wave render_segments(const std::vector<Segment>& segs, uint32_t seed) {
  size_t total = 0;
  for (const Segment& s : segs) total += samples_in(s.seconds);
  Wave out(total, 0.0f);
  Noise noise(seed ^ 0x5EED);
  Phase phase, vibrato;
  LowPass source_tone;
  std::array<Resonator, 4> tract;
  BandPass fric;
  Segment from = segs.empty() ? Segment{} : segs.front();
  from.voice = from.aspiration = from.frication = 0;
  size_t n = 0;
  double wobble = 0;
  // Cycle-to-cycle jitter of pitch and shimmer of loudness, drawn afresh at every glottal pulse.
  double jitter = 1, shimmer = 1, last_phase = 0;
  double voiced_time = 0;  // how long the voice has sounded without a break (vibrato sets in late)
  for (const Segment& s : segs) {
    const Speaker& sp = *s.speaker;
    source_tone.set(sp.brightness);
    const size_t count = samples_in(s.seconds);
    const double ramp = std::max(s.ramp, 0.002);
    Segment now = s;
    for (size_t i = 0; i < count; ++i, ++n) {
      const double t = static_cast<double>(i) / RATE;
      const double x = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0;
      const double g = smooth_step(t, 0, ramp);
      auto lerp = [g](double a, double b) { return a + (b - a) * g; };
      if (i % 16 == 0) {
        now.f = {lerp(from.f.f1, s.f.f1), lerp(from.f.f2, s.f.f2), lerp(from.f.f3, s.f.f3)};
        const double k = sp.tract;
        tract[0].set(now.f.f1, 90 * k);
        tract[1].set(now.f.f2, 120 * k);
        tract[2].set(std::min(now.f.f3, 9500.0), 170 * k);
        tract[3].set(std::min(3600 * k, 9800.0), 260 * k);
        fric.set(std::min(lerp(from.fric_freq, s.fric_freq), 9500.0), lerp(from.fric_width, s.fric_width));
      }
      double voice = lerp(from.voice, s.voice);
      // Each vowel swells and eases off a little before the next mora, as syllables do.
      if (s.voice >= 0.9) voice *= 1 - 0.22 * smooth_step(x, 0.65, 0.35);
      const double asp = lerp(from.aspiration, s.aspiration);
      const double frication = lerp(from.frication, s.frication);
      voiced_time = voice > 0.3 ? voiced_time + 1.0 / RATE : 0;
      // Pitch: the stretch's line from start to end, a rise and fall in the middle, vibrato that
      // grows on held vowels, a slow random wander and the jitter of each cycle.
      wobble += (noise.white() * 0.5 - wobble) * 0.002;
      const double contour = (s.pitch + (s.pitch_end - s.pitch) * x) * (1 + s.pitch_peak * std::sin(PI * x));
      const double vib_depth = sp.vibrato * (0.35 + 0.65 * smooth_step(voiced_time, 0.08, 0.2));
      const double f0 = sp.f0 * contour * (1 + vib_depth * sine(vibrato.step(5.2 + 0.6 * wobble))) *
                        (1 + 0.02 * wobble) * jitter;
      const double p = phase.step(f0);
      if (p < last_phase) {
        jitter = 1 + 0.009 * noise.white();
        shimmer = 1 + 0.07 * noise.white();
      }
      last_phase = p;
      const double source = source_tone.run(glottal(p)) * shimmer;
      const double white = noise.white();
      const double breath = sp.breath * voice * (0.25 + 0.75 * glottal_open(p));
      double y = source * voice + white * (asp + breath * 0.6);
      for (Resonator& r : tract) y = r.run(y);
      y = y * 0.5 + fric.run(white) * frication * 1.2;
      out[n] = static_cast<float>(y);
    }
    from = now;
    from.voice = s.voice, from.aspiration = s.aspiration, from.frication = s.frication;
    from.fric_freq = s.fric_freq, from.fric_width = s.fric_width;
  }
  return out;
}

}  // namespace

const Speaker* find_speaker(std::string_view name) {
  for (const Speaker& s : SPEAKERS)
    if (s.name == name) return &s;
  return nullptr;
}

Wave speak(std::string_view line, const Speaker& first_speaker, uint32_t seed, std::string& error) {
  std::vector<Mora> morae;
  if (!parse_line(line, &first_speaker, morae, error)) return {};
  while (!morae.empty() && !morae.back().vowel) morae.pop_back();  // a closing pause is silence
  if (morae.empty()) {
    error = "an empty line";
    return {};
  }
  return render_segments(plan(morae, seed), seed);
}

}  // namespace pack::sound

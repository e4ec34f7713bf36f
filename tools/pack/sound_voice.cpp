#include "pack/sound_voice.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pack::sound {
namespace {

constexpr Speaker SPEAKERS[] = {
    // name       f0   tract rate  breath vibrato meow brightness range creak nasality presence flutter
    //   formant shape (first, second, third), firmness, clarity band (lift, centre Hz)
    {"cat", 530, 1.38, 8.5, 0.12, 0.022, 0.32, 8000, 1.35, 0.0, 0.08, 1.6, 0.022, {1.0, 1.0, 1.0}, 0.9, {0, 2800}, 1, 0.55},
    // Hurt or hungry, the cat's folds barely meet: a soft, breathy voice.
    {"cat_weak", 440, 1.36, 5.5, 0.3, 0.022, 0.16, 5500, 0.9, 0.25, 0.15, 1.0, 0.018, {0.96, 1.0, 1.0}, 0.55, {2, 3600}},
    // The partner: small and quick, her second and third formants pushed up (a short, narrow
    // mouth) and only a little through the nose, so her t, ts and f come out clearly.
    {"tororo", 370, 1.34, 7.0, 0.06, 0.022, 0.14, 6800, 1.5, 0.05, 0.28, 1.35, 0.02, {0.94, 1.1, 1.14}, 0.85, {1.5, 3400}},
    // The shop keeper: a big, round, jolly voice from the chest, its folds meeting gently, a
    // little air on it and a creak at his phrases' ends. His soft folds leave little above 3 kHz,
    // so a strong presence, narrow upper formants and a clarity band at 3.2 kHz give him back a
    // man's 3-4 kHz; without them he sounds as if heard through a wall.
    {"shop", 128, 0.95, 8.0, 0.12, 0.014, 0.0, 7000, 1.6, 0.45, 0.1, 9, 0.022, {1.06, 0.97, 0.96}, 0.55, {6, 3200}, 0.5},
    {"hina", 280, 1.12, 8.0, 0.10, 0.02, 0.05, 8000, 1.3, 0.1, 0.0, 1.7, 0.018, {1.0, 1.06, 1.04}, 0.8, {0, 2200}},
    // The mother: a grown woman's long throat (a low first formant) and a wide-set third, a
    // soft, warm voice with some breath on it.
    {"mama", 205, 1.03, 7.0, 0.14, 0.016, 0.0, 6500, 1.3, 0.35, 0.0, 1.45, 0.02, {0.9, 1.02, 1.1}, 0.5, {1.1, 2060}, 1, 0.8},
    {"boss", 92, 0.86, 6.0, 0.14, 0.02, 0.0, 4500, 0.85, 0.7, 0.05, 1.4, 0.024, {1.05, 0.95, 0.92}, 0.65, {2, 1720}},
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

double vowel_loudness(char v) {
  switch (v) {
    case 'a': return 1.0;
    case 'o': return 0.95;
    case 'e': return 0.9;
    default: return 0.82;  // i, u
  }
}

// A high voice's fundamental lies above the first formant of a close vowel (and of the nasal),
// so no harmonic rings there and the vowel comes out several decibels weaker than "a": it is
// spoken up by as much as `lift` more for the highest voices.
double high_voice_lift(const Speaker& sp, double lift) {
  return 1 + lift * std::clamp((sp.f0 - 150) / 350, 0.0, 1.0);
}

// Open vowels take a little longer to say than close ones.
double vowel_length(char v) {
  switch (v) {
    case 'a': return 1.06;
    case 'o': return 1.03;
    case 'e': return 1.0;
    case 'i': case 'u': return 0.93;
    default: return 1.0;  // the syllabic nasal and the stop
  }
}

// What the synthesizer aims for during one stretch of sound; it glides into each target.
struct Segment {
  double seconds = 0;
  double ramp = 0.025;  // glide time from the previous target
  Formants f{500, 1500, 2500};
  double voice = 0;     // voiced source level
  double aspiration = 0;  // noise through the formants (h, breath, whispered vowels)
  double aspiration_air = 1;  // the share of that noise also let out above the formants (the top, the air)
  double whisper_air = 0;     // an h's own breath past the teeth, fading gently above 4 kHz
  double frication = 0;   // noise through its own band (s, sh, bursts)
  double fric_freq = 4000, fric_width = 2000;
  double nasal = 0;       // how much of the upper spectrum the closed mouth swallows, 0 ... 1
  bool burst = false;     // the frication is a plosive's release: a sharp onset dying in milliseconds
  bool held = false;      // a long vowel: the only place where vibrato sets in
  bool vowel = false;     // the body of a mora, which swells and eases off
  double pitch = 1, pitch_end = 1;  // pitch targets (multipliers of the speaker's) over the stretch
  double pitch_peak = 0;            // extra rise in the middle (meows, "~")
  bool late = false;                // the move from pitch to pitch_end comes at the end (questions)
  bool pitched = false;             // a vowel or a syllabic nasal: its pitch targets shape the melody
  double onset_pitch = 0;           // a vowel's start pushed up (after a voiceless consonant) or down
  bool leads = false;               // a plain vowel inside a phrase: its pitch runs on into the next
  int phrase = -1;                  // which phrase a vowel belongs to
  double creak = 0, creak_end = 0;  // creaky voice over the stretch, 0 ... 1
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

bool voiceless_consonant(const std::string& c) {
  if (c.empty()) return false;
  return std::string_view("kstchfp").find(c[0]) != std::string_view::npos;
}

// The consonant part of a mora, added before its vowel; returns the seconds it took.
// The hush of sh, ch and j: a band from about 3 to 6 kHz, above the vowels' formants so it reads
// as its own sound rather than a rasp on the vowel.
constexpr double SH_FREQ = 4300, SH_WIDTH = 2800;

// How low a voice is, 0 for one above 300 Hz ... 1 for one below 130 Hz.
double lowness(const Speaker& sp) { return std::clamp((300 - sp.f0) / 170, 0.0, 1.0); }

// A grown man's hisses sit a little further under his vowels than a child's: his held "ssh" would
// otherwise stand out over the words.
double hiss_lift(const Speaker& sp) { return 1 - 0.15 * lowness(sp); }

double add_consonant(const std::string& c, const Formants& vowel, double k, const Segment& base,
                     std::vector<Segment>& out) {
  // A quick talker clips her consonants and a slow one draws them out, so the share of each
  // mora the vowel keeps stays about the same.
  const double pace = std::clamp(std::sqrt(7.5 / base.speaker->morae_per_second), 0.88, 1.12);
  // Where the tongue or lips close, the second formant points at the place's "locus": the
  // vowel's formants swing out of it, which is most of what tells k from t from p.
  const char place = c.empty() ? 0 : c[0];
  double locus = vowel.f2;
  if (place == 'p' || place == 'b' || place == 'm' || place == 'f' || place == 'w') locus = 900 * k;
  if (place == 't' || place == 'd' || place == 'n' || place == 's' || place == 'z' || place == 'r') locus = 1800 * k;
  if (place == 'k' || place == 'g') locus = vowel.f2 > 1800 * k ? 2400 * k : 1500 * k;
  const Formants onset = {std::min(vowel.f1, 300 * k), locus + 0.45 * (vowel.f2 - locus), vowel.f3};
  auto seg = [&](double seconds) {
    Segment s = base;
    s.seconds = seconds * pace;
    s.pitch_end = s.pitch;
    s.pitch_peak = 0;
    s.creak = s.creak_end = 0;
    return s;
  };
  double used = 0;
  auto push = [&](Segment s) {
    used += s.seconds;
    out.push_back(s);
  };
  auto closure = [&](double seconds, bool voiced) {
    Segment s = seg(seconds);
    s.ramp = 0.012;
    s.f = {250 * k, onset.f2, onset.f3};
    s.voice = voiced ? 0.12 : 0;
    s.nasal = voiced ? 0.8 : 0;
    push(s);
  };
  auto burst = [&](double seconds, double freq, double width, double level) {
    Segment s = seg(seconds);
    s.ramp = 0.004;
    s.f = onset;
    s.frication = level;
    s.burst = true;
    s.fric_freq = freq * std::sqrt(k);
    s.fric_width = width;
    push(s);
  };
  auto hiss = [&](double seconds, double freq, double width, double level, double voice) {
    Segment s = seg(seconds);
    s.ramp = 0.018;
    s.f = vowel;
    s.voice = voice;
    s.frication = level * hiss_lift(*base.speaker);
    s.fric_freq = freq * std::sqrt(k);
    s.fric_width = width;
    push(s);
  };
  auto nasal = [&](double seconds, double f2) {
    Segment s = seg(seconds);
    s.ramp = 0.02;
    s.f = scaled({260, f2, 2500}, k);
    s.voice = 0.6;
    s.nasal = 0.85;
    push(s);
    Segment release = seg(0.012);  // the mouth opens: formants leave the nasal for the vowel
    release.ramp = 0.01;
    release.f = {onset.f1, onset.f2, onset.f3};
    release.voice = 0.75;
    release.nasal = 0.3;
    push(release);
  };
  auto glide_from = [&](double seconds, Formants from) {
    Segment s = seg(seconds);
    s.ramp = 0.025;
    s.f = scaled(from, k);
    s.voice = 0.8;
    push(s);
  };
  auto breathy = [&](double seconds, double level) {
    Segment s = seg(seconds);
    s.ramp = 0.012;
    s.f = place == 'h' || place == 'f' ? vowel : onset;
    s.aspiration = level;
    // An h is the next vowel whispered: its noise rings through that vowel's formants, with no
    // bright air of its own, only a breath past the teeth that fades off gently above 4 kHz, so
    // it comes out soft beside the vowel without a dark, hard-topped box between its neighbours.
    if (place == 'h') s.aspiration_air = 0, s.whisper_air = 0.3;
    push(s);
  };
  const Formants I = {320, 2450, 3150}, U = {330, 750, 2300};
  const char c0 = c.empty() ? 0 : c[0];
  const bool palatal = c.size() == 2 && c[1] == 'y';
  switch (c0) {
    // After a voiceless stop the folds take a few tens of milliseconds to start (longest after
    // k, shortest after p): the breath between the release and the vowel.
    case 'k': closure(0.035, false); burst(0.02, 1900, 1000, 0.5); breathy(0.03, 0.28); break;
    case 'g': closure(0.028, true); burst(0.014, 1900, 1000, 0.25); break;
    case 't':
      if (c == "ts") { closure(0.03, false); hiss(0.05, 6200, 2600, 0.25, 0); break; }
      closure(0.035, false); burst(0.016, 4200, 2200, 0.45); breathy(0.022, 0.22); break;
    case 'd': closure(0.024, true); burst(0.012, 4000, 2200, 0.25); break;
    case 'p': closure(0.04, false); burst(0.016, 900, 1200, 0.42); breathy(0.016, 0.22); break;
    case 'b': closure(0.03, true); burst(0.01, 900, 1200, 0.22); break;
    case 's':
      if (c == "sh") { hiss(0.085, SH_FREQ, SH_WIDTH, 0.62, 0); glide_from(0.025, I); break; }
      hiss(0.085, 6200, 2600, 0.45, 0); break;
    case 'z': hiss(0.06, 6000, 2600, 0.28, 0.3); break;
    case 'j': closure(0.02, true); hiss(0.05, SH_FREQ, SH_WIDTH, 0.32, 0.3); glide_from(0.02, I); break;
    case 'c': closure(0.032, false); hiss(0.06, SH_FREQ, SH_WIDTH, 0.58, 0); glide_from(0.02, I); break;
    case 'h': breathy(0.06, palatal || vowel.f2 > 2200 * k ? 0.36 : 0.3); break;
    case 'f': breathy(0.035, 0.3); hiss(0.03, 1600, 2500, 0.15, 0); break;
    case 'n': nasal(c == "ny" ? 0.04 : 0.05, palatal ? 2000 : 1700); break;
    case 'm': nasal(0.05, 1000); break;
    case 'y': glide_from(0.05, I); break;
    case 'w': glide_from(0.05, U); break;
    case 'r': {
      Segment s = seg(0.022);  // a flap: one quick tap of the tongue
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

// A pause between phrases. A long one by a grown voice takes a quiet breath in its middle.
void add_pause(const Mora& m, bool breathe, std::vector<Segment>& out) {
  Segment s;
  s.speaker = m.speaker;
  s.ramp = 0.03;
  if (!breathe || m.pause < 0.2) {
    s.seconds = m.pause;
    out.push_back(s);
    return;
  }
  s.seconds = m.pause * 0.35;
  out.push_back(s);
  Segment in = s;
  in.seconds = m.pause * 0.45;
  in.ramp = in.seconds * 0.6;
  in.f = scaled({600, 1300, 2500}, m.speaker->tract);
  in.aspiration = 0.05;
  out.push_back(in);
  s.seconds = m.pause * 0.2;
  s.ramp = s.seconds * 0.8;
  s.f = in.f;
  out.push_back(s);
}

std::vector<Segment> plan(const std::vector<Mora>& morae, uint32_t seed) {
  Noise jitter(seed);
  Noise accents(seed ^ 0xACCE);  // a stream of its own, so the morae keep their lengths
  std::vector<Segment> segs;
  // Phrases run between pauses. Each starts low, steps up onto its second mora, drifts down and
  // ends on a fall (a statement), a rise (a question) or a lift (a shout); the renderer glides
  // between the morae's targets, so the melody is one smooth line.
  size_t i = 0;
  // Each phrase of a sentence starts a little lower than the one before (the register steps
  // down); a full stop or a new speaker starts afresh.
  int phrase_in_sentence = 0;
  while (i < morae.size()) {
    if (!morae[i].vowel) {
      if (morae[i].pause >= 0.2) phrase_in_sentence = 0;
      add_pause(morae[i], morae[i].speaker->f0 < 400, segs);
      ++i;
      continue;
    }
    size_t end = i;
    while (end < morae.size() && morae[end].vowel) ++end;
    const size_t count = end - i;
    // Within a phrase each word has its accent: most rise onto their second mora and stay up
    // (the pitch falls away only at the next word), some are high on their first mora and fall
    // after it, some peak on their second and fall after it. The accented mora is said a little
    // louder; the next word starts lower.
    size_t word_start = i, word_length = 0;
    enum class Accent { flat, head, middle } accent = Accent::flat;
    // The last mora of a phrase is drawn out; the others give a little of their time to it, so
    // the phrase keeps its length.
    constexpr double FINAL_LENGTH = 1.24;
    const double others = count > 1 ? 1 - (FINAL_LENGTH - 1.15) / static_cast<double>(count - 1) : 1.0;
    const double downstep = std::min(phrase_in_sentence++, 3);
    const size_t phrase_start = segs.size();
    double drawn_out = 0;  // how much longer the phrase came out than its morae's plain lengths
    for (size_t j = i; j < end; ++j) {
      if (j == word_start + word_length) {
        word_start = j;
        word_length = 2 + static_cast<size_t>(jitter.uniform() * 3);
        const double pick = accents.uniform();
        accent = pick < 0.5 ? Accent::flat : pick < 0.75 ? Accent::head : Accent::middle;
      }
      const size_t in_word = j - word_start;
      double hill = 0;
      bool stressed = false;
      switch (accent) {
        case Accent::flat: hill = in_word == 0 ? -0.07 : 0.055; stressed = in_word == 1; break;
        case Accent::head:
          hill = in_word == 0 ? 0.09 : -0.03 - 0.03 * static_cast<double>(std::min<size_t>(in_word, 2));
          stressed = in_word == 0;
          break;
        case Accent::middle: hill = in_word == 0 ? -0.06 : in_word == 1 ? 0.1 : -0.05; stressed = in_word == 1; break;
      }
      const Mora& m = morae[j];
      const Speaker& sp = *m.speaker;
      const double k = sp.tract, range = sp.range;
      const double mora_seconds = 1.0 / sp.morae_per_second;
      const double x = count > 1 ? static_cast<double>(j - i) / static_cast<double>(count - 1) : 0;
      const bool last = j + 1 == end;
      double pitch = (1 + range * (0.12 - 0.22 * x + (count > 2 ? hill : 0))) * (1 - 0.035 * range * downstep) *
                     (1 + 0.03 * range * jitter.white());
      double pitch_end = last ? pitch * (1 - 0.14 * range) : pitch * (1 - 0.02 * range);
      double peak = 0;
      const bool meowish = !m.consonant.empty() && (m.consonant == "ny" || m.consonant == "my" ||
                                                    m.consonant == "m" || m.consonant == "n") &&
                           (m.vowel == 'a' || m.vowel == 'u' || m.vowel == 'o');
      if (meowish) peak = sp.meow * (m.lengthened ? 1.4 : 0.8);
      // A shout lifts and falls away; a wide-ranging voice no more than an ordinary lively one.
      if (m.mark == '!') pitch *= 1 + 0.22 * std::min(range, 1.35), pitch_end = pitch * (1 - 0.18 * std::min(range, 1.35));
      // A question lifts off from the middle of the voice, not from the low end of a statement,
      // and rises far enough that the ear hears it through the glide.
      // A question rises over its last mora by about six semitones from the low before it for a
      // grown voice and seven for a child's, whatever the speaker's range: further, it squeaks.
      if (m.mark == '?')
        pitch = std::max(pitch, 1 - 0.02 * std::min(range, 1.35)), pitch_end = pitch * (1.28 + 0.12 * std::clamp((sp.f0 - 150) / 300, 0.0, 1.0));
      if (m.mark == '~') peak += 0.22 * range, pitch_end = pitch * 1.02;
      const bool statement_end = last && m.mark != '?' && m.mark != '!';
      if (statement_end && sp.meow > 0.2) peak += 0.08;  // the cat lilts even her plain endings

      Segment base;
      base.speaker = &sp;
      base.pitch = meowish ? pitch * (1 - 0.35 * sp.meow) : pitch;  // a meow scoops up from below
      // Morae are not metronomic: each is a little longer or shorter, and the last of a phrase
      // is drawn out.
      const double plain = mora_seconds * (1 + m.lengthened) * (m.mark == '!' ? 1.1 : 1.0) *
                           (1 + 0.07 * jitter.white()) * vowel_length(m.vowel);
      const double total = plain * (last ? FINAL_LENGTH : others);
      if (m.vowel != 'q') drawn_out += total - plain * (last ? 1.15 : 1.0);
      if (m.vowel == 'q') {
        Segment s = base;
        s.seconds = mora_seconds * 0.7;
        s.ramp = 0.012;
        // Before s or sh the small tsu is no silence but the hiss itself held long ("ssha").
        const std::string& next = j + 1 < end ? morae[j + 1].consonant : std::string();
        if (next == "s" || next == "sh") {
          s.ramp = 0.02;
          s.voice = 0;
          s.frication = 0.35 * hiss_lift(sp);
          s.fric_freq = (next == "sh" ? SH_FREQ : 6200) * std::sqrt(k);
          s.fric_width = next == "sh" ? SH_WIDTH : 2600;
        }
        segs.push_back(s);
        continue;
      }
      const Formants vf = scaled(vowel_formants(m.vowel == 'n' ? 0 : m.vowel), k);
      if (m.vowel == 'n') {
        Segment s = base;
        s.seconds = total;
        // The syllabic nasal closes where the next consonant will: at the lips before p, b and m,
        // behind the teeth before t, d, n, r, ts and ch, at the soft palate before k and g, and
        // only half closes before a vowel or at the end.
        const char next = j + 1 < end && !morae[j + 1].consonant.empty() ? morae[j + 1].consonant[0] : 0;
        Formants place = {300, 1150, 2400};
        if (next == 'p' || next == 'b' || next == 'm') place = {260, 1000, 2300};
        if (next == 't' || next == 'd' || next == 'n' || next == 'r' || next == 'c') place = {260, 1700, 2600};
        if (next == 'k' || next == 'g') place = {260, 2000, 2700};
        s.f = scaled(place, k);
        s.voice = 0.6 * high_voice_lift(sp, 2.0);
        s.nasal = 0.85;
        s.pitch_end = pitch_end;
        s.pitch_peak = m.mark == '~' ? peak : 0;  // a happy "n~" lilts as a vowel would
        s.pitched = true;
        s.held = m.lengthened > 0;
        if (statement_end) s.creak_end = sp.creak;
        segs.push_back(s);
        continue;
      }
      const double used = add_consonant(m.consonant, vf, k, base, segs);
      Segment v = base;
      v.seconds = std::max(0.045, total - used);
      v.f = vf;
      // Open vowels are louder than close ones; a phrase softens towards its end and a word's
      // high morae stand out a little.
      v.voice = vowel_loudness(m.vowel) * (m.vowel == 'i' || m.vowel == 'u' ? high_voice_lift(sp, 0.8) : 1.0) *
                (m.mark == '!' ? 1.2 : 1.0) * (1 - 0.15 * x) *
                (1 + (stressed && count > 2 ? 0.08 : 0) + 0.04 * jitter.white());
      v.vowel = true;
      v.pitched = true;
      // Vowel after vowel: the tongue moves more slowly than a consonant snaps.
      if (m.consonant.empty() && j > i) v.ramp = 0.05;
      // The vocal folds start a vowel a little high after a voiceless consonant (they were held
      // taut) and a little low after a voiced one: the small hook at each vowel's start that a
      // synthesizer without it lacks.
      if (voiceless_consonant(m.consonant)) v.onset_pitch = 0.035;
      else if (!m.consonant.empty() && std::string_view("gdbzj").find(m.consonant[0]) != std::string_view::npos)
        v.onset_pitch = -0.03;
      // A phrase that opens on a bare vowel starts on a breath: the folds come together over a
      // few tens of milliseconds instead of at once.
      if (m.consonant.empty() && j == i) {
        Segment breath = base;
        breath.seconds = 0.022;
        breath.ramp = 0.015;
        breath.f = vf;
        breath.aspiration = 0.12;
        breath.voice = 0.12;
        segs.push_back(breath);
        v.ramp = 0.035;
        v.seconds = std::max(0.045, v.seconds - 0.022);
      }
      v.pitch = pitch;
      v.pitch_end = pitch_end;
      v.pitch_peak = peak;
      v.late = m.mark == '?';
      if (m.mark == '?') v.seconds *= 1.2;
      // Inside a vowel the pitch is never quite level: a small arch of a few tens of cents, and
      // a plain vowel runs on towards the next mora's pitch instead of stepping onto it.
      v.pitch_peak += 0.012 * range * (1 + 0.5 * jitter.white());
      v.leads = !last && !m.mark && !meowish && !m.lengthened;
      v.phrase = static_cast<int>(i);
      v.held = m.lengthened > 0;
      if (statement_end) v.creak_end = sp.creak;
      // A close vowel between voiceless consonants, or "su" at a phrase's end, is whispered.
      const bool next_voiceless = j + 1 < end && voiceless_consonant(morae[j + 1].consonant);
      if ((m.vowel == 'i' || m.vowel == 'u') && voiceless_consonant(m.consonant) && !m.mark &&
          !m.lengthened && (next_voiceless || (last && m.consonant == "s"))) {
        v.voice = 0;
        v.aspiration = 0.3;
        v.seconds *= 0.6;
        v.ramp = 0.012;
        v.creak_end = 0;
        segs.push_back(v);
        continue;
      }
      if (m.lengthened && sp.meow > 0.2 && m.vowel == 'a') {
        // The cat's long "a" rounds off towards "o" as a meow does.
        v.seconds *= 0.6;
        v.pitch_end = pitch * (1 + peak * 0.5);
        v.creak_end = 0;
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
    // Where the morae's own floors kept a phrase from giving back all of its final's extra time,
    // the whole phrase is taken in by the rest, so each line keeps its length.
    double phrase_seconds = 0;
    for (size_t a = phrase_start; a < segs.size(); ++a) phrase_seconds += segs[a].seconds;
    if (phrase_seconds > 0) {
      const double fit = std::max(0.8, (phrase_seconds - drawn_out) / phrase_seconds);
      for (size_t a = phrase_start; a < segs.size(); ++a) segs[a].seconds *= fit;
    }
    i = end;
  }
  for (size_t a = 0; a < segs.size(); ++a) {
    if (!segs[a].leads) continue;
    for (size_t b = a + 1; b < segs.size(); ++b)
      if (segs[b].vowel) {
        if (segs[b].phrase == segs[a].phrase) segs[a].pitch_end = std::sqrt(segs[a].pitch * segs[b].pitch);
        break;
      }
  }
  // The voice dies away on a little breath instead of stopping dead.
  if (!segs.empty()) {
    Segment s;
    s.seconds = 0.09;
    s.ramp = 0.05;
    s.aspiration = 0.06;
    s.f = segs.back().f;
    s.pitch = s.pitch_end = segs.back().pitch_end;
    s.creak = s.creak_end = segs.back().creak_end;
    s.speaker = segs.back().speaker;
    segs.push_back(s);
  }
  return segs;
}

// One period of the glottal flow's derivative (a Rosenberg pulse: opening over `open` of the
// period, closing sharply over `close`, shut for the rest), phase in cycles. A soft voice opens
// longer and closes more gently, which takes the edge off its upper harmonics.
double glottal(double phase, double open, double close) {
  if (phase < open) return 0.5 * PI / open * std::sin(PI * phase / open) / 5.0;
  if (phase < open + close) return -PI / (2 * close) * std::sin(PI * (phase - open) / (2 * close)) / 5.0;
  return 0;
}
// How far open the glottis is, 0 ... 1: breath noise is louder while it is open.
double glottal_open(double phase, double open, double close) {
  if (phase < open) return 0.5 * (1 - std::cos(PI * phase / open));
  if (phase < open + close) return std::cos(PI * (phase - open) / (2 * close));
  return 0;
}
// How the folds move at a voice level (0 ... 1): a full voice closes quickly, and the quicker the
// closure the further up its harmonics reach; a soft one opens longer and closes gently.
double open_share(double voice) { return 0.36 + 0.16 * (1 - std::min(voice, 1.0)); }
double close_share(double voice) { return 0.075 + 0.15 * (1 - std::min(voice, 1.0)); }

// The glottal pulse built from its own harmonics, each below the top of the band, so the sharp
// closure of a full voice rings as a clean comb of harmonics up to 9-10 kHz instead of folding
// back down as aliases between them. The pulse's Fourier series is worked out once for a ladder
// of voice levels; a level between two rungs blends their coefficients.
class GlottalSource {
 public:
  static constexpr int LEVELS = 17, HARMONICS = 170;
  GlottalSource() {
    constexpr int STEPS = 4096;
    for (int l = 0; l < LEVELS; ++l) {
      const double v = static_cast<double>(l) / (LEVELS - 1), open = open_share(v), close = close_share(v);
      std::vector<double> g(STEPS);
      for (int i = 0; i < STEPS; ++i) g[i] = glottal((i + 0.5) / STEPS, open, close);
      for (int h = 1; h <= HARMONICS; ++h) {
        double c = 0, sn = 0;
        for (int i = 0; i < STEPS; ++i) {
          const double a = 2 * PI * h * (i + 0.5) / STEPS;
          c += g[i] * std::cos(a);
          sn += g[i] * std::sin(a);
        }
        cos_[l][h - 1] = 2 * c / STEPS;
        sin_[l][h - 1] = 2 * sn / STEPS;
      }
    }
  }
  // The pulse at `phase` (cycles) for a voice at `level`, its harmonics fading out between 8.5
  // and 10.3 kHz.
  double at(double phase, double f0, double level) const {
    const double rung = std::clamp(level, 0.0, 1.0) * (LEVELS - 1);
    const int l0 = std::min(static_cast<int>(rung), LEVELS - 2);
    const double w = rung - l0;
    const double zr = std::cos(2 * PI * phase), zi = std::sin(2 * PI * phase);
    double wr = zr, wi = zi, sum = 0;
    for (int h = 1; h <= HARMONICS; ++h) {
      const double f = h * f0;
      if (f > 10300) break;
      const double fade = f < 8500 ? 1.0 : (10300 - f) / 1800;
      const double c = cos_[l0][h - 1] + w * (cos_[l0 + 1][h - 1] - cos_[l0][h - 1]);
      const double sn = sin_[l0][h - 1] + w * (sin_[l0 + 1][h - 1] - sin_[l0][h - 1]);
      sum += fade * (c * wr + sn * wi);
      const double r = wr * zr - wi * zi;
      wi = wr * zi + wi * zr;
      wr = r;
    }
    return sum;
  }

 private:
  std::array<std::array<double, HARMONICS>, LEVELS> cos_{}, sin_{};
};

const GlottalSource& glottal_source() {
  static const GlottalSource source;  // built once, then only read: safe from every thread
  return source;
}

// The melody of a line as one smooth curve: knots (time in seconds, log2 of the pitch multiplier)
// from the pitched stretches' targets, joined by a monotone cubic (each piece bends without
// overshooting its two knots, and the slopes match where pieces meet), so the voice glides
// through its vowels and across its consonants instead of holding a note and stepping.
class Melody {
 public:
  explicit Melody(const std::vector<Segment>& segs) {
    double t0 = 0;
    for (const Segment& s : segs) {
      const double d = static_cast<double>(samples_in(s.seconds)) / RATE;
      if (s.pitched) {
        const double a = std::log2(s.pitch), b = std::log2(s.pitch_end), peak = std::log2(1 + s.pitch_peak);
        if (s.late) {  // a question holds, then lifts late in the vowel
          knot(t0 + 0.15 * d, a);
          knot(t0 + 0.75 * d, b);
          knot(t0 + 0.97 * d, b);
        } else if (s.leads && s.pitch_peak < 0.05) {  // a plain vowel: the line runs through it
          knot(t0 + 0.5 * d, 0.5 * (a + b) + peak);
        } else if (s.pitch_peak > 0.05) {
          // A meow or a lilt: a broad arch whose top comes a little after the middle, as a voice
          // scooping up takes longer to climb than to fall away.
          for (double x : {0.1, 0.3, 0.5, 0.65, 0.8, 0.95}) {
            const double rise = std::log2(1 + s.pitch_peak * std::sin(PI * std::pow(x, 1.3)));
            knot(t0 + x * d, a + (b - a) * x + rise);
          }
        } else {
          knot(t0 + 0.1 * d, a);
          if (s.pitch_peak > 0.004) knot(t0 + 0.5 * d, 0.5 * (a + b) + peak);
          knot(t0 + 0.9 * d, b);
        }
      }
      t0 += d;
    }
    if (knots_.empty()) knot(0, std::log2(segs.empty() ? 1.0 : segs.front().pitch));
    // Fritsch and Carlson's slopes: the mean of the two sides, zero at a turning point, held in
    // so that no piece overshoots.
    const size_t n = knots_.size();
    slopes_.assign(n, 0.0);
    std::vector<double> side(n > 1 ? n - 1 : 0);
    for (size_t i = 0; i + 1 < n; ++i)
      side[i] = (knots_[i + 1].second - knots_[i].second) / (knots_[i + 1].first - knots_[i].first);
    for (size_t i = 1; i + 1 < n; ++i)
      if (side[i - 1] * side[i] > 0)
        slopes_[i] = 3 * (side[i - 1] + side[i]) /
                     ((2 * side[i] + side[i - 1]) / side[i - 1] + (side[i] + 2 * side[i - 1]) / side[i]);
  }
  // The pitch multiplier at time t: level before the first knot and after the last.
  double at(double t) {
    if (t <= knots_.front().first) return std::exp2(knots_.front().second);
    if (t >= knots_.back().first) return std::exp2(knots_.back().second);
    while (next_ + 1 < knots_.size() && knots_[next_ + 1].first <= t) ++next_;
    while (next_ > 0 && knots_[next_].first > t) --next_;
    const auto [x0, y0] = knots_[next_];
    const auto [x1, y1] = knots_[next_ + 1];
    const double h = x1 - x0, u = (t - x0) / h;
    const double y = (2 * u * u * u - 3 * u * u + 1) * y0 + (u * u * u - 2 * u * u + u) * h * slopes_[next_] +
                     (-2 * u * u * u + 3 * u * u) * y1 + (u * u * u - u * u) * h * slopes_[next_ + 1];
    return std::exp2(y);
  }

 private:
  void knot(double t, double y) {
    if (!knots_.empty() && t <= knots_.back().first + 0.004) {  // too close to tell apart: one knot
      knots_.back().second = 0.5 * (knots_.back().second + y);
      return;
    }
    knots_.emplace_back(t, y);
  }
  std::vector<std::pair<double, double>> knots_;
  std::vector<double> slopes_;
  size_t next_ = 0;
};

// The lifts that colour a speaker's voice above its formants: the presence, the top branch's
// share (a low voice's many close harmonics up there would read as a buzz, so it gets little of
// it) and the speaker's clarity band.
struct VoiceColour {
  double presence = -1, top = 0, mid = 0;
  void glide(const Speaker& sp) {
    const double to_presence = sp.presence, to_top = 4.5 * (1 - 0.85 * lowness(sp)) * sp.air,
                 to_mid = sp.clarity[0];
    if (presence < 0) presence = to_presence, top = to_top, mid = to_mid;
    constexpr double RATE_OF_CHANGE = 0.01;  // about 5 ms
    presence += (to_presence - presence) * RATE_OF_CHANGE;
    top += (to_top - top) * RATE_OF_CHANGE;
    mid += (to_mid - mid) * RATE_OF_CHANGE;
  }
};

Wave render_segments(const std::vector<Segment>& segs, uint32_t seed) {
  size_t total = 0;
  for (const Segment& s : segs) total += samples_in(s.seconds);
  Wave out(total, 0.0f);
  Noise noise(seed ^ 0x5EED);
  Phase phase, vibrato;
  LowPass source_tone, mouth, body;
  BandPass mid;  // the speaker's clarity band
  VoiceColour colour;
  mouth.set(700);
  body.set(2400);  // what lies below it is the vowel's body; above it, the edge the presence lifts
  std::array<Resonator, 4> tract;
  // The cascade of formants cannot pass the top of the band at this rate (each formant below a
  // quarter of the rate swallows it), so the voice's highest resonance runs beside it, as a
  // parallel branch fed by the same source.
  BandPass top;
  // The parallel branch fades above about 6 kHz (twelve decibels an octave), and the whole voice
  // gently above 8 kHz, as a voice heard across a room does: no buzz runs up to the top of the band.
  std::array<LowPass, 2> top_edge;
  for (LowPass& l : top_edge) l.set(6000);
  LowPass air_edge;
  air_edge.set(8000);
  double top_gain = 0.5;
  std::array<BandPass, 2> fric;
  BandPass air;  // the breath heard through an open mouth: a high band beside the formants
  std::array<LowPass, 2> whisper_edge;  // an h's breath falls twelve decibels an octave above 4 kHz
  for (LowPass& l : whisper_edge) l.set(4000);
  Segment from = segs.empty() ? Segment{} : segs.front();
  from.voice = from.aspiration = from.frication = 0;
  size_t n = 0;
  double wobble = 0, vib_depth_walk = 0, vib_rate_walk = 0, flutter = 0, flutter_slow = 0, last_voiced = 0, voiced_in = 0;
  std::array<double, 3> drift{};  // the tongue never holds a vowel perfectly still
  Melody melody(segs);
  const GlottalSource& pulse = glottal_source();
  // Between its targets a voice never holds a note: a slow undulation of a few tens of cents,
  // three unrelated sways a line of its own, keeps the pitch moving inside every vowel.
  Noise sway_noise(seed ^ 0x5A7u);
  std::array<std::pair<double, double>, 3> sways;  // cycles a second, phase
  for (size_t k = 0; k < sways.size(); ++k)
    sways[k] = {(2.1 + 1.6 * static_cast<double>(k)) * (1 + 0.15 * sway_noise.white()), PI * sway_noise.white()};
  // Cycle-to-cycle jitter of pitch and shimmer of loudness, drawn afresh at every glottal pulse.
  double jitter = 1, shimmer = 1, last_phase = 0;
  bool odd_cycle = false;
  double held_time = 0;  // how long a long vowel has sounded (vibrato sets in late)
  for (const Segment& s : segs) {
    const Speaker& sp = *s.speaker;
    const size_t count = samples_in(s.seconds);
    const double ramp = std::max(s.ramp, 0.002);
    Segment now = s;
    for (size_t i = 0; i < count; ++i, ++n) {
      const double t = static_cast<double>(i) / RATE;
      const double x = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0;
      const double g = smooth_step(t, 0, ramp);
      auto lerp = [g](double a, double b) { return a + (b - a) * g; };
      double voice = lerp(from.voice, s.voice);
      if (i % 16 == 0) {
        now.f = {lerp(from.f.f1, s.f.f1), lerp(from.f.f2, s.f.f2), lerp(from.f.f3, s.f.f3)};
        for (double& d : drift) d += (noise.white() - d) * 0.02;
        const double k = sp.tract;
        // The drifts wander with a spread of about 0.06: a few per cent on each formant.
        // A high voice's harmonics lie far apart; narrow formants would make whichever one lands
        // on a peak ring like a whistle, so the lowest two widen with the pitch.
        const double wide = std::max(1.0, sp.f0 / 300);
        const auto& [s1, s2, s3] = sp.shape;
        tract[0].set(now.f.f1 * s1 * (1 + 0.6 * drift[0]), 90 * k * wide);
        tract[1].set(now.f.f2 * s2 * (1 + 0.45 * drift[1]), 120 * k * std::sqrt(wide));
        const double f3 = std::min(now.f.f3 * s3 * (1 + 0.45 * drift[2]), 9500.0);
        // The third and fourth formants stand apart and widen with the pitch as the lower two do,
        // the more so in a front vowel ("i", "e"), where they crowd above the second: together
        // they would otherwise ring as one shrill peak at 4-6 kHz over the vowel's body.
        const double front = 1 + 0.7 * std::clamp((now.f.f2 / k - 1500) / 900, 0.0, 1.0);
        tract[2].set(f3, front * 170 * k * wide * sp.upper_width);
        tract[3].set(std::min(std::max(3600 * k, f3 * 1.2), 9800.0), front * 260 * k * wide * sp.upper_width);
        top.set(std::min(4800 * k, 8000.0), 2600 * k);
        // An open mouth lets more of the top out than a rounded one: "a" rings, "u" and "o" are
        // darker, and "i" least of all, as it already carries its brightness in its own high formants.
        const double open_mouth = std::clamp((now.f.f1 / k - 300) / 500, 0.0, 1.0);
        top_gain = std::max(0.0, 0.05 + 0.75 * open_mouth * std::sqrt(open_mouth) -
                                     0.1 * std::clamp((now.f.f2 / k - 1000) / 1500, 0.0, 1.0));
        air.set(std::min(5000 * k, 8500.0), 3800);
        const double ff = std::min(lerp(from.fric_freq, s.fric_freq), 9500.0);
        const double fw = lerp(from.fric_width, s.fric_width);
        for (BandPass& b : fric) b.set(ff, fw);
        mid.set(sp.clarity[1], 0.5 * sp.clarity[1]);
        source_tone.set(sp.brightness * (0.45 + 0.55 * std::min(voice, 1.0)));
      }
      // Each vowel swells and eases off a little before the next mora, as syllables do.
      if (s.vowel) voice *= 1 - 0.22 * smooth_step(x, 0.65, 0.35);
      const double asp = lerp(from.aspiration, s.aspiration);
      const double asp_high = asp * lerp(from.aspiration_air, s.aspiration_air);
      double frication = lerp(from.frication, s.frication);
      if (s.burst) frication = 0.7 * s.frication * std::min(1.0, t / 0.0008) * std::exp(-t / 0.006);
      const double nasal = std::max(lerp(from.nasal, s.nasal), sp.nasality);
      const double creak = s.creak + (s.creak_end - s.creak) * smooth_step(x, 0.3, 0.7);
      held_time = s.held && voice > 0.3 ? held_time + 1.0 / RATE : 0;
      // Pitch: the stretch's line from start to end with a rise and fall in the middle, glided,
      // then vibrato on held vowels, a slow random wander, a quicker flutter that keeps even a
      // short vowel from sounding like a held organ note, the jitter of each cycle and the drop of
      // a creaky phrase end.
      wobble += (noise.white() * 0.5 - wobble) * 0.0005;  // spread about 0.005, over a tenth of a second
      flutter_slow += (noise.white() - flutter_slow) * 0.0025;  // a drift over about 18 ms
      flutter += (flutter_slow * 55 - flutter) * 0.004;          // smoothed over 11 ms, spread about 1
      // The line's melody (which carries each vowel's small arch) and the hook at a vowel's start.
      const double now_s = static_cast<double>(n) / RATE;
      double sway = 0;
      for (const auto& [hz, at] : sways) sway += std::sin(2 * PI * hz * now_s + at);
      const double contour = melody.at(now_s) * (1 + s.onset_pitch * std::exp(-t / 0.03)) * (1 + 0.0035 * sp.range * sway);
      // The vibrato is no steady sine: two slow random walks swell and shrink its depth by about
      // half and carry its rate some 0.7 cycles a second either side of its own.
      vib_depth_walk += (noise.white() - vib_depth_walk) * 0.0006;
      vib_rate_walk += (noise.white() - vib_rate_walk) * 0.0004;
      const double vib_depth = (sp.vibrato * smooth_step(held_time, 0.1, 0.2) + 0.25 * sp.vibrato) *
                               std::max(0.0, 1 + 45 * vib_depth_walk);
      const double f0 = sp.f0 * contour * (1 + vib_depth * sine(vibrato.step(5.4 + 60 * wobble + 80 * vib_rate_walk))) *
                        (1 + 3 * wobble + sp.flutter * flutter) * (1 - 0.3 * creak) * jitter;
      const double p = phase.step(f0);
      if (p < last_phase) {
        jitter = 1 + (0.008 + 0.07 * creak) * noise.white();
        shimmer = (1 + (0.06 + 0.25 * creak) * noise.white()) * (odd_cycle ? 1 - 0.45 * creak : 1.0);
        odd_cycle = !odd_cycle;
      }
      last_phase = p;
      const double fold = std::min(voice, 1.0) * sp.firmness;  // a vowel spoken up is louder, not more pressed  // a vowel spoken up is louder, not more pressed
      const double open = open_share(fold), close = close_share(fold);
      const double source = source_tone.run(pulse.at(p, f0, fold)) * shimmer;
      const double white = noise.white();
      const double breath = sp.breath * voice * (0.25 + 0.75 * glottal_open(p, open, close));
      // The pulse is the derivative of the glottal flow, the lips' radiation already in it; the
      // lips' tilt below is meant for the noises, so the voiced part is undone of it beforehand
      // (a leaky sum with the same pole). Heard twice, the voice loses 6 dB an octave of its
      // natural fall and every harmonic up to the top of the band buzzes as loud as the body.
      voiced_in = source * voice + 0.8 * voiced_in;
      // (The noises are scaled up to stand beside the vowels' fuller body, here and below.)
      double y = voiced_in + 2.5 * white * (asp + breath * 0.35);
      // The top of a voice is tone, the harmonics of the folds' quick closure; only an h, a
      // released stop or a phrase's first breath carries air up there.
      const double high = top_edge[1].run(top_edge[0].run(top.run(source * voice + white * asp_high)));
      for (Resonator& r : tract) y = r.run(y);
      y += nasal * (mouth.run(y) * 1.3 - y);
      // The cascade of formants leaves the top of the voice dull: the presence lifts what lies
      // above the vowel's body a little, and the top branch adds the air of an open mouth up to
      // 7-8 kHz, both well below the first formants and less so through a closed, nasal mouth.
      // A new speaker's colour comes in over a few milliseconds: switched at once, the lifts
      // would scale what the filters still ring with of the last voice and click.
      colour.glide(sp);
      y += colour.presence * (1 - 0.6 * nasal) * (0.2 * (y - body.run(y)) + colour.top * top_gain * high);
      y += colour.mid * mid.run(y);  // the speaker's clarity band
      double hiss = white;
      for (BandPass& b : fric) hiss = b.run(hiss);
      // Breath on the open glottis and the h of a mora also rush past the teeth, high and airy.
      // Every voice carries a little air above its harmonics, puffed out as the folds open: a
      // top of pure tone reads as an instrument, not a mouth.
      const double puff = 0.13 * std::min(voice, 1.0) * (0.3 + 0.7 * glottal_open(p, open, close));
      const double air_noise = air.run(white);
      const double whisper = whisper_edge[1].run(whisper_edge[0].run(air_noise * asp * lerp(from.whisper_air, s.whisper_air)));
      const double airy = air_noise * (asp_high * 0.5 + sp.air * (breath * 0.08 + puff)) * (1 - 0.7 * nasal) + whisper;
      // The lips radiate the highs more strongly than the lows.
      const double voiced = y - 0.8 * last_voiced;
      last_voiced = y;
      y = air_edge.run(voiced * 1.2 + 6.5 * (hiss * frication * 0.5 + airy));
      out[n] = static_cast<float>(y);
    }
    from = now;
    from.voice = s.voice, from.aspiration = s.aspiration, from.frication = s.burst ? 0 : s.frication;
    from.fric_freq = s.fric_freq, from.fric_width = s.fric_width, from.nasal = s.nasal;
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
  Wave dry = render_segments(plan(morae, seed), seed);
  // The closing breath fades to nothing, so the room's tail does not start on a cut.
  const size_t fade = std::min(dry.size(), samples_in(0.06));
  for (size_t i = 0; i < fade; ++i)
    dry[dry.size() - 1 - i] *= static_cast<float>(smooth_step(static_cast<double>(i), 0, static_cast<double>(fade)));
  return room(level_out(dry, 0.2, 4), 0.15, 0.35, 0.14);
}

}  // namespace pack::sound

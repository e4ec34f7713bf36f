// The effect sounds, each a short recipe of oscillators, noise and filters.
#include <array>
#include <functional>

#include "ids/sounds.h"
#include "pack/sound_parts.h"
#include "pack/sound_synth.h"

namespace pack {
namespace {

using namespace sound;

double note(int midi_key) { return 440 * std::pow(2.0, (midi_key - 69) / 12.0); }

// Noise kept to one band with steep sides (two band-pass stages and a soft low-pass after them),
// about as loud as white noise in that band: the knocks and splashes of the family, which must
// never tick above it.
class BandNoise {
 public:
  BandNoise(uint32_t seed, double centre, double width) : n_(seed) {
    a_.set(centre, width);
    b_.set(centre, width);
    dull_.set(std::min(centre * 1.6, 3000.0), 2500);
  }
  double next() { return 4 * dull_.run(b_.run(a_.run(n_.white()))); }

 private:
  Noise n_;
  BandPass a_, b_;
  Resonator dull_;
};

// A struck bar: a few partials at the bar's own ratios, the higher ones dying sooner, and the
// felt of a soft mallet: a knock of band-limited noise eased in over a millisecond or two and a
// pitch that settles a few cents down as the bar starts to swing. The ratios make the material.
struct Bar {
  double ratio[3], gain[3], life[3];  // life: each partial's decay as a share of the note's
  double knock;                       // how much of the mallet is heard against the tone
};
constexpr Bar WOOD = {{1, 3.93, 9.2}, {1, 0.16, 0.04}, {1, 0.22, 0.08}, 0.5};    // a rosewood key
constexpr Bar TINE = {{1, 5.95, 13.1}, {1, 0.09, 0.03}, {1, 0.12, 0.05}, 0.25};  // a thumb-piano tine
constexpr Bar GLASS = {{1, 2.74, 5.2}, {1, 0.2, 0.07}, {1, 0.35, 0.15}, 0.2};    // a glass chime
constexpr Bar VIBES = {{1, 4.0, 10.0}, {1, 0.14, 0.03}, {1, 0.3, 0.1}, 0.15};    // a vibraphone bar

Wave mallet(double freq, double seconds, double decay, const Bar& bar, uint32_t seed) {
  std::array<Phase, 3> ph;
  BandNoise felt(seed, std::min(freq * 1.5, 2600.0), std::min(freq, 1800.0));
  return render(seconds, [&](double t) {
    const double end_fade = 1 - smooth_step(t, seconds - 0.03, 0.03);
    const double settle = 1 + 0.004 * std::exp(-t / 0.012);
    double s = 0;
    for (int k = 0; k < 3; ++k) {
      const double f = freq * bar.ratio[k] * settle;
      if (f > 6000) break;  // a soft mallet does not wake the bar's highest partials
      // The upper partials swell in a little slower than the first: struck, but never a tick.
      s += bar.gain[k] * smooth_step(t, 0, 0.0015 + 0.0025 * k) * std::exp(-t / (decay * bar.life[k])) *
           sine(ph[k].step(f));
    }
    const double knock = bar.knock * felt.next() * 3 * smooth_step(t, 0, 0.0015) * std::exp(-t / 0.004);
    return end_fade * (s + knock);
  });
}

// A small bell: partials at a bell's uneven ratios, each a pair a few cents apart that beat
// slowly, the higher ones dying sooner, so it shimmers rather than beeps. Given a `top`, the
// partials above it are left out (a sweet bell rather than a glassy one) and each higher one
// swells in a little later than the one below, so the strike is soft.
Wave bell(double freq, double seconds, double decay, double top = 0.42 * RATE) {
  constexpr double RATIO[] = {1.0, 2.0, 2.76, 4.07, 5.43}, GAIN[] = {1.0, 0.45, 0.35, 0.18, 0.1};
  std::array<Phase, 10> ph;
  const bool soft = top < 0.42 * RATE;
  return render(seconds, [&](double t) {
    const double end_fade = 1 - smooth_step(t, seconds - 0.04, 0.04);
    double s = 0;
    for (size_t k = 0; k < std::size(RATIO); ++k) {
      const double f = freq * RATIO[k];
      if (f > top) break;  // nothing folds back from above the band
      const double life = std::exp(-t * (1 + 1.2 * static_cast<double>(k)) / decay);
      const double swell = soft ? smooth_step(t, 0, 0.002 * static_cast<double>(k)) : 1.0;
      s += GAIN[k] * swell * life * 0.5 * (sine(ph[2 * k].step(f * 0.9985)) + sine(ph[2 * k + 1].step(f * 1.0017)));
    }
    return end_fade * smooth_step(t, 0, 0.004) * s;  // struck, but eased in: no click
  });
}

constexpr double SWEET = 6500;  // the top of the shimmer's and the rain's bells

Wave gas_hiss() {  // snd001: gas bursting from a nozzle, then hissing out, sinking and thinning
  Noise n(1), flutter(2);
  BandNoise burst(12, 2400, 2600);
  BandPass jet, jet_low, body, ring;
  LowPass soft, puff;
  soft.set(3800);  // a leak hisses, it does not sizzle: the top is rolled off
  body.set(650, 700);
  puff.set(9);  // the uneven pressure of a real leak, a few puffs a second
  return render(0.8, [&](double t) {
    // The burst as the seal gives: a short loud rush, over in about a tenth of a second.
    const double rush = burst.next() * smooth_step(t, 0, 0.006) * std::exp(-t / 0.045);
    // Then the hiss: its band sinks as the pressure falls and grows narrower and thinner.
    const double centre = glide(t, 2100, 850, 0.75), width = glide(t, 1600, 500, 0.75);
    jet.set(centre, width);
    jet_low.set(centre, width);
    // The nozzle rings faintly: a narrow whistle of the air in it, sinking with the jet.
    ring.set(centre * 0.8, 45);
    const double w = n.white();
    const double pressure = 1 + 0.9 * puff.run(flutter.white() * 6);
    const double env = smooth_step(t, 0.01, 0.05) * std::exp(-t * 2.2) * (1 - smooth_step(t, 0.55, 0.25)) *
                       std::max(0.2, pressure);
    const double hiss = 1.6 * jet_low.run(jet.run(w)) + 0.4 * body.run(w) * std::exp(-t * 4) + 1.6 * ring.run(w);
    return soft.run(1.1 * rush + env * hiss);
  });
}

Wave eerie_warble() {  // snd002: a pop, then a wobbling rise of two round voices a little apart
  Phase pop, warble, warble2, lfo, lfo2;
  Noise n(2);
  LowPass breath, round_off;
  breath.set(1800);
  round_off.set(2200);
  return render(0.55, [&](double t) {
    double s = attack_decay(t, 0.001, 0.03) * sine(pop.step(glide(t, 900, 200, 0.05)));
    // The wobble wanders: its rate and depth drift, and a second voice beats against the first.
    const double wobble = sine(lfo.step(11 + 4 * sine(lfo2.step(2.3))));
    const double f = glide(t, 280, 720, 0.5) * (1 + (0.06 + 0.04 * t) * wobble);
    const double p = warble.step(f), q = warble2.step(f * 1.013);
    // Round rather than reedy: mostly the two sines, a little of a soft triangle, the top rolled off.
    const double voice = sine(p) + 0.22 * sine(2 * p) + 0.3 * soft_triangle(p, f, 3000) + 0.6 * sine(q) +
                         0.12 * soft_triangle(q, f, 3000);
    s += smooth_step(t, 0.03, 0.05) * (1 - smooth_step(t, 0.35, 0.2)) * 0.45 *
         round_off.run(voice + 0.1 * breath.run(n.white()));
    return s;
  });
}

Wave explosion() {  // snd003: a deep pitched thump, a roar whose brightness falls, then a long rumble
  Noise n(3);
  LowPass roar, body, crunch;
  BandPass chest, chest_low;  // the weight of the blast: a band of 60-200 Hz that rolls on
  Phase thump;
  body.set(180);
  crunch.set(900);
  chest.set(110, 120);
  chest_low.set(110, 120);
  return render(1.25, [&](double t) {
    roar.set(glide(t, 2400, 140, 0.5));
    const double w = n.white();
    // The roar swells a few milliseconds after the thump, so the thump is heard first.
    const double rumble = roar.run(w) * smooth_step(t, 0.006, 0.02) * std::exp(-std::max(0.0, t - 0.026) / 0.22);
    // The thump: a sine dropping from about 150 Hz to 40 Hz in the first tenth of a second, like a
    // big drum (a little overdriven, so its harmonics carry it on small speakers), with a low crunch of noise on its front.
    const double fall = 52 + 120 * std::exp(-t / 0.05);
    const double boom = std::tanh(1.6 * sine(thump.step(fall))) * smooth_step(t, 0, 0.003) * std::exp(-t / 0.16);
    const double front = crunch.run(w) * attack_decay(t, 0.002, 0.03);
    const double weight = chest_low.run(chest.run(w)) * attack_decay(t, 0.015, 0.42);
    return (1.4 * rumble + 1.8 * boom + 0.8 * front + 0.6 * body.run(w) * attack_decay(t, 0.01, 0.35) + 6.5 * weight) *
           (1 - smooth_step(t, 1.0, 0.25));
  });
}

Wave pit_fall() {  // snd004: a trapdoor snaps open, then a falling whistle
  Noise n(4);
  BandNoise snap(41, 1800, 2200);  // the catch letting go: sharp, but kept to its band
  BandPass wind, wind_low;
  Phase knock, whistle, waver;
  return render(0.7, [&](double t) {
    double s = snap.next() * smooth_step(t, 0, 0.001) * std::exp(-t / 0.015) * 0.6;
    s += sine(knock.step(glide(t, 160, 90, 0.08))) * attack_decay(t, 0.002, 0.05);
    const double w = smooth_step(t, 0.08, 0.04) * (1 - smooth_step(t, 0.55, 0.15));
    // The fall: a whistle that wavers as it sinks, with the rush of air around it.
    const double f = glide(t - 0.08, 1600, 260, 0.6) * (1 + 0.012 * sine(waver.step(7 + 5 * t)));
    wind.set(f * 1.5, f * 0.8);
    wind_low.set(f * 1.5, f * 0.8);
    const double ph = whistle.step(f);
    s += 0.5 * w * (sine(ph) + 0.12 * sine(2 * ph) + 1.2 * wind_low.run(wind.run(n.white())));
    return s;
  });
}

Wave confirm_blip() {  // snd005: one soft tap on a small wooden key; the game waits for it in menus
  // As long as the blip was (the menus wait on it), and damped so that it has died away (40 dB
  // down) before its end instead of being faded while it still rings.
  return mallet(note(81), 0.09, 0.017, WOOD, 5);
}

Wave swing_thud() {  // snd006: a blow: a swoosh falling in pitch as the arm goes past, then the hit
  Noise n(6);
  BandPass swish, swish_low;
  BandNoise knock(61, 1000, 800), flesh(62, 320, 400);
  Phase whistle, thud;
  constexpr double HIT = 0.075;
  return render(0.2, [&](double t) {
    // The swing: air through a resonant band that sweeps down from about 2 kHz to 600 Hz as the
    // arm goes past, with a faint whistle on its centre, so the swoosh has a falling pitch.
    const double x = std::min(t / HIT, 1.0);
    const double centre = glide(x, 2000, 600, 1.0);
    swish.set(centre, centre * 0.22);
    swish_low.set(centre, centre * 0.22);
    const double swing_env = std::pow(std::sin(PI * 0.5 * std::min(1.0, x * 1.6)), 2) *
                             (1 - smooth_step(t, HIT - 0.012, 0.022));
    const double air = swish_low.run(swish.run(n.white())) * 9.0 + 0.12 * sine(whistle.step(centre));
    double s = air * swing_env;
    // The hit: a round thump falling from about 150 Hz with the dull knock of the body in it, and
    // only a short, soft-edged tap of the middle frequencies for its edge: nothing above about
    // 3 kHz, so the most frequent sound of the game never snaps.
    const double h = t - HIT;
    if (h >= 0) {
      const double fall = 58 + 95 * std::exp(-h / 0.018);
      const double body = sine(thud.step(fall));
      s += 1.6 * (body + 0.18 * body * body) * smooth_step(h, 0, 0.0025) * std::exp(-h / 0.05);
      s += 0.5 * knock.next() * smooth_step(h, 0, 0.0015) * std::exp(-h / 0.007);
      s += 0.3 * flesh.next() * attack_decay(h, 0.002, 0.02);
    }
    return s * (1 - smooth_step(t, 0.16, 0.04));
  });
}

Wave stairs_down() {  // snd007: four footsteps, each a little lower, going down
  Wave out;
  for (int i = 0; i < 4; ++i) {
    BandNoise scuff(70 + i, 1100 - 130 * i, 1200);  // the sole on stone, in its own band
    BandNoise heel(80 + i, 2000 - 150 * i, 1400);   // the heel's light tap as it lands: a step, not a rumble
    Phase knock;
    // No two steps alike: each lands a little off its neighbours' pitch, weight and time.
    static constexpr double PITCH[] = {1.0, 1.07, 0.96, 1.03}, WEIGHT[] = {1.0, 0.82, 0.93, 0.7},
                            LATE[] = {0, 0.012, -0.006, 0.009};
    const double f = (170 - 22 * i) * PITCH[i];
    add(out, render(0.14, [&](double t) {
          return (sine(knock.step(glide(t, f * 1.3, f, 0.03))) * smooth_step(t, 0, 0.002) * std::exp(-t / 0.035) +
                  0.3 * scuff.next() * attack_decay(t, 0.003, 0.02) + 0.25 * heel.next() * attack_decay(t, 0.0006, 0.005)) *
                 (1 - smooth_step(t, 0.1, 0.04));
        }), 0.13 * i + LATE[i], WEIGHT[i]);
  }
  return out;
}

Wave pickup_chime() {  // snd008: two plucked tines going up a fifth, the second left to ring
  Wave out;
  add(out, mallet(note(84), 0.18, 0.08, TINE, 8), 0, 0.8);
  add(out, mallet(note(91), 0.4, 0.15, TINE, 9), 0.075);
  add(out, mallet(note(91) * 2.003, 0.25, 0.05, GLASS, 10), 0.078, 0.1);  // a glint over it
  return room(out, 0.14, 0.5, 0.12);  // the tines ring on a little in the room
}

Wave creaking_lid() {  // snd009: a wooden lid creaking open, stick and slip through the box's wood
  Noise n(9);
  Phase rate;
  BandNoise rub(91, 900, 500);  // the faint rub of wood on wood between the ticks
  std::array<BandPass, 3> wood;
  constexpr double MODE[] = {640, 1180, 2250}, WIDTH[] = {90, 150, 260}, GAIN[] = {1.0, 0.7, 0.35};
  Resonator soft;  // the box damps the slips' edges: nothing ticks above the wood
  soft.set(2600, 2000);
  // Each slip's edge rounded off above about 4.5 kHz, so the wood modes carry the creak and no
  // tick reaches the top as a zipper would.
  std::array<LowPass, 3> round;
  for (LowPass& r : round) r.set(4500);
  double last = 0, stuck_until = 0, jitter = 1, strain = 0;
  for (size_t k = 0; k < wood.size(); ++k) wood[k].set(MODE[k], WIDTH[k]);
  return render(0.6, [&](double t) {
    // The hinge's speed: slow as it starts, quickest half way, slowing again as the lid opens, so
    // the ticks run from about 30 a second to 150 and back.
    const double speed = std::pow(std::sin(PI * std::min(t / 0.56, 1.0)), 1.3);
    const double p = rate.step((30 + 120 * speed) * jitter);
    const bool ticks = p < last;  // one slip per cycle
    last = p;
    double x = 0;
    if (ticks) {
      jitter = std::exp(0.3 * n.white());  // no two gaps alike
      if (t >= stuck_until) {
        // Now and then the hinge sticks for a moment and nothing slips.
        if (n.uniform() < 0.07) stuck_until = t + 0.015 + 0.03 * n.uniform();
        // The strain on the joint wanders, so the slips come in louder and softer runs.
        strain += (1.2 * n.white() - strain) * 0.15;
        x = (0.3 + 0.7 * n.uniform()) * (0.45 + 0.55 * speed) * std::exp(strain);
        // The wood's modes shift as the lid swings and the joint bends.
        // (a slow sway on top of the steady rise, so they never sit still for long)
        const double bend = 1 + 0.14 * t / 0.6 + 0.05 * std::sin(2 * PI * t / 0.25) + 0.03 * n.white();
        for (size_t k = 0; k < wood.size(); ++k) wood[k].set(MODE[k] * bend, WIDTH[k]);
      }
    }
    double y = 0.004 * speed * rub.next();
    for (size_t k = 0; k < wood.size(); ++k) y += GAIN[k] * wood[k].run(x);
    double z = soft.run(y);
    for (LowPass& r : round) z = r.run(z);
    return 40 * z * smooth_step(t, 0, 0.02) * (1 - smooth_step(t, 0.5, 0.1));
  });
}

Wave whoosh() {  // snd010: something flying past: air rising in pitch as it nears, falling away
  Noise n(10);
  BandPass air, air_low, edge;
  LowPass body, soft;
  Phase hum;
  body.set(700);
  soft.set(5000);  // the swish's top kept soft: it is heard at every throw
  constexpr double LENGTH = 0.28, PASS = 0.12;  // the moment it is nearest, a little before half way
  return render(LENGTH, [&](double t) {
    // A Doppler curve: the pitch sits high while it comes, swings down as it passes, settles low.
    const double doppler = 1 + 0.35 * std::tanh((PASS - t) * 28);
    const double nearness = 1 / (1 + std::pow((t - PASS) * 14, 2));
    const double centre = 1500 * doppler * (0.8 + 0.4 * nearness);
    air.set(centre, centre * 0.7);
    air_low.set(centre, centre * 0.7);
    edge.set(centre * 2.3, centre * 0.5);  // the thin edge of the air, heard only up close
    const double w = n.white();
    const double s = 2.2 * air_low.run(air.run(w)) + 0.3 * nearness * edge.run(w) + 0.5 * body.run(w) * nearness +
                     0.05 * nearness * sine(hum.step(centre * 0.5));
    return soft.run(s) * smooth_step(t, 0, 0.05) * (1 - smooth_step(t, LENGTH - 0.12, 0.12)) * (0.25 + 0.75 * nearness);
  });
}

// A hard, short knock of a fired clay body: a falling low tone with a little band noise in it.
Wave clay_clonk(double freq, double seconds, uint32_t seed) {
  BandNoise grit(seed, freq * 1.3, freq);
  Phase body;
  return render(seconds, [&, freq, seconds](double t) {
    const double tone = sine(body.step(glide(t, freq * 1.35, freq, 0.02))) * smooth_step(t, 0, 0.0015) * std::exp(-t / 0.022);
    return (tone + 0.5 * grit.next() * attack_decay(t, 0.001, 0.015)) * (1 - smooth_step(t, seconds - 0.01, 0.01));
  });
}

Wave pot_shatter() {  // snd011: the clay breaks with a clonk and a crunch, then a few shards clatter
  Noise when(111);
  BandNoise crunch(11, 2200, 2600);
  Wave out = clay_clonk(360, 0.09, 112);
  // The crunch: the break running through the clay, a burst of crackle at 1-4 kHz made of many
  // little grains rather than one even hiss.
  double grains[12];
  for (double& g : grains) g = 0.045 * std::pow(when.uniform(), 1.5);
  add(out, render(0.08, [&](double t) {
        double crackle = 0.25;
        for (double g : grains) crackle += attack_decay(t - g, 0.0008, 0.004);
        return crunch.next() * crackle * std::exp(-t / 0.03) * (1 - smooth_step(t, 0.065, 0.015));
      }), 0.002, 0.6);
  // The pieces: short ticks of 1.5-4 kHz at uneven gaps, each softer than the last, and one big
  // piece bouncing with a smaller clonk.
  const double at[] = {0.085, 0.13, 0.205, 0.25, 0.34, 0.41};
  for (int i = 0; i < 6; ++i) {
    const double centre = 1500 + 2500 * when.uniform(), life = 0.004 + 0.006 * when.uniform();
    BandNoise chip(113 + i, centre, 700);
    Phase ring;
    add(out, render(0.03, [&](double t) {
          const double env = smooth_step(t, 0, 0.001) * std::exp(-t / life) * (1 - smooth_step(t, 0.022, 0.008));
          return env * (chip.next() + 0.5 * sine(ring.step(centre)));
        }), at[i], 0.28 * std::pow(0.8, i));
  }
  add(out, clay_clonk(520, 0.06, 120), 0.165, 0.2);
  return out;
}

Wave magic_shimmer() {  // snd012: a rising sparkle arpeggio of small bells over a soft tremolo pad
  Wave out;
  const int steps[] = {72, 76, 79, 84, 88, 91, 96};
  for (int i = 0; i < 7; ++i) add(out, bell(note(steps[i]), 0.45, 0.16, SWEET), 0.06 * i, 0.6);
  Phase pad, pad2, lfo;
  add(out, render(0.75, [&](double t) {
        return 0.3 * (sine(pad.step(note(84) * 0.998)) + 0.6 * sine(pad2.step(note(91) * 1.002))) *
               (0.6 + 0.4 * sine(lfo.step(9))) * smooth_step(t, 0, 0.15) * (1 - smooth_step(t, 0.45, 0.3));
      }), 0);
  return room(out, 0.22, 0.7, 0.25);  // bells ring on in the room
}

Wave gulp_sparkle() {  // snd013: two wet gulps, then a small content chime
  Wave out;
  Noise n(13);
  for (int i = 0; i < 2; ++i) {
    Phase throat, bubble;
    BandNoise wet(130 + i, 700 + 150 * i, 500);
    const double base = i ? 0.93 : 1.0;  // the second swallow a little lower, as the mouth empties
    add(out, render(0.13, [&](double t) {
          // A swallow: a soft low knock of the throat and, over it, a bubble whose pitch rises
          // quickly as it closes, with a little wet noise at its burst.
          const double knock = sine(throat.step(base * glide(t, 150, 95, 0.05))) * attack_decay(t, 0.004, 0.035);
          const double rise = base * (320 + 520 * smooth_step(t, 0.015, 0.06));
          const double blob = sine(bubble.step(rise)) * smooth_step(t, 0.012, 0.01) * std::exp(-std::max(0.0, t - 0.022) / 0.03);
          const double splash = wet.next() * attack_decay(t - 0.02, 0.003, 0.012);
          return (0.9 * knock + 0.7 * blob + 0.5 * splash) * (1 - smooth_step(t, 0.1, 0.03));
        }), 0.14 * i, i ? 0.85 : 1.0);
  }
  // The chime: a falling then rising third on glass, soft, as something does its good.
  add(out, mallet(note(86), 0.3, 0.11, GLASS, 131), 0.3, 0.35);
  add(out, mallet(note(90), 0.4, 0.14, GLASS, 132), 0.36, 0.3);
  return room(out, 0.14, 0.5, 0.12);  // the chime rings on a little in the room
}

Wave tinkling_rain() {  // snd014: a cascade of high drops, thick at first, thinning out
  Wave out;
  Noise n(14);
  const int scale[] = {84, 86, 88, 91, 93, 96, 98, 100};
  for (int i = 0; i < 22; ++i) {
    const double at = 0.75 * std::pow(n.uniform(), 1.4);
    const int key = scale[static_cast<int>(n.uniform() * 8) % 8];
    add(out, bell(note(key) * (1 + 0.004 * n.white()), 0.18, 0.06, SWEET), at, 0.45 * (1 - at));
  }
  return room(out, 0.14, 0.5, 0.12);  // bells ring on a little in the room
}

// A soft held tone under the fanfare's bars: a band-limited triangle in two voices a few cents
// apart (a gentle chorus, so a held chord moves), swelling in and fading out.
Wave soft_pad(double freq, double seconds, double attack, double release) {
  Phase a, b;
  return render(seconds, [&, freq, seconds, attack, release](double t) {
    const double env = smooth_step(t, 0, attack) * (1 - smooth_step(t, seconds - release, release));
    return env * 0.5 * (soft_triangle(a.step(freq * 0.9965), freq, 5000) + soft_triangle(b.step(freq * 1.0035), freq, 5000));
  });
}

// The second and third harmonics a bar lacks, eased in and dying with its tone: layered under the
// lead, they make it sing rather than whistle.
Wave harmonics(double freq, double seconds, double decay) {
  Phase second, third;
  return render(seconds, [&, freq, seconds, decay](double t) {
    const double env = smooth_step(t, 0, 0.004) * std::exp(-t / decay) * (1 - smooth_step(t, seconds - 0.03, 0.03));
    return env * (0.3 * sine(second.step(2 * freq)) + 0.14 * std::exp(-t / decay) * sine(third.step(3 * freq)));
  });
}

Wave level_up() {  // 22as057: a vibraphone run up the chord onto a held, shimmering chord, about a second
  Wave out;
  const int run[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) {
    add(out, mallet(note(run[i]), 0.3, 0.18, VIBES, 570 + i), 0.07 * i, 0.75);
    add(out, harmonics(note(run[i]), 0.3, 0.12), 0.07 * i, 0.75);
    add(out, soft_pad(note(run[i]), 0.16, 0.012, 0.07), 0.07 * i, 0.3);  // a soft body under each bar
  }
  // The landing chord rings long, with the vibraphone's slow tremolo...
  Wave chord;
  const int keys[] = {60, 76, 79, 84};
  const double gains[] = {0.35, 0.45, 0.5, 0.8};
  for (int i = 0; i < 4; ++i) add(chord, mallet(note(keys[i]), 0.8, 0.45, VIBES, 580 + i), 0.009 * i, gains[i]);
  Phase tremolo;
  for (size_t i = 0; i < chord.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    chord[i] *= static_cast<float>(1 - 0.22 * smooth_step(t, 0.05, 0.15) * (0.5 + 0.5 * sine(tremolo.step(5.2))));
  }
  add(out, chord, 0.21);
  add(out, harmonics(note(84), 0.8, 0.3), 0.237, 0.5);  // the top of the chord sings on a while
  // ...over a soft chorused chord that swells in behind the strike and fades with it, and a low
  // root under everything.
  for (int key : {76, 79, 84}) add(out, soft_pad(note(key), 0.95, 0.14, 0.5), 0.22, 0.16);
  add(out, soft_pad(note(48), 0.95, 0.05, 0.55), 0.21, 0.4);
  // Two glass chimes above it as it lands.
  add(out, mallet(note(91), 0.4, 0.12, GLASS, 590), 0.22, 0.2);
  add(out, mallet(note(96), 0.4, 0.1, GLASS, 591), 0.29, 0.14);
  return room(out, 0.2, 0.6, 0.18);
}

struct Effect {
  const char* file;
  std::function<Wave()> make;
  double trim_db;  // against the pack's one loudness: the blip of every menu sits a little under it
  double tail = 0.1;  // seconds of shared room after it; 0 where the game waits for its end
};

}  // namespace

void make_effect_sounds(Pack& p) {
  const Effect effects[] = {
      {SOUND_GAS, gas_hiss, -1},
      {SOUND_EERIE, eerie_warble, 0},
      {SOUND_EXPLOSION, explosion, 1},
      {SOUND_PIT_FALL, pit_fall, 0},
      {SOUND_CONFIRM, confirm_blip, -2, 0},
      {SOUND_SWING, swing_thud, 0},
      {SOUND_STAIRS, stairs_down, 0},
      {SOUND_PICKUP, pickup_chime, 0},
      {SOUND_LID, creaking_lid, 0, 0},
      {SOUND_WHOOSH, whoosh, 0},
      {SOUND_POT_SHATTER, pot_shatter, 0},
      {SOUND_SHIMMER, magic_shimmer, 0},
      {SOUND_GULP, gulp_sparkle, 0},
      {SOUND_RAIN, tinkling_rain, 0},
      {SOUND_LEVEL_UP, level_up, 1},
  };
  for (const Effect& e : effects) {
    // One small room for the whole family, so they sound like one game; a file the game waits on
    // (the menu blip, the lid) keeps its length and gets only the early reflections inside it.
    Wave w = e.make();
    w = e.tail > 0 ? sound::room(w, 0.08, 0.3, e.tail) : sound::early_reflections(w, 0.12);
    p.write(e.file, sound::to_wav_file(w, sound::LOUDNESS_DB + e.trim_db));
  }
}

}  // namespace pack

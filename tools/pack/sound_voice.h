// The voices of the pack: a small formant synthesizer that speaks a line written as romaji morae,
// each speaker with its own pitch, vocal-tract size and manner.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "pack/sound_synth.h"

namespace pack::sound {

struct Speaker {
  std::string_view name;
  double f0;             // speaking pitch, Hz
  double tract;          // formant scale: above 1 is a smaller creature
  double morae_per_second;
  double breath;         // noise mixed into the voicing
  double vibrato;        // depth on held vowels, fraction of the pitch
  double meow;           // size of the scoop-and-fall on "nya"-like morae
  double brightness;     // cutoff of the voice source at full voice, Hz
  double range;          // width of the intonation: 1 is an ordinary speaker
  double creak;          // how much the voice breaks into creak at the end of a phrase, 0 ... 1
  double nasality;       // a voice that always speaks a little through the nose, 0 ... 1
  double presence;       // lift of the upper voice (above about 2.4 kHz): the edge of a clear voice
  double flutter;        // depth of the quick unsteadiness of pitch inside a vowel, fraction of the pitch
  // How this speaker's own mouth and throat move the first three formants beyond the overall
  // scale `tract`: a long throat lowers the first, a short narrow mouth raises the second and third.
  std::array<double, 3> shape;
  // How firmly the vocal folds close, 0 ... 1: a firm voice shuts them quickly and briefly (a
  // pressed, bright, buzzing tone), a soft one keeps them open longer and lets them meet gently,
  // so its upper harmonics fall away sooner and its first harmonic stands out (a warm, round tone).
  double firmness = 1;
  // A band lifted above the formants (how much, centre Hz): where a voice's clarity lies that the
  // source's natural fall leaves too far under the first formant (a grown man's 2-3 kHz, a small
  // voice's 3-4 kHz). A lift of 0 leaves the voice as its formants make it.
  std::array<double, 2> clarity{0, 2500};
  // The width of the third and fourth formants, 1 for the usual: a grown man's narrower upper
  // formants ring clearer at 3-4 kHz, the presence that keeps a low voice from sounding muffled.
  double upper_width = 1;
  // How much a voice carries above 5 kHz, 1 for the usual share: the air puffed out as the folds
  // open and the tone of the top branch together, so what is left stays pulsed with the voice. A
  // small voice whose formants already reach high wants less, or its top is a breathy wash.
  double air = 1;
};

// The speakers by name ("cat", "cat_weak", "tororo", "shop", "hina", "mama", "boss"); null if unknown.
const Speaker* find_speaker(std::string_view name);

// Speaks a line: morae separated by spaces ("nya", "tsu", "fi", "n", "-" lengthens the vowel
// before, "q" is a glottal stop), "," "." "..." pauses, "!" "?" "~" shape the mora before, and
// "@name" hands the line to another speaker. Unknown morae are an error reported through `error`.
// The voice is heard in a small room: a short reverberant tail follows the last mora.
Wave speak(std::string_view line, const Speaker& first_speaker, uint32_t seed, std::string& error);

}  // namespace pack::sound

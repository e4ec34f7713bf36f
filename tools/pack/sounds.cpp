#include "pack/pack.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "pack/sound_parts.h"
#include "pack/sound_synth.h"
#include "pack/sound_voice.h"

namespace pack {

void make_voice_sounds(Pack& p) {
  std::istringstream lines(p.read_asset("sounds/voices.txt"));
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string file, speaker_name, rest;
    fields >> file >> speaker_name;
    std::getline(fields, rest);
    const sound::Speaker* speaker = sound::find_speaker(speaker_name);
    std::string error = speaker ? "" : "unknown speaker " + speaker_name;
    sound::Wave wave;
    if (speaker) {
      uint32_t seed = 2166136261u;  // the file name seeds the line's small pitch wanderings
      for (char c : file) seed = (seed ^ static_cast<uint8_t>(c)) * 16777619u;
      wave = sound::speak(rest, *speaker, seed, error);
    }
    if (!error.empty()) {
      std::fprintf(stderr, "make_pack: sounds/voices.txt line %d: %s\n", number, error.c_str());
      std::exit(1);
    }
    // The logo's voice is heard over the jingle: its peaks are held lower (about 8 dB below full
    // scale) and it is half a decibel softer than the other lines, so that the two together stay
    // about 1 dB below full scale while the jingle's middle phrase still carries.
    const bool logo = file == "logo.wav";
    p.write(file, sound::to_wav_file(std::move(wave), sound::LOUDNESS_DB - (logo ? 0.5 : 0), logo ? 0.4 : sound::CEILING));
  }
}

void make_sounds(Pack& p) {
  make_effect_sounds(p);
  make_voice_sounds(p);
  make_logo_jingle(p);
}

}  // namespace pack

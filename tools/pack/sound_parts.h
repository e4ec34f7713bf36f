// The three parts of the pack's sounds, called in this order by make_sounds.
#pragma once

#include "pack/pack.h"

namespace pack {

void make_effect_sounds(Pack& p);  // the effects and jingles of the game (snd001 ... , level-up)
void make_voice_sounds(Pack& p);   // every voice line, from assets/sounds/voices.txt
void make_logo_jingle(Pack& p);    // kd_logo.mid

}  // namespace pack

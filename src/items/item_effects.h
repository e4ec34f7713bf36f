// What an item does to the cat when she drinks, eats or chants it, or when a herb thrown by a
// creature reaches her.
#pragma once

#include "state/play_turn.h"

// Works the effect of item kind `kind` on the cat and returns the play state that plays it out.
PlayState apply_item_effect(int kind);
// The poison fog: the cat and every creature in her room (or next to her in a corridor).
void poison_cloud();

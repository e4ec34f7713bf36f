/*
 * Turns an occupant number into its display name, or "" when there is no such name.
 */
#include "creatures/blow_text.h"

#include "gfx/sjis.h"
#include "state/creature.h"

const char* occupant_name(int occupant) {
  if (occupant == 1) return sj("つふぃる");
  const int slot = occupant - 2;
  if (slot < 0 || slot >= CREATURE_SLOTS) return "";
  const char* name = creature_table[slot].name;
  return name ? translate(name) : "";
}

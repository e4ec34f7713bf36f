// What the map view and the status bar's mini-map share: the last dungeon's in-sight rule and
// the status icons of the tile sheet.
#pragma once

// Which cells are in sight this frame. Outside the last dungeon, and once the floor is lit,
// every cell is; there a cell is in sight near the cat or the partner in slot 0, or in the room
// either of them stands in.
struct Sight {
  bool all = false;
  int player_x = -1, player_y = -1, player_region = 0;
  bool partner = false;
  int partner_x = -1, partner_y = -1, partner_region = 0;

  static Sight everything();
  static Sight now();
  bool sees(int cx, int cy, int region) const;
};

// The tile-sheet cell of the icon for a status (asleep, confused, blind, slowed); false for a
// status that has none.
bool status_icon(int status, int& sx, int& sy);

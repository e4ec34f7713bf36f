// The banner and the map view: the floor banner, the map's animation and scroll, a pit's fall,
// the status bar's shown values, the faces shown and the floating damage numbers. Lives while an
// adventure is played; not saved.
#pragma once

// The floating damage numbers over the map (state/damage_numbers.h adds and clears them).
constexpr int DAMAGE_NUMBERS = 40;  // forty entries, each rising for six frames
struct DamageNumber {
  int value = 0;
  int screen_x = 0, screen_y = 0;
  int width = 0;
  int age = 999;  // free at 6 or more
};

struct DungeonView {
  // The floor banner.
  char banner_text[64] = {};
  int banner_count = 0;
  // The map view and the status bar.
  int map_anim_counter = 0;
  int scroll_x = 0, scroll_y = 0;
  int pit_fall_counter = 0;
  int pit_x = -1, pit_y = -1;
  int shown_fullness = 0;
  int shown_damage = 0;
  int minimap_blink = 0;
  int shown_player_face = -1;  // -1 = none loaded yet
  int shown_partner_face = -1;
  DamageNumber damage_numbers[DAMAGE_NUMBERS];
};
extern DungeonView dungeon_view;

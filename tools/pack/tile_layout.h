// Every rectangle the game reads from the dungeon tile sheet (surface 1), with what it shows:
// the map of the sheet shared by the preview tool and the pack tests.
#pragma once

#include <string>
#include <vector>

namespace pack::tiles {

struct ReadRect {
  // The top left corner and the size in pixels, so x + w and y + h lie just past the rectangle:
  // the chest ends at 48, where the money begins.
  int x, y, w, h;
  // A label for people, not a key: several rectangles can carry the same one.
  std::string what;
};

// Builds a new list on each call, the single pictures first and then the regular strips and grids.
// No rectangle reaches past x = 640 or y = 480, so a new entry has to stay within that to keep the
// same extent.
inline std::vector<ReadRect> surface1_reads() {
  std::vector<ReadRect> r = {
      {0, 0, 48, 48, "chest (3)"}, {48, 0, 48, 48, "money (4)"}, {96, 0, 48, 48, "food 20"},
      {144, 0, 48, 48, "food 21"}, {192, 0, 48, 48, "food 22"}, {240, 0, 48, 48, "drink/herb"},
      {288, 0, 48, 48, "chant"}, {336, 0, 48, 48, "accessory"}, {384, 0, 160, 42, "gauge full"},
      {384, 42, 160, 42, "gauge empty"}, {0, 48, 48, 48, "weapon"}, {48, 48, 48, 48, "shield"},
      {96, 48, 48, 48, "entrance (1)"}, {144, 48, 48, 48, "stairs (2)"},
      {256, 48, 16, 16, "object marker"}, {272, 48, 16, 16, "spark 0"},
      {288, 48, 16, 16, "spark 1"}, {272, 64, 16, 16, "spark 2"}, {288, 64, 16, 16, "spark 3"},
      {304, 48, 48, 32, "defeated"}, {352, 48, 16, 16, "asleep"}, {352, 64, 16, 16, "confused"},
      {368, 64, 16, 16, "blind"}, {368, 48, 16, 16, "slowed"}, {240, 64, 16, 16, "hit points"},
      {256, 64, 16, 16, "money icon"}, {368, 80, 16, 16, "freeze rain 0"},
      {368, 96, 16, 16, "freeze rain 1"}, {368, 112, 16, 16, "poison rain 0"},
      {368, 128, 16, 16, "poison rain 1"}, {384, 96, 48, 48, "pot"},
      {480, 96, 48, 48, "trap 35"}, {528, 96, 16, 16, "poison icon"},
      {528, 112, 16, 16, "trap marker"}, {528, 128, 16, 12, "darkness"},
      {544, 0, 48, 48, "trap 29"}, {592, 0, 48, 48, "trap 30"}, {544, 48, 48, 48, "trap 31"},
      {592, 48, 48, 48, "trap 32"}, {544, 96, 48, 48, "trap 33"}, {592, 96, 48, 48, "pit 34"},
      {0, 96, 48, 36, "corridor floor"}, {48, 96, 48, 36, "wall front"},
      {96, 96, 48, 36, "wall top"}, {144, 96, 48, 36, "room floor"},
      {192, 96, 48, 36, "wall top variant"}, {240, 80, 120, 64, "background pattern"},
      {384, 208, 48, 48, "missiles"}, {432, 208, 48, 48, "handkerchief"},
      {480, 384, 48, 64, "hina"}, {528, 384, 48, 64, "last boss"},
      {528, 288, 32, 32, "hop 20"}, {560, 288, 32, 32, "hop 21"}, {528, 320, 32, 32, "hop 22"},
      {528, 352, 32, 32, "blink A"}, {560, 352, 32, 32, "blink B"}};
  // Nine tiles in a 3 by 3 block, numbered row by row: i = 5 is column 2 of row 1, at (464, 112).
  for (int i = 0; i < 9; ++i)
    r.push_back({432 + 16 * (i % 3), 96 + 16 * (i / 3), 16, 16, "window frame " + std::to_string(i)});
  for (int f = 0; f < 3; ++f) r.push_back({384 + 48 * f, 160, 48, 48, "burst " + std::to_string(f)});
  // Both frames of a row share one label, which names the row by its y on the sheet.
  for (int row = 0; row < 4; ++row)
    for (int f = 0; f < 2; ++f)
      r.push_back({528 + 32 * f, 160 + 32 * row, 32, 32, "sparkle row " + std::to_string(160 + 32 * row)});
  for (int i = 0; i < 4; ++i) r.push_back({592, 160 + 48 * i, 48, 48, "scan row " + std::to_string(160 + 48 * i)});
  const int fire_y[] = {208, 256, 304};
  // These three differ only in y, as the label is the same for each.
  for (int y : fire_y) r.push_back({480, y, 48, 48, "fire"});
  // Directions count from 1, hence d - 1, and run two to a row: d = 6 falls in column 1 of row 2,
  // at (432, 352).
  for (int d = 1; d <= 8; ++d)
    r.push_back({384 + 48 * ((d - 1) % 2), 256 + 48 * ((d - 1) / 2), 48, 48, "missile dir " + std::to_string(d)});
  for (int f = 0; f < 3; ++f) r.push_back({480 + 16 * f, 352, 16, 16, "particle " + std::to_string(f)});
  for (int i = 0; i < 8; ++i) r.push_back({384 + 32 * i, 448, 32, 32, "aim arrow " + std::to_string(i)});
  // Rows are 64 apart, so the last starts at 352 and ends at 416, where the special poses below
  // begin.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 8; ++col)
      r.push_back({48 * col, 160 + 64 * row, 48, 64, "cat pose " + std::to_string(160 + 64 * row)});
  // The x positions are listed because they are not evenly spaced; 96 and 144 are skipped. Entries
  // pair by index with the names, so both arrays and the loop's bound of 6 must change together.
  const int specials[] = {0, 48, 192, 240, 288, 336};
  const char* special_names[] = {"asleep A", "asleep B", "level-up", "falling A", "falling B", "eating"};
  // The prefix has to be a std::string, since two C strings cannot be joined with +.
  for (int i = 0; i < 6; ++i) r.push_back({specials[i], 416, 48, 64, std::string("cat ") + special_names[i]});
  return r;
}

}  // namespace pack::tiles

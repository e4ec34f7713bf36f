// A small, complete set of item tables for the floor and item tests: every kind with the
// category the rules expect, and the default roll table (8 columns, 7 tiers).
#pragma once

#include <string>
#include <vector>

#include "state/item_data.h"

namespace fixture {

// The tests pick kinds by these ranges, so moving one changes what they exercise. Kinds 0 to 4 and
// 48 fall through to CATEGORY_NONE, and everything from 49 up is a chant.
inline int category_of(int k) {
  if (k >= 5 && k <= 9) return CATEGORY_WEAPON;
  if (k >= 10 && k <= 12) return CATEGORY_SHIELD;
  if ((k >= 13 && k <= 19) || k == 36 || k == 37) return CATEGORY_DRINK;
  if (k >= 20 && k <= 22) return CATEGORY_FOOD;
  if ((k >= 23 && k <= 25) || k == 38 || (k >= 45 && k <= 47) || k >= 49) return CATEGORY_CHANT;
  if (k >= 26 && k <= 28) return CATEGORY_POT;
  if (k >= 29 && k <= 35) return CATEGORY_TRAP;
  if (k >= 39 && k <= 41) return CATEGORY_MISSILE;
  if (k >= 42 && k <= 44) return CATEGORY_ACCESSORY;
  return CATEGORY_NONE;
}

inline DataTable table(std::vector<uint8_t> bytes) {
  DataTable t;
  // The length is read before the move, which may leave the vector empty.
  t.length = static_cast<int>(bytes.size());
  t.bytes = std::move(bytes);
  return t;
}

// Kind k is named "K<k>", power k % 7, price 10 + k; its unidentified name is "U<k>".
inline DataTable items() {
  std::vector<uint8_t> b;
  for (int k = 0; k < ITEM_KIND_COUNT; ++k) {
    std::string name = "K" + std::to_string(k);
    // Padding to 17 bytes keeps each record at 20, so kind k starts at 20 * k. Kind 13 is "K13"
    // with 14 zeros, then its category, power 6 and price 23.
    name.resize(17, '\0');
    b.insert(b.end(), name.begin(), name.end());
    b.push_back(static_cast<uint8_t>(category_of(k)));
    b.push_back(static_cast<uint8_t>(k % 7));
    b.push_back(static_cast<uint8_t>(10 + k));
  }
  return table(b);
}

// Records here are the 17 name bytes alone, so the name of kind 13 starts at byte 221.
inline DataTable subnames() {
  std::vector<uint8_t> b;
  for (int k = 0; k < ITEM_KIND_COUNT; ++k) {
    std::string name = "U" + std::to_string(k);
    name.resize(17, '\0');
    b.insert(b.end(), name.begin(), name.end());
  }
  return table(b);
}

// Texts vary in length and are told apart only by their closing zero: "D9" takes 3 bytes, "D10"
// takes 4. Another count gives a table with too few or too many texts.
inline DataTable docs(int count = ITEM_KIND_COUNT) {
  std::vector<uint8_t> b;
  for (int k = 0; k < count; ++k) {
    std::string text = "D" + std::to_string(k);
    b.insert(b.end(), text.begin(), text.end());
    b.push_back(0);
  }
  return table(b);
}

// Each tier is 8 kinds followed by their 8 bounds, so tier r starts at byte 2 + 16 * r and the
// table is 114 bytes long. Nonzero bounds occur only in the last column, which holds missiles and
// accessories.
inline DataTable roll() {
  static const int kinds[7][8] = {{13, 16, 21, 20, 23, 5, 10, 41}, {13, 15, 17, 21, 24, 6, 10, 40},
                                  {13, 18, 19, 22, 25, 6, 11, 39}, {14, 36, 37, 20, 26, 7, 11, 42},
                                  {13, 38, 45, 47, 27, 8, 12, 43}, {36, 46, 50, 52, 28, 9, 12, 44},
                                  {36, 14, 53, 46, 26, 9, 12, 39}};
  static const int bounds[7][8] = {{0, 0, 0, 0, 0, 0, 0, 5}, {0, 0, 0, 0, 0, 0, 0, 6},
                                   {0, 0, 0, 0, 0, 0, 0, 4}, {0, 0, 0, 0, 0, 0, 0, 2},
                                   {0, 0, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 0},
                                   {0, 0, 0, 0, 0, 0, 0, 6}};
  // Braces make this two bytes, columns then tiers; parentheses would give eight sevens.
  std::vector<uint8_t> b{8, 7};
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 8; ++c) b.push_back(static_cast<uint8_t>(kinds[r][c]));
    for (int c = 0; c < 8; ++c) b.push_back(static_cast<uint8_t>(bounds[r][c]));
  }
  return table(b);
}

inline DataTable custom() { return table({0x13}); }

// Installs the fixture tables; returns the loader's verdict ("" when accepted).
inline std::string install() { return install_item_tables(items(), subnames(), docs(), roll(), custom()); }

}  // namespace fixture

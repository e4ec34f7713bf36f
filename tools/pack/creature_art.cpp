// Every creature sheet of the dungeon: the thirteen monsters, the partner in three states of
// health, the door monster and the shop keeper.
#include "pack/creature_art.h"

#include "pack/creature_kit.h"

namespace pack {
namespace {

using namespace creatures;

// Row layouts. A sheet's rows are the frames its kind's turn rules read, in sheet order.
const std::vector<Row> TWO_WALK_ONE_STRIKE = {{0, 0}, {1, 0}, {0, 2}};              // 48-tall: 0, 48, 96
const std::vector<Row> THREE_WALK_ONE_STRIKE = {{0, 0}, {1, 0}, {2, 0}, {0, 2}};    // stand, stride, stride, strike
const std::vector<Row> TWO_WALK_WINDUP_STRIKE = {{0, 0}, {1, 0}, {0, 1}, {0, 2}};   // the healing plant
const std::vector<Row> TWO_WALK = {{0, 0}, {1, 0}};                                  // the battle can

struct Entry {
  Sheet sheet;
  Drawing draw;
};

std::vector<Entry> sheets() {
  return {
      {{"ptns02.opx", 48, TWO_WALK_ONE_STRIKE}, slime},
      {{"ptns07.opx", 64, THREE_WALK_ONE_STRIKE}, mushroom},
      {{"ptns06.opx", 48, TWO_WALK_ONE_STRIKE}, jellyfish},
      {{"ptns08.opx", 64, THREE_WALK_ONE_STRIKE}, glutton},
      {{"ptns10.opx", 48, THREE_WALK_ONE_STRIKE}, archer},
      {{"ptns11.opx", 64, TWO_WALK_WINDUP_STRIKE}, healing_plant},
      {{"ptns09.opx", 48, THREE_WALK_ONE_STRIKE}, vegetable},
      {{"ptns12.opx", 64, THREE_WALK_ONE_STRIKE}, mummy},
      {{"ptns14.opx", 48, TWO_WALK_ONE_STRIKE}, splitter},
      {{"ptns15.opx", 64, THREE_WALK_ONE_STRIKE}, assassin},
      {{"ptns17.opx", 48, TWO_WALK}, battle_can},
      {{"ptns18.opx", 64, THREE_WALK_ONE_STRIKE}, knight},
      {{"ptns19.opx", 64, THREE_WALK_ONE_STRIKE}, breaker},
      {{"ptns13.opx", 48, TWO_WALK_ONE_STRIKE, 2}, partner},
      {{"ptns13_2.opx", 48, TWO_WALK_ONE_STRIKE, 1}, partner},
      {{"ptns13_3.opx", 48, TWO_WALK_ONE_STRIKE, 0}, partner},
      {{"ptns16.opx", 64, THREE_WALK_ONE_STRIKE}, door_monster},
  };
}

// The shop keeper faces the viewer and only idles between two frames, one above the other.
Canvas shop_keeper_sheet() {
  Canvas s(48, 128);
  for (int f = 0; f < 2; ++f) {
    Pose p;
    p.height = 64;
    p.variant = f;
    s.paste(shop_keeper(p), 0, 64 * f, true);
  }
  return s;
}

}  // namespace

void make_creature_sheets(Pack& p) {
  for (const Entry& e : sheets()) p.write_picture(e.sheet.file, build_sheet(e.sheet, e.draw));
  p.write_picture("ptns20.opx", shop_keeper_sheet());
}

}  // namespace pack

// Every creature sheet of the dungeon: the thirteen monsters, the partner in three states of
// health, the door monster and the shop keeper.
#include "pack/creature_art.h"

#include "ids/pictures.h"
#include "pack/creature_kit.h"
#include "pack/palette.h"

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
      {{PICTURE_PTNS02.name, 48, TWO_WALK_ONE_STRIKE}, slime},
      {{PICTURE_PTNS07.name, 64, THREE_WALK_ONE_STRIKE}, mushroom},
      {{PICTURE_PTNS06.name, 48, TWO_WALK_ONE_STRIKE}, jellyfish},
      {{PICTURE_PTNS08.name, 64, THREE_WALK_ONE_STRIKE}, glutton},
      {{PICTURE_PTNS10.name, 48, THREE_WALK_ONE_STRIKE}, archer},
      {{PICTURE_PTNS11.name, 64, TWO_WALK_WINDUP_STRIKE}, healing_plant},
      {{PICTURE_PTNS09.name, 48, THREE_WALK_ONE_STRIKE}, vegetable},
      {{PICTURE_PTNS12.name, 64, THREE_WALK_ONE_STRIKE}, mummy},
      {{PICTURE_PTNS14.name, 48, TWO_WALK_ONE_STRIKE}, splitter},
      {{PICTURE_PTNS15.name, 64, THREE_WALK_ONE_STRIKE}, assassin},
      {{PICTURE_PTNS17.name, 48, TWO_WALK}, battle_can},
      {{PICTURE_PTNS18.name, 64, THREE_WALK_ONE_STRIKE}, knight},
      {{PICTURE_PTNS19.name, 64, THREE_WALK_ONE_STRIKE}, breaker},
      {{PICTURE_PTNS13.name, 48, TWO_WALK_ONE_STRIKE, 2}, partner},
      {{PICTURE_PTNS13_2.name, 48, TWO_WALK_ONE_STRIKE, 1}, partner},
      {{PICTURE_PTNS13_3.name, 48, TWO_WALK_ONE_STRIKE, 0}, partner},
      {{PICTURE_PTNS16.name, 64, THREE_WALK_ONE_STRIKE}, door_monster},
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
  for (const Entry& e : sheets()) p.write_picture(e.sheet.file, reduce_to_master(build_sheet(e.sheet, e.draw)));
  p.write_picture(PICTURE_PTNS20.name, reduce_to_master(shop_keeper_sheet()));
}

}  // namespace pack

/*
 * Draws the small hand-made floor and finds out what was drawn by counting the solid colours of
 * the tile sheet on the back surface. The tests set the global grids, creature table, player and
 * view state directly, draw the map and sometimes the mini-map over it, then compare colours at
 * computed positions. In-sight rules are also asked for directly through cell_in_sight(), and the
 * pit fall is run frame by frame until it hands over to the descent. Drawing advances animation
 * counters, so repeated draws stand for successive frames.
 */
#include <gtest/gtest.h>

#include "dungeon/map_view.h"
#include "gfx/sjis.h"
#include "map_view_fixture.h"
#include "play/play_task.h"
#include "state/adventure.h"
#include "state/dungeon_view.h"
#include "state/floor_change.h"
#include "state/play_turn.h"

using namespace mapview;

namespace {

// The blink is set to 0, a phase in which creatures are shown, so a missing creature means it was
// held back and not just blinking. The lock is needed because filled() leaves another surface
// locked.
void draw_minimap_now() {
  dungeon_view.minimap_blink = 0;
  lock_surface(SURFACE_BACK);
  draw_minimap();
}

// The colour at the middle of sub-cell (sx3, sy3) of cell (cx, cy).
uint16_t at_subcell(int cx, int cy, int sx3, int sy3) {
  // A cell is 48 x 36 pixels, made of 3 x 3 sub-cells of 16 x 12. For cell (21, 22) and sub-cell
  // (1, 1) this reads x = 192 + 16 + 8 = 216 and y = 228 + 12 + 6 = 246.
  return pixel(SURFACE_BACK, cell_x(cx) + 16 * sx3 + 8, cell_y(cy) + 12 * sy3 + 6);
}

TEST(MapView, FloorTilesWallTopsFrontFacesAndBackground) {
  build_floor();
  // The background goes down first, so cells the map view leaves alone show BACKGROUND instead of
  // an old picture.
  draw_background();
  draw_map_view();
  struct Case {
    int cx, cy, sx3, sy3;
    uint16_t colour;
    const char* what;
  } cases[] = {
      {21, 22, 1, 1, ROOM, "room floor"},
      {21, 20, 0, 0, ROOM, "the top row of a room is floor: its wall stands north of it"},
      {21, 19, 1, 1, FRONT_FACE, "a wall with seen floor south of it shows its front face"},
      {21, 18, 1, 1, WALL_TOP, "the top of that wall covers the cell north of it"},
      {21, 24, 1, 1, WALL_TOP, "a floor cell north of known rock shows the rock's top"},
      {19, 22, 1, 1, WALL_TOP_VARIANT, "rock (19, 23) has (x * y) & 15 == 5: the variant top"},
      {23, 19, 1, 1, CORRIDOR, "the doorway north"},
      {23, 18, 1, 1, CORRIDOR, "the corridor beyond it"},
      {22, 19, 1, 1, FRONT_FACE, "the room's wall beside the doorway"},
      {27, 22, 1, 1, WALL_TOP, "an east-west corridor lies behind its southern wall's top"},
      {27, 21, 1, 1, FRONT_FACE, "and its northern wall shows its face"},
      {23, 16, 1, 1, BACKGROUND, "corridor the cat has not seen"},
      {18, 17, 1, 1, BACKGROUND, "rock the cat has not seen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(at_subcell(c.cx, c.cy, c.sx3, c.sy3), c.colour);
  }
  EXPECT_EQ(count(DARKNESS), 0) << "the first dungeon has no darkness";
}

TEST(MapView, CameraPutsTheCatsCellAtTheScreenMiddle) {
  build_floor();
  EXPECT_EQ(cell_x(23), 288);
  EXPECT_EQ(cell_y(22), 228);
  draw_map_alone();
  // The 48 x 64 frame stands on the cell's bottom sub-row: top at 228 + 24 - 64 + 9.
  EXPECT_EQ(count(CAT, 288, 197, 336, 261), 48 * 64);
  // The same count over the whole screen proves that no part of the cat lies outside the expected
  // rectangle.
  EXPECT_EQ(count(CAT), 48 * 64);
}

TEST(MapView, HiddenTrapShowsNothingUntilFound) {
  build_floor();
  object_grid[cell_index(21, 22)] = make_item_word(TRAP_MINE, 0, ITEM_HIDDEN);
  draw_map_alone();
  EXPECT_EQ(count(TRAP_MARKER), 0);
  EXPECT_EQ(count(MINE), 0);
  EXPECT_EQ(count(MARKER), 0);

  object_grid[cell_index(21, 22)] = make_item_word(TRAP_MINE, 0);
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    // The counter is read before the draw, because the draw uses the value it finds. With y = 197
    // + bob, a bob of -2 puts the marker's top row at 195.
    const int bob = (int[]){0, -2, 0, 2}[dungeon_view.map_anim_counter % 4];
    draw_map_alone();
    const int x = cell_x(21) + 16, y = cell_y(22) + 24 - 55 + bob;
    EXPECT_EQ(count(TRAP_MARKER, x, y, x + 16, y + 1), 16) << "the trap marker floats above it";
    // An empty row just above the full one pins the marker's top edge exactly.
    EXPECT_EQ(count(TRAP_MARKER, x, y - 1, x + 16, y), 0);
    EXPECT_EQ(count(MARKER), 0);
    EXPECT_GT(count(MINE), 0);
  }
}

TEST(MapView, TheLastDungeonShowsOnlyWhatIsInSight) {
  build_floor(2);
  put_creature(5, 29, 22);  // in the corridor, revealed from the doorway
  // An unexplored cell would hide the creature anyway, so the checks below say something about
  // sight only if this cell is explored.
  ASSERT_TRUE(terrain_grid[cell_index(29, 22)] & TERRAIN_EXPLORED);
  const uint16_t minimap_creature = filled(0x7C18);
  auto minimap_shows_creature = [&] {
    // The mini-map uses 3 x 3 pixels per cell, so these 150 x 150 pixels hold 50 x 50 cells.
    return count(minimap_creature, 487, 247, 637, 397) > 0;
  };

  draw_map_alone();
  // The mini-map must come second: draw_map_alone() clears the whole back surface.
  draw_minimap_now();
  EXPECT_EQ(count(MONSTER), 0) << "a monster in the dark corridor is not drawn";
  EXPECT_FALSE(minimap_shows_creature());
  EXPECT_GT(count(DARKNESS), 0) << "the corridor lies in the dark";
  EXPECT_EQ(at_subcell(21, 21, 1, 1), ROOM) << "the cat's room is in sight";

  move_creature(5, 25, 21);
  draw_map_alone();
  draw_minimap_now();
  EXPECT_GT(count(MONSTER), 0) << "the same monster in the cat's room is";
  EXPECT_TRUE(minimap_shows_creature());

  move_creature(5, 29, 22);
  adventure.floor_lit = 1;
  draw_map_alone();
  draw_minimap_now();
  EXPECT_GT(count(MONSTER), 0) << "a lit floor is in sight everywhere";
  EXPECT_TRUE(minimap_shows_creature());
  EXPECT_EQ(count(DARKNESS), 0);
}

// In an unlit last dungeon a cell is in sight when it is next to the cat or the partner, or in the
// room where one of them stands. A partner at (-1, -1) counts as absent. Adjacency includes
// diagonals: from (41, 22) the rock at (40, 21) is seen, while the corridor cell (38, 22), three
// cells away, is not.
TEST(MapView, InSightRuleOfTheLastDungeon) {
  build_floor(2);
  // The far room (x 41 ... 45) is region 3; the partner, when there is one, stands in slot 0.
  put_creature(0, 43, 22);
  struct Case {
    int dungeon, lit, partner_x, partner_y, x, y;
    bool seen;
    const char* what;
  } cases[] = {
      {2, 0, -1, -1, 24, 23, true, "next to the cat"},
      {2, 0, -1, -1, 20, 20, true, "the cat's room"},
      {2, 0, -1, -1, 27, 22, false, "the doorway, four cells away"},
      {2, 0, 43, 22, 44, 23, true, "the partner's room"},
      {2, 0, -1, -1, 44, 23, false, "that room without a partner"},
      {2, 0, 41, 22, 40, 21, true, "rock next to the partner"},
      {2, 0, 41, 22, 38, 22, false, "corridor three cells from the partner"},
      {2, 1, -1, -1, 33, 22, true, "a lit floor"},
      {0, 0, -1, -1, 33, 22, true, "the first dungeon"},
      {1, 0, -1, -1, 33, 22, true, "the second dungeon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player.dungeon = c.dungeon;
    adventure.floor_lit = c.lit;
    // Only the coordinates change here; the occupant mark stays at (43, 22), so the answers must
    // follow the creature table.
    creature_table[0].x = c.partner_x;
    creature_table[0].y = c.partner_y;
    EXPECT_EQ(cell_in_sight(c.x, c.y), c.seen);
  }
}

TEST(MapView, ABlindCatSeesMarkersIconsAndDefeatsButNoItemsOrCreatures) {
  build_floor();
  object_grid[cell_index(21, 21)] = make_item_word(OBJ_STAIRS, 0);
  put_creature(6, 25, 21, STATUS_ASLEEP);
  put_creature(7, 21, 23);
  // A creature with no hit points left that is still in the table is drawn with the DEFEATED
  // picture.
  creature_table[7].hp = 0;
  player.status = STATUS_BLIND;
  const uint16_t minimap_item = filled(0x43F0);
  const uint16_t minimap_creature = filled(0x7C18);

  draw_map_alone();
  draw_minimap_now();
  EXPECT_GT(count(MARKER), 0) << "markers still float";
  EXPECT_EQ(count(STAIRS), 0);
  EXPECT_EQ(count(MONSTER), 0);
  EXPECT_EQ(count(ASLEEP_ICON), 16 * 16) << "the sleeper's icon still shows";
  EXPECT_EQ(count(DEFEATED), 48 * 32);
  EXPECT_EQ(count(minimap_item, 487, 247, 637, 397), 0);
  EXPECT_EQ(count(minimap_creature, 487, 247, 637, 397), 0);

  // The same floor is drawn again with sight restored, which shows that blindness alone caused the
  // zero counts above.
  player.status = STATUS_NORMAL;
  draw_map_alone();
  draw_minimap_now();
  EXPECT_EQ(count(STAIRS), 48 * 48);
  EXPECT_GT(count(MONSTER), 0);
  // One mini-map square is 3 x 3 = 9 pixels, so this is exactly one item.
  EXPECT_EQ(count(minimap_item, 487, 247, 637, 397), 9);
  EXPECT_EQ(count(minimap_creature, 487, 247, 637, 397), 2 * 9) << "the living and the fallen";
}

TEST(MapView, MinimapCreaturesBlinkTwoFramesOnTwoOff) {
  build_floor();
  put_creature(6, 25, 21);
  const uint16_t minimap_creature = filled(0x7C18);
  const uint16_t minimap_player = filled(0x7FFF);
  dungeon_view.minimap_blink = 0;
  const bool expected[] = {true, true, false, false, true};
  for (bool shown : expected) {
    // Without clearing, a square from an earlier frame would still be there in the frames where
    // the creature is hidden.
    std::memset(pixels(SURFACE_BACK), 0, SURFACE_WIDTH * SURFACE_HEIGHT * 2);
    lock_surface(SURFACE_BACK);
    draw_minimap();
    // Offsets are three pixels per cell: the creature at (25, 21) is at 75, 63 and the cat at (23,
    // 22) at 69, 66. The cat's square must be there in every frame, whatever the blink.
    EXPECT_EQ(count(minimap_creature, 487 + 75, 247 + 63, 487 + 78, 247 + 66) == 9, shown);
    EXPECT_EQ(count(minimap_player, 487 + 69, 247 + 66, 487 + 72, 247 + 69), 9);
  }
}

TEST(MapView, FloatingNumbersRiseSixFramesAndWaitOffScreen) {
  build_floor();
  dungeon_view.damage_numbers[0] = DamageNumber{12, 100, 200, 32, 0};
  dungeon_view.damage_numbers[1] =
      DamageNumber{5, 630, 200, 16, 0};  // its right edge would leave the screen
  // The first number climbs four pixels a draw and stops after six, 24 pixels up, although eight
  // are made. The second would reach 630 + 16 = 646, so neither its age nor its height may change.
  for (int frame = 0; frame < 8; ++frame) draw_map_alone();
  EXPECT_EQ(dungeon_view.damage_numbers[0].age, 6);
  EXPECT_EQ(dungeon_view.damage_numbers[0].screen_y, 200 - 24);
  EXPECT_EQ(dungeon_view.damage_numbers[1].age, 0);
  EXPECT_EQ(dungeon_view.damage_numbers[1].screen_y, 200);
}

TEST(MapView, PitFallSinksTheCatThenDescends) {
  build_floor();
  object_grid[cell_index(23, 22)] = make_item_word(TRAP_PIT_OPEN, 0);
  // Blindness and the sleeper are set up so that the fall has something to override: creatures are
  // drawn all the same and status icons are not.
  player.status = STATUS_BLIND;
  put_creature(6, 25, 21, STATUS_ASLEEP);
  dungeon_view.pit_x = 23;
  dungeon_view.pit_y = 22;
  dungeon_view.pit_fall_counter = 0;
  play_turn.play_state = PLAY_FALL;
  int drawn_heights[28] = {};
  for (int frame = 0; frame < 28; ++frame) {
    std::memset(pixels(SURFACE_BACK), 0, SURFACE_WIDTH * SURFACE_HEIGHT * 2);
    pit_fall_frame();
    // The frame was flipped: look at the visible screen.
    std::memcpy(pixels(SURFACE_BACK), visible_pixels(), SURFACE_WIDTH * SURFACE_HEIGHT * 2);
    // The falling picture is 48 pixels wide on screen, so dividing its pixel count by 48 gives the
    // rows still visible. They stay at 64 through frame 20, then lose 8 a frame: 64 - 8 * 7 = 8 at
    // frame 27.
    drawn_heights[frame] = count(FALLING_CAT) / 48;
    if (frame == 0) {
      EXPECT_EQ(count(CAT), 0) << "the standing cat is not drawn";
      EXPECT_GT(count(MONSTER), 0) << "creatures show even to a blind cat";
      EXPECT_EQ(count(ASLEEP_ICON), 0) << "no status icons while falling";
    }
    if (frame == 27) {
      EXPECT_GT(count(OPEN_PIT), 0) << "the pit shows once the cat has sunk into it";
    }
    if (frame < 27) {
      // The state may change only on the last frame, or the descent would cut the animation short.
      EXPECT_EQ(play_turn.play_state, PLAY_FALL);
    }
  }
  EXPECT_EQ(drawn_heights[0], 64);
  EXPECT_EQ(drawn_heights[20], 64);
  EXPECT_EQ(drawn_heights[21], 56);
  EXPECT_EQ(drawn_heights[27], 8);
  EXPECT_EQ(play_turn.play_state, PLAY_DESCEND);
  EXPECT_EQ(floor_change.wipe_counter, 0);
  EXPECT_EQ(floor_change.fell_flag, 1);
  // The cat is off the map between floors, so both her position and her mark in the grid must be
  // gone.
  EXPECT_EQ(player.x, -1);
  EXPECT_EQ(player.y, -1);
  EXPECT_EQ(occupant_of(terrain_grid[cell_index(23, 22)]), 0);
}

}  // namespace

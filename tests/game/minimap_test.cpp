// The mini-map drawn from its kept layer equals the mini-map drawn square by square, over a varied
// picture, in both pixel formats, through a run of frames in which the floor, the cat and who is
// in sight change between one frame and the next.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dungeon/map_view.h"
#include "dungeon/map_view_shared.h"
#include "dungeon/minimap_layer.h"
#include "map_view_fixture.h"

using namespace mapview;

namespace {

// The mini-map as the rules give it, one cell at a time: the object filled or the floor blended,
// then the cat, and a creature in sight while the blink shows them.
void plain_minimap() {
  const Sight sight = Sight::now();
  const bool blind = player.status == STATUS_BLIND;
  const bool creatures_shown = dungeon_view.minimap_blink < 2 && !blind;
  for (int y = 0; y < MAP_HEIGHT; ++y)
    for (int x = 0; x < MAP_WIDTH; ++x) {
      const uint16_t terrain = terrain_grid[cell_index(x, y)];
      if (!(terrain & TERRAIN_EXPLORED)) continue;
      const ItemWord word = object_grid[cell_index(x, y)];
      const int region = region_of(terrain);
      const int px = MINIMAP_X + 3 * x, py = MINIMAP_Y + 3 * y;
      if (word != 0 && !(word & ITEM_HIDDEN) && !blind)
        fill_rect(px, py, 3, 3, 0x43F0);
      else if (region != REGION_ROCK)
        blend_rect(px, py, 3, 3, region == REGION_CORRIDOR ? 0x7D08 : 0x7FE0);
      if (terrain >= 256 && terrain < 512)
        fill_rect(px, py, 3, 3, 0x7FFF);
      else if (terrain >= 512 && creatures_shown && sight.sees(x, y, region))
        fill_rect(px, py, 3, 3, 0x7C18);
    }
  dungeon_view.minimap_blink = (dungeon_view.minimap_blink + 1) % 4;
}

// A picture under the mini-map whose every pixel differs from its neighbours.
void paint_ground(int frame) {
  uint16_t* p = pixels(SURFACE_BACK);
  for (int i = 0; i < SURFACE_WIDTH * SURFACE_HEIGHT; ++i)
    p[i] = static_cast<uint16_t>(i * 40503u + frame * 977u);
}

// Draws one frame both ways from the same picture and blink; the number of pixels that differ.
int differences(int frame) {
  const int blink = dungeon_view.minimap_blink;
  lock_surface(SURFACE_BACK);
  paint_ground(frame);
  plain_minimap();
  const std::vector<uint16_t> want(pixels(SURFACE_BACK), pixels(SURFACE_BACK) + SURFACE_WIDTH * SURFACE_HEIGHT);
  dungeon_view.minimap_blink = blink;
  paint_ground(frame);
  draw_minimap();
  int bad = 0;
  for (size_t i = 0; i < want.size(); ++i) bad += pixels(SURFACE_BACK)[i] != want[i];
  return bad;
}

TEST(Minimap, TheKeptLayerDrawsWhatTheCellsSay) {
  // Each step changes something between two frames; the layer must follow it.
  const struct Step {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"the first frame", [] {}},
      {"the same frame again, the blink moving on", [] {}},
      {"a room explored", [] { reveal_at(43, 22); }},
      {"a corridor explored", [] {
         for (int x = 27; x <= 40; ++x) terrain_grid[cell_index(x, 22)] |= TERRAIN_EXPLORED;
       }},
      {"an item dropped", [] { object_grid[cell_index(21, 21)] = make_item_word(OBJ_STAIRS, 0); }},
      {"a hidden trap", [] { object_grid[cell_index(22, 21)] = make_item_word(TRAP_MINE, 0, ITEM_HIDDEN); }},
      {"a creature in the cat's room", [] { put_creature(5, 25, 21); }},
      {"a creature in a far corridor", [] { put_creature(6, 35, 22); }},
      {"it moves", [] { move_creature(6, 34, 22); }},
      {"the cat goes blind", [] { player.status = STATUS_BLIND; }},
      {"and sees again", [] { player.status = STATUS_NORMAL; }},
      {"the item picked up", [] { object_grid[cell_index(21, 21)] = 0; }},
      {"the cat walks", [] {
         clear_occupant(23, 22);
         player.x = 24;
         set_occupant(24, 22, OCCUPANT_PLAYER);
       }},
      {"everything explored", [] {
         for (uint16_t& t : terrain_grid) t |= TERRAIN_EXPLORED;
       }},
  };
  for (int dungeon : {0, 2})
    for (bool is565 : {true, false}) {
      build_floor(dungeon);
      screen.is565 = is565;
      int frame = 0;
      for (const Step& s : steps) {
        s.change();
        // Two frames of each state, so that both halves of the blink are seen.
        for (int again = 0; again < 2; ++again, ++frame)
          EXPECT_EQ(differences(frame), 0)
              << s.what << ", dungeon " << dungeon << (is565 ? ", 565" : ", 555") << ", frame " << frame;
      }
      screen.is565 = true;
    }
}

TEST(Minimap, TheLayerIsMadeOnlyWhenWhatItShowsChanges) {
  build_floor();
  lock_surface(SURFACE_BACK);
  draw_minimap();
  const int makes = minimap_layer.makes;
  for (int frame = 0; frame < 4; ++frame) draw_minimap();
  EXPECT_EQ(minimap_layer.makes, makes) << "the blink alone keeps the layer";
  reveal_at(43, 22);
  draw_minimap();
  EXPECT_EQ(minimap_layer.makes, makes + 1);
  screen.is565 = false;
  draw_minimap();
  EXPECT_EQ(minimap_layer.makes, makes + 2) << "another pixel format makes it again";
  screen.is565 = true;
}

}  // namespace

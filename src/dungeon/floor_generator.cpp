/*
 * Builds the terrain words of a floor in a grid that starts as all rock. Rooms are carved one
 * after another, each taking over the label of whatever it touches, and the label left under a
 * room's centre then tells whether that room still counts. Corridors are dug between surviving
 * rooms not yet known to be connected. The monster house has to come last, because the corridor
 * code turns room labels into array indices.
 */
#include "dungeon/floor_generator.h"

#include "base/random.h"
#include "state/player_record.h"

namespace {

constexpr int ROOM_COUNT = 10;

struct Point {
  int x, y;
  bool operator==(const Point&) const = default;
};

// Carving stays inside this area, which leaves a rim of rock one cell wide around the map.
bool interior(int x, int y) { return x >= 1 && x <= MAP_WIDTH - 2 && y >= 1 && y <= MAP_HEIGHT - 2; }

// Headings of the cave walker: ahead and left (90 degrees anticlockwise) for g = 0 ... 3.
constexpr int AHEAD[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
// There is no table for the right-hand side: carve_cave subtracts LEFT instead.
constexpr int LEFT[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

// Holds a reference to the caller's grid and the bookkeeping per room. The caller fills centre and
// alive after each carve_room, and dig_corridor depends on centre.
class Generator {
 public:
  explicit Generator(Grid& grid) : g_(grid) {}

  Point carve_room(uint16_t label) {
    if (next_random() % 3 != 0) return carve_rectangle(label);
    return carve_cave(label);
  }

  // Each step moves one cell nearer the target, so the walk ends after |dx| + |dy| steps: from (5,
  // 5) to (8, 7) it takes 5. The axis is redrawn with a chance of 1 in 10 and is forced once one
  // coordinate matches.
  void dig_corridor(int a, int b) {
    Point p = centre[a];
    const Point target = centre[b];
    enum { NONE, HORIZONTAL, VERTICAL } mode = NONE;
    while (!(p == target)) {
      if (p.x == target.x) {
        mode = VERTICAL;
      } else if (p.y == target.y) {
        mode = HORIZONTAL;
      } else if (mode == NONE || next_random() % 10 == 0) {
        mode = next_random() % 2 == 0 ? HORIZONTAL : VERTICAL;
      }
      if (mode == HORIZONTAL) p.x += p.x < target.x ? 1 : -1;
      else p.y += p.y < target.y ? 1 : -1;
      uint16_t& cell = at(p.x, p.y);
      if (cell == REGION_ROCK) {
        cell = REGION_CORRIDOR;
      } else if (cell >= REGION_FIRST_ROOM) {
        // Labels 2 to 11 become indices 0 to 9. REGION_MONSTER_HOUSE (31) would give 29 and run
        // past the arrays, so no such cell may exist while corridors are dug.
        int r = cell - REGION_FIRST_ROOM;
        connected[a][r] = connected[r][a] = 1;
      }
    }
  }

  // Two rooms linked to the same room j become linked to each other: 0-1 and 1-2 give 0-2, and
  // that pair then gets no corridor of its own.
  void close_connections() {
    for (int k = 0; k < ROOM_COUNT; ++k)
      for (int i = 0; i < ROOM_COUNT; ++i)
        for (int j = 0; j < ROOM_COUNT; ++j)
          if (connected[j][k] && connected[j][i]) connected[i][k] = connected[k][i] = 1;
  }

  Point centre[ROOM_COUNT]{};
  bool alive[ROOM_COUNT]{};
  // Kept symmetric, indexed by label - REGION_FIRST_ROOM.
  uint8_t connected[ROOM_COUNT][ROOM_COUNT]{};

 private:
  uint16_t& at(int x, int y) { return g_[cell_index(x, y)]; }
  // Outside the grid counts as "not this label".
  bool is_label(int x, int y, uint16_t label) { return in_map(x, y) && at(x, y) == label; }

  Point carve_rectangle(uint16_t label) {
    int x0, y0, w, h;
    // Sides are 4 to 10 cells; all four values are drawn again until the rectangle fits.
    do {
      x0 = next_random() % MAP_WIDTH;
      y0 = next_random() % MAP_HEIGHT;
      w = next_random() % 7 + 4;
      h = next_random() % 7 + 4;
    } while (x0 < 1 || y0 < 1 || x0 + w > MAP_WIDTH - 2 || y0 + h > MAP_HEIGHT - 2);
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) at(x, y) = label;
    return {x0 + w / 2, y0 + h / 2};
  }

  // A wall-following walk that keeps the carved blob on its right while it circles outward.
  Point carve_cave(uint16_t label) {
    int cy = next_random() % (MAP_HEIGHT - 20) + 10;
    int cx = next_random() % (MAP_WIDTH - 20) + 10;
    int a = next_random() % 7 + 4;
    // Between 16 and 100 steps, though the walk can stop earlier when it is shut in.
    int steps = a * (next_random() % 7 + 4);
    at(cx, cy) = label;
    int g = next_random() % 4;
    int x = cx, y = cy;
    for (int n = 0; n < steps; ++n) {
      if (next_random() % 5 == 0) {
        int lx = x + LEFT[g][0], ly = y + LEFT[g][1];
        if (interior(lx, ly)) at(lx, ly) = label;
      }
      int nx = x + AHEAD[g][0], ny = y + AHEAD[g][1];
      // Each axis is checked by itself, so a step into the rim leaves the walker where it is.
      if (nx >= 1 && nx <= MAP_WIDTH - 2) x = nx;
      if (ny >= 1 && ny <= MAP_HEIGHT - 2) y = ny;
      at(x, y) = label;
      int chosen = -1;
      // The current heading is tried first, then turns clockwise.
      for (int t = 0; t < 4 && chosen < 0; ++t) {
        int h = (g + t) % 4;
        bool left_open = !is_label(x + LEFT[h][0], y + LEFT[h][1], label);
        bool right_carved = is_label(x - LEFT[h][0], y - LEFT[h][1], label);
        bool ahead_open = !is_label(x + AHEAD[h][0], y + AHEAD[h][1], label);
        if (left_open && right_carved && ahead_open) chosen = h;
      }
      // Without a wall to follow, any heading that leads to interior rock will do.
      for (int t = 0; t < 4 && chosen < 0; ++t) {
        int h = (g + t) % 4;
        int ax = x + AHEAD[h][0], ay = y + AHEAD[h][1];
        if (interior(ax, ay) && at(ax, ay) == REGION_ROCK) chosen = h;
      }
      if (chosen < 0) break;
      g = chosen;
    }
    return {cx, cy};
  }

  Grid& g_;
};

}  // namespace

void relabel_room(Grid& grid, int x, int y, uint16_t v) {
  // An explicit stack: the arena-sized fills would otherwise recurse thousands of calls deep.
  std::array<uint16_t, MAP_CELLS> stack;
  // A cell is relabelled before it is pushed and so enters at most once, which is why MAP_CELLS
  // entries are enough. Whole words are compared and overwritten, so flag bits in a room cell
  // would be lost.
  int top = 0;
  stack[top++] = static_cast<uint16_t>(cell_index(x, y));
  while (top > 0) {
    int i = stack[--top];
    int cx = i % MAP_WIDTH, cy = i / MAP_WIDTH;
    const int neighbours[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (const auto& d : neighbours) {
      int nx = cx + d[0], ny = cy + d[1];
      if (!in_map(nx, ny)) continue;
      uint16_t& cell = grid[cell_index(nx, ny)];
      if (cell >= REGION_FIRST_ROOM && cell != v) {
        cell = v;
        stack[top++] = static_cast<uint16_t>(cell_index(nx, ny));
      }
    }
  }
}

Grid generate_terrain(int tier) {
  Grid grid{};
  Generator gen(grid);
  const bool arena = player.dungeon == 2 && player.floor >= 31;
  if (arena) {
    for (int y = 1; y <= MAP_HEIGHT - 2; ++y)
      for (int x = 1; x <= MAP_WIDTH - 2; ++x) grid[cell_index(x, y)] = REGION_MONSTER_HOUSE;
  } else {
    for (int k = 0; k < ROOM_COUNT; ++k) {
      uint16_t label = static_cast<uint16_t>(k + REGION_FIRST_ROOM);
      Point c = gen.carve_room(label);
      gen.alive[k] = true;
      gen.centre[k] = c;
      // Merge the new room with every earlier one it overlaps or touches along an edge; the
      // detour through 31 makes the fill reach cells that already carry this label.
      grid[cell_index(c.x, c.y)] = REGION_MONSTER_HOUSE;
      relabel_room(grid, c.x, c.y, REGION_MONSTER_HOUSE);
      grid[cell_index(c.x, c.y)] = label;
      relabel_room(grid, c.x, c.y, label);
    }
    // In a merged group the last carved label wins: if room 2 touches room 0, centre[0] holds 4
    // instead of 2 and room 0 is dropped.
    for (int k = 0; k < ROOM_COUNT; ++k)
      if (grid[cell_index(gen.centre[k].x, gen.centre[k].y)] != k + REGION_FIRST_ROOM)
        gen.alive[k] = false;
    for (int k = 0; k < ROOM_COUNT; ++k) gen.connected[k][k] = 1;
    for (int b = 0; b < ROOM_COUNT; ++b)
      for (int a = 0; a < ROOM_COUNT; ++a)
        if (gen.alive[a] && gen.alive[b] && !gen.connected[b][a]) {
          gen.dig_corridor(a, b);
          gen.close_connections();
        }
  }
  // One random cell decides: if it misses a room there is no monster house. Both draws are made in
  // dungeon 0 too.
  if (tier > 1) {
    int x = next_random() % MAP_WIDTH;
    int y = next_random() % MAP_HEIGHT;
    uint16_t& cell = grid[cell_index(x, y)];
    if (region_of(cell) >= REGION_FIRST_ROOM && player.dungeon > 0) {
      cell = REGION_MONSTER_HOUSE;
      relabel_room(grid, x, y, REGION_MONSTER_HOUSE);
    }
  }
  return grid;
}

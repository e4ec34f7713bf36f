#include "pack/palette.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pack {
namespace {

// Seven shades a ramp (the gold eight), darkest first; each ramp turns toward blue or violet in its
// shadows and toward yellow in its lights.
constexpr int kShades = 8;  // the most a ramp holds
struct Ramp {
  int n;
  Rgb shade[kShades];
};
constexpr Ramp RAMPS[] = {
    // ink and night: the outlines' deep navy up to a dusk blue
    {7, {{14, 12, 24}, {26, 22, 46}, {38, 36, 72}, {52, 54, 100}, {70, 78, 130}, {96, 110, 160}, {132, 150, 190}}},
    // violet: the castle, the void, cool shadows
    {7, {{30, 18, 44}, {48, 30, 70}, {72, 50, 102}, {98, 80, 132}, {128, 112, 164}, {162, 150, 198}, {200, 194, 228}}},
    // blue: water, eyes, cloth
    {7, {{20, 36, 78}, {28, 58, 110}, {42, 86, 142}, {58, 118, 178}, {84, 152, 208}, {128, 190, 232}, {184, 224, 248}}},
    // teal and ice
    {7, {{18, 50, 64}, {26, 78, 90}, {38, 110, 118}, {60, 146, 148}, {98, 186, 184}, {150, 220, 214}, {214, 246, 242}}},
    // slate and pine: the chalkboard, deep foliage
    {7, {{16, 38, 40}, {24, 56, 52}, {34, 76, 66}, {48, 98, 82}, {66, 122, 100}, {94, 150, 124}, {136, 184, 156}}},
    // grass green
    {7, {{22, 48, 46}, {32, 76, 54}, {48, 106, 60}, {74, 138, 64}, {106, 168, 72}, {148, 198, 88}, {196, 226, 126}}},
    // meadow: the cool fresh greens of lawns and far hills
    {7, {{30, 70, 50}, {44, 100, 64}, {64, 130, 80}, {92, 160, 98}, {126, 186, 118}, {164, 212, 146}, {206, 236, 186}}},
    // leaf and moss: the yellower greens
    {7, {{40, 52, 40}, {62, 78, 42}, {92, 106, 48}, {124, 136, 58}, {160, 166, 76}, {198, 196, 104}, {230, 226, 150}}},
    // wood and earth
    {7, {{40, 22, 28}, {64, 36, 36}, {92, 56, 44}, {124, 80, 54}, {156, 108, 70}, {188, 142, 96}, {218, 180, 132}}},
    // sand and tan
    {7, {{84, 58, 52}, {118, 86, 66}, {152, 118, 84}, {184, 150, 104}, {212, 180, 130}, {234, 208, 162}, {248, 232, 198}}},
    // fur and skin: the cream of the heroine
    {7, {{140, 100, 100}, {178, 134, 122}, {208, 168, 146}, {230, 196, 170}, {244, 220, 196}, {250, 236, 214}, {255, 250, 240}}},
    // orange: the cat's patch, flames
    {7, {{86, 32, 32}, {136, 54, 38}, {184, 84, 42}, {220, 118, 50}, {240, 152, 64}, {250, 188, 94}, {255, 222, 146}}},
    // red: the ribbon, hearts, lava
    {7, {{50, 14, 28}, {84, 20, 34}, {124, 28, 42}, {168, 40, 52}, {210, 58, 66}, {236, 96, 94}, {250, 148, 136}}},
    // pink: the title, noses, cheeks
    {7, {{92, 38, 70}, {138, 58, 96}, {184, 84, 124}, {220, 118, 152}, {240, 154, 180}, {250, 192, 208}, {255, 226, 232}}},
    // cool stone grey
    {7, {{34, 34, 46}, {56, 56, 72}, {80, 82, 100}, {108, 110, 128}, {138, 140, 156}, {170, 172, 186}, {206, 208, 218}}},
    // warm rock grey: basalt, ash
    {7, {{40, 28, 34}, {62, 46, 50}, {86, 66, 68}, {110, 88, 88}, {138, 114, 110}, {168, 144, 136}, {200, 180, 168}}},
    // lilac grey: painted walls, paper, clouds
    {7, {{96, 84, 100}, {128, 114, 130}, {160, 146, 160}, {190, 176, 188}, {214, 202, 210}, {234, 224, 228}, {248, 242, 240}}},
    // gold and brass
    {8, {{96, 56, 26}, {146, 92, 32}, {172, 114, 36}, {194, 136, 40}, {228, 176, 56}, {246, 206, 88}, {252, 232, 148}, {255, 248, 212}}},
};
constexpr int kRamps = static_cast<int>(sizeof(RAMPS) / sizeof(RAMPS[0]));

// Distance that weighs value above hue, as the eye reading pixel art does.
int distance(Rgb a, Rgb b) {
  const int ya = 299 * a.r + 587 * a.g + 114 * a.b, yb = 299 * b.r + 587 * b.g + 114 * b.b;
  const int dy = (ya - yb) / 1000;
  const int dcb = (a.b * 1000 - ya) / 1000 - (b.b * 1000 - yb) / 1000;
  const int dcr = (a.r * 1000 - ya) / 1000 - (b.r * 1000 - yb) / 1000;
  return 3 * dy * dy + dcb * dcb + dcr * dcr;
}

Rgb from_rgb565(uint16_t v) {
  const int r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
  return Rgb{static_cast<uint8_t>(r << 3 | r >> 2), static_cast<uint8_t>(g << 2 | g >> 4),
             static_cast<uint8_t>(b << 3 | b >> 2)};
}

// The nearest master colour of every RGB565 value, worked out once (the game sees no finer
// colour, so nothing is lost by looking the 24-bit colour up by its 16-bit form). Built on first
// use and never changed after: safe to read from any thread.
const std::array<uint8_t, 65536>& nearest_table() {
  static const std::array<uint8_t, 65536> table = [] {
    std::array<uint8_t, 65536> t{};
    const std::vector<Rgb>& pal = master_palette();
    for (int v = 0; v < 65536; ++v) {
      const Rgb c = from_rgb565(static_cast<uint16_t>(v));
      int best = 0, best_d = 1 << 30;
      for (int i = 0; i < static_cast<int>(pal.size()); ++i)
        if (int d = distance(c, pal[i]); d < best_d) best_d = d, best = i;
      t[v] = static_cast<uint8_t>(best);
    }
    return t;
  }();
  return table;
}

}  // namespace

const std::vector<Rgb>& master_palette() {
  static const std::vector<Rgb> palette = [] {
    std::vector<Rgb> p;
    for (int r = 0; r < kRamps; ++r)
      for (int s = 0; s < RAMPS[r].n; ++s) p.push_back(RAMPS[r].shade[s]);
    return p;
  }();
  return palette;
}

Rgb to_master(Rgb c) {
  const uint16_t v = to_rgb565(c);
  if (v == 0) return Rgb{};  // the colour key stays see-through
  return master_palette()[nearest_table()[v]];
}

// Which ramp a colour belongs to, for shading along it: the ramp that holds the colour's hue
// best (a pale lilac wall belongs to the lilac greys, not to the nearest pale of the ice), and
// the shade on it nearest in value. Worked out once per RGB565 value, as the nearest table is.
const std::array<uint8_t, 65536>& ramp_table() {
  static const std::array<uint8_t, 65536> table = [] {
    std::array<uint8_t, 65536> t{};
    for (int v = 0; v < 65536; ++v) {
      const Rgb c = from_rgb565(static_cast<uint16_t>(v));
      const int yc = 299 * c.r + 587 * c.g + 114 * c.b;
      int best = 0, best_d = 1 << 30;
      for (int r = 0; r < kRamps; ++r)
        for (int s = 0; s < RAMPS[r].n; ++s) {
          const Rgb q = RAMPS[r].shade[s];
          const int yq = 299 * q.r + 587 * q.g + 114 * q.b;
          const int dy = (yc - yq) / 1000;
          const int dcb = (c.b * 1000 - yc) / 1000 - (q.b * 1000 - yq) / 1000;
          const int dcr = (c.r * 1000 - yc) / 1000 - (q.r * 1000 - yq) / 1000;
          const int d = dy * dy + 4 * (dcb * dcb + dcr * dcr);
          if (d < best_d) best_d = d, best = r * kShades + s;
        }
      t[v] = static_cast<uint8_t>(best);
    }
    return t;
  }();
  return table;
}

Rgb ramp_step(Rgb c, int steps) {
  const uint16_t v = to_rgb565(c);
  const int index = ramp_table()[v == 0 ? 0x0841 : v];
  const int ramp = index / kShades, shade = std::clamp(index % kShades + steps, 0, RAMPS[ramp].n - 1);
  return RAMPS[ramp].shade[shade];
}

Rgb ramp_value(Rgb c, Rgb target) {
  const uint16_t v = to_rgb565(c);
  const int ramp = ramp_table()[v == 0 ? 0x0841 : v] / kShades;
  const int want = 299 * target.r + 587 * target.g + 114 * target.b;
  int best = 0, best_d = 1 << 30;
  for (int s = 0; s < RAMPS[ramp].n; ++s) {
    const Rgb q = RAMPS[ramp].shade[s];
    const int d = std::abs(299 * q.r + 587 * q.g + 114 * q.b - want);
    if (d < best_d) best_d = d, best = s;
  }
  return RAMPS[ramp].shade[best];
}

Canvas reduce_to_master(const Canvas& c) {
  Canvas out(c.width(), c.height());
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) out.set(x, y, to_master(c.get(x, y)));
  return out;
}

std::vector<Rgb> reduce_to_master(const std::vector<Rgb>& palette) {
  std::vector<Rgb> out;
  out.reserve(palette.size());
  for (Rgb c : palette) out.push_back(to_master(c));
  return out;
}

}  // namespace pack

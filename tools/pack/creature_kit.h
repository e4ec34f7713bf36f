// The creature sheets: one pose description, shading and compositing helpers shared by every
// creature drawing, and the sheet layout that turns a drawing function into a whole sheet.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "pack/draw.h"
#include "pack/image.h"
#include "pack/pack.h"

namespace pack::creatures {

inline constexpr Rgb OUTLINE{60, 40, 40};  // the heroine's outline colour, shared by every sprite
inline constexpr Rgb INK{16, 12, 20};      // darkest opaque colour (pure black is the colour key)
inline constexpr Rgb INK_EDGE{40, 26, 44};  // what the outer outline leans toward
inline constexpr Rgb WHITE{255, 255, 248};
inline constexpr Rgb BLUSH{250, 150, 160};

// What one frame shows. The facing is the sheet column (0 down, 1 down-left, 2 left, 3 up-left,
// 4 up, then the mirrored right side); dx, dy is its direction on the screen.
struct Pose {
  int column = 0;
  int dx = 0, dy = 1;
  int step = 0;     // walking: 0 both feet down, 1 and 2 the two strides
  int action = 0;   // 0 walking or standing, 1 winding up, 2 striking
  int variant = 0;  // kind-specific: the partner's health, the shop keeper's idle frame
  int height = 48;  // frame height: 48 or 64
  bool back() const { return dy < 0; }
  bool front() const { return dy > 0; }
  bool side() const { return dy == 0; }
};

// A blank layer the size of the frame.
Canvas layer(const Pose& p);
// Rim shading of everything on the layer, lit from the upper left: a light rim, the base, a soft
// shade and a dark rim toward the lower right (four tones with the outline).
void shade(Canvas& l, int light = 30, int soft = 14, int deep = 32);
// Composites a layer over the frame; with `edge`, where the layer meets parts already drawn a
// darker line separates them.
void put(Canvas& frame, const Canvas& l, bool edge = true);
// One shaded part in a single step: draws with `paint` on a fresh layer, shades it and puts it.
void part(Canvas& frame, const Pose& p, const std::function<void(Canvas&)>& paint, bool edge = true);
// The outer outline and a dithered shadow on the floor under the feet.
void finish(Canvas& frame, int shadow_cx, int shadow_cy, int shadow_rx, int shadow_ry);

// Filled ellipse and circle without the one-pixel nubs at their four extremes.
void oval(Canvas& c, int cx, int cy, int rx, int ry, Rgb col);
void disc(Canvas& c, int cx, int cy, int r, Rgb col);
// A round cartoon eye (dark with a highlight); nothing in a back view.
void eye(Canvas& c, int x, int y, int rx, int ry, Rgb iris = INK);
// A pair of eyes placed for the facing: both in front, the near one larger on a diagonal, one in
// profile. `spacing` is the distance between the eyes seen from the front.
void eyes(Canvas& c, const Pose& p, int cx, int cy, int spacing, int rx, int ry, Rgb iris = INK);
// Where the middle of the face lies for the facing (the point between the eyes).
int face_x(const Pose& p, int cx, int spacing);
// The two feet (or legs) for the facing and stride: x position and lift of each, far one first.
struct Foot {
  int x, lift;
};
std::pair<Foot, Foot> feet(const Pose& p, int cx, int spread);

// An ellipse painted only over pixels the layer already has (spots, stripes, patterns).
void dab(Canvas& l, int cx, int cy, int rx, int ry, Rgb col);
// Clears every row of the layer below `y` (flat bottoms and undersides).
void clear_below(Canvas& l, int y);
// Mouths and brows placed on the face for the facing (nothing in a back view for brows).
void smile(Canvas& c, int x, int y, int w, Rgb col = OUTLINE);
void open_mouth(Canvas& c, int x, int y, int rx, int ry);
void brows(Canvas& c, const Pose& p, int cx, int y, int spacing, Rgb col = OUTLINE);
void cheeks(Canvas& c, const Pose& p, int cx, int y, int spacing);
// The swish of a blow: a bright arc of radius r round (cx, cy), flattened a little for the floor's
// slant, swept across the facing; two pixels thick in its middle, tapering to one at its ends.
// With `over` it is drawn over the figure too, else only on the empty frame around it.
void slash(Canvas& c, const Pose& p, int cx, int cy, int r, bool over = true);
// The burst where a bite, a butt or a punch lands: a small star of short rays `dist` pixels from
// (cx, cy) toward the facing, drawn only on the empty frame around the figure.
void impact(Canvas& c, const Pose& p, int cx, int cy, int dist);
// A thick line made of filled circles.
void thick(Canvas& c, int x0, int y0, int x1, int y1, int r, Rgb col);

// One sheet: rows of poses over the eight facing columns, drawn by `draw`.
struct Row {
  int step = 0, action = 0;
};
struct Sheet {
  std::string file;
  int frame_height = 48;
  std::vector<Row> rows;
  int variant = 0;
};
using Drawing = std::function<Canvas(const Pose&)>;
// Draws the facings 0 ... 4 and mirrors them into columns 5 ... 7.
Canvas build_sheet(const Sheet& s, const Drawing& draw);

// The drawings of every creature (creature_monsters.cpp, creature_uniques.cpp).
Canvas slime(const Pose& p);
Canvas mushroom(const Pose& p);
Canvas jellyfish(const Pose& p);
Canvas glutton(const Pose& p);
Canvas archer(const Pose& p);
Canvas healing_plant(const Pose& p);
Canvas vegetable(const Pose& p);
Canvas mummy(const Pose& p);
Canvas splitter(const Pose& p);
Canvas assassin(const Pose& p);
Canvas battle_can(const Pose& p);
Canvas knight(const Pose& p);
Canvas breaker(const Pose& p);
Canvas partner(const Pose& p);       // variant: 2 healthy, 1 hurt, 0 badly hurt
Canvas door_monster(const Pose& p);
Canvas shop_keeper(const Pose& p);   // variant: idle frame 0 or 1

}  // namespace pack::creatures

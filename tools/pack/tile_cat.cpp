// The heroine's sheet (ptns01): a cream cat with orange patches and a red ribbon, 48 x 64 per
// frame. Columns are the eight facings (down, down-left, left, up-left, up, up-right, right,
// down-right); the right-facing columns mirror the left-facing ones. Rows: standing (walking A),
// walking B and C, striking, and the special row (asleep, level-up, falling, eating).
#include <cmath>

#include "pack/tile_art.h"

namespace pack::tiles {
namespace {

const Rgb FUR_RIM = shadow_tone(FUR, 22);
const Rgb FUR_LIGHT = lighten(FUR, 35);
const Rgb EAR_PINK{246, 170, 180};

// Feet touch row 59: the map draws a frame so that its bottom is 9 px below the cell's last
// sub-row, so the feet sit near the cell's lower edge.
constexpr int GROUND = 59;

// Ellipse with the sheet's thick dark rim, so that head, body and paws stay apart.
void rimmed(Canvas& c, int cx, int cy, int rx, int ry, Rgb base) {
  fill_ellipse(c, cx, cy, rx + 1, ry + 1, OUTLINE);
  shaded_ellipse(c, cx, cy, rx, ry, base);
}

// Fur inside a lobed oval turns orange (keeping its shading). The edge wanders in and out as a
// calico patch does; the lobes depend only on the patch's size, so a patch keeps its shape from
// frame to frame as she walks.
void patch(Canvas& c, int cx, int cy, int rx, int ry) {
  const double phase = rx * 1.7 + ry * 0.9;
  for (int y = cy - ry - 1; y <= cy + ry + 1; ++y)
    for (int x = cx - rx - 1; x <= cx + rx + 1; ++x) {
      double dx = double(x - cx) / rx, dy = double(y - cy) / ry;
      const double t = std::atan2(dy, dx);
      const double edge = 1.0 + 0.13 * std::sin(3 * t + phase) + 0.07 * std::sin(5 * t + 2 * phase);
      if (std::hypot(dx, dy) > edge) continue;
      Rgb p = c.get(x, y);
      if (p == FUR) c.set(x, y, PATCH);
      else if (p == FUR_RIM) c.set(x, y, PATCH_SHADE);
      else if (p == FUR_LIGHT) c.set(x, y, lighten(PATCH, 30));
    }
}

void ear(Canvas& c, int bx0, int by0, int tx, int ty, int bx1, int by1, bool inner) {
  fill_polygon(c, {{bx0, by0}, {tx, ty}, {bx1, by1}}, OUTLINE);
  fill_polygon(c, {{bx0 + (tx > bx0 ? 1 : -1), by0}, {tx, ty + 2}, {bx1 + (tx > bx1 ? 1 : -1), by1}},
               FUR);
  if (inner)
    fill_polygon(c, {{(bx0 + tx) / 2 + 1, by0 - 1}, {tx, ty + 5}, {(bx1 + tx) / 2 - 1, by1 - 1}},
                 EAR_PINK);
}

void paw(Canvas& c, int x, int y) {
  fill_ellipse(c, x, y, 4, 3, OUTLINE);
  fill_ellipse(c, x, y, 3, 2, FUR);
  c.set(x - 1, y + 1, FUR_RIM);
  c.set(x + 1, y + 1, FUR_RIM);
}

void leg(Canvas& c, int x_top, int y_top, int x_foot, int y_foot) {
  thick_line(c, x_top, y_top, x_foot, y_foot - 2, 3, OUTLINE);
  thick_line(c, x_top, y_top, x_foot, y_foot - 2, 2, FUR_RIM);
  thick_line(c, x_top - 1, y_top, x_foot - 1, y_foot - 2, 1, FUR);
  paw(c, x_foot, y_foot);
}

void tail(Canvas& c, const std::vector<std::pair<int, int>>& pts) {
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i + 1 < pts.size(); ++i)
      thick_line(c, pts[i].first, pts[i].second, pts[i + 1].first, pts[i + 1].second,
                 pass ? 2 : 3, pass ? (i + 2 >= pts.size() ? PATCH : FUR) : OUTLINE);
}

void big_eye(Canvas& c, int x, int y, int rx, int ry) {
  fill_ellipse(c, x, y, rx + 1, ry + 1, OUTLINE);
  fill_ellipse(c, x, y, rx, ry, EYE);
  fill_ellipse(c, x, y + 1, std::max(1, rx - 1), std::max(1, ry - 1), EYE_DARK);
  c.set(x - rx / 2, y - ry / 2, WHITE);
  c.set(x - rx / 2 + 1, y - ry / 2, WHITE);
  c.set(x - rx / 2, y - ry / 2 + 1, WHITE);
}

void happy_eye(Canvas& c, int x, int y) {
  draw_line(c, x - 3, y + 1, x, y - 2, OUTLINE);
  draw_line(c, x, y - 2, x + 3, y + 1, OUTLINE);
  draw_line(c, x - 3, y + 2, x, y - 1, OUTLINE);
  draw_line(c, x, y - 1, x + 3, y + 2, OUTLINE);
}

void nose_mouth(Canvas& c, int x, int y, bool open) {
  fill_polygon(c, {{x - 2, y}, {x + 2, y}, {x, y + 2}}, NOSE);
  if (open) {
    fill_ellipse(c, x, y + 5, 2, 2, OUTLINE);
    fill_ellipse(c, x, y + 5, 1, 1, Rgb{220, 90, 110});
  } else {
    c.set(x, y + 3, OUTLINE);
    c.set(x - 1, y + 4, OUTLINE);
    c.set(x - 2, y + 4, OUTLINE);
    c.set(x + 1, y + 4, OUTLINE);
    c.set(x + 2, y + 4, OUTLINE);
  }
}

void whiskers(Canvas& c, int x, int y, bool left, bool right) {
  if (left) {
    draw_line(c, x - 6, y, x - 12, y - 1, FUR_RIM);
    draw_line(c, x - 6, y + 2, x - 12, y + 3, FUR_RIM);
  }
  if (right) {
    draw_line(c, x + 6, y, x + 12, y - 1, FUR_RIM);
    draw_line(c, x + 6, y + 2, x + 12, y + 3, FUR_RIM);
  }
}

void bow(Canvas& c, int x, int y) {
  fill_polygon(c, {{x, y}, {x - 6, y - 3}, {x - 6, y + 3}}, RIBBON);
  fill_polygon(c, {{x, y}, {x + 6, y - 3}, {x + 6, y + 3}}, RIBBON);
  fill_polygon(c, {{x - 1, y}, {x - 5, y - 2}, {x - 5, y}}, lighten(RIBBON, 30));
  fill_circle(c, x, y, 1, RIBBON_SHADE);
}

void collar(Canvas& c, int cx, int y, int half) {
  for (int x = cx - half; x <= cx + half; ++x) {
    if (c.get(x, y) == Rgb{} || c.get(x, y) == OUTLINE) continue;
    c.set(x, y, RIBBON);
    c.set(x, y + 1, RIBBON_SHADE);
  }
}

// One standing, walking or striking frame. view: 0 front, 1 front three-quarter left, 2 left
// profile, 3 back three-quarter left, 4 back. walk: 0 standing, 1 and 2 the two strides.
Canvas cat_frame(int view, int walk, bool strike) {
  Canvas c(48, 64);
  int bob = walk ? -1 : 0;
  // lean toward where she faces while striking
  const int lean[5][2] = {{0, 2}, {-2, 1}, {-3, 0}, {-2, -1}, {0, -2}};
  int lx = strike ? lean[view][0] : 0, ly = strike ? lean[view][1] : 0;
  int stride1 = walk == 1 ? 1 : walk == 2 ? -1 : 0;

  // the tail behind the body in the front views
  if (view == 0) tail(c, {{30, 50}, {37, 44}, {39, 36}, {36, 30}});
  if (view == 1) tail(c, {{32, 50}, {40, 45}, {43, 36}, {41, 29}});
  if (view == 2) tail(c, {{38, 45}, {43, 40}, {45, 32}, {42, 26}});

  // legs
  if (view == 2) {
    int s = 3 * stride1;
    leg(c, 34, 48, 36 + s, GROUND - (s > 0 ? 1 : 0));
    leg(c, 20 + lx, 48, 18 - s + lx, GROUND - (s < 0 ? 1 : 0));
    leg(c, 30, 48, 30 - s, GROUND);
    leg(c, 16 + lx, 48, 14 + s + lx, GROUND);
  } else if (view == 1 || view == 3) {
    leg(c, 31, 50, 32 + stride1, GROUND - (stride1 < 0 ? 3 : 0));
    leg(c, 18 + lx, 50, 16 + lx - stride1, GROUND - (stride1 > 0 ? 3 : 0));
    leg(c, 25 + lx, 51, 25 + lx + stride1, GROUND - (stride1 < 0 ? 3 : 0));
  } else {
    int up_l = stride1 > 0 ? 3 : 0, up_r = stride1 < 0 ? 3 : 0;
    leg(c, 19, 51, 19, GROUND - up_l);
    leg(c, 29, 51, 29, GROUND - up_r);
  }

  // body
  const int body[5][4] = {{24, 46, 10, 9}, {25, 46, 11, 9}, {27, 46, 13, 8}, {25, 46, 11, 9},
                          {24, 46, 10, 9}};
  rimmed(c, body[view][0] + lx / 2, body[view][1] + bob + ly / 2, body[view][2], body[view][3], FUR);
  if (view == 2) patch(c, 32, 42 + bob, 6, 4);
  if (view >= 3) patch(c, 27 + (view == 3 ? 1 : 0), 44 + bob, 6, 5);
  if (view == 0 || view == 1) fill_ellipse(c, 23 + (view == 1 ? -2 : 0), 48 + bob, 5, 5, FUR_LIGHT);

  // the tail in front of the body in the back views
  if (view == 3) tail(c, {{26, 52}, {33, 50}, {37, 43}, {35, 36}});
  if (view == 4) tail(c, {{24, 53}, {29, 49}, {31, 42}, {28, 36}});

  // head
  const int head[5][2] = {{24, 24}, {22, 24}, {20, 25}, {23, 24}, {24, 24}};
  int hx = head[view][0] + lx, hy = head[view][1] + bob + ly;
  switch (view) {
    case 0:
      ear(c, hx - 13, hy - 5, hx - 11, hy - 18, hx - 4, hy - 10, true);
      ear(c, hx + 13, hy - 5, hx + 11, hy - 18, hx + 4, hy - 10, true);
      break;
    case 1:
      ear(c, hx - 14, hy - 4, hx - 13, hy - 17, hx - 5, hy - 10, true);
      ear(c, hx + 11, hy - 7, hx + 10, hy - 19, hx + 2, hy - 11, true);
      break;
    case 2:
      ear(c, hx + 11, hy - 6, hx + 8, hy - 18, hx + 1, hy - 10, false);
      ear(c, hx + 5, hy - 9, hx - 0, hy - 20, hx - 6, hy - 9, true);
      break;
    case 3:
      ear(c, hx - 13, hy - 4, hx - 12, hy - 17, hx - 4, hy - 10, false);
      ear(c, hx + 12, hy - 6, hx + 10, hy - 18, hx + 3, hy - 11, false);
      break;
    default:
      ear(c, hx - 13, hy - 5, hx - 11, hy - 18, hx - 4, hy - 10, false);
      ear(c, hx + 13, hy - 5, hx + 11, hy - 18, hx + 4, hy - 10, false);
      break;
  }
  rimmed(c, hx, hy, 14, 12, FUR);
  if (view == 2) rimmed(c, hx - 10, hy + 4, 5, 4, FUR);  // the muzzle in profile
  // orange patches: over one eye and ear in front, on the crown at the back
  switch (view) {
    case 0: patch(c, hx + 8, hy - 7, 8, 7); break;
    case 1: patch(c, hx + 7, hy - 8, 8, 7); break;
    case 2: patch(c, hx + 6, hy - 5, 9, 8); break;
    case 3: patch(c, hx + 2, hy - 6, 10, 8); break;
    default: patch(c, hx - 1, hy - 6, 10, 7); break;
  }

  // face
  switch (view) {
    case 0:
      big_eye(c, hx - 6, hy + 1, 3, 4);
      big_eye(c, hx + 6, hy + 1, 3, 4);
      nose_mouth(c, hx, hy + 5, strike);
      whiskers(c, hx, hy + 6, true, true);
      fill_ellipse(c, hx - 10, hy + 6, 2, 1, Rgb{250, 186, 186});
      fill_ellipse(c, hx + 10, hy + 6, 2, 1, Rgb{250, 186, 186});
      break;
    case 1:
      big_eye(c, hx - 8, hy + 1, 2, 4);
      big_eye(c, hx + 3, hy + 1, 3, 4);
      nose_mouth(c, hx - 4, hy + 5, strike);
      whiskers(c, hx - 4, hy + 6, true, false);
      fill_ellipse(c, hx + 7, hy + 6, 2, 1, Rgb{250, 186, 186});
      break;
    case 2:
      big_eye(c, hx - 6, hy, 2, 4);
      fill_polygon(c, {{hx - 16, hy + 2}, {hx - 14, hy + 2}, {hx - 15, hy + 4}}, NOSE);
      c.set(hx - 14, hy + 7, OUTLINE);
      c.set(hx - 13, hy + 7, OUTLINE);
      draw_line(c, hx - 10, hy + 5, hx - 16, hy + 8, FUR_RIM);
      break;
    case 3:
      fill_ellipse(c, hx - 12, hy + 3, 1, 2, OUTLINE);  // a glimpse of the cheek
      break;
    default:
      break;
  }

  // the ribbon: a collar with a bow in front, its two ends hanging at the back
  int ny = hy + 11;
  collar(c, hx, ny, 10);
  if (view == 0) bow(c, hx, ny + 1);
  if (view == 1) bow(c, hx - 4, ny + 1);
  if (view == 2) bow(c, hx - 3, ny + 1);
  if (view >= 3) {
    int bx = view == 4 ? hx : hx + 3;
    fill_polygon(c, {{bx - 1, ny}, {bx - 5, ny + 9}, {bx - 2, ny + 10}, {bx + 1, ny + 1}}, RIBBON);
    fill_polygon(c, {{bx + 1, ny}, {bx + 5, ny + 8}, {bx + 2, ny + 9}, {bx, ny + 1}}, RIBBON_SHADE);
  }

  // the striking paw with its claws and a swish
  if (strike) {
    const int pw[5][2] = {{34, 44}, {9, 41}, {5, 39}, {10, 16}, {35, 13}};
    int px = pw[view][0], py = pw[view][1];
    fill_circle(c, px, py, 5, OUTLINE);
    fill_circle(c, px, py, 4, FUR);
    fill_circle(c, px, py + 1, 2, EAR_PINK);
    for (int k = -1; k <= 1; ++k) {
      c.set(px + 3 * k, py - 5, WHITE);
      c.set(px + 3 * k, py - 6, WHITE);
    }
    for (int k = 0; k < 14; ++k) {
      double t = -0.9 + k * 0.14;
      int sx = px + static_cast<int>(std::lround(11 * std::cos(t + (view >= 3 ? M_PI : 0))));
      int sy = py + static_cast<int>(std::lround(9 * std::sin(t)));
      if (c.get(sx, sy) == Rgb{}) c.set(sx, sy, WHITE);
    }
  }
  clear_nubs(c);
  soften_lit_rim(c, OUTLINE);
  outline(c, OUTLINE);
  return c;
}

// Curled up asleep, facing the viewer's left; `breath` lifts the back by a pixel.
Canvas asleep(int breath) {
  Canvas c(48, 64);
  rimmed(c, 26, 51 - breath, 16, 8 + breath, FUR);
  patch(c, 30, 46 - breath, 8, 5);
  tail(c, {{40, 56}, {30, 59}, {16, 58}, {10, 55}});
  int hx = 14, hy = 48;
  ear(c, hx - 10, hy - 3, hx - 10, hy - 14, hx - 3, hy - 8, true);
  ear(c, hx + 9, hy - 5, hx + 8, hy - 15, hx + 1, hy - 9, true);
  rimmed(c, hx, hy, 11, 9, FUR);
  patch(c, hx + 6, hy - 6, 6, 5);
  for (int k : {-5, 4}) {
    draw_line(c, hx + k - 2, hy + 1, hx + k, hy + 2, OUTLINE);
    draw_line(c, hx + k, hy + 2, hx + k + 2, hy + 1, OUTLINE);
  }
  fill_polygon(c, {{hx - 2, hy + 4}, {hx + 1, hy + 4}, {hx, hy + 5}}, NOSE);
  collar(c, hx + 1, hy + 8, 6);
  clear_nubs(c);
  soften_lit_rim(c, OUTLINE);
  outline(c, OUTLINE);
  return c;
}

// Front view, sitting, for the special poses: paws up (level-up and falling) or at the mouth.
enum class Special { LevelUp, FallA, FallB, Eating };

Canvas special(Special kind) {
  Canvas c(48, 64);
  bool falling = kind == Special::FallA || kind == Special::FallB;
  int lift = kind == Special::LevelUp ? -3 : 0;
  tail(c, {{30, 52 + lift}, {38, 47 + lift}, {41, 38 + lift}, {38, 31 + lift}});
  if (falling) {
    int s = kind == Special::FallA ? 1 : -1;
    leg(c, 19, 51, 14 - s, GROUND - 2);
    leg(c, 29, 51, 34 - s, GROUND - 3);
  } else {
    leg(c, 19, 51 + lift, 19, GROUND + lift);
    leg(c, 29, 51 + lift, 29, GROUND + lift);
  }
  rimmed(c, 24, 46 + lift, 10, 9, FUR);
  fill_ellipse(c, 23, 48 + lift, 5, 5, FUR_LIGHT);
  int hx = 24, hy = 24 + lift;
  ear(c, hx - 13, hy - 5, hx - 11, hy - 18, hx - 4, hy - 10, true);
  ear(c, hx + 13, hy - 5, hx + 11, hy - 18, hx + 4, hy - 10, true);
  rimmed(c, hx, hy, 14, 12, FUR);
  patch(c, hx + 8, hy - 7, 8, 7);
  collar(c, hx, hy + 11, 10);
  bow(c, hx, hy + 12);
  switch (kind) {
    case Special::LevelUp:
      happy_eye(c, hx - 6, hy + 1);
      happy_eye(c, hx + 6, hy + 1);
      nose_mouth(c, hx, hy + 5, true);
      leg(c, 13, 38 + lift, 6, 20 + lift);
      leg(c, 35, 38 + lift, 42, 20 + lift);
      star(c, 5, 8, 5, 2, 4, Rgb{255, 230, 90});
      star(c, 42, 6, 4, 1.5, 4, Rgb{255, 230, 90});
      star(c, 44, 36, 3, 1, 4, Rgb{255, 250, 200});
      break;
    case Special::FallA:
    case Special::FallB: {
      int s = kind == Special::FallA ? 0 : 3;
      for (int k : {-6, 6}) {
        fill_circle(c, hx + k, hy + 1, 4, OUTLINE);
        fill_circle(c, hx + k, hy + 1, 3, WHITE);
        fill_circle(c, hx + k, hy + 1, 1, EYE_DARK);
      }
      fill_ellipse(c, hx, hy + 8, 2, 3, OUTLINE);
      fill_ellipse(c, hx, hy + 8, 1, 2, Rgb{220, 90, 110});
      leg(c, 13, 38, 6, 16 + s);
      leg(c, 35, 38, 42, 19 - s);
      fill_ellipse(c, hx + 15, hy - 4, 1, 2, Rgb{150, 200, 250});  // a drop of fright
      break;
    }
    case Special::Eating: {
      happy_eye(c, hx - 6, hy + 1);
      happy_eye(c, hx + 6, hy + 1);
      fill_ellipse(c, hx - 10, hy + 6, 3, 2, Rgb{250, 170, 170});
      fill_ellipse(c, hx + 10, hy + 6, 3, 2, Rgb{250, 170, 170});
      // a small fish held at the mouth
      const Rgb fish{120, 170, 230};
      fill_ellipse(c, hx, hy + 10, 7, 3, OUTLINE);
      fill_ellipse(c, hx, hy + 10, 6, 2, fish);
      fill_polygon(c, {{hx + 6, hy + 10}, {hx + 11, hy + 6}, {hx + 11, hy + 14}}, fish);
      paw(c, hx - 7, hy + 12);
      paw(c, hx + 7, hy + 13);
      break;
    }
  }
  clear_nubs(c);
  soften_lit_rim(c, OUTLINE);
  outline(c, OUTLINE);
  return c;
}

}  // namespace

Canvas make_ptns01() {
  Canvas s(384, 320);
  // facing column -> (view, mirrored)
  const int view_of[8] = {0, 1, 2, 3, 4, 3, 2, 1};
  const int walk_of_row[3] = {0, 1, 2};
  for (int col = 0; col < 8; ++col) {
    bool mirrored = col >= 5;
    for (int row = 0; row < 4; ++row) {
      Canvas f = row < 3 ? cat_frame(view_of[col], walk_of_row[row], false)
                         : cat_frame(view_of[col], 0, true);
      s.paste(mirrored ? mirror(f) : f, 48 * col, 64 * row);
    }
  }
  s.paste(asleep(0), 0, 256);
  s.paste(asleep(1), 48, 256);
  s.paste(special(Special::LevelUp), 192, 256);
  s.paste(special(Special::FallA), 240, 256);
  s.paste(special(Special::FallB), 288, 256);
  s.paste(special(Special::Eating), 336, 256);
  return s;
}

}  // namespace pack::tiles

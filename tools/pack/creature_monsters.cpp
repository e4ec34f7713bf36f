// The thirteen monsters, each a drawing of one frame from its pose. Frames are 48 wide; the
// feet stay near the bottom so that the map places them on their cell.
#include <algorithm>
#include <cmath>

#include "pack/creature_kit.h"
#include "pack/tile_art.h"

namespace pack::creatures {
namespace {

// A small lean of the whole body toward the facing while striking (the game adds the lunge).
int lean_x(const Pose& p, int n = 2) { return p.action == 2 ? p.dx * n : p.action == 1 ? -p.dx * n / 2 : 0; }
int lean_y(const Pose& p, int n = 1) { return p.action == 2 ? p.dy * n : 0; }

// Bandage wraps over a layer: slanting strips of uneven width (`period` rows give or take one),
// each with a dark seam along its lower edge and a lit edge above it, so the cloth reads as
// strips wound round and overlapping.
void wraps(Canvas& l, int period, Rgb col) {
  const int widths[4] = {period, period - 1, period + 1, period};
  const int cycle = 4 * period;
  for (int y = 0; y < l.height(); ++y)
    for (int x = 0; x < l.width(); ++x) {
      if (l.get(x, y) == Rgb{}) continue;
      int t = (y + x / 4) % cycle, k = 0;
      while (t >= widths[k]) t -= widths[k++];
      if (t == 0) l.set(x, y, col);
      else if (t == 1) l.set(x, y, light_tone(l.get(x, y), 16));
    }
}

}  // namespace

// A blue drop of jelly: squashes on every other frame and stretches into its bite.
Canvas slime(const Pose& p) {
  Canvas f = layer(p);
  const Rgb body{90, 170, 250};
  int rx = 15, ry = 12, cx = 24 + lean_x(p, 3);
  if (p.step == 1) rx = 17, ry = 9;
  if (p.action == 2) rx = 13, ry = 15;
  int cy = 43 - ry + 2;
  part(f, p, [&](Canvas& l) {
    oval(l, cx, cy, rx, ry, body);
    fill_polygon(l, {{cx - 6, cy - ry + 5}, {cx + 1 + p.dx * 2, cy - ry - 6}, {cx + 6, cy - ry + 5}}, body);
    clear_below(l, 43);
  });
  oval(f, cx - rx / 2, cy - ry / 2, 3, 2, lighten(body, 70));
  f.set(cx - rx / 2 + 4, cy - ry / 2 - 2, WHITE);
  // light thrown back up from the floor along the lower left, and two bubbles in the jelly
  for (int x = cx - rx + 3; x <= cx - 2; ++x)
    if (f.get(x, 41) == body || f.get(x, 41) == light_tone(body, 40)) f.set(x, 41, lighten(body, 30));
  for (auto [bx, by] : {std::pair{cx + rx / 2, cy + ry / 3}, {cx + rx / 2 - 3, cy + ry / 2 + 2}}) {
    if (f.get(bx, by) == Rgb{}) continue;
    f.set(bx, by, lighten(body, 45));
    f.set(bx + 1, by + 1, darken(body, 25));
  }
  int ey = cy - (p.action == 2 ? 3 : 1);
  eyes(f, p, cx, ey, 10, 2, 3);
  if (p.action == 2) {
    brows(f, p, cx, ey - 5, 10);
    if (!p.back()) open_mouth(f, face_x(p, cx, 10), ey + 7, 4, 3);
  } else {
    cheeks(f, p, cx, ey + 4, 10);
    if (!p.back()) smile(f, face_x(p, cx, 10), ey + 5, 2);
  }
  finish(f, cx, 44, 15, 3);
  if (p.action == 2) impact(f, p, cx, cy, rx + 7);  // the bite lands
  return f;
}

// A red-capped mushroom on two stubby feet; it tips its cap forward and puffs poison spores.
Canvas mushroom(const Pose& p) {
  Canvas f = layer(p);
  const Rgb cap{228, 64, 70}, stem{248, 230, 196}, foot{170, 110, 80}, spore{178, 96, 214};
  int cx = 24, bob = p.step ? -1 : 0;
  auto [f1, f2] = feet(p, cx, 5);
  for (Foot ft : {f1, f2})
    part(f, p, [&](Canvas& l) { oval(l, ft.x, 58 - ft.lift, 4, 3, foot); });
  part(f, p, [&](Canvas& l) { oval(l, cx, 47 + bob, 10, 10, stem); });
  int tx = lean_x(p, 3), ty = (p.action == 2 ? 3 * p.dy + 1 : 0) + bob;
  part(f, p, [&](Canvas& l) {
    oval(l, cx + tx, 32 + ty, 19, 14, cap);
    clear_below(l, 36 + ty);
    oval(l, cx + tx, 36 + ty, 16, 3, Rgb{236, 200, 170});
    int sx = p.dx * 5 + tx;
    dab(l, cx + sx, 24 + ty, 4, 3, WHITE);
    dab(l, cx - 11 + sx, 30 + ty, 3, 2, WHITE);
    dab(l, cx + 11 + sx, 29 + ty, 3, 2, WHITE);
    dab(l, cx - 21 + sx, 27 + ty, 3, 3, WHITE);
    dab(l, cx + 21 + sx, 27 + ty, 3, 3, WHITE);
  });
  int ey = 45 + bob;
  eyes(f, p, cx, ey, 8, 1, 2);
  if (p.action == 2) {
    brows(f, p, cx, ey - 4, 8);
    if (!p.back()) open_mouth(f, face_x(p, cx, 8), ey + 5, 2, 2);
    // a cloud of spores puffed out from under the cap, toward the facing
    static const int SPORES[5][2] = {{-6, -4}, {0, 0}, {6, -3}, {-3, 5}, {4, 6}};
    int ox = p.dx ? cx + p.dx * 17 : cx, oy = p.dx ? 40 + p.dy * 4 : p.dy > 0 ? 52 : 26;
    for (int i = 0; i < 5; ++i) {
      int sx = ox + (p.dx ? SPORES[i][1] / 2 : SPORES[i][0] * 3), sy = oy + (p.dx ? SPORES[i][0] : SPORES[i][1] / 2);
      if (!p.dx && p.dy > 0 && std::abs(sx - cx) < 8) sx += sx < cx ? -10 : 10;
      disc(f, sx, sy, 2 - (i % 2), spore);
      f.set(sx - 1, sy - 1, lighten(spore, 50));
    }
  } else {
    cheeks(f, p, cx, ey + 3, 8);
    if (!p.back()) smile(f, face_x(p, cx, 8), ey + 4, 1);
  }
  finish(f, cx, 60, 13, 3);
  return f;
}

// A lavender jellyfish that floats above the floor; its tentacles sway and reach out to sting.
Canvas jellyfish(const Pose& p) {
  Canvas f = layer(p);
  const Rgb bell{206, 160, 250}, tent{236, 140, 210}, zap{255, 240, 120};
  int cx = 24, top = p.step == 1 ? 5 : p.action == 2 ? 3 : 7;
  int reach = p.action == 2 ? 3 : 0;
  part(f, p, [&](Canvas& l) {
    for (int i = 0; i < 5; ++i) {
      int x0 = cx - 10 + 5 * i, y0 = top + 20;
      int phase = (i + p.step * 2) % 4;
      int wob = phase < 2 ? 1 : -1;
      int x1 = x0 + wob * 2 + p.dx * (2 + reach), y1 = y0 + 8 + p.dy * reach / 2;
      int x2 = x1 - wob * 2 + p.dx * (2 + reach), y2 = y1 + 7 - (i % 2) * 2 + p.dy * reach / 2;
      thick(l, x0, y0, x1, y1, 1, tent);
      thick(l, x1, y1, x2, y2, 1, tent);
    }
  });
  part(f, p, [&](Canvas& l) {
    oval(l, cx, top + 14, 15, 13, bell);
    clear_below(l, top + 18);
    for (int i = -3; i <= 3; ++i) disc(l, cx + 4 * i, top + 18, 2, bell);
  });
  oval(f, cx - 1, top + 11, 10, 6, lighten(bell, 25));
  // the four rings seen through the bell's top, and its frilled rim
  if (!p.front())
    for (int i = 0; i < 4; ++i) draw_ellipse(f, cx - 6 + 4 * i + p.dx, top + 9 + (i % 2), 1, 1, shadow_tone(bell, 18));
  for (int x = cx - 14; x <= cx + 14; x += 2)
    if (!(f.get(x, top + 19) == Rgb{})) f.set(x, top + 19, shadow_tone(bell, 30));
  oval(f, cx - 7, top + 6, 3, 2, WHITE);
  int ey = top + 13;
  eyes(f, p, cx, ey, 10, 2, 2);
  if (p.action == 2) {
    brows(f, p, cx, ey - 4, 10);
    for (int i = 0; i < 3; ++i) {
      int zx = cx + p.dx * (17 - i) + (p.dx ? 0 : (i - 1) * 8), zy = top + 27 + p.dy * 5 + (p.dx ? (i - 1) * 6 : 0);
      draw_line(f, zx - 2, zy - 2, zx, zy, zap);
      draw_line(f, zx, zy, zx + 1, zy - 1, zap);
      draw_line(f, zx + 1, zy - 1, zx + 3, zy + 2, zap);
    }
  } else {
    cheeks(f, p, cx, ey + 3, 10);
    if (!p.back()) smile(f, face_x(p, cx, 10), ey + 4, 1);
  }
  finish(f, 24, 44, 10, 2);
  return f;
}

// A round, ever-hungry belly of a creature with a huge mouth, holding a fork.
Canvas glutton(const Pose& p) {
  Canvas f = layer(p);
  const Rgb body{214, 150, 94}, belly{246, 214, 160}, foot{150, 96, 60}, metal{210, 216, 226};
  int cx = 24 + lean_x(p, 2), bob = p.step ? -2 : 0;
  int by = 42 + bob + lean_y(p);
  auto [f1, f2] = feet(p, 24, 7);
  for (Foot ft : {f1, f2}) part(f, p, [&](Canvas& l) { oval(l, ft.x, 58 - ft.lift, 5, 3, foot); });
  // The fork in the far hand: behind the body when seen from the back.
  int hx = p.side() ? cx - p.dx * 2 : cx + 15, hy = by + (p.step == 1 ? 0 : 2);
  auto fork = [&] {
    part(f, p, [&](Canvas& l) {
      thick(l, hx, hy + 4, hx, hy - 12, 0, metal);
      for (int t = -2; t <= 2; t += 2) thick(l, hx + t, hy - 12, hx + t, hy - 17, 0, metal);
      l.fill_rect(hx - 2, hy - 12, 5, 1, metal);
      disc(l, hx, hy + 3, 2, body);
    });
  };
  if (p.back()) fork();
  part(f, p, [&](Canvas& l) {
    oval(l, cx, by, 17, 16, body);
    oval(l, cx - 8, by - 15, 3, 3, body);  // two small round ears
    oval(l, cx + 8, by - 15, 3, 3, body);
    if (!p.back()) dab(l, face_x(p, cx, 12), by + 4, 11, 10, belly);
  });
  if (!p.back())  // the ears' pink insides
    for (int side = -1; side <= 1; side += 2)
      if (!p.side() || side == p.dx) f.fill_rect(cx + side * 8 - 1 + (p.side() ? -p.dx : 0), by - 17, 2, 2, Rgb{236, 150, 150});
  if (p.back()) part(f, p, [&](Canvas& l) { disc(l, cx, by + 9, 3, lighten(body, 15)); });  // a stubby tail
  if (!p.back()) fork();
  int ey = by - 8, mx = face_x(p, cx, 12);
  eyes(f, p, cx, ey, 12, 2, 2);
  if (!p.back()) {
    // heavy lids: always hungry
    f.fill_rect(mx - 9 + (p.side() ? 4 : 0), ey - 2, p.side() ? 8 : 18, 1, darken(body, 30));
    int mrx = p.side() ? 5 : 9, mry = p.action == 2 ? 7 : 3;
    int mcx = mx + (p.side() ? p.dx * 2 : 0);
    oval(f, mcx, ey + 10, mrx, mry, Rgb{120, 30, 50});
    oval(f, mcx, ey + 10 + mry - 1, std::max(1, mrx - 2), std::max(1, mry / 2), Rgb{240, 110, 130});
    for (int t = -mrx + 2; t <= mrx - 2; t += 3) {
      f.set(mcx + t, ey + 10 - mry + 1, WHITE);
      f.set(mcx + t + 1, ey + 10 - mry + 1, WHITE);
      if (p.action == 2) f.set(mcx + t, ey + 10 + mry - 1, WHITE);
    }
    if (p.action != 2) oval(f, mcx + mrx - 2, ey + 14, 1, 2, Rgb{150, 210, 255});  // drool
  }
  finish(f, 24, 60, 15, 3);
  if (p.action == 2) impact(f, p, cx, by, 21);  // the bite lands
  return f;
}

// A little goblin archer in a green hood with a bow; in its strike row it draws the bow.
Canvas archer(const Pose& p) {
  Canvas f = layer(p);
  const Rgb hood{92, 168, 84}, tunic{150, 100, 64}, skin{248, 206, 160}, bow{176, 110, 50},
      quiver{120, 74, 44}, tip{220, 224, 232}, boot{90, 60, 44};
  int cx = 24 + (p.action == 2 ? -p.dx : 0);
  auto [f1, f2] = feet(p, cx, 4);
  for (Foot ft : {f1, f2}) part(f, p, [&](Canvas& l) { oval(l, ft.x, 43 - ft.lift, 3, 2, boot); });
  auto quiver_part = [&] {
    part(f, p, [&](Canvas& l) {
      int qx = cx - p.dx * 6 + (p.dx ? 0 : 5);
      l.fill_rect(qx - 2, 18, 5, 14, quiver);
      for (int a = -1; a <= 1; ++a) thick(l, qx + a * 2, 18, qx + a * 2, 14, 0, Rgb{240, 240, 240});
    });
  };
  if (!p.back()) quiver_part();
  // The bow on the facing side (held up in front when shooting).
  int bx = p.action == 2 ? cx + p.dx * 12 : cx + (p.dx ? p.dx * 10 : -12);
  int by = p.action == 2 ? 28 + p.dy * 5 : 30;
  auto bow_part = [&] {
    part(f, p, [&](Canvas& l) {
      int bulge = p.action == 2 ? (p.dx ? p.dx : 0) : (p.dx ? p.dx : -1);
      for (int t = -9; t <= 9; ++t) {
        int off = static_cast<int>(std::lround(std::sqrt(81.0 - t * t) / 2.2));
        l.set(bx + bulge * off, by + t, bow);
        l.set(bx + bulge * off + (bulge ? bulge : 1), by + t, bow);
      }
      int sx = p.action == 2 ? bx - bulge * 5 : bx;
      draw_line(l, bx, by - 9, sx, by, WHITE);
      draw_line(l, sx, by, bx, by + 9, WHITE);
      if (p.action == 2) {
        if (p.dx) {
          thick(l, sx, by, bx + p.dx * 8, by, 0, Rgb{230, 200, 150});
          fill_polygon(l, {{bx + p.dx * 8, by - 2}, {bx + p.dx * 11, by}, {bx + p.dx * 8, by + 2}}, tip);
        } else {
          disc(l, bx, by, 2, tip);
        }
      }
    });
  };
  if (p.back()) bow_part();
  part(f, p, [&](Canvas& l) {
    fill_polygon(l, {{cx - 8, 41}, {cx - 6, 28}, {cx + 6, 28}, {cx + 8, 41}}, tunic);
    l.fill_rect(cx - 7, 34, 15, 2, Rgb{230, 180, 60});
  });
  if (p.back()) quiver_part();
  part(f, p, [&](Canvas& l) {
    oval(l, cx, 19, 10, 9, hood);
    fill_polygon(l, {{cx - 4 - p.dx * 4, 12}, {cx - p.dx * 10, 3}, {cx + 4 - p.dx * 4, 11}}, hood);
    if (!p.back()) dab(l, face_x(p, cx, 8), 21, 7, 6, skin);
  });
  if (!p.back()) {
    // pointed ears poking out of the hood
    int fx = face_x(p, cx, 8);
    if (!p.side() || p.dx > 0) fill_polygon(f, {{cx + 9, 19}, {cx + 14, 16}, {cx + 9, 22}}, skin);
    if (!p.side() || p.dx < 0) fill_polygon(f, {{cx - 9, 19}, {cx - 14, 16}, {cx - 9, 22}}, skin);
    eyes(f, p, cx, 21, 8, 1, 2);
    if (p.action == 2)
      brows(f, p, cx, 17, 8);
    else
      smile(f, fx, 25, 1);
  }
  if (!p.back()) bow_part();
  // the hand on the bow
  disc(f, bx, by, 1, skin);
  finish(f, cx, 44, 11, 2);
  return f;
}

// A walking flower: leafy arms, a pink blossom around a smiling face, roots for feet.
Canvas healing_plant(const Pose& p) {
  Canvas f = layer(p);
  const Rgb leaf{96, 190, 90}, stem{70, 150, 70}, petal{250, 170, 206}, heart{255, 226, 120},
      root{150, 106, 70};
  int cx = 24 + lean_x(p, 3), cy = 26 + lean_y(p, 2);
  auto [f1, f2] = feet(p, 24, 5);
  for (Foot ft : {f1, f2})
    part(f, p, [&](Canvas& l) {
      oval(l, ft.x, 58 - ft.lift, 4, 2, root);
      thick(l, ft.x, 56 - ft.lift, ft.x + (ft.x < 24 ? -3 : 3), 60 - ft.lift, 0, root);
    });
  part(f, p, [&](Canvas& l) { oval(l, 24, 48, 7, 10, stem); });
  // Leaf arms: sway while walking, pulled back to wind up, slapped forward in the blow.
  for (int side = -1; side <= 1; side += 2) {
    int sway = p.step == 1 ? side * 2 : 0;
    int ax = 24 + side * 7, ay = 44;
    int tx = ax + side * 11, ty = 38 + sway;
    if (p.action == 1) tx = ax + side * 8 - p.dx * 6, ty = 28;
    if (p.action == 2) tx = ax + side * 5 + p.dx * 10, ty = 44 + p.dy * 6;
    part(f, p, [&](Canvas& l) {
      fill_polygon(l, {{ax, ay - 2}, {(ax + tx) / 2, std::min(ay, ty) - 5}, {tx, ty}, {(ax + tx) / 2, std::max(ay, ty) + 2}}, leaf);
      draw_line(l, ax, ay, tx, ty, darken(leaf, 25));
    });
  }
  // The blossom: petals squeezed in profile, the back shows green sepals.
  int sq = p.side() ? 2 : p.dx ? 1 : 0;
  part(f, p, [&](Canvas& l) {
    for (int i = 0; i < 8; ++i) {
      double a = i * M_PI / 4 + M_PI / 8;
      int px = cx + static_cast<int>(std::lround(std::cos(a) * (11 - 3 * sq)));
      int py = cy + static_cast<int>(std::lround(std::sin(a) * 10));
      oval(l, px, py, 6 - sq, 5, petal);
    }
  });
  if (p.back()) {
    part(f, p, [&](Canvas& l) {
      disc(l, cx, cy, 8, leaf);
      for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5 - M_PI / 2;
        fill_polygon(l, {{cx, cy}, {cx + static_cast<int>(std::cos(a - 0.35) * 9), cy + static_cast<int>(std::sin(a - 0.35) * 9)},
                         {cx + static_cast<int>(std::cos(a) * 13), cy + static_cast<int>(std::sin(a) * 13)},
                         {cx + static_cast<int>(std::cos(a + 0.35) * 9), cy + static_cast<int>(std::sin(a + 0.35) * 9)}}, stem);
      }
    });
  } else {
    int fx = face_x(p, cx, 8);
    part(f, p, [&](Canvas& l) { oval(l, fx, cy, 8 - sq, 8, heart); });
    eyes(f, p, fx - (fx - cx), cy - 1, 7, 1, 2);
    if (p.action) {
      brows(f, p, cx, cy - 5, 7);
      open_mouth(f, fx, cy + 4, 2, 1);
    } else {
      cheeks(f, p, cx, cy + 2, 7);
      smile(f, fx, cy + 4, 2);
    }
  }
  finish(f, 24, 60, 12, 3);
  if (p.action == 2) slash(f, p, 24, 40, 16);  // the leaf's slap across the facing
  return f;
}

// A carrot with a leafy top and stubby arms; it winds up to throw a bundle of herbs. The root is
// a tapering cone ringed by growth grooves (a dark crease with a lit ridge above it), a sheen down
// its lit side and a few hair roots; the top is a spray of fronds with darker stems.
Canvas vegetable(const Pose& p) {
  Canvas f = layer(p);
  const Rgb body{246, 142, 52}, leaf{96, 196, 80}, stalk{52, 130, 60}, herb{150, 220, 110},
      foot{200, 100, 40}, crease = shadow_tone(body, 34), ridge = light_tone(body, 30);
  int cx = 24 + lean_x(p, 2), top = 18 + (p.action == 2 ? 1 : 0);
  auto half_width = [&](int y) { return 11.0 - (y - top) * 7.5 / 24.0; };
  auto [f1, f2] = feet(p, cx, 4);
  for (Foot ft : {f1, f2}) part(f, p, [&](Canvas& l) { oval(l, ft.x, 43 - ft.lift, 3, 2, foot); });
  // fronds behind the body: three long leaves fanning out, each a tapering blade with a darker
  // midrib and a notch or two along its edge, swaying with the walk
  {
    int sway = p.step == 1 ? 2 : p.step == 2 ? -2 : 0;
    if (p.action == 2) sway = -p.dx * 2;
    const int tips[3][2] = {{-10, 4}, {1, -2}, {10, 3}};
    for (int i = 0; i < 3; ++i) {
      const int bx = cx + (i - 1) * 2, by = top - 3;
      const int tx = cx + tips[i][0] + sway, ty = top - 13 + tips[i][1];
      const double len = std::hypot(tx - bx, ty - by), ux = (tx - bx) / len, uy = (ty - by) / len;
      const Rgb blade = i == 1 ? leaf : darken(leaf, 8);
      part(f, p, [&](Canvas& l) {
        for (int k = 0; k <= static_cast<int>(len); ++k) {
          const double w = 3.6 * std::sin(M_PI * std::min(1.0, (k + 2) / (len + 2)));
          const bool notch = (k == static_cast<int>(len * 0.45) || k == static_cast<int>(len * 0.75));
          for (double o = -w; o <= w + 0.01; o += 0.5) {
            if (notch && o > w - 1.2) continue;
            l.set(static_cast<int>(std::lround(bx + ux * k - uy * o)), static_cast<int>(std::lround(by + uy * k + ux * o)), blade);
          }
        }
      });
      draw_line(f, bx, by, static_cast<int>(std::lround(bx + ux * (len - 2))), static_cast<int>(std::lround(by + uy * (len - 2))), stalk);
    }
  }
  part(f, p, [&](Canvas& l) {
    oval(l, cx, top, 11, 5, body);
    for (int y = top; y <= 42; ++y) {
      double w = half_width(y);
      int x0 = static_cast<int>(std::lround(cx - w)), x1 = static_cast<int>(std::lround(cx + w));
      for (int x = x0; x <= x1; ++x) l.set(x, y, body);
    }
  });
  // growth grooves: short creases in from alternate sides, each with a lit ridge above it
  const int grooves[5][2] = {{top + 6, -1}, {top + 10, 1}, {top + 14, -1}, {top + 18, 1}, {top + 21, -1}};
  for (auto [gy, side] : grooves) {
    double w = half_width(gy);
    int edge = static_cast<int>(std::lround(cx + side * w)), len = std::max(2, static_cast<int>(w * 0.9));
    for (int i = 1; i <= len; ++i) {
      int x = edge - side * i, y = gy + (i > len / 2 ? 0 : 1) * (side > 0 ? 1 : 0);
      if (f.get(x, y) == Rgb{}) continue;
      f.set(x, y, crease);
      if (!(f.get(x, y - 1) == Rgb{}) && side < 0) f.set(x, y - 1, ridge);
    }
  }
  // the sheen down the lit side, broken by the grooves
  for (int y = top + 2; y <= top + 17; ++y) {
    int x = static_cast<int>(std::lround(cx - half_width(y) + 3));
    if (f.get(x, y) == body) f.set(x, y, light_tone(body, 42));
    if (y < top + 12 && f.get(x + 1, y) == body) f.set(x + 1, y, light_tone(body, 22));
  }
  // hair roots sticking out of the sides
  for (auto [hy, side] : {std::pair{top + 12, 1}, {top + 17, -1}, {top + 20, 1}}) {
    int x = static_cast<int>(std::lround(cx + side * (half_width(hy) + 1)));
    f.set(x, hy, crease);
    f.set(x + side, hy + 1, crease);
  }
  int ey = top + 4;
  eyes(f, p, cx, ey, 9, 1, 2);
  if (!p.back()) {
    if (p.action == 2) {
      brows(f, p, cx, ey - 4, 9);
      open_mouth(f, face_x(p, cx, 9), ey + 5, 2, 2);
    } else {
      cheeks(f, p, cx, ey + 3, 9);
      smile(f, face_x(p, cx, 9), ey + 5, 1);
    }
  }
  // stubby arms from the body's sides with round hands; in the strike row one arm is flung up and
  // over with the herbs
  const int arm_y = top + 13, arm_x = static_cast<int>(half_width(arm_y)) - 1;
  int hx = cx + (p.dx ? -p.dx * 11 : 11), hy = p.action == 2 ? top - 5 : top + 17;
  if (p.action == 2 && p.dx) hx = cx - p.dx * 7;
  part(f, p, [&](Canvas& l) {
    int far = hx > cx ? -1 : 1, lift = p.step == 1 ? 2 : 0;
    thick(l, cx + far * arm_x, arm_y, cx + far * (arm_x + 4), arm_y + 4 - lift, 1, foot);
    disc(l, cx + far * (arm_x + 4), arm_y + 4 - lift, 2, foot);
    thick(l, cx - far * arm_x, arm_y, hx, hy, 1, foot);
    disc(l, hx, hy, 2, foot);
  }, false);
  if (p.action == 2) {
    Canvas h = layer(p);
    for (int i = -1; i <= 1; ++i) oval(h, hx + i * 3, hy - 4 - (i == 0), 2, 3, i ? herb : darken(herb, 12));
    thick(h, hx, hy - 3, hx, hy + 1, 0, Rgb{120, 90, 60});
    shade(h);
    put(f, h);
  }
  finish(f, cx, 44, 11, 2);
  if (p.action == 2) slash(f, p, cx, 26, 17);  // the throw's swing across the facing
  return f;
}

// A mummy wrapped in bandages with glowing eyes, arms stretched toward its prey.
Canvas mummy(const Pose& p) {
  Canvas f = layer(p);
  const Rgb cloth{232, 222, 192}, line{190, 176, 142}, glow{255, 220, 70}, slit{60, 44, 56};
  int cx = 24 + lean_x(p, 2);
  auto [f1, f2] = feet(p, cx, 4);
  for (Foot ft : {f1, f2})
    part(f, p, [&](Canvas& l) {
      thick(l, ft.x, 47, ft.x, 58 - ft.lift, 3, cloth);
      wraps(l, 4, line);
    });
  int reach = p.action == 2 ? 3 : 0;
  auto arms = [&] {
    for (int side = -1; side <= 1; side += 2) {
      int sx = cx + side * 8, sy = 31;
      int hx = p.side() ? cx + p.dx * (14 + reach) : sx + side * 3 + p.dx * (4 + reach);
      int hy = p.side() ? sy + 3 + side : sy + 5 + p.dy * reach / 2;
      part(f, p, [&](Canvas& l) {
        thick(l, sx, sy, hx, hy, 2, cloth);
        wraps(l, 4, line);
      });
    }
  };
  if (p.back()) arms();
  part(f, p, [&](Canvas& l) {
    oval(l, cx, 38, 10, 11, cloth);
    oval(l, cx, 18, 9, 9, cloth);
    wraps(l, 4, line);
  });
  if (!p.back()) {
    int fx = face_x(p, cx, 8);
    int w = p.side() ? 6 : 14;
    f.fill_rect(fx - w / 2 + (p.side() ? p.dx * 2 : 0), 16, w, 5, slit);
    eyes(f, p, cx, 18, 8, 1, 1, glow);
  }
  // a loose bandage end fluttering behind
  if (!p.front()) thick(f, cx - p.dx * 6 + (p.dx ? 0 : 4), 44, cx - p.dx * 11 + (p.dx ? 0 : 7), 50 + p.step, 1, cloth);
  if (!p.back()) arms();
  finish(f, cx, 60, 13, 3);
  if (p.action == 2) slash(f, p, cx, 34, 15);  // the grab's swipe across the facing
  return f;
}

// A magenta twin blob that is always about to split in two: two lobes of jelly, one a little
// larger, joined by a neck of goo, each with a curl on top, a darker underside, a wet highlight
// and a slick on the floor. When it strikes the lobes pull apart on a stretched strand.
Canvas splitter(const Pose& p) {
  Canvas f = layer(p);
  const Rgb body{240, 104, 168}, core = shadow_tone(body, 24), gloss = light_tone(body, 60);
  const bool strike = p.action == 2;
  int gap = p.step == 1 ? 6 : strike ? 11 : 8;
  int cx = 24 + lean_x(p, 2), cy = 31 + (p.step == 1 ? 1 : 0);
  // two lobes: side by side from the front, one behind the other in profile; the far one (drawn
  // first) is the smaller
  int ax = p.side() ? cx - p.dx * gap / 2 : cx - gap, bx = p.side() ? cx + p.dx * gap / 2 : cx + gap;
  int ay = p.side() ? cy - 1 : cy, by = cy;
  int r = p.step == 1 ? 11 : 10;
  const int ra = r - 1, rb = r;
  // the slick of goo on the floor under both lobes
  part(f, p, [&](Canvas& l) { oval(l, cx, 42, 14 + (strike ? 3 : 0), 2, shadow_tone(body, 12)); });
  for (int k = 0; k < 2; ++k) {
    const int x = k ? bx : ax, y = k ? by : ay, rr = k ? rb : ra;
    part(f, p, [&](Canvas& l) {
      oval(l, x, y, rr, rr + (p.step == 1 ? -1 : 1), body);
      // a small curl of goo on top of each lobe, leaning back from the facing
      const int top_y = y - rr - (p.step == 1 ? 0 : 1), lean = p.dx ? -p.dx : (k ? 1 : -1);
      disc(l, x + lean, top_y, 2, body);
      l.set(x + lean * 3, top_y - 2, body);
      l.set(x + lean * 2, top_y - 2, body);
      if (!strike && k == 1) {
        // the neck of goo that still holds the two together
        const int nx = (ax + bx) / 2;
        l.fill_rect(nx - 3, y + 2, 7, std::max(2, rr - 3), body);
      }
      dab(l, x + 1, y + rr - 1, rr - 2, 2, core);  // the underside, turned from the light
    });
    // a wet highlight: a bright cluster at the upper left and a small glint beside it
    const int hx = x - rr / 2 - 2, hy = y - rr + 1;
    f.fill_rect(hx + 1, hy, 2, 1, WHITE);
    f.fill_rect(hx, hy + 1, 2, 1, WHITE);
    f.fill_rect(hx + 2, hy + 1, 2, 1, gloss);
    f.fill_rect(hx, hy + 2, 2, 1, gloss);
    f.set(hx + 5, hy - 1, gloss);
    if (!p.back()) {
      eyes(f, p, x, y - 1, 8, 2, 3);
      if (strike) {
        brows(f, p, x, y - 6, 8);
        open_mouth(f, face_x(p, x, 8), y + 5, 1, 1);
      } else {
        cheeks(f, p, x, y + 3, 8);
        smile(f, face_x(p, x, 8), y + 5, 1);
      }
    }
  }
  if (strike) {
    // the strand of goo stretched between the lobes, with drops flung off it
    const int sy = (ay + by) / 2 + 3;
    const int x0 = std::min(ax, bx) + ra - 2, x1 = std::max(ax, bx) - rb + 2;
    if (!p.side())
      for (int x = x0; x <= x1; ++x) {
        const int sag = (x - x0) * (x1 - x) / 8;
        f.set(x, sy + sag, body);
        f.set(x, sy + sag + 1, core);
      }
    for (auto [ddx, ddy] : {std::pair{-19, -14}, {18, -15}, {-21, 4}}) {
      const int x = cx + ddx + p.dx * 4, y = cy + ddy;
      if (x < 2 || x > 44 || y < 2) continue;
      bool clear = true;
      for (int yy = y - 1; yy <= y + 2; ++yy)
        for (int xx = x - 1; xx <= x + 2; ++xx) clear = clear && f.get(xx, yy) == Rgb{};
      if (!clear) continue;
      f.set(x, y, gloss);
      f.set(x + 1, y, body);
      f.set(x, y + 1, body);
      f.set(x + 1, y + 1, core);
    }
  }
  finish(f, cx, 43, 15, 3);
  if (strike) impact(f, p, cx, cy, 21);  // the lunge lands
  return f;
}

// A ninja in navy with a red scarf; it darts with a dagger.
Canvas assassin(const Pose& p) {
  Canvas f = layer(p);
  const Rgb suit{62, 64, 116}, scarf{220, 50, 70}, skin{246, 204, 170}, blade{224, 232, 244},
      hilt{120, 80, 50};
  int cx = 24 + lean_x(p, 3), crouch = p.step ? 1 : 0;
  auto [f1, f2] = feet(p, 24, 5);
  for (Foot ft : {f1, f2})
    part(f, p, [&](Canvas& l) {
      thick(l, (cx + ft.x) / 2, 46, ft.x, 58 - ft.lift, 2, suit);
      oval(l, ft.x + p.dx, 59 - ft.lift, 3, 1, darken(suit, 30));
    });
  // the scarf tail streams behind the head
  part(f, p, [&](Canvas& l) {
    int bx = p.dx ? -p.dx : 1, wav = p.step == 1 ? 2 : 0;
    thick(l, cx, 28, cx + bx * 12, 26 + wav, 1, scarf);
    thick(l, cx + bx * 12, 26 + wav, cx + bx * 18, 30 - wav, 1, scarf);
  });
  // dagger hand: on the facing side, thrust out in the strike
  int hx = p.action == 2 ? cx + (p.dx ? p.dx * 10 : 11) : cx + (p.dx ? p.dx * 9 : 10);
  int hy = p.action == 2 ? 34 + p.dy * 6 : 38;
  auto dagger = [&] {
    part(f, p, [&](Canvas& l) {
      thick(l, cx + (p.dx ? p.dx * 4 : 7), 31, hx, hy, 2, suit);
      int ux = p.dx ? p.dx : 0, uy = p.dx ? -1 : (p.dy ? p.dy : 1);
      if (p.action != 2) ux = p.dx, uy = 1;
      thick(l, hx, hy, hx + ux * 8, hy + uy * 6, 0, blade);
      thick(l, hx + 1, hy, hx + ux * 7 + 1, hy + uy * 5, 0, lighten(blade, 30));
      disc(l, hx, hy, 1, hilt);
    });
  };
  if (p.back()) dagger();
  part(f, p, [&](Canvas& l) {
    fill_polygon(l, {{cx - 8, 47}, {cx - 7, 30}, {cx + 7, 30}, {cx + 8, 47}}, suit);
    l.fill_rect(cx - 8, 40, 17, 2, darken(suit, 35));
    oval(l, cx, 19 + crouch, 9, 9, suit);
    oval(l, cx, 28 + crouch, 8, 2, scarf);
  });
  if (!p.back()) {
    int fx = face_x(p, cx, 8);
    int w = p.side() ? 7 : 14;
    f.fill_rect(fx - w / 2 + (p.side() ? p.dx * 2 : 0), 17 + crouch, w, 5, skin);
    eyes(f, p, cx, 19 + crouch, 8, 1, 1);
    brows(f, p, cx, 16 + crouch, 8, suit);
  } else {
    // the knot of the head band
    disc(f, cx, 14 + crouch, 2, scarf);
  }
  if (!p.back()) dagger();
  finish(f, 24, 60, 12, 3);
  if (p.action == 2) slash(f, p, cx, 34, 15);  // the dagger's slash across the facing
  return f;
}

// A tin can with boxing gloves that hops and punches: a rolled rim top and bottom, ribbed tin
// with a bright streak down its lit side, a printed label with a star, a dent, and padded
// gloves with white cuffs; the punch leaves speed lines behind the glove.
Canvas battle_can(const Pose& p) {
  Canvas f = layer(p);
  const Rgb tin{188, 200, 214}, label{222, 58, 64}, glove{236, 60, 60}, star_col{255, 226, 90};
  int hop = p.step == 1 ? 2 : 0, cx = 24 + (p.step == 1 ? p.dx * 2 : 0);
  int top = 12 - hop, bottom = 40 - hop;
  auto [f1, f2] = feet(p, cx, 5);
  for (Foot ft : {f1, f2}) part(f, p, [&](Canvas& l) { oval(l, ft.x, 43 - ft.lift - hop / 2, 3, 2, Rgb{100, 100, 120}); });
  // Gloves: up in guard; in the second row the front one is thrown at the facing.
  auto glove_at = [&](int x, int y) {
    part(f, p, [&](Canvas& l) {
      disc(l, x, y, 5, glove);
      l.fill_rect(x - 3, y + 4, 7, 2, WHITE);
    });
    f.set(x - 2, y - 3, light_tone(glove, 60));  // the shine on the padding
    f.set(x - 3, y - 2, light_tone(glove, 40));
    f.set(x + 2, y + 1, shadow_tone(glove, 24));  // the thumb's seam
    f.set(x + 3, y, shadow_tone(glove, 24));
  };
  int punch_x = cx + (p.dx ? p.dx * 15 : 10), punch_y = p.dx ? 26 : 27 + p.dy * 6;
  int guard_l = cx - 13, guard_r = cx + 13;
  if (p.back()) {
    glove_at(guard_l, 25);
    glove_at(p.step == 1 ? punch_x : guard_r, p.step == 1 ? 20 : 25);
  }
  const int lx = cx + p.dx * 5 + (p.back() ? 9 : 0);
  part(f, p, [&](Canvas& l) {
    l.fill_rect(cx - 10, top, 21, bottom - top, tin);
    oval(l, cx, bottom, 10, 3, tin);
    for (int y = top + 3; y < bottom; y += 4) dab(l, cx, y, 10, 0, darken(tin, 8));
    l.fill_rect(cx - 10, top + 9, 21, 12, label);
    l.fill_rect(cx - 10, top + 10, 21, 1, lighten(label, 30));
    l.fill_rect(cx - 10, top + 19, 21, 1, shadow_tone(label, 24));
  });
  // the printed star on the label
  tiles::star(f, lx, top + 15, 4.2, 1.9, 5, star_col);
  f.set(lx - 1, top + 13, WHITE);
  // a bright streak down the lit side of the tin (dimmer over the label), and a dent
  for (int y = top + 2; y < bottom; ++y) {
    const int x = cx - 6 - p.dx * 2;
    const Rgb under = f.get(x, y);
    if (under == Rgb{}) continue;
    const bool on_label = y >= top + 9 && y < top + 21;
    f.set(x, y, on_label ? lighten(label, 22) : WHITE);
    if (!on_label) f.set(x + 1, y, light_tone(tin, 30));
  }
  // a dent in the tin below the label: a dark crescent with the light catching its upper rim
  {
    const int dx0 = cx + (p.back() ? -6 : 4), dy0 = top + 22;
    f.set(dx0, dy0, light_tone(tin, 45));
    f.set(dx0 + 1, dy0, light_tone(tin, 45));
    f.set(dx0 - 1, dy0 + 1, shadow_tone(tin, 36));
    f.set(dx0, dy0 + 1, shadow_tone(tin, 20));
    f.set(dx0 + 1, dy0 + 1, shadow_tone(tin, 20));
    f.set(dx0 + 2, dy0 + 1, shadow_tone(tin, 36));
    f.set(dx0, dy0 + 2, shadow_tone(tin, 36));
    f.set(dx0 + 1, dy0 + 2, shadow_tone(tin, 36));
  }
  // the label's print: a white band along its top and two lines of small type beside the star
  for (int x = cx - 10; x <= cx + 10; ++x)
    if (f.get(x, top + 11) == label || f.get(x, top + 11) == light_tone(label, 0)) f.set(x, top + 11, lighten(label, 55));
  for (int side = -1; side <= 1; side += 2)
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i < 3 - row; ++i) {
        const int x = lx + side * (7 + i), y = top + 14 + row * 2;
        if (x > cx - 9 && x < cx + 9) f.set(x, y, shadow_tone(label, 40));
      }
  // rolled rims, top and bottom
  for (int x = cx - 10; x <= cx + 10; ++x) {
    if (!(f.get(x, bottom - 1) == Rgb{})) f.set(x, bottom - 1, shadow_tone(tin, 22));
    if (!(f.get(x, bottom - 2) == Rgb{})) f.set(x, bottom - 2, light_tone(tin, 24));
  }
  // the lid with its pull tab
  oval(f, cx, top, 10, 3, lighten(tin, 30));
  draw_ellipse(f, cx, top, 10, 3, darken(tin, 25));
  draw_ellipse(f, cx, top, 8, 2, light_tone(tin, 40));
  oval(f, cx + 3, top - 1, 2, 1, darken(tin, 30));
  f.set(cx + 3, top - 1, lighten(tin, 40));
  if (!p.back()) {
    eyes(f, p, cx, top + 6, 8, 1, 2);
    brows(f, p, cx, top + 3, 8);
    int fx = face_x(p, cx, 8);
    if (p.step == 1) open_mouth(f, fx, top + 25, 2, 1); else smile(f, fx, top + 25, 2, OUTLINE);
    glove_at(p.side() ? cx - p.dx * 2 : guard_l, 27);
    glove_at(p.step == 1 ? punch_x : (p.side() ? cx + p.dx * 12 : guard_r), p.step == 1 ? punch_y : 27);
  }
  finish(f, cx, 44, 12, 2);
  if (p.step == 1) {
    // speed lines trailing the thrown glove
    const int ux = p.dx ? p.dx : 0, uy = p.dx ? 0 : p.dy;
    for (int k = -1; k <= 1; ++k) {
      const int bx = punch_x - ux * 8 + (uy ? k * 3 : 0), by = (p.back() ? 20 : punch_y) - uy * 8 + (ux ? k * 3 : 0);
      for (int i = 0; i < 3 + (k == 0); ++i) {
        const int x = bx - ux * i, y = by - uy * i;
        if (f.get(x, y) == Rgb{}) f.set(x, y, i == 0 ? WHITE : Rgb{200, 220, 255});
      }
    }
  }
  return f;
}

// An armoured knight with a plume, a shield and a sword; it swings the sword forward.
Canvas knight(const Pose& p) {
  Canvas f = layer(p);
  const Rgb steel{160, 178, 208}, gold{244, 200, 60}, plume{224, 56, 70}, shield{70, 110, 210},
      blade{230, 236, 248}, visor{40, 36, 60};
  int cx = 24 + lean_x(p, 2);
  auto [f1, f2] = feet(p, cx, 5);
  for (Foot ft : {f1, f2})
    part(f, p, [&](Canvas& l) {
      thick(l, ft.x, 46, ft.x, 57 - ft.lift, 3, darken(steel, 10));
      oval(l, ft.x, 59 - ft.lift, 4, 2, darken(steel, 25));
    });
  // sword on the facing-side hand; shield on the other
  int sx = p.action == 2 ? cx + (p.dx ? p.dx * 10 : 10) : cx + (p.dx ? p.dx * 10 : 12);
  int sy = p.action == 2 ? 34 + p.dy * 4 : 38;
  int tipx = p.action == 2 ? sx + (p.dx ? p.dx * 8 : 0) : sx + (p.dx ? p.dx * 2 : 2);
  int tipy = p.action == 2 ? sy + (p.dx ? p.dy * 6 - 3 : (p.dy ? p.dy * 12 : -12)) : sy - 18;
  auto sword = [&] {
    part(f, p, [&](Canvas& l) {
      thick(l, sx, sy, tipx, tipy, 1, blade);
      thick(l, sx - 3, sy - (p.action == 2 && p.dx ? 0 : 2), sx + 3, sy - (p.action == 2 && p.dx ? 0 : 2), 0, gold);
      disc(l, sx, sy + 1, 2, steel);
    });
  };
  int shx = p.side() ? cx + p.dx * 3 : cx - (p.dx ? p.dx * 0 + 11 : 12), shy = 38;
  auto shield_part = [&] {
    part(f, p, [&](Canvas& l) {
      int w = p.side() ? 5 : 7;
      fill_polygon(l, {{shx - w, shy - 8}, {shx + w, shy - 8}, {shx + w, shy + 2}, {shx, shy + 9}, {shx - w, shy + 2}}, shield);
      dab(l, shx, shy - 1, 2, 5, gold);
      dab(l, shx, shy - 2, w - 1, 1, gold);
    });
  };
  if (p.back()) {
    sword();
    shield_part();
  }
  part(f, p, [&](Canvas& l) {
    fill_polygon(l, {{cx - 10, 47}, {cx - 9, 28}, {cx + 9, 28}, {cx + 10, 47}}, steel);
    l.fill_rect(cx - 10, 44, 21, 3, gold);
    oval(l, cx - 10, 29, 4, 3, steel);
    oval(l, cx + 10, 29, 4, 3, steel);
  });
  part(f, p, [&](Canvas& l) {
    oval(l, cx, 18, 9, 10, steel);
    l.fill_rect(cx - 9, 24, 19, 3, steel);
  });
  if (!p.back()) {
    int fx = face_x(p, cx, 8);
    int w = p.side() ? 8 : 14;
    f.fill_rect(fx - w / 2 + (p.side() ? p.dx * 2 : 0), 17, w, 3, visor);
    eyes(f, p, cx, 18, 8, 1, 0, Rgb{120, 220, 255});
    f.fill_rect(fx - 1, 21, 2, 5, darken(steel, 25));
  }
  // the plume streams back from the crest
  part(f, p, [&](Canvas& l) {
    int bx = p.dx ? -p.dx : 0;
    oval(l, cx + bx * 4, 7, 3 + (bx ? 3 : 0), 4, plume);
    oval(l, cx + bx * 9, 10, 3, 3, plume);
  });
  if (!p.back()) {
    shield_part();
    sword();
  }
  finish(f, cx, 60, 13, 3);
  if (p.action == 2) slash(f, p, cx, 36, 17);  // the sword's swing across the facing
  return f;
}

// A bulky construction robot in hazard yellow with a big hammer; it smashes with it.
Canvas breaker(const Pose& p) {
  Canvas f = layer(p);
  const Rgb yellow{244, 196, 56}, stripe{70, 60, 70}, metal{150, 156, 170}, handle{140, 92, 56},
      lamp{255, 80, 70};
  int cx = 24 + lean_x(p, 2), stomp = p.step ? 1 : 0;
  auto [f1, f2] = feet(p, cx, 7);
  for (Foot ft : {f1, f2})
    part(f, p, [&](Canvas& l) {
      l.fill_rect(ft.x - 3, 48, 7, 9 - ft.lift, metal);
      l.fill_rect(ft.x - 5, 56 - ft.lift, 11, 4, darken(metal, 25));
    });
  // the hammer: raised over the shoulder, smashed down in front in the strike
  int hx = p.action == 2 ? cx + (p.dx ? p.dx * 11 : 6) : cx + (p.dx ? -p.dx * 10 : 14);
  int hy = p.action == 2 ? 44 + p.dy * 4 : 12;
  int gx = cx + (p.dx ? p.dx * 6 : 10), gy = 34;
  auto hammer = [&] {
    part(f, p, [&](Canvas& l) {
      thick(l, gx, gy, hx, hy, 1, handle);
      thick(l, cx + (p.dx ? p.dx * 8 : 12), 30, gx, gy, 2, darken(yellow, 10));
      if (p.action == 2)
        l.fill_rect(hx - 7, hy - 4, 15, 9, metal);
      else
        l.fill_rect(hx - 5, hy - 7, 11, 14, metal);
    });
    disc(f, gx, gy, 3, yellow);
  };
  if (p.back()) hammer();
  part(f, p, [&](Canvas& l) {
    l.fill_rect(cx - 13, 27 + stomp, 27, 22, yellow);
    l.fill_rect(cx - 13, 27 + stomp, 27, 16, yellow);
    for (int x = -13; x <= 13; ++x)
      for (int y = 43; y < 49; ++y) l.set(cx + x, y + stomp, ((x + y) / 3) % 2 ? stripe : yellow);
    oval(l, cx, 22 + stomp, 10, 7, yellow);
  });
  if (!p.back()) {
    int fx = face_x(p, cx, 8);
    int w = p.side() ? 7 : 14;
    f.fill_rect(fx - w / 2 + (p.side() ? p.dx * 2 : 0), 20 + stomp, w, 5, Rgb{40, 36, 60});
    eyes(f, p, cx, 22 + stomp, 8, 1, 1, lamp);
  }
  disc(f, cx, 14 + stomp, 2, lamp);  // the warning lamp on top
  if (!p.back()) hammer();
  if (p.action == 2) {
    for (int i = -1; i <= 1; ++i) {
      int sx = hx + i * 6, sy = hy + 6 - std::abs(i) * 3;
      draw_line(f, sx, sy, sx + i * 3, sy - 3, WHITE);
    }
  }
  finish(f, cx, 60, 15, 3);
  if (p.action == 2) slash(f, p, cx, 34, 18, false);  // the hammer's swing down in front
  return f;
}

}  // namespace pack::creatures

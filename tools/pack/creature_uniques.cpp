// The creatures with a role of their own: the partner, the door monster and the shop keeper.
#include <cmath>
#include <vector>

#include "pack/creature_kit.h"

namespace pack::creatures {
namespace {

// A fluffy round body: a ring of small puffs around a filled disc.
void fluff(Canvas& l, int cx, int cy, int rx, int ry, Rgb col) {
  oval(l, cx, cy, rx - 1, ry - 1, col);
  for (int i = 0; i < 16; ++i) {
    double a = i * M_PI / 8;
    disc(l, cx + static_cast<int>(std::lround(std::cos(a) * (rx - 2))),
                cy + static_cast<int>(std::lround(std::sin(a) * (ry - 2))), 3, col);
  }
}

// A sticking plaster: two crossed strips of tan tape, a pad where they cross and a darker edge
// along their lower sides, so that it shows on the white fur.
void plaster(Canvas& c, int x, int y) {
  const Rgb tape{236, 184, 130}, edge = shadow_tone(tape, 30);
  for (int i = -3; i <= 3; ++i) {
    c.set(x + i, y + i, tape);
    c.set(x + i + 1, y + i, tape);
    c.set(x + i + 1, y + i + 1, edge);
    c.set(x + i, y - i, tape);
    c.set(x + i + 1, y - i, tape);
    c.set(x + i, y - i + 1, edge);
  }
  c.set(x, y, darken(tape, 20));
  c.set(x + 1, y, darken(tape, 20));
  c.set(x - 3, y - 3, light_tone(tape, 40));
}

}  // namespace

// The partner: a round, fluffy white creature with big blue eyes and small ears. Its three
// sheets show it healthy, hurt (a plaster, tired eyes) and badly hurt (bandaged, teary, drooping).
Canvas partner(const Pose& p) {
  Canvas f = layer(p);
  int health = p.variant;
  Rgb fur = health == 2 ? Rgb{250, 248, 244} : health == 1 ? Rgb{240, 236, 236} : Rgb{222, 216, 224};
  const Rgb ear{230, 200, 240}, feet_col{236, 180, 200}, eye_col{60, 120, 200};
  int rx = 15, ry = 13, cx = 24, cy = 29;
  if (p.step == 1) rx = 16, ry = 12, cy = 30;
  if (p.action == 2) cx += p.dx * 3, cy += p.dy * 2 - 1, ry = 14;
  if (health == 0) cy += 1, ry -= 1;
  auto [f1, f2] = feet(p, 24, 6);
  for (Foot ft : {f1, f2}) part(f, p, [&](Canvas& l) { oval(l, ft.x, 43 - ft.lift, 4, 2, feet_col); });
  // two small round ears on top; when it is badly hurt they droop over the sides of its head
  auto ears = [&] {
    for (int side = -1; side <= 1; side += 2)
      part(f, p, [&](Canvas& l) {
        int ex = cx + side * 8 + (p.side() ? -p.dx * 3 : 0), ey = cy - ry + 1;
        if (health == 0) {
          ex = cx + side * (rx - 2) + (p.side() ? -p.dx * 3 : 0);
          oval(l, ex, ey + 5, 3, 4, fur);
          dab(l, ex, ey + 6, 1, 2, ear);
        } else {
          oval(l, ex, ey - 2, 4, 5, fur);
          dab(l, ex, ey - 2, 2, 3, ear);
        }
      });
  };
  if (health > 0) ears();
  part(f, p, [&](Canvas& l) { fluff(l, cx, cy, rx, ry, fur); });
  if (health == 0) ears();
  if (p.back()) part(f, p, [&](Canvas& l) { disc(l, cx, cy + 9, 3, Rgb{232, 222, 246}); });  // a puff of a tail
  if (!p.back()) {
    int fx = face_x(p, cx, 12), ey = cy - 1;
    if (health == 0) {
      // eyes squeezed shut in pain, with tears
      for (int s = -1; s <= 1; s += 2) {
        if (p.side() && s != p.dx) continue;
        int x = p.side() ? fx : fx + s * 6;
        draw_line(f, x - 2, ey - 2, x + 1, ey, OUTLINE);
        draw_line(f, x + 1, ey, x - 2, ey + 2, OUTLINE);
        oval(f, x, ey + 4, 1, 2, Rgb{140, 200, 255});
      }
      // a wavering frown
      f.fill_rect(fx - 2, cy + 6, 5, 1, OUTLINE);
      f.set(fx - 3, cy + 7, OUTLINE);
      f.set(fx + 3, cy + 7, OUTLINE);
    } else {
      // big round eyes like the heroine's: a dark rim, a blue iris and a bright highlight
      auto big_eye = [&](int x, int w) {
        oval(f, x, ey, w, 3, OUTLINE);
        oval(f, x, ey, w - 1, 2, eye_col);
        f.set(x, ey + 1, darken(eye_col, 45));
        f.set(x - w + 1, ey - 1, WHITE);
        if (w >= 2) f.set(x - w + 2, ey - 1, WHITE);
      };
      if (p.side()) {
        big_eye(fx, 1);
      } else if (p.dx == 0) {
        big_eye(cx - 6, 2);
        big_eye(cx + 6, 2);
      } else {
        big_eye(fx + p.dx * 5, 1);
        big_eye(fx - p.dx * 4, 2);
      }
      if (health == 1) {
        // tired, half-closed lids
        int w = p.side() ? 5 : 18;
        f.fill_rect(fx - w / 2 + (p.side() ? p.dx : 0), ey - 3, w, 2, darken(fur, 15));
        oval(f, cx + (p.dx ? -p.dx * 10 : 11), cy - 8, 1, 2, Rgb{140, 200, 255});  // sweat
      }
      if (p.front()) {
        f.fill_rect(fx - 11, ey + 4, 3, 1, BLUSH);
        f.fill_rect(fx + 9, ey + 4, 3, 1, BLUSH);
      }
      if (p.action == 2)
        oval(f, fx, cy + 7, 2, 2, Rgb{120, 30, 50});
      else
        smile(f, fx, cy + 6, health == 2 ? 2 : 1);
    }
  }
  if (health <= 1) plaster(f, cx + (p.back() ? -5 : 7), cy - 8);
  if (health == 0) {
    plaster(f, cx - 9, cy + 5);
    // a bandage round the head
    for (int x = cx - rx + 2; x <= cx + rx - 2; ++x) {
      f.set(x, cy - ry + 5, WHITE);
      f.set(x, cy - ry + 6, Rgb{226, 226, 220});
    }
  }
  finish(f, 24, 44, 13, 2);
  if (p.action == 2) impact(f, p, cx, cy, rx + 7);  // the butt lands
  return f;
}

// The door monster: a walking arched door of oak planks in a darker frame, bound by riveted iron
// straps that end in curled hinges, a keystone over its arch and a brass knocker under its glowing
// eyes; its letter-box mouth gapes full of teeth when it strikes.
Canvas door_monster(const Pose& p) {
  Canvas f = layer(p);
  const Rgb wood{150, 92, 54}, band{96, 96, 116}, glow{255, 214, 90}, frame_col{110, 70, 46},
      stone{150, 146, 160}, brass{244, 200, 60};
  const bool strike = p.action == 2;
  int cx = 24 + (strike ? p.dx * 2 : 0), half = p.side() ? 7 : p.dx ? 10 : 12;
  int top = 8 + (p.step ? 1 : 0) + (strike ? -1 : 0), bottom = 54;
  auto [f1, f2] = feet(p, cx, 6);
  for (Foot ft : {f1, f2})
    part(f, p, [&](Canvas& l) {
      l.fill_rect(ft.x - 2, bottom, 5, 4 - ft.lift, Rgb{80, 60, 50});
      oval(l, ft.x + p.dx, 59 - ft.lift, 4, 2, Rgb{80, 60, 50});
    });
  const int planks_x0 = cx - half + 2, plank_w = p.side() ? 4 : 5;
  part(f, p, [&](Canvas& l) {
    // a low arch, so that it reads as a door and not as a post
    const int arch = half * 3 / 5 + 1, ay = top + half - arch;
    oval(l, cx, ay + arch, half, arch, frame_col);
    l.fill_rect(cx - half, ay + arch, 2 * half + 1, bottom - ay - arch, frame_col);
    oval(l, cx, ay + arch + 1, half - 2, arch - 2, wood);
    l.fill_rect(cx - half + 2, ay + arch + 1, 2 * half - 3, bottom - ay - arch - 2, wood);
    // planks, each its own tone, parted by dark seams, with short streaks of grain
    for (int y = top; y < bottom; ++y)
      for (int x = cx - half + 2; x <= cx + half - 2; ++x) {
        if (!(l.get(x, y) == wood)) continue;
        const int plank = (x - planks_x0) / plank_w, in = (x - planks_x0) % plank_w;
        Rgb c = plank % 3 == 1 ? darken(wood, 8) : plank % 3 == 2 ? lighten(wood, 6) : wood;
        if (in == plank_w - 1) c = shadow_tone(wood, 30);
        else if (in == 0) c = light_tone(c, 12);
        else if (noise(x, y / 3, 51 + plank) % 7 == 0) c = shadow_tone(c, 14);
        l.set(x, y, c);
      }
  });
  // the stone keystone over the arch
  if (!p.side()) {
    const int ky = top + half - (half * 3 / 5 + 1);
    part(f, p, [&](Canvas& l) { fill_polygon(l, {{cx - 3, ky - 1}, {cx + 3, ky - 1}, {cx + 2, ky + 3}, {cx - 2, ky + 3}}, stone); });
  }
  // iron straps with rivets; on the back they run out to curled hinges past the edge
  for (int y : {top + 12, bottom - 8}) {
    for (int x = cx - half + 2; x <= cx + half - 2; ++x) {
      if (f.get(x, y) == Rgb{}) continue;
      f.set(x, y, band);
      f.set(x, y + 1, shadow_tone(band, 30));
      f.set(x, y - 1, light_tone(band, 26));
    }
    for (int x = cx - half + 4; x <= cx + half - 4; x += 5) {
      f.set(x, y, WHITE);
      f.set(x + 1, y + 1, INK);
    }
    if (p.back() || p.side()) {
      const int hx = p.side() ? cx + p.dx * (half - 1) : cx - half - 1;
      disc(f, hx, y, 2, band);
      f.set(hx - 1, y - 1, light_tone(band, 40));
      f.set(hx, y, shadow_tone(band, 40));
    }
  }
  if (!p.back()) {
    int fx = face_x(p, cx, 10);
    // eyes glowing out of two dark peep-holes
    // (placed where eyes() puts the eyes: apart in front, foreshortened on a diagonal)
    std::vector<int> holes = {fx};
    if (p.front() && p.dx == 0) holes = {cx - 5, cx + 5};
    else if (!p.side()) holes = {fx + p.dx * 3, fx - p.dx * 3};
    for (int ex : holes) oval(f, ex, top + 19, 3, 3, Rgb{40, 20, 50});
    eyes(f, p, cx, top + 19, 10, 2, 2, glow);
    // the knocker: a brass ring hanging from a small plate
    const int kx = fx + (p.side() ? p.dx : 0), ky = top + 25;
    f.set(kx, ky - 1, brass);
    draw_ellipse(f, kx, ky + 2, 2, 2, brass);
    f.set(kx - 1, ky + 1, WHITE);
    f.set(kx + 1, ky + 4, shadow_tone(brass, 30));
    // the letter-box mouth
    int my = top + 33;
    int mw = p.side() ? 3 : strike ? 7 : 6, mh = strike ? 7 : 2;
    int mx = fx + (p.side() ? p.dx : 0);
    oval(f, mx, my, mw + 1, mh + 1, shadow_tone(band, 10));
    oval(f, mx, my, mw, mh, Rgb{40, 20, 50});
    for (int t = -mw + 1; t <= mw - 1; t += 2) {
      f.set(mx + t, my - mh + 1, WHITE);
      if (strike) f.set(mx + t, my + mh - 1, WHITE);
    }
    if (strike) oval(f, mx, my + mh - 3, std::max(1, mw - 3), 1, Rgb{240, 110, 130});
    // the door handle
    disc(f, cx + (p.side() ? p.dx * 3 : half - 4), top + 28, 1, brass);
  }
  finish(f, cx, 60, 14, 3);
  if (strike) impact(f, p, cx, top + 30, half + 8);  // the bite lands
  return f;
}

// The shop keeper: a plump golden-fried bird in a white apron and a red head band, facing the
// customer; its second frame blinks and waves a wing.
Canvas shop_keeper(const Pose& p) {
  Canvas f = layer(p);
  const Rgb crust{232, 160, 60}, crumb{196, 118, 40}, apron{252, 250, 240}, beak{250, 200, 60},
      band{220, 50, 70}, leg{240, 150, 60};
  bool wave = p.variant == 1;
  for (int side = -1; side <= 1; side += 2)
    part(f, p, [&](Canvas& l) {
      thick(l, 24 + side * 6, 52, 24 + side * 6, 58, 1, leg);
      l.fill_rect(24 + side * 6 - 3, 58, 7, 2, leg);
    });
  // the wings: the right one waves in the second frame
  part(f, p, [&](Canvas& l) {
    oval(l, 8, 40, 5, 8, crust);
    if (wave)
      oval(l, 40, 26, 5, 8, crust);
    else
      oval(l, 40, 40, 5, 8, crust);
  });
  part(f, p, [&](Canvas& l) {
    oval(l, 24, 36, 16, 17, crust);
    oval(l, 24, 18, 11, 10, crust);
    // the crisp coating: little bumps of batter, each a lit top over a browned underside, set
    // on a loose staggered grid so they read as texture rather than noise
    for (int gy = 0; gy < 64; gy += 4)
      for (int gx = (gy / 4) % 2 * 3; gx < 48; gx += 6) {
        const uint32_t n = noise(gx, gy, 97);
        if (n % 3 == 0) continue;
        const int x = gx + static_cast<int>(n % 3), y = gy + static_cast<int>((n / 3) % 2);
        dab(l, x, y + 1, 1, 0, crumb);
        dab(l, x, y, 0, 0, light_tone(crust, 30));
      }
    dab(l, 24, 42, 11, 11, apron);
    fill_polygon(l, {{18, 31}, {30, 31}, {31, 35}, {17, 35}}, apron);
  });
  // a pocket on the apron with a coin in it
  draw_rect(f, 20, 42, 9, 6, darken(apron, 18));
  disc(f, 24, 41, 2, Rgb{244, 200, 60});
  // head band with its knot
  f.fill_rect(13, 11, 23, 3, band);
  fill_polygon(f, {{34, 11}, {41, 7}, {40, 13}}, band);
  fill_polygon(f, {{34, 13}, {42, 15}, {37, 18}}, band);
  // comb on top
  disc(f, 22, 6, 2, band);
  disc(f, 26, 5, 2, band);
  // face
  if (wave) {
    for (int s = -1; s <= 1; s += 2) {
      f.set(24 + s * 5 - 1, 18, OUTLINE);
      f.set(24 + s * 5, 17, OUTLINE);
      f.set(24 + s * 5 + 1, 18, OUTLINE);
    }
  } else {
    eyes(f, p, 24, 18, 10, 1, 2);
  }
  fill_polygon(f, {{20, 22}, {28, 22}, {24, 27}}, beak);
  draw_line(f, 21, 23, 27, 23, darken(beak, 25));
  f.fill_rect(14, 22, 3, 1, BLUSH);
  f.fill_rect(31, 22, 3, 1, BLUSH);
  finish(f, 24, 60, 13, 3);
  return f;
}

}  // namespace pack::creatures

// The keys the platform layer keeps for itself, and what they do to the sound levels.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "app/player_screenshot.h"
#include "platform/platform_keys.h"

using platform::PlatformKeyAction;
using platform::Preferences;

namespace {

TEST(PlatformKeys, OnlyTheirOwnKeysWithoutDesktopModifiers) {
  // Repeat is accepted for the volume keys, so holding one keeps stepping. For M and F12 it gives
  // None, or a held key would flip muting or ask for a picture again and again. Ctrl, Alt and GUI
  // leave the key to the desktop, but Shift and Num Lock do not, as plus is Shift and = on many
  // keyboards.
  const struct {
    SDL_Keycode sym;
    Uint16 mod;
    bool repeat;
    PlatformKeyAction action;
  } cases[] = {
      {SDLK_MINUS, 0, false, PlatformKeyAction::VolumeDown},
      {SDLK_KP_MINUS, 0, true, PlatformKeyAction::VolumeDown},
      {SDLK_EQUALS, KMOD_LSHIFT, false, PlatformKeyAction::VolumeUp},
      {SDLK_PLUS, 0, false, PlatformKeyAction::VolumeUp},
      {SDLK_KP_PLUS, KMOD_NUM, true, PlatformKeyAction::VolumeUp},
      {SDLK_m, 0, false, PlatformKeyAction::Mute},
      {SDLK_m, 0, true, PlatformKeyAction::None},
      {SDLK_m, KMOD_LCTRL, false, PlatformKeyAction::None},
      {SDLK_MINUS, KMOD_RALT, false, PlatformKeyAction::None},
      {SDLK_F12, 0, false, PlatformKeyAction::Screenshot},
      {SDLK_F12, 0, true, PlatformKeyAction::None},
      {SDLK_F12, KMOD_LGUI, false, PlatformKeyAction::None},
      // The game's own keys are never taken.
      {SDLK_z, 0, false, PlatformKeyAction::None},
      {SDLK_x, 0, false, PlatformKeyAction::None},
      {SDLK_c, 0, false, PlatformKeyAction::None},
      {SDLK_v, 0, false, PlatformKeyAction::None},
      {SDLK_SPACE, 0, false, PlatformKeyAction::None},
      {SDLK_RETURN, 0, false, PlatformKeyAction::None},
      {SDLK_ESCAPE, 0, false, PlatformKeyAction::None},
      {SDLK_UP, 0, false, PlatformKeyAction::None},
      {SDLK_KP_8, 0, false, PlatformKeyAction::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::platform_key_action(c.sym, c.mod, c.repeat), c.action) << c.sym;
}

TEST(PlatformKeys, VolumeStepsJoinTheTenthsAndStopAtTheEnds) {
  // A step goes to the next multiple of ten in its direction instead of adding ten: 75 goes to 70
  // or 80, and 5 goes to 0. From 0 or 100 an outward step changes nothing.
  const struct {
    int from;
    PlatformKeyAction action;
    int to;
  } cases[] = {
      {100, PlatformKeyAction::VolumeDown, 90}, {75, PlatformKeyAction::VolumeDown, 70},
      {5, PlatformKeyAction::VolumeDown, 0},    {0, PlatformKeyAction::VolumeDown, 0},
      {90, PlatformKeyAction::VolumeUp, 100},   {75, PlatformKeyAction::VolumeUp, 80},
      {100, PlatformKeyAction::VolumeUp, 100},
  };
  for (const auto& c : cases) {
    // The order of the initialisers matters: the two volumes are third and fourth and mute is
    // last. It starts true so that every row, even one already at an end, shows that the step
    // clears it.
    Preferences p{0, false, c.from, c.from, true};
    platform::apply_volume_key(p, c.action);
    EXPECT_EQ(p.music_volume, c.to) << c.from;
    EXPECT_EQ(p.effect_volume, c.to) << c.from;
    EXPECT_FALSE(p.mute) << "a volume step ends muting";
  }
  // The volumes differ so that a mix-up of the two would show. Muting leaves both numbers alone,
  // which is how the second press brings back 30 and 60; the title then gives 60, not 30.
  Preferences p{0, false, 30, 60, false};
  platform::apply_volume_key(p, PlatformKeyAction::Mute);
  EXPECT_TRUE(p.mute);
  EXPECT_EQ(platform::volume_title(p), "ぽるてぃか  消音");
  platform::apply_volume_key(p, PlatformKeyAction::Mute);
  EXPECT_EQ((std::pair{p.music_volume, p.effect_volume}), (std::pair{30, 60}));
  EXPECT_EQ(platform::volume_title(p), "ぽるてぃか  音量 60%");
}

TEST(PlayerScreenshot, NamesByTimeAndNeverOverwrites) {
  // The process id in the folder name keeps test runs going on at the same time out of each
  // other's files.
  const auto dir = std::filesystem::path(::testing::TempDir()) / ("shots_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 appear as 2026 and 12 in the name.
  // With tm_isdst at -1, mktime works out summer time itself, and the expected name holds in any
  // local time zone.
  t.tm_year = 126, t.tm_mon = 11, t.tm_mday = 18, t.tm_hour = 20, t.tm_min = 5, t.tm_sec = 9, t.tm_isdst = -1;
  const std::time_t when = std::mktime(&t);
  const std::string first = screenshot_path(dir.string(), when);
  EXPECT_EQ(first, dir.string() + "/porutika-20261218-200509.png");
  // The temporary stream closes at the end of the statement, so the file exists before the next
  // call looks for a free name; numbering then starts at 2.
  std::ofstream(first) << "x";
  EXPECT_EQ(screenshot_path(dir.string(), when), dir.string() + "/porutika-20261218-200509-2.png");
  // Whatever stands at a name (a link to a device, a folder) is passed over too, never written.
  std::filesystem::create_symlink("/dev/null", dir / "porutika-20261218-200509-2.png");
  // With the plain name, 2 and 3 taken by a file, a link and a folder, the first free number is 4.
  std::filesystem::create_directories(dir / "porutika-20261218-200509-3.png");
  EXPECT_EQ(screenshot_path(dir.string(), when), dir.string() + "/porutika-20261218-200509-4.png");
  std::filesystem::remove_all(dir);
}

}  // namespace

#include "platform/window_icon.h"

namespace {

TEST(WindowIcon, OnlyASmallWholeBitmapIsHandedToSdl) {
  // A 2x2 32-bit bitmap with a 40-byte header, then copies damaged one field at a time.
  platform::Bytes good(54 + 16, 0);
  // Bitmap fields are stored lowest byte first, so the value is written byte by byte and does not
  // depend on the machine's byte order.
  auto put32 = [](platform::Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  good[0] = 'B', good[1] = 'M';
  // The pixels start at 54, after a 14-byte file header and the 40-byte one, and 2 x 2 pixels of 4
  // bytes fill the remaining 16.
  put32(good, 10, 54);
  put32(good, 14, 40);
  put32(good, 18, 2);
  put32(good, 22, 2);
  good[26] = 1, good[28] = 32;
  EXPECT_TRUE(platform::plausible_window_icon(good));

  // 0xFFFF8AD0 is -30000 as a signed height. Pixels at 60 would need 76 bytes of the 70, and a
  // header size of 0xFFFFFFFF would wrap round to 13 if 14 were added in 32 bits.
  const struct {
    size_t at;
    uint32_t value;
    const char* fault;
  } cases[] = {
      {18, 30000, "huge width"},      {22, 0xFFFF8AD0, "huge height, top row first"},
      {18, 0, "no width"},            {28, 24, "not 32 bits"},
      {10, 60, "pixels past the end"}, {10, 20, "pixels inside the header"},
      {14, 0xFFFFFFFF, "header size"}, {0, 0x00004D42 ^ 0x0101, "not BM"},
  };
  for (const auto& c : cases) {
    platform::Bytes bad = good;
    // The depth is a 16-bit field, so only its low byte is changed; put32 would also write over
    // the field after it.
    if (c.at == 28) bad[28] = static_cast<uint8_t>(c.value);
    else if (c.at == 0) bad[0] = 'X';
    else put32(bad, c.at, c.value);
    EXPECT_FALSE(platform::plausible_window_icon(bad)) << c.fault;
  }
  platform::Bytes top_down = good;
  // A negative height means the top row comes first, which is allowed as long as its size is
  // plausible.
  put32(top_down, 22, static_cast<uint32_t>(-2));
  EXPECT_TRUE(platform::plausible_window_icon(top_down));
  // Sixty bytes hold the whole header but only 6 of the 16 pixel bytes.
  EXPECT_FALSE(platform::plausible_window_icon(platform::Bytes(good.begin(), good.begin() + 60)));
  EXPECT_FALSE(platform::plausible_window_icon({}));
}

}  // namespace

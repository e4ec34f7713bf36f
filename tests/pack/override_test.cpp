// Pictures an artist can edit: make_pack --export writes every picture as PNG, and a PNG (or WAV,
// or the logo's MIDI tune) in an overrides folder replaces the generated file, or is refused with a message that says why.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pack/data_pack_access.h"

namespace {

namespace fs = std::filesystem;

// The status is the value pclose gives back, not a bare exit code: zero means the command ended
// normally with code 0, and -1 is also what stays when the pipe could not be opened. The tests
// therefore only ask whether it is zero.
struct Outcome {
  int status;
  std::string output;
};

// Runs the command through the shell with stderr folded into stdout, so that refusals and warnings
// land in the same string the tests search. The pipe is read to its end before pclose, since a
// child with more to say would otherwise block on a full pipe or be cut off.
Outcome run(const std::string& command) {
  Outcome r{-1, {}};
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
  r.status = pclose(p);
  return r;
}

// Writes a w x h PNG of one colour in the given simplified-API format (RGB, RGBA, grey, 16-bit).
void write_png(const fs::path& path, int w, int h, png_uint_32 format, std::vector<uint8_t> pixel) {
  // The pixel must hold exactly the bytes one pixel takes in the format: three for 8-bit RGB, but
  // six for 16-bit RGB, two per channel. They are repeated w * h times, and the row stride of 0
  // tells libpng that the rows follow each other without padding.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = format;
  std::vector<uint8_t> data;
  for (int i = 0; i < w * h; ++i) data.insert(data.end(), pixel.begin(), pixel.end());
  ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, data.data(), 0, nullptr)) << path;
}

class Overrides : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folders; the
    // removal that follows clears whatever an earlier process with the same id left behind.
    dir = fs::temp_directory_path() / ("pack_overrides_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "over");
  }
  void TearDown() override { fs::remove_all(dir); }
  Outcome make_pack(const std::string& options) {
    return run(std::string(PK_MAKE_PACK) + " --assets " + PK_SOURCE_DIR + "/assets --out " +
               (dir / "pack").string() + " " + options);
  }
  std::string over() const { return "--overrides " + (dir / "over").string(); }
  fs::path dir;
};

TEST_F(Overrides, ExportWritesEveryPictureOnceAsPng) {
  ASSERT_EQ(make_pack("--export " + (dir / "png").string()).status, 0);
  int pictures = 0;
  for (const auto& e : fs::directory_iterator(dir / "pack")) {
    const fs::path name = e.path().filename();
    if (name.extension() != ".opx" && name.extension() != ".bmp") continue;
    // The game's 4-bit bitmaps are pictures of the pack; the 32-bit window icon is not drawn by it.
    if (name.extension() == ".bmp") {
      std::ifstream bmp(e.path(), std::ios::binary);
      char header[30] = {};
      bmp.read(header, sizeof header);
      // Byte 28 is the low byte of the bit depth: 14 bytes of file header, then 14 bytes into the
      // info header. A file too short to reach it leaves the zero from the initialiser and is
      // skipped too.
      if (header[28] != 4) continue;
    }
    ++pictures;
    EXPECT_TRUE(fs::exists(dir / "png" / fs::path(name).replace_extension(".png"))) << name;
  }
  // Without a lower bound, an empty pack folder would pass the loop above unnoticed.
  EXPECT_GT(pictures, 80);
  // Exported pictures given back as overrides change nothing.
  fs::rename(dir / "png", dir / "over");
  // Moving the first pack aside makes the second run build its own from nothing and keeps both for
  // the comparison. The rename before it works because SetUp left the target folder empty; a
  // filled one would make it throw.
  fs::rename(dir / "pack", dir / "first");
  Outcome again = make_pack(over());
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_EQ(again.output.find("warning"), std::string::npos) << again.output;
  for (const char* name : {"n_title1.opx", "ptns03.opx", "fonts.bmp", "snd005.wav"}) {
    std::ifstream a(dir / "first" / name, std::ios::binary), b(dir / "pack" / name, std::ios::binary);
    EXPECT_TRUE(std::equal(std::istreambuf_iterator<char>(a), {}, std::istreambuf_iterator<char>(b))) << name;
  }
}

TEST_F(Overrides, ADrawnFaceReachesTheDungeonScreen) {
  write_png(dir / "over/nface1.png", 124, 120, PNG_FORMAT_RGBA, {255, 0, 0, 255});
  Outcome made = make_pack(over());
  ASSERT_EQ(made.status, 0) << made.output;
  auto face = packtest::Bytes();
  {
    std::ifstream in(dir / "pack/nface1.opx", std::ios::binary);
    face.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Two 16-bit fields for width and height, then two bytes a pixel: 4 + 2 * 124 * 120 = 29764.
  ASSERT_EQ(face.size(), 4u + 2u * 124 * 120);
  // The first pixel follows the 4-byte header. Full red in 565 is 31 << 11, which is 0xF800.
  EXPECT_EQ(packtest::le16(face, 4), 0xF800u);
  // The game, started on that pack, shows the face at the bottom left of the dungeon screen.
  const fs::path shot = dir / "shot.png";
  Outcome game = run(std::string(PK_GAME_BINARY) + " --headless --data " + (dir / "pack").string() +
                 " --save-dir " + (dir / "saves").string() + " --seed 1 --start 0:1 --frames 4" +
                 " --screenshot 3:" + shot.string());
  ASSERT_EQ(game.status, 0) << game.output;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, shot.c_str()));
  // The format has to be chosen before the buffer is sized, because PNG_IMAGE_SIZE counts the
  // channels of the format set here.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> px(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, px.data(), 0, nullptr));
  // A point 60 pixels right of and below the face's corner at (16, 346), so well inside its 124 x
  // 120. In a picture 640 wide that is (406 * 640 + 76) * 3 = byte 779748.
  const size_t at = (static_cast<size_t>(346 + 60) * image.width + 16 + 60) * 3;
  EXPECT_EQ(px[at], 255);
  EXPECT_EQ(px[at + 1], 0);
  EXPECT_EQ(px[at + 2], 0);
}

TEST_F(Overrides, AWrongPictureIsRefusedWithItsReason) {
  struct Case {
    const char* what;
    int w, h;
    png_uint_32 format;
    std::vector<uint8_t> pixel;
    const char* message;
  } cases[] = {
      {"too small", 100, 120, PNG_FORMAT_RGB, {1, 2, 3}, "is 100x120, but nface1.opx must be 124x120"},
      {"16-bit", 124, 120, PNG_FORMAT_LINEAR_RGB, {0, 1, 0, 2, 0, 3}, "16-bit RGB"},
      {"greyscale", 124, 120, PNG_FORMAT_GRAY, {9}, "8-bit greyscale"},
  };
  // Each case overwrites the same file, so every run meets just one bad picture and the message
  // can only be about that one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_png(dir / "over/nface1.png", c.w, c.h, c.format, c.pixel);
    Outcome made = make_pack(over());
    EXPECT_NE(made.status, 0);
    EXPECT_NE(made.output.find("nface1.png"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find(c.message), std::string::npos) << made.output;
  }
  std::ofstream(dir / "over/nface1.png") << "not a picture";
  EXPECT_NE(make_pack(over()).output.find("is not a PNG file"), std::string::npos);
}

TEST_F(Overrides, ARecordedSoundReplacesItsWaveAndABrokenOneIsRefused) {
  // A stereo 8-bit wave at 11025 Hz: the game plays it, the pack stores it as 16-bit PCM.
  const uint8_t wav[] = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                         1, 0, 2, 0, 0x11, 0x2B, 0, 0, 0x22, 0x56, 0, 0, 2, 0, 8, 0, 'd', 'a', 't', 'a',
                         4, 0, 0, 0, 128, 255, 0, 128};
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // generator starts.
  std::ofstream(dir / "over/snd005.wav", std::ios::binary).write(reinterpret_cast<const char*>(wav), sizeof wav);
  ASSERT_EQ(make_pack(over()).status, 0);
  std::ifstream in(dir / "pack/snd005.wav", std::ios::binary);
  packtest::Bytes got((std::istreambuf_iterator<char>(in)), {});
  // The 4 data bytes are two stereo frames, or four samples; widened to 16 bits they take 8 bytes
  // after the 44-byte header.
  ASSERT_EQ(got.size(), 44u + 8u);
  EXPECT_EQ(packtest::le16(got, 22), 2u);       // channels
  EXPECT_EQ(packtest::le32(got, 24), 11025u);   // rate
  EXPECT_EQ(packtest::le16(got, 34), 16u);      // bits
  // The RIFF and WAVE marks stand where they belong but no valid chunk follows, so checking the
  // marks alone would not be enough to refuse it.
  std::ofstream(dir / "over/snd005.wav", std::ios::binary) << "RIFF....WAVEjunk";
  Outcome bad = make_pack(over());
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.output.find("snd005.wav is not a sound the game can play"), std::string::npos) << bad.output;
}

TEST_F(Overrides, AComposedJingleReplacesTheLogoTuneAndABrokenOneIsRefused) {
  // Format 0, 96 ticks a beat: one key held for a beat.
  const packtest::Bytes tune = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 12,
                                0, 0x90, 60, 100, 96, 0x80, 60, 0, 0, 0xFF, 0x2F, 0};
  auto put = [&](const packtest::Bytes& b) {
    std::ofstream(dir / "over/kd_logo.mid", std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                                     static_cast<std::streamsize>(b.size()));
  };
  put(tune);
  ASSERT_EQ(make_pack(over()).status, 0);
  std::ifstream in(dir / "pack/kd_logo.mid", std::ios::binary);
  EXPECT_EQ(packtest::Bytes((std::istreambuf_iterator<char>(in)), {}), tune) << "taken as it is";
  // Keeps the 14-byte header and the track's mark, then gives the track a length of 4 holding
  // nothing but the end-of-track event. The file is well formed, so it must be refused for its
  // missing notes and not for its structure.
  packtest::Bytes silent(tune.begin(), tune.begin() + 18);
  silent.insert(silent.end(), {0, 0, 0, 4, 0, 0xFF, 0x2F, 0});
  // In order: a foreign signature, a header that announces one track but ends there, and the track
  // without notes.
  const struct {
    packtest::Bytes file;
    const char* reason;
  } broken[] = {
      {{'R', 'I', 'F', 'F', 0, 0, 0, 0}, "kd_logo.mid is not a MIDI file the game can play"},
      {packtest::Bytes(tune.begin(), tune.begin() + 14), "kd_logo.mid is not a MIDI file the game can play"},
      {silent, "kd_logo.mid is a MIDI file without a single note"},
  };
  for (const auto& b : broken) {
    put(b.file);
    Outcome bad = make_pack(over());
    EXPECT_NE(bad.status, 0) << b.reason;
    EXPECT_NE(bad.output.find(b.reason), std::string::npos) << bad.output;
  }
}

TEST_F(Overrides, AnOverrideThatMatchesNothingIsNamed) {
  write_png(dir / "over/nface9.png", 4, 4, PNG_FORMAT_RGB, {1, 2, 3});
  Outcome made = make_pack(over());
  // A stray file is only reported and the pack is still made, whereas an overrides folder that
  // does not exist fails the run.
  EXPECT_EQ(made.status, 0);
  EXPECT_NE(made.output.find("nface9.png replaces no picture or sound"), std::string::npos) << made.output;
  EXPECT_NE(make_pack("--overrides " + (dir / "missing").string()).status, 0);
}

}  // namespace

/*
 * Turns generated pictures, sounds and data into files in the output folder, letting a file from
 * the overrides folder take the place of a generated picture or sound. Each output ends in put,
 * which writes the file and records its name; pictures pass through resolve_picture first, sounds
 * through the override step in write. The folder settings are read without a lock, so they must be
 * set before jobs share the object. The mutex covers only the two lists of names, and the report
 * on unused overrides belongs after the last write.
 */
#include "pack/pack.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio/midi_file.h"
#include "audio/wav_file.h"
#include "ids/pictures.h"
#include "pack/image.h"
#include "pack/png_file.h"

namespace pack {
namespace {

// Ends the program at once: the other jobs may still be running, so nothing is torn down.
[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "make_pack: %s\n", message.c_str());
  // _Exit runs no destructors or exit handlers and need not flush streams, so the message is
  // pushed out first.
  std::fflush(stderr);
  std::_Exit(1);
}

bool ends_with(std::string_view s, std::string_view tail) {
  // The length test must come first: for "a" and ".wav" the unsigned 1 - 4 would wrap to a huge
  // offset, and substr would throw.
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Swaps the last extension, so "a.opx" and "a.bmp" both map to "a.png" and would share one
// override and one export.
std::string png_name(std::string_view name) {
  return std::filesystem::path(std::string(name)).replace_extension(".png").string();
}

std::string size_text(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// An override sound or tune is read whole; a pack sound is never this long.
constexpr uintmax_t kMaxSoundBytes = 32u << 20;

}  // namespace

Pack::Pack(std::string assets_dir, std::string out_dir)
    : assets_dir_(std::move(assets_dir)), out_dir_(std::move(out_dir)) {
  std::error_code ec;
  std::filesystem::create_directories(out_dir_, ec);
}

void Pack::set_export_dir(std::string dir) {
  export_dir_ = std::move(dir);
  std::error_code ec;
  std::filesystem::create_directories(export_dir_, ec);
  // Tests the outcome rather than ec, so a folder that already exists is accepted.
  if (!std::filesystem::is_directory(export_dir_)) fail("cannot make the folder " + export_dir_);
}

void Pack::set_overrides_dir(std::string dir) {
  if (!std::filesystem::is_directory(dir)) fail("the overrides folder " + dir + " does not exist");
  overrides_dir_ = std::move(dir);
}

std::string Pack::read_asset(std::string_view relative) const {
  std::string path = assets_dir_ + "/" + std::string(relative);
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot read " + path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// File output happens outside the lock so that jobs can write in parallel; this relies on no two
// of them using the same name. A failed open leaves the stream in a failed state, which the check
// after the write catches.
void Pack::put(std::string_view name, const Bytes& bytes) {
  std::string path = out_dir_ + "/" + std::string(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) fail("cannot write " + path);
  std::lock_guard lock(mutex_);
  written_.emplace_back(name);
}

std::vector<std::string> Pack::written() const {
  std::lock_guard lock(mutex_);
  return written_;
}

// Names other than ".wav" and ".mid" go straight to put, with neither override nor export. For
// sounds the override is settled first, so the exported copy and the pack file hold the same
// bytes.
void Pack::write(std::string_view name, const Bytes& bytes) {
  const bool wave = ends_with(name, ".wav"), music = ends_with(name, ".mid");
  if (!wave && !music) return put(name, bytes);
  Bytes sound = bytes;
  const std::string file(name);
  const std::string path = overrides_dir_.empty() ? "" : overrides_dir_ + "/" + file;
  if (!path.empty() && std::filesystem::is_regular_file(path)) {
    std::error_code ec;
    // Checked before reading, so an oversized file is never loaded; exactly 32 MB still passes.
    if (std::filesystem::file_size(path, ec) > kMaxSoundBytes || ec)
      fail(path + " is larger than " + std::to_string(kMaxSoundBytes >> 20) + " MB");
    std::ifstream in(path, std::ios::binary);
    Bytes given((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (wave) {
      auto pcm = audio::decode_wav(given.data(), given.size());
      if (!pcm)
        fail(path + " is not a sound the game can play; save it as an 8- or 16-bit PCM WAV, mono or stereo");
      // Written the way the game's own sounds are, so the pack holds only plain 16-bit PCM.
      sound = audio::encode_wav(*pcm);
    } else {
      // Read by the game's own MIDI reader, which plays what it can of a damaged file: one it
      // cannot read, or one without a single note, would leave the logo silent.
      auto song = audio::parse_midi(given.data(), given.size());
      if (!song)
        fail(path + " is not a MIDI file the game can play; save it as a standard MIDI file, format 0 or 1");
      if (song->notes.empty()) fail(path + " is a MIDI file without a single note");
      // Parsing served only as a check: the tune goes into the pack byte for byte, whereas a WAV
      // is re-encoded.
      sound = std::move(given);
    }
    // This lock must end with the block, because put locks the same non-recursive mutex further
    // down.
    std::lock_guard lock(mutex_);
    used_overrides_.insert(file);
  }
  if (!export_dir_.empty()) {
    std::ofstream out(export_dir_ + "/" + file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(sound.data()), static_cast<std::streamsize>(sound.size()));
    if (!out) fail("cannot write " + export_dir_ + "/" + file);
  }
  put(name, sound);
}

void Pack::write(std::string_view name, std::string_view text) {
  write(name, Bytes(text.begin(), text.end()));
}

// Settles which pixels are used before any encoding. The generated size is checked against the
// manifest entry, unless that entry has no name, and an override must then match the generated
// size exactly.
Canvas Pack::resolve_picture(std::string_view name, const Canvas& generated) {
  const PictureFile want = picture_file(name);
  if (want.name && (want.w != generated.width() || want.h != generated.height()))
    fail(std::string(name) + " is drawn " + size_text(generated.width(), generated.height()) + ", its size is " +
         size_text(want.w, want.h));
  const std::string png = png_name(name);
  Canvas result = generated;
  const std::string path = overrides_dir_.empty() ? "" : overrides_dir_ + "/" + png;
  if (!path.empty() && std::filesystem::exists(path)) {
    std::string error;
    auto given = read_png_file(path, error);
    if (!given) fail(error);
    if (given->width() != generated.width() || given->height() != generated.height())
      fail(path + " is " + size_text(given->width(), given->height()) + ", but " + std::string(name) +
           " must be " + size_text(generated.width(), generated.height()));
    result = std::move(*given);
    std::lock_guard lock(mutex_);
    used_overrides_.insert(png);
  }
  // Comes after the override, so the exported PNG shows the picture that goes into the pack.
  if (!export_dir_.empty()) {
    std::string error;
    if (!write_png_file(export_dir_ + "/" + png, result, error)) fail(error);
  }
  return result;
}

void Pack::write_picture(std::string_view name, const Canvas& c) {
  put(name, encode_opx(resolve_picture(name, c)));
}

void Pack::write_bitmap(std::string_view name, const Canvas& c, const std::vector<Rgb>& palette) {
  put(name, encode_bmp4(resolve_picture(name, c), palette));
}

int Pack::report_unused_overrides() const {
  if (overrides_dir_.empty()) return 0;
  std::lock_guard lock(mutex_);
  // A sorted set makes the warnings come out in name order, since directory iteration has no fixed
  // order. With a.png, b.wav and notes.txt in the folder and only a.png used, notes.txt is passed
  // over, b.wav is reported and the result is 1.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(overrides_dir_)) {
    const std::string file = entry.path().filename().string();
    if (ends_with(file, ".png") || ends_with(file, ".wav") || ends_with(file, ".mid")) names.insert(file);
  }
  int unused = 0;
  for (const std::string& file : names)
    if (!used_overrides_.count(file)) {
      std::fprintf(stderr, "make_pack: warning: %s/%s replaces no picture or sound of the pack\n",
                   overrides_dir_.c_str(), file.c_str());
      ++unused;
    }
  return unused;
}

}  // namespace pack

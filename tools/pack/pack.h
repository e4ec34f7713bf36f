// The asset pack generator: each part of the pack is written by one function below, into the
// output directory, from the readable sources in assets/. Output is deterministic: no clock, no
// unseeded randomness, no iteration over unordered containers. The parts run at the same time
// (pack/jobs.h): a Pack may be written from several threads.
#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

using Bytes = std::vector<uint8_t>;
class Canvas;
struct Rgb;

class Pack {
 public:
  Pack(std::string assets_dir, std::string out_dir);
  const std::string& assets_dir() const { return assets_dir_; }
  const std::string& out_dir() const { return out_dir_; }
  // Every picture is also written as NAME.png (for NAME.opx or NAME.bmp) into this folder, and
  // every sound as itself.
  void set_export_dir(std::string dir);
  // A PNG (or WAV) of a file's name in this folder replaces the generated picture (or sound).
  void set_overrides_dir(std::string dir);
  // Reads a source file below assets/ (relative path); exits with a message when missing.
  std::string read_asset(std::string_view relative) const;
  // Writes one file of the pack; exits with a message when it cannot. A ".wav" may be replaced
  // by its override.
  void write(std::string_view name, const Bytes& bytes);
  void write(std::string_view name, std::string_view text);
  // Writes a picture as ".opx", or as a 4-bit ".bmp" with its palette, after its override.
  void write_picture(std::string_view name, const Canvas& c);
  void write_bitmap(std::string_view name, const Canvas& c, const std::vector<Rgb>& palette);
  // The files written so far, in the order they were finished.
  std::vector<std::string> written() const;
  // Names the files of the overrides folder that replaced nothing (on stderr); their count.
  int report_unused_overrides() const;

 private:
  Canvas resolve_picture(std::string_view name, const Canvas& generated);
  void put(std::string_view name, const Bytes& bytes);

  std::string assets_dir_, out_dir_, export_dir_, overrides_dir_;
  mutable std::mutex mutex_;  // guards the two lists below
  std::vector<std::string> written_;
  std::set<std::string> used_overrides_;
};

// The parts of the pack, one source file each; tools/pack/main.cpp runs them as jobs.
void make_data_files(Pack& p);   // item tables, custom.dat, the blank save and book files
void make_font(Pack& p);         // fonts.bmp
void make_half_font(Pack& p);    // fonthalf.bmp
void make_catalogues(Pack& p);   // text_en.dat from po/en.po
void make_sounds(Pack& p);       // every .wav and kd_logo.mid
void make_dungeon_art(Pack& p);  // tiles, themes, objects, the cat, monsters, icons, faces, effects
void make_scene_art(Pack& p);    // logos, title, ranking, opening, shop, game over, endings, staff roll
void make_icons(Pack& p);        // the menu icons and the window icon

}  // namespace pack

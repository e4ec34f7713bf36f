// The asset pack generator: each part of the pack is written by one function below, into the
// output directory, from the readable sources in assets/. Output is deterministic: no clock, no
// unseeded randomness, no iteration over unordered containers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

using Bytes = std::vector<uint8_t>;

class Pack {
 public:
  Pack(std::string assets_dir, std::string out_dir);
  const std::string& assets_dir() const { return assets_dir_; }
  const std::string& out_dir() const { return out_dir_; }
  // Reads a source file below assets/ (relative path); exits with a message when missing.
  std::string read_asset(std::string_view relative) const;
  // Writes one file of the pack; exits with a message when it cannot.
  void write(std::string_view name, const Bytes& bytes);
  void write(std::string_view name, std::string_view text);
  const std::vector<std::string>& written() const { return written_; }

 private:
  std::string assets_dir_, out_dir_;
  std::vector<std::string> written_;
};

// The parts of the pack, one source file each.
void make_data_files(Pack& p);   // item tables, custom.dat, the blank save and book files
void make_font(Pack& p);         // fonts.bmp
void make_sounds(Pack& p);       // every .wav and kd_logo.mid
void make_dungeon_art(Pack& p);  // tiles, themes, objects, the cat, monsters, icons, faces, effects
void make_scene_art(Pack& p);    // logos, title, ranking, opening, shop, game over, endings, staff roll
void make_icons(Pack& p);        // the menu icons and the window icon

}  // namespace pack

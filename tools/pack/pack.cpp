#include "pack/pack.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace pack {

Pack::Pack(std::string assets_dir, std::string out_dir)
    : assets_dir_(std::move(assets_dir)), out_dir_(std::move(out_dir)) {
  std::error_code ec;
  std::filesystem::create_directories(out_dir_, ec);
}

std::string Pack::read_asset(std::string_view relative) const {
  std::string path = assets_dir_ + "/" + std::string(relative);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "make_pack: cannot read %s\n", path.c_str());
    std::exit(1);
  }
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Pack::write(std::string_view name, const Bytes& bytes) {
  std::string path = out_dir_ + "/" + std::string(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "make_pack: cannot write %s\n", path.c_str());
    std::exit(1);
  }
  written_.emplace_back(name);
}

void Pack::write(std::string_view name, std::string_view text) {
  write(name, Bytes(text.begin(), text.end()));
}

}  // namespace pack

// A private save directory for each test process, so that tests of the save books, the save
// files and the ranking never touch the player's own files; the pack (when built) is the data
// directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "fresh_records.h"
#include "item_tables_fixture.h"
#include "platform/files.h"

namespace savetest {

class SaveDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("porutika_save_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    fixture::reset_records();
    platform::set_save_dir(dir_.string());
    platform::set_data_dir(PK_PACK_DIR);
    ASSERT_EQ(fixture::install(), "");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static bool have_pack() { return std::filesystem::exists(std::string(PK_PACK_DIR) + "/n_opg01.opx"); }

  void write(const std::string& name, const platform::Bytes& bytes) {
    ASSERT_TRUE(platform::write_player_file(name, bytes)) << name;
  }
  platform::Bytes read(const std::string& name) {
    return platform::read_player_file(name, platform::READ_LIMIT).bytes.value_or(platform::Bytes{});
  }
  bool exists_in_save_dir(const std::string& name) { return std::filesystem::exists(dir_ / name); }

  std::filesystem::path dir_;
};

}  // namespace savetest

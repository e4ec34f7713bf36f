// The pack generator makes its parts side by side: the pack it writes on every core is the pack
// it writes one part at a time, byte for byte (a generator that kept state between pictures, or
// shared it between parts, would show here).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(PackJobs, OneJobAtATimeWritesTheSamePack) {
  const fs::path built = PK_PACK_DIR;
  if (!fs::exists(built / "fonts.bmp")) GTEST_SKIP() << "no pack";
  const fs::path one = fs::temp_directory_path() / ("pack_one_job_" + std::to_string(::getpid()));
  fs::remove_all(one);
  const std::string command = std::string("PORUTIKA_PACK_JOBS=1 ") + PK_MAKE_PACK + " --assets " +
                              PK_SOURCE_DIR + "/assets --overrides " + PK_SOURCE_DIR +
                              "/assets/overrides --out " + one.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int files = 0;
  for (const auto& e : fs::directory_iterator(built)) {
    const fs::path name = e.path().filename();
    if (name == ".stamp") continue;
    ++files;
    ASSERT_TRUE(fs::exists(one / name)) << name;
    EXPECT_TRUE(slurp(e.path()) == slurp(one / name)) << name << " differs";
  }
  int written = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(one)) ++written;
  EXPECT_EQ(written, files);
  EXPECT_GT(files, 100);
  fs::remove_all(one);
}

}  // namespace

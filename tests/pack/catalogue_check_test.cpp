// The translations match the game's texts (po/check.sh: msgfmt --check, nothing untranslated or
// fuzzy, every id the code uses in every catalogue and no unused id), and the pack's catalogue
// holds what po/en.po translates.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "data_pack_access.h"
#include "gfx/catalogue.h"
#include "gfx/sjis.h"

namespace {

TEST(Catalogues, MatchTheTextsOfTheGame) {
  if (std::system("command -v xgettext >/dev/null 2>&1") != 0) GTEST_SKIP() << "gettext is not installed";
  const std::string out = ::testing::TempDir() + "/porutika_po_check_" + std::to_string(getpid()) + ".txt";
  const std::string cmd = std::string(PK_SOURCE_DIR) + "/po/check.sh >" + out + " 2>&1";
  const int status = std::system(cmd.c_str());
  std::string said;
  if (FILE* f = std::fopen(out.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) said.append(buf, n);
    std::fclose(f);
  }
  std::remove(out.c_str());
  EXPECT_EQ(status, 0) << said;
}

TEST(Catalogues, PackHoldsTheEnglishTexts) {
  auto file = packtest::read_pack_file(catalogue_file(LANGUAGE_EN));
  ASSERT_TRUE(file) << "the pack has no English catalogue";
  auto c = parse_catalogue(std::vector<uint8_t>(file->begin(), file->end()));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->plural_rule, "(n != 1)");
  EXPECT_GT(c->entries.size(), 300u);
  bool found_yes = false, found_arrows = false;
  for (const Catalogue::Entry& e : c->entries) {
    if (e.id == to_sjis("はいＪ")) found_yes = e.forms == std::vector<std::string>{to_sjis("YesＪ")};
    if (e.id == to_sjis("きのや")) found_arrows = e.forms.size() == 2 && e.forms[1] == "wooden arrows";
  }
  EXPECT_TRUE(found_yes) << "symbols are Shift_JIS, Latin letters single bytes";
  EXPECT_TRUE(found_arrows) << "a counted name keeps its plural forms";
}

}  // namespace

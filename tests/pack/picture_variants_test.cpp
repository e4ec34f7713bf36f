// The pictures drawn again for another language: the game opens the variant of the language being
// played and the Japanese picture otherwise, and a variant changes the lettering and nothing else.
#include <gtest/gtest.h>

#include <string>

#include "ids/pictures.h"
#include "pack/data_pack_access.h"

namespace {

TEST(PictureVariants, EachLanguageOpensItsOwnSignAndJapaneseStaysAsItIs) {
  for (const PictureVariant& v : kPictureVariants) {
    SCOPED_TRACE(v.variant.name);
    EXPECT_STREQ(picture_in_language(v.japanese, LANGUAGE_JA), v.japanese.name);
    EXPECT_STREQ(picture_in_language(v.japanese, v.language), v.variant.name);
    // A variant is a file of the manifest, so the pack writes it and an override replaces it.
    EXPECT_STREQ(picture_file(v.variant.name).name, v.variant.name);
  }
  // Pictures without lettering to read, and the title's logotype (the game's name), are one file.
  for (const PictureFile& p : {PICTURE_N_TITLE1, PICTURE_GAMEOVER, PICTURE_N_OPG01, PICTURE_PTNS01})
    for (Language language : {LANGUAGE_JA, LANGUAGE_EN}) EXPECT_STREQ(picture_in_language(p, language), p.name);
}

// The area of each picture its lettering may take; the rest of a variant is the Japanese picture's
// own pixels, so a change to the scene reaches every language.
struct SignArea {
  const char* name;
  int x, y, w, h;
};

TEST(PictureVariants, OnlyTheLetteringDiffersFromTheJapanesePicture) {
  if (!packtest::read_pack_file(PICTURE_TUFIRU02.name)) GTEST_SKIP() << "the pack is not built";
  const SignArea areas[] = {
      {PICTURE_TUFIRU02_EN.name, 0, 400, 206, 80},  // the ranking page's sign, left of the prompt box
      {PICTURE_LOGO_G_O_EN.name, 0, 0, 568, 136},   // the game-over logo is all sign
  };
  for (const PictureVariant& v : kPictureVariants) {
    SCOPED_TRACE(v.variant.name);
    const packtest::Picture ja = packtest::load_opx(v.japanese), other = packtest::load_opx(v.variant);
    ASSERT_FALSE(ja.px.empty());
    ASSERT_FALSE(other.px.empty());
    const SignArea* area = nullptr;
    for (const SignArea& a : areas)
      if (std::string(a.name) == v.variant.name) area = &a;
    ASSERT_NE(area, nullptr) << "no sign area named for this variant";
    int inside = 0, outside = 0;
    for (int y = 0; y < ja.h; ++y)
      for (int x = 0; x < ja.w; ++x) {
        if (ja.at(x, y) == other.at(x, y)) continue;
        const bool in = x >= area->x && x < area->x + area->w && y >= area->y && y < area->y + area->h;
        (in ? inside : outside) += 1;
      }
    EXPECT_EQ(outside, 0) << "pixels outside the sign differ";
    EXPECT_GT(inside, 500) << "the lettering is the same as the Japanese";
  }
}

}  // namespace

// Every picture the game opens, named once with its size: the game opens them by these names and
// the pack generator refuses to write one of another size.
#pragma once

#include <span>
#include <string_view>

#include "gfx/catalogue.h"
#include "gfx/engine_assets.h"
#include "platform/app_identity.h"

// The endings use the largest size that keeps each picture on the screen where it is drawn.
inline constexpr PictureFile PICTURE_SORIN{"sorin.opx", 256, 168};
inline constexpr PictureFile PICTURE_TUFIRU01{"tufiru01.opx", 360, 322};
inline constexpr PictureFile PICTURE_N_TITLE1{"n_title1.opx", 600, 280};
inline constexpr PictureFile PICTURE_N_TITLE3{"n_title3.opx", 120, 64};
inline constexpr PictureFile PICTURE_N_TITLE4{"n_title4.opx", 120, 64};
inline constexpr PictureFile PICTURE_N_TITLE5{"n_title5.opx", 120, 64};
inline constexpr PictureFile PICTURE_TUFIRU02{"tufiru02.opx", 540, 480};
inline constexpr PictureFile PICTURE_GAMEOVER{"gameover.opx", 352, 320};
inline constexpr PictureFile PICTURE_LOGO_G_O{"logo_g_o.opx", 568, 136};
inline constexpr PictureFile PICTURE_N02_01{"n02_01.opx", 192, 400};
inline constexpr PictureFile PICTURE_N02_02{"n02_02.opx", 256, 400};
inline constexpr PictureFile PICTURE_N01_01{"n01_01.opx", 192, 360};
inline constexpr PictureFile PICTURE_N01_02{"n01_02.opx", 256, 360};
inline constexpr PictureFile PICTURE_N_OPG01{"n_opg01.opx", 428, 400};
inline constexpr PictureFile PICTURE_N_OPG02{"n_opg02.opx", 504, 400};
inline constexpr PictureFile PICTURE_N_OPG03{"n_opg03.opx", 500, 400};
inline constexpr PictureFile PICTURE_N_OPG04{"n_opg04.opx", 456, 400};
inline constexpr PictureFile PICTURE_N_OPG05{"n_opg05.opx", 416, 400};
inline constexpr PictureFile PICTURE_N_OPG06{"n_opg06.opx", 456, 400};
inline constexpr PictureFile PICTURE_N_OPG07{"n_opg07.opx", 432, 480};
inline constexpr PictureFile PICTURE_N_OPG08{"n_opg08.opx", 432, 480};
inline constexpr PictureFile PICTURE_N_OPG09{"n_opg09.opx", 120, 88};
inline constexpr PictureFile PICTURE_N_OPG10{"n_opg10.opx", 456, 405};
inline constexpr PictureFile PICTURE_N_OPG11{"n_opg11.opx", 368, 400};
inline constexpr PictureFile PICTURE_N_OPG12{"n_opg12.opx", 560, 289};
inline constexpr PictureFile PICTURE_N_OPG13{"n_opg13.opx", 562, 402};
inline constexpr PictureFile PICTURE_N_OPG14{"n_opg14.opx", 520, 455};
inline constexpr PictureFile PICTURE_N_OPG15{"n_opg15.opx", 520, 428};
inline constexpr PictureFile PICTURE_N_OPG16{"n_opg16.opx", 496, 440};
inline constexpr PictureFile PICTURE_N_OPG17{"n_opg17.opx", 608, 440};
inline constexpr PictureFile PICTURE_N_OPG18{"n_opg18.opx", 440, 360};
inline constexpr PictureFile PICTURE_NNNN01{"nnnn01.opx", 528, 480};
inline constexpr PictureFile PICTURE_NNNN02{"nnnn02.opx", 480, 420};
inline constexpr PictureFile PICTURE_NNNN03{"nnnn03.opx", 508, 440};
inline constexpr PictureFile PICTURE_TUFIED01{"tufied01.opx", 344, 480};
inline constexpr PictureFile PICTURE_TUFIED02{"tufied02.opx", 360, 360};
inline constexpr PictureFile PICTURE_TUFIED03{"tufied03.opx", 432, 300};
inline constexpr PictureFile PICTURE_TUFIED04{"tufied04.opx", 96, 400};
inline constexpr PictureFile PICTURE_GAMESC01{"gamesc01.opx", 400, 300};
inline constexpr PictureFile PICTURE_GAMESC02{"gamesc02.opx", 400, 300};
inline constexpr PictureFile PICTURE_GAMESC03{"gamesc03.opx", 400, 300};
inline constexpr PictureFile PICTURE_GAMESC04{"gamesc04.opx", 320, 240};
// The pictures with lettering a player reads, drawn again in English (same size, same scene).
inline constexpr PictureFile PICTURE_TUFIRU02_EN{"tufiru02_en.opx", 540, 480};
inline constexpr PictureFile PICTURE_LOGO_G_O_EN{"logo_g_o_en.opx", 568, 136};

inline constexpr PictureFile kScenePictures[] = {
    PICTURE_SORIN,
    PICTURE_TUFIRU01,
    PICTURE_N_TITLE1,
    PICTURE_N_TITLE3,
    PICTURE_N_TITLE4,
    PICTURE_N_TITLE5,
    PICTURE_TUFIRU02,
    PICTURE_GAMEOVER,
    PICTURE_LOGO_G_O,
    PICTURE_N02_01,
    PICTURE_N02_02,
    PICTURE_N01_01,
    PICTURE_N01_02,
    PICTURE_N_OPG01,
    PICTURE_N_OPG02,
    PICTURE_N_OPG03,
    PICTURE_N_OPG04,
    PICTURE_N_OPG05,
    PICTURE_N_OPG06,
    PICTURE_N_OPG07,
    PICTURE_N_OPG08,
    PICTURE_N_OPG09,
    PICTURE_N_OPG10,
    PICTURE_N_OPG11,
    PICTURE_N_OPG12,
    PICTURE_N_OPG13,
    PICTURE_N_OPG14,
    PICTURE_N_OPG15,
    PICTURE_N_OPG16,
    PICTURE_N_OPG17,
    PICTURE_N_OPG18,
    PICTURE_NNNN01,
    PICTURE_NNNN02,
    PICTURE_NNNN03,
    PICTURE_TUFIED01,
    PICTURE_TUFIED02,
    PICTURE_TUFIED03,
    PICTURE_TUFIED04,
    PICTURE_GAMESC01,
    PICTURE_GAMESC02,
    PICTURE_GAMESC03,
    PICTURE_GAMESC04,
    PICTURE_TUFIRU02_EN,
    PICTURE_LOGO_G_O_EN,
};

// A picture's drawing for one language other than Japanese. The title's logotype is the game's
// name and stays as it is in every language.
struct PictureVariant {
  PictureFile japanese;
  Language language;
  PictureFile variant;
};
inline constexpr PictureVariant kPictureVariants[] = {
    {PICTURE_TUFIRU02, LANGUAGE_EN, PICTURE_TUFIRU02_EN},
    {PICTURE_LOGO_G_O, LANGUAGE_EN, PICTURE_LOGO_G_O_EN},
};
static_assert([] {
  for (const PictureVariant& v : kPictureVariants)
    if (v.variant.w != v.japanese.w || v.variant.h != v.japanese.h) return false;
  return true;
}(), "a picture's language variant has the Japanese picture's size");

// The file to open for `picture` in `language`: its variant where one is drawn, else the picture.
constexpr const char* picture_in_language(const PictureFile& picture, Language language) {
  for (const PictureVariant& v : kPictureVariants)
    if (v.language == language && std::string_view(v.japanese.name) == picture.name) return v.variant.name;
  return picture.name;
}
// The same in the language being played.
inline const char* picture_in_language(const PictureFile& picture) {
  return picture_in_language(picture, current_language());
}

// The logo and title bitmaps, stored as 16-colour files.
inline constexpr PictureFile PICTURE_VELUMAR{"velumar.bmp", 320, 72};
inline constexpr PictureFile PICTURE_OLVANTO{"olvanto.bmp", 224, 32};
// Number 2 of the n_title pictures is a bitmap while 1, 3, 4 and 5 are ".opx" files, so it belongs
// in kSceneBitmaps. The extension is part of the name that picture_file compares.
inline constexpr PictureFile PICTURE_N_TITLE2{"n_title2.bmp", 120, 64};

// The font sheet is not repeated here; kBitmapPictures adds it as a table of its own.
inline constexpr PictureFile kSceneBitmaps[] = {PICTURE_VELUMAR, PICTURE_OLVANTO, PICTURE_N_TITLE2};

// The dungeon sheets: tiles, objects, creatures and the partner's faces.
inline constexpr PictureFile PICTURE_PTNS01{"ptns01.opx", 384, 320};
// A width of 384 is eight columns of FACING_COLUMN_WIDTH (48), one for each facing. The last
// offset in DIR_COLUMN, 336 for DIR_DOWN_RIGHT, ends exactly at 336 + 48 = 384, so a narrower
// sheet could not hold all eight.
inline constexpr PictureFile PICTURE_PTNS02{"ptns02.opx", 384, 144};
inline constexpr PictureFile PICTURE_PTNS03{"ptns03.opx", 544, 144};
inline constexpr PictureFile PICTURE_PTNS04{"ptns04.opx", 96, 144};
inline constexpr PictureFile PICTURE_PTNS05{"ptns05.opx", 256, 320};
inline constexpr PictureFile PICTURE_PTNS06{"ptns06.opx", 384, 144};
inline constexpr PictureFile PICTURE_PTNS07{"ptns07.opx", 384, 256};
inline constexpr PictureFile PICTURE_PTNS08{"ptns08.opx", 384, 256};
inline constexpr PictureFile PICTURE_PTNS09{"ptns09.opx", 384, 192};
inline constexpr PictureFile PICTURE_PTNS10{"ptns10.opx", 384, 192};
inline constexpr PictureFile PICTURE_PTNS11{"ptns11.opx", 384, 256};
inline constexpr PictureFile PICTURE_PTNS12{"ptns12.opx", 384, 256};
inline constexpr PictureFile PICTURE_PTNS13{"ptns13.opx", 384, 144};
// Same size as ptns13.opx and ptns13_3.opx, so a source rectangle valid for one of the three is
// valid for the others.
inline constexpr PictureFile PICTURE_PTNS13_2{"ptns13_2.opx", 384, 144};
inline constexpr PictureFile PICTURE_PTNS13_3{"ptns13_3.opx", 384, 144};
inline constexpr PictureFile PICTURE_PTNS14{"ptns14.opx", 384, 144};
inline constexpr PictureFile PICTURE_PTNS15{"ptns15.opx", 384, 256};
inline constexpr PictureFile PICTURE_PTNS16{"ptns16.opx", 384, 256};
inline constexpr PictureFile PICTURE_PTNS17{"ptns17.opx", 384, 96};
inline constexpr PictureFile PICTURE_PTNS18{"ptns18.opx", 384, 256};
inline constexpr PictureFile PICTURE_PTNS19{"ptns19.opx", 384, 256};
// Only one facing column wide: of the offsets in DIR_COLUMN, just 0 lies inside it.
inline constexpr PictureFile PICTURE_PTNS20{"ptns20.opx", 48, 128};
// The five faces share one size, so the same source rectangle fits whichever is chosen. Both
// PICTURE_FACES and kDungeonSheets copy these constants, which keeps each name and size written in
// one place.
inline constexpr PictureFile PICTURE_NFACE1{"nface1.opx", 124, 120};
inline constexpr PictureFile PICTURE_NFACE2{"nface2.opx", 124, 120};
inline constexpr PictureFile PICTURE_NFACE3{"nface3.opx", 124, 120};
inline constexpr PictureFile PICTURE_NFACE4{"nface4.opx", 124, 120};
inline constexpr PictureFile PICTURE_NFACE5{"nface5.opx", 124, 120};
// The cat's faces in the status bar, from full health down to the worst.
inline constexpr PictureFile PICTURE_FACES[] = {PICTURE_NFACE1, PICTURE_NFACE2, PICTURE_NFACE3, PICTURE_NFACE4,
                                                PICTURE_NFACE5};

// Each floor theme's tiles and background pattern, by theme 1 ... 7 (index theme - 1).
inline constexpr PictureFile PICTURE_FLOOR_TILES[] = {
    {"floor001.opx", 240, 36}, {"floor002.opx", 240, 36}, {"floor003.opx", 240, 36}, {"floor004.opx", 240, 36},
    {"floor005.opx", 240, 36}, {"floor006.opx", 240, 36}, {"floor007.opx", 240, 36},
};
// Has to keep the length and order of PICTURE_FLOOR_TILES, because one index serves both: theme 3
// takes entry 2, floor003.opx with fish_003.opx. The size 120x64 equals the tile that
// tiled_backdrop steps by, so one whole picture fills one tile.
inline constexpr PictureFile PICTURE_BACKGROUND_PATTERNS[] = {
    {"fish_001.opx", 120, 64}, {"fish_002.opx", 120, 64}, {"fish_003.opx", 120, 64}, {"fish_004.opx", 120, 64},
    {"fish_005.opx", 120, 64}, {"fish_006.opx", 120, 64}, {"fish_007.opx", 120, 64},
};

// Lists the faces one by one, which is why PICTURE_FACES is not a table of kOpxPictures: its
// entries would appear there twice. The floor tiles and background patterns are left out here
// because they are tables there themselves.
inline constexpr PictureFile kDungeonSheets[] = {
    PICTURE_PTNS01,
    PICTURE_PTNS02,
    PICTURE_PTNS03,
    PICTURE_PTNS04,
    PICTURE_PTNS05,
    PICTURE_PTNS06,
    PICTURE_PTNS07,
    PICTURE_PTNS08,
    PICTURE_PTNS09,
    PICTURE_PTNS10,
    PICTURE_PTNS11,
    PICTURE_PTNS12,
    PICTURE_PTNS13,
    PICTURE_PTNS13_2,
    PICTURE_PTNS13_3,
    PICTURE_PTNS14,
    PICTURE_PTNS15,
    PICTURE_PTNS16,
    PICTURE_PTNS17,
    PICTURE_PTNS18,
    PICTURE_PTNS19,
    PICTURE_PTNS20,
    PICTURE_NFACE1,
    PICTURE_NFACE2,
    PICTURE_NFACE3,
    PICTURE_NFACE4,
    PICTURE_NFACE5,
};

// The window's icon, a 32-bit bitmap with alpha drawn with the menu icons.
inline constexpr PictureFile PICTURE_WINDOW_ICON{platform::WINDOW_ICON_FILE, 64, 64};

// The ".opx" pictures, the 16-colour bitmaps (the font sheet among them) and the window icon.
using PictureTable = std::span<const PictureFile>;
inline constexpr PictureTable kOpxPictures[] = {kScenePictures, kDungeonSheets, PICTURE_FLOOR_TILES,
                                                 PICTURE_BACKGROUND_PATTERNS};
inline constexpr PictureTable kBitmapPictures[] = {kSceneBitmaps, PictureTable(&PICTURE_FONTS, 1),
                                                    PictureTable(&PICTURE_HALF_FONTS, 1)};

// A picture by file name; {nullptr, 0, 0} when the game opens no picture of that name.
constexpr PictureFile picture_file(std::string_view name) {
  // The two lists have different lengths and so different array types; converting both to spans
  // gives the braced list one element type. The tables are searched in order and the first exact,
  // case-sensitive match wins: "floor003.opx" passes the scene and dungeon tables and is found as
  // the third floor tile, 240x36. Each entry needs a non-null name, since the comparison reads it
  // as a string.
  for (std::span<const PictureTable> tables : {std::span<const PictureTable>(kOpxPictures), std::span<const PictureTable>(kBitmapPictures)})
    for (PictureTable table : tables)
      for (const PictureFile& p : table)
        if (name == p.name) return p;
  // The icon is in neither list, being neither an ".opx" picture nor a 16-colour bitmap, so
  // without this test its name would count as unknown.
  if (name == PICTURE_WINDOW_ICON.name) return PICTURE_WINDOW_ICON;
  // A caller has to check the returned name for null before using it as a string; the zero sizes
  // alone raise no error.
  return {nullptr, 0, 0};
}

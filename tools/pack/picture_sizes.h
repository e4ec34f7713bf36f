// The sizes of the logo, title, story and staff-roll pictures: the one table the generator
// draws them at and the pack tests check them against.
#pragma once

#include <string_view>

namespace pack {

struct PictureSize {
  const char* name;
  int w, h;
};

// The endings use the largest size that keeps each picture on the screen where it is drawn.
inline constexpr PictureSize kScenePictureSizes[] = {
    {"sorin.opx", 256, 168},    {"tufiru01.opx", 360, 322}, {"n_title1.opx", 600, 280},
    {"n_title3.opx", 120, 64},  {"n_title4.opx", 120, 64},  {"n_title5.opx", 120, 64},
    {"tufiru02.opx", 540, 480}, {"gameover.opx", 352, 320}, {"logo_g_o.opx", 568, 136},
    {"n02_01.opx", 192, 400},   {"n02_02.opx", 256, 400},   {"n01_01.opx", 192, 360},
    {"n01_02.opx", 256, 360},   {"n_opg01.opx", 428, 400},  {"n_opg02.opx", 504, 400},
    {"n_opg03.opx", 500, 400},  {"n_opg04.opx", 456, 400},  {"n_opg05.opx", 416, 400},
    {"n_opg06.opx", 456, 400},  {"n_opg07.opx", 432, 480},  {"n_opg08.opx", 432, 480},
    {"n_opg09.opx", 120, 88},   {"n_opg10.opx", 456, 405},  {"n_opg11.opx", 368, 400},
    {"n_opg12.opx", 560, 289},  {"n_opg13.opx", 562, 402},  {"n_opg14.opx", 520, 455},
    {"n_opg15.opx", 520, 428},  {"n_opg16.opx", 496, 440},  {"n_opg17.opx", 608, 440},
    {"n_opg18.opx", 440, 360},  {"nnnn01.opx", 528, 480},   {"nnnn02.opx", 480, 420},
    {"nnnn03.opx", 508, 440},   {"tufied01.opx", 344, 480}, {"tufied02.opx", 360, 360},
    {"tufied03.opx", 432, 300}, {"tufied04.opx", 96, 400},  {"gamesc01.opx", 400, 300},
    {"gamesc02.opx", 400, 300}, {"gamesc03.opx", 400, 300}, {"gamesc04.opx", 320, 240},
};

// The size of a scene picture by file name; {name, 0, 0} when it is not in the table.
constexpr PictureSize scene_picture_size(std::string_view name) {
  for (const PictureSize& s : kScenePictureSizes)
    if (name == s.name) return s;
  return {nullptr, 0, 0};
}

}  // namespace pack

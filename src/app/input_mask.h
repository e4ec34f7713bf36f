// The one-byte input mask: one bit for each direction and button, several held at once.
#pragma once

#include <cstdint>

using InputMask = uint8_t;

constexpr InputMask INPUT_UP = 0x01;
constexpr InputMask INPUT_RIGHT = 0x02;
constexpr InputMask INPUT_DOWN = 0x04;
constexpr InputMask INPUT_LEFT = 0x08;
constexpr InputMask INPUT_A = 0x10;  // confirm
constexpr InputMask INPUT_B = 0x20;
constexpr InputMask INPUT_C = 0x40;  // cancel
constexpr InputMask INPUT_D = 0x80;  // modifier

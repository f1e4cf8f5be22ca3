// The window's measures in pixels at the dpi the tests run at, written down by hand from the
// window table's twips: 15 twips make a pixel at 96 dpi and 10 at 144, each edge rounded on its
// own, a half up; a painter button stands inside the frame, at the frame's place plus its own.
#pragma once

#include <windows.h>

#include <array>
#include <ostream>

#include "window/window_layout.h"

namespace kartini::testing {

struct ExpectedClientSize {
  int dots_per_inch;
  LONG width;
  LONG height;
};

inline constexpr std::array<ExpectedClientSize, 2> kExpectedClientSizes = {{
    {96, 461, 421},
    {144, 692, 632},
}};

// The font's lfHeight: 12 points, as pixels of the character's em, negative.
struct ExpectedFontHeight {
  int dots_per_inch;
  LONG height;
};

inline constexpr std::array<ExpectedFontHeight, 2> kExpectedFontHeights = {{
    {96, -16},
    {144, -24},
}};

// Where a control stands in the window's client area.
struct Place {
  LONG left;
  LONG top;
  LONG width;
  LONG height;
  bool operator==(const Place&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Place& place) {
  return out << "{" << place.left << ", " << place.top << ", " << place.width << " x "
             << place.height << "}";
}

struct ExpectedPlace {
  window::ControlName name;
  int index;
  Place at_96_dpi;
  Place at_144_dpi;
};

// clang-format off
inline constexpr std::array<ExpectedPlace, 23> kExpectedPlaces = [] {
  using enum window::ControlName;
  return std::array<ExpectedPlace, 23>{{
    // name, index, {left, top, width, height} at 96 dpi, the same at 144 dpi
    {kLabel1, 0, {8, 0, 425, 25}, {12, 0, 638, 38}},
    {kFrame1, 0, {8, 24, 209, 289}, {12, 36, 314, 434}},
    {kOption1, 0, {16, 48, 193, 19}, {24, 72, 290, 29}},
    {kOption1, 1, {16, 64, 193, 19}, {24, 96, 290, 29}},
    {kOption1, 2, {16, 80, 193, 19}, {24, 120, 290, 29}},
    {kOption1, 3, {16, 96, 193, 19}, {24, 144, 290, 29}},
    {kOption1, 4, {16, 112, 193, 19}, {24, 168, 290, 29}},
    {kOption1, 5, {16, 128, 193, 19}, {24, 192, 290, 29}},
    {kOption1, 6, {16, 144, 193, 19}, {24, 216, 290, 29}},
    {kOption1, 7, {16, 160, 193, 19}, {24, 240, 290, 29}},
    {kOption1, 8, {16, 176, 193, 19}, {24, 264, 290, 29}},
    {kOption1, 9, {16, 192, 193, 19}, {24, 288, 290, 29}},
    {kOption1, 10, {16, 208, 193, 19}, {24, 312, 290, 29}},
    {kOption1, 11, {16, 224, 193, 19}, {24, 336, 290, 29}},
    {kOption1, 12, {16, 240, 193, 19}, {24, 360, 290, 29}},
    {kOption1, 13, {16, 256, 193, 19}, {24, 384, 290, 29}},
    {kOption1, 14, {16, 272, 193, 19}, {24, 408, 290, 29}},
    {kOption1, 15, {16, 288, 193, 19}, {24, 432, 290, 29}},
    {kLabel1, 1, {224, 40, 225, 25}, {336, 60, 338, 38}},
    {kList1, 0, {224, 64, 225, 232}, {336, 96, 338, 348}},
    {kList1, 1, {192, 264, 33, 61}, {288, 396, 50, 92}},
    {kText1, 0, {8, 320, 449, 97}, {12, 480, 674, 146}},
    {kText1, 1, {40, 344, 449, 121}, {60, 516, 674, 182}},
  }};
}();
// clang-format on

}  // namespace kartini::testing

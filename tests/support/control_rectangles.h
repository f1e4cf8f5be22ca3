// Where every control of the window stands in its client area, in pixels, written down by hand
// from the window table's twips (1440 to the inch): each edge is rounded to the nearest pixel on
// its own, a half up, and a width or height is the difference of the rounded edges, so that
// controls that touch at one scale touch at every scale; a painter button stands inside the
// frame, at the frame's place plus its own. At 100 and 110 dpi a width rounded on its own would
// differ. Toolkit-free: each window's tests read it through their own small adapter.
#pragma once

#include <array>
#include <ostream>

#include "window/window_layout.h"

namespace kartini::window {

inline void PrintTo(const PixelRect& rect, std::ostream* out) {
  *out << "{" << rect.left << ", " << rect.top << ", " << rect.width << " x " << rect.height << "}";
}

}  // namespace kartini::window

namespace kartini::testing {

// The dpi the table is written for, in the order of the columns below.
inline constexpr std::array<int, 4> kTabledDotsPerInch = {96, 100, 110, 144};

struct ClientSize {
  int width;
  int height;
};

inline constexpr std::array<ClientSize, 4> kExpectedClientSize = {{
    {461, 421},
    {480, 439},
    {528, 482},
    {692, 632},
}};

struct ExpectedRectangles {
  window::ControlName name;
  int index;
  // {left, top, width, height} at each dpi of kTabledDotsPerInch.
  std::array<window::PixelRect, 4> at;
};

// clang-format off
inline constexpr std::array<ExpectedRectangles, 23> kExpectedRectangles = [] {
  using enum window::ControlName;
  return std::array<ExpectedRectangles, 23>{{
    // name, index, at 96, 100, 110 and 144 dpi
    {kLabel1, 0, {{{8, 0, 425, 25}, {8, 0, 443, 26}, {9, 0, 487, 29}, {12, 0, 638, 38}}}},
    {kFrame1, 0, {{{8, 24, 209, 289}, {8, 25, 218, 301}, {9, 28, 240, 331}, {12, 36, 314, 434}}}},
    {kOption1, 0, {{{16, 48, 193, 19}, {16, 50, 201, 20}, {18, 56, 221, 21}, {24, 72, 290, 29}}}},
    {kOption1, 1, {{{16, 64, 193, 19}, {16, 67, 201, 19}, {18, 74, 221, 22}, {24, 96, 290, 29}}}},
    {kOption1, 2, {{{16, 80, 193, 19}, {16, 83, 201, 20}, {18, 92, 221, 22}, {24, 120, 290, 29}}}},
    {kOption1, 3, {{{16, 96, 193, 19}, {16, 100, 201, 20}, {18, 111, 221, 21}, {24, 144, 290, 29}}}},
    {kOption1, 4, {{{16, 112, 193, 19}, {16, 117, 201, 19}, {18, 129, 221, 22}, {24, 168, 290, 29}}}},
    {kOption1, 5, {{{16, 128, 193, 19}, {16, 133, 201, 20}, {18, 147, 221, 22}, {24, 192, 290, 29}}}},
    {kOption1, 6, {{{16, 144, 193, 19}, {16, 150, 201, 20}, {18, 166, 221, 21}, {24, 216, 290, 29}}}},
    {kOption1, 7, {{{16, 160, 193, 19}, {16, 167, 201, 19}, {18, 184, 221, 22}, {24, 240, 290, 29}}}},
    {kOption1, 8, {{{16, 176, 193, 19}, {16, 183, 201, 20}, {18, 202, 221, 22}, {24, 264, 290, 29}}}},
    {kOption1, 9, {{{16, 192, 193, 19}, {16, 200, 201, 20}, {18, 221, 221, 21}, {24, 288, 290, 29}}}},
    {kOption1, 10, {{{16, 208, 193, 19}, {16, 217, 201, 19}, {18, 239, 221, 22}, {24, 312, 290, 29}}}},
    {kOption1, 11, {{{16, 224, 193, 19}, {16, 233, 201, 20}, {18, 257, 221, 22}, {24, 336, 290, 29}}}},
    {kOption1, 12, {{{16, 240, 193, 19}, {16, 250, 201, 20}, {18, 276, 221, 21}, {24, 360, 290, 29}}}},
    {kOption1, 13, {{{16, 256, 193, 19}, {16, 267, 201, 19}, {18, 294, 221, 22}, {24, 384, 290, 29}}}},
    {kOption1, 14, {{{16, 272, 193, 19}, {16, 283, 201, 20}, {18, 312, 221, 22}, {24, 408, 290, 29}}}},
    {kOption1, 15, {{{16, 288, 193, 19}, {16, 300, 201, 20}, {18, 331, 221, 21}, {24, 432, 290, 29}}}},
    {kLabel1, 1, {{{224, 40, 225, 25}, {233, 42, 235, 26}, {257, 46, 257, 28}, {336, 60, 338, 38}}}},
    {kList1, 0, {{{224, 64, 225, 232}, {233, 67, 235, 241}, {257, 73, 257, 266}, {336, 96, 338, 348}}}},
    {kList1, 1, {{{192, 264, 33, 61}, {200, 275, 34, 64}, {220, 303, 38, 69}, {288, 396, 50, 92}}}},
    {kText1, 0, {{{8, 320, 449, 97}, {8, 333, 468, 101}, {9, 367, 515, 111}, {12, 480, 674, 146}}}},
    {kText1, 1, {{{40, 344, 449, 121}, {42, 358, 467, 126}, {46, 394, 514, 139}, {60, 516, 674, 182}}}},
  }};
}();
// clang-format on

}  // namespace kartini::testing

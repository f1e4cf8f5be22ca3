// The window's measures in pixels at the dpi the tests run at, for the Win32 tests: the rectangles
// and client sizes read from the one table of control rectangles
// (tests/support/control_rectangles.h, which the build writes from control_rectangles.json), and
// the font's height, Win32's own.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <optional>

#include "tests/support/control_rectangles.h"
#include "window/window_layout.h"

namespace kartini::testing {

// The table's column for a dpi; nothing when the table has none.
constexpr std::optional<std::size_t> TabledColumn(int dots_per_inch) {
  for (std::size_t column = 0; column < kTabledDotsPerInch.size(); ++column) {
    if (kTabledDotsPerInch[column] == dots_per_inch) {
      return column;
    }
  }
  return std::nullopt;
}

// Where a window's control stands in its client area, as the table writes it.
inline window::PixelRect PlaceOf(const RECT& rect) {
  return {static_cast<int>(rect.left), static_cast<int>(rect.top),
          static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top)};
}

// The font's lfHeight: 12 points, as pixels of the character's em, negative.
struct ExpectedFontHeight {
  int dots_per_inch;
  LONG height;
};

inline constexpr std::array<ExpectedFontHeight, 2> kExpectedFontHeights = {{
    {96, -16},
    {144, -24},
}};

}  // namespace kartini::testing

// The colour of text and marks drawn on the fixed light backgrounds of the window table (labels,
// frame, painter buttons). Those backgrounds do not follow the system's colour scheme, so neither
// may the text on them: under a dark or high-contrast scheme the system's text colour is light
// and would vanish on them.
#pragma once

#include <windows.h>

namespace kartini::window::win32 {

inline constexpr COLORREF kTextOnFixedColour = RGB(0, 0, 0);

}  // namespace kartini::window::win32

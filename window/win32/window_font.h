// The one font of the window and every control on it, from the window table's description.
#pragma once

#include <windows.h>

#include "window/window_layout.h"

namespace kartini::window::win32 {

// Asked for beside the family name: where the family is missing, the system is to substitute a
// proportional serif face, not whatever face it likes best.
inline constexpr BYTE kFontPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;

// The font at the height its points make at the given dpi, smoothed as the system smooths text
// (the default quality); the caller deletes it.
HFONT CreateWindowFont(const FontSpec& font, int dots_per_inch);

}  // namespace kartini::window::win32

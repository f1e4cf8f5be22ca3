// The one font of the window and every control on it, from the window table's description, and
// the dpi it is scaled to.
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

// The dpi the system draws text at, which the font and the window are scaled to.
int ScreenDotsPerInch();

// The height of a line of text in `font`, in pixels.
int FontHeight(HFONT font);

}  // namespace kartini::window::win32

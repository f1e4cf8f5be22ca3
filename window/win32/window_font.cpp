#include "window/win32/window_font.h"

#include "window/win32/wide_text.h"

namespace kartini::window::win32 {

HFONT CreateWindowFont(const FontSpec& font, int dots_per_inch) {
  return CreateFontW(-MulDiv(font.points, dots_per_inch, 72), 0, 0, 0, font.weight, FALSE, FALSE,
                     FALSE, static_cast<BYTE>(font.charset), OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, kFontPitchAndFamily,
                     ToWide(font.family).c_str());
}

}  // namespace kartini::window::win32

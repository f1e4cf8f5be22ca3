/*
 * Turns the window table's font description into a GDI font scaled to a dpi, and reads the
 * screen's dpi and a font's line height, each through a screen device context that ScreenDc holds
 * only for that call.
 */
#include "window/win32/window_font.h"

#include "window/win32/gdi_object.h"
#include "window/win32/wide_text.h"

namespace kartini::window::win32 {

HFONT CreateWindowFont(const FontSpec& font, int dots_per_inch) {
  // A negative height asks GDI for the character height rather than the cell height; 12 points at
  // 96 dpi gives MulDiv(12, 96, 72) = 16, so -16.
  return CreateFontW(-MulDiv(font.points, dots_per_inch, 72), 0, 0, 0, font.weight, FALSE, FALSE,
                     FALSE, static_cast<BYTE>(font.charset), OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, kFontPitchAndFamily,
                     ToWide(font.family).c_str());
}

int ScreenDotsPerInch() {
  const ScreenDc screen;
  return GetDeviceCaps(screen.get(), LOGPIXELSY);
}

int FontHeight(HFONT font) {
  const ScreenDc screen;
  const HGDIOBJ old_font = SelectObject(screen.get(), font);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(screen.get(), &metrics);
  SelectObject(screen.get(), old_font);
  return metrics.tmHeight;
}

}  // namespace kartini::window::win32

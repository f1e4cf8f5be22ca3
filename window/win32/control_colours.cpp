/*
 * Answers each control's colour request with a text colour, a background colour and a fill brush,
 * keeps the window's background brush, and caches one brush per table colour.
 */
#include "window/win32/control_colours.h"

#include "window/win32/colour_ref.h"
#include "window/win32/text_colours.h"

namespace kartini::window::win32 {

ControlColours::ControlColours()
    : background_(CreateSolidBrush(ToColorRef(kMainWindow.background))) {}

HBRUSH ControlColours::ForControl(UINT message, HDC dc, const ControlSpec& definition) {
  // Checked first, so under high contrast a control with a table colour takes the button face and
  // text instead.
  if (definition.background && system_colours_) {
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
  }
  if (definition.background) {
    const COLORREF colour = ToColorRef(*definition.background);
    SetTextColor(dc, kTextOnFixedColour);
    SetBkColor(dc, colour);
    return BrushOf(colour);
  }
  // A locked edit asks as a static does, which would grey it; it keeps an edit field's colours.
  if (message == WM_CTLCOLORSTATIC && definition.kind == ControlKind::kTextBox) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
  }
  return nullptr;
}

// A linear search of the cache; a colour not yet seen gets a new brush that lives as long as this
// object.
HBRUSH ControlColours::BrushOf(COLORREF colour) {
  for (const ColourBrush& known : brushes_) {
    if (known.colour == colour) {
      return known.brush.get();
    }
  }
  brushes_.push_back({colour, GdiObject<HBRUSH>(CreateSolidBrush(colour))});
  return brushes_.back().brush.get();
}

}  // namespace kartini::window::win32

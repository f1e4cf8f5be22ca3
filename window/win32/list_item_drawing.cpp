#include "window/win32/list_item_drawing.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "window/contrast.h"
#include "window/win32/colour_ref.h"
#include "window/win32/control_text.h"
#include "window/win32/gdi_object.h"
#include "window/win32/wide_text.h"
#include "window/win32/window_font.h"
#include "window/window_layout.h"

namespace kartini::window::win32 {

COLORREF ReadableOn(COLORREF preferred, double enough,
                    std::initializer_list<COLORREF> backgrounds) {
  // GDI draws the colours exactly as given, so no margin for rounding is needed.
  const auto weakest = [&](COLORREF colour) {
    double ratio = 21.0;
    for (const COLORREF background : backgrounds) {
      ratio = std::min(ratio, ContrastRatio(ToRgb(colour), ToRgb(background)));
    }
    return ratio;
  };
  if (weakest(preferred) >= enough) {
    return preferred;
  }
  const COLORREF black = RGB(0, 0, 0);
  const COLORREF white = RGB(255, 255, 255);
  return weakest(black) >= weakest(white) ? black : white;
}

void MeasureListItem(MEASUREITEMSTRUCT& item, HFONT font) {
  item.itemHeight = static_cast<UINT>(FontHeight(font));
}

void DrawListItem(const DRAWITEMSTRUCT& item, int dots_per_inch) {
  if (item.CtlType != ODT_LISTBOX || item.itemID == static_cast<UINT>(-1)) {
    return;
  }
  // With the keyboard focus in the list, the chosen title has the strong highlight and a solid
  // frame that stands out from the highlight and from the list around it; without the focus, a
  // quiet highlight and no frame, so that Tab into the list is seen at once. Some schemes (Wine's
  // own among them) put white titles on a light blue highlight.
  const bool focused = GetFocus() == item.hwndItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const COLORREF field = GetSysColor(COLOR_WINDOW);
  COLORREF background = field;
  COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  if (selected && focused) {
    background = GetSysColor(COLOR_HIGHLIGHT);
    text = ReadableOn(GetSysColor(COLOR_HIGHLIGHTTEXT), kTextContrast, {background});
  } else if (selected) {
    background = GetSysColor(COLOR_BTNFACE);
    if (background == field) {
      background = GetSysColor(COLOR_HIGHLIGHT);
    }
    text = ReadableOn(GetSysColor(COLOR_BTNTEXT), kTextContrast, {background});
  } else {
    text = ReadableOn(text, kTextContrast, {background});
  }

  const std::wstring title =
      ToWide(ListItem(item.hwndItem, static_cast<std::int16_t>(item.itemID)));
  HDC dc = item.hDC;
  const COLORREF old_text = SetTextColor(dc, text);
  const COLORREF old_background = SetBkColor(dc, background);
  // The same space before the title as a list box leaves, which the title tips reckon with.
  ExtTextOutW(dc, item.rcItem.left + 2, item.rcItem.top, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem,
              title.c_str(), static_cast<UINT>(title.size()), nullptr);
  SetBkColor(dc, old_background);
  SetTextColor(dc, old_text);

  if (focused && (item.itemState & ODS_FOCUS) != 0) {
    const COLORREF frame_colour =
        ReadableOn(GetSysColor(COLOR_WINDOWTEXT), kIndicatorContrast, {background, field});
    GdiObject<HBRUSH> frame(CreateSolidBrush(frame_colour));
    RECT edge = item.rcItem;
    const int thickness = std::max(1, MulDiv(1, dots_per_inch, kReferenceDotsPerInch));
    for (int k = 0; k < thickness; ++k) {
      FrameRect(dc, &edge, frame.get());
      InflateRect(&edge, -1, -1);
    }
  }
}

}  // namespace kartini::window::win32

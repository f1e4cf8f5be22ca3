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

namespace {

// The weakest contrast of `colour` against any of `backgrounds`.
double WeakestContrast(COLORREF colour, std::initializer_list<COLORREF> backgrounds) {
  double ratio = 21.0;
  for (const COLORREF background : backgrounds) {
    ratio = std::min(ratio, ContrastRatio(ToRgb(colour), ToRgb(background)));
  }
  return ratio;
}

// `from` moved `step` 255ths of the way to `to`, channel by channel.
COLORREF Mix(COLORREF from, COLORREF to, int step) {
  const auto channel = [step](BYTE a, BYTE b) {
    return static_cast<BYTE>((a * (255 - step) + b * step + 127) / 255);
  };
  return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
             channel(GetBValue(from), GetBValue(to)));
}

}  // namespace

COLORREF ReadableOn(COLORREF preferred, double enough,
                    std::initializer_list<COLORREF> backgrounds) {
  // GDI draws the colours exactly as given, so no margin for rounding is needed.
  if (WeakestContrast(preferred, backgrounds) >= enough) {
    return preferred;
  }
  const COLORREF black = RGB(0, 0, 0);
  const COLORREF white = RGB(255, 255, 255);
  const COLORREF extreme =
      WeakestContrast(black, backgrounds) >= WeakestContrast(white, backgrounds) ? black : white;
  if (WeakestContrast(extreme, backgrounds) >= enough) {
    return extreme;
  }
  // Between a dark and a light background (a high-contrast scheme's black field and bright
  // highlight), a grey between them may stand apart from both where neither black nor white does.
  COLORREF best = extreme;
  for (int level = 1; level < 255; ++level) {
    const COLORREF grey = RGB(level, level, level);
    if (WeakestContrast(grey, backgrounds) > WeakestContrast(best, backgrounds)) {
      best = grey;
    }
  }
  return best;
}

COLORREF QuietHighlight(COLORREF field, COLORREF highlight, COLORREF face) {
  const COLORREF black = RGB(0, 0, 0);
  const COLORREF white = RGB(255, 255, 255);
  const auto stands_out = [&](COLORREF fill) {
    return WeakestContrast(fill, {field, highlight}) >= kIndicatorContrast &&
           std::max(WeakestContrast(black, {fill}), WeakestContrast(white, {fill})) >=
               kTextContrast;
  };
  if (stands_out(face)) {
    return face;
  }
  // The highlight's own hue, darker or lighter by as little as it takes: the fewest steps first,
  // and of two the same number of steps away, the darker one.
  COLORREF best = face;
  for (int step = 1; step <= 255; ++step) {
    for (const COLORREF fill : {Mix(highlight, black, step), Mix(highlight, white, step)}) {
      if (stands_out(fill)) {
        return fill;
      }
      if (WeakestContrast(fill, {field, highlight}) > WeakestContrast(best, {field, highlight})) {
        best = fill;
      }
    }
  }
  return best;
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
  // own among them) put white titles on a light blue highlight. The quiet highlight still stands
  // out from the list, so that the titles of the chosen painter are seen while the focus is in
  // the painter group.
  const bool focused = GetFocus() == item.hwndItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const COLORREF field = GetSysColor(COLOR_WINDOW);
  COLORREF background = field;
  COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  if (selected && focused) {
    background = GetSysColor(COLOR_HIGHLIGHT);
    text = ReadableOn(GetSysColor(COLOR_HIGHLIGHTTEXT), kTextContrast, {background});
  } else if (selected) {
    background = QuietHighlight(field, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_BTNFACE));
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

// The painting list's items, which the window draws itself: the chosen title shows whether the
// list has the keyboard focus, and every title reads well in whatever colour scheme the system
// has.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace kartini::window::win32 {

// The scheme's own colour where it reads well enough (a contrast ratio of at least `enough`) on
// every background given; otherwise black or white, whichever reads better, or where neither
// reads well enough, the grey that stands apart from them best.
COLORREF ReadableOn(COLORREF preferred, double enough, std::initializer_list<COLORREF> backgrounds);

// The fill of the chosen title while the list does not have the keyboard focus: it stands out at
// 3:1 from the list's `field` and from the strong `highlight` the title has with the focus, and
// black or white text reads on it at 4.5:1. The scheme's button `face` where it does all that;
// otherwise the highlight darkened or lightened as little as it takes; where no colour does it
// all, the one that comes closest.
COLORREF QuietHighlight(COLORREF field, COLORREF highlight, COLORREF face);

// As tall as a list box makes the items it draws itself: the height of `font`. Asked while the
// list is being created, before it has its font.
void MeasureListItem(MEASUREITEMSTRUCT& item, HFONT font);

// One item: the title, its highlight and, with the keyboard focus, its frame, as thick as a pixel
// at 96 dpi is at `dots_per_inch`.
void DrawListItem(const DRAWITEMSTRUCT& item, int dots_per_inch);

}  // namespace kartini::window::win32

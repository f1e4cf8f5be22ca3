// The painting list's items, which the window draws itself: the chosen title shows whether the
// list has the keyboard focus, and every title reads well in whatever colour scheme the system
// has.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace kartini::window::win32 {

// The scheme's own colour where it reads well enough (a contrast ratio of at least `enough`) on
// every background given; otherwise black or white, whichever reads better.
COLORREF ReadableOn(COLORREF preferred, double enough, std::initializer_list<COLORREF> backgrounds);

// As tall as a list box makes the items it draws itself: the height of `font`. Asked while the
// list is being created, before it has its font.
void MeasureListItem(MEASUREITEMSTRUCT& item, HFONT font);

// One item: the title, its highlight and, with the keyboard focus, its frame, as thick as a pixel
// at 96 dpi is at `dots_per_inch`.
void DrawListItem(const DRAWITEMSTRUCT& item, int dots_per_inch);

}  // namespace kartini::window::win32

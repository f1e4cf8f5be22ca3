#include "window/win32/painter_group.h"

#include <commctrl.h>

#include <algorithm>

#include "window/win32/text_colours.h"

namespace kartini::window::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

PainterGroup::PainterGroup(HWND window, std::span<const HWND> buttons, COLORREF colour)
    : window_(window),
      buttons_(buttons.begin(), buttons.end()),
      colour_(colour),
      text_colour_(kTextOnFixedColour),
      brush_(CreateSolidBrush(colour)) {
  for (HWND button : buttons_) {
    SetWindowSubclass(button, &PainterGroup::ButtonProcedure, kSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
  }
}

PainterGroup::~PainterGroup() {
  for (HWND button : buttons_) {
    if (IsWindow(button)) {
      RemoveWindowSubclass(button, &PainterGroup::ButtonProcedure, kSubclassId);
    }
  }
  DeleteObject(brush_);
}

bool PainterGroup::Holds(HWND control) const {
  return std::find(buttons_.begin(), buttons_.end(), control) != buttons_.end();
}

void PainterGroup::SetColours(COLORREF fill, COLORREF text) {
  if (fill != colour_) {
    DeleteObject(brush_);
    brush_ = CreateSolidBrush(fill);
    colour_ = fill;
  }
  text_colour_ = text;
}

HBRUSH PainterGroup::ButtonColours(HDC dc) const {
  SetTextColor(dc, text_colour_);
  SetBkColor(dc, colour_);
  SetBkMode(dc, TRANSPARENT);
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

RECT PainterGroup::PlaceOf(HWND button) const {
  RECT place = {};
  GetWindowRect(button, &place);
  MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

RECT PainterGroup::Area() const {
  RECT area = {};
  for (HWND button : buttons_) {
    if (IsWindowVisible(button)) {
      const RECT place = PlaceOf(button);
      UnionRect(&area, &area, &place);
    }
  }
  return area;
}

void PainterGroup::Paint(HDC dc) const {
  const RECT area = Area();
  RECT dirty = {};
  GetClipBox(dc, &dirty);
  RECT overlap = {};
  if (!IntersectRect(&overlap, &area, &dirty)) {
    return;
  }
  // The group is composed off screen: the painter colour under every button, then each button's
  // mark and caption drawn over what is already there, top to bottom. A button draws itself only
  // at its own origin, so each draws into a copy of its own rectangle, which is then put back.
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  HDC group = CreateCompatibleDC(dc);
  HBITMAP group_bitmap = CreateCompatibleBitmap(dc, width, height);
  HGDIOBJ old_group_bitmap = SelectObject(group, group_bitmap);
  // No button is larger than the group.
  HDC button_dc = CreateCompatibleDC(dc);
  HBITMAP button_bitmap = CreateCompatibleBitmap(dc, width, height);
  HGDIOBJ old_button_bitmap = SelectObject(button_dc, button_bitmap);

  // What is there already, for the gaps between buttons that are hidden.
  BitBlt(group, 0, 0, width, height, dc, area.left, area.top, SRCCOPY);
  for (HWND button : buttons_) {
    if (IsWindowVisible(button)) {
      RECT place = PlaceOf(button);
      OffsetRect(&place, -area.left, -area.top);
      FillRect(group, &place, brush_);
    }
  }
  for (HWND button : buttons_) {
    if (!IsWindowVisible(button)) {
      continue;
    }
    RECT place = PlaceOf(button);
    OffsetRect(&place, -area.left, -area.top);
    const int button_width = place.right - place.left;
    const int button_height = place.bottom - place.top;
    BitBlt(button_dc, 0, 0, button_width, button_height, group, place.left, place.top, SRCCOPY);
    SendMessageW(button, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(button_dc), PRF_CLIENT);
    BitBlt(group, place.left, place.top, button_width, button_height, button_dc, 0, 0, SRCCOPY);
  }
  BitBlt(dc, area.left, area.top, width, height, group, 0, 0, SRCCOPY);

  SelectObject(button_dc, old_button_bitmap);
  DeleteObject(button_bitmap);
  DeleteDC(button_dc);
  SelectObject(group, old_group_bitmap);
  DeleteObject(group_bitmap);
  DeleteDC(group);
}

void PainterGroup::RepaintBehind(HWND button) const {
  const RECT place = PlaceOf(button);
  // The window alone repaints: the buttons' own WM_PAINT draws nothing.
  RedrawWindow(window_, &place, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN);
}

LRESULT CALLBACK PainterGroup::ButtonProcedure(HWND button, UINT message, WPARAM wparam,
                                               LPARAM lparam, UINT_PTR, DWORD_PTR group_address) {
  const auto* group = reinterpret_cast<const PainterGroup*>(group_address);
  // Whatever made the button due for painting (a change of check, of the pressed look, of
  // focus), the window paints it again, with its neighbours and the colour behind them.
  if (message == WM_PAINT) {
    PAINTSTRUCT paint = {};
    BeginPaint(button, &paint);
    EndPaint(button, &paint);
    group->RepaintBehind(button);
    return 0;
  }
  return DefSubclassProc(button, message, wparam, lparam);
}

}  // namespace kartini::window::win32

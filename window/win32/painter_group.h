// The painter buttons stand 16 pixels apart but are 19 pixels tall (at 96 dpi), so each overlaps
// the next by three pixels. A button that fills its own background would wipe out the tails of the
// letters of the button above it, or the accents of the one below. So the buttons fill nothing:
// the window paints the painter colour once behind the whole group, and then every button's mark
// and caption on top of it, in one pass.
#pragma once

#include <windows.h>

#include <span>
#include <vector>

namespace kartini::window::win32 {

class PainterGroup {
 public:
  // The buttons must be children of `window`; the group takes over their painting until it is
  // destroyed.
  PainterGroup(HWND window, std::span<const HWND> buttons, COLORREF colour);
  ~PainterGroup();
  PainterGroup(const PainterGroup&) = delete;
  PainterGroup& operator=(const PainterGroup&) = delete;

  bool Holds(HWND control) const;
  // The colour behind the buttons and of their captions from now on; the table's are the painter
  // colour and black.
  void SetColours(COLORREF fill, COLORREF text);
  // The answer to a button's WM_CTLCOLORSTATIC or WM_CTLCOLORBTN: draw on what is there, in the
  // text colour, and fill nothing.
  HBRUSH ButtonColours(HDC dc) const;
  // Paints the group into the window's own device context (in WM_PAINT).
  void Paint(HDC dc) const;

 private:
  static LRESULT CALLBACK ButtonProcedure(HWND button, UINT message, WPARAM wparam, LPARAM lparam,
                                          UINT_PTR id, DWORD_PTR group_address);
  RECT PlaceOf(HWND button) const;
  // The rectangle that the visible buttons cover together, in the window's client coordinates.
  RECT Area() const;
  void RepaintBehind(HWND button) const;

  HWND window_;
  std::vector<HWND> buttons_;
  COLORREF colour_;
  COLORREF text_colour_;
  HBRUSH brush_;
};

}  // namespace kartini::window::win32

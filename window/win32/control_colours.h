// The colours the window paints with: its own background, and the colours each control of the
// table asks for (WM_CTLCOLOR...), the table's or, under high contrast, the system's. The painter
// group answers for its buttons itself.
#pragma once

#include <windows.h>

#include <vector>

#include "window/win32/gdi_object.h"
#include "window/window_layout.h"

namespace kartini::window::win32 {

class ControlColours {
 public:
  ControlColours();

  // Under high contrast every control takes the system's colours instead of the table's: the
  // window and its labels the button face and text, the fields the window's.
  void UseSystemColours(bool on) { system_colours_ = on; }
  bool UsesSystemColours() const { return system_colours_; }

  // The window's background, behind every control.
  HBRUSH Background() const {
    return system_colours_ ? GetSysColorBrush(COLOR_BTNFACE) : background_.get();
  }

  // Sets the text and background colours of the control of `definition` on `dc` and gives the
  // brush it fills with; nullptr where the platform's own answer stands. `message` is the
  // WM_CTLCOLOR... the control sent.
  HBRUSH ForControl(UINT message, HDC dc, const ControlSpec& definition);

 private:
  struct ColourBrush {
    COLORREF colour;
    GdiObject<HBRUSH> brush;
  };

  HBRUSH BrushOf(COLORREF colour);

  bool system_colours_ = false;
  GdiObject<HBRUSH> background_;
  // One brush for each background colour of the table.
  std::vector<ColourBrush> brushes_;
};

}  // namespace kartini::window::win32

// The Win32 control identifier of each control of the window table, so that the window, and tests
// driving it from outside, name the same control the same way: each control array has its own
// hundred, and a control's index is added to it. All stay clear of IDOK and IDCANCEL, which the
// dialog manager sends for Enter and Escape.
#pragma once

#include "window/window_layout.h"

namespace kartini::window::win32 {

constexpr int ControlId(ControlName name, int index) {
  using enum ControlName;
  int base = 0;
  switch (name) {
    case kLabel1:
      base = 100;
      break;
    case kFrame1:
      base = 200;
      break;
    case kOption1:
      base = 300;
      break;
    case kList1:
      base = 400;
      break;
    case kText1:
      base = 500;
      break;
  }
  return base + index;
}

// The window's own child that tells screen readers each result; not a control of the table.
inline constexpr int kResultAlertId = 600;

// The class name of the main window, by which it can be found.
inline constexpr wchar_t kMainWindowClass[] = L"KartiniMainWindow";

}  // namespace kartini::window::win32

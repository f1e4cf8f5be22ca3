// The main window of the program, built in the test's own process and shown on the screen, for
// tests that look at its pixels or hover over it.
#pragma once

#include <windows.h>

#include "window/win32/main_window.h"
#include "window/window_layout.h"

namespace kartini::testing {

class ShownWindow {
 public:
  ShownWindow();
  ~ShownWindow();
  ShownWindow(const ShownWindow&) = delete;
  ShownWindow& operator=(const ShownWindow&) = delete;

  window::win32::MainWindow& Window() { return window_; }
  HWND Handle() const { return window_.Handle(); }
  HWND Control(window::ControlName name, int index) const;

 private:
  window::win32::MainWindow window_{GetModuleHandleW(nullptr)};
};

}  // namespace kartini::testing

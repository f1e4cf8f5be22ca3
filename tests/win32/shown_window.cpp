/*
 * Shows the window, brings it to the front and handles queued messages when built and again when
 * destroyed; controls are looked up by their ids.
 */
#include "tests/win32/shown_window.h"

#include "tests/win32/window_pixels.h"
#include "window/win32/control_ids.h"

namespace kartini::testing {

ShownWindow::ShownWindow() {
  window_.Show(SW_SHOWNORMAL);
  SetForegroundWindow(window_.Handle());
  PumpMessages();
}

ShownWindow::~ShownWindow() {
  PumpMessages();
}

HWND ShownWindow::Control(window::ControlName name, int index) const {
  return GetDlgItem(window_.Handle(), window::win32::ControlId(name, index));
}

}  // namespace kartini::testing

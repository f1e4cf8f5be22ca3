/*
 * Builds the main window in this process and drives it as its controls would. A painter click goes
 * through the button's own BM_CLICK. A title click sets the list's selection, then sends the
 * parent the LBN_SELCHANGE notification that a real list box sends.
 */
#include "tests/support/win32/window_under_test.h"

#include "tests/support/win32/message_loop.h"
#include "window/win32/control_ids.h"

namespace kartini::testing {

WindowUnderTest::WindowUnderTest(Shown shown, window::win32::HighContrastQuery high_contrast)
    : window_(GetModuleHandleW(nullptr), high_contrast) {
  if (shown == Shown::kActive) {
    window_.Show(SW_SHOWNORMAL);
    SetForegroundWindow(window_.Handle());
    PumpMessages();
  }
}

WindowUnderTest::~WindowUnderTest() {
  PumpMessages();
}

void WindowUnderTest::UserClicksPainter(int number) {
  SendMessageW(Control(window::ControlName::kOption1, number), BM_CLICK, 0, 0);
}

void WindowUnderTest::UserClicksTitle(int position) {
  HWND list = Control(window::ControlName::kList1, 0);
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(position), 0);
  SendMessageW(Handle(), WM_COMMAND,
               MAKEWPARAM(window::ControlId(window::ControlName::kList1, 0), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

}  // namespace kartini::testing

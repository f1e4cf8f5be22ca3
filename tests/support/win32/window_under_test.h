// kartini's main window built in the test's own process, for the tests that drive it with the
// messages its controls send and read it back: hidden, or shown on the screen and active.
#pragma once

#include <windows.h>

#include "tests/support/win32/main_window_readout.h"
#include "window/win32/main_window.h"
#include "window/window_layout.h"

namespace kartini::testing {

class WindowUnderTest {
 public:
  // A window that was never shown needs no screen, and Wine takes it down at once; one that was
  // shown takes Wine a moment to take down again.
  enum class Shown { kNo, kActive };

  // `high_contrast` stands in for Windows' answer, which Wine always gives as off.
  explicit WindowUnderTest(
      Shown shown = Shown::kNo,
      window::win32::HighContrastQuery high_contrast = &window::win32::SystemHighContrast);
  // Handles what the window left queued, so that nothing of it reaches the next test.
  ~WindowUnderTest();
  WindowUnderTest(const WindowUnderTest&) = delete;
  WindowUnderTest& operator=(const WindowUnderTest&) = delete;

  window::win32::MainWindow& Window() { return window_; }
  const window::win32::MainWindow& Window() const { return window_; }
  HWND Handle() const { return window_.Handle(); }
  HWND Control(window::ControlName name, int index) const {
    return ControlOf(Handle(), name, index);
  }
  int ChosenPainter() const { return ChosenPainterOf(Handle()); }

  // A user's click, as the control tells its parent of it: an option button's BM_CLICK; a list
  // box's selection moved, then its LBN_SELCHANGE, which comes even when the selection stays.
  void UserClicksPainter(int number);
  void UserClicksTitle(int position);

 private:
  window::win32::MainWindow window_;
};

}  // namespace kartini::testing

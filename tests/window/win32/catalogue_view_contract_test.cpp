// The rules every main window keeps, run against the Win32 window in the test's own process. The
// user's clicks are what the controls send their parent: BM_CLICK on a button, and a list box's
// selection change followed by its LBN_SELCHANGE.
#include <windows.h>

#include <optional>

#include "tests/support/main_window_promises.h"
#include "tests/support/win32/message_loop.h"
#include "tests/support/win32/window_pixels.h"
#include "tests/support/win32/window_under_test.h"

namespace kartini::testing {
namespace {

using enum window::ControlName;

class Win32WindowAdapter {
 public:
  Win32WindowAdapter() { EXPECT_NE(under_test_.Handle(), nullptr); }

  browser::CatalogueView& View() { return under_test_.Window(); }
  const browser::SelectionState& State() const { return under_test_.Window().SelectionState(); }
  int ChosenPainter() const { return under_test_.ChosenPainter(); }

  bool TitleInView(int position) const {
    HWND list = under_test_.Control(kList1, 0);
    RECT client = {};
    GetClientRect(list, &client);
    const auto top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    const auto height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    return position >= top && (position - top + 1) * height <= client.bottom;
  }

  void DeliverPendingEvents() { PumpMessages(); }

  void UserClicksPainter(int number) { under_test_.UserClicksPainter(number); }
  void UserClicksTitle(int position) { under_test_.UserClicksTitle(position); }

  // The edit control takes its scroll bar away, style bit and all, when it hides it.
  bool OutputHasVerticalScrollBar() const {
    return (GetWindowLongW(under_test_.Control(kText1, 0), GWL_STYLE) & WS_VSCROLL) != 0;
  }

  // The label drawn into a bitmap of its own, as it draws itself on the screen.
  std::optional<InkMargins> LabelInkMargins(int index) const {
    // A static control draws itself only while it is visible.
    ShowWindow(under_test_.Handle(), SW_SHOWNOACTIVATE);
    const WindowPixels label = WindowPixels::Printed(under_test_.Control(kLabel1, index));
    const COLORREF background = label.At(0, 0);  // a corner, away from the text
    int first = -1;
    int last = -1;
    for (int x = 0; x < label.Width(); ++x) {
      for (int y = 0; y < label.Height(); ++y) {
        if (label.At(x, y) != background) {
          first = first < 0 ? x : first;
          last = x;
          break;
        }
      }
    }
    if (first < 0) {
      return std::nullopt;
    }
    return InkMargins{first, label.Width() - 1 - last};
  }

 private:
  // Not shown but for the labels' drawing: nothing else here needs the screen.
  WindowUnderTest under_test_;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, CatalogueViewContract, Win32WindowAdapter);
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, MainWindowPromises, Win32WindowAdapter);

}  // namespace kartini::testing

// The rules every main window keeps, run against the Win32 window in the test's own process. The
// user's clicks are what the controls send their parent: BM_CLICK on a button, and a list box's
// selection change followed by its LBN_SELCHANGE.
#include <windows.h>

#include <optional>

#include "tests/support/main_window_promises.h"
#include "window/win32/control_ids.h"
#include "window/win32/main_window.h"

namespace kartini::testing {
namespace {

using window::ControlName;
using window::win32::ControlId;
using window::win32::MainWindow;

class Win32WindowAdapter {
 public:
  Win32WindowAdapter() { EXPECT_NE(window_.Handle(), nullptr); }

  browser::CatalogueView& View() { return window_; }
  const browser::SelectionState& State() const { return window_.SelectionState(); }

  int ChosenPainter() const {
    int chosen = kNoPainter;
    for (int number = 0; number < static_cast<int>(catalogue::kPainterCount); ++number) {
      if (SendMessageW(window_.Option1(number), BM_GETCHECK, 0, 0) == BST_CHECKED) {
        chosen = chosen == kNoPainter ? number : kSeveralPainters;
      }
    }
    return chosen;
  }

  bool TitleInView(int position) const {
    HWND list = window_.List1(0);
    RECT client = {};
    GetClientRect(list, &client);
    const auto top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    const auto height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    return position >= top && (position - top + 1) * height <= client.bottom;
  }

  void DeliverPendingEvents() {
    MSG message = {};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  void UserClicksPainter(int number) { SendMessageW(window_.Option1(number), BM_CLICK, 0, 0); }

  void UserClicksTitle(int position) {
    HWND list = window_.List1(0);
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(position), 0);
    SendMessageW(window_.Handle(), WM_COMMAND,
                 MAKEWPARAM(ControlId(ControlName::kList1, 0), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
  }

  // The edit control takes its scroll bar away, style bit and all, when it hides it.
  bool OutputHasVerticalScrollBar() const {
    return (GetWindowLongW(window_.Text1(0), GWL_STYLE) & WS_VSCROLL) != 0;
  }

  // The label drawn into a bitmap of its own, as it draws itself on the screen.
  std::optional<InkMargins> LabelInkMargins(int index) const {
    HWND label = window_.Label1(index);
    // A static control draws itself only while it is visible.
    ShowWindow(window_.Handle(), SW_SHOWNOACTIVATE);
    RECT client = {};
    GetClientRect(label, &client);
    const int width = client.right;
    const int height = client.bottom;
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    GdiFlush();

    const auto* pixels = static_cast<const DWORD*>(bits);
    const DWORD background = pixels[0] & 0xFFFFFF;  // a corner, away from the text
    int first = -1;
    int last = -1;
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) {
        if ((pixels[y * width + x] & 0xFFFFFF) != background) {
          first = first < 0 ? x : first;
          last = x;
          break;
        }
      }
    }
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    if (first < 0) {
      return std::nullopt;
    }
    return InkMargins{first, width - 1 - last};
  }

 private:
  // Not shown: nothing here needs the screen, and a window that was shown takes Wine a moment to
  // take down again.
  MainWindow window_{GetModuleHandleW(nullptr)};
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, CatalogueViewContract, Win32WindowAdapter);
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, MainWindowPromises, Win32WindowAdapter);

}  // namespace kartini::testing

/*
 * Reads the main window's state through its handle alone. Each control is found with GetDlgItem,
 * using the id that window::ControlId gives for a name and an index. Wide texts come back as
 * UTF-8. The painter and title readers ask the buttons and the list through ControlOf and change
 * nothing in the window.
 */
#include "tests/support/win32/main_window_readout.h"

#include <vector>

#include "catalogue/catalogue.h"
#include "window/win32/control_ids.h"
#include "window/win32/wide_text.h"

namespace kartini::testing {

HWND ControlOf(HWND main_window, window::ControlName name, int index) {
  return GetDlgItem(main_window, window::ControlId(name, index));
}

std::string TextOf(HWND control) {
  const auto length = static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
  // One more than the length, because WM_GETTEXT counts the terminating null in the buffer size
  // and would otherwise drop the last character.
  std::vector<wchar_t> text(length + 1, L'\0');
  const auto copied = static_cast<std::size_t>(
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  return window::win32::ToUtf8(std::wstring_view(text.data(), copied));
}

int ChosenPainterOf(HWND main_window) {
  int chosen = kNoPainter;
  for (int number = 0; number < static_cast<int>(catalogue::kPainterCount); ++number) {
    HWND button = ControlOf(main_window, window::ControlName::kOption1, number);
    if (SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED) {
      // A second checked button makes the answer kSeveralPainters, and it stays so. With buttons 3
      // and 7 checked, 3 is taken first, then 7 finds a value other than kNoPainter.
      chosen = chosen == kNoPainter ? number : kSeveralPainters;
    }
  }
  return chosen;
}

int SelectedTitleOf(HWND main_window) {
  const LRESULT selected =
      SendMessageW(ControlOf(main_window, window::ControlName::kList1, 0), LB_GETCURSEL, 0, 0);
  return selected == LB_ERR ? -1 : static_cast<int>(selected);
}

std::string ListItemTextOf(HWND list, int position) {
  const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(position), 0);
  if (length == LB_ERR) {
    return {};
  }
  std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(position),
                                      reinterpret_cast<LPARAM>(text.data()));
  if (copied == LB_ERR) {
    return {};
  }
  return window::win32::ToUtf8(std::wstring_view(text.data(), static_cast<std::size_t>(copied)));
}

}  // namespace kartini::testing

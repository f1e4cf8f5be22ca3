/*
 * Reads a control's text and a list box's item text, sizing each buffer from the reported length
 * plus one for the terminator.
 */
#include "window/win32/control_text.h"

#include "window/win32/wide_text.h"

namespace kartini::window::win32 {

std::wstring WindowText(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  // Trimmed to the count actually copied, so the string holds no trailing nulls.
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::string ListItem(HWND list, std::int16_t position) {
  const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(position), 0);
  if (length == LB_ERR) {
    return {};
  }
  std::wstring item(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(position),
                                      reinterpret_cast<LPARAM>(item.data()));
  // A failed copy gives an empty item rather than a buffer of nulls.
  item.resize(copied == LB_ERR ? 0 : static_cast<std::size_t>(copied));
  return ToUtf8(item);
}

}  // namespace kartini::window::win32

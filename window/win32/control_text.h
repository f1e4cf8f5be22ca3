// The texts Windows keeps in the controls: a control's own text, and a list box's items.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace kartini::window::win32 {

std::wstring WindowText(HWND control);

// The item at `position`, as UTF-8; empty where the list has none.
std::string ListItem(HWND list, std::int16_t position);

}  // namespace kartini::window::win32

// The controls of the window table, made as real STATIC, BUTTON, LISTBOX and EDIT controls on the
// window, each under its control id.
#pragma once

#include <windows.h>

#include "window/window_layout.h"

namespace kartini::window::win32 {

// Creates every control of the table on `window`, in the table's creation order, at its place at
// `dots_per_inch`, with `font`, its caption, its list items or its text, and what it tells screen
// readers.
void CreateTableControls(HWND window, HINSTANCE instance, HFONT font, int dots_per_inch);

}  // namespace kartini::window::win32

// The ids of the window's own parts that are not controls of the table, whose controls take the
// table's ids (window::ControlId).
#pragma once

#include "window/window_layout.h"

namespace kartini::window::win32 {

// The window's own child that tells screen readers each result; not a control of the table.
inline constexpr int kResultAlertId = 600;

// The class name of the main window, by which it can be found.
inline constexpr wchar_t kMainWindowClass[] = L"KartiniMainWindow";

}  // namespace kartini::window::win32

// Where the window opens: in the middle of the screen's work area, the screen less its panels.
#pragma once

#include <windows.h>

namespace kartini::window::win32 {

// Centred in the work area where it fits; where it does not, its title bar and left edge stay
// inside it, so that the window can still be moved.
void CentreInWorkArea(HWND window);

}  // namespace kartini::window::win32

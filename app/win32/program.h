// The Windows program's run: the main window created and shown, and the message loop until the
// window is closed; when the window cannot be created, the program says so and ends.
#pragma once

#include <windows.h>

namespace kartini::app::win32 {

// The exit code: 0 once the window was closed; 1 when the window could not be created, which the
// program says in a message box before it ends.
int RunProgram(HINSTANCE instance, int show_command);

}  // namespace kartini::app::win32

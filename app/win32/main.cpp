// kartini on Windows: creates the main window, shows it and runs the message loop until the
// window is closed. It takes no command line.
#include <windows.h>

#include "app/win32/program.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show_command) {
  return kartini::app::win32::RunProgram(instance, show_command);
}

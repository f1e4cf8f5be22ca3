// kartini on Windows: creates the main window, shows it and runs the message loop until the
// window is closed. It takes no command line.
#include <windows.h>

#include "window/win32/main_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show_command) {
  kartini::window::MainWindow window(instance);
  window.Show(show_command);

  MSG message = {};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!window.TakeKeyboardMessage(message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return static_cast<int>(message.wParam);
}

/*
 * RunProgram creates the MainWindow and, when it has no handle, reports GetLastError in a message
 * box and returns 1; otherwise it shows the window and loops, translating and dispatching only the
 * messages that the window's keyboard handling does not take.
 */
#include "app/win32/program.h"

#include <string>

#include "window/win32/main_window.h"
#include "window/win32/wide_text.h"
#include "window/window_layout.h"

namespace kartini::app::win32 {

using window::WindowTitle;
using window::win32::MainWindow;
using window::win32::ToWide;

namespace {

// Windows' own words for why the window could not be created, when it has any.
std::wstring SystemReason(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // When FormatMessageW fails it returns 0 and leaves text null, so the reason is empty and
  // ReportNoWindow adds nothing.
  std::wstring reason(text != nullptr ? text : L"", length);
  LocalFree(text);
  return reason;
}

void ReportNoWindow(DWORD error) {
  std::wstring message = ToWide("Прозорецът на програмата не може да бъде създаден.");
  if (const std::wstring reason = error != 0 ? SystemReason(error) : L""; !reason.empty()) {
    message += L"\r\n\r\n" + reason;
  }
  MessageBoxW(nullptr, message.c_str(), ToWide(WindowTitle()).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

int RunProgram(HINSTANCE instance, int show_command) {
  MainWindow window(instance);
  if (window.Handle() == nullptr) {
    // The error is read before any other call, so that nothing else can change the thread's last
    // error first.
    ReportNoWindow(GetLastError());
    return 1;
  }
  window.Show(show_command);

  MSG message = {};
  // GetMessageW returns 0 on WM_QUIT and -1 on failure, and either one ends the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!window.TakeKeyboardMessage(message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return static_cast<int>(message.wParam);
}

}  // namespace kartini::app::win32

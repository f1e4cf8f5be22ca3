#include "tests/app/win32/running_program.h"

#include <cstdlib>
#include <stdexcept>

#include "tests/support/win32/message_loop.h"
#include "window/win32/control_ids.h"

namespace kartini::testing {

namespace {

struct WindowSearch {
  DWORD process_id;
  HWND found;
};

BOOL CALLBACK MatchProgramWindow(HWND window, LPARAM search_address) {
  auto* search = reinterpret_cast<WindowSearch*>(search_address);
  DWORD process_id = 0;
  GetWindowThreadProcessId(window, &process_id);
  wchar_t class_name[64] = {};
  GetClassNameW(window, class_name, 64);
  if (process_id == search->process_id &&
      std::wstring(class_name) == window::win32::kMainWindowClass && IsWindowVisible(window)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

std::wstring RunningProgram::ProgramPath() {
  const wchar_t* path = _wgetenv(L"KARTINI_PROGRAM");
  return path != nullptr ? path : L"";
}

RunningProgram::RunningProgram() {
  std::wstring command_line = L"\"" + ProgramPath() + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process_)) {
    throw std::runtime_error("cannot start the program named by KARTINI_PROGRAM");
  }
  WaitForInputIdle(process_.hProcess, 20000);
  WindowSearch search = {process_.dwProcessId, nullptr};
  Eventually(
      [&search] {
        EnumWindows(&MatchProgramWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
      },
      20000);
  window_ = search.found;
  if (window_ == nullptr) {
    TerminateProcess(process_.hProcess, 1);
    throw std::runtime_error("the program showed no window");
  }
}

RunningProgram::~RunningProgram() {
  if (IsWindow(window_)) {
    PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  // The window leaves the screen at once; Wine then takes a further two seconds or so to end the
  // process, which the next test need not wait for: nothing of this one is left to meet its
  // input. Whether the program then ends, and how, is ClosingTheWindowEndsTheProgram's to see.
  const bool closed = Eventually([this] { return !IsWindowVisible(window_); }, 10000);
  if (!closed) {
    TerminateProcess(process_.hProcess, 1);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND RunningProgram::Focus() const {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info);
  return info.hwndFocus;
}

bool RunningProgram::Ended(DWORD milliseconds, DWORD* exit_code) const {
  if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0) {
    return false;
  }
  if (exit_code != nullptr) {
    GetExitCodeProcess(process_.hProcess, exit_code);
  }
  return true;
}

}  // namespace kartini::testing

// kartini.exe running in a process of its own, as a user starts it, and what another program can
// read of its window: texts, checks, the list's selection and the focus.
#pragma once

#include <windows.h>

#include <string>

#include "tests/support/win32/main_window_readout.h"
#include "window/window_layout.h"

namespace kartini::testing {

class RunningProgram {
 public:
  // Starts the program that KARTINI_PROGRAM names and waits for its window.
  RunningProgram();
  // Closes the window as its close box does, and waits for the window to leave the screen.
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  static std::wstring ProgramPath();

  HWND Window() const { return window_; }
  HWND Control(window::ControlName name, int index) const {
    return ControlOf(window_, name, index);
  }
  std::string OutputText() const { return TextOf(Control(window::ControlName::kText1, 0)); }
  int ChosenPainter() const { return ChosenPainterOf(window_); }
  int SelectedTitle() const { return SelectedTitleOf(window_); }
  HWND Focus() const;

  // True when the program ended within the time, with its exit code.
  bool Ended(DWORD milliseconds, DWORD* exit_code = nullptr) const;

 private:
  PROCESS_INFORMATION process_ = {};
  HWND window_ = nullptr;
};

}  // namespace kartini::testing

// Tells Windows' screen readers a choice's result without moving the keyboard focus: a text of the
// window that screen readers know as an alert, raised once for each result worth telling.
#pragma once

#include <windows.h>

#include <string>

namespace kartini::window::win32 {

class ResultAlert {
 public:
  // A child of `parent` with no area, so that it is part of the window without being seen.
  ResultAlert(HWND parent, HINSTANCE instance, int id);
  ~ResultAlert();
  ResultAlert(const ResultAlert&) = delete;
  ResultAlert& operator=(const ResultAlert&) = delete;

  HWND Handle() const { return alert_; }
  // Says `sentence`: MSAA's alert event, which every Windows from XP on carries to screen readers,
  // and where Windows has it (10 version 1709 and later) UI Automation's notification as well.
  void Announce(const std::string& sentence);

 private:
  void NotifyUiAutomation(const std::wstring& sentence);

  HWND alert_ = nullptr;
  HMODULE ui_automation_ = nullptr;
};

}  // namespace kartini::window::win32

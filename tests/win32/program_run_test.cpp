// The Windows program's run when Windows refuses its window: it must say so and end with 1, not
// wait for messages that no window will ever bring. The refusal is provoked in this process by
// registering the window's class first with a procedure that turns down the window's creation.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/win32/eventually.h"
#include "window/win32/control_ids.h"
#include "window/win32/program.h"
#include "window/win32/wide_text.h"
#include "window/window_layout.h"

namespace kartini::window {
namespace {

LRESULT CALLBACK RefuseCreation(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    return FALSE;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// While it lives, the main window's class is one whose windows cannot be created.
class RefusedWindowClass {
 public:
  RefusedWindowClass() {
    UnregisterClassW(kMainWindowClass, Instance());  // a window of an earlier test registered it
    WNDCLASSEXW window_class = {};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = RefuseCreation;
    window_class.hInstance = Instance();
    window_class.lpszClassName = kMainWindowClass;
    registered_ = RegisterClassExW(&window_class) != 0;
  }
  ~RefusedWindowClass() { UnregisterClassW(kMainWindowClass, Instance()); }
  RefusedWindowClass(const RefusedWindowClass&) = delete;
  RefusedWindowClass& operator=(const RefusedWindowClass&) = delete;

  bool Registered() const { return registered_; }
  static HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

 private:
  bool registered_ = false;
};

struct FoundBox {
  HWND box = nullptr;
  std::wstring title;
};

// A message box of this process, with the title it was given.
BOOL CALLBACK FindMessageBox(HWND window, LPARAM found_pointer) {
  auto* found = reinterpret_cast<FoundBox*>(found_pointer);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t class_name[16] = {};
  GetClassNameW(window, class_name, 16);
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  if (process == GetCurrentProcessId() && std::wstring(class_name) == L"#32770" &&
      IsWindowVisible(window) && title == found->title) {
    found->box = window;
    return FALSE;
  }
  return TRUE;
}

// The text of the box's message: the child that is neither a button nor the icon.
std::string MessageOf(HWND box) {
  std::string message;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t class_name[16] = {};
    GetClassNameW(child, class_name, 16);
    wchar_t text[512] = {};
    GetWindowTextW(child, text, 512);
    if (std::wstring(class_name) == L"Static" && text[0] != L'\0') {
      message += ToUtf8(text);
    }
  }
  return message;
}

// Waits for the message box, reads it and closes it. Should none come in time, it ends the run's
// message loop, so that a program that waits fails the test instead of hanging.
struct MessageBoxWatch {
  DWORD run_thread = GetCurrentThreadId();
  bool box_seen = false;
  std::string message;

  static DWORD WINAPI Run(void* watch_pointer) {
    auto* watch = static_cast<MessageBoxWatch*>(watch_pointer);
    FoundBox found;
    found.title = ToWide(WindowTitle());
    if (testing::Eventually(
            [&] {
              EnumWindows(FindMessageBox, reinterpret_cast<LPARAM>(&found));
              return found.box != nullptr;
            },
            10000)) {
      watch->box_seen = true;
      watch->message = MessageOf(found.box);
      PostMessageW(found.box, WM_COMMAND, IDOK, 0);
    } else {
      PostThreadMessageW(watch->run_thread, WM_QUIT, 7, 0);
    }
    return 0;
  }
};

TEST(ProgramRun, SaysSoAndEndsWithOneWhenTheWindowCannotBeCreated) {
  RefusedWindowClass refused;
  ASSERT_TRUE(refused.Registered());

  MessageBoxWatch watch;
  HANDLE watcher = CreateThread(nullptr, 0, &MessageBoxWatch::Run, &watch, 0, nullptr);
  ASSERT_NE(watcher, nullptr);
  const int exit_code = RunProgram(RefusedWindowClass::Instance(), SW_SHOWNORMAL);
  WaitForSingleObject(watcher, INFINITE);  // the watch ends within its own deadline
  CloseHandle(watcher);

  EXPECT_TRUE(watch.box_seen) << "no message box said that the window could not be created";
  EXPECT_EQ(watch.message.rfind("Прозорецът на програмата не може да бъде създаден.", 0), 0u)
      << watch.message;
  EXPECT_EQ(exit_code, 1);
}

}  // namespace
}  // namespace kartini::window

// The Windows program's run when Windows refuses its window: it must say so and end with 1, not
// wait for messages that no window will ever bring. The refusal is provoked in this process by
// registering the window's class first with a procedure that turns down the window's creation.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <utility>

#include "app/win32/program.h"
#include "tests/support/win32/main_window_readout.h"
#include "tests/support/win32/message_loop.h"
#include "window/win32/control_ids.h"
#include "window/window_layout.h"

namespace kartini::testing {
namespace {

using app::win32::RunProgram;
using window::win32::kMainWindowClass;

LRESULT CALLBACK RefuseCreation(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    return FALSE;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// A thread of Windows' own that runs one piece of work: the compiler's Windows thread model,
// with which the program is built for Windows XP, has no std::thread.
class WorkerThread {
 public:
  explicit WorkerThread(std::function<void()> work)
      : work_(std::move(work)), handle_(CreateThread(nullptr, 0, &Run, this, 0, nullptr)) {}
  ~WorkerThread() { Join(); }
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Join() {
    if (handle_ != nullptr) {
      WaitForSingleObject(handle_, INFINITE);
      CloseHandle(handle_);
      handle_ = nullptr;
    }
  }

 private:
  static DWORD WINAPI Run(LPVOID self) {
    static_cast<WorkerThread*>(self)->work_();
    return 0;
  }

  std::function<void()> work_;
  HANDLE handle_;
};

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
  std::string title;
};

// A message box of this process, with the title it was given.
BOOL CALLBACK FindMessageBox(HWND window, LPARAM found_pointer) {
  auto* found = reinterpret_cast<FoundBox*>(found_pointer);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t class_name[16] = {};
  GetClassNameW(window, class_name, 16);
  if (process == GetCurrentProcessId() && std::wstring(class_name) == L"#32770" &&
      IsWindowVisible(window) && TextOf(window) == found->title) {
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
    if (std::wstring(class_name) == L"Static") {
      message += TextOf(child);
    }
  }
  return message;
}

TEST(ProgramRun, SaysSoAndEndsWithOneWhenTheWindowCannotBeCreated) {
  RefusedWindowClass refused;
  ASSERT_TRUE(refused.Registered());

  // Meanwhile another thread waits for the message box, reads it and closes it. Should none come
  // in time, it ends the run's message loop, so that a program that waits fails here instead of
  // hanging.
  const DWORD run_thread = GetCurrentThreadId();
  std::string message;
  std::atomic<bool> box_seen = false;
  WorkerThread watcher([&] {
    FoundBox found;
    found.title = window::WindowTitle();
    if (Eventually(
            [&] {
              EnumWindows(FindMessageBox, reinterpret_cast<LPARAM>(&found));
              return found.box != nullptr;
            },
            10000)) {
      box_seen = true;
      message = MessageOf(found.box);
      PostMessageW(found.box, WM_COMMAND, IDOK, 0);
    } else {
      PostThreadMessageW(run_thread, WM_QUIT, 7, 0);
    }
  });
  const int exit_code = RunProgram(RefusedWindowClass::Instance(), SW_SHOWNORMAL);
  watcher.Join();

  EXPECT_TRUE(box_seen) << "no message box said that the window could not be created";
  EXPECT_EQ(message.rfind("Прозорецът на програмата не може да бъде създаден.", 0), 0u) << message;
  EXPECT_EQ(exit_code, 1);
}

}  // namespace
}  // namespace kartini::testing

// GoogleTest's Notification, on Windows' own events. GoogleTest's copy is built on std::mutex and
// std::condition_variable, which the compiler's Windows thread model lacks; the rest of its thread
// support already uses the Windows API. Every file of the Windows test build includes this first.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX  // std::min and std::max stay usable in the tests
#endif
#include <windows.h>

namespace testing::internal {

class Notification {
 public:
  Notification() : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~Notification() { CloseHandle(event_); }
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { SetEvent(event_); }
  void WaitForNotification() { WaitForSingleObject(event_, INFINITE); }

 private:
  HANDLE event_;
};

}  // namespace testing::internal

#define GTEST_HAS_NOTIFICATION_ 1

// Input reaches another program's window through its message queue, some time after it is sent:
// the tests wait for what they expect, up to a few seconds, rather than for a fixed time.
#pragma once

#include <windows.h>

#include <functional>

namespace kartini::testing {

inline bool Eventually(const std::function<bool()>& condition, DWORD milliseconds = 5000) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > milliseconds) {  // unsigned: right across the counter's wrap
      return false;
    }
    Sleep(20);
  }
  return true;
}

}  // namespace kartini::testing

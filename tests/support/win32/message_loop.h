// This thread's messages: handled at once, or all along while a test waits for something. A
// window of this thread paints, and a WinEvent hook hears another program, only through them; input
// reaches another program's window through its own queue some time after it is sent, so the tests
// wait for what they expect, up to a few seconds, rather than for a fixed time.
#pragma once

#include <windows.h>

#include <functional>

namespace kartini::testing {

// Handles every message waiting for this thread.
inline void PumpMessages() {
  MSG message = {};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// True once `condition` holds, false when it still does not after `milliseconds`; this thread's
// messages are handled before each look.
inline bool Eventually(const std::function<bool()>& condition, DWORD milliseconds = 5000) {
  const DWORD start = GetTickCount();
  for (;;) {
    PumpMessages();
    if (condition()) {
      return true;
    }
    if (GetTickCount() - start > milliseconds) {  // unsigned: right across the counter's wrap
      return false;
    }
    Sleep(20);
  }
}

}  // namespace kartini::testing

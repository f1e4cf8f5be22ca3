/*
 * Turns clicks, pointer moves and key chords into INPUT records handed to SendInput in one batch,
 * so they pass through the system's input queue as a user's would. Every mouse record carries an
 * absolute move to its point. List items are reached by first scrolling them into view, then
 * clicking the centre of their item rectangle in screen coordinates.
 */
#include "tests/support/win32/user_input.h"

#include <vector>

namespace kartini::testing {

namespace {

INPUT MouseInput(DWORD flags, POINT screen_point) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  // Absolute positions run from 0 to 65535 across the primary screen.
  input.mi.dx = MulDiv(screen_point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(screen_point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  return input;
}

INPUT KeyInput(WORD key, DWORD flags) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  return input;
}

}  // namespace

void ClickAt(POINT screen_point, MouseButton button) {
  DWORD down = MOUSEEVENTF_LEFTDOWN;
  DWORD up = MOUSEEVENTF_LEFTUP;
  if (button == MouseButton::kRight) {
    down = MOUSEEVENTF_RIGHTDOWN;
    up = MOUSEEVENTF_RIGHTUP;
  } else if (button == MouseButton::kMiddle) {
    down = MOUSEEVENTF_MIDDLEDOWN;
    up = MOUSEEVENTF_MIDDLEUP;
  }
  // The move comes first on its own, so the press and the release both happen with the pointer
  // already at the point.
  INPUT inputs[] = {MouseInput(0, screen_point), MouseInput(down, screen_point),
                    MouseInput(up, screen_point)};
  SendInput(3, inputs, sizeof(INPUT));
}

void MoveTo(POINT screen_point) {
  INPUT input = MouseInput(0, screen_point);
  SendInput(1, &input, sizeof(INPUT));
}

void Click(HWND control) {
  RECT rect = {};
  GetWindowRect(control, &rect);
  ClickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

POINT ListItemCentre(HWND list, int position) {
  RECT item = {};
  SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(position),
               reinterpret_cast<LPARAM>(&item));
  POINT centre = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(list, &centre);
  return centre;
}

void ScrollIntoView(HWND list, int position) {
  const auto item_height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  RECT client = {};
  GetClientRect(list, &client);
  // Only whole items count. A client 100 pixels high with 16-pixel items shows 6, so from top
  // index 10 the items 10 to 15 are in view, and position 16 scrolls.
  const int visible_items = client.bottom / item_height;
  const auto top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
  if (position < top || position >= top + visible_items) {
    SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(position), 0);
  }
}

void ClickListItem(HWND list, int position, MouseButton button) {
  ScrollIntoView(list, position);
  ClickAt(ListItemCentre(list, position), button);
}

void PressKeys(std::initializer_list<WORD> keys) {
  PressKeys(std::span<const WORD>(keys.begin(), keys.size()));
}

void PressKeys(std::span<const WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) {
    inputs.push_back(KeyInput(key, 0));
  }
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
    inputs.push_back(KeyInput(*key, KEYEVENTF_KEYUP));
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace kartini::testing

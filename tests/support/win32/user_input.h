// A user's mouse and keyboard, through SendInput: the same hardware input a real click or key
// press makes, which the system routes to whatever window is under the pointer or has the focus.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <span>

namespace kartini::testing {

enum class MouseButton { kLeft, kRight, kMiddle };

void ClickAt(POINT screen_point, MouseButton button = MouseButton::kLeft);
// Moves the pointer there, pressing nothing.
void MoveTo(POINT screen_point);
// The middle of the control.
void Click(HWND control);
// The middle of a list box's item, on the screen, wherever the list is scrolled to.
POINT ListItemCentre(HWND list, int position);
// Scrolls a list box so that the item shows, as a user would with the scroll bar; a shown item
// stays where it is.
void ScrollIntoView(HWND list, int position);
// The item of a list box, scrolling it into view first as a user would with the scroll bar.
void ClickListItem(HWND list, int position, MouseButton button = MouseButton::kLeft);
// The keys pressed in order and released in reverse, e.g. {VK_CONTROL, 'C'}.
void PressKeys(std::initializer_list<WORD> keys);
void PressKeys(std::span<const WORD> keys);

}  // namespace kartini::testing

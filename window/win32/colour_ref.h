// The window table's colours, and the shared contrast rule's, as GDI holds colours.
#pragma once

#include <windows.h>

#include "window/window_layout.h"

namespace kartini::window::win32 {

inline COLORREF ToColorRef(Rgb colour) {
  return RGB(colour.red, colour.green, colour.blue);
}

inline Rgb ToRgb(COLORREF colour) {
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

}  // namespace kartini::window::win32

// Geometry for the tests that compare the window at several scales; where each control shows is
// the window table's RectInWindow.
#pragma once

#include "window/window_layout.h"

namespace kartini::window {

bool Overlap(const PixelRect& a, const PixelRect& b);

}  // namespace kartini::window

// Where the window table's controls show, measured from the client area's top left corner, for
// the tests that compare the window at several scales.
#pragma once

#include "window/window_layout.h"

namespace kartini::window {

// The control's parent's place plus its own, each rounded as the window realises them.
PixelRect InClientArea(const ControlSpec& control, double dots_per_inch = kReferenceDotsPerInch);

bool Overlap(const PixelRect& a, const PixelRect& b);

}  // namespace kartini::window

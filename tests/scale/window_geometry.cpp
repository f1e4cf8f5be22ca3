/*
 * Converts window-table controls to client-area pixels, adding each parent's place recursively,
 * and tests pixel rectangles for overlap.
 */
#include "tests/scale/window_geometry.h"

namespace kartini::window {

PixelRect InClientArea(const ControlSpec& control, double dots_per_inch) {
  PixelRect rect = ToPixels(control.rect, dots_per_inch);
  if (control.parent) {
    const PixelRect origin = InClientArea(*FindControl(*control.parent, 0), dots_per_inch);
    rect.left += origin.left;
    rect.top += origin.top;
  }
  return rect;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  // Half-open edges: rectangles that merely touch do not overlap.
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

}  // namespace kartini::window

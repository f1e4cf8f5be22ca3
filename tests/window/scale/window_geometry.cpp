/*
 * Tests whether two pixel rectangles share a pixel; rectangles that only touch at an edge do not
 * overlap.
 */
#include "tests/window/scale/window_geometry.h"

namespace kartini::window {

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

}  // namespace kartini::window

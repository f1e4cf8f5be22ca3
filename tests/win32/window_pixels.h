// The pixels of a window of this process as they are on the screen: its client area copied out of
// the window's device context into memory of our own, one RGB value a pixel.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace kartini::testing {

class WindowPixels {
 public:
  // Lets the window finish painting, then copies its client area.
  explicit WindowPixels(HWND window);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // RGB() of the pixel at a client position.
  COLORREF At(int x, int y) const;
  // Writes a PPM picture, for looking at what a failing test saw.
  void Save(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<COLORREF> pixels_;
};

// Handles every message waiting for this thread, so that queued painting is done.
void PumpMessages();

// The rectangle of a child window in its parent's client coordinates.
RECT PlaceInParent(HWND control);

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(COLORREF a, COLORREF b);

}  // namespace kartini::testing

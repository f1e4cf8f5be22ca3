// The pixels of a window of this process, read back into memory of our own, one RGB value a
// pixel: as they are on the screen, or as a control draws itself when asked to print; and what the
// tests measure them with.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace kartini::testing {

// The dpi of the screen, which the system was set to for this run.
int ScreenDotsPerInch();

class WindowPixels {
 public:
  // Lets the window finish painting, then copies its client area from the screen.
  explicit WindowPixels(HWND window);
  // The control's client area as it draws it into a bitmap of ours on WM_PRINTCLIENT, whatever
  // covers it on the screen. A static control draws only while it is visible.
  static WindowPixels Printed(HWND control);
  // The client area as the screen shows it at this moment, painting or not: what a user sees
  // while the window is busy.
  static WindowPixels Now(HWND window);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // RGB() of the pixel at a client position; CLR_INVALID outside.
  COLORREF At(int x, int y) const;
  // Writes a PPM picture, for looking at what a failing test saw.
  void Save(const std::string& path) const;
  // The same size and every pixel the same.
  bool operator==(const WindowPixels&) const = default;

 private:
  enum class Source { kScreen, kScreenNow, kPrintClient };
  WindowPixels(HWND window, Source source);

  int width_ = 0;
  int height_ = 0;
  std::vector<COLORREF> pixels_;
};

// The rectangle of a child window in its parent's client coordinates.
RECT PlaceInParent(HWND control);

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), by the rule every
// window keeps (window/contrast.h).
double ContrastRatio(COLORREF a, COLORREF b);

}  // namespace kartini::testing

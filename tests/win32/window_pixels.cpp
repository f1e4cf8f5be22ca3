/*
 * Captures a window's client area into a vector of RGB values after letting it paint, and provides
 * helpers that tests use alongside it: handling this thread's queued messages, a child's rectangle
 * in its parent's coordinates and the contrast ratio of two colours. The constructor pumps
 * messages before copying, so pending painting reaches the capture; At and Save read only the
 * stored copy.
 */
#include "tests/win32/window_pixels.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace kartini::testing {

void PumpMessages() {
  MSG message = {};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

WindowPixels::WindowPixels(HWND window) {
  // A change of painting may invalidate the window again while it paints; two rounds settle it.
  for (int round = 0; round < 2; ++round) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessages();
  }
  RECT client = {};
  GetClientRect(window, &client);
  width_ = client.right;
  height_ = client.bottom;

  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC window_dc = GetDC(window);
  HDC memory_dc = CreateCompatibleDC(window_dc);
  HBITMAP bitmap = CreateDIBSection(window_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory_dc, bitmap);
  // Copied from the window's device context, so the capture holds what is on the screen there.
  BitBlt(memory_dc, 0, 0, width_, height_, window_dc, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* pixel = static_cast<const std::uint32_t*>(bits);
  pixels_.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  for (int k = 0; k < width_ * height_; ++k) {
    const std::uint32_t bgr = pixel[k];
    // A 32-bit DIB pixel holds red in bits 16 to 23 and blue in the low byte, while RGB() puts red
    // in the low byte: 0x00FF8000 becomes RGB(0xFF, 0x80, 0x00), which is 0x000080FF.
    pixels_.push_back(RGB((bgr >> 16) & 0xff, (bgr >> 8) & 0xff, bgr & 0xff));
  }
  SelectObject(memory_dc, old);
  DeleteObject(bitmap);
  DeleteDC(memory_dc);
  ReleaseDC(window, window_dc);
}

COLORREF WindowPixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    // Positions off the capture give CLR_INVALID instead of reading past the vector.
    return CLR_INVALID;
  }
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void WindowPixels::Save(const std::string& path) const {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return;
  }
  // A binary PPM: a text header with width, height and maximum value 255, then three bytes a pixel
  // in row order.
  std::fprintf(file, "P6\n%d %d\n255\n", width_, height_);
  for (COLORREF colour : pixels_) {
    const unsigned char rgb[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    std::fwrite(rgb, 1, 3, file);
  }
  std::fclose(file);
}

RECT PlaceInParent(HWND control) {
  RECT place = {};
  GetWindowRect(control, &place);
  // Treats the rectangle as two points and maps both corners from screen coordinates to the
  // parent's client area.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

namespace {

// Each channel is linearised, then the three are weighted and summed: white gives 1 and black 0.
double RelativeLuminance(COLORREF colour) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(GetRValue(colour)) + 0.7152 * channel(GetGValue(colour)) +
         0.0722 * channel(GetBValue(colour));
}

}  // namespace

double ContrastRatio(COLORREF a, COLORREF b) {
  double lighter = RelativeLuminance(a);
  double darker = RelativeLuminance(b);
  if (lighter < darker) {
    std::swap(lighter, darker);
  }
  // With white and black this is 1.05 / 0.05 = 21; the swap makes the argument order irrelevant.
  return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace kartini::testing

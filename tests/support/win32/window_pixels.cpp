/*
 * Copies a window's client area into a 32-bit top-down DIB section selected into a memory device
 * context, then unpacks it into COLORREF values row by row. The pixels come from one of three
 * places: the window's own device context after a forced repaint, the top-level window's device
 * context at the control's offset with no repaint, or the control's own drawing on WM_PRINTCLIENT.
 * When the bitmap or memory context cannot be made, the picture is left 0 by 0 and empty.
 */
#include "tests/support/win32/window_pixels.h"

#include <cstdint>
#include <cstdio>

#include "tests/support/win32/gdi_handles.h"
#include "tests/support/win32/message_loop.h"
#include "window/contrast.h"
#include "window/win32/colour_ref.h"
#include "window/win32/gdi_object.h"

namespace kartini::testing {

int ScreenDotsPerInch() {
  const WindowDc screen(nullptr);
  return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

WindowPixels::WindowPixels(HWND window) : WindowPixels(window, Source::kScreen) {}

WindowPixels WindowPixels::Printed(HWND control) {
  return WindowPixels(control, Source::kPrintClient);
}

WindowPixels WindowPixels::Now(HWND window) {
  return WindowPixels(window, Source::kScreenNow);
}

WindowPixels::WindowPixels(HWND window, Source source) {
  if (source == Source::kScreen) {
    // A change of painting may invalidate the window again while it paints; two rounds settle it.
    for (int round = 0; round < 2; ++round) {
      RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      PumpMessages();
    }
  }
  RECT client = {};
  GetClientRect(window, &client);
  // A client rectangle always starts at 0,0, so its right and bottom edges are the width and
  // height.
  width_ = client.right;
  height_ = client.bottom;

  BITMAPINFO format = {};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = width_;
  format.bmiHeader.biHeight = -height_;  // top row first
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const WindowDc window_dc(window);
  const MemoryDc memory_dc(CreateCompatibleDC(window_dc.Get()));
  const window::win32::GdiObject<HBITMAP> bitmap(
      CreateDIBSection(window_dc.Get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  // A failed set-up leaves the width and height at 0, so At answers CLR_INVALID everywhere and
  // Save writes an empty picture.
  if (memory_dc == nullptr || bitmap == nullptr || bits == nullptr) {
    width_ = 0;
    height_ = 0;
    return;
  }
  const Selection selection(memory_dc.get(), bitmap.get());
  if (source == Source::kScreen) {
    BitBlt(memory_dc.get(), 0, 0, width_, height_, window_dc.Get(), 0, 0, SRCCOPY);
  } else if (source == Source::kScreenNow) {
    // Read through the top-level window: a control whose drawing is suspended has nothing to
    // read of its own, yet the screen still shows what was there.
    HWND top = GetAncestor(window, GA_ROOT);
    POINT origin = {0, 0};
    MapWindowPoints(window, top, &origin, 1);
    const WindowDc top_dc(top);
    BitBlt(memory_dc.get(), 0, 0, width_, height_, top_dc.Get(), origin.x, origin.y, SRCCOPY);
  } else {
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory_dc.get()),
                 PRF_CLIENT | PRF_ERASEBKGND);
  }
  // GDI must finish writing into the bitmap before its bits are read directly through the pointer.
  GdiFlush();
  const auto* pixel = static_cast<const std::uint32_t*>(bits);
  pixels_.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  for (int k = 0; k < width_ * height_; ++k) {
    const std::uint32_t bgr = pixel[k];
    // Each 32-bit pixel holds blue in its low byte, then green, then red. RGB() puts them back in
    // COLORREF's red-low order.
    pixels_.push_back(RGB((bgr >> 16) & 0xff, (bgr >> 8) & 0xff, bgr & 0xff));
  }
}

COLORREF WindowPixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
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
  // The binary PPM header: magic P6, width and height, and maximum value 255. Three bytes per
  // pixel follow, top row first.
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
  // The two POINTs are the rectangle's corners, mapped from screen coordinates to the parent's
  // client coordinates.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

double ContrastRatio(COLORREF a, COLORREF b) {
  return window::ContrastRatio(window::win32::ToRgb(a), window::win32::ToRgb(b));
}

}  // namespace kartini::testing

// A GDI object that is deleted when its owner goes: fonts and brushes the window creates live
// exactly as long as the window that uses them. The screen's device context likewise.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace kartini::window::win32 {

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

// The screen's device context, released when its owner goes.
class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScreenDc() { ReleaseDC(nullptr, dc_); }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;

  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace kartini::window::win32

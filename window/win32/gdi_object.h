// A GDI object that is deleted when its owner goes: fonts and brushes the window creates live
// exactly as long as the window that uses them.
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

}  // namespace kartini::window::win32

/*
 * Enters a single-threaded apartment when made, and leaves it when destroyed only if entering
 * succeeded.
 */
#include "window/win32/com_apartment.h"

#include <objbase.h>

namespace kartini::window::win32 {

ComApartment::ComApartment()
    : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
  if (initialised_) {
    CoUninitialize();
  }
}

}  // namespace kartini::window::win32

// What a screen reader on Windows learns of a control through MSAA (oleacc): the control's client
// object, asked for as a screen reader asks, from this process or from another. COM must be set up
// on the thread (window/win32/com_apartment.h).
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <optional>
#include <string>

namespace kartini::testing {

class AccessibleObject {
 public:
  // The client object of a control.
  explicit AccessibleObject(HWND control);
  // The object a WinEvent names, as a hook receives it.
  static AccessibleObject FromEvent(HWND window, LONG object_id, LONG child_id);
  ~AccessibleObject();
  AccessibleObject(AccessibleObject&& other) noexcept;
  AccessibleObject& operator=(AccessibleObject&&) = delete;
  AccessibleObject(const AccessibleObject&) = delete;
  AccessibleObject& operator=(const AccessibleObject&) = delete;

  // "(no object)" when there is none to ask, "(no name)" when it gives none.
  std::string Name() const;
  // ROLE_SYSTEM_...; nothing when it cannot be had.
  std::optional<LONG> Role() const;
  // Whether STATE_SYSTEM_CHECKED is set; nothing when the state cannot be had.
  std::optional<bool> Checked() const;

 private:
  AccessibleObject(IAccessible* object, VARIANT child);

  IAccessible* object_ = nullptr;
  VARIANT child_ = {};
};

}  // namespace kartini::testing

/*
 * Wraps an MSAA IAccessible pointer together with the child it speaks of, and owns one reference
 * that the destructor releases. The control constructor always asks about the object itself
 * (CHILDID_SELF). FromEvent takes the child the event names. The number-valued questions share
 * NumberOf, which turns a failed call or a non-integer answer into nothing.
 */
#include "tests/support/win32/screen_reader_client.h"

#include <utility>

#include "window/win32/wide_text.h"

namespace kartini::testing {

namespace {

// The child VARIANT that names the object itself rather than one of its children.
VARIANT Self() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// A number the object gives for the child through `ask`, a call such as get_accRole.
template <typename Ask>
std::optional<LONG> NumberOf(IAccessible* object, Ask ask) {
  if (object == nullptr) {
    return std::nullopt;
  }
  VARIANT answer;
  VariantInit(&answer);
  // A failed call, or an answer of another type such as an empty one, counts as no number. The
  // VARIANT is cleared so that nothing it holds is left behind.
  if (FAILED(ask(&answer)) || answer.vt != VT_I4) {
    VariantClear(&answer);
    return std::nullopt;
  }
  return answer.lVal;
}

}  // namespace

AccessibleObject::AccessibleObject(IAccessible* object, VARIANT child)
    : object_(object), child_(child) {}

AccessibleObject::AccessibleObject(HWND control) : child_(Self()) {
  if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, IID_IAccessible,
                                        reinterpret_cast<void**>(&object_)))) {
    // Null after a failure makes every later question answer as having no object.
    object_ = nullptr;
  }
}

AccessibleObject AccessibleObject::FromEvent(HWND window, LONG object_id, LONG child_id) {
  IAccessible* object = nullptr;
  VARIANT child;
  VariantInit(&child);
  if (FAILED(AccessibleObjectFromEvent(window, object_id, child_id, &object, &child))) {
    object = nullptr;
  }
  return AccessibleObject(object, child);
}

AccessibleObject::AccessibleObject(AccessibleObject&& other) noexcept
    : object_(std::exchange(other.object_, nullptr)), child_(other.child_) {}

AccessibleObject::~AccessibleObject() {
  if (object_ != nullptr) {
    object_->Release();
  }
}

std::string AccessibleObject::Name() const {
  if (object_ == nullptr) {
    return "(no object)";
  }
  BSTR name = nullptr;
  if (object_->get_accName(child_, &name) != S_OK || name == nullptr) {
    return "(no name)";
  }
  std::string text = window::win32::ToUtf8(name);
  SysFreeString(name);
  return text;
}

std::optional<LONG> AccessibleObject::Role() const {
  return NumberOf(object_, [this](VARIANT* role) { return object_->get_accRole(child_, role); });
}

std::optional<bool> AccessibleObject::Checked() const {
  const std::optional<LONG> state =
      NumberOf(object_, [this](VARIANT* state) { return object_->get_accState(child_, state); });
  if (!state) {
    return std::nullopt;
  }
  return (*state & STATE_SYSTEM_CHECKED) != 0;
}

}  // namespace kartini::testing

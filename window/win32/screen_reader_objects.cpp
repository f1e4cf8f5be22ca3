/*
 * Subclasses controls so that a screen reader asking through WM_GETOBJECT for the client object
 * gets Windows' standard accessible object wrapped in a CorrectedAccessible, which overrides the
 * name, role and check state according to a Description. Describe puts a Description on the heap
 * as the subclass data; AnswerScreenReaders copies it into every wrapper it makes and deletes it
 * at WM_NCDESTROY. Each wrapper holds one reference to the standard object and forwards every call
 * it does not correct. DescribeToScreenReaders chooses the Kind from the table's definition, and
 * DescribeAsAlert marks a live announcement.
 */
#include "window/win32/screen_reader_objects.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>
#include <utility>

#include "window/win32/wide_text.h"

namespace kartini::window::win32 {

namespace {

// Identifies this subclass among others on the same control; installing and removing must pass the
// same id and procedure.
constexpr UINT_PTR kSubclassId = 0x4b41;

// Only questions about the control itself are corrected; a child id, or a VARIANT of another type,
// goes to the standard object.
bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Sized for the length plus its terminator, then cut to the count GetWindowTextW reports, so an
// empty or failed read gives an empty string.
std::wstring WindowText(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

// What a control is to a screen reader, where the standard object needs correcting.
enum class Kind {
  // Named by the table.
  kNamed,
  // A painter button: a radio button that says whether it is chosen.
  kOptionButton,
  // The text box: named for what it shows, the assignment until the first choice, then the result.
  kResultBox,
  // A live announcement: an alert whose name is its text.
  kAlert,
};

// One per described control, kept for the control's whole life; an empty name leaves the standard
// name in place.
struct Description {
  std::wstring name;
  Kind kind;
  // The result box's first text, the assignment, and its name while it shows it.
  std::wstring assignment = {};
  // Used only while the box's text equals assignment exactly; once it differs, name applies.
  std::wstring assignment_name = {};
};

// Windows' standard object for the control, with the name and the option button's role and check
// mark put right; everything else is the standard object's answer.
class CorrectedAccessible : public IAccessible {
 public:
  // Takes over the caller's reference to standard, and keeps its own copy of the description so it
  // can outlive the control's.
  CorrectedAccessible(IAccessible* standard, HWND control, Description description)
      : standard_(standard), control_(control), description_(std::move(description)) {}
  virtual ~CorrectedAccessible() { standard_->Release(); }
  CorrectedAccessible(const CorrectedAccessible&) = delete;
  CorrectedAccessible& operator=(const CorrectedAccessible&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interface_id, void** object) override {
    if (object == nullptr) {
      return E_POINTER;
    }
    // The three interfaces this class implements hand out the wrapper itself, with a reference
    // added for the caller.
    if (IsEqualIID(interface_id, IID_IUnknown) || IsEqualIID(interface_id, IID_IDispatch) ||
        IsEqualIID(interface_id, IID_IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    // IOleWindow, IEnumVARIANT and the like describe the same control.
    return standard_->QueryInterface(interface_id, object);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  // When the last reference goes the wrapper deletes itself, and its destructor releases the
  // standard object.
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
      delete this;
    }
    return static_cast<ULONG>(left);
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    // Type information and late-bound calls are answered by the standard object.
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID interface_id, LPOLESTR* names, UINT count,
                                          LCID locale, DISPID* ids) override {
    return standard_->GetIDsOfNames(interface_id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID interface_id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* wrong_argument) override {
    return standard_->Invoke(member, interface_id, locale, flags, parameters, result, exception,
                             wrong_argument);
  }

  // IAccessible: the corrected answers.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (name == nullptr) {
      return E_POINTER;
    }
    // The checks run in order: an alert is named by its current text, read afresh at each request
    // so each announcement carries its sentence; then the result box while it still shows the
    // assignment; then the table's name.
    if (IsSelf(child) && description_.kind == Kind::kAlert) {
      *name = SysAllocString(WindowText(control_).c_str());
      return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    // Example: while the box shows its first text a reader hears assignment_name; after the first
    // choice the text differs and the table's name below applies.
    if (IsSelf(child) && description_.kind == Kind::kResultBox &&
        WindowText(control_) == description_.assignment) {
      *name = SysAllocString(description_.assignment_name.c_str());
      return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    if (IsSelf(child) && !description_.name.empty()) {
      *name = SysAllocString(description_.name.c_str());
      return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    // Children, and controls with no name of their own, keep the standard object's name.
    return standard_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (role == nullptr) {
      return E_POINTER;
    }
    // Option buttons and alerts report a fixed role; the out VARIANT is initialised before it is
    // filled.
    if (IsSelf(child) &&
        (description_.kind == Kind::kOptionButton || description_.kind == Kind::kAlert)) {
      VariantInit(role);
      role->vt = VT_I4;
      role->lVal = description_.kind == Kind::kAlert ? ROLE_SYSTEM_ALERT : ROLE_SYSTEM_RADIOBUTTON;
      return S_OK;
    }
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    // The standard state is fetched first and only adjusted, so its other flags stand; the check
    // flag comes from the button itself, so a chosen button reads as checked even where the
    // standard object leaves it out.
    const HRESULT result = standard_->get_accState(child, state);
    // Only a numeric state can take the flag; a failed call or any other VARIANT type is passed on
    // untouched.
    if (SUCCEEDED(result) && IsSelf(child) && description_.kind == Kind::kOptionButton &&
        state->vt == VT_I4) {
      if (SendMessageW(control_, BM_GETCHECK, 0, 0) == BST_CHECKED) {
        state->lVal |= STATE_SYSTEM_CHECKED;
      } else {
        // Unchecked and indeterminate both clear the flag.
        state->lVal &= ~STATE_SYSTEM_CHECKED;
      }
    }
    return result;
  }

  // IAccessible: the standard answers.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    // Location, navigation, hit testing, selection and actions are the standard object's
    // unchanged.
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return standard_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
    return standard_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  // Starts at one: the creator holds the first reference, which AnswerScreenReaders releases after
  // handing the object on.
  LONG references_ = 1;
  // One reference, released by the destructor.
  IAccessible* standard_;
  // Read at each request for its text and check state; not owned.
  HWND control_;
  Description description_;
};

// Installed by Describe; description_address is the heap Description handed to SetWindowSubclass.
LRESULT CALLBACK AnswerScreenReaders(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                                     UINT_PTR, DWORD_PTR description_address) {
  auto* description = reinterpret_cast<Description*>(description_address);
  // Only the client object is replaced; other object ids fall through. The lparam is narrowed to
  // LONG because object ids are 32-bit and may be negative, as OBJID_CLIENT is.
  if (message == WM_GETOBJECT && static_cast<LONG>(lparam) == OBJID_CLIENT) {
    IAccessible* standard = nullptr;
    // If no standard object can be made, the message falls to the default handling below.
    if (SUCCEEDED(CreateStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible,
                                            reinterpret_cast<void**>(&standard)))) {
      // Each request builds a fresh wrapper with its own copy of the description.
      auto* corrected = new CorrectedAccessible(standard, control, *description);
      // LresultFromObject keeps its own reference for the client, so the creating reference is
      // dropped straight after and the wrapper lives as long as the screen reader holds it.
      const LRESULT answer = LresultFromObject(IID_IAccessible, wparam, corrected);
      corrected->Release();
      return answer;
    }
  }
  // At the control's last message the subclass comes off and the Description is freed; wrappers
  // already handed out keep their own copies. DefSubclassProc still runs so the control finishes
  // its own teardown.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(control, &AnswerScreenReaders, kSubclassId);
    delete description;
  }
  return DefSubclassProc(control, message, wparam, lparam);
}

// The Description is freed here only if attaching it fails; otherwise WM_NCDESTROY frees it.
void Describe(HWND control, Description description) {
  auto* kept = new Description(std::move(description));
  if (!SetWindowSubclass(control, &AnswerScreenReaders, kSubclassId,
                         reinterpret_cast<DWORD_PTR>(kept))) {
    delete kept;
  }
}

}  // namespace

// Option buttons are always described, even with an empty name, since their role and check state
// need correcting; a named text box becomes the result box; other controls only when the table
// names them.
void DescribeToScreenReaders(HWND control, const ControlSpec& definition) {
  const std::wstring name = ToWide(AccessibleName(definition));
  if (definition.kind == ControlKind::kOptionButton) {
    Describe(control, {name, Kind::kOptionButton});
  } else if (definition.kind == ControlKind::kTextBox && !name.empty()) {
    // The assignment is the same BoxText the box is first filled with, so the two compare equal
    // until the first result replaces it.
    Describe(control, {name, Kind::kResultBox, ToWide(BoxText(definition.content)),
                       ToWide(kAssignmentBoxName)});
  } else if (!name.empty()) {
    Describe(control, {name, Kind::kNamed});
  }
}

// The name stays empty: an alert is named by its text at each request.
void DescribeAsAlert(HWND control) {
  Describe(control, {L"", Kind::kAlert});
}

}  // namespace kartini::window::win32

// What a screen reader on Windows learns of the window through MSAA (oleacc), as far as Wine's
// oleacc answers: each control's name as a sighted user reads it, and the painter buttons' roles
// and check marks.
#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include <optional>
#include <string>

#include "window/win32/control_ids.h"
#include "window/win32/main_window.h"
#include "window/win32/wide_text.h"

namespace kartini::window::win32 {
namespace {

// The client object of a control, as a screen reader asks for it.
class Accessible {
 public:
  explicit Accessible(HWND control) {
    const HRESULT result = AccessibleObjectFromWindow(control, OBJID_CLIENT, IID_IAccessible,
                                                      reinterpret_cast<void**>(&object_));
    EXPECT_TRUE(SUCCEEDED(result) && object_ != nullptr) << "no object: " << std::hex << result;
  }
  ~Accessible() {
    if (object_ != nullptr) {
      object_->Release();
    }
  }
  Accessible(const Accessible&) = delete;
  Accessible& operator=(const Accessible&) = delete;

  std::string Name() const {
    BSTR name = nullptr;
    if (object_ == nullptr || object_->get_accName(Self(), &name) != S_OK || name == nullptr) {
      return "(no name)";
    }
    std::string text = ToUtf8(name);
    SysFreeString(name);
    return text;
  }
  LONG Role() const {
    return Number([this](VARIANT* role) { object_->get_accRole(Self(), role); });
  }
  LONG State() const {
    return Number([this](VARIANT* state) { object_->get_accState(Self(), state); });
  }

 private:
  static VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
  }
  template <typename Ask>
  LONG Number(Ask ask) const {
    VARIANT answer;
    VariantInit(&answer);
    if (object_ != nullptr) {
      ask(&answer);
    }
    return answer.vt == VT_I4 ? answer.lVal : -1;
  }

  IAccessible* object_ = nullptr;
};

class Win32AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
  void TearDown() override {
    window.reset();
    CoUninitialize();
  }

  HWND Control(ControlName name, int index) const {
    return GetDlgItem(window->Handle(), ControlId(name, index));
  }

  // Made after COM, and gone before it.
  std::optional<MainWindow> window{std::in_place, GetModuleHandleW(nullptr)};
};

TEST_F(Win32AccessibilityTest, TheListAndTheTextBoxAreNamedAsTheUserReadsThem) {
  EXPECT_EQ(Accessible(Control(ControlName::kList1, 0)).Name(), "Картини");
  // The text box is named for what it shows: the assignment until the first choice.
  EXPECT_EQ(Accessible(Control(ControlName::kText1, 0)).Name(), "Задание");
  window->SelectPosition(37);  // Мона Лиза
  EXPECT_EQ(Accessible(Control(ControlName::kText1, 0)).Name(), "Резултат");
  // Windows' own objects take a list's name from the label created just before it.
  EXPECT_EQ(GetWindow(Control(ControlName::kList1, 0), GW_HWNDPREV),
            Control(ControlName::kLabel1, 1));
}

TEST_F(Win32AccessibilityTest, PainterButtonsAreRadioButtonsNamedByTheirCaptionsAndTellTheChoice) {
  window->ChoosePainter(5);
  for (int k = 0; k < 16; ++k) {
    const Accessible button(Control(ControlName::kOption1, k));
    SCOPED_TRACE(window->PainterCaption(k));
    EXPECT_EQ(button.Name(), window->PainterCaption(k));
    EXPECT_EQ(button.Role(), ROLE_SYSTEM_RADIOBUTTON);
    EXPECT_EQ((button.State() & STATE_SYSTEM_CHECKED) != 0, k == 5);
  }
  window->ChoosePainter(12);
  EXPECT_FALSE(Accessible(Control(ControlName::kOption1, 5)).State() & STATE_SYSTEM_CHECKED);
  EXPECT_TRUE(Accessible(Control(ControlName::kOption1, 12)).State() & STATE_SYSTEM_CHECKED);
}

}  // namespace
}  // namespace kartini::window::win32

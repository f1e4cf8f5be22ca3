// What a screen reader on Windows learns of the window through MSAA (oleacc), as far as Wine's
// oleacc answers: each control's name as a sighted user reads it, and the painter buttons' roles
// and check marks.
#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include <optional>

#include "tests/support/win32/screen_reader_client.h"
#include "tests/support/win32/window_under_test.h"
#include "window/win32/com_apartment.h"

namespace kartini::testing {
namespace {

using enum window::ControlName;

class Win32AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(com.Initialised()); }

  HWND Control(window::ControlName name, int index) const {
    return under_test.Control(name, index);
  }

  // Made after COM, and gone before it.
  const window::win32::ComApartment com;
  WindowUnderTest under_test;
  window::win32::MainWindow& window = under_test.Window();
};

TEST_F(Win32AccessibilityTest, TheListAndTheTextBoxAreNamedAsTheUserReadsThem) {
  EXPECT_EQ(AccessibleObject(Control(kList1, 0)).Name(), "Картини");
  // The text box is named for what it shows: the assignment until the first choice.
  EXPECT_EQ(AccessibleObject(Control(kText1, 0)).Name(), "Задание");
  window.SelectPosition(37);  // Мона Лиза
  EXPECT_EQ(AccessibleObject(Control(kText1, 0)).Name(), "Резултат");
  // Windows' own objects take a list's name from the label created just before it.
  EXPECT_EQ(GetWindow(Control(kList1, 0), GW_HWNDPREV), Control(kLabel1, 1));
}

TEST_F(Win32AccessibilityTest, PainterButtonsAreRadioButtonsNamedByTheirCaptionsAndTellTheChoice) {
  window.ChoosePainter(5);
  for (int k = 0; k < 16; ++k) {
    const AccessibleObject button(Control(kOption1, k));
    SCOPED_TRACE(window.PainterCaption(k));
    EXPECT_EQ(button.Name(), window.PainterCaption(k));
    EXPECT_EQ(button.Role(), ROLE_SYSTEM_RADIOBUTTON);
    EXPECT_EQ(button.Checked(), k == 5);
  }
  window.ChoosePainter(12);
  EXPECT_EQ(AccessibleObject(Control(kOption1, 5)).Checked(), false);
  EXPECT_EQ(AccessibleObject(Control(kOption1, 12)).Checked(), true);
}

}  // namespace
}  // namespace kartini::testing

// kartini.exe as a user meets it: started as a program of its own, and driven with real mouse
// clicks and key presses, while this test reads its window from outside.
#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>

#include "tests/support/expected_results.h"
#include "tests/win32/eventually.h"
#include "tests/win32/running_program.h"
#include "tests/win32/user_input.h"
#include "window/win32/wide_text.h"
#include "window/window_layout.h"

namespace kartini::testing {
namespace {

using enum window::ControlName;

// Asks the screen for its vertical dots per inch, so that the layout's twips can be turned into
// the pixels the window should have on this machine.
int ScreenDotsPerInch() {
  HDC screen = GetDC(nullptr);
  const int dots_per_inch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dots_per_inch;
}

// An empty string stands both for a clipboard that could not be opened and for one holding no
// Unicode text, so a wait on a non-empty result waits for the copy to arrive.
std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) {
    return text;
  }
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = window::ToUtf8(static_cast<const wchar_t*>(GlobalLock(data)));
    // Unlocked only once ToUtf8 has built its own string, because the locked pointer is good only
    // while the lock lasts.
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// Cleared before the copy, so that text left on the clipboard earlier cannot pass for what Ctrl+C
// copied.
void EmptyTheClipboard() {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
}

class ProgramTest : public ::testing::Test {
 protected:
  // Waits for the text box to show `expected`, and says what it shows otherwise.
  ::testing::AssertionResult ShowsText(const std::string& expected) {
    // Polls through Eventually for up to its default five seconds, since the text changes only
    // once the other program has handled its queued input.
    if (Eventually([&] { return program.OutputText() == expected; })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the text box shows:\n" << program.OutputText();
  }
  bool FocusMovesTo(HWND control) {
    return Eventually([&] { return program.Focus() == control; });
  }

  // Each test gets a fixture of its own, so each starts its own program and sees it in its first
  // state.
  RunningProgram program;
};

// The client size must equal the layout's size at the screen's resolution, and the frame has a
// close box but no sizing border and no minimize or maximize boxes.
TEST_F(ProgramTest, OpensCentredAtItsFixedSizeWithTheCloseBoxOnly) {
  HWND window = program.Window();
  RECT client = {};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right,
            window::TwipsToPixels(window::kMainWindow.client_width, ScreenDotsPerInch()));
  EXPECT_EQ(client.bottom,
            window::TwipsToPixels(window::kMainWindow.client_height, ScreenDotsPerInch()));

  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU) << "no close box";
  EXPECT_FALSE(style & WS_THICKFRAME) << "resizable";
  EXPECT_FALSE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_EQ(program.Text(window), window::WindowTitle());

  RECT frame = {};
  GetWindowRect(window, &frame);
  RECT work_area = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work_area, 0);
  // Comparing sums of edges compares doubled centres: for a work area from 0 to 1920, a 600-pixel
  // frame at 660 to 1260 sums to 1920 as the area does, and the tolerance of 2 allows a pixel of
  // rounding in each centre.
  EXPECT_NEAR(frame.left + frame.right, work_area.left + work_area.right, 2);
  EXPECT_NEAR(frame.top + frame.bottom, work_area.top + work_area.bottom, 2);
}

TEST_F(ProgramTest, StartsWithTheAssignmentNothingChosenAndTheFocusInTheTextBox) {
  EXPECT_EQ(program.OutputText(), window::AssignmentStatement());
  // -1 means no painter button is checked and no title is selected.
  EXPECT_EQ(program.ChosenPainter(), -1);
  EXPECT_EQ(program.SelectedTitle(), -1);
  EXPECT_TRUE(FocusMovesTo(program.Control(kText1, 0)));
  EXPECT_FALSE(IsWindowVisible(program.Control(kList1, 1)));
  EXPECT_FALSE(IsWindowVisible(program.Control(kText1, 1)));
}

TEST_F(ProgramTest, MouseClicksOnAPainterThenOnATitle) {
  Click(program.Control(kOption1, 15));  // Франсиско Гоя
  EXPECT_TRUE(ShowsText(kGoyaResult));
  EXPECT_EQ(program.ChosenPainter(), 15);
  EXPECT_EQ(program.SelectedTitle(), 59);  // his last painting

  // A click on a title also chooses its painter, so the checked button moves from 15 to 10 without
  // being clicked.
  ClickListItem(program.Control(kList1, 0), 37);  // Мона Лиза
  EXPECT_TRUE(ShowsText(kLeonardoResult));
  EXPECT_EQ(program.ChosenPainter(), 10);
  EXPECT_EQ(program.SelectedTitle(), 37) << "the list left the clicked title";
  EXPECT_FALSE(IsWindowVisible(program.Control(kList1, 1)));
  EXPECT_FALSE(IsWindowVisible(program.Control(kText1, 1)));
}

// Each key press goes where the previous step left the focus, so the steps only hold in this
// order.
TEST_F(ProgramTest, TheKeyboardAloneChoosesPaintersAndTitles) {
  ASSERT_TRUE(FocusMovesTo(program.Control(kText1, 0)));

  PressKeys({VK_TAB});  // into the painter group, at its first button while none is chosen
  ASSERT_TRUE(FocusMovesTo(program.Control(kOption1, 0)));
  EXPECT_EQ(program.ChosenPainter(), -1);

  PressKeys({VK_SPACE});
  EXPECT_TRUE(ShowsText(kDurerResult));
  EXPECT_EQ(program.SelectedTitle(), 56);

  PressKeys({VK_DOWN});  // the arrow moves to the next button and chooses it
  EXPECT_TRUE(ShowsText(kLautrecResult));
  EXPECT_EQ(program.ChosenPainter(), 1);
  EXPECT_EQ(program.SelectedTitle(), 66);

  PressKeys({VK_TAB});
  ASSERT_TRUE(FocusMovesTo(program.Control(kList1, 0)));
  PressKeys({VK_DOWN});  // Трите грации, by Рубенс
  // The selection and the text are waited for apart, as each reaches the window through its queue;
  // only the text's first line is checked.
  EXPECT_TRUE(Eventually([&] { return program.SelectedTitle() == 67; }));
  EXPECT_TRUE(Eventually([&] { return program.OutputText().starts_with(kRubensFirstLine); }));
  EXPECT_EQ(program.ChosenPainter(), 11);

  PressKeys({VK_SHIFT, VK_TAB});  // back into the group, at the chosen button
  EXPECT_TRUE(FocusMovesTo(program.Control(kOption1, 11)));
  PressKeys({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(FocusMovesTo(program.Control(kText1, 0)));
}

TEST_F(ProgramTest, AllFourArrowsMoveThePainterChoiceAndWrapAroundTheGroup) {
  ASSERT_TRUE(FocusMovesTo(program.Control(kText1, 0)));
  PressKeys({VK_TAB});
  ASSERT_TRUE(FocusMovesTo(program.Control(kOption1, 0)));
  struct Step {
    WORD key;
    int painter;
  };
  // Up from the first painter wraps to the last, down from the last to the first; left and right
  // go as up and down do.
  constexpr Step kSteps[] = {{VK_UP, 15},   {VK_DOWN, 0},  {VK_LEFT, 15},
                             {VK_RIGHT, 0}, {VK_RIGHT, 1}, {VK_LEFT, 0}};
  // SCOPED_TRACE names the key and painter of the failing step; the table ends on painter 0, so
  // Dürer's result shows, and one more up arrow wraps to painter 15.
  for (const Step& step : kSteps) {
    SCOPED_TRACE(::testing::Message() << "key " << step.key << " to painter " << step.painter);
    PressKeys({step.key});
    EXPECT_TRUE(FocusMovesTo(program.Control(kOption1, step.painter)));
    EXPECT_TRUE(Eventually([&] { return program.ChosenPainter() == step.painter; }));
  }
  EXPECT_TRUE(ShowsText(kDurerResult));
  PressKeys({VK_UP});
  EXPECT_TRUE(ShowsText(kGoyaResult));
}

TEST_F(ProgramTest, TheTextBoxRefusesTypingButCopiesItsWholeText) {
  HWND text_box = program.Control(kText1, 0);
  Click(text_box);
  ASSERT_TRUE(FocusMovesTo(text_box));
  // Each of these keys would change an editable box; the later checks find the assignment still
  // whole in both the box and the clipboard.
  PressKeys({'X'});
  PressKeys({VK_DELETE});
  PressKeys({VK_BACK});
  PressKeys({VK_RETURN});

  EmptyTheClipboard();
  PressKeys({VK_CONTROL, 'A'});
  PressKeys({VK_CONTROL, 'C'});
  // The copy arrives asynchronously, so the clipboard is polled until it holds text before its
  // contents are compared.
  ASSERT_TRUE(Eventually([] { return !ClipboardText().empty(); }));
  EXPECT_EQ(ClipboardText(), window::AssignmentStatement());
  EXPECT_EQ(program.OutputText(), window::AssignmentStatement());
}

// What a screen reader in another process learns of a control through MSAA.
struct HeardOf {
  // What the object gives as its accessible name, left empty when it has none.
  std::string name;
  // The MSAA state bits, left 0 when the state is not given as a 4-byte integer.
  LONG state = 0;
};

HeardOf AskScreenReaderAbout(HWND control) {
  HeardOf heard;
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, IID_IAccessible,
                                        reinterpret_cast<void**>(&object))) ||
      object == nullptr) {
    // A name that no control carries, so a missing object fails the name checks with a readable
    // value.
    heard.name = "(no object)";
    return heard;
  }
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  // CHILDID_SELF asks about the control itself rather than one of its children.
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  // Only S_OK counts, since get_accName may succeed with S_FALSE and no name at all.
  if (object->get_accName(self, &name) == S_OK && name != nullptr) {
    heard.name = window::ToUtf8(name);
    SysFreeString(name);
  }
  VARIANT state;
  VariantInit(&state);
  if (SUCCEEDED(object->get_accState(self, &state)) && state.vt == VT_I4) {
    heard.state = state.lVal;
  }
  // Gives back the reference that AccessibleObjectFromWindow handed out.
  object->Release();
  return heard;
}

TEST_F(ProgramTest, AScreenReaderHearsTheNamesAndTheChosenPainterFromOutside) {
  // AccessibleObjectFromWindow works through COM, so COM is started on this thread first and
  // stopped at the end.
  ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
  EXPECT_EQ(AskScreenReaderAbout(program.Control(kList1, 0)).name, "Картини");
  EXPECT_EQ(AskScreenReaderAbout(program.Control(kText1, 0)).name, "Резултат");
  Click(program.Control(kOption1, 15));  // Франсиско Гоя
  ASSERT_TRUE(ShowsText(kGoyaResult));
  const HeardOf chosen = AskScreenReaderAbout(program.Control(kOption1, 15));
  EXPECT_EQ(chosen.name, program.Text(program.Control(kOption1, 15)));
  EXPECT_TRUE(chosen.state & STATE_SYSTEM_CHECKED);
  // The neighbouring button must not report checked, which tells a real choice apart from a state
  // every button reports.
  EXPECT_FALSE(AskScreenReaderAbout(program.Control(kOption1, 14)).state & STATE_SYSTEM_CHECKED);
  CoUninitialize();
}

TEST_F(ProgramTest, ClosingTheWindowEndsTheProgram) {
  // Posted as the close box would send it; the exit code starts at 1 so that only the program's
  // own end can make it 0, and Ended waits up to ten seconds.
  PostMessageW(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  DWORD exit_code = 1;
  ASSERT_TRUE(program.Ended(10000, &exit_code));
  EXPECT_EQ(exit_code, 0u);
}

}  // namespace
}  // namespace kartini::testing

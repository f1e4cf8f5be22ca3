// The result box as a user sees it under Wine: each choice paints it once, with its whole text and
// its first line at the top, and Tab into it selects the whole text without scrolling that line
// away.
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/expected_results.h"
#include "tests/support/win32/main_window_readout.h"
#include "tests/support/win32/message_loop.h"
#include "tests/support/win32/user_input.h"
#include "tests/support/win32/window_pixels.h"
#include "tests/support/win32/window_under_test.h"
#include "window/window_layout.h"

namespace kartini::testing {
namespace {

using window::ControlName;

// What the box showed on the screen, and what it was painted with, while a choice wrote to it:
// its pixels after every message it handled, and its text at each WM_PAINT.
class BoxWatch {
 public:
  explicit BoxWatch(HWND box) : box_(box) {
    SetWindowSubclass(box_, &BoxWatch::Procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  }
  ~BoxWatch() { RemoveWindowSubclass(box_, &BoxWatch::Procedure, kSubclassId); }
  BoxWatch(const BoxWatch&) = delete;
  BoxWatch& operator=(const BoxWatch&) = delete;

  // The choice has returned: what follows is the message loop's painting.
  void ChoiceDone() { during_choice_ = false; }

  const std::vector<std::string>& PaintedTexts() const { return painted_texts_; }
  const std::vector<WindowPixels>& SeenDuringTheChoice() const { return seen_; }

 private:
  static constexpr UINT_PTR kSubclassId = 7;

  static LRESULT CALLBACK Procedure(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                    DWORD_PTR watch_address) {
    auto* watch = reinterpret_cast<BoxWatch*>(watch_address);
    // The watch's own questions to the box are no part of what it watches.
    if (watch->asking_) {
      return DefSubclassProc(box, message, wparam, lparam);
    }
    if (message == WM_PAINT) {
      watch->asking_ = true;
      watch->painted_texts_.push_back(TextOf(box));
      watch->asking_ = false;
    }
    const LRESULT result = DefSubclassProc(box, message, wparam, lparam);
    if (watch->during_choice_) {
      watch->asking_ = true;
      watch->seen_.push_back(WindowPixels::Now(box));
      watch->asking_ = false;
    }
    return result;
  }

  HWND box_;
  bool during_choice_ = true;
  bool asking_ = false;
  std::vector<std::string> painted_texts_;
  std::vector<WindowPixels> seen_;
};

int FirstVisibleLine(HWND box) {
  return static_cast<int>(SendMessageW(box, EM_GETFIRSTVISIBLELINE, 0, 0));
}

// One window for the suite: a window that was shown takes Wine a while to take down.
class ResultBoxTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { shared_ = new WindowUnderTest(WindowUnderTest::Shown::kActive); }
  static void TearDownTestSuite() {
    delete shared_;
    shared_ = nullptr;
  }

  HWND Box() const { return shown.Control(ControlName::kText1, 0); }

  // The box scrolled to its last line, as a user leaves it after reading a long result.
  void ScrollToTheEnd() const {
    const auto lines = SendMessageW(Box(), EM_GETLINECOUNT, 0, 0);
    SendMessageW(Box(), EM_LINESCROLL, 0, lines);
    PumpMessages();
  }

  // This thread's messages, the keys through the window's own handling as in the program's
  // message loop, until `condition` holds or a few seconds have passed.
  bool EventuallyThroughTheWindow(const std::function<bool()>& condition) {
    const DWORD start = GetTickCount();
    for (;;) {
      MSG message = {};
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!shown.Window().TakeKeyboardMessage(message)) {
          TranslateMessage(&message);
          DispatchMessageW(&message);
        }
      }
      if (condition()) {
        return true;
      }
      if (GetTickCount() - start > 5000) {
        return false;
      }
      Sleep(20);
    }
  }

  static WindowUnderTest* shared_;
  WindowUnderTest& shown = *shared_;
};

WindowUnderTest* ResultBoxTest::shared_ = nullptr;

TEST_F(ResultBoxTest, EachChoicePaintsTheBoxOnceWithItsWholeTextAtItsFirstLine) {
  struct Choice {
    const char* what;
    int painter_before;
    std::function<void()> make;
  };
  const Choice kChoices[] = {
      {"a click on a painter", 0, [this] { shown.UserClicksPainter(10); }},
      {"a click on a title", 0, [this] { shown.UserClicksTitle(37); }},
      {"a click on a painter with fewer paintings", 10, [this] { shown.UserClicksPainter(15); }},
      {"the program writes", 15, [this] { shown.Window().SetOutputText(kLeonardoResult); }},
  };
  for (const Choice& choice : kChoices) {
    SCOPED_TRACE(choice.what);
    shown.UserClicksPainter(choice.painter_before);
    PumpMessages();
    ScrollToTheEnd();
    ASSERT_GT(FirstVisibleLine(Box()), 0) << "a result that fits the box shows no scrolling";
    const WindowPixels before(Box());

    std::vector<std::string> painted;
    std::vector<WindowPixels> seen;
    WindowPixels after = before;
    {
      BoxWatch watch(Box());
      choice.make();
      watch.ChoiceDone();
      PumpMessages();
      after = WindowPixels::Now(Box());
      painted = watch.PaintedTexts();
      seen = watch.SeenDuringTheChoice();
    }
    const std::string text = TextOf(Box());
    EXPECT_EQ(painted.size(), 1u) << "painted " << painted.size() << " times";
    for (const std::string& painted_text : painted) {
      EXPECT_EQ(painted_text, text) << "painted before its text was whole";
    }
    int in_between = 0;
    for (const WindowPixels& pixels : seen) {
      in_between += pixels == before || pixels == after ? 0 : 1;
    }
    EXPECT_EQ(in_between, 0) << "of " << seen.size()
                             << " looks during the choice, these showed neither the text before "
                                "nor the one after";
    EXPECT_EQ(FirstVisibleLine(Box()), 0);
    // The one paint left the box as a whole repaint shows it.
    RedrawWindow(Box(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    EXPECT_TRUE(WindowPixels::Now(Box()) == after) << "the box painted only in part";
    EXPECT_FALSE(after == before) << "the choice showed nothing new";
  }
}

TEST_F(ResultBoxTest, TabIntoTheBoxSelectsTheWholeTextWithTheCaretAtItsStart) {
  shown.UserClicksPainter(10);
  PumpMessages();
  struct Way {
    const char* what;
    HWND from;
    std::vector<WORD> keys;
  };
  const Way kWays[] = {
      {"Tab from the list", shown.Control(ControlName::kList1, 0), {VK_TAB}},
      {"Shift+Tab from the painter group",
       shown.Control(ControlName::kOption1, 10),
       {VK_SHIFT, VK_TAB}},
  };
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.what);
    SetFocus(way.from);
    SendMessageW(Box(), EM_SETSEL, 5, 5);
    ScrollToTheEnd();
    ASSERT_GT(FirstVisibleLine(Box()), 0);
    ASSERT_TRUE(EventuallyThroughTheWindow([&] { return GetFocus() == way.from; }));

    PressKeys(way.keys);
    ASSERT_TRUE(EventuallyThroughTheWindow([&] { return GetFocus() == Box(); }))
        << "the focus did not reach the box";
    PumpMessages();

    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Box(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, static_cast<DWORD>(SendMessageW(Box(), WM_GETTEXTLENGTH, 0, 0)))
        << "not the whole text selected";
    EXPECT_EQ(FirstVisibleLine(Box()), 0);
    POINT caret = {};
    ASSERT_TRUE(GetCaretPos(&caret));
    const auto first = static_cast<DWORD>(SendMessageW(Box(), EM_POSFROMCHAR, 0, 0));
    EXPECT_EQ(caret.y, static_cast<SHORT>(HIWORD(first))) << "the caret is not on the first line";
    EXPECT_NEAR(caret.x, static_cast<SHORT>(LOWORD(first)), 1) << "the caret is not at the start";
  }
}

}  // namespace
}  // namespace kartini::testing

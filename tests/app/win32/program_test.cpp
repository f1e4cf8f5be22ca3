// kartini.exe as a user meets it: started as a program of its own, and driven with real mouse
// clicks and key presses, while this test reads its window from outside.
#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/win32/running_program.h"
#include "tests/support/expected_results.h"
#include "tests/support/win32/expected_layout.h"
#include "tests/support/win32/main_window_readout.h"
#include "tests/support/win32/message_loop.h"
#include "tests/support/win32/screen_reader_client.h"
#include "tests/support/win32/user_input.h"
#include "tests/support/win32/window_pixels.h"
#include "window/result_announcement.h"
#include "window/win32/com_apartment.h"
#include "window/win32/wide_text.h"
#include "window/window_layout.h"

namespace kartini::testing {
namespace {

using enum window::ControlName;

std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) {
    return text;
  }
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = window::win32::ToUtf8(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

void EmptyTheClipboard() {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
}

class ProgramTest : public ::testing::Test {
 protected:
  // Waits for the text box to show `expected`, and says what it shows otherwise.
  ::testing::AssertionResult ShowsText(const std::string& expected) {
    if (Eventually([&] { return program.OutputText() == expected; })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the text box shows:\n" << program.OutputText();
  }
  bool FocusMovesTo(HWND control) {
    return Eventually([&] { return program.Focus() == control; });
  }

  RunningProgram program;
};

TEST_F(ProgramTest, OpensCentredAtItsFixedSizeWithTheCloseBoxOnly) {
  HWND window = program.Window();
  RECT client = {};
  GetClientRect(window, &client);
  // This run's screen is at the usual 96 dpi.
  ASSERT_EQ(ScreenDotsPerInch(), 96);
  const std::optional<std::size_t> column = TabledColumn(96);
  ASSERT_TRUE(column);
  EXPECT_EQ(client.right, kExpectedClientSize[*column].width);
  EXPECT_EQ(client.bottom, kExpectedClientSize[*column].height);

  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU) << "no close box";
  EXPECT_FALSE(style & WS_THICKFRAME) << "resizable";
  EXPECT_FALSE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_EQ(TextOf(window), window::WindowTitle());

  RECT frame = {};
  GetWindowRect(window, &frame);
  RECT work_area = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work_area, 0);
  EXPECT_NEAR(frame.left + frame.right, work_area.left + work_area.right, 2);
  EXPECT_NEAR(frame.top + frame.bottom, work_area.top + work_area.bottom, 2);
  // The list that sorts the titles and the quotation stay hidden, from the start on.
  EXPECT_FALSE(IsWindowVisible(program.Control(kList1, 1)));
  EXPECT_FALSE(IsWindowVisible(program.Control(kText1, 1)));
}

TEST_F(ProgramTest, TheTextBoxRefusesTypingButCopiesItsWholeText) {
  HWND text_box = program.Control(kText1, 0);
  Click(text_box);
  ASSERT_TRUE(FocusMovesTo(text_box));
  PressKeys({'X'});
  PressKeys({VK_DELETE});
  PressKeys({VK_BACK});
  PressKeys({VK_RETURN});

  EmptyTheClipboard();
  PressKeys({VK_CONTROL, 'A'});
  PressKeys({VK_CONTROL, 'C'});
  ASSERT_TRUE(Eventually([] { return !ClipboardText().empty(); }));
  EXPECT_EQ(ClipboardText(), window::AssignmentStatement());
  EXPECT_EQ(program.OutputText(), window::AssignmentStatement());
}

// The text box's selection: its first character and the one after its last.
struct Selection {
  DWORD start = 0;
  DWORD end = 0;
  bool Empty() const { return start == end; }
  bool operator==(const Selection&) const = default;
};

Selection SelectionOf(HWND text_box) {
  const auto both = static_cast<DWORD>(SendMessageW(text_box, EM_GETSEL, 0, 0));
  return {LOWORD(both), HIWORD(both)};
}

std::string Describe(const Selection& selection) {
  return "selected from " + std::to_string(selection.start) + " to " +
         std::to_string(selection.end);
}

// Only Ctrl+A selects the whole text: the letter alone, or with Shift, types nothing in the locked
// box and selects nothing either.
TEST_F(ProgramTest, OnlyCtrlAndTheLetterASelectTheWholeText) {
  HWND text_box = program.Control(kText1, 0);
  Click(text_box);
  ASSERT_TRUE(FocusMovesTo(text_box));
  ASSERT_TRUE(SelectionOf(text_box).Empty()) << Describe(SelectionOf(text_box));
  const Selection whole = {0, static_cast<DWORD>(SendMessageW(text_box, WM_GETTEXTLENGTH, 0, 0))};
  ASSERT_FALSE(whole.Empty());
  struct Case {
    const char* what;
    WORD modifier;  // 0 for none
    bool selects_all;
  };
  // The keys that must not select come first: after Ctrl+A the whole text is selected.
  constexpr Case kCases[] = {
      {"A", 0, false}, {"Shift+A", VK_SHIFT, false}, {"Ctrl+A", VK_CONTROL, true}};
  for (const Case& key : kCases) {
    SCOPED_TRACE(key.what);
    if (key.modifier == 0) {
      PressKeys({'A'});
    } else {
      PressKeys({key.modifier, 'A'});
    }
    if (key.selects_all) {
      EXPECT_TRUE(Eventually([&] { return SelectionOf(text_box) == whole; }))
          << Describe(SelectionOf(text_box)) << " of " << whole.end;
    } else {
      // Nothing to wait for: the selection must stay empty for a while.
      EXPECT_FALSE(Eventually([&] { return !SelectionOf(text_box).Empty(); }, 700))
          << Describe(SelectionOf(text_box));
    }
    EXPECT_EQ(program.OutputText(), window::AssignmentStatement());
  }
}

TEST_F(ProgramTest, EscapeAndEnterLeaveTheWindowOpenAndChangeNothingInEveryControl) {
  Click(program.Control(kOption1, 15));  // Франсиско Гоя: the list has a selection to keep
  ASSERT_TRUE(ShowsText(kGoyaResult));
  Click(program.Control(kText1, 0));
  ASSERT_TRUE(FocusMovesTo(program.Control(kText1, 0)));
  // The Tab stops in order, each tried with both keys.
  const HWND stops[] = {program.Control(kText1, 0), program.Control(kOption1, 15),
                        program.Control(kList1, 0)};
  for (const HWND stop : stops) {
    ASSERT_TRUE(FocusMovesTo(stop));
    for (const WORD key : {VK_ESCAPE, VK_RETURN}) {
      SCOPED_TRACE(::testing::Message() << "key " << key << " on control " << GetDlgCtrlID(stop));
      PressKeys({key});
      EXPECT_FALSE(program.Ended(700)) << "the program ended";
      ASSERT_TRUE(IsWindow(program.Window())) << "the window is gone";
      EXPECT_TRUE(IsWindowVisible(program.Window()));
      EXPECT_EQ(program.Focus(), stop);
      EXPECT_EQ(program.OutputText(), kGoyaResult);
      EXPECT_EQ(program.ChosenPainter(), 15);
      EXPECT_EQ(program.SelectedTitle(), 59);
    }
    PressKeys({VK_TAB});
  }
}

TEST_F(ProgramTest, OnlyTheLeftButtonChoosesATitle) {
  ClickListItem(program.Control(kList1, 0), 37);  // Мона Лиза
  ASSERT_TRUE(ShowsText(kLeonardoResult));
  for (const MouseButton button : {MouseButton::kRight, MouseButton::kMiddle}) {
    SCOPED_TRACE(button == MouseButton::kRight ? "right button" : "middle button");
    ClickListItem(program.Control(kList1, 0), 40, button);  // Облечената маха, by Франсиско Гоя
    // Nothing to wait for: the list must stay as it was for a while.
    EXPECT_FALSE(Eventually([&] { return program.SelectedTitle() != 37; }, 700))
        << "the click selected title " << program.SelectedTitle();
    EXPECT_EQ(program.OutputText(), kLeonardoResult);
    EXPECT_EQ(program.ChosenPainter(), 10);
  }
  ClickListItem(program.Control(kList1, 0), 40);
  EXPECT_TRUE(ShowsText(kGoyaResult)) << "the left button did not choose the title";
}

// Another program's window, in this process, that takes the activation away from kartini.
class OtherWindow {
 public:
  OtherWindow()
      : window_(CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                0, 0, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr),
                                nullptr)) {}
  ~OtherWindow() { DestroyWindow(window_); }
  OtherWindow(const OtherWindow&) = delete;
  OtherWindow& operator=(const OtherWindow&) = delete;

  HWND Handle() const { return window_; }

 private:
  HWND window_;
};

bool BecomesForeground(HWND window) {
  SetForegroundWindow(window);
  return Eventually([window] { return GetForegroundWindow() == window; });
}

TEST_F(ProgramTest, TheKeyboardFocusComesBackWhenTheWindowIsActivatedAgain) {
  Click(program.Control(kOption1, 15));  // Франсиско Гоя
  ASSERT_TRUE(ShowsText(kGoyaResult));
  ClickListItem(program.Control(kList1, 0), 59);
  ASSERT_TRUE(FocusMovesTo(program.Control(kList1, 0)));

  OtherWindow other;
  ASSERT_TRUE(BecomesForeground(other.Handle()));
  ASSERT_TRUE(Eventually([&] { return program.Focus() == nullptr; })) << "kartini kept the focus";
  ASSERT_TRUE(BecomesForeground(program.Window()));

  EXPECT_TRUE(FocusMovesTo(program.Control(kList1, 0))) << "no control has the focus";
  PressKeys({VK_UP});
  EXPECT_TRUE(Eventually([&] { return program.SelectedTitle() == 58; })) << "the arrow did nothing";
  PressKeys({VK_TAB});
  EXPECT_TRUE(FocusMovesTo(program.Control(kText1, 0))) << "Tab did nothing";
  EmptyTheClipboard();
  PressKeys({VK_CONTROL, 'A'});
  PressKeys({VK_CONTROL, 'C'});
  EXPECT_TRUE(Eventually([] { return !ClipboardText().empty(); })) << "Ctrl+C did nothing";
  EXPECT_EQ(ClipboardText(), program.OutputText());
}

TEST_F(ProgramTest, AScreenReaderHearsTheNamesAndTheChosenPainterFromOutside) {
  const window::win32::ComApartment com;
  ASSERT_TRUE(com.Initialised());
  EXPECT_EQ(AccessibleObject(program.Control(kList1, 0)).Name(), "Картини");
  Click(program.Control(kOption1, 15));  // Франсиско Гоя
  ASSERT_TRUE(ShowsText(kGoyaResult));
  EXPECT_FALSE(IsWindowVisible(program.Control(kList1, 1)));
  EXPECT_FALSE(IsWindowVisible(program.Control(kText1, 1)));
  const AccessibleObject chosen(program.Control(kOption1, 15));
  EXPECT_EQ(chosen.Name(), TextOf(program.Control(kOption1, 15)));
  EXPECT_EQ(chosen.Checked(), true);
  EXPECT_EQ(AccessibleObject(program.Control(kOption1, 14)).Checked(), false);
}

// The alerts a screen reader hears from the program, and the text box's changes of name,
// through out-of-process WinEvent hooks, as a screen reader on Windows listens.
struct Alert {
  std::string name;
  LONG role = 0;
  std::string text_box_then;  // what the text box held when the alert came
};

class AlertListener {
 public:
  AlertListener(DWORD process, HWND text_box) : text_box_(text_box) {
    current_ = this;
    alert_hook_ = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, &Heard, process,
                                  0, WINEVENT_OUTOFCONTEXT);
    name_hook_ = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, &Heard,
                                 process, 0, WINEVENT_OUTOFCONTEXT);
  }
  ~AlertListener() {
    for (HWINEVENTHOOK hook : {alert_hook_, name_hook_}) {
      if (hook != nullptr) {
        UnhookWinEvent(hook);
      }
    }
    current_ = nullptr;
  }
  AlertListener(const AlertListener&) = delete;
  AlertListener& operator=(const AlertListener&) = delete;

  bool Hooked() const { return alert_hook_ != nullptr && name_hook_ != nullptr; }
  // Out-of-process events come through this thread's message queue, which Eventually handles.
  bool HeardAlerts(std::size_t count, DWORD milliseconds = 5000) {
    return Eventually([&] { return alerts.size() >= count; }, milliseconds);
  }
  bool HeardTextBoxNames(std::size_t count, DWORD milliseconds = 5000) {
    return Eventually([&] { return text_box_names.size() >= count; }, milliseconds);
  }

  std::vector<Alert> alerts;
  // The text box's name as read at each of its name changes.
  std::vector<std::string> text_box_names;

 private:
  static void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                             DWORD, DWORD) {
    if (current_ != nullptr) {
      current_->Record(event, window, object, child);
    }
  }
  void Record(DWORD event, HWND window, LONG object_id, LONG child_id) {
    const AccessibleObject object = AccessibleObject::FromEvent(window, object_id, child_id);
    if (event == EVENT_SYSTEM_ALERT) {
      alerts.push_back({object.Name(), object.Role().value_or(0), TextOf(text_box_)});
    } else if (window == text_box_ && object_id == OBJID_CLIENT && child_id == CHILDID_SELF) {
      text_box_names.push_back(object.Name());
    }
  }

  static inline AlertListener* current_ = nullptr;
  HWINEVENTHOOK alert_hook_ = nullptr;
  HWINEVENTHOOK name_hook_ = nullptr;
  HWND text_box_;
};

// The alert comes once for each new result; the text box, named for the assignment until then,
// tells once, at the first choice, that its name is now "Резултат", and never again.
TEST_F(ProgramTest, AScreenReaderIsAlertedOnceToEachNewResultWithItsSentence) {
  const window::win32::ComApartment com;
  ASSERT_TRUE(com.Initialised());
  DWORD process = 0;
  GetWindowThreadProcessId(program.Window(), &process);
  {
    AlertListener listener(process, program.Control(kText1, 0));
    ASSERT_TRUE(listener.Hooked());
    struct Step {
      const char* what;
      bool by_list;
      int position;
      const std::string* result;  // nullptr: the text stays, and nothing is said
    };
    const Step steps[] = {
        {"a painter", false, 15, &kGoyaResult},
        {"the same painter again", false, 15, nullptr},
        {"another title of his", true, 5, nullptr},  // Бедствията на войната
        {"a title of another painter", true, 37, &kLeonardoResult},  // Мона Лиза
    };
    std::size_t expected = 0;
    std::string shown = window::AssignmentStatement();
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      if (step.by_list) {
        ClickListItem(program.Control(kList1, 0), step.position);
      } else {
        Click(program.Control(kOption1, step.position));
      }
      if (step.result != nullptr) {
        shown = *step.result;
        ++expected;
        ASSERT_TRUE(listener.HeardAlerts(expected)) << "no alert";
      } else {
        EXPECT_TRUE(!step.by_list ||
                    Eventually([&] { return program.SelectedTitle() == step.position; }));
      }
      if (&step == &steps[0]) {
        EXPECT_TRUE(listener.HeardTextBoxNames(1)) << "the text box's new name was not told";
      }
      // Time for a second alert, or another name change, that should not come.
      EXPECT_FALSE(listener.HeardAlerts(expected + 1, 700));
      ASSERT_EQ(listener.alerts.size(), expected);
      EXPECT_EQ(listener.text_box_names, std::vector<std::string>{"Резултат"});
      EXPECT_EQ(program.OutputText(), shown);
      if (step.result != nullptr) {
        const Alert& alert = listener.alerts.back();
        EXPECT_EQ(alert.name, window::ResultAnnouncement(*step.result));
        EXPECT_EQ(alert.role, ROLE_SYSTEM_ALERT);
        EXPECT_EQ(alert.text_box_then, *step.result) << "the alert came before the result";
      }
    }
  }
}

TEST_F(ProgramTest, ClosingTheWindowEndsTheProgram) {
  PostMessageW(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  DWORD exit_code = 1;
  ASSERT_TRUE(program.Ended(10000, &exit_code));
  EXPECT_EQ(exit_code, 0u);
}

}  // namespace
}  // namespace kartini::testing

// The behaviours every window shares (tests/support/window_cases.json), run against kartini.exe:
// each case in a program started anew, driven with real key presses and mouse clicks, and read
// from outside through the window's handles and, for the text box's name, as a screen reader
// asks.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/win32/running_program.h"
#include "tests/support/chosen_painter.h"
#include "tests/support/win32/main_window_readout.h"
#include "tests/support/win32/message_loop.h"
#include "tests/support/win32/screen_reader_client.h"
#include "tests/support/win32/user_input.h"
#include "tests/support/window_cases.h"
#include "window/win32/com_apartment.h"
#include "window/window_layout.h"

namespace kartini::testing {
namespace {

using enum window::ControlName;

// The virtual keys of a key name of the table (xdotool's), pressed together; nothing for a name
// this test does not know.
std::optional<std::vector<WORD>> VirtualKeys(const std::string& name) {
  struct Named {
    const char* name;
    WORD key;
  };
  constexpr Named kKeys[] = {{"Tab", VK_TAB},   {"space", VK_SPACE}, {"Up", VK_UP},
                             {"Down", VK_DOWN}, {"Left", VK_LEFT},   {"Right", VK_RIGHT},
                             {"Home", VK_HOME}, {"End", VK_END}};
  std::vector<WORD> keys;
  std::string rest = name;
  if (rest.starts_with("shift+")) {
    keys.push_back(VK_SHIFT);
    rest = rest.substr(6);
  }
  for (const Named& named : kKeys) {
    if (rest == named.name) {
      keys.push_back(named.key);
      return keys;
    }
  }
  return std::nullopt;
}

// The window's name for a control: "Option1(3)"; the control is looked for among the table's.
std::string NameOfControl(HWND main_window, HWND control) {
  if (control == nullptr) {
    return "(no focus)";
  }
  for (const window::ControlSpec& definition : window::kControls) {
    if (ControlOf(main_window, definition.name, definition.index) == control) {
      return std::string(window::NameOf(definition.name)) + "(" + std::to_string(definition.index) +
             ")";
    }
  }
  return "(another window)";
}

// What the window shows, read from outside.
struct WindowState {
  std::string focus;
  std::optional<int> chosen;  // nothing when no painter is chosen
  std::optional<std::string> selected;
  std::string text;
  std::string box_name;
};

std::string Quoted(const std::optional<std::string>& text) {
  return text ? "\"" + *text + "\"" : "none";
}

std::string Shown(const std::optional<int>& painter) {
  return painter ? std::to_string(*painter) : "none";
}

// Every difference between a step's expectations and the window, one line each; empty when the
// window meets the step. Only what the step checks is read.
class CaseWindow {
 public:
  std::vector<std::string> Mismatches(const CaseExpectation& expect) const {
    std::vector<std::string> found;
    if (expect.focus) {
      const std::string focus = NameOfControl(program_.Window(), program_.Focus());
      if (focus != *expect.focus) {
        found.push_back("focus: " + focus + ", expected " + *expect.focus);
      }
    }
    if (expect.chosen) {
      const std::optional<int> chosen = Chosen();
      if (chosen != *expect.chosen) {
        found.push_back("chosen: " + Shown(chosen) + ", expected " + Shown(*expect.chosen));
      }
    }
    if (expect.selected) {
      const std::optional<std::string> selected = Selected();
      if (selected != *expect.selected) {
        found.push_back("selected: " + Quoted(selected) + ", expected " + Quoted(*expect.selected));
      }
    }
    if (expect.text) {
      const std::string text = program_.OutputText();
      const std::string wanted = CaseTextWithCrLf(*expect.text);
      if (text != wanted) {
        found.push_back("text:\n" + text + "expected:\n" + wanted);
      }
    }
    if (expect.box_name) {
      const std::string box_name = AccessibleObject(program_.Control(kText1, 0)).Name();
      if (box_name != *expect.box_name) {
        found.push_back("box_name: " + box_name + ", expected " + *expect.box_name);
      }
    }
    return found;
  }

  RunningProgram& Program() { return program_; }

 private:
  std::optional<int> Chosen() const {
    const int chosen = program_.ChosenPainter();
    if (chosen == kNoPainter) {
      return std::nullopt;
    }
    return chosen;  // kSeveralPainters, too, is no painter of the table
  }
  std::optional<std::string> Selected() const {
    const int position = program_.SelectedTitle();
    if (position < 0) {
      return std::nullopt;
    }
    return ListItemTextOf(program_.Control(kList1, 0), position);
  }

  RunningProgram program_;
};

std::string Describe(const CaseStep& step) {
  std::ostringstream out;
  if (!step.keys.empty()) {
    out << "keys";
    for (const std::string& key : step.keys) {
      out << " " << key;
    }
  } else if (step.click && step.click->painter) {
    out << "a click on painter " << *step.click->painter;
  } else if (step.click && step.click->title) {
    out << "a click on \"" << *step.click->title << "\"";
  } else {
    out << "at the start";
  }
  return out.str();
}

// Clicks as a hand makes them: a second click on the spot of the first within the system's
// double-click time would be a double click, which a list box takes for no new choice. (Two of a
// case's titles may come to the same spot, each scrolled to the list's top.)
class Clicks {
 public:
  POINT BeforeClickAt(POINT point) {
    const bool same_spot = std::abs(point.x - last_.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                           std::abs(point.y - last_.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    const DWORD since = GetTickCount() - at_;
    if (clicked_ && same_spot && since <= GetDoubleClickTime()) {
      Sleep(GetDoubleClickTime() - since + 50);
    }
    clicked_ = true;
    last_ = point;
    at_ = GetTickCount();
    return point;
  }

 private:
  bool clicked_ = false;
  POINT last_ = {};
  DWORD at_ = 0;
};

POINT CentreOf(HWND control) {
  RECT rect = {};
  GetWindowRect(control, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

class SharedWindowCase : public ::testing::TestWithParam<WindowCase> {};

TEST_P(SharedWindowCase, HoldsInTheProgramDrivenWithRealInput) {
  const window::win32::ComApartment com;
  ASSERT_TRUE(com.Initialised());
  CaseWindow window;
  RunningProgram& program = window.Program();
  Clicks clicks;
  int at = 0;
  for (const CaseStep& step : GetParam().steps) {
    ++at;
    SCOPED_TRACE(::testing::Message() << "step " << at << " (" << Describe(step) << ")");
    for (const std::string& name : step.keys) {
      const std::optional<std::vector<WORD>> keys = VirtualKeys(name);
      ASSERT_TRUE(keys) << "no virtual key for \"" << name << "\"";
      PressKeys(*keys);
    }
    if (step.click && step.click->painter) {
      ClickAt(clicks.BeforeClickAt(CentreOf(program.Control(kOption1, *step.click->painter))));
    }
    if (step.click && step.click->title) {
      const int position = CaseTitlePosition(*step.click->title);
      ASSERT_GE(position, 0) << "no such title in the table";
      HWND list = program.Control(kList1, 0);
      ScrollIntoView(list, position);
      ClickAt(clicks.BeforeClickAt(ListItemCentre(list, position)));
    }
    // Input reaches the program through its own queue: the step holds once the window meets it.
    if (!Eventually([&] { return window.Mismatches(step.expect).empty(); })) {
      std::string differences;
      for (const std::string& difference : window.Mismatches(step.expect)) {
        differences += "\n" + difference;
      }
      FAIL() << "the window differs:" << differences;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWindowsCases, SharedWindowCase, ::testing::ValuesIn(kWindowCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace kartini::testing

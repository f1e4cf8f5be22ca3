// The Win32 window in the test's own process: built from the window table, and raising the two
// clicks into the selection logic with the timing the logic relies on. What every toolkit's window
// keeps is in the shared suite (catalogue_view_contract_test.cpp); here is what is Win32's own.
#include "window/win32/main_window.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/expected_results.h"
#include "tests/support/win32/expected_layout.h"
#include "tests/support/win32/gdi_handles.h"
#include "tests/support/win32/window_pixels.h"
#include "tests/support/win32/window_under_test.h"
#include "window/win32/control_ids.h"
#include "window/win32/wide_text.h"
#include "window/window_layout.h"

namespace kartini::testing {
namespace {

using enum window::ControlName;
using window::ControlId;
using window::ControlKind;
using window::ControlSpec;
using window::kControls;
using window::win32::ToUtf8;

// The dpi this run is meant to see: the tests run once at the usual 96, and once more with the
// system set to 144.
int ExpectedDotsPerInch() {
  const char* dots_per_inch = std::getenv("KARTINI_DPI");
  return dots_per_inch != nullptr ? std::atoi(dots_per_inch) : 96;
}

class Win32MainWindowTest : public ::testing::Test {
 protected:
  HWND Control(window::ControlName name, int index) const {
    return under_test.Control(name, index);
  }
  int ChosenPainter() const { return under_test.ChosenPainter(); }

  WindowUnderTest under_test;
  window::win32::MainWindow& window = under_test.Window();
};

TEST_F(Win32MainWindowTest, TheClientAreaIs461By421At96DpiAndGrowsWithTheSystemsDpi) {
  const int dots_per_inch = ScreenDotsPerInch();
  ASSERT_EQ(dots_per_inch, ExpectedDotsPerInch()) << "the system's dpi was not set";
  const std::optional<std::size_t> column = TabledColumn(dots_per_inch);
  ASSERT_TRUE(column) << "no size known for " << dots_per_inch << " dpi";
  RECT client = {};
  GetClientRect(window.Handle(), &client);
  EXPECT_EQ(client.right, kExpectedClientSize[*column].width);
  EXPECT_EQ(client.bottom, kExpectedClientSize[*column].height);
}

// Centred in the work area where the window fits; where it does not (192 dpi on a 1366 x 768
// screen, 144 dpi on 800 x 600: runs of their own set KARTINI_WINDOW_OVERFLOWS), its title bar
// and left edge stay inside, so that it can still be moved. A bare X server has no panels, and
// its work area is the whole screen; a run of its own puts a panel along the bottom
// (KARTINI_XVFB_PANEL, its height), which must move the window up by half of it.
TEST_F(Win32MainWindowTest, OpensCentredInTheWorkAreaOrWithItsTitleBarInsideIt) {
  RECT work = {};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  if (const char* panel = std::getenv("KARTINI_XVFB_PANEL")) {
    const RECT screen_less_panel = {0, 0, GetSystemMetrics(SM_CXSCREEN),
                                    GetSystemMetrics(SM_CYSCREEN) - std::atoi(panel)};
    ASSERT_TRUE(EqualRect(&work, &screen_less_panel))
        << "the work area " << work.left << "," << work.top << " to " << work.right << ","
        << work.bottom << " is not the screen less the panel";
  }
  RECT frame = {};
  GetWindowRect(window.Handle(), &frame);
  const LONG width = frame.right - frame.left;
  const LONG height = frame.bottom - frame.top;
  const LONG work_width = work.right - work.left;
  const LONG work_height = work.bottom - work.top;
  if (std::getenv("KARTINI_WINDOW_OVERFLOWS") != nullptr) {
    ASSERT_GT(height, work_height) << "the screen is not too small for the window";
  }
  SCOPED_TRACE(::testing::Message() << "frame " << frame.left << "," << frame.top << " " << width
                                    << "x" << height << " in work area " << work.left << ","
                                    << work.top << " " << work_width << "x" << work_height);
  if (height <= work_height) {
    EXPECT_NEAR(frame.top - work.top, work.bottom - frame.bottom, 1);
  } else {
    EXPECT_EQ(frame.top, work.top);
  }
  if (width <= work_width) {
    EXPECT_NEAR(frame.left - work.left, work.right - frame.right, 1);
  } else {
    EXPECT_EQ(frame.left, work.left);
  }
}

TEST_F(Win32MainWindowTest, EveryControlStandsWhereTheTableSaysAtTheScreensDpi) {
  const int dots_per_inch = ScreenDotsPerInch();
  ASSERT_TRUE(dots_per_inch == 96 || dots_per_inch == 144) << dots_per_inch << " dpi";
  const std::optional<std::size_t> column = TabledColumn(dots_per_inch);
  ASSERT_TRUE(column) << "no rectangles written for " << dots_per_inch << " dpi";
  ASSERT_EQ(kExpectedRectangles.size(), kControls.size()) << "a control without its rectangle";
  for (const ExpectedRectangles& expected : kExpectedRectangles) {
    SCOPED_TRACE(::testing::Message() << "control id " << ControlId(expected.name, expected.index));
    HWND control = Control(expected.name, expected.index);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(PlaceOf(PlaceInParent(control)), expected.at[*column]);
  }
  for (const ControlSpec& definition : kControls) {
    SCOPED_TRACE(ControlId(definition.name, definition.index));
    HWND control = Control(definition.name, definition.index);
    EXPECT_EQ((GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0, definition.visible);
    if (!definition.caption.empty()) {
      EXPECT_EQ(TextOf(control), definition.caption);
    }
  }
}

TEST_F(Win32MainWindowTest, ControlsTakeTheirColoursFromTheTable) {
  const MemoryDc memory_dc(CreateCompatibleDC(nullptr));
  HDC dc = memory_dc.get();
  for (const ControlSpec& definition : kControls) {
    if (!definition.background) {
      continue;
    }
    SCOPED_TRACE(ControlId(definition.name, definition.index));
    // Labels, the frame and option buttons all ask for their colours as statics do.
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(window.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(Control(definition.name, definition.index))));
    LOGBRUSH painted = {};
    ASSERT_NE(GetObjectW(brush, sizeof(painted), &painted), 0);
    const COLORREF wanted =
        RGB(definition.background->red, definition.background->green, definition.background->blue);
    // The painter buttons overlap: the window paints their colour behind the whole group, and
    // each button draws on it without filling its own rectangle.
    if (definition.kind == ControlKind::kOptionButton) {
      EXPECT_EQ(painted.lbStyle, static_cast<UINT>(BS_HOLLOW));
      EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    } else {
      EXPECT_EQ(painted.lbColor, wanted);
    }
    EXPECT_EQ(GetBkColor(dc), wanted);
    // Dark on the table's light colours, whatever the system's scheme.
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  }
  // The locked text box keeps an edit field's colour rather than a static's grey.
  const auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(window.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(Control(kText1, 0))));
  LOGBRUSH painted = {};
  ASSERT_NE(GetObjectW(brush, sizeof(painted), &painted), 0);
  EXPECT_EQ(painted.lbColor, GetSysColor(COLOR_WINDOW));
}

TEST_F(Win32MainWindowTest, EveryControlWritesInTimesNewRoman12PointCyrillic) {
  const int dots_per_inch = ScreenDotsPerInch();
  LONG expected_height = 0;
  for (const ExpectedFontHeight& font : kExpectedFontHeights) {
    expected_height = font.dots_per_inch == dots_per_inch ? font.height : expected_height;
  }
  ASSERT_NE(expected_height, 0) << "no font height known for " << dots_per_inch << " dpi";
  for (const ControlSpec& definition : kControls) {
    SCOPED_TRACE(ControlId(definition.name, definition.index));
    const auto font = reinterpret_cast<HFONT>(
        SendMessageW(Control(definition.name, definition.index), WM_GETFONT, 0, 0));
    LOGFONTW asked = {};
    ASSERT_NE(GetObjectW(font, sizeof(asked), &asked), 0);
    EXPECT_EQ(ToUtf8(asked.lfFaceName), "Times New Roman");
    EXPECT_EQ(asked.lfHeight, expected_height);
    EXPECT_EQ(asked.lfWeight, FW_NORMAL);
    EXPECT_EQ(asked.lfCharSet, RUSSIAN_CHARSET);
    EXPECT_FALSE(asked.lfItalic || asked.lfUnderline || asked.lfStrikeOut);
  }
}

// The catalogue's titles, numbers and captions, and the text box's round trip, are the shared
// suite's, and the start the user sees is the shared case start_state's (window_cases_test.cpp);
// here what the hidden controls hold from the start.
TEST_F(Win32MainWindowTest, StartsWithEveryTitleSortedAwayAndTheHiddenQuotation) {
  EXPECT_EQ(SendMessageW(Control(kList1, 1), LB_GETCOUNT, 0, 0), 70);
  EXPECT_EQ(TextOf(Control(kText1, 1)), window::Quotation());
}

TEST_F(Win32MainWindowTest, TheTextBoxIsReadOnly) {
  EXPECT_TRUE(GetWindowLongW(Control(kText1, 0), GWL_STYLE) & ES_READONLY);
}

TEST_F(Win32MainWindowTest, ChoosingAPainterFromTheProgramRaisesNothing) {
  window.ChoosePainter(3);
  EXPECT_EQ(ChosenPainter(), 3);
  window.ChoosePainter(5);
  EXPECT_EQ(ChosenPainter(), 5);
  EXPECT_EQ(window.OutputText(), window::AssignmentStatement());
  EXPECT_EQ(window.SelectedPosition(), -1);
}

TEST_F(Win32MainWindowTest, AButtonClickShowsThePainterAndMovesTheListOnce) {
  under_test.UserClicksPainter(15);
  EXPECT_EQ(window.OutputText(), kGoyaResult);
  EXPECT_EQ(window.SelectedPosition(), 59);
  EXPECT_EQ(ChosenPainter(), 15);

  // Clicking the chosen button again is no new choice.
  window.SetOutputText("marker\r\n");
  under_test.UserClicksPainter(15);
  EXPECT_EQ(window.OutputText(), "marker\r\n");
}

TEST_F(Win32MainWindowTest, AUserChangeOfTheListChoosesThePainterAndKeepsTheTitle) {
  under_test.UserClicksPainter(15);
  under_test.UserClicksTitle(37);
  EXPECT_EQ(window.OutputText(), kLeonardoResult);
  EXPECT_EQ(ChosenPainter(), 10);
  EXPECT_EQ(window.SelectedPosition(), 37);

  // A list box also notifies when a click leaves the selection where it was.
  window.SetOutputText("marker\r\n");
  under_test.UserClicksTitle(37);
  EXPECT_EQ(window.OutputText(), "marker\r\n");
}

// The Tab order, and the group entered at a painter the user chose, are the shared cases
// tab_order and tab_returns_to_the_chosen_painter (window_cases_test.cpp); here a painter the
// program chose.
TEST_F(Win32MainWindowTest, TabEntersThePainterGroupAtAPainterTheProgramChose) {
  HWND dialog = window.Handle();
  window.ChoosePainter(12);
  EXPECT_EQ(GetNextDlgTabItem(dialog, Control(kText1, 0), FALSE), Control(kOption1, 12));
  EXPECT_EQ(GetNextDlgTabItem(dialog, Control(kList1, 0), TRUE), Control(kOption1, 12));
}

TEST_F(Win32MainWindowTest, ArrowKeysWalkAllSixteenPainterButtonsInOrder) {
  HWND dialog = window.Handle();
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(GetNextDlgGroupItem(dialog, Control(kOption1, k), FALSE),
              Control(kOption1, (k + 1) % 16))
        << "after button " << k;
  }
}

}  // namespace
}  // namespace kartini::testing

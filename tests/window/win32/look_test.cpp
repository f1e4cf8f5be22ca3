// The window as a user sees it under Wine: its pixels, read back from the screen, at the system's
// dpi (the tests run at 96, 144 and 192 dpi).
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/win32/gdi_handles.h"
#include "tests/support/win32/main_window_readout.h"
#include "tests/support/win32/message_loop.h"
#include "tests/support/win32/user_input.h"
#include "tests/support/win32/window_pixels.h"
#include "tests/support/win32/window_under_test.h"
#include "window/contrast.h"
#include "window/win32/colour_ref.h"
#include "window/win32/wide_text.h"
#include "window/window_layout.h"

namespace kartini::testing {
namespace {

using window::ControlKind;
using window::ControlName;
using window::win32::ToColorRef;

const COLORREF kPainterColour = ToColorRef(window::kPainterColour);

// The width of each painting title as the list writes it, in its font, with its position.
std::vector<std::pair<LONG, std::int16_t>> TitleWidths(HWND list,
                                                       const window::win32::MainWindow& window) {
  const WindowDc dc(list);
  const Selection font(dc.Get(), reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
  std::vector<std::pair<LONG, std::int16_t>> widths;
  for (std::int16_t k = 0; k < window.PaintingCount(); ++k) {
    const std::wstring title = window::win32::ToWide(window.PaintingTitle(k));
    SIZE extent = {};
    GetTextExtentPoint32W(dc.Get(), title.c_str(), static_cast<int>(title.size()), &extent);
    widths.emplace_back(extent.cx, k);
  }
  return widths;
}

// The most contrasting colour against `background` within a rectangle, and its contrast.
double StrongestContrast(const WindowPixels& pixels, const RECT& area, COLORREF background) {
  double strongest = 1.0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      strongest = std::max(strongest, ContrastRatio(pixels.At(x, y), background));
    }
  }
  return strongest;
}

// The row of a list item, in the window's client coordinates.
RECT ItemRow(HWND list, int item) {
  RECT row = {};
  SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&row));
  MapWindowPoints(list, GetParent(list), reinterpret_cast<POINT*>(&row), 2);
  return row;
}

// The weakest contrast of the row's outermost pixels against a colour.
double WeakestEdgeContrast(const WindowPixels& pixels, const RECT& row, COLORREF colour) {
  double weakest = 21.0;
  for (int x = row.left; x < row.right; ++x) {
    weakest = std::min({weakest, ContrastRatio(pixels.At(x, row.top), colour),
                        ContrastRatio(pixels.At(x, row.bottom - 1), colour)});
  }
  for (int y = row.top; y < row.bottom; ++y) {
    weakest = std::min({weakest, ContrastRatio(pixels.At(row.left, y), colour),
                        ContrastRatio(pixels.At(row.right - 1, y), colour)});
  }
  return weakest;
}

// The chosen title, with the keyboard focus in the list and without it: a strong highlight with a
// focus frame that stands out from the highlight inside it and from the list outside it, and a
// quiet highlight when the focus is elsewhere, which stands out from the list and from the strong
// highlight; the title readable on both.
void ExpectTheListToShowItsFocus(WindowUnderTest& shown, const std::string& scheme) {
  HWND list = shown.Control(ControlName::kList1, 0);
  constexpr int kMonaLisa = 37;
  shown.Window().SelectPosition(kMonaLisa);
  ASSERT_EQ(shown.Window().SelectedPosition(), kMonaLisa);
  const RECT row = ItemRow(list, kMonaLisa);
  // Right of the short title, where only the row's background shows.
  const POINT background_point = {row.right - 6, (row.top + row.bottom) / 2};
  RECT inside = row;
  InflateRect(&inside, -2, -2);
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF field = GetSysColor(COLOR_WINDOW);

  SetFocus(list);
  PumpMessages();
  const WindowPixels focused(shown.Handle());
  SetFocus(shown.Control(ControlName::kText1, 0));
  PumpMessages();
  const WindowPixels unfocused(shown.Handle());

  EXPECT_EQ(focused.At(background_point.x, background_point.y), highlight);
  EXPECT_GE(StrongestContrast(focused, inside, highlight), window::kTextContrast)
      << "the focused title is faint";
  EXPECT_GE(WeakestEdgeContrast(focused, row, highlight), window::kIndicatorContrast)
      << "the focus frame does not stand out from the highlight";
  EXPECT_GE(WeakestEdgeContrast(focused, row, field), window::kIndicatorContrast)
      << "the focus frame does not stand out from the list";

  const COLORREF quiet = unfocused.At(background_point.x, background_point.y);
  EXPECT_GE(ContrastRatio(quiet, field), window::kIndicatorContrast)
      << "the quiet highlight does not stand out from the list";
  EXPECT_GE(ContrastRatio(quiet, highlight), window::kIndicatorContrast)
      << "the quiet highlight looks too much like the strong one";
  EXPECT_GE(StrongestContrast(unfocused, inside, quiet), window::kTextContrast)
      << "the unfocused title is faint";
  EXPECT_LT(WeakestEdgeContrast(unfocused, row, quiet), window::kIndicatorContrast)
      << "a focus frame without the focus";
  if (::testing::Test::HasFailure()) {
    focused.Save("list-focused.ppm");
    unfocused.Save("list-unfocused.ppm");
  }
  // scripts/win32-screenshots makes the pictures of the documentation from these.
  if (const char* folder = std::getenv("KARTINI_SCREENSHOT_DIR"); folder != nullptr) {
    unfocused.Save(std::string(folder) + "/win32-" + scheme + ".ppm");
  }
}

// One window for the suite: a window that was shown takes Wine a while to take down.
class OnScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { shared_ = new WindowUnderTest(WindowUnderTest::Shown::kActive); }
  static void TearDownTestSuite() {
    delete shared_;
    shared_ = nullptr;
  }

  HWND Button(int k) const { return shown.Control(ControlName::kOption1, k); }
  // The pointer at rest on a title a few rows down from the list's top, so that it moves between
  // titles.
  void RestOn(std::int16_t item) const {
    HWND list = shown.Control(ControlName::kList1, 0);
    SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(std::max(0, item - 6)), 0);
    MoveTo(ListItemCentre(list, item));
  }
  void ShowOnly(int only) {
    for (int k = 0; k < 16; ++k) {
      ShowWindow(Button(k), k == only ? SW_SHOWNA : SW_HIDE);
    }
  }
  void ShowAll() {
    for (int k = 0; k < 16; ++k) {
      ShowWindow(Button(k), SW_SHOWNA);
    }
  }

  static WindowUnderTest* shared_;
  WindowUnderTest& shown = *shared_;
};

WindowUnderTest* OnScreenTest::shared_ = nullptr;

TEST_F(OnScreenTest, EveryCaptionKeepsAllItsInkBesideItsNeighbours) {
  // Йожен Дьолакроа chosen and focused: a breve on top, tails below, the dot and the focus frame.
  shown.UserClicksPainter(9);
  ASSERT_EQ(shown.ChosenPainter(), 9);
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE(TextOf(Button(k)));
    ShowOnly(k);
    const WindowPixels alone(shown.Handle());
    ShowAll();
    const WindowPixels together(shown.Handle());
    const RECT place = PlaceInParent(Button(k));
    // Right of the longest caption, the button shows its background.
    const COLORREF background = alone.At(place.right - 2, (place.top + place.bottom) / 2);
    int ink = 0;
    int lost = 0;
    for (int y = place.top; y < place.bottom; ++y) {
      for (int x = place.left; x < place.right; ++x) {
        if (alone.At(x, y) != background) {
          ++ink;
          lost += together.At(x, y) == background ? 1 : 0;
        }
      }
    }
    EXPECT_GT(ink, 0) << "nothing drawn";
    EXPECT_EQ(lost, 0) << "pixels of the caption drawn alone that the group covers";
    if (lost > 0) {
      alone.Save("alone.ppm");
      together.Save("together.ppm");
    }
  }
}

TEST_F(OnScreenTest, CaptionsStayWholeAfterTheChoiceMovesByKeyboardAndProgram) {
  shown.UserClicksPainter(0);
  shown.Window().ChoosePainter(8);
  SetFocus(Button(8));
  // The arrow down, as the message loop hands it to the dialog manager: it chooses Йожен.
  MSG arrow = {Button(8), WM_KEYDOWN, VK_DOWN, 0, 0, {}};
  ASSERT_TRUE(shown.Window().TakeKeyboardMessage(arrow));
  PumpMessages();
  ASSERT_EQ(shown.ChosenPainter(), 9);
  const WindowPixels before(shown.Handle());
  // Every button painted afresh, in one go: what a change of choice left must be the same.
  RedrawWindow(shown.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  const WindowPixels after(shown.Handle());
  int different = 0;
  for (int y = 0; y < before.Height(); ++y) {
    for (int x = 0; x < before.Width(); ++x) {
      different += before.At(x, y) != after.At(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(different, 0);
}

TEST_F(OnScreenTest, TheTablesColoursReadBackExactly) {
  const WindowPixels pixels(shown.Handle());
  for (const window::ControlSpec& definition : window::kControls) {
    if (!definition.background || !definition.visible) {
      continue;
    }
    HWND control = shown.Control(definition.name, definition.index);
    SCOPED_TRACE(TextOf(control));
    const COLORREF colour = ToColorRef(*definition.background);
    const RECT place = PlaceInParent(control);
    // A column near the right edge, where no caption reaches: the whole height for a label or
    // a button, the inside of the frame below its caption and inside its edge.
    int x = place.right - 2;
    int top = place.top;
    int bottom = place.bottom;
    if (definition.kind == ControlKind::kFrame) {
      x = place.right - 4;
      top = place.top + (place.bottom - place.top) / 8;
      bottom = place.bottom - 4;
    }
    int other = 0;
    for (int y = top; y < bottom; ++y) {
      other += pixels.At(x, y) != colour ? 1 : 0;
    }
    EXPECT_EQ(other, 0) << "pixels of another colour at x " << x;
  }
  EXPECT_EQ(pixels.At(pixels.Width() - 2, pixels.Height() - 2),
            ToColorRef(window::kMainWindow.background));
}

TEST_F(OnScreenTest, TheFaceChosenIsAProportionalSerif) {
  HWND button = Button(0);
  const WindowDc dc(button);
  const Selection font(dc.Get(), reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc.Get(), LF_FACESIZE, face);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc.Get(), &metrics);
  SCOPED_TRACE(window::win32::ToUtf8(face));
  EXPECT_EQ(metrics.tmPitchAndFamily & 0xF0, FF_ROMAN) << "not a serif face";
  // The bit's name says the opposite of what it means: set, the pitch is variable.
  EXPECT_TRUE(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) << "a fixed-pitch face";
  EXPECT_EQ(metrics.tmCharSet, window::kMainWindow.font.charset);
}

BOOL CALLBACK FindShownTooltip(HWND window, LPARAM found_address) {
  wchar_t class_name[64] = {};
  GetClassNameW(window, class_name, 64);
  if (std::wstring(class_name) == TOOLTIPS_CLASSW && IsWindowVisible(window)) {
    *reinterpret_cast<HWND*>(found_address) = window;
    return FALSE;
  }
  return TRUE;
}

// The visible tooltip of this thread, if any.
HWND ShownTooltip() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), &FindShownTooltip, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::string TooltipText(HWND tooltip, HWND list) {
  wchar_t text[512] = {};
  TTTOOLINFOW tool = {};
  tool.cbSize = sizeof(tool);
  tool.hwnd = list;
  tool.uId = reinterpret_cast<UINT_PTR>(list);
  tool.lpszText = text;
  SendMessageW(tooltip, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&tool));
  return window::win32::ToUtf8(text);
}

TEST_F(OnScreenTest, RestingOnATitleThatIsCutOffShowsItWholeInATooltip) {
  HWND list = shown.Control(ControlName::kList1, 0);
  const window::win32::MainWindow& main_window = shown.Window();
  // The two widest titles, which the list cannot show whole, and a short one, which it can.
  std::vector<std::pair<LONG, std::int16_t>> widths = TitleWidths(list, main_window);
  std::sort(widths.rbegin(), widths.rend());
  const std::int16_t widest = widths[0].second;
  const std::int16_t next_widest = widths[1].second;
  constexpr std::int16_t kShort = 3;  // Бакхус
  ASSERT_EQ(main_window.PaintingTitle(kShort), "Бакхус");

  RestOn(widest);
  const std::string widest_title = main_window.PaintingTitle(widest);
  ASSERT_TRUE(Eventually([] { return ShownTooltip() != nullptr; }))
      << "no tooltip for " << widest_title;
  EXPECT_EQ(TooltipText(ShownTooltip(), list), widest_title);

  RestOn(kShort);
  // At once, not when the tip would have gone by itself (five seconds).
  EXPECT_TRUE(Eventually([] { return ShownTooltip() == nullptr; }, 2000))
      << "the long title's tip stays over a short title";
  // Long enough for a tooltip to have come, had there been one.
  // Messages handled all along: the pointer's move reaches the list only through them.
  EXPECT_FALSE(Eventually([] { return ShownTooltip() != nullptr; }, 2 * GetDoubleClickTime()))
      << TooltipText(ShownTooltip(), list);

  RestOn(next_widest);
  ASSERT_TRUE(Eventually([] { return ShownTooltip() != nullptr; }));
  EXPECT_EQ(TooltipText(ShownTooltip(), list), main_window.PaintingTitle(next_widest));
}

TEST_F(OnScreenTest, TheListShowsWhetherItHasTheKeyboardFocus) {
  ExpectTheListToShowItsFocus(shown, "quiet-selection");
}

// The list shows a title whole when the title and the space the list leaves on each side of it
// (2 pixels) fit its width; a title one pixel wider is cut off and has its tip. The titles whose
// width lies within a few pixels of that edge decide where it is, exactly.
TEST_F(OnScreenTest, TitlesAtTheListsEdgeHaveATipExactlyWhenTheyDoNotFit) {
  HWND list = shown.Control(ControlName::kList1, 0);
  const window::win32::MainWindow& main_window = shown.Window();
  RECT client = {};
  GetClientRect(list, &client);
  std::vector<std::pair<std::int16_t, bool>> edge_titles;  // the title, and whether it is cut off
  for (const auto& [width, k] : TitleWidths(list, main_window)) {
    const LONG needed = 2 + width + 2;
    if (needed >= client.right - 3 && needed <= client.right + 3) {
      std::printf("at the edge: %s, %ld of %ld pixels\n", main_window.PaintingTitle(k).c_str(),
                  needed, client.right);
      edge_titles.emplace_back(k, needed > client.right);
    }
  }
  if (edge_titles.empty()) {
    GTEST_SKIP() << "no title within 3 pixels of the list's width at this dpi";
  }
  constexpr std::int16_t kShort = 3;  // Бакхус, which needs no tip
  for (const auto& [item, cut_off] : edge_titles) {
    const std::string title = main_window.PaintingTitle(item);
    SCOPED_TRACE(title);
    RestOn(kShort);
    ASSERT_TRUE(Eventually([] { return ShownTooltip() == nullptr; }, 2000));
    RestOn(item);
    if (cut_off) {
      ASSERT_TRUE(Eventually([] { return ShownTooltip() != nullptr; }))
          << "no tip for a cut-off title";
      EXPECT_EQ(TooltipText(ShownTooltip(), list), title);
    } else {
      // Long enough for a tooltip to have come, had there been one.
      EXPECT_FALSE(Eventually([] { return ShownTooltip() != nullptr; }, 2 * GetDoubleClickTime()))
          << "a tip for a title that fits";
    }
  }
}

// A dark scheme, as a user with poor sight sets it: light text on dark windows and buttons.
class DarkSchemeTest : public ::testing::Test {
 protected:
  static constexpr std::array<int, 8> kElements = {
      COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE,   COLOR_BTNTEXT,
      COLOR_3DFACE, COLOR_GRAYTEXT,   COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT};
  static constexpr std::array<COLORREF, 8> kDark = {
      RGB(0, 0, 0),    RGB(255, 255, 255), RGB(32, 32, 32), RGB(255, 255, 255),
      RGB(32, 32, 32), RGB(160, 160, 160), RGB(0, 96, 192), RGB(255, 255, 255)};

  void SetUp() override {
    for (std::size_t k = 0; k < kElements.size(); ++k) {
      saved_[k] = GetSysColor(kElements[k]);
    }
    ASSERT_TRUE(SetSysColors(static_cast<int>(kElements.size()), kElements.data(), kDark.data()));
    shown_.emplace(WindowUnderTest::Shown::kActive);
  }
  void TearDown() override {
    shown_.reset();
    SetSysColors(static_cast<int>(kElements.size()), kElements.data(), saved_.data());
  }

  std::array<COLORREF, 8> saved_ = {};
  std::optional<WindowUnderTest> shown_;
};

TEST_F(DarkSchemeTest, CaptionsOnTheTablesColoursStayDarkAndTheFieldsFollowTheScheme) {
  ASSERT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(255, 255, 255)) << "the scheme did not change";
  shown_->UserClicksPainter(3);
  const WindowPixels pixels(shown_->Handle());
  for (const window::ControlSpec& definition : window::kControls) {
    if (!definition.background || !definition.visible) {
      continue;
    }
    HWND control = shown_->Control(definition.name, definition.index);
    SCOPED_TRACE(TextOf(control));
    RECT caption = PlaceInParent(control);
    const int width = caption.right - caption.left;
    if (definition.kind == ControlKind::kOptionButton) {
      caption.left += width / 8;  // right of the radio mark
    } else if (definition.kind == ControlKind::kFrame) {
      caption.left += width / 16;  // the caption interrupts the frame's top edge
      caption.right = caption.left + width / 3;
      caption.bottom = caption.top + (caption.bottom - caption.top) / 24;
    }
    EXPECT_GE(StrongestContrast(pixels, caption, ToColorRef(*definition.background)),
              window::kTextContrast);
  }
  // The list and the text box take the scheme's colours, text and background together.
  for (HWND field :
       {shown_->Control(ControlName::kList1, 0), shown_->Control(ControlName::kText1, 0)}) {
    SCOPED_TRACE(GetDlgCtrlID(field));
    RECT inside = PlaceInParent(field);
    InflateRect(&inside, -4, -4);
    inside.right -= GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(pixels.At(inside.right - 1, inside.bottom - 1), RGB(0, 0, 0));
    EXPECT_GE(StrongestContrast(pixels, inside, RGB(0, 0, 0)), window::kTextContrast);
  }
}

TEST_F(DarkSchemeTest, TheListShowsWhetherItHasTheKeyboardFocus) {
  ExpectTheListToShowItsFocus(*shown_, "dark-scheme");
}

// Wine always says that high contrast is off; these tests say what they need instead.
bool high_contrast_on = false;
bool TestHighContrast() {
  return high_contrast_on;
}

// The pixels of the window in one of the table's own colours.
int PixelsInTheTablesColours(const WindowPixels& pixels) {
  std::vector<COLORREF> table = {ToColorRef(window::kMainWindow.background)};
  for (const window::ControlSpec& definition : window::kControls) {
    if (definition.background) {
      table.push_back(ToColorRef(*definition.background));
    }
  }
  int found = 0;
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) {
      found += std::find(table.begin(), table.end(), pixels.At(x, y)) != table.end() ? 1 : 0;
    }
  }
  return found;
}

// The window with high contrast on, in a prefix whose system colours are a black high-contrast
// scheme (high-contrast-black.reg, the run win32_look_in_high_contrast).
class HighContrastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("KARTINI_HIGH_CONTRAST_SCHEME") == nullptr) {
      GTEST_SKIP() << "for the run in the high-contrast scheme, win32_look_in_high_contrast";
    }
    ASSERT_EQ(GetSysColor(COLOR_WINDOW), RGB(0, 0, 0)) << "the scheme was not set";
    ASSERT_EQ(GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0)) << "the scheme was not set";
    high_contrast_on = true;
    shown_.emplace(WindowUnderTest::Shown::kActive, &TestHighContrast);
  }
  void TearDown() override {
    shown_.reset();
    high_contrast_on = false;
  }

  std::optional<WindowUnderTest> shown_;
};

TEST_F(HighContrastTest, EveryControlTakesTheSystemsColoursWithReadableText) {
  shown_->UserClicksPainter(3);
  const WindowPixels pixels(shown_->Handle());
  EXPECT_EQ(PixelsInTheTablesColours(pixels), 0);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(pixels.At(pixels.Width() - 2, pixels.Height() - 2), face);
  for (const window::ControlSpec& definition : window::kControls) {
    if (!definition.background || !definition.visible) {
      continue;
    }
    HWND control = shown_->Control(definition.name, definition.index);
    SCOPED_TRACE(TextOf(control));
    const RECT place = PlaceInParent(control);
    // Right of the longest caption the control shows the button face (inside the frame's edge);
    // its caption reads on it.
    const int inset = definition.kind == ControlKind::kFrame ? 4 : 2;
    EXPECT_EQ(pixels.At(place.right - inset, (place.top + place.bottom) / 2), face);
    EXPECT_GE(StrongestContrast(pixels, place, face), window::kTextContrast);
  }
  const COLORREF field = GetSysColor(COLOR_WINDOW);
  for (HWND control :
       {shown_->Control(ControlName::kList1, 0), shown_->Control(ControlName::kText1, 0)}) {
    SCOPED_TRACE(GetDlgCtrlID(control));
    RECT inside = PlaceInParent(control);
    InflateRect(&inside, -4, -4);
    inside.right -= GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(pixels.At(inside.right - 1, inside.bottom - 1), field);
    EXPECT_GE(StrongestContrast(pixels, inside, field), window::kTextContrast);
  }
  if (HasFailure()) {
    pixels.Save("high-contrast.ppm");
  }
}

TEST_F(HighContrastTest, TheListShowsWhetherItHasTheKeyboardFocus) {
  ExpectTheListToShowItsFocus(*shown_, "high-contrast");
}

TEST_F(HighContrastTest, FollowsTheSettingWhenWindowsSaysItChanged) {
  shown_->UserClicksPainter(3);
  struct Step {
    const char* what;
    bool on;
    UINT message;
    WPARAM wparam;
  };
  constexpr Step kSteps[] = {
      {"turned off", false, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST},
      {"turned on", true, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST},
      {"off with new colours", false, WM_SYSCOLORCHANGE, 0},
      {"on with new colours", true, WM_SYSCOLORCHANGE, 0},
  };
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.what);
    high_contrast_on = step.on;
    SendMessageW(shown_->Handle(), step.message, step.wparam, 0);
    const WindowPixels pixels(shown_->Handle());
    if (step.on) {
      EXPECT_EQ(PixelsInTheTablesColours(pixels), 0);
    } else {
      // The window's background and the painter group's, at least, are the table's again.
      EXPECT_GT(PixelsInTheTablesColours(pixels), pixels.Width() * pixels.Height() / 4);
    }
  }
}

}  // namespace
}  // namespace kartini::testing

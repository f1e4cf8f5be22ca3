// The colours the painting list draws its chosen title in, worked out from the system's scheme:
// the schemes of the Windows versions the program runs on, Wine's, and dark and high-contrast
// ones.
#include "window/win32/list_item_drawing.h"

#include <gtest/gtest.h>

#include "tests/support/win32/window_pixels.h"
#include "window/contrast.h"

namespace kartini::testing {
namespace {

using window::win32::QuietHighlight;
using window::win32::ReadableOn;

struct Scheme {
  const char* name;
  COLORREF field;      // COLOR_WINDOW
  COLORREF highlight;  // COLOR_HIGHLIGHT
  COLORREF face;       // COLOR_BTNFACE
  COLORREF face_text;  // COLOR_BTNTEXT
};

constexpr Scheme kSchemes[] = {
    {"Wine", RGB(255, 255, 255), RGB(48, 150, 250), RGB(245, 245, 245), RGB(0, 0, 0)},
    {"Windows 10 and 11", RGB(255, 255, 255), RGB(0, 120, 215), RGB(240, 240, 240), RGB(0, 0, 0)},
    {"Windows XP", RGB(255, 255, 255), RGB(49, 106, 197), RGB(236, 233, 216), RGB(0, 0, 0)},
    {"Windows Classic", RGB(255, 255, 255), RGB(10, 36, 106), RGB(212, 208, 200), RGB(0, 0, 0)},
    {"dark", RGB(0, 0, 0), RGB(0, 96, 192), RGB(32, 32, 32), RGB(255, 255, 255)},
    {"High Contrast Black", RGB(0, 0, 0), RGB(26, 235, 255), RGB(0, 0, 0), RGB(255, 255, 255)},
    {"High Contrast White", RGB(255, 255, 255), RGB(55, 0, 110), RGB(255, 255, 255), RGB(0, 0, 0)},
    {"High Contrast #1", RGB(0, 0, 0), RGB(0, 0, 255), RGB(0, 0, 0), RGB(255, 255, 255)},
};

TEST(QuietHighlightTest, StandsOutFromTheListAndFromTheStrongHighlightAndCarriesReadableText) {
  for (const Scheme& scheme : kSchemes) {
    SCOPED_TRACE(scheme.name);
    const COLORREF quiet = QuietHighlight(scheme.field, scheme.highlight, scheme.face);
    EXPECT_GE(ContrastRatio(quiet, scheme.field), window::kIndicatorContrast);
    EXPECT_GE(ContrastRatio(quiet, scheme.highlight), window::kIndicatorContrast);
    const COLORREF text = ReadableOn(scheme.face_text, window::kTextContrast, {quiet});
    EXPECT_GE(ContrastRatio(text, quiet), window::kTextContrast);
  }
}

TEST(QuietHighlightTest, KeepsTheButtonFaceWhereItStandsOutAlready) {
  // A mid grey face: 3.9:1 from the white list, 4.1:1 from the navy highlight, 5.3:1 to black.
  EXPECT_EQ(QuietHighlight(RGB(255, 255, 255), RGB(0, 0, 128), RGB(128, 128, 128)),
            RGB(128, 128, 128));
}

TEST(ReadableOnTest, FindsAGreyBetweenADarkAndABrightBackground) {
  // Neither black nor white stands 3:1 apart from both black and a bright cyan.
  const COLORREF field = RGB(0, 0, 0);
  const COLORREF highlight = RGB(26, 235, 255);
  const COLORREF frame =
      ReadableOn(RGB(255, 255, 255), window::kIndicatorContrast, {field, highlight});
  EXPECT_GE(ContrastRatio(frame, field), window::kIndicatorContrast);
  EXPECT_GE(ContrastRatio(frame, highlight), window::kIndicatorContrast);
  // Where the preferred colour reads, it stays.
  EXPECT_EQ(ReadableOn(RGB(0, 0, 0), window::kTextContrast, {RGB(255, 255, 255)}), RGB(0, 0, 0));
}

}  // namespace
}  // namespace kartini::testing

/*
 * Checks how HighContrastAskedFor turns a DesktopLook into off, black on white or white on black.
 * In the cases the DesktopLook is filled in as a theme variable, a high-contrast switch and a
 * theme setting. The table fixes the precedence: a theme named by the variable decides before the
 * setting, the switch gives black on white unless an inverse theme is named, and theme names match
 * exactly, letter case included. It then checks that each palette from HighContrastColoursFor
 * meets the thresholds from window/contrast.h for text, selection and focus.
 */
#include "window/high_contrast.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "window/contrast.h"

namespace kartini::window {
namespace {

struct Case {
  std::string what;
  DesktopLook look;
  HighContrast asked;
};

// Lets googletest print a failing case by its description instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Case& c) {
  return out << c.what;
}

class HighContrastAskedForTest : public ::testing::TestWithParam<Case> {};

TEST_P(HighContrastAskedForTest, ReadsTheDesktopAsGtkDoes) {
  EXPECT_EQ(HighContrastAskedFor(GetParam().look), GetParam().asked);
}

using enum HighContrast;

INSTANTIATE_TEST_SUITE_P(
    Desktops, HighContrastAskedForTest,
    ::testing::Values(
        Case{"nothing said", {}, kOff},
        Case{"an ordinary theme, the switch off", {"Adwaita", false, "Adwaita"}, kOff},
        Case{"a dark theme", {"Adwaita:dark", false, ""}, kOff},
        Case{"the switch on", {"", true, "Adwaita"}, kBlackOnWhite},
        Case{"the switch on under another named theme", {"Adwaita:dark", true, ""}, kBlackOnWhite},
        Case{"the variable names HighContrast", {"HighContrast", {}, ""}, kBlackOnWhite},
        Case{"the variable names HighContrastInverse",
             {"HighContrastInverse", {}, ""},
             kWhiteOnBlack},
        Case{"the variable names HighContrast's dark variant",
             {"HighContrast:dark", {}, ""},
             kWhiteOnBlack},
        Case{"the setting names HighContrast", {"", false, "HighContrast"}, kBlackOnWhite},
        Case{"the setting names HighContrastInverse",
             {"", false, "HighContrastInverse"},
             kWhiteOnBlack},
        Case{"the inverse theme with the switch on",
             {"", true, "HighContrastInverse"},
             kWhiteOnBlack},
        Case{"the variable before the setting", {"Adwaita", false, "HighContrast"}, kOff},
        Case{"the variable's inverse before the setting",
             {"HighContrastInverse", {}, "HighContrast"},
             kWhiteOnBlack},
        Case{"theme names are exact", {"highcontrast", false, "HighContrastish"}, kOff}));

// Every text on its background reads at 7:1; the selection stands out from the field, and the
// focus frame from the selection, at 3:1; the field is black or white.
TEST(HighContrastColoursTest, KeepTheHighContrasts) {
  for (const HighContrast contrast : {kBlackOnWhite, kWhiteOnBlack}) {
    const HighContrastColours colours = HighContrastColoursFor(contrast);
    // Names the mode in the failure output, as its integer value, since the loop body runs once
    // for each of the two modes.
    SCOPED_TRACE(static_cast<int>(contrast));
    EXPECT_GE(ContrastRatio(colours.text, colours.field), kHighContrastText);
    EXPECT_GE(ContrastRatio(colours.selection_text, colours.selection), kHighContrastText);
    EXPECT_GE(ContrastRatio(colours.selection, colours.field), kIndicatorContrast);
    EXPECT_GE(ContrastRatio(colours.focus, colours.selection), kIndicatorContrast);
    // Checks the constants themselves: the high-contrast text threshold must be at least the
    // ordinary one.
    EXPECT_GE(kHighContrastText, kTextContrast);
  }
  // Rgb{...} is wrapped in parentheses because the commas inside its braces would otherwise split
  // the macro's arguments.
  EXPECT_EQ(HighContrastColoursFor(kBlackOnWhite).field, (Rgb{255, 255, 255}));
  EXPECT_EQ(HighContrastColoursFor(kBlackOnWhite).text, (Rgb{0, 0, 0}));
  EXPECT_EQ(HighContrastColoursFor(kWhiteOnBlack).field, (Rgb{0, 0, 0}));
  EXPECT_EQ(HighContrastColoursFor(kWhiteOnBlack).text, (Rgb{255, 255, 255}));
}

}  // namespace
}  // namespace kartini::window

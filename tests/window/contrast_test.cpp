/*
 * Checks ContrastRatio against known pairs in both argument orders. It places kTextContrast
 * between the ratios of #777777 and #767676 on white. It also checks that RelativeLuminance runs
 * from 0 for black to 1 for white, with green weighing more than red and red more than blue.
 */
#include "window/contrast.h"

#include <gtest/gtest.h>

namespace kartini::window {
namespace {

// Known pairs, from the guidelines' own examples and independent contrast checkers.
struct KnownPair {
  Rgb first;
  Rgb second;
  // The expected ratio, given to two decimals, hence the 0.01 tolerance in the test.
  double ratio;
};

class ContrastRatioTest : public ::testing::TestWithParam<KnownPair> {};

TEST_P(ContrastRatioTest, MatchesTheKnownRatioEitherWayRound) {
  const KnownPair pair = GetParam();
  EXPECT_NEAR(ContrastRatio(pair.first, pair.second), pair.ratio, 0.01);
  // Swapping the arguments must give the same ratio, so the function cannot rely on the lighter
  // colour coming first.
  EXPECT_NEAR(ContrastRatio(pair.second, pair.first), pair.ratio, 0.01);
}

// The last pair, a colour against itself, covers the case of no contrast at all, 1.0.
INSTANTIATE_TEST_SUITE_P(KnownPairs, ContrastRatioTest,
                         ::testing::Values(KnownPair{{0, 0, 0}, {255, 255, 255}, 21.0},
                                           KnownPair{{0x77, 0x77, 0x77}, {255, 255, 255}, 4.48},
                                           KnownPair{{0x76, 0x76, 0x76}, {255, 255, 255}, 4.54},
                                           KnownPair{{0x80, 0x80, 0x80}, {0, 0, 0}, 5.32},
                                           KnownPair{{255, 0, 0}, {255, 255, 255}, 4.0},
                                           KnownPair{{0, 0, 255}, {255, 255, 255}, 8.59},
                                           KnownPair{{192, 192, 255}, {192, 192, 255}, 1.0}));

TEST(ContrastTest, GreyJustBelowTheTextContrastFailsIt) {
  // #777777 on white is the grey most often taken for readable; it is not, by a little.
  EXPECT_LT(ContrastRatio(Rgb{0x77, 0x77, 0x77}, Rgb{255, 255, 255}), kTextContrast);
  // Between them the two greys bound kTextContrast: above #777777's ratio and no higher than
  // #767676's.
  EXPECT_GE(ContrastRatio(Rgb{0x76, 0x76, 0x76}, Rgb{255, 255, 255}), kTextContrast);
}

TEST(ContrastTest, LuminanceRunsFromBlackToWhite) {
  EXPECT_DOUBLE_EQ(RelativeLuminance(ToColour({0, 0, 0})), 0.0);
  // White is held only to within 1e-12, which leaves room for floating-point rounding; black must
  // come out exactly zero.
  EXPECT_NEAR(RelativeLuminance(ToColour({255, 255, 255})), 1.0, 1e-12);
  // Green weighs most, blue least.
  EXPECT_GT(RelativeLuminance(ToColour({0, 255, 0})), RelativeLuminance(ToColour({255, 0, 0})));
  EXPECT_GT(RelativeLuminance(ToColour({255, 0, 0})), RelativeLuminance(ToColour({0, 0, 255})));
}

}  // namespace
}  // namespace kartini::window

// What every main window promises its user beyond what the selection logic relies on, run against
// each toolkit's window through the same adapter as the contract, with the user's own clicks and
// the window as drawn.
//
// Instantiate in one source file of the toolkit's test program:
//   INSTANTIATE_TYPED_TEST_SUITE_P(Qt, MainWindowPromises, QtWindowAdapter);
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <optional>

#include "tests/support/catalogue_view_contract.h"
#include "tests/support/expected_results.h"

namespace kartini::testing {

struct InkMargins {
  int left;
  int right;
};

template <typename Adapter>
concept MainWindowAdapter = CatalogueViewAdapter<Adapter> &&
    requires(Adapter adapter, const Adapter& seen, int index) {
  // A user's click on painter button `index`, or on the title at position `index`.
  adapter.UserClicksPainter(index);
  adapter.UserClicksTitle(index);
  // Text1(0) shows a vertical scroll bar.
  { seen.OutputHasVerticalScrollBar() } -> std::same_as<bool>;
  // The blank columns left and right of Label1(index)'s text as drawn; nothing when no text
  // was drawn.
  { seen.LabelInkMargins(index) } -> std::same_as<std::optional<InkMargins>>;
};

template <MainWindowAdapter Adapter>
class MainWindowPromises : public CatalogueViewContract<Adapter> {};

TYPED_TEST_SUITE_P(MainWindowPromises);

// Clicking the button that is already chosen is no new choice: after a title click the list
// stays on the clicked title, rather than jumping to the painter's last painting.
TYPED_TEST_P(MainWindowPromises, ClickingTheChosenPainterAfterATitleClickKeepsTheTitle) {
  this->adapter_.UserClicksPainter(15);
  this->adapter_.UserClicksTitle(37);  // Мона Лиза: button 10 becomes the chosen one
  this->adapter_.DeliverPendingEvents();
  ASSERT_EQ(this->adapter_.ChosenPainter(), 10);

  this->adapter_.UserClicksPainter(10);
  this->adapter_.DeliverPendingEvents();
  EXPECT_EQ(this->View().SelectedPosition(), 37) << "the list jumped off the clicked title";
  EXPECT_EQ(this->View().OutputText(), kLeonardoResult);
  EXPECT_EQ(this->adapter_.ChosenPainter(), 10);
}

TYPED_TEST_P(MainWindowPromises, TheTextBoxKeepsItsVerticalScrollBarForAShortResult) {
  EXPECT_TRUE(this->adapter_.OutputHasVerticalScrollBar()) << "with the assignment statement";
  this->adapter_.UserClicksPainter(6);  // three lines, far less than the box holds
  this->adapter_.DeliverPendingEvents();
  ASSERT_EQ(this->View().OutputText(), kShishkinResult);
  EXPECT_TRUE(this->adapter_.OutputHasVerticalScrollBar()) << "with a short result";
}

TYPED_TEST_P(MainWindowPromises, TheLabelsAreDrawnCentred) {
  for (const int index : {0, 1}) {
    const std::optional<InkMargins> margins = this->adapter_.LabelInkMargins(index);
    ASSERT_TRUE(margins.has_value()) << "Label1(" << index << ") shows no text";
    // Both captions are far narrower than their labels. A face's glyphs may stand a little off
    // the advance widths that centring measures, so the two blanks match only nearly.
    const int tolerance = std::max(3, (margins->left + margins->right) / 5);
    EXPECT_GT(margins->left, 20) << "Label1(" << index << ")";
    EXPECT_NEAR(margins->left, margins->right, tolerance)
        << "Label1(" << index << ") blanks " << margins->left << " and " << margins->right;
  }
}

REGISTER_TYPED_TEST_SUITE_P(MainWindowPromises,
                            ClickingTheChosenPainterAfterATitleClickKeepsTheTitle,
                            TheTextBoxKeepsItsVerticalScrollBarForAShortResult,
                            TheLabelsAreDrawnCentred);

}  // namespace kartini::testing

// The rules every main window keeps, written once and run against each toolkit's window through a
// small adapter: what the selection logic relies on from CatalogueView. What the window promises
// its user beyond that is in main_window_promises.h.
//
// Instantiate in one source file of the toolkit's test program:
//   INSTANTIATE_TYPED_TEST_SUITE_P(Qt, CatalogueViewContract, QtWindowAdapter);
#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "browser/catalogue_view.h"
#include "browser/painting_browser.h"
#include "catalogue/catalogue.h"
#include "tests/support/chosen_painter.h"
#include "tests/support/expected_results.h"

namespace kartini::testing {

// An adapter owns one window, created fresh for each test and ready for input.
template <typename Adapter>
concept CatalogueViewAdapter = std::default_initializable<Adapter> &&
    requires(Adapter adapter, const Adapter& seen, int number_or_position) {
  // The window, as the logic sees it, and its three fields.
  { adapter.View() } -> std::same_as<browser::CatalogueView&>;
  { seen.State() } -> std::same_as<const browser::SelectionState&>;
  // The button that shows the mark, or kNoPainter, or kSeveralPainters.
  { seen.ChosenPainter() } -> std::same_as<int>;
  // The title at that position shows whole in the list.
  { seen.TitleInView(number_or_position) } -> std::same_as<bool>;
  // Runs every event the toolkit has queued.
  adapter.DeliverPendingEvents();
};

// What a test can see of the window at one moment.
struct Observed {
  std::string output;
  int selected;
  int chosen;
  int selected_painting;
  int selected_painter;
  int sync_guard;
  bool operator==(const Observed&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Observed& seen) {
  return out << "{selected " << seen.selected << ", chosen " << seen.chosen << ", SelectedPainting "
             << seen.selected_painting << ", SelectedPainter " << seen.selected_painter
             << ", SyncGuard " << seen.sync_guard << ", text:\n"
             << seen.output << "}";
}

template <CatalogueViewAdapter Adapter>
Observed Observe(const Adapter& adapter, const browser::CatalogueView& view) {
  return {view.OutputText(),
          view.SelectedPosition(),
          adapter.ChosenPainter(),
          adapter.State().SelectedPainting,
          adapter.State().SelectedPainter,
          adapter.State().SyncGuard};
}

template <CatalogueViewAdapter Adapter>
class CatalogueViewContract : public ::testing::Test {
 protected:
  browser::CatalogueView& View() { return adapter_.View(); }
  Observed Now() { return Observe(adapter_, adapter_.View()); }

  Adapter adapter_;
};

TYPED_TEST_SUITE_P(CatalogueViewContract);

TYPED_TEST_P(CatalogueViewContract, CountsTitlesNumbersAndCaptionsAreTheCatalogues) {
  browser::CatalogueView& view = this->View();
  ASSERT_EQ(view.PaintingCount(), static_cast<std::int16_t>(catalogue::kPaintingCount));
  for (std::size_t position = 0; position < catalogue::kPaintingCount; ++position) {
    const auto at = static_cast<std::int16_t>(position);
    EXPECT_EQ(view.PaintingTitle(at), catalogue::kPaintings[position].title) << position;
    EXPECT_EQ(view.PainterNumberText(at), catalogue::kPaintings[position].painter_number)
        << position;
  }
  for (std::size_t number = 0; number < catalogue::kPainterCount; ++number) {
    EXPECT_EQ(view.PainterCaption(static_cast<int>(number)), catalogue::kPainterCaptions[number])
        << number;
  }
  EXPECT_EQ(view.PainterCaption(2), "Винсент ван Гог ") << "the trailing blank was lost";
}

TYPED_TEST_P(CatalogueViewContract, OutputTextGivesBackExactlyWhatWasWritten) {
  const std::vector<std::string> texts = {
      kGoyaResult,
      "Избран художник: Винсент ван Гог \r\nКартини:\r\n",  // a blank before CR LF
      "Ла Гулю в \"Мулен Руж\"\r\n",                        // inner quotes
      "  blanks before and after  \r\n\r\n",                // an empty line at the end
      "no line end",
      "",
  };
  for (const std::string& text : texts) {
    this->View().SetOutputText(text);
    EXPECT_EQ(this->View().OutputText(), text);
  }
}

TYPED_TEST_P(CatalogueViewContract, SelectPositionRaisesTheListClickBeforeItReturns) {
  this->View().SelectPosition(37);  // Мона Лиза, by Leonardo (button 10)

  // Only the painting reaction, run inside the call, can have written this by now.
  EXPECT_EQ(this->View().OutputText(), kLeonardoResult);
  EXPECT_EQ(this->adapter_.ChosenPainter(), 10);
  EXPECT_EQ(this->View().SelectedPosition(), 37);
  EXPECT_EQ(this->adapter_.State().SelectedPainting, 63);
  EXPECT_EQ(this->adapter_.State().SyncGuard, 0);

  this->View().SelectPosition(41);  // the only painting of Иван Шишкин (button 6)
  EXPECT_EQ(this->View().OutputText(), kShishkinResult);
  EXPECT_EQ(this->adapter_.ChosenPainter(), 6);
}

TYPED_TEST_P(CatalogueViewContract, SelectPositionOfTheSelectedTitleRaisesNothing) {
  this->View().SelectPosition(37);
  this->adapter_.DeliverPendingEvents();
  this->View().SetOutputText("marker\r\n");
  const Observed before = this->Now();

  this->View().SelectPosition(37);
  this->adapter_.DeliverPendingEvents();
  EXPECT_EQ(this->Now(), before);
}

TYPED_TEST_P(CatalogueViewContract, SelectPositionScrollsTheTitleIntoView) {
  // Each position lies outside the stretch of the list that the one before leaves in view.
  for (const int position : {69, 0, 45, 12, 69}) {
    this->View().SelectPosition(static_cast<std::int16_t>(position));
    EXPECT_TRUE(this->adapter_.TitleInView(position)) << position;
  }
}

TYPED_TEST_P(CatalogueViewContract, ChoosePainterMarksOneButtonOnly) {
  for (int number = 0; number < static_cast<int>(catalogue::kPainterCount); ++number) {
    this->View().ChoosePainter(number);
    EXPECT_EQ(this->adapter_.ChosenPainter(), number);
  }
}

// Whether ChoosePainter raises the button's click is the toolkit's affair; when it does, the
// click has run by the time the call returns, and nothing follows later.
TYPED_TEST_P(CatalogueViewContract, ChoosePainterRaisesItsClickInsideTheCallOrNotAtAll) {
  this->View().ChoosePainter(3);
  const Observed on_return = this->Now();
  this->adapter_.DeliverPendingEvents();
  EXPECT_EQ(this->Now(), on_return);
  EXPECT_EQ(on_return.chosen, 3);
}

// The road the logic depends on: a title chosen, its painter's button chosen from inside the
// list's click. A painter click that came later would move the list off the title.
TYPED_TEST_P(CatalogueViewContract, TheTitleStaysSelectedOnceEveryEventIsDelivered) {
  this->View().SelectPosition(37);
  const Observed on_return = this->Now();
  this->adapter_.DeliverPendingEvents();
  EXPECT_EQ(this->Now(), on_return);
  EXPECT_EQ(on_return.selected, 37);
  EXPECT_EQ(on_return.output, kLeonardoResult);
}

REGISTER_TYPED_TEST_SUITE_P(CatalogueViewContract, CountsTitlesNumbersAndCaptionsAreTheCatalogues,
                            OutputTextGivesBackExactlyWhatWasWritten,
                            SelectPositionRaisesTheListClickBeforeItReturns,
                            SelectPositionOfTheSelectedTitleRaisesNothing,
                            SelectPositionScrollsTheTitleIntoView, ChoosePainterMarksOneButtonOnly,
                            ChoosePainterRaisesItsClickInsideTheCallOrNotAtAll,
                            TheTitleStaysSelectedOnceEveryEventIsDelivered);

}  // namespace kartini::testing

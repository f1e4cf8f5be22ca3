#include "browser/painting_browser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "tests/support/expected_results.h"
#include "tests/support/fake_catalogue_view.h"
#include "tests/support/painter_paintings.h"

namespace kartini::browser {
namespace {

using kartini::testing::FakeCatalogueView;
using kartini::testing::kGoyaResult;
using kartini::testing::kLeonardoResult;
using kartini::testing::kPainterPaintings;
using kartini::testing::kShishkinResult;
using kartini::testing::ToolkitQuirks;

// The result text, written out in full so that a fault in the logic or in the catalogue shows.
std::string Result(const std::string& caption, const std::vector<std::string>& titles) {
  std::string text = "Избран художник: " + caption + "\r\n" + "Картини:\r\n";
  for (const auto& title : titles) {
    text += title + "\r\n";
  }
  return text;
}

std::string QuirksName(const ::testing::TestParamInfo<ToolkitQuirks>& info) {
  return std::string(info.param.reclick_chosen_button ? "Reclick" : "NoReclick") +
         (info.param.reselect_raises_click ? "Reselect" : "NoReselect");
}

const auto kAllQuirks = ::testing::Values(ToolkitQuirks{false, false}, ToolkitQuirks{false, true},
                                          ToolkitQuirks{true, false}, ToolkitQuirks{true, true});

// The logic wired to a fake toolkit, as the window wires it to the real one.
class PaintingBrowserTest : public ::testing::TestWithParam<ToolkitQuirks> {
 protected:
  PaintingBrowserTest() : view(GetParam()), browser(view) { view.Attach(browser); }

  void ExpectQuietBetweenEvents() {
    EXPECT_EQ(browser.State().SyncGuard, 0);
    EXPECT_FALSE(view.out_of_range_access);
  }

  FakeCatalogueView view;
  PaintingBrowser browser;
};

TEST_P(PaintingBrowserTest, StartsWithEverythingAtZeroAndNothingChosen) {
  EXPECT_EQ(browser.State().SelectedPainting, 0);
  EXPECT_EQ(browser.State().SelectedPainter, 0);
  EXPECT_EQ(browser.State().SyncGuard, 0);
  EXPECT_EQ(view.ChosenPainter(), FakeCatalogueView::kNoPainter);
  EXPECT_EQ(view.Selection(), FakeCatalogueView::kNoSelection);
}

// A user's steps from start-up: a painter button pressed or a title selected.
struct Step {
  enum Kind { kPainter, kTitle } kind;
  int index;
};

struct Scenario {
  const char* name;
  std::vector<Step> steps;
  // What the window then shows: the text, the selected title and the chosen button; and the
  // logic's own record of the last painting of the painter shown.
  std::string text;
  std::int16_t selection;
  int chosen_painter;
  std::int16_t selected_painting;
};

TEST_P(PaintingBrowserTest, ScenariosEndInTheirPaintersTextSelectionAndButton) {
  constexpr Step::Kind kPainter = Step::kPainter;
  constexpr Step::Kind kTitle = Step::kTitle;
  const std::vector<Scenario> scenarios = {
      {"Goya right after start-up", {{kPainter, 15}}, kGoyaResult, 59, 15, 59},
      // The list stays on the clicked title, not on the painter's last one.
      {"Mona Lisa clicked", {{kTitle, 37}}, kLeonardoResult, 37, 10, 63},
      {"a painter with a single painting", {{kPainter, 6}}, kShishkinResult, 41, 6, 41},
      // The caption's trailing blank stands before the line end.
      {"a caption that ends in a blank",
       {{kPainter, 2}},
       "Избран художник: Винсент ван Гог \r\nКартини:\r\nВаза с 12 слънчогледа\r\n"
       "Звездна нощ\r\nСеляни, ядящи картофи\r\n",
       58,
       2,
       58},
      {"a further title of the painter shown",
       {{kTitle, 37}, {kTitle, 7}},
       kLeonardoResult,
       7,
       10,
       63},
      // The list moves to the new painter's last painting.
      {"a painter after a title", {{kTitle, 37}, {kPainter, 15}}, kGoyaResult, 59, 15, 59},
      {"a title after a painter", {{kPainter, 15}, {kTitle, 37}}, kLeonardoResult, 37, 10, 63},
  };
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    FakeCatalogueView fresh(GetParam());
    PaintingBrowser logic(fresh);
    fresh.Attach(logic);

    for (const Step& step : scenario.steps) {
      if (step.kind == kPainter) {
        fresh.UserChoosesPainter(step.index);
      } else {
        fresh.UserSelectsTitle(static_cast<std::int16_t>(step.index));
      }
    }

    EXPECT_EQ(fresh.Text(), scenario.text);
    EXPECT_EQ(fresh.Selection(), scenario.selection);
    EXPECT_EQ(fresh.ChosenPainter(), scenario.chosen_painter);
    EXPECT_EQ(logic.State().SelectedPainting, scenario.selected_painting);
    EXPECT_EQ(logic.State().SelectedPainter, scenario.chosen_painter);
    EXPECT_EQ(logic.State().SyncGuard, 0);
    EXPECT_FALSE(fresh.out_of_range_access);
  }
}

TEST_P(PaintingBrowserTest, TheButtonClickEchoedInsideATitleClickSeesTheGuard) {
  view.UserSelectsTitle(37);

  ASSERT_FALSE(view.guard_seen_by_button_clicks.empty());
  for (auto guard : view.guard_seen_by_button_clicks) {
    EXPECT_EQ(guard, 1);
  }
  EXPECT_EQ(view.Selection(), 37);
}

// The painter shown already is chosen: only a toolkit that raises the click again presses it.
TEST_P(PaintingBrowserTest, AFurtherTitleOfThePainterShownPressesNoButtonAgain) {
  view.UserSelectsTitle(37);
  const int clicks_before = view.button_clicks;

  view.UserSelectsTitle(7);

  if (!GetParam().reclick_chosen_button) {
    EXPECT_EQ(view.button_clicks, clicks_before);
  }
  EXPECT_EQ(view.ChosenPainter(), 10);
}

TEST_P(PaintingBrowserTest, AListClickWithNothingSelectedChangesNothing) {
  view.RaiseListClick();

  EXPECT_EQ(view.Text(), "assignment statement\r\n");
  EXPECT_EQ(view.ChosenPainter(), FakeCatalogueView::kNoPainter);
  EXPECT_EQ(browser.State().SelectedPainting, 0);
  EXPECT_EQ(browser.State().SelectedPainter, 0);
  ExpectQuietBetweenEvents();
}

TEST_P(PaintingBrowserTest, AListClickOnAPositionOutsideTheListChangesNothing) {
  view.UserChoosesPainter(6);
  const std::string shown = view.Text();

  for (std::int16_t position : {std::int16_t{-2}, std::int16_t{70}, std::int16_t{32767}}) {
    view.ForceSelection(position);
    view.RaiseListClick();

    EXPECT_EQ(view.Text(), shown) << "position " << position;
    EXPECT_EQ(view.ChosenPainter(), 6) << "position " << position;
    EXPECT_EQ(browser.State().SelectedPainting, 41) << "position " << position;
    EXPECT_EQ(browser.State().SelectedPainter, 6) << "position " << position;
    ExpectQuietBetweenEvents();
  }
}

// Every painter, chosen right after start-up: the text, the selected last position, the button.
TEST_P(PaintingBrowserTest, EveryPainterShowsTheirPaintingsAndSelectsTheLast) {
  for (const auto& expected : kPainterPaintings) {
    FakeCatalogueView fresh(GetParam());
    PaintingBrowser logic(fresh);
    fresh.Attach(logic);

    fresh.UserChoosesPainter(expected.painter);

    std::vector<std::string> titles;
    for (auto p : expected.positions) {
      titles.emplace_back(catalogue::kPaintings[static_cast<std::size_t>(p)].title);
    }
    const auto caption = std::string(catalogue::kPainterCaptions[expected.painter]);
    EXPECT_EQ(fresh.Text(), Result(caption, titles)) << "painter " << expected.painter;
    EXPECT_EQ(fresh.Selection(), expected.positions.back()) << "painter " << expected.painter;
    EXPECT_EQ(fresh.ChosenPainter(), expected.painter);
    EXPECT_EQ(logic.State().SelectedPainting, expected.positions.back());
    EXPECT_EQ(logic.State().SyncGuard, 0);
  }
}

TEST_P(PaintingBrowserTest, EveryTitleChoosesItsPainterAndStaysSelected) {
  for (const auto& expected : kPainterPaintings) {
    for (auto position : expected.positions) {
      view.UserSelectsTitle(position);

      EXPECT_EQ(view.ChosenPainter(), expected.painter) << "position " << position;
      EXPECT_EQ(view.Selection(), position);
      EXPECT_EQ(browser.State().SelectedPainting, expected.positions.back());
      EXPECT_EQ(view.Text().rfind("Избран художник: " +
                                      std::string(catalogue::kPainterCaptions[expected.painter]) +
                                      "\r\nКартини:\r\n",
                                  0),
                0u);
      ExpectQuietBetweenEvents();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllToolkits, PaintingBrowserTest, kAllQuirks, QuirksName);

// The same session on the four kinds of toolkit leaves the same text, byte for byte.
TEST(PaintingBrowserAcrossToolkits, ASessionEndsInTheSameStateOnEveryToolkit) {
  struct Outcome {
    std::vector<std::string> texts;
    std::vector<std::int16_t> selections;
    std::vector<int> chosen;
  };
  auto run = [](ToolkitQuirks quirks) {
    FakeCatalogueView view(quirks);
    PaintingBrowser browser(view);
    view.Attach(browser);
    Outcome outcome;
    auto record = [&] {
      outcome.texts.push_back(view.Text());
      outcome.selections.push_back(view.Selection());
      outcome.chosen.push_back(view.ChosenPainter());
    };
    view.UserChoosesPainter(15);
    record();
    view.UserChoosesPainter(15);
    record();
    view.UserSelectsTitle(37);
    record();
    view.UserSelectsTitle(37);
    record();
    view.UserSelectsTitle(7);
    record();
    view.UserChoosesPainter(10);
    record();
    view.UserChoosesPainter(2);
    record();
    view.UserSelectsTitle(41);
    record();
    return outcome;
  };

  const Outcome reference = run({false, false});
  EXPECT_EQ(reference.texts[0], kGoyaResult);
  EXPECT_EQ(reference.texts[2], kLeonardoResult);
  EXPECT_EQ(reference.chosen, (std::vector<int>{15, 15, 10, 10, 10, 10, 2, 6}));
  for (auto quirks : {ToolkitQuirks{false, false}, ToolkitQuirks{false, true},
                      ToolkitQuirks{true, false}, ToolkitQuirks{true, true}}) {
    const Outcome other = run(quirks);
    EXPECT_EQ(other.texts, reference.texts);
    EXPECT_EQ(other.chosen, reference.chosen);
    // Pressing the painter that is already chosen (step 6) only runs the painter reaction where
    // the toolkit raises that click again; then the list moves to the painter's last painting.
    const std::int16_t after_reclick = quirks.reclick_chosen_button ? 63 : 7;
    EXPECT_EQ(other.selections,
              (std::vector<std::int16_t>{59, 59, 37, 37, 7, after_reclick, 58, 41}));
  }
}

// A small catalogue of its own: a painter with no painting leaves SelectedPainting where it was,
// and a number text that is not a number counts as painter 0.
TEST(PaintingBrowserSmallCatalogue, APainterWithoutPaintingsAndAnUnreadableNumber) {
  FakeCatalogueView view({}, {"A", "B", "C"}, {"1", "x", " 1"}, {"Zero", "One", "Two"});
  PaintingBrowser browser(view);
  view.Attach(browser);

  view.UserChoosesPainter(1);
  EXPECT_EQ(view.Text(), Result("One", {"A", "C"}));
  EXPECT_EQ(view.Selection(), 2);

  view.UserChoosesPainter(2);
  EXPECT_EQ(view.Text(), Result("Two", {}));
  EXPECT_EQ(browser.State().SelectedPainting, 2);
  EXPECT_EQ(view.Selection(), 2);

  view.UserSelectsTitle(1);
  EXPECT_EQ(view.ChosenPainter(), 0);
  EXPECT_EQ(view.Text(), Result("Zero", {"B"}));
  EXPECT_EQ(view.Selection(), 1);
  EXPECT_FALSE(view.out_of_range_access);
}

TEST(PaintingBrowserWrites, APainterChoiceWritesTheTextOnceForEachRunOfTheRoutine) {
  FakeCatalogueView view({false, false});
  PaintingBrowser browser(view);
  view.Attach(browser);

  view.UserChoosesPainter(15);

  // Once for the button, once for the list click echoed by SelectPosition.
  EXPECT_EQ(view.text_writes, 2);
  EXPECT_EQ(view.list_clicks, 1);
  EXPECT_EQ(view.button_clicks, 1);
}

}  // namespace
}  // namespace kartini::browser

#include "window/choice_reactions.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/expected_results.h"

namespace kartini::window {
namespace {

using kartini::testing::kGoyaResult;
using kartini::testing::kShishkinResult;

// Written out by hand, as a listener hears them.
const std::string kSpokenShishkin =
    "Избран художник: Иван Шишкин. Картини: Пейзаж от околностите на Дюселдорф.";
const std::string kSpokenGoya =
    "Избран художник: Франсиско Гоя. Картини: Атаката на мемелюците. Бедствията на войната. "
    "Голата маха. Момчета с хрътки. Облечената маха. Разстрел. Семейството на Карлос IV.";

// One event of a choice and what the window must then do.
struct Step {
  enum Kind { kStart, kWrite, kEnd } kind;
  std::string text = {};  // for kWrite: what the logic writes
  // kWrite: the name the box takes now; kEnd: whether the choice's result is told at all.
  std::optional<std::string> new_box_name = std::nullopt;
  bool changed = false;
  bool inside_reaction = true;                             // kWrite only
  std::optional<std::string> announcement = std::nullopt;  // kEnd, when the choice ends
  bool choice_ends = false;                                // kEnd: the outermost reaction
};

struct Case {
  const char* name;
  std::vector<Step> steps;
  std::string box_name_after;
};

Step Start() {
  return {.kind = Step::kStart};
}
Step Write(std::string text, bool changed, std::optional<std::string> new_name = std::nullopt,
           bool inside = true) {
  return {.kind = Step::kWrite,
          .text = std::move(text),
          .new_box_name = std::move(new_name),
          .changed = changed,
          .inside_reaction = inside};
}
Step InnerEnd() {
  return {.kind = Step::kEnd};
}
Step ChoiceEnd(bool changed, std::optional<std::string> announcement) {
  return {.kind = Step::kEnd,
          .changed = changed,
          .announcement = std::move(announcement),
          .choice_ends = true};
}

void PrintTo(const Case& choice, std::ostream* out) {
  *out << choice.name;
}

class ChoiceReactionsTest : public ::testing::TestWithParam<Case> {};

TEST_P(ChoiceReactionsTest, DecidesWhatTheWindowDoes) {
  ChoiceReactions reactions;
  EXPECT_EQ(reactions.BoxName(), "Задание");
  int at = 0;
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE("step " + std::to_string(at++));
    switch (step.kind) {
      case Step::kStart:
        reactions.ReactionStarted();
        break;
      case Step::kWrite: {
        const ChoiceReactions::Write write = reactions.TextWritten(step.text);
        EXPECT_EQ(write.new_box_name, step.new_box_name);
        EXPECT_EQ(write.changed, step.changed);
        EXPECT_EQ(write.inside_reaction, step.inside_reaction);
        EXPECT_EQ(reactions.Text(), step.text);
        break;
      }
      case Step::kEnd: {
        const std::optional<ChoiceReactions::Result> result = reactions.ReactionEnded();
        ASSERT_EQ(result.has_value(), step.choice_ends);
        if (result) {
          EXPECT_EQ(result->changed, step.changed);
          EXPECT_EQ(result->announcement, step.announcement);
        }
        break;
      }
    }
  }
  EXPECT_EQ(reactions.BoxName(), GetParam().box_name_after);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ChoiceReactionsTest,
    ::testing::Values(
        Case{"NothingChosenKeepsTheAssignmentName", {}, "Задание"},
        Case{"FirstChoiceRenamesTheBoxOnceAndIsTold",
             {Start(), Write(kGoyaResult, true, "Резултат"), ChoiceEnd(true, kSpokenGoya)},
             "Резултат"},
        // A click on a title chooses its painter, whose reaction runs inside and returns; a
        // painter's reaction selects a title, whose reaction runs inside and writes first.
        Case{"NestedReactionsTellTheResultOnceAtTheEnd",
             {Start(), Start(), Write(kGoyaResult, true, "Резултат"), InnerEnd(),
              Write(kGoyaResult, false), ChoiceEnd(true, kSpokenGoya)},
             "Резултат"},
        Case{"AnotherTitleOfTheSamePainterIsNotToldAgain",
             {Start(), Write(kGoyaResult, true, "Резултат"), ChoiceEnd(true, kSpokenGoya), Start(),
              Write(kGoyaResult, false), ChoiceEnd(false, std::nullopt)},
             "Резултат"},
        Case{"AnotherPainterIsToldWithoutRenaming",
             {Start(), Write(kGoyaResult, true, "Резултат"), ChoiceEnd(true, kSpokenGoya), Start(),
              Write(kShishkinResult, true), ChoiceEnd(true, kSpokenShishkin)},
             "Резултат"},
        // Back to the result told last within one choice: nothing changed, nothing to tell.
        Case{"AChoiceThatEndsWhereItBeganChangesNothing",
             {Start(), Write(kGoyaResult, true, "Резултат"), ChoiceEnd(true, kSpokenGoya), Start(),
              Write(kShishkinResult, true), Write(kGoyaResult, true),
              ChoiceEnd(false, std::nullopt)},
             "Резултат"},
        // The first result again after another one is news again.
        Case{"AnEarlierResultIsToldAgainAfterAnother",
             {Start(), Write(kGoyaResult, true, "Резултат"), ChoiceEnd(true, kSpokenGoya), Start(),
              Write(kShishkinResult, true), ChoiceEnd(true, kSpokenShishkin), Start(),
              Write(kGoyaResult, true), ChoiceEnd(true, kSpokenGoya)},
             "Резултат"},
        Case{"AWriteOutsideAReactionIsShownAtOnce",
             {Write(kShishkinResult, true, "Резултат", false)},
             "Резултат"},
        Case{"AnEndWithoutAStartIsIgnored",
             {InnerEnd(), Start(), Write(kGoyaResult, true, "Резултат"),
              ChoiceEnd(true, kSpokenGoya), InnerEnd()},
             "Резултат"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kartini::window

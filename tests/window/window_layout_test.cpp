// The window table's toolkit-independent logic, which both windows build on: the order of
// creation and of Tab, where each control stands in the window, and what each list or text box
// holds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "tests/support/control_rectangles.h"
#include "tests/support/sha256.h"
#include "window/window_layout.h"

namespace kartini::window {
namespace {

std::string Named(const ControlSpec& control) {
  return std::string(NameOf(control.name)) + "(" + std::to_string(control.index) + ")";
}

std::vector<std::string> Names(const std::vector<const ControlSpec*>& controls) {
  std::vector<std::string> names;
  for (const ControlSpec* control : controls) {
    names.push_back(Named(*control));
  }
  return names;
}

TEST(WindowLayout, TabGoesFromTheTextBoxToThePainterGroupAndOnToTheList) {
  EXPECT_EQ(Names(TabStops()), (std::vector<std::string>{"Text1(0)", "Option1(0)", "List1(0)"}));
}

// In tab order, with the painter group together and the label that names the painting list just
// before it.
TEST(WindowLayout, ControlsAreCreatedInTabOrderWithThePainterGroupTogether) {
  const std::vector<std::string> expected = {
      "Text1(0)",    "Text1(1)",    "Label1(0)",   "Frame1(0)",   "Option1(0)",  "Option1(1)",
      "Option1(2)",  "Option1(3)",  "Option1(4)",  "Option1(5)",  "Option1(6)",  "Option1(7)",
      "Option1(8)",  "Option1(9)",  "Option1(10)", "Option1(11)", "Option1(12)", "Option1(13)",
      "Option1(14)", "Option1(15)", "Label1(1)",   "List1(0)",    "List1(1)"};
  EXPECT_EQ(Names(CreationOrder()), expected);
}

// The whole table at every dpi written down, 100 and 110 among them, where a width rounded on its
// own would come out a pixel off.
TEST(WindowLayout, EveryControlStandsWhereItsRoundedEdgesFall) {
  for (std::size_t column = 0; column < testing::kTabledDotsPerInch.size(); ++column) {
    const int dots_per_inch = testing::kTabledDotsPerInch[column];
    for (const testing::ExpectedRectangles& expected : testing::kExpectedRectangles) {
      const ControlSpec* control = FindControl(expected.name, expected.index);
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(RectInWindow(*control, dots_per_inch), expected.at[column])
          << Named(*control) << " at " << dots_per_inch << " dpi";
    }
    EXPECT_EQ(TwipsToPixels(kMainWindow.client_width, dots_per_inch),
              testing::kExpectedClientSize[column].width)
        << dots_per_inch << " dpi";
    EXPECT_EQ(TwipsToPixels(kMainWindow.client_height, dots_per_inch),
              testing::kExpectedClientSize[column].height)
        << dots_per_inch << " dpi";
  }
}

// Each control has one id, found again from it; the ids Win32 programs and tests name controls by.
TEST(WindowLayout, EveryControlHasItsOwnIdFoundAgainByIt) {
  std::set<int> seen;
  for (const ControlSpec& control : kControls) {
    EXPECT_TRUE(seen.insert(ControlId(control)).second) << Named(control) << " shares its id";
    EXPECT_EQ(FindControlWithId(ControlId(control)), &control) << Named(control);
  }
  EXPECT_EQ(ControlId(*FindControl(ControlName::kLabel1, 1)), 101);
  EXPECT_EQ(ControlId(*FindControl(ControlName::kFrame1, 0)), 200);
  EXPECT_EQ(ControlId(*FindControl(ControlName::kOption1, 15)), 315);
  EXPECT_EQ(ControlId(*FindControl(ControlName::kList1, 1)), 401);
  EXPECT_EQ(ControlId(*FindControl(ControlName::kText1, 0)), 500);
  EXPECT_EQ(FindControlWithId(1), nullptr);  // IDOK, which no control takes
}

TEST(WindowLayout, OnlyTheTwoListsHoldItems) {
  const std::vector<std::string_view> titles = ListItems(Content::kPaintingTitles);
  const std::vector<std::string_view> numbers = ListItems(Content::kPainterNumbers);
  ASSERT_EQ(titles.size(), catalogue::kPaintingCount);
  ASSERT_EQ(numbers.size(), catalogue::kPaintingCount);
  EXPECT_EQ(titles[37], "Мона Лиза");
  EXPECT_EQ(numbers[37], "10");
  for (const Content other : {Content::kNone, Content::kAssignmentStatement, Content::kQuotation}) {
    EXPECT_TRUE(ListItems(other).empty()) << static_cast<int>(other);
  }
}

// The texts as the users see them: the quotation written out, the assignment statement by its
// first and last lines and the digest recorded for it in fixed_texts_test.cpp.
TEST(WindowLayout, OnlyTheTwoTextBoxesHoldText) {
  EXPECT_EQ(BoxText(Content::kQuotation),
            "Неприятното в това да си първият, направил нещо по \r\n"
            "правилния начин, е, че никой не оценява колко трудно е \r\n"
            "било. \r\n");
  const std::string statement = BoxText(Content::kAssignmentStatement);
  EXPECT_TRUE(
      statement.starts_with("Да се реализира проект, представящ междупредметни връзки "
                            "Рисуване (Изобразително изкуство) и Информатика.\r\n"
                            "Тема на проекта: Изобразително изкуство - художници, "
                            "картини.\r\n"))
      << statement;
  EXPECT_TRUE(
      statement.ends_with("Франсиско Гоя.\r\nСъберете допълнително материал за световно "
                          "известни художници и създадените от тях шедьоври.\r\n"))
      << statement;
  EXPECT_EQ(testing::Sha256Hex(statement),
            "7accd11f60f4cc16ff1142391d1d1e15dbc601e56979ca904bc3521be52b601b");
  for (const Content other : {Content::kNone, Content::kPaintingTitles, Content::kPainterNumbers}) {
    EXPECT_EQ(BoxText(other), "") << static_cast<int>(other);
  }
}

TEST(WindowLayout, JoinLinesEndsEveryLineWithCrLf) {
  const std::vector<std::string_view> lines = {"first ", "", "\"third\""};
  EXPECT_EQ(JoinLines(lines), "first \r\n\r\n\"third\"\r\n");
  EXPECT_EQ(JoinLines({}), "");
}

}  // namespace
}  // namespace kartini::window

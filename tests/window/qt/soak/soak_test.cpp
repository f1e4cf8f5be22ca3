// Random input against the real window on the offscreen platform, under the sanitizers in the
// test suite; and the consistency check itself, shown to catch a window that is out of step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <functional>
#include <ostream>
#include <string>

#include "tests/window/qt/soak/consistency_check.h"
#include "tests/window/qt/soak/soak_run.h"
#include "window/qt/list_box.h"
#include "window/qt/main_window.h"

namespace {

using kartini::window::qt::MainWindow;

// Random events per seed. A build whose tests run under an emulator, dozens of times slower than
// the machine itself, sets fewer (tests/window/qt/soak/CMakeLists.txt).
#ifndef KARTINI_SOAK_EVENTS
#define KARTINI_SOAK_EVENTS 5000
#endif
// Each seed runs this many events on a fresh window.
constexpr long kEventsPerSeed = KARTINI_SOAK_EVENTS;

// Parameterised by seed, so a failing instance names the seed needed to replay it.
class SoakTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SoakTest, EveryRandomEventLeavesTheWindowConsistent) {
  MainWindow window;
  ASSERT_TRUE(kartini::soak::ShowForInput(window));
  const auto failure = kartini::soak::RunSoak(window, GetParam(), kEventsPerSeed);
  // gtest evaluates the streamed message only when the expectation fails, so Describe dereferences
  // failure only when it holds a value.
  EXPECT_FALSE(failure.has_value()) << kartini::soak::Describe(*failure);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, ::testing::Values(1u, 2u, 20240601u));

// Each breaks the window the way a fault in the program could, behind the logic's back.
struct Breakage {
  // Names the test instance and is what PrintTo shows.
  const char* name;
  std::function<void(MainWindow&)> apply;
  // A substring that FindInconsistency's message must contain.
  const char* expected_problem;
};

// Lets gtest print a parameter by its name instead of as raw bytes.
void PrintTo(const Breakage& breakage, std::ostream* out) {
  *out << breakage.name;
}

class ConsistencyCheckTest : public ::testing::TestWithParam<Breakage> {};

TEST_P(ConsistencyCheckTest, FindsTheFault) {
  MainWindow window;
  ASSERT_TRUE(kartini::soak::ShowForInput(window));
  // Choosing painter 5 gives a consistent start with one painter and its text. The ASSERT_EQ
  // confirms it, so any problem found later comes from the breakage.
  window.Option1(5)->click();
  ASSERT_EQ(kartini::soak::FindInconsistency(window), "");
  GetParam().apply(window);
  // A substring match, so the message may carry more detail; the full message is printed on
  // failure.
  EXPECT_NE(kartini::soak::FindInconsistency(window).find(GetParam().expected_problem),
            std::string::npos)
      << kartini::soak::FindInconsistency(window);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ConsistencyCheckTest,
    ::testing::Values(Breakage{"HiddenListShown", [](MainWindow& w) { w.List1(1)->show(); },
                               "hidden control is visible"},
                      Breakage{"TextBoxOverwritten",
                               [](MainWindow& w) { w.Text1(0)->setPlainText(QStringLiteral("x")); },
                               "but the box shows"},
                      Breakage{
                          "TextWrittenForAnotherPainter",
                          [](MainWindow& w) { w.SetOutputText(kartini::soak::ExpectedResult(6)); },
                          "but the text written is"},
                      Breakage{"TitleOfAnotherPainterSelected",
                               [](MainWindow& w) {
                                 // The blocker silences the list while it lives, so the window's
                                 // handlers never hear of the new row and cannot put the state
                                 // back.
                                 const QSignalBlocker quiet(w.List1(0));
                                 w.List1(0)->setCurrentRow(0);
                               },
                               "but title 0 selected"},
                      Breakage{"TwoPaintersChosen",
                               [](MainWindow& w) {
                                 QButtonGroup* group = w.Option1(7)->group();
                                 // Without exclusivity, painter 7 can be checked beside painter 5.
                                 // Blocking the group keeps the window from reacting, so both
                                 // marks stay.
                                 group->setExclusive(false);
                                 const QSignalBlocker quiet(group);
                                 w.Option1(7)->setChecked(true);
                               },
                               "2 painters chosen"}),
    [](const ::testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

// Pins ExpectedResult for painter 6 to a literal string, so that the check's own expectation is
// itself checked.
TEST(ConsistencyCheckTest, ExpectsTheCatalogueResult) {
  EXPECT_EQ(kartini::soak::ExpectedResult(6),
            "Избран художник: Иван Шишкин\r\nКартини:\r\nПейзаж от околностите на Дюселдорф\r\n");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest first removes gtest's flags from argv. PrepareToolkit must precede the
  // QApplication, which reads the platform variable it sets when constructed.
  kartini::soak::PrepareToolkit();
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}

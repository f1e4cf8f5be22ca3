// What a screen reader is told beyond names and roles: which control really has the focus, that
// nothing inside a hidden control is on show, that every choice brings a spoken notification of
// its result, and where a title stands in its list.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "tests/window/qt/accessibility/spoken_results.h"
#include "tests/window/qt/window_driver.h"
#include "window/qt/accessibility/announcer.h"
#include "window/qt/list_box.h"
#include "window/qt/main_window.h"
#include "window/result_announcement.h"

namespace kartini::window::qt {
namespace {

using spoken::PositionOf;
using testing::Accessible;
using testing::ClickPainter;
using testing::ClickTitle;
using testing::PressKey;
using testing::ToQString;

TEST(ResultAnnouncement, ReadsTheResultAsSentences) {
  struct Case {
    std::string result;
    std::string spoken;
  };
  const Case cases[] = {
      {"Избран художник: Иван Шишкин\r\nКартини:\r\nПейзаж от околностите на Дюселдорф\r\n",
       "Избран художник: Иван Шишкин. Картини: Пейзаж от околностите на Дюселдорф."},
      // The blank that ends van Gogh's caption is not read out before the full stop.
      {"Избран художник: Винсент ван Гог \r\nКартини:\r\nАвтопортрет\r\nЗвездна нощ\r\n",
       "Избран художник: Винсент ван Гог. Картини: Автопортрет. Звездна нощ."},
      // A title that holds a comma ends with a full stop all the same; one that already ends
      // with a mark, before its closing quotes too, gets no second one.
      {"Избран художник: Албрехт Дюрер\r\nКартини:\r\nРицарят, дяволът и смъртта\r\n"
       "Свети Йероним\r\n",
       "Избран художник: Албрехт Дюрер. Картини: Рицарят, дяволът и смъртта. Свети Йероним."},
      {"Избран художник: Св. Някой.\r\nКартини:\r\nКъде?\r\nНе!\r\nИ така…\r\nКрай.\r\n"
       "Ла Гулю в \"Мулен Руж?\"\r\nЛа Гулю в \"Мулен Руж\"\r\n",
       "Избран художник: Св. Някой. Картини: Къде? Не! И така… Край. Ла Гулю в \"Мулен Руж?\" "
       "Ла Гулю в \"Мулен Руж\"."},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResultAnnouncement(c.result), c.spoken) << c.result;
  }
}

TEST(ResultAnnouncer, TellsAResultOnlyWhenItDiffersFromTheLastOneTold) {
  const std::string shishkin =
      "Избран художник: Иван Шишкин\r\nКартини:\r\nПейзаж от околностите на Дюселдорф\r\n";
  const std::string van_gogh =
      "Избран художник: Винсент ван Гог \r\nКартини:\r\nАвтопортрет\r\nЗвездна нощ\r\n";
  const std::string shishkin_told =
      "Избран художник: Иван Шишкин. Картини: Пейзаж от околностите на Дюселдорф.";
  const std::string van_gogh_told =
      "Избран художник: Винсент ван Гог. Картини: Автопортрет. Звездна нощ.";
  struct Step {
    const std::string& result;
    std::optional<std::string> told;
  };
  const Step steps[] = {
      {shishkin, shishkin_told},  // the first result
      {shishkin, std::nullopt},   // another of the painter's titles: the same text
      {van_gogh, van_gogh_told}, {van_gogh, std::nullopt},
      {shishkin, shishkin_told},  // back to a result told before, but not last
  };
  ResultAnnouncer announcer;
  int step_number = 0;
  for (const Step& step : steps) {
    EXPECT_EQ(announcer.After(step.result), step.told) << "step " << ++step_number;
  }
  // Each window keeps its own: another one has told nothing yet.
  EXPECT_EQ(ResultAnnouncer().After(shishkin), shishkin_told);
}

class ScreenReaderView : public ::testing::Test {
 public:
  void SetUp() override {
    window_ = std::make_unique<MainWindow>();
    ASSERT_TRUE(testing::ShowActive(*window_));
  }

  QListWidget* List() const { return window_->List1(0); }
  QAccessibleInterface* Item(int position) const { return Accessible(List())->child(position); }

  // The window's notification: exactly one child of the window has that role.
  QAccessibleInterface* Notification() const {
    QAccessibleInterface* found = nullptr;
    QAccessibleInterface* window = Accessible(window_.get());
    for (int i = 0; i < window->childCount(); ++i) {
      if (window->child(i)->role() == QAccessible::Notification) {
        EXPECT_EQ(found, nullptr) << "more than one notification";
        found = window->child(i);
      }
    }
    return found;
  }

  // What the notification says now; empty while it is not on show.
  QString Showing() const {
    QAccessibleInterface* notification = Notification();
    if (notification == nullptr || notification->state().invisible) {
      return {};
    }
    return notification->text(QAccessible::Name);
  }

  // What the notification says once it says `expected`, or after a generous wait; every other
  // text it showed on the way goes to `seen_on_the_way`.
  QString Announced(const QString& expected = QString(), QStringList* seen_on_the_way = nullptr) {
    static_cast<void>(QTest::qWaitFor(
        [&] {
          const QString now = Showing();
          if (seen_on_the_way != nullptr && !now.isEmpty() && now != expected &&
              !seen_on_the_way->contains(now)) {
            *seen_on_the_way << now;
          }
          return !expected.isEmpty() && now == expected;
        },
        5000));
    return Showing();
  }

  std::unique_ptr<MainWindow> window_;
};

TEST_F(ScreenReaderView, ATitleSelectedByThePainterChoiceIsSelectedButNotFocused) {
  ClickPainter(*window_, 15);
  const int selected = window_->SelectedPosition();
  ASSERT_EQ(selected, PositionOf("Семейството на Карлос IV"));
  ASSERT_EQ(QApplication::focusWidget(), window_->Option1(15));

  EXPECT_TRUE(Item(selected)->state().selected);
  EXPECT_FALSE(Item(selected)->state().focused) << "the keyboard focus is on the painter button";
  EXPECT_EQ(Accessible(List())->focusChild(), nullptr);
  EXPECT_TRUE(Accessible(window_->Option1(15))->state().focused);
  for (int position = 0; position < List()->count(); ++position) {
    EXPECT_FALSE(Item(position)->state().focused) << "title " << position;
  }
}

TEST_F(ScreenReaderView, EnteringTheListFocusesTheSelectedTitle) {
  ClickPainter(*window_, 15);
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), List());
  const int selected = PositionOf("Семейството на Карлос IV");
  EXPECT_TRUE(Item(selected)->state().focused);
  EXPECT_EQ(Accessible(List())->focusChild(), Item(selected));
  PressKey(Qt::Key_Down);
  EXPECT_FALSE(Item(selected)->state().focused);
  EXPECT_TRUE(Item(selected + 1)->state().focused);
}

TEST_F(ScreenReaderView, NothingInsideAHiddenListIsOnShow) {
  QAccessibleInterface* hidden = Accessible(window_->List1(1));
  ASSERT_EQ(hidden->childCount(), static_cast<int>(catalogue::kPaintingCount));
  for (int position = 0; position < hidden->childCount(); ++position) {
    QAccessibleInterface* item = hidden->child(position);
    EXPECT_TRUE(item->state().invisible) << "painter number " << position;
    EXPECT_FALSE(item->state().focusable) << "painter number " << position;
    EXPECT_TRUE(item->rect().isEmpty()) << "painter number " << position;
  }
  // The shown list's titles are on show where they lie in its view, and only there.
  QAccessibleInterface* shown = Accessible(List());
  EXPECT_FALSE(shown->child(0)->state().invisible || shown->child(0)->state().offscreen);
  EXPECT_TRUE(shown->child(0)->rect().intersects(shown->rect()));
  EXPECT_TRUE(shown->child(69)->state().offscreen);
}

TEST_F(ScreenReaderView, TitlesKnowTheirPlaceInTheList) {
  QAccessibleInterface* list = Accessible(List());
  ASSERT_EQ(list->childCount(), static_cast<int>(catalogue::kPaintingCount));
  for (int position = 0; position < list->childCount(); ++position) {
    QAccessibleInterface* item = list->child(position);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name),
              ToQString(catalogue::kPaintings[static_cast<std::size_t>(position)].title));
    EXPECT_EQ(item->parent(), list);
    EXPECT_EQ(list->indexOfChild(item), position);
    EXPECT_EQ(item, list->child(position)) << "one identity per title";
  }
  const QRect first = list->child(0)->rect();
  EXPECT_EQ(list->childAt(first.center().x(), first.center().y()), list->child(0));
}

// Magnifiers and pointer routing go where a title's rectangle says. The list stands at (224, 64)
// in the window and its sunken frame is 2 pixels wide: the first title starts at (226, 66), and
// the titles follow one another down the list, as wide as the list's inside less its scroll bar.
TEST_F(ScreenReaderView, TitlesAreWhereTheyAreDrawn) {
  QAccessibleInterface* list = Accessible(List());
  const QPoint inside = window_->mapToGlobal(QPoint(226, 66));
  const QRect first = list->child(0)->rect();
  EXPECT_EQ(first.topLeft(), inside);
  EXPECT_EQ(first.width(), 225 - 2 * 2 - List()->verticalScrollBar()->width());
  for (int position = 1; position < 8; ++position) {
    const QRect above = list->child(position - 1)->rect();
    const QRect item = list->child(position)->rect();
    EXPECT_EQ(item.topLeft(), above.bottomLeft() + QPoint(0, 1)) << "title " << position;
    EXPECT_EQ(item.size(), first.size()) << "title " << position;
  }
  // Scrolled to the end, the last title lies inside the list's inside.
  List()->scrollToBottom();
  const QRect last = list->child(69)->rect();
  EXPECT_EQ(last.left(), inside.x());
  EXPECT_TRUE(QRect(inside, QSize(first.width(), 232 - 2 * 2)).contains(last)) << "the end";
}

TEST_F(ScreenReaderView, TheListsSelectionCanBeReadAndMovedAsATablesRows) {
  QAccessibleTableInterface* table = Accessible(List())->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), static_cast<int>(catalogue::kPaintingCount));
  EXPECT_EQ(table->columnCount(), 1);
  EXPECT_EQ(table->selectedRows(), QList<int>{});

  // A screen reader's "select this row" acts as a click on the title would: one title selected.
  const int mona_lisa = PositionOf("Мона Лиза");
  EXPECT_TRUE(table->selectRow(PositionOf("Голата маха")));
  EXPECT_TRUE(table->selectRow(mona_lisa));
  EXPECT_EQ(table->selectedRows(), QList<int>{mona_lisa});
  EXPECT_TRUE(table->isRowSelected(mona_lisa));
  EXPECT_EQ(table->cellAt(mona_lisa, 0), Item(mona_lisa));
  EXPECT_EQ(table->cellAt(mona_lisa, 1), nullptr);
  EXPECT_EQ(Announced(spoken::kLeonardo), spoken::kLeonardo);
  // A list box keeps its selection once made.
  EXPECT_FALSE(table->unselectRow(mona_lisa));
  EXPECT_EQ(table->selectedRows(), QList<int>{mona_lisa});
  EXPECT_FALSE(table->selectRow(static_cast<int>(catalogue::kPaintingCount)));
}

TEST_F(ScreenReaderView, PainterButtonsAreTheGroupsOnlyMembersInOrder) {
  // A screen reader counts a button's place among its group's children: "3 of 16".
  QAccessibleInterface* group = Accessible(window_->Frame1());
  ASSERT_EQ(group->childCount(), static_cast<int>(catalogue::kPainterCount));
  for (std::size_t number = 0; number < catalogue::kPainterCount; ++number) {
    EXPECT_EQ(group->indexOfChild(Accessible(window_->Option1(static_cast<int>(number)))),
              static_cast<int>(number));
  }
}

TEST_F(ScreenReaderView, NoAnnouncementBeforeTheFirstChoice) {
  QAccessibleInterface* notification = Notification();
  ASSERT_NE(notification, nullptr);
  EXPECT_TRUE(notification->state().invisible);
  EXPECT_FALSE(notification->state().focusable);
  QTest::qWait(static_cast<int>(2 * Announcer::kDelay.count()));
  EXPECT_EQ(Showing(), QString());
}

TEST_F(ScreenReaderView, EveryChoiceIsAnnouncedAndTheFocusStays) {
  struct Step {
    const char* what;
    std::function<void(MainWindow&)> act;
    QString spoken;
    std::function<QWidget*(const MainWindow&)> focus;
  };
  const Step steps[] = {
      {"click on Goya", [](MainWindow& w) { ClickPainter(w, 15); }, spoken::kGoya,
       [](const MainWindow& w) -> QWidget* { return w.Option1(15); }},
      {"click on Мона Лиза", [](MainWindow& w) { ClickTitle(w, PositionOf("Мона Лиза")); },
       spoken::kLeonardo, [](const MainWindow& w) -> QWidget* { return w.List1(0); }},
      {"Home in the list", [](MainWindow&) { PressKey(Qt::Key_Home); }, spoken::kDurer,
       [](const MainWindow& w) -> QWidget* { return w.List1(0); }},
      {"Shift+Tab and Down to Lautrec, then Up to Dürer",
       [](MainWindow&) {
         PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
         PressKey(Qt::Key_Down);
         PressKey(Qt::Key_Up);
       },
       spoken::kDurer, [](const MainWindow& w) -> QWidget* { return w.Option1(0); }},
  };
  for (const Step& step : steps) {
    step.act(*window_);
    EXPECT_EQ(Announced(step.spoken), step.spoken) << step.what;
    EXPECT_EQ(QApplication::focusWidget(), step.focus(*window_)) << step.what;
  }
}

TEST_F(ScreenReaderView, ANewerChoiceReplacesAnOlderOneNotYetSpoken) {
  ClickPainter(*window_, 15);
  // The result waits a moment, for the screen reader to read the button first (the click and its
  // reactions take a few milliseconds, the wait is 150).
  EXPECT_EQ(Showing(), QString()) << "announced at once";
  ClickTitle(*window_, PositionOf("Мона Лиза"));
  QStringList seen;
  EXPECT_EQ(Announced(spoken::kLeonardo, &seen), spoken::kLeonardo);
  EXPECT_EQ(seen, QStringList{}) << "Goya's result came out before Leonardo's";
}

TEST_F(ScreenReaderView, TheAnnouncerTakesNoRoomOnTheScreen) {
  ClickPainter(*window_, 15);
  ASSERT_EQ(Announced(spoken::kGoya), spoken::kGoya);
  auto* announcer = window_->findChild<Announcer*>();
  ASSERT_NE(announcer, nullptr);
  EXPECT_FALSE(announcer->isVisible()) << "sighted users see nothing new";
  EXPECT_TRUE(Notification()->rect().isEmpty());
}

}  // namespace
}  // namespace kartini::window::qt

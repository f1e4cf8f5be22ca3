// What a user of a classic desktop expects of the window beyond the selection logic: long titles
// readable in a tooltip, the toolkit's own words in Bulgarian, and a locked text box that no input
// method can write into. The arrows that move round the painter group as on Windows are among the
// keyboard-only tests (tests/window/qt/accessibility/main_window_accessibility_test.cpp).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "tests/window/qt/window_driver.h"
#include "window/qt/list_box.h"
#include "window/qt/main_window.h"

namespace kartini::window::qt {
namespace {

class DesktopConventionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<MainWindow>();
    ASSERT_TRUE(testing::ShowActive(*window));
  }

  // The tooltip the list shows when the pointer rests on title `position`, or "" for none.
  QString TooltipOver(int position) const {
    ListBox* list = window->List1(0);
    QListWidgetItem* item = list->item(position);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }

  std::unique_ptr<MainWindow> window;
};

// The titles the list ends with "…" show in full when the pointer rests on them; the others,
// which show in full already, bring no tooltip. Which ones are too long is decided here from the
// list's own width: the Windows style draws a title 3 pixels in from each side of the list's
// visible width, and a title wider than what is left is cut short.
TEST_F(DesktopConventionsTest, LongTitlesShowInFullInATooltip) {
  ListBox* list = window->List1(0);
  constexpr int kTextMargin = 3;
  const int room = list->viewport()->width() - 2 * kTextMargin;
  QStringList long_titles;
  for (int position = 0; position < list->count(); ++position) {
    const QString title = list->item(position)->text();
    const QString tooltip = TooltipOver(position);
    const qreal width = QFontMetricsF(list->font()).horizontalAdvance(title);
    if (width > room) {
      long_titles << title;
      EXPECT_EQ(tooltip, title) << "title " << position << ", " << width << " of " << room;
      // A tooltip fades out a moment after it is hidden.
      QToolTip::hideText();
      EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    } else {
      EXPECT_TRUE(tooltip.isEmpty()) << "title " << position << ", " << width << " of " << room
                                     << ": " << tooltip.toStdString();
    }
  }
  // At least "Запорожци пишат писмо на турския султан", "Пейзаж от околностите на Дюселдорф",
  // "Портрет на херцог Лерма на кон", "Прощаване на Пушкин с морето", "Раждането на дофина във
  // Фонтенбло" and "Св. Анна с мадоната и младенеца".
  EXPECT_GE(long_titles.size(), 6) << long_titles.join(QStringLiteral(", ")).toStdString();
}

// The text box's context menu speaks Bulgarian, as the rest of the window does: no Latin word
// before the shortcut, which keeps its key names.
TEST_F(DesktopConventionsTest, TheTextBoxContextMenuSpeaksBulgarian) {
  const std::unique_ptr<QMenu> menu(window->Text1(0)->createStandardContextMenu());
  ASSERT_NE(menu, nullptr);
  const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
  int words = 0;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      continue;
    }
    const QString words_shown = action->text().section(QChar('\t'), 0, 0);
    ++words;
    EXPECT_FALSE(words_shown.contains(latin)) << words_shown.toStdString();
    EXPECT_FALSE(words_shown.isEmpty());
  }
  EXPECT_GE(words, 2);  // at least Copy and Select All
}

// A dead key's or a compose sequence's character comes as an input method's commit; the locked
// box neither asks for one nor takes it.
TEST_F(DesktopConventionsTest, NoInputMethodWritesIntoTheTextBox) {
  QPlainTextEdit* box = window->Text1(0);
  box->setFocus();
  const QString before = box->toPlainText();
  EXPECT_FALSE(box->inputMethodQuery(Qt::ImEnabled).toBool());
  EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));

  QInputMethodEvent composing(QStringLiteral("´"), {});
  QApplication::sendEvent(box, &composing);
  QInputMethodEvent committed;
  committed.setCommitString(QStringLiteral("é"));
  QApplication::sendEvent(box, &committed);
  box->paste();

  EXPECT_EQ(box->toPlainText(), before);
}

}  // namespace
}  // namespace kartini::window::qt

/*
 * Drives the Qt main window as a user would: mouse clicks on a painter button or a list row, and
 * keys or typed text sent to whichever widget has focus. The chosen painter is read back from the
 * buttons' checked state.
 */
#include "tests/window/window_driver.h"

#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "catalogue/catalogue.h"
#include "window/qt/list_box.h"
#include "window/qt/main_window.h"

namespace kartini::window::qt::testing {

void ClickPainter(MainWindow& window, int number) {
  QRadioButton* button = window.Option1(number);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

void ClickTitle(MainWindow& window, int position) {
  ListBox* list = window.List1(0);
  QListWidgetItem* item = list->item(position);
  // visualItemRect is in viewport coordinates, so a row scrolled out of view would be clicked
  // outside the viewport; scrolling first prevents that.
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(item).center());
}

QWidget* FocusedWidget() {
  return QApplication::focusWidget();
}

int ChosenPainter(const MainWindow& window) {
  for (int k = 0; k < static_cast<int>(catalogue::kPainterCount); ++k) {
    if (window.Option1(k)->isChecked()) {
      return k;
    }
  }
  // -1 when none of the kPainterCount buttons is checked.
  return -1;
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(FocusedWidget(), key, modifiers);
}

void TypeText(const QString& text) {
  for (const QChar character : text) {
    // Key_unknown with the character as text delivers only the text; the focused widget is looked
    // up afresh for each character.
    QTest::sendKeyEvent(QTest::Click, FocusedWidget(), Qt::Key_unknown, QString(character),
                        Qt::NoModifier);
  }
}

}  // namespace kartini::window::qt::testing

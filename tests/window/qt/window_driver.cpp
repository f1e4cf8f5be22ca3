/*
 * Drives the main window through real Qt mouse and key events and reads its state back for the
 * window tests. Clicks go to computed points inside the painter buttons or the painting list's
 * viewport. Key presses and typed characters go to whichever widget has focus at each call, so a
 * key that moves focus changes where later input lands.
 */
#include "tests/window/qt/window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "catalogue/catalogue.h"
#include "window/qt/list_box.h"
#include "window/qt/main_window.h"

namespace kartini::window::qt::testing {

bool ShowActive(QWidget& window) {
  window.show();
  // Deprecated from Qt 6.5 (Debian 13) for QWidget::activateWindow(), which activates the window
  // only once the platform answers; the tests need it active at once.
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  QApplication::setActiveWindow(&window);
  // qWaitForWindowActive waits until Qt reports the window active or its timeout passes; that
  // result is returned.
  QT_WARNING_POP
  return QTest::qWaitForWindowActive(&window);
}

void ClickPainter(MainWindow& window, int number) {
  QRadioButton* button = window.Option1(number);
  // 8 px from the button's left edge and half its height down.
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

void ClickTitle(MainWindow& window, int position) {
  ListBox* list = window.List1(0);
  QListWidgetItem* item = list->item(position);
  // Scrolling must come first: visualItemRect gives viewport coordinates, which fall outside the
  // viewport for an item out of view.
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(item).center());
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(FocusedWidget(), key, modifiers);
}

void TypeText(const QString& text) {
  for (const QChar character : text) {
    // The character travels only as the event's text, with no key code.
    QTest::sendKeyEvent(QTest::Click, FocusedWidget(), Qt::Key_unknown, QString(character),
                        Qt::NoModifier);
  }
}

QWidget* FocusedWidget() {
  return QApplication::focusWidget();
}

bool TitleInView(const MainWindow& window, int position) {
  const ListBox* list = window.List1(0);
  // Whole in the list's height; items are as wide as the list, scroll bar or not.
  const QRect item = list->visualItemRect(list->item(position));
  // An item with no rect fails isValid; bottom() is top + height - 1, so the last visible row is
  // height - 1.
  return item.isValid() && item.top() >= 0 && item.bottom() < list->viewport()->height();
}

int ChosenPainter(const MainWindow& window) {
  int chosen = kNoPainter;
  for (int number = 0; number < static_cast<int>(catalogue::kPainterCount); ++number) {
    if (window.Option1(number)->isChecked()) {
      // A second checked button turns the result into kSeveralPainters, which any further ones
      // leave as it is.
      chosen = chosen == kNoPainter ? number : kSeveralPainters;
    }
  }
  return chosen;
}

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kartini::window::qt::testing

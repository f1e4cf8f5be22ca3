// What a user does to the main window, as real mouse and key events.
#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace kartini::window::qt {

class MainWindow;

namespace testing {

// A left click on painter button `number`, on its round mark.
void ClickPainter(MainWindow& window, int number);
// Scrolls title `position` into view, as a user would, then clicks it.
void ClickTitle(MainWindow& window, int position);
// A key pressed and released where the keyboard focus is.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Characters typed where the keyboard focus is, e.g. Cyrillic letters.
void TypeText(const QString& text);
QWidget* FocusedWidget();
// The painter whose button is marked, or -1 while none is.
int ChosenPainter(const MainWindow& window);

}  // namespace testing
}  // namespace kartini::window::qt

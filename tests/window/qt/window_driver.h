// The Qt window's tests' one way to drive the main window and read it back: what a user does to
// it, as real mouse and key events, and what a test sees of it. Shared by the window and
// accessibility tests, the soak and the click benchmark (the static library
// kartini_qt_window_driver).
#pragma once

#include <QString>
#include <Qt>
#include <string_view>

#include "tests/support/chosen_painter.h"

class QAccessibleInterface;
class QObject;
class QWidget;

namespace kartini::window::qt {

class MainWindow;

namespace testing {

// Shows the window and makes it the active one at once, so that keys go where a user's would;
// false if the platform never reported it active.
[[nodiscard]] bool ShowActive(QWidget& window);

// A left click on painter button `number`, on its round mark, which takes a click whatever the
// caption's length.
void ClickPainter(MainWindow& window, int number);
// Scrolls title `position` into view, as a user would, then clicks it.
void ClickTitle(MainWindow& window, int position);
// A key pressed and released where the keyboard focus is.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Characters typed where the keyboard focus is, e.g. Cyrillic letters.
void TypeText(const QString& text);

QWidget* FocusedWidget();
// The title at `position` shows whole in the painting list's visible height.
bool TitleInView(const MainWindow& window, int position);

using ::kartini::testing::kNoPainter;
using ::kartini::testing::kSeveralPainters;
// The painter whose button shows the mark, kNoPainter or kSeveralPainters.
int ChosenPainter(const MainWindow& window);

// What a screen reader asks the toolkit about the object.
QAccessibleInterface* Accessible(QObject* object);

QString ToQString(std::string_view text);

}  // namespace testing
}  // namespace kartini::window::qt

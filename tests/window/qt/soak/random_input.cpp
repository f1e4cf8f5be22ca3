/*
 * Generates seeded random user input for the main window and delivers it at once through the Qt
 * test helpers or QApplication::sendEvent. Next rolls 0..99 to pick a kind: 0-34 a click, 35-39 a
 * double click, 40-51 the wheel, 52-81 a named key, 82-94 a letter, 95-99 a paste. It then drains
 * posted events and deferred deletes, so the window has settled before the caller checks it. Mouse
 * events go to the innermost widget under a window point and key events to the focused widget.
 * Every draw comes from the one mt19937_64 member, in a fixed order.
 */
#include "tests/window/qt/soak/random_input.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>
#include <QWheelEvent>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "window/qt/main_window.h"

namespace kartini::soak {

namespace {

// A key, the modifiers held with it, and the name written into the failure report.
struct NamedKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};

// Backtab goes with Shift held, as a real Shift+Tab arrives; Ctrl+V pastes whatever the clipboard
// holds at that moment.
constexpr std::array<NamedKey, 12> kKeys = {{
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
}};

// Initials of the titles and painters, in both cases, and some letters that start none.
const QString kLetters =
    QStringLiteral("абвгдезийклмнопрстуфхцчшщюяАБВГДЕЗИЙКЛМНОПРСТХЧШЮЯabcmxyz");

// Each paste picks one with equal odds: a Cyrillic phrase, two lines joined by CR LF, or an empty
// QString.
const std::array<QString, 3> kClipboardTexts = {QStringLiteral("Мона Лиза"),
                                                QStringLiteral("x\r\ny"), QString()};

// Where a real event at `at` in the window lands: the innermost widget there.
QWidget* WidgetAt(QWidget& window, QPoint at) {
  // childAt gives null where no child covers the point, such as a margin, and the window itself
  // then takes the event.
  QWidget* target = window.childAt(at);
  return target != nullptr ? target : &window;
}

QWidget* KeyboardTarget(QWidget& window) {
  // With nothing focused, keys go to the window, so every key event is delivered somewhere.
  QWidget* focused = QApplication::focusWidget();
  return focused != nullptr ? focused : &window;
}

void LetTheWindowWork() {
  QCoreApplication::processEvents();
  // processEvents does not run deferred deletes outside an event loop, so objects the window
  // discards with deleteLater are destroyed here, before the check runs.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Appends instead of operator+, which GCC 12 at -O3 wrongly warns about (-Wrestrict).
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (std::string_view part : parts) {
    joined.append(part);
  }
  return joined;
}

std::string Position(QPoint at) {
  // Window coordinates, e.g. (12, 340).
  return Joined({"(", std::to_string(at.x()), ", ", std::to_string(at.y()), ")"});
}

}  // namespace

RandomInput::RandomInput(window::qt::MainWindow& window, std::uint64_t seed)
    : window_(window), random_(seed) {}

QPoint RandomInput::AnyPoint() {
  // Both bounds are inclusive, so a 400 px wide window gives x in 0..399.
  std::uniform_int_distribution<int> x(0, window_.width() - 1);
  std::uniform_int_distribution<int> y(0, window_.height() - 1);
  // x is drawn in its own statement, so it always comes before y. The evaluation order of function
  // arguments is unspecified, as in the QPoint call below, and a swap would change what a seed
  // produces.
  const int left = x(random_);
  return {left, y(random_)};
}

// Returns a point inside the control in window coordinates, so that Click resolves it to the
// innermost widget there.
QPoint RandomInput::PointIn(const QWidget& control) {
  std::uniform_int_distribution<int> x(0, control.width() - 1);
  std::uniform_int_distribution<int> y(0, control.height() - 1);
  const int left = x(random_);
  return control.mapTo(&window_, QPoint(left, y(random_)));
}

std::string RandomInput::Next() {
  std::uniform_int_distribution<int> kind(0, 99);
  const int roll = kind(random_);
  std::string event;
  if (roll < 35) {
    event = Click(AnyPoint(), false);
  } else if (roll < 40) {
    event = Click(AnyPoint(), true);
  } else if (roll < 52) {
    event = Wheel(AnyPoint());
  } else if (roll < 82) {
    event = Key();
  } else if (roll < 95) {
    event = Letter();
  } else {
    event = PasteIntoTextBox();
  }
  LetTheWindowWork();
  return event;
}

std::string RandomInput::Click(QPoint at, bool twice) {
  QWidget* target = WidgetAt(window_, at);
  // QTest takes positions local to the widget it is given.
  const QPoint local = target->mapFrom(&window_, at);
  if (twice) {
    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
  } else {
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
  }
  return Joined({twice ? "double click at " : "click at ", Position(at)});
}

std::string RandomInput::Wheel(QPoint at) {
  std::uniform_int_distribution<int> notches(-3, 3);
  const int turn = notches(random_);
  QWidget* target = WidgetAt(window_, at);
  const QPoint local = target->mapFrom(&window_, at);
  // Each notch is 120 eighths of a degree, and turn is negated: turn 2 gives a vertical delta of
  // -240, two notches towards the user. A turn of 0 sends an event with no delta.
  QWheelEvent wheel(QPointF(local), QPointF(target->mapToGlobal(local)), QPoint(),
                    QPoint(0, -120 * turn), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // Delivered synchronously; the event lives on this stack frame.
  QApplication::sendEvent(target, &wheel);
  return Joined({"wheel ", std::to_string(turn), " at ", Position(at)});
}

std::string RandomInput::Key() {
  std::uniform_int_distribution<std::size_t> which(0, kKeys.size() - 1);
  const NamedKey& key = kKeys[which(random_)];
  QTest::keyClick(KeyboardTarget(window_), key.key, key.modifiers);
  return Joined({"key ", key.name});
}

std::string RandomInput::Letter() {
  std::uniform_int_distribution<qsizetype> which(0, kLetters.size() - 1);
  const QChar letter = kLetters.at(which(random_));
  // The key code is the upper-case form's Unicode value, which for Latin letters is Qt's key code
  // (A is 0x41, Qt::Key_A). The event text keeps the letter in its drawn case.
  const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
  QTest::sendKeyEvent(QTest::Click, KeyboardTarget(window_), key, QString(letter), Qt::NoModifier);
  return Joined({"letter ", QString(letter).toStdString()});
}

std::string RandomInput::PasteIntoTextBox() {
  std::uniform_int_distribution<std::size_t> which(0, kClipboardTexts.size() - 1);
  const QString& text = kClipboardTexts[which(random_)];
  // The clipboard is filled before the click, so Ctrl+V pastes the drawn text.
  QApplication::clipboard()->setText(text);
  const QPoint at = PointIn(*window_.Text1(0));
  std::string event = Click(at, false);
  // Lets the click's effects, such as a focus change, settle before Ctrl+V goes to whichever
  // widget has focus then.
  LetTheWindowWork();
  QTest::keyClick(KeyboardTarget(window_), Qt::Key_V, Qt::ControlModifier);
  // An empty text reports as "".
  return Joined({event, ", Ctrl+V of \"", text.toStdString(), "\""});
}

}  // namespace kartini::soak

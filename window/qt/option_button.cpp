#include "window/qt/option_button.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QList>

namespace kartini::window::qt {

namespace {

// -1 for an arrow towards the previous button, +1 towards the next, 0 for any other key.
int ArrowStep(const QKeyEvent& event) {
  if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    return 0;
  }
  switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      return -1;
    case Qt::Key_Down:
    case Qt::Key_Right:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

bool OptionButton::hitButton(const QPoint& position) const {
  return rect().contains(position);
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
  const int step = ArrowStep(*event);
  const QList<QAbstractButton*> members =
      group() != nullptr ? group()->buttons() : QList<QAbstractButton*>();
  const auto count = members.size();
  const auto at = members.indexOf(this);
  if (step == 0 || count < 2 || at < 0) {
    QRadioButton::keyPressEvent(event);
    return;
  }
  // As a dialog moves through an option group: the focus goes to the next button, which is then
  // chosen unless it already is.
  QAbstractButton* next = members[(at + step + count) % count];
  next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  if (!next->isChecked()) {
    next->click();
  }
  event->accept();
}

}  // namespace kartini::window::qt

/*
 * After the group box draws its frame, each visible direct child button's rectangle is filled with
 * that button's own background brush, and the buttons then paint over it.
 */
#include "window/qt/painter_group.h"

#include <QAbstractButton>
#include <QPainter>

namespace kartini::window::qt {

void PainterGroup::paintEvent(QPaintEvent* event) {
  QGroupBox::paintEvent(event);
  QPainter painter(this);
  for (const QAbstractButton* button : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
    if (button->isVisible()) {
      painter.fillRect(button->geometry(), button->palette().brush(button->backgroundRole()));
    }
  }
}

}  // namespace kartini::window::qt

#include "window/qt/list_box.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QToolTip>

namespace kartini::window {

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
  const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
  if (!index.isValid()) {
    // A click below the last title, where the list is scrolled to its end, hits no item; the
    // selection stays where it is.
    return QItemSelectionModel::NoUpdate;
  }
  if (command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
  }
  return command;
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  const bool plain_up_or_down = (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
                                event->modifiers() == Qt::NoModifier;
  if (plain_up_or_down && !selectionModel()->hasSelection() && currentIndex().isValid()) {
    selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    scrollTo(currentIndex());
    event->accept();
    return;
  }
  QListWidget::keyPressEvent(event);
}

bool ListBox::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) {
    return QListWidget::viewportEvent(event);
  }
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  if (index.isValid() && !Fits(index)) {
    QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), viewport(),
                       visualRect(index));
  } else {
    QToolTip::hideText();
  }
  return true;
}

bool ListBox::Fits(const QModelIndex& index) const {
  // The item's text stands between margins of the focus frame's width and one pixel more.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const QString text = index.data(Qt::DisplayRole).toString();
  const int room = visualRect(index).width() - 2 * margin;
  return fontMetrics().elidedText(text, Qt::ElideRight, room) == text;
}

}  // namespace kartini::window

#include "window/qt/list_box.h"

#include <QKeyEvent>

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

}  // namespace kartini::window

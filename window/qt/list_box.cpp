#include "window/qt/list_box.h"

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

}  // namespace kartini::window

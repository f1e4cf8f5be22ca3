// A single-selection list box whose selection, once made, the user cannot take away: Ctrl+click
// or Ctrl+Space on the selected item, or a click on the empty strip below the last title, would
// otherwise leave nothing selected, which a classic list box never does.
#pragma once

#include <QListWidget>

namespace kartini::window {

class ListBox : public QListWidget {
  Q_OBJECT

 public:
  using QListWidget::QListWidget;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
};

}  // namespace kartini::window

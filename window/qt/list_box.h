// A single-selection list box whose selection, once made, the user cannot take away: Ctrl+click
// or Ctrl+Space on the selected item, or a click on the empty strip below the last title, would
// otherwise leave nothing selected, which a classic list box never does. And before anything is
// selected, the first Up or Down selects the title that has the focus frame instead of moving
// past it. A title too long for the list's width, which the list ends with "…", shows in full
// in a tooltip when the pointer rests on it.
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
  void keyPressEvent(QKeyEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  bool Fits(const QModelIndex& index) const;
};

}  // namespace kartini::window

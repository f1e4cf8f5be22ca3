// A single-selection list box whose selection, once made, the user cannot take away: Ctrl+click
// or Ctrl+Space on the selected item, or a click on the empty strip below the last title, would
// otherwise leave nothing selected, which a classic list box never does. And before anything is
// selected, the first Up or Down selects the title that has the focus frame instead of moving
// past it. A title too long for the list's width, which the list ends with "…", shows in full
// in a tooltip when the pointer rests on it. Only the left button chooses a title, as in a
// classic list box: a right click (a pupil looking for a context menu) or a middle click leaves the
// selection, and the title the keyboard would continue from, as they were.
//
// Screen readers learn of the current title as the focused one only while the list has the
// keyboard focus: a title the program selects while the focus is on a painter button is a
// selection, not a move of the focus. And when the list gets the focus, the current title is
// reported as focused after the list itself, so that entering the list says which title is
// selected.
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
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void focusInEvent(QFocusEvent* event) override;

 private slots:
  void reportCurrentItemIfNotYet();

 private:
  bool Fits(const QModelIndex& index) const;
  void ReportCurrentItemFocused();

  // While the list takes the focus, the toolkit may make the first title current; that is
  // reported after the list's own focus, not before.
  bool taking_focus_ = false;
  int reported_row_ = -1;
};

}  // namespace kartini::window

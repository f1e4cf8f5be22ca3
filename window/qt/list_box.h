// A single-selection list box whose selection, once made, the user cannot take away: Ctrl+click
// or Ctrl+Space on the selected item, or a click on the empty strip below the last title, would
// otherwise leave nothing selected, which a classic list box never does. And before anything is
// selected, the first Up or Down selects the title that has the focus frame instead of moving
// past it. A title too long for the list's width, which the list ends with "…", shows in full
// in a tooltip when the pointer rests on it. Only the left button chooses a title, as in a
// classic list box: a right click (a pupil looking for a context menu) or a middle click leaves the
// selection, and the title the keyboard would continue from, as they were.
//
// Whether the list has the keyboard focus shows in its selected title: a strong highlight while it
// has the focus, a quiet one while it has not (the toolkit draws both alike, and its dotted focus
// frame all but vanishes on its highlight). The colours come from the platform's own, light or
// dark: the quiet highlight stands out 3:1 from the field, the strong one 3:1 from the field and
// from the quiet one, and the text on either reads at 4.5:1 or better. Under high contrast the
// selection has the high-contrast colours with the focus or without it, and the focus shows as a
// frame inside the selected title.
//
// Screen readers learn of the current title as the focused one only while the list has the
// keyboard focus: a title the program selects while the focus is on a painter button is a
// selection, not a move of the focus. And when the list gets the focus, the current title is
// reported as focused after the list itself, so that entering the list says which title is
// selected.
#pragma once

#include <QListWidget>
#include <optional>

#include "window/high_contrast.h"

namespace kartini::window::qt {

class ListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit ListBox(QWidget* parent = nullptr);

  // The high-contrast colours the window shows, or nothing for the platform's.
  void SetHighContrast(const std::optional<HighContrastColours>& colours);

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
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private slots:
  void reportCurrentItemIfNotYet();

 private:
  bool Fits(const QModelIndex& index) const;
  void ReportCurrentItemFocused();
  // The selection's colours for whether the list has the focus, from the field's and text's.
  void ShowSelectionFocus();
  QColor PlatformHighlight() const;

  // While the list takes the focus, the toolkit may make the first title current; that is
  // reported after the list's own focus, not before.
  bool taking_focus_ = false;
  int reported_row_ = -1;
  bool setting_colours_ = false;
  std::optional<HighContrastColours> high_contrast_;
};

}  // namespace kartini::window::qt

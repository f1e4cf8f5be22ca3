#include "window/qt/list_box.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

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

namespace {

// A press, release or double click of another button than the left one, or a move while one is
// held.
bool OtherButton(const QMouseEvent& event) {
  const Qt::MouseButton button = event.button();
  if (button == Qt::NoButton) {
    return (event.buttons() & ~Qt::MouseButtons(Qt::LeftButton)) != Qt::NoButton;
  }
  return button != Qt::LeftButton;
}

}  // namespace

void ListBox::mousePressEvent(QMouseEvent* event) {
  if (OtherButton(*event)) {
    event->accept();
    return;
  }
  QListWidget::mousePressEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
  if (OtherButton(*event)) {
    event->accept();
    return;
  }
  QListWidget::mouseMoveEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
  if (OtherButton(*event)) {
    event->accept();
    return;
  }
  QListWidget::mouseReleaseEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (OtherButton(*event)) {
    event->accept();
    return;
  }
  QListWidget::mouseDoubleClickEvent(event);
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
  // The item's text stands between margins of the focus frame's width and one pixel more, inside
  // what the list shows of the item: an item as wide as the longest title is drawn, and cut short,
  // in the list's visible width.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const QString text = index.data(Qt::DisplayRole).toString();
  const int room = std::min(visualRect(index).width(), viewport()->width()) - 2 * margin;
  return fontMetrics().elidedText(text, Qt::ElideRight, room) == text;
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // QListView's version adds only a focus report for the new current item, sent whether or not
  // the list has the focus; a screen reader would follow it into the list while the keyboard
  // stays on a painter button. The item view's own bookkeeping is all that is kept of it.
  QAbstractItemView::currentChanged(current, previous);
  if (hasFocus() && !taking_focus_) {
    ReportCurrentItemFocused();
  }
}

void ListBox::focusInEvent(QFocusEvent* event) {
  taking_focus_ = true;
  QListWidget::focusInEvent(event);
  taking_focus_ = false;
  reported_row_ = -1;
  // The toolkit reports the list's focus when this handler has returned; the current title's
  // comes after it. A click that changes the current title reports it itself.
  QMetaObject::invokeMethod(this, &ListBox::reportCurrentItemIfNotYet, Qt::QueuedConnection);
}

void ListBox::reportCurrentItemIfNotYet() {
  if (hasFocus() && currentIndex().isValid() && currentIndex().row() != reported_row_) {
    ReportCurrentItemFocused();
  }
}

void ListBox::ReportCurrentItemFocused() {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) {
    return;
  }
  reported_row_ = current.row();
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(current.row());
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace kartini::window

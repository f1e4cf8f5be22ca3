#include "window/qt/accessibility/accessible_list_item.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace kartini::window::qt {

AccessibleListItem::AccessibleListItem(QAbstractItemView* view, int row) : view_(view), row_(row) {}

bool AccessibleListItem::isValid() const {
  return view_ != nullptr && view_->model() != nullptr && row_ >= 0 &&
         row_ < view_->model()->rowCount();
}

QWindow* AccessibleListItem::window() const {
  return view_ != nullptr ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleListItem::parent() const {
  return QAccessible::queryAccessibleInterface(view_);
}

QString AccessibleListItem::text(QAccessible::Text type) const {
  if (!isValid() || type != QAccessible::Name) {
    return {};
  }
  return view_->model()->index(row_, 0).data(Qt::DisplayRole).toString();
}

bool AccessibleListItem::InView() const {
  // A hidden list shows none of its items, wherever they would lie.
  if (!isValid() || !view_->isVisible()) {
    return false;
  }
  return view_->viewport()->rect().intersects(view_->visualRect(view_->model()->index(row_, 0)));
}

QRect AccessibleListItem::rect() const {
  if (!InView()) {
    return {};
  }
  // What the list shows of the item: a row as wide as the longest title is cut at the list's
  // visible width.
  const QRect item =
      view_->visualRect(view_->model()->index(row_, 0)).intersected(view_->viewport()->rect());
  return {view_->viewport()->mapToGlobal(item.topLeft()), item.size()};
}

QAccessible::State AccessibleListItem::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invisible = true;
    return state;
  }
  if (!view_->isVisible()) {
    state.invisible = true;
  } else if (!InView()) {
    state.offscreen = true;  // scrolled out of the list's view
  }
  state.selectable = true;
  state.focusable = view_->focusPolicy() != Qt::NoFocus && view_->isVisible();
  const QModelIndex index = view_->model()->index(row_, 0);
  state.selected = view_->selectionModel()->isSelected(index);
  // Only the control with the keyboard focus reports focus; the current item of a list without
  // it is merely where the list would continue.
  state.focused = view_->hasFocus() && view_->currentIndex() == index;
  return state;
}

bool AccessibleListItem::isSelected() const {
  return isValid() && view_->selectionModel()->isSelected(view_->model()->index(row_, 0));
}

void* AccessibleListItem::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface) {
    return static_cast<QAccessibleTableCellInterface*>(this);
  }
  return nullptr;
}

}  // namespace kartini::window::qt

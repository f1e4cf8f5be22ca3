/*
 * Presents a list view to screen readers as a list whose children are one item interface per row.
 * The items are created lazily by child and registered, so each keeps one identity until the model
 * changes. The same object serves as a one-column table over the view's selection model. Selection
 * queries map rows back to those same cached items, and selectRow moves the single selection as a
 * click would.
 */
#include "window/qt/accessibility/accessible_list_box.h"

#include <QItemSelectionModel>
#include <QListView>
#include <algorithm>

#include "window/qt/accessibility/accessible_list_item.h"

namespace kartini::window::qt {

AccessibleListBox::AccessibleListBox(QListView* list)
    : QAccessibleWidget(list, QAccessible::List) {}

// The registered items are deleted by their ids here, so none outlives the list's interface.
AccessibleListBox::~AccessibleListBox() {
  ForgetItems();
}

QListView* AccessibleListBox::List() const {
  return static_cast<QListView*>(widget());
}

void AccessibleListBox::ForgetItems() {
  for (const QAccessible::Id id : std::as_const(items_)) {
    QAccessible::deleteAccessibleInterface(id);
  }
  items_.clear();
}

int AccessibleListBox::rowCount() const {
  return List()->model() != nullptr ? List()->model()->rowCount() : 0;
}

int AccessibleListBox::childCount() const {
  return rowCount();
}

QAccessibleInterface* AccessibleListBox::child(int index) const {
  if (index < 0 || index >= rowCount()) {
    return nullptr;
  }
  // A row asked for again gets its cached interface back, so a screen reader sees the same object;
  // a new one is registered and its id kept for next time.
  if (const auto found = items_.constFind(index); found != items_.cend()) {
    return QAccessible::accessibleInterface(*found);
  }
  auto* item = new AccessibleListItem(List(), index);
  items_.insert(index, QAccessible::registerAccessibleInterface(item));
  return item;
}

int AccessibleListBox::indexOfChild(const QAccessibleInterface* child) const {
  // A linear search over the cached items only; a child never created here, or already forgotten,
  // gives -1.
  for (auto item = items_.cbegin(); item != items_.cend(); ++item) {
    if (QAccessible::accessibleInterface(item.value()) == child) {
      return item.key();
    }
  }
  return -1;
}

QAccessibleInterface* AccessibleListBox::childAt(int x, int y) const {
  // The bridge passes screen coordinates, which are mapped into the viewport before the hit test;
  // a point on no row gives nullptr.
  const QPoint inside = List()->viewport()->mapFromGlobal(QPoint(x, y));
  const QModelIndex index = List()->indexAt(inside);
  return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface* AccessibleListBox::focusChild() const {
  const QModelIndex current = List()->currentIndex();
  // The current index alone is not focus: while the list lacks the keyboard focus, no item is
  // reported focused.
  if (!List()->hasFocus() || !current.isValid()) {
    return nullptr;
  }
  return child(current.row());
}

void* AccessibleListBox::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) {
    return static_cast<QAccessibleTableInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

int AccessibleListBox::selectedCellCount() const {
  return selectedRowCount();
}

int AccessibleListBox::selectedRowCount() const {
  return static_cast<int>(selectedRows().size());
}

QList<int> AccessibleListBox::selectedRows() const {
  QList<int> rows;
  if (List()->selectionModel() == nullptr) {
    return rows;
  }
  for (const QModelIndex& index : List()->selectionModel()->selectedRows()) {
    rows << index.row();
  }
  // Sorted so the rows come back ascending, whatever order the selection model keeps them in.
  std::sort(rows.begin(), rows.end());
  return rows;
}

QList<QAccessibleInterface*> AccessibleListBox::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  for (const int row : selectedRows()) {
    cells << child(row);
  }
  return cells;
}

QAccessibleInterface* AccessibleListBox::cellAt(int row, int column) const {
  return column == 0 ? child(row) : nullptr;
}

bool AccessibleListBox::isRowSelected(int row) const {
  return selectedRows().contains(row);
}

bool AccessibleListBox::selectRow(int row) {
  // As a click on the title would: the list's single selection moves there.
  const QModelIndex index =
      List()->model() != nullptr ? List()->model()->index(row, 0) : QModelIndex();
  if (!index.isValid()) {
    return false;
  }
  List()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  return true;
}

bool AccessibleListBox::unselectRow(int) {
  return false;  // a list box keeps its selection once made
}

void AccessibleListBox::modelChange(QAccessibleTableModelChangeEvent*) {
  // The rows moved or changed: every item gets a fresh identity.
  ForgetItems();
}

}  // namespace kartini::window::qt

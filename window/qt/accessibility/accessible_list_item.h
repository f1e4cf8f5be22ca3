// A title of a list box as screen readers see it: a list item named by its text, selected when
// it is the selected title, focused only when it is the current title of a list that has the
// keyboard focus, and visible only when its list is shown and the item lies in the list's view.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QPointer>

class QAbstractItemView;

namespace kartini::window::qt {

class AccessibleListItem : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  AccessibleListItem(QAbstractItemView* view, int row);

  // QAccessibleInterface
  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableCellInterface: a list is a table of one column, and the toolkit's bridge
  // reads a cell's place through this.
  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return 0; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  bool InView() const;

  QPointer<QAbstractItemView> view_;
  int row_;
};

}  // namespace kartini::window::qt

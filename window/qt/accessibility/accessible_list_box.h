// A list box as screen readers see it: a list whose children are its titles, one item each,
// with the table view of it that the toolkit's bridge offers for reading the selection. The
// toolkit's own view of a list lets the items of a hidden list report themselves shown, and the
// current item report itself focused while the keyboard focus is elsewhere; the items here
// (AccessibleListItem) do neither.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QList>

class QListView;

namespace kartini::window::qt {

class AccessibleListBox : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit AccessibleListBox(QListView* list);
  ~AccessibleListBox() override;

  // QAccessibleInterface
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableInterface: one column, a row per title.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int columnCount() const override { return 1; }
  int rowCount() const override;
  int selectedCellCount() const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override;
  QAccessibleInterface* cellAt(int row, int column) const override;
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override;
  bool selectRow(int row) override;
  bool selectColumn(int) override { return false; }
  bool unselectRow(int row) override;
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

 private:
  QListView* List() const;
  void ForgetItems();

  // Each item keeps one interface, and with it one identity on the accessibility bus, until the
  // list's rows change.
  mutable QHash<int, QAccessible::Id> items_;
};

}  // namespace kartini::window::qt

// The painter group as screen readers see it: a grouping named by its caption, whose children are
// the painter buttons, and each button a radio button named by its caption, checkable, and checked
// while it is the chosen one. The toolkit's own views of a frame with a title and of the buttons
// in it also make the frame every button's label; a screen reader then says the frame's name twice
// on entering the group (once as the group the focus entered, once as the button's label) and once
// more at every arrow. Being the buttons' parent is how the group is known and how a button's
// place in it ("3 of 16") is counted.
#pragma once

#include <QAccessibleWidget>

class QAbstractButton;
class QGroupBox;

namespace kartini::window::qt {

class AccessiblePainterGroup : public QAccessibleWidget {
 public:
  explicit AccessiblePainterGroup(QGroupBox* group);

  QString text(QAccessible::Text type) const override;
};

class AccessibleOptionButton : public QAccessibleWidget {
 public:
  explicit AccessibleOptionButton(QAbstractButton* button);

  QString text(QAccessible::Text type) const override;
  QAccessible::State state() const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;

  // QAccessibleActionInterface: choosing the button, as a click does.
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  QAbstractButton* Button() const;
};

}  // namespace kartini::window::qt

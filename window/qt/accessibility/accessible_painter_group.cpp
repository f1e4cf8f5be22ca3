/*
 * Gives screen readers a painter group named by its frame's caption, and option buttons named by
 * their captions. Mnemonic marks are stripped from both unless the widget has an accessible name.
 * Each button reports its checkable, checked and pressed states and drops the label relation
 * pointing at its own frame. While enabled, a button offers a toggle action that focuses and
 * clicks it.
 */
#include "window/qt/accessibility/accessible_painter_group.h"

#include <QAbstractButton>
#include <QGroupBox>

namespace kartini::window::qt {

namespace {

// A caption as it reads, without the marks of a mnemonic ("&&" stands for "&").
QString WithoutMnemonic(QString caption) {
  // A doubled ampersand is parked as a unit-separator character so the single marks can be
  // removed; "&Oil && Water" becomes "Oil & Water".
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x1f"));
  caption.remove(QLatin1Char('&'));
  caption.replace(QLatin1Char('\x1f'), QLatin1Char('&'));
  return caption;
}

}  // namespace

AccessiblePainterGroup::AccessiblePainterGroup(QGroupBox* group)
    : QAccessibleWidget(group, QAccessible::Grouping) {}

QString AccessiblePainterGroup::text(QAccessible::Text type) const {
  // An accessible name set on the widget wins; only without one is the group's title read.
  if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) {
    return WithoutMnemonic(static_cast<const QGroupBox*>(widget())->title());
  }
  return QAccessibleWidget::text(type);
}

AccessibleOptionButton::AccessibleOptionButton(QAbstractButton* button)
    : QAccessibleWidget(button, QAccessible::RadioButton) {}

QAbstractButton* AccessibleOptionButton::Button() const {
  return static_cast<QAbstractButton*>(widget());
}

QString AccessibleOptionButton::text(QAccessible::Text type) const {
  if (type != QAccessible::Name) {
    return QAccessibleWidget::text(type);
  }
  if (!widget()->accessibleName().isEmpty()) {
    return widget()->accessibleName();
  }
  return WithoutMnemonic(Button()->text());
}

QAccessible::State AccessibleOptionButton::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.checkable = Button()->isCheckable();
  state.checked = Button()->isChecked();
  state.pressed = Button()->isDown();
  return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleOptionButton::relations(
    QAccessible::Relation match) const {
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> kept;
  // The button's accessible parent is the group, compared by pointer against each relation's
  // target.
  const QAccessibleInterface* frame = parent();
  for (const auto& relation : QAccessibleWidget::relations(match)) {
    if (relation.second == QAccessible::Label && relation.first == frame) {
      continue;  // the group, which screen readers say already as the focus enters it
    }
    kept.append(relation);
  }
  return kept;
}

QStringList AccessibleOptionButton::actionNames() const {
  QStringList names;
  if (widget()->isEnabled()) {
    // A disabled button offers no toggle, but the base actions are still listed after it.
    names << toggleAction();
  }
  return names + QAccessibleWidget::actionNames();
}

void AccessibleOptionButton::doAction(const QString& action) {
  // Press and toggle both choose the button, focusing it first; on a disabled button either does
  // nothing and never reaches the base.
  if (action == toggleAction() || action == pressAction()) {
    if (widget()->isEnabled()) {
      Button()->setFocus();
      Button()->click();
    }
    return;
  }
  QAccessibleWidget::doAction(action);
}

}  // namespace kartini::window::qt

// The program's own accessible interfaces, for the window and the controls whose toolkit defaults
// would tell a screen reader wrong things (see AccessibleListBox, AccessiblePainterGroup,
// AccessibleAnnouncer). Installed with QAccessible::installFactory.
#pragma once

#include <QAccessibleInterface>
#include <QString>

class QObject;

namespace kartini::window {

QAccessibleInterface* AccessibleControl(const QString& class_name, QObject* object);

}  // namespace kartini::window

// The factory of the program's own accessible interfaces, for the window and the controls whose
// toolkit defaults would tell a screen reader wrong things (see AccessibleListBox,
// AccessiblePainterGroup, AccessibleAnnouncer). Installed with QAccessible::installFactory.
#pragma once

#include <QAccessibleInterface>
#include <QString>

class QObject;

namespace kartini::window::qt {

// The interface for an object of class `class_name` when it is one of the window's own controls;
// nullptr for any other class, which the toolkit's factories then answer for.
QAccessibleInterface* AccessibleInterfaceForWindowControl(const QString& class_name,
                                                          QObject* object);

}  // namespace kartini::window::qt

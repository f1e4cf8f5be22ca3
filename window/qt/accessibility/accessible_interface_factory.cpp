#include "window/qt/accessibility/accessible_interface_factory.h"

#include <QAccessibleWidget>
#include <QObject>
#include <QWidget>

#include "window/qt/accessibility/accessible_announcer.h"
#include "window/qt/accessibility/accessible_list_box.h"
#include "window/qt/accessibility/accessible_painter_group.h"
#include "window/qt/accessibility/announcer.h"
#include "window/qt/list_box.h"
#include "window/qt/main_window.h"
#include "window/qt/option_button.h"
#include "window/qt/painter_group.h"

namespace kartini::window::qt {

// Asked with the class names of an object from its own class upwards; the program's classes are
// asked for first, before the toolkit's factory would answer for QListWidget or QWidget.
QAccessibleInterface* AccessibleInterfaceForWindowControl(const QString& class_name,
                                                          QObject* object) {
  // A top-level QWidget reaches screen readers as a mere filler; the program's window is a frame
  // with a title, which is what a screen reader announces when the window gets the focus.
  if (class_name == QLatin1String(MainWindow::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<MainWindow*>(object), QAccessible::Window);
  }
  if (class_name == QLatin1String(ListBox::staticMetaObject.className())) {
    return new AccessibleListBox(static_cast<ListBox*>(object));
  }
  if (class_name == QLatin1String(PainterGroup::staticMetaObject.className())) {
    return new AccessiblePainterGroup(static_cast<PainterGroup*>(object));
  }
  if (class_name == QLatin1String(OptionButton::staticMetaObject.className())) {
    return new AccessibleOptionButton(static_cast<OptionButton*>(object));
  }
  if (class_name == QLatin1String(Announcer::staticMetaObject.className())) {
    return new AccessibleAnnouncer(static_cast<Announcer*>(object));
  }
  return nullptr;
}

}  // namespace kartini::window::qt

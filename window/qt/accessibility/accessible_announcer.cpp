#include "window/qt/accessibility/accessible_announcer.h"

#include "window/qt/accessibility/announcer.h"

namespace kartini::window::qt {

AccessibleAnnouncer::AccessibleAnnouncer(Announcer* announcer)
    : QAccessibleWidget(announcer, QAccessible::Notification) {}

const Announcer* AccessibleAnnouncer::Source() const {
  return static_cast<const Announcer*>(widget());
}

QString AccessibleAnnouncer::text(QAccessible::Text type) const {
  return type == QAccessible::Name ? Source()->Text() : QString();
}

QAccessible::State AccessibleAnnouncer::state() const {
  QAccessible::State state;
  // The widget itself is never shown; what counts is whether an announcement is on.
  state.invisible = !Source()->Showing();
  return state;
}

}  // namespace kartini::window::qt

#include "window/qt/accessibility/announcer.h"

#include <QAccessible>
#include <QTimer>

namespace kartini::window {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();  // explicitly, so that showing the window does not show it
}

void Announcer::Announce(const QString& text) {
  pending_ = text;
  if (!scheduled_) {
    // After the event that led here is handled, and after the toolkit's own reports of it (the
    // button checked, the title selected), so that the result comes last.
    scheduled_ = true;
    QTimer::singleShot(0, this, &Announcer::showPending);
  }
}

void Announcer::showPending() {
  scheduled_ = false;
  if (showing_) {
    // Screen readers speak a notification when it comes into view, not when its text changes.
    showing_ = false;
    Notify(QAccessible::ObjectHide);
  }
  text_ = pending_;
  showing_ = true;
  Notify(QAccessible::ObjectShow);
}

void Announcer::Notify(QAccessible::Event type) {
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, type);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace kartini::window

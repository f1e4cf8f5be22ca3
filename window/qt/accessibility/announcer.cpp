#include "window/qt/accessibility/announcer.h"

#include <QAccessible>
#include <QTimer>

namespace kartini::window::qt {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();  // explicitly, so that showing the window does not show it
  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  timer_->setInterval(kDelay);
  connect(timer_, &QTimer::timeout, this, &Announcer::showPending);
}

void Announcer::Announce(const QString& text) {
  pending_ = text;
  timer_->start();  // again, if an older announcement is still waiting
}

void Announcer::showPending() {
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

}  // namespace kartini::window::qt

// The announcer as screen readers see it: a notification named by the announced text, showing
// while it has one, with nothing to see on the screen.
#pragma once

#include <QAccessibleWidget>

namespace kartini::window::qt {

class Announcer;

class AccessibleAnnouncer : public QAccessibleWidget {
 public:
  explicit AccessibleAnnouncer(Announcer* announcer);

  QString text(QAccessible::Text type) const override;
  QAccessible::State state() const override;
  QRect rect() const override { return {}; }

 private:
  const Announcer* Source() const;
};

}  // namespace kartini::window::qt

// Says a short text through the screen reader without moving the keyboard focus: the program's
// one route for telling a screen-reader user what a choice brought (the result in the text box,
// which sighted users simply see change).
//
// The route: a notification that comes into view is spoken by screen readers as it appears. The
// announcer is such a notification, hidden from sight (it is never shown and takes no room), that
// reports itself showing with the newest text. A newer announcement replaces the older one; texts
// announced while one event is being handled come out as one, the last. When the toolkit offers
// an announcement call of its own, Announce is the one place to change.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace kartini::window {

class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  void Announce(const QString& text);

  // What a screen reader reads: the last text announced, and whether it is on show.
  const QString& Text() const { return text_; }
  bool Showing() const { return showing_; }

 private slots:
  void showPending();

 private:
  void Notify(QAccessible::Event type);

  QString text_;
  QString pending_;
  bool showing_ = false;
  bool scheduled_ = false;
};

}  // namespace kartini::window

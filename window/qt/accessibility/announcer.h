// Says a short text through the screen reader without moving the keyboard focus: the program's
// one route for telling a screen-reader user what a choice brought (the result in the text box,
// which sighted users simply see change).
//
// The route: a notification that comes into view is spoken by screen readers as it appears. The
// announcer is such a notification, hidden from sight (it is never shown and takes no room), that
// reports itself showing with the newest text. It comes a moment after the choice, once the screen
// reader has read the control the keys moved to, and a newer announcement within that moment
// replaces the older one: a run of arrow presses announces only where it stops. When the toolkit
// offers an announcement call of its own, Announce is the one place to change.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <chrono>

class QTimer;

namespace kartini::window::qt {

class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  // How long an announcement waits for newer ones and for the screen reader to finish with the
  // focus: its events reach the screen reader interleaved with the focus events sent just before
  // them when they come at once.
  static constexpr std::chrono::milliseconds kDelay{150};

  void Announce(const QString& text);

  // What a screen reader reads: the last text announced, and whether it is on show.
  const QString& Text() const { return text_; }
  bool Showing() const { return showing_; }

 private slots:
  void showPending();

 private:
  void Notify(QAccessible::Event type);

  QTimer* timer_ = nullptr;
  QString text_;
  QString pending_;
  bool showing_ = false;
};

}  // namespace kartini::window::qt

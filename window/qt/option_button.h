// An option button that a click anywhere on its rectangle chooses, as on a classic desktop; a
// plain radio button only reacts on its round mark and its caption, so a click beside a short
// caption such as "Рафаело" would do nothing.
#pragma once

#include <QRadioButton>

namespace kartini::window {

class OptionButton : public QRadioButton {
  Q_OBJECT

 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& position) const override;
};

}  // namespace kartini::window

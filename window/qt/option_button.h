// An option button that behaves as one in a classic desktop group: a click anywhere on its
// rectangle chooses it (a plain radio button only reacts on its round mark and its caption, so a
// click beside a short caption such as "Рафаело" would do nothing), and all four arrows move the
// choice to the previous or next button of its group, wrapping from the last to the first and
// from the first to the last (a plain radio button only moves to a neighbour that lies in the
// arrow's direction, so Left and Right do nothing in a column and the ends are dead).
#pragma once

#include <QRadioButton>

namespace kartini::window::qt {

class OptionButton : public QRadioButton {
  Q_OBJECT

 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& position) const override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kartini::window::qt

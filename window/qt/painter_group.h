// The frame of the painter buttons. The buttons are 19 pixels tall but stand 16 apart, so each
// overlaps the next; were each to fill its own rectangle, it would erase the lowest pixels of the
// caption above it (the tails of д, р, у, ф). The group paints the buttons' colour once, behind
// them all, and the buttons paint only their marks and captions.
#pragma once

#include <QGroupBox>

namespace kartini::window::qt {

class PainterGroup : public QGroupBox {
  Q_OBJECT

 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kartini::window::qt

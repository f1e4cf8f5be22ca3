#include "window/qt/option_button.h"

namespace kartini::window {

bool OptionButton::hitButton(const QPoint& position) const {
  return rect().contains(position);
}

}  // namespace kartini::window

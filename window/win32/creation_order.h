// The order in which the Win32 window creates its controls. Win32 takes the focus order, and the
// extent of a group of option buttons, from the order of creation, so the controls are created in
// the order of their tab indexes, with one difference: the painter buttons, whose tab indexes are
// split around the painting list's, are kept together where the first of them stands, so that the
// painter group is a single Tab stop whose buttons the arrow keys walk through.
#pragma once

#include <vector>

#include "window/window_layout.h"

namespace kartini::window {

std::vector<const ControlSpec*> CreationOrder();

}  // namespace kartini::window

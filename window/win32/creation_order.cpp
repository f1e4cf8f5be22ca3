/*
 * Orders every table control by tab index, except that all option buttons sort at the smallest
 * option-button tab index.
 */
#include "window/win32/creation_order.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace kartini::window {

namespace {

int FirstPainterTabIndex() {
  // Stays INT_MAX when the table has no option button; then no key uses it.
  int first = INT_MAX;
  for (const ControlSpec& definition : kControls) {
    if (definition.kind == kOptionButton) {
      first = std::min(first, definition.tab_index);
    }
  }
  return first;
}

}  // namespace

std::vector<const ControlSpec*> CreationOrder() {
  const int painter_group_place = FirstPainterTabIndex();
  const auto place = [painter_group_place](const ControlSpec* definition) {
    const int group =
        definition->kind == kOptionButton ? painter_group_place : definition->tab_index;
    // Option buttons at tab indexes 3 and 7 give keys (3,3) and (3,7), so both come before a list
    // at (5,5).
    return std::pair(group, definition->tab_index);
  };
  std::vector<const ControlSpec*> order;
  for (const ControlSpec& definition : kControls) {
    order.push_back(&definition);
  }
  std::sort(order.begin(), order.end(),
            [&place](const ControlSpec* a, const ControlSpec* b) { return place(a) < place(b); });
  return order;
}

}  // namespace kartini::window

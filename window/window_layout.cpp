/*
 * Answers questions about the kControls table: twips become pixels, controls are found by name or
 * id, labels are matched to the controls they name, and list and box contents are filled from the
 * catalogue and the texts. CreationOrder sorts the table into the order toolkits create controls
 * in, and TabStops filters that order, so both follow any change to tab indexes, the painter group
 * or label links.
 */
#include "window/window_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace kartini::window {

int TwipsToPixels(int twips, double dots_per_inch) {
  // For example, 120 twips is 120 × 96 / 1440 = 8 pixels at 96 dpi and 12 at 144 dpi; lround sends
  // halves away from zero.
  return static_cast<int>(std::lround(twips * dots_per_inch / kTwipsPerInch));
}

PixelRect ToPixels(TwipsRect rect, double dots_per_inch) {
  const int left = TwipsToPixels(rect.left, dots_per_inch);
  const int top = TwipsToPixels(rect.top, dots_per_inch);
  // Width and height come from the rounded far edge less the rounded near edge; List1 0 at 120 dpi
  // has left 3360 → 280 and right 6735 → 561.25 → 561, so width 281.
  return {.left = left,
          .top = top,
          .width = TwipsToPixels(rect.left + rect.width, dots_per_inch) - left,
          .height = TwipsToPixels(rect.top + rect.height, dots_per_inch) - top};
}

std::string WindowTitle() {
  std::string title(kMainWindow.site_address);
  title += ' ';
  title += kMainWindow.title_text;
  return title;
}

std::string JoinLines(std::span<const std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string AssignmentStatement() {
  return JoinLines(kAssignmentStatementLines);
}

std::string Quotation() {
  return JoinLines(kQuotationLines);
}

// A linear scan in table order; the first match is returned.
const ControlSpec* FindControl(ControlName name, int index) {
  for (const auto& control : kControls) {
    if (control.name == name && control.index == index) {
      return &control;
    }
  }
  return nullptr;
}

const ControlSpec* FindControlWithId(int id) {
  for (const ControlSpec& control : kControls) {
    if (ControlId(control) == id) {
      return &control;
    }
  }
  return nullptr;
}

PixelRect RectInWindow(const ControlSpec& control, double dots_per_inch) {
  PixelRect rect = ToPixels(control.rect, dots_per_inch);
  if (control.parent) {
    // The parent is looked up at index 0 only, and the recursion adds every ancestor's place; with
    // no such parent the rect stays relative to it. Option1 0 at 96 dpi: its {8, 24} plus Frame1's
    // {8, 24} gives {16, 48}.
    if (const ControlSpec* parent = FindControl(*control.parent, 0)) {
      const PixelRect origin = RectInWindow(*parent, dots_per_inch);
      rect.left += origin.left;
      rect.top += origin.top;
    }
  }
  return rect;
}

std::vector<std::string_view> ListItems(Content content) {
  std::vector<std::string_view> items;
  if (content != Content::kPaintingTitles && content != Content::kPainterNumbers) {
    return items;
  }
  items.reserve(catalogue::kPaintings.size());
  for (const auto& row : catalogue::kPaintings) {
    items.push_back(content == Content::kPaintingTitles ? row.title : row.painter_number);
  }
  return items;
}

std::string BoxText(Content content) {
  switch (content) {
    case Content::kAssignmentStatement:
      return AssignmentStatement();
    case Content::kQuotation:
      return Quotation();
    case Content::kNone:
    case Content::kPaintingTitles:
    case Content::kPainterNumbers:
      break;
  }
  return {};
}

namespace {

// INT_MAX when the table holds no option buttons; with the current table it is 4.
int FirstPainterTabIndex() {
  int first = INT_MAX;
  for (const ControlSpec& control : kControls) {
    if (control.kind == ControlKind::kOptionButton) {
      first = std::min(first, control.tab_index);
    }
  }
  return first;
}

bool TakesFocus(const ControlSpec& control) {
  return control.visible && control.kind != ControlKind::kLabel &&
         control.kind != ControlKind::kFrame;
}

}  // namespace

const ControlSpec* NamedBy(const ControlSpec& label) {
  return label.names ? FindControl(label.names->name, label.names->index) : nullptr;
}

const ControlSpec* LabelOf(const ControlSpec& control) {
  for (const ControlSpec& label : kControls) {
    if (NamedBy(label) == &control) {
      return &label;
    }
  }
  return nullptr;
}

std::string_view AccessibleName(const ControlSpec& control) {
  if (const ControlSpec* label = LabelOf(control)) {
    return label->caption;
  }
  return control.accessible_name;
}

std::vector<const ControlSpec*> CreationOrder() {
  const int painter_group_place = FirstPainterTabIndex();
  // Every option button sorts at the group's place, then by its own tab index, so Option1 4 (tab
  // 11) sorts as (4, 11), ahead of List1 0's (8, 8).
  const auto place = [painter_group_place](const ControlSpec* control) {
    const int group =
        control->kind == ControlKind::kOptionButton ? painter_group_place : control->tab_index;
    return std::pair(group, control->tab_index);
  };
  std::vector<const ControlSpec*> order;
  for (const ControlSpec& control : kControls) {
    order.push_back(&control);
  }
  std::sort(order.begin(), order.end(),
            [&place](const ControlSpec* a, const ControlSpec* b) { return place(a) < place(b); });
  // A label that names another control comes just before it: Windows' screen readers call a list
  // or an edit by the label created just before it.
  for (const ControlSpec& label : kControls) {
    const ControlSpec* named = NamedBy(label);
    if (named == nullptr) {
      continue;
    }
    // Every label is in the order, since it holds every control, and so is the control it names,
    // since NamedBy points into kControls. Label1 1 (tab 10) thus moves from after List1 0 to just
    // before it.
    order.erase(std::find(order.begin(), order.end(), &label));
    order.insert(std::find(order.begin(), order.end(), named), &label);
  }
  return order;
}

std::vector<const ControlSpec*> TabStops() {
  std::vector<const ControlSpec*> stops;
  bool painter_group_listed = false;
  // Hidden controls are dropped here, so List1 1 and Text1 1 never take the focus.
  for (const ControlSpec* control : CreationOrder()) {
    if (!TakesFocus(*control)) {
      continue;
    }
    // Only the first button in creation order stays; the sort puts Option1 0 (tab 4) first, so it
    // stands for the group.
    if (control->kind == ControlKind::kOptionButton) {
      if (painter_group_listed) {
        continue;
      }
      painter_group_listed = true;
    }
    stops.push_back(control);
  }
  return stops;
}

}  // namespace kartini::window

#include "window/window_layout.h"

#include <cmath>

namespace kartini::window {

int TwipsToPixels(int twips, double dots_per_inch) {
  return static_cast<int>(std::lround(twips * dots_per_inch / kTwipsPerInch));
}

PixelRect ToPixels(TwipsRect rect, double dots_per_inch) {
  const int left = TwipsToPixels(rect.left, dots_per_inch);
  const int top = TwipsToPixels(rect.top, dots_per_inch);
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

std::string JoinLines(const std::string_view* lines, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += lines[i];
    text += "\r\n";
  }
  return text;
}

std::string AssignmentStatement() {
  return JoinLines(kAssignmentStatementLines.data(), kAssignmentStatementLines.size());
}

std::string Quotation() {
  return JoinLines(kQuotationLines.data(), kQuotationLines.size());
}

const ControlSpec* FindControl(ControlName name, int index) {
  for (const auto& control : kControls) {
    if (control.name == name && control.index == index) {
      return &control;
    }
  }
  return nullptr;
}

}  // namespace kartini::window

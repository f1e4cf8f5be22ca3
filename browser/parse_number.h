#pragma once

#include <string_view>

namespace kartini::browser {

// The decimal number at the start of a text, after leading blanks; 0 when the text does not begin
// with a number. Digits past the range of int saturate instead of overflowing.
int ParseNumber(std::string_view text);

}  // namespace kartini::browser

/*
 * Skips spaces and tabs, takes one optional sign, then collects digits in a long long. Any value
 * above INT_MAX is clamped to INT_MAX, or to INT_MIN when the sign is minus.
 */
#include "browser/parse_number.h"

#include <climits>

namespace kartini::browser {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

int ParseNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    // Digits after the value passes INT_MAX are still read but dropped, so value never goes above
    // 10 × INT_MAX + 9 and the long long cannot overflow.
    if (value <= INT_MAX) {
      value = value * 10 + (text[i] - '0');
    }
  }
  if (value > INT_MAX) {
    return negative ? INT_MIN : INT_MAX;
  }
  return negative ? static_cast<int>(-value) : static_cast<int>(value);
}

}  // namespace kartini::browser

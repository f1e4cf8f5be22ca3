/*
 * Runs ParseNumber over a table of texts, one test instance per text: blanks before the number are
 * skipped, text after it is ignored, a text with no number at its start gives 0, and a number too
 * long for an int stops at INT_MAX or INT_MIN instead of wrapping.
 */
#include "browser/parse_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <string_view>

namespace kartini::browser {
namespace {

struct ParseCase {
  std::string_view text;
  int expected;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheNumberAtTheStart) {
  // The text is printed in quotes so that an empty text, blanks or a tab show in a failure
  // message.
  EXPECT_EQ(ParseNumber(GetParam().text), GetParam().expected) << "\"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberTest,
    ::testing::Values(ParseCase{"0", 0}, ParseCase{"7", 7}, ParseCase{"15", 15},
                      // leading blanks
                      ParseCase{"   9", 9}, ParseCase{"\t 12", 12},
                      // trailing text
                      ParseCase{"12abc", 12}, ParseCase{"3 4", 3}, ParseCase{"007", 7},
                      // signs
                      ParseCase{"-4", -4}, ParseCase{"+5", 5},
                      // no number
                      ParseCase{"", 0}, ParseCase{"   ", 0}, ParseCase{"abc", 0}, ParseCase{"-", 0},
                      ParseCase{"x12", 0},
                      // too long for an int: saturates, never overflows
                      ParseCase{"99999999999999999999", INT_MAX},
                      ParseCase{"-99999999999999999999", INT_MIN}));

}  // namespace
}  // namespace kartini::browser

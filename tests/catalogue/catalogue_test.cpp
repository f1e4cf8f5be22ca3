/*
 * Checks the fixed catalogue tables: their row counts, that every painter number is an exact
 * decimal from 0 to 15, that titles and captions are well-formed UTF-8 in ascending code point
 * order, a few byte-exact texts, and that each painter's positions match the shared
 * kPainterPaintings table. CodePoints is a small local UTF-8 decoder that the ordering test relies
 * on.
 */
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/painter_paintings.h"

namespace kartini::catalogue {
namespace {

// Decodes UTF-8 into code points; an empty result for malformed input.
std::u32string CodePoints(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length: below 0x80 is one byte, top bits 110 mean two, top
    // bits 1110 mean three; anything else, such as a four-byte lead or a stray continuation byte,
    // gives 0. For example, 0xC3 >> 5 is 6, so two bytes.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;
    // A sequence that runs past the end of the text counts as malformed, so nothing is read beyond
    // the text.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      return {};
    }
    // The lead keeps its 5 or 4 payload bits and each continuation byte adds 6: C3 A9 gives (0x03
    // << 6) | 0x29 = 0xE9.
    char32_t cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : (lead & 0x0F);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        return {};
      }
      cp = (cp << 6) | (next & 0x3F);
    }
    out += cp;
    i += static_cast<std::size_t>(length);
  }
  return out;
}

TEST(Catalogue, HoldsSixteenPaintersAndSeventyPaintings) {
  EXPECT_EQ(kPainterCaptions.size(), 16u);
  EXPECT_EQ(kPaintings.size(), 70u);
  // The arrays' sizes are fixed by their types: a deleted row leaves an empty one at the end.
  const auto filled_captions =
      std::count_if(kPainterCaptions.begin(), kPainterCaptions.end(),
                    [](std::string_view caption) { return !caption.empty(); });
  // A row counts as filled only when both its title and its painter number are non-empty.
  const auto filled_rows = std::count_if(kPaintings.begin(), kPaintings.end(), [](const auto& row) {
    return !row.title.empty() && !row.painter_number.empty();
  });
  EXPECT_EQ(filled_captions, 16);
  EXPECT_EQ(filled_rows, 70);
}

TEST(Catalogue, EveryPainterNumberIsAPlainDecimalFromZeroToFifteen) {
  std::set<std::string_view> allowed;
  std::vector<std::string> numbers;
  for (int n = 0; n < 16; ++n) {
    numbers.push_back(std::to_string(n));
  }
  allowed.insert(numbers.begin(), numbers.end());
  for (std::size_t p = 0; p < kPaintings.size(); ++p) {
    // The match is against the exact strings "0" to "15", so texts such as " 1", "01" or "+1" fail
    // here even though ParseNumber would read them.
    EXPECT_TRUE(allowed.contains(kPaintings[p].painter_number))
        << "position " << p << ": \"" << kPaintings[p].painter_number << "\"";
  }
}

TEST(Catalogue, TitlesAndCaptionsAreValidUtf8InAscendingCodePointOrder) {
  std::u32string previous;
  for (std::size_t p = 0; p < kPaintings.size(); ++p) {
    const std::u32string title = CodePoints(kPaintings[p].title);
    ASSERT_FALSE(title.empty()) << "position " << p;
    // Strings are compared code point by code point; starting from the empty previous, any
    // non-empty first title passes.
    EXPECT_LT(previous, title) << "position " << p << " is out of order";
    previous = title;
  }
  // The reset makes the captions ordered among themselves, not after the last title.
  previous.clear();
  for (std::size_t n = 0; n < kPainterCaptions.size(); ++n) {
    const std::u32string caption = CodePoints(kPainterCaptions[n]);
    ASSERT_FALSE(caption.empty()) << "painter " << n;
    EXPECT_LT(previous, caption) << "painter " << n << " is out of order";
    previous = caption;
  }
}

TEST(Catalogue, TextsThatAreEasyToGetWrongAreByteExact) {
  EXPECT_EQ(kPainterCaptions[2],
            "\xD0\x92\xD0\xB8\xD0\xBD\xD1\x81\xD0\xB5\xD0\xBD\xD1\x82 "
            "\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x93\xD0\xBE\xD0\xB3 ");
  EXPECT_EQ(kPaintings[30].title, "Ла Гулю в \"Мулен Руж\"");
  EXPECT_EQ(std::count(kPaintings[30].title.begin(), kPaintings[30].title.end(), '"'), 2);
  // The capital В (U+0412), not the small в of the other titles.
  EXPECT_EQ(kPaintings[28].title, "Клане \xD0\x92 Хиос");
  EXPECT_EQ(kPaintings[1].title, "Атаката на мемелюците");
  EXPECT_EQ(kPaintings[12].title, "Ваза с 12 слънчогледа");
}

TEST(Catalogue, EachPainterHasExactlyTheirPaintings) {
  std::size_t total = 0;
  for (const auto& expected : kartini::testing::kPainterPaintings) {
    std::vector<std::int16_t> found;
    for (std::size_t p = 0; p < kPaintings.size(); ++p) {
      if (kPaintings[p].painter_number == std::to_string(expected.painter)) {
        found.push_back(static_cast<std::int16_t>(p));
      }
    }
    EXPECT_EQ(found, expected.positions) << "painter " << expected.painter;
    EXPECT_FALSE(found.empty()) << "painter " << expected.painter << " has no painting";
    total += found.size();
  }
  // Every painter's found positions equal the expected ones, so a total of 70 means every painting
  // belongs to a listed painter.
  EXPECT_EQ(total, 70u);
}

}  // namespace
}  // namespace kartini::catalogue

// Every fixed text the user sees, against a record written once by hand: each table's entry count
// and the SHA-256 digest of its bytes. The record was computed outside this code (sha256sum of the
// texts as the program must show them), so a changed byte anywhere, a case, a blank, a quote or a
// line end, fails the test that names the table; the texts themselves are never read back from
// the code to make the record.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "browser/painting_browser.h"
#include "catalogue/catalogue.h"
#include "tests/support/fake_catalogue_view.h"
#include "tests/support/sha256.h"
#include "window/window_layout.h"

namespace kartini {
namespace {

using testing::Sha256Hex;

TEST(Sha256, MatchesTheStandardsTestVectors) {
  struct Vector {
    std::string data;
    std::string_view digest;
  };
  const std::vector<Vector> vectors = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      // The lengths around the padding: the length field just fits, just does not, a whole block.
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& vector : vectors) {
    EXPECT_EQ(Sha256Hex(vector.data), vector.digest) << vector.data.size() << " bytes";
  }
}

// A table as bytes: list entries each end in a line feed; texts of lines are taken whole, with
// their own CR LF line ends.
struct FixedTexts {
  std::size_t entries = 0;
  std::string bytes;
};

FixedTexts List(const std::vector<std::string_view>& entries) {
  FixedTexts texts{entries.size(), {}};
  for (const auto entry : entries) {
    texts.bytes += std::string(entry) + "\n";
  }
  return texts;
}

FixedTexts Lines(const std::string& text) {
  std::size_t lines = 0;
  for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) {
    ++lines;
  }
  return {lines, text};
}

std::string_view Caption(window::ControlName name, int index) {
  const auto* control = window::FindControl(name, index);
  return control != nullptr ? control->caption : std::string_view("(no such control)");
}

// The two fixed parts of a result, as the selection logic writes them: the line "<prefix><the
// painter's caption>" and the heading line after it. A one-painting catalogue keeps the rest
// of the text trivial.
struct ResultTexts {
  std::string prefix;
  std::string heading;
};

ResultTexts ResultFixedParts() {
  testing::FakeCatalogueView view({}, {"T"}, {"0"}, {"C"});
  browser::PaintingBrowser browser(view);
  view.Attach(browser);
  view.UserChoosesPainter(0);
  const std::string& text = view.Text();
  const auto first_end = text.find("C\r\n");
  const auto second_end = text.find("\r\n", first_end + 3);
  if (first_end == std::string::npos || second_end == std::string::npos) {
    return {"(unexpected result: " + text + ")", ""};
  }
  return {text.substr(0, first_end), text.substr(first_end + 3, second_end - first_end - 3)};
}

struct Record {
  std::string_view table;
  std::size_t entries;
  std::string_view sha256;
};

// Written once by hand; see the file comment. Change a line here only together with
// the text it records, and only when the text the users see is meant to change.
constexpr Record kRecords[] = {
    {"painter captions (catalogue)", 16,
     "113840aa68363f473bd83f766d0c34be2bdc0e40cdfb68ceb6187e0b81214667"},
    {"painter captions (painter buttons)", 16,
     "113840aa68363f473bd83f766d0c34be2bdc0e40cdfb68ceb6187e0b81214667"},
    {"painting titles", 70, "08eccb6e8fba46aac6e70e6bc4340b0f0d331e9a2584a082bb1bc15b5f699c23"},
    {"painter numbers", 70, "d207b4b50f99e5de79f9ea9d699830636e369b26f3491219aedc415edbb3672c"},
    {"assignment statement", 22,
     "7accd11f60f4cc16ff1142391d1d1e15dbc601e56979ca904bc3521be52b601b"},
    {"quotation", 3, "14187f1d4e143091e9bd12b546edfee5ef834888134484aebaed6500f684f856"},
    {"label captions", 2, "1c577feac34b43657eef12dea1795d2dd0630815090463fea0bc5bac09f74dda"},
    {"frame caption", 1, "3c5caa526e00fc1dad1f6e9cd3843057fbe3398c76d70944a89dcb3987a6209f"},
    // The address at its start is this program's own choice; the rest is the fixed title text.
    {"title bar", 1, "d07fc4288338bd3fa879bb3109fedcac1ca0c21c0d3ffa8f503dcccd80a20736"},
    {"result prefix", 1, "300fd9036e10579fadca2260b5d4dc0e107135909721c1f74f3e97d8c60378bd"},
    {"result heading", 1, "8449f1ecf1a56d8ab45c5b89b6f79c2d6861bec9dcb73b2b4d80e2f4bfe63307"},
};

// The texts as the program holds them, table by table, in the order of kRecords.
std::vector<FixedTexts> ProgramTexts() {
  using window::ControlName;
  std::vector<std::string_view> captions(catalogue::kPainterCaptions.begin(),
                                         catalogue::kPainterCaptions.end());
  std::vector<std::string_view> button_captions;
  for (int k = 0; k < 16; ++k) {
    button_captions.push_back(Caption(ControlName::kOption1, k));
  }
  std::vector<std::string_view> titles;
  std::vector<std::string_view> numbers;
  for (const auto& row : catalogue::kPaintings) {
    titles.push_back(row.title);
    numbers.push_back(row.painter_number);
  }
  const ResultTexts result = ResultFixedParts();
  return {
      List(captions),
      List(button_captions),
      List(titles),
      List(numbers),
      Lines(window::AssignmentStatement()),
      Lines(window::Quotation()),
      List({Caption(ControlName::kLabel1, 0), Caption(ControlName::kLabel1, 1)}),
      {1, std::string(Caption(ControlName::kFrame1, 0))},
      {1, window::WindowTitle()},
      {1, result.prefix},
      {1, result.heading},
  };
}

TEST(FixedTexts, EveryTableMatchesItsRecordByteForByte) {
  const std::vector<FixedTexts> program = ProgramTexts();
  ASSERT_EQ(program.size(), std::size(kRecords));
  for (std::size_t t = 0; t < program.size(); ++t) {
    const Record& record = kRecords[t];
    EXPECT_EQ(program[t].entries, record.entries) << "table: " << record.table;
    EXPECT_EQ(Sha256Hex(program[t].bytes), record.sha256)
        << "table: " << record.table << " differs from its record; the program's text is:\n"
        << program[t].bytes;
  }
}

}  // namespace
}  // namespace kartini

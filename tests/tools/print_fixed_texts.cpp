// Prints the program's own fixed tables as JSON, for the end-to-end tests, which drive the built
// program from Python: the painter captions, the painting rows (title and painter number) and the
// lines of the two fixed texts. The Python side builds what the window must show from these rows
// on its own; only the data comes from here, so that it is never read out of C++ source text.
//   print_fixed_texts > fixed_texts.json
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "window/window_layout.h"

namespace {

// A JSON string: the text is UTF-8 already; quotes, backslashes and control bytes are escaped.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string List(std::span<const std::string_view> texts) {
  std::string list = "[";
  for (const auto text : texts) {
    list += (list.size() > 1 ? ",\n    " : "\n    ") + Quoted(text);
  }
  return list + "\n  ]";
}

}  // namespace

int main() {
  namespace catalogue = kartini::catalogue;
  namespace window = kartini::window;
  std::string paintings = "[";
  for (const auto& row : catalogue::kPaintings) {
    paintings += (paintings.size() > 1 ? ",\n    " : "\n    ");
    paintings += "{\"title\": " + Quoted(row.title) +
                 ", \"painter\": " + std::string(row.painter_number) + "}";
  }
  paintings += "\n  ]";
  std::printf(
      "{\n  \"painters\": %s,\n  \"paintings\": %s,\n  \"assignment_statement_lines\": %s,\n"
      "  \"quotation_lines\": %s\n}\n",
      List(catalogue::kPainterCaptions).c_str(), paintings.c_str(),
      List(window::kAssignmentStatementLines).c_str(), List(window::kQuotationLines).c_str());
  return 0;
}

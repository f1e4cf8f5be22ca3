#include "window/result_announcement.h"

#include <vector>

namespace kartini::window {

namespace {

std::string_view TrimmedEnd(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
    line.remove_suffix(1);
  }
  return line;
}

std::vector<std::string_view> NonEmptyLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = TrimmedEnd(text.substr(0, end));
    if (!line.empty()) {
      lines.push_back(line);
    }
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// Whether the line already ends with a mark that ends a sentence (before any closing quotes or
// brackets), so that no second mark is added after it.
bool EndsASentence(std::string_view line) {
  constexpr std::string_view kClosers[] = {"\"", "'", ")", "»", "“", "”", "’"};
  constexpr std::string_view kMarks[] = {".", "!", "?", "…"};
  for (bool stripped = true; stripped;) {
    stripped = false;
    for (const std::string_view closer : kClosers) {
      if (line.ends_with(closer)) {
        line.remove_suffix(closer.size());
        stripped = true;
      }
    }
  }
  for (const std::string_view mark : kMarks) {
    if (line.ends_with(mark)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string ResultAnnouncement(std::string_view result_text) {
  const std::vector<std::string_view> lines = NonEmptyLines(result_text);
  std::string spoken;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      spoken += ' ';
    }
    spoken += lines[i];
    // The painter's line and each title end a sentence of their own: a synthesiser pauses longer
    // there than at a comma, so a title that holds a comma is still heard as one. The heading
    // introduces the titles.
    const bool heading = i == 1 && i + 1 < lines.size();
    if (!heading && !EndsASentence(lines[i])) {
      spoken += '.';
    }
  }
  return spoken;
}

std::optional<std::string> ResultAnnouncer::After(std::string_view result_text) {
  if (result_text == last_announced_) {
    return std::nullopt;
  }
  last_announced_ = result_text;
  return ResultAnnouncement(result_text);
}

}  // namespace kartini::window

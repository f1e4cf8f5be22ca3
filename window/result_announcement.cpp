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

}  // namespace

std::string ResultAnnouncement(std::string_view result_text) {
  const std::vector<std::string_view> lines = NonEmptyLines(result_text);
  std::string spoken;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The painter's line ends a sentence, the heading introduces the titles, which are a list.
    if (i == 1) {
      spoken += ". ";
    } else if (i == 2) {
      spoken += ' ';
    } else if (i > 2) {
      spoken += ", ";
    }
    spoken += lines[i];
  }
  if (!spoken.empty()) {
    spoken += '.';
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

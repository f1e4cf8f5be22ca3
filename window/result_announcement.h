// What a screen reader says after a choice: the result in the text box, read as sentences
// instead of line by line. Standard library only, so that every toolkit can share it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kartini::window {

// The result text ("Избран художник: " and the caption, the heading "Картини:" and one title a
// line, each line ending in CR LF) as spoken sentences: "Избран художник: Франсиско Гоя.
// Картини: Атаката на мемелюците. Бедствията на войната. ... Семейството на Карлос IV." Each
// title ends with a full stop, where a listener hears a title's end even when the title holds a
// comma ("Рицарят, дяволът и смъртта"); a line that already ends with ".", "!", "?" or "…"
// (closing quotes aside) gets no second mark. Blanks at the ends of lines are left out; so are
// empty lines.
std::string ResultAnnouncement(std::string_view result_text);

// Decides which choices a screen reader hears: a choice whose result is the one already told
// (a second title of the painter already shown) rewrites the same text, and saying six titles
// again would only hide what changed. Every toolkit keeps one per window.
class ResultAnnouncer {
 public:
  // The sentence to announce once a choice has written `result_text` into the text box, or
  // nothing when that text is the one last announced.
  std::optional<std::string> After(std::string_view result_text);

 private:
  std::string last_announced_;
};

}  // namespace kartini::window

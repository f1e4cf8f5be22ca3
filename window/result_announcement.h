// What a screen reader says after a choice: the result in the text box, read as one sentence
// instead of line by line. Standard library only, so that every toolkit can share it.
#pragma once

#include <string>
#include <string_view>

namespace kartini::window {

// The result text ("Избран художник: " and the caption, the heading "Картини:" and one title a
// line, each line ending in CR LF) as one spoken sentence: "Избран художник: Франсиско Гоя.
// Картини: Атаката на мемелюците, Бедствията на войната, ... Семейството на Карлос IV." Blanks at
// the ends of lines are left out; so are empty lines.
std::string ResultAnnouncement(std::string_view result_text);

}  // namespace kartini::window

// What a window does with each choice, decided once for every toolkit: which text its text box
// shows and under which name, what a screen reader is told, and whether the result changed. The
// windows only carry out what it decides, each with its own controls. Standard library only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "window/result_announcement.h"

namespace kartini::window {

// Counts the reactions of one choice (a choice's reaction raises the other control's click, whose
// reaction runs inside it) and keeps the text box's content as the logic last wrote it.
class ChoiceReactions {
 public:
  // What the logic's write into the text box asks of the window.
  struct Write {
    // The box's new accessible name, the first time it shows a result; nothing otherwise.
    std::optional<std::string_view> new_box_name;
    // The text differs from what the box held before.
    bool changed;
    // Written while a reaction runs: a window may wait for the end of the choice to show it.
    bool inside_reaction;
  };

  // What the window tells once the outermost reaction of a choice has ended.
  struct Result {
    // The box's text differs from what it held before the choice.
    bool changed;
    // The sentence a screen reader is told; nothing when the result is the one told last.
    std::optional<std::string> announcement;
  };

  // The box starts with the assignment statement, named for it.
  ChoiceReactions();

  void ReactionStarted();
  Write TextWritten(std::string_view text);
  // Something only when the outermost reaction ended.
  std::optional<Result> ReactionEnded();

  // The box's content exactly as last written, CR LF included.
  const std::string& Text() const { return text_; }
  // What a screen reader calls the box now: "Задание" while it shows the assignment, "Резултат"
  // from the first result on.
  std::string_view BoxName() const;

 private:
  int running_ = 0;
  std::string text_;
  std::string text_before_choice_;
  bool shows_result_ = false;
  ResultAnnouncer announcer_;
};

}  // namespace kartini::window

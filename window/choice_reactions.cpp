/*
 * Tracks the nested reactions of one choice and the text box content. ReactionStarted saves the
 * text when the outermost reaction starts. TextWritten records each write and renames the box on
 * the first change. ReactionEnded compares against the saved text and announces only once the
 * count is back to zero.
 */
#include "window/choice_reactions.h"

#include "window/window_layout.h"

namespace kartini::window {

ChoiceReactions::ChoiceReactions() : text_(AssignmentStatement()) {}

std::string_view ChoiceReactions::BoxName() const {
  return shows_result_ ? FindControl(ControlName::kText1, 0)->accessible_name : kAssignmentBoxName;
}

void ChoiceReactions::ReactionStarted() {
  if (running_++ == 0) {
    text_before_choice_ = text_;
  }
}

ChoiceReactions::Write ChoiceReactions::TextWritten(std::string_view text) {
  Write write{
      .new_box_name = std::nullopt, .changed = text != text_, .inside_reaction = running_ > 0};
  text_ = text;
  // Named for what it shows: the assignment until the first choice, a result from then on.
  if (!shows_result_ && write.changed) {
    shows_result_ = true;
    write.new_box_name = BoxName();
  }
  return write;
}

std::optional<ChoiceReactions::Result> ChoiceReactions::ReactionEnded() {
  // An end with nothing running is ignored, so the count cannot go negative; inner ends only
  // decrement.
  if (running_ == 0 || --running_ != 0) {
    return std::nullopt;
  }
  return Result{.changed = text_ != text_before_choice_, .announcement = announcer_.After(text_)};
}

}  // namespace kartini::window

#include "browser/painting_browser.h"

#include <string>
#include <string_view>

#include "browser/parse_number.h"

namespace kartini::browser {

namespace {

constexpr std::string_view kChosenPainterPrefix = "Избран художник: ";
constexpr std::string_view kPaintingsHeading = "Картини:";
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

void PaintingBrowser::PaintingClicked() {
  const std::int16_t position = view_.SelectedPosition();
  // A click with nothing selected, or a position the list does not have, has no title to show:
  // leave everything as it is rather than read past either list.
  if (position < 0 || position >= view_.PaintingCount()) {
    return;
  }

  state_.SyncGuard = 1;
  state_.SelectedPainting = position;
  state_.SelectedPainter = ParseNumber(view_.PainterNumberText(state_.SelectedPainting));

  // Re-entry: a toolkit may raise the button's click right here, inside ChoosePainter.
  // PainterClicked then sees SyncGuard at 1 and returns at once, so the list keeps the title
  // the user clicked.
  view_.ChoosePainter(state_.SelectedPainter);

  ShowPaintings();  // clears SyncGuard
}

void PaintingBrowser::PainterClicked(std::int16_t index) {
  if (state_.SyncGuard == 1) {
    return;  // PaintingClicked is choosing this button
  }
  state_.SelectedPainter = index;
  ShowPaintings();

  // Re-entry: moving the selection raises the list click inside SelectPosition, and with the
  // guard at 0 PaintingClicked runs in full. It reads back this painter and rewrites the same
  // text, so the result is the same whether or not the toolkit echoes the click.
  view_.SelectPosition(state_.SelectedPainting);
}

void PaintingBrowser::ShowPaintings() {
  // The loop bound is read once and does not follow later changes of the list.
  const std::int16_t count = view_.PaintingCount();

  // The text is built first and written once: the box shows only the final content either way,
  // and one write means one layout and one repaint.
  std::string text;
  text += kChosenPainterPrefix;
  text += view_.PainterCaption(state_.SelectedPainter);
  text += kLineEnd;
  text += kPaintingsHeading;
  text += kLineEnd;
  for (std::int16_t position = 0; position < count; ++position) {
    if (ParseNumber(view_.PainterNumberText(position)) == state_.SelectedPainter) {
      text += view_.PaintingTitle(position);
      text += kLineEnd;
      state_.SelectedPainting = position;
    }
  }
  view_.SetOutputText(text);

  state_.SyncGuard = 0;
}

}  // namespace kartini::browser

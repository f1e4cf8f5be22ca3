// The program's selection logic: a painter choice or a title choice becomes the text in the output
// box, and the painter buttons and the painting list are kept in step with each other.
#pragma once

#include <cstdint>

#include "browser/catalogue_view.h"

namespace kartini::browser {

// The window-level state; all three are 0 when the window opens.
struct SelectionState {
  // A painting list position: the clicked one, then the last painting of the painter shown.
  std::int16_t SelectedPainting = 0;
  // The painter whose paintings are shown.
  int SelectedPainter = 0;
  // 1 while a title click is choosing its painter's button, so that the button's echoed click
  // does not move the list away from the title the user picked. 0 between events.
  std::int16_t SyncGuard = 0;
};

class PaintingBrowser {
 public:
  explicit PaintingBrowser(CatalogueView& view) : view_(view) {}
  PaintingBrowser(const PaintingBrowser&) = delete;
  PaintingBrowser& operator=(const PaintingBrowser&) = delete;

  // The painting list's selection changed (mouse, keyboard or SelectPosition).
  void PaintingClicked();
  // Painter button `index` became the chosen one.
  void PainterClicked(std::int16_t index);

  const SelectionState& State() const { return state_; }

 private:
  void ShowPaintings();

  CatalogueView& view_;
  SelectionState state_;
};

}  // namespace kartini::browser

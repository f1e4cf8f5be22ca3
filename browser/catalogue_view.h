// What the selection logic needs from the window's controls. The window implements it on the real
// painting list, hidden painter-number list, painter buttons and text box; tests implement it on a
// fake that behaves like a toolkit.
//
// Two operations may call back into the selection logic before they return: SelectPosition raises
// the painting list's click when it changes the selection, and ChoosePainter may raise the chosen
// button's click. An implementation must deliver those clicks synchronously or not at all.
#pragma once

#include <cstdint>
#include <string>

namespace kartini::browser {

class CatalogueView {
 public:
  virtual ~CatalogueView() = default;

  // The painting list.
  virtual std::int16_t PaintingCount() const = 0;
  virtual std::string PaintingTitle(std::int16_t position) const = 0;
  // -1 while no title is selected.
  virtual std::int16_t SelectedPosition() const = 0;
  // Selects and scrolls into view; raises the list click when the selection changes.
  virtual void SelectPosition(std::int16_t position) = 0;

  // The hidden list: the painter number, as decimal text, of the title at the same position.
  virtual std::string PainterNumberText(std::int16_t position) const = 0;

  // The painter buttons.
  virtual std::string PainterCaption(int number) const = 0;
  // Makes the button the chosen one of its group; may raise that button's click.
  virtual void ChoosePainter(int number) = 0;

  // The output text box; lines end in CR LF and are read back exactly as written.
  virtual std::string OutputText() const = 0;
  virtual void SetOutputText(const std::string& text) = 0;
};

}  // namespace kartini::browser

// The program's single window as part of a web page: the controls of the window table made of the
// page's own controls (a fieldset of radio buttons, a select list, a read-only textarea, a heading
// and a label), the selection logic that their changes drive, and the CatalogueView that the logic
// reads and writes them by.
#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <string>

#include "browser/catalogue_view.h"
#include "browser/painting_browser.h"
#include "window/result_announcement.h"
#include "window/window_layout.h"

namespace kartini::window {

class WebWindow : public browser::CatalogueView {
 public:
  // Builds the window into `host`, an element of the page, and gives the text box the focus.
  explicit WebWindow(emscripten::val host);
  // Takes the window off the page.
  ~WebWindow() override;
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  const browser::SelectionState& SelectionState() const { return browser_.State(); }

  // The window's own element, 461 x 421 CSS pixels, and the controls in it under the names users
  // of the window know them by.
  emscripten::val Element() const { return root_; }
  emscripten::val Control(ControlName name, int index) const;
  emscripten::val Option1(int index) const { return Control(ControlName::kOption1, index); }
  emscripten::val List1(int index) const { return Control(ControlName::kList1, index); }
  emscripten::val Text1(int index) const { return Control(ControlName::kText1, index); }
  emscripten::val Label1(int index) const { return Control(ControlName::kLabel1, index); }
  // The polite live region that tells screen-reader users each new result.
  emscripten::val Announcement() const { return announcement_; }

  // Scales the window down to the width of a narrow screen, whole, and back up to its own size.
  void FitToWidth();

  // The page's events, delivered by the listener that the window installs on its controls.
  void PaintingListChanged();
  void PainterChanged(int index);

  // CatalogueView
  std::int16_t PaintingCount() const override;
  std::string PaintingTitle(std::int16_t position) const override;
  std::int16_t SelectedPosition() const override;
  void SelectPosition(std::int16_t position) override;
  std::string PainterNumberText(std::int16_t position) const override;
  std::string PainterCaption(int number) const override;
  void ChoosePainter(int number) override;
  std::string OutputText() const override;
  void SetOutputText(const std::string& text) override;

 private:
  emscripten::val CreateControl(const ControlSpec& definition);
  void ScrollIntoView(std::int16_t position);
  // Announces the result once the outermost reaction of a choice has ended.
  void EndReaction();

  int id_;
  emscripten::val document_;
  emscripten::val root_;
  emscripten::val frame_ = emscripten::val::undefined();
  emscripten::val announcement_ = emscripten::val::undefined();
  emscripten::val controls_;  // a JavaScript object: "Option1:3" and so on to the element
  // Reactions running: a choice's reaction raises the other control's change, whose reaction
  // runs inside it; the result is told once, when the outermost one ends.
  int reactions_running_ = 0;
  ResultAnnouncer announcer_;
  // The text box's content exactly as last written, CR LF included: a textarea keeps only LF.
  std::string output_text_;
  browser::PaintingBrowser browser_{*this};
};

}  // namespace kartini::window

// The program's single window as part of a web page: the controls of the window table made of the
// page's own controls (a fieldset of radio buttons, a select list, a read-only textarea, a heading
// and a label), the selection logic that their changes drive, and the CatalogueView that the logic
// reads and writes them by.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "browser/catalogue_view.h"
#include "browser/painting_browser.h"
#include "window/choice_reactions.h"
#include "window/web/js_value.h"
#include "window/window_layout.h"

namespace kartini::window::web {

class WebWindow : public browser::CatalogueView {
 public:
  // Makes the window that `host`, an element of the page, holds answer. The window is the markup
  // of WriteWindowMarkup (window/web/window_markup.h), whose text box the page gives the focus: the
  // site's page comes with it, written by the build, and tests write it into a page of their own.
  explicit WebWindow(web::Js host);
  // Takes the window off the page.
  ~WebWindow() override;
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  const browser::SelectionState& SelectionState() const { return browser_.State(); }

  // The window's own element, 461 x 421 CSS pixels, and the controls in it under the names users
  // of the window know them by.
  web::Js Element() const { return root_; }
  const web::Js& Control(ControlName name, int index) const;
  const web::Js& Option1(int index) const { return Control(ControlName::kOption1, index); }
  const web::Js& List1(int index) const { return Control(ControlName::kList1, index); }
  const web::Js& Text1(int index) const { return Control(ControlName::kText1, index); }
  const web::Js& Label1(int index) const { return Control(ControlName::kLabel1, index); }
  // The polite live region that tells screen-reader users each new result.
  web::Js Announcement() const { return announcement_; }

  // The page's events, delivered by the listener that the window installs on its controls.
  void PaintingListChanged();
  void PainterChanged(int index);
  // The painting list or the text box scrolled, by the user or by the window.
  void Scrolled(const web::Js& control);
  // The user's last input was a pointer's (true) or a key's (false). After a key the window
  // shows the focus wherever the browser moved it (class "kartini-keyboard"): WebKit, after a
  // click, moves it round the painter group with the arrows and shows no ring.
  void PointerUsed(bool pointer);
  // The text box took the keyboard focus; RestoreOutputScroll, before the page is next drawn,
  // puts it back where it was shown before, wherever the browser scrolled it to its caret.
  void OutputEntered();
  void RestoreOutputScroll();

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
  void ScrollIntoView(std::int16_t position);
  // Measures the painting list's items once it is laid out; false while it is not.
  bool MeasureList();
  // The items of List1(list).
  const std::vector<web::Js>& Items(int list) const;
  // Shows the text last written in the text box from its first line; `changed`: the text is not
  // the one the box shows.
  void ShowOutput(bool changed);
  // Announces the result once the outermost reaction of a choice has ended.
  void EndReaction();

  int id_;
  web::Js document_;
  web::Js root_ = web::Js::undefined();
  web::Js frame_ = web::Js::undefined();
  web::Js announcement_ = web::Js::undefined();
  // The controls' elements, at the places of their rows in the window table; and the items of
  // both lists, which the logic reads one by one and often, kept from the first time it does.
  std::vector<web::Js> controls_;
  mutable std::vector<web::Js> titles_;
  mutable std::vector<web::Js> painter_numbers_;
  // What each choice makes the window show and tell, and the text box's content exactly as last
  // written, CR LF included: a textarea keeps only LF. A reaction writes it several times; the
  // box shows the last when the choice ends, so that the page lays the text out once, not while
  // the reaction still reads the list's geometry.
  ChoiceReactions reactions_;
  // Where the list and the text box stand, kept from their scroll events and the window's own
  // scrolling: reading them from the page would lay the page out in the middle of a reaction.
  double list_scroll_top_ = 0;
  bool output_scrolled_ = false;
  double output_scroll_top_ = 0;
  bool restore_output_scroll_ = false;
  bool pointer_used_ = false;
  bool keyboard_used_ = false;
  // The list's items, all one height, and the height of the list's view; 0 until measured.
  double first_item_top_ = 0;
  double item_height_ = 0;
  double list_view_height_ = 0;
  browser::PaintingBrowser browser_{*this};
};

}  // namespace kartini::window::web

// A CatalogueView that behaves like a desktop toolkit: selecting another title raises the list
// click, and choosing another painter raises that button's click, both synchronously before the
// operation returns. What toolkits differ on is left to two switches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "browser/catalogue_view.h"
#include "browser/painting_browser.h"

namespace kartini::testing {

struct ToolkitQuirks {
  // Choosing the button that is already chosen raises its click again.
  bool reclick_chosen_button = false;
  // Selecting the title that is already selected raises the list click again.
  bool reselect_raises_click = false;
};

class FakeCatalogueView : public browser::CatalogueView {
 public:
  static constexpr std::int16_t kNoSelection = -1;
  static constexpr int kNoPainter = -1;

  // Loads the program's own catalogue.
  explicit FakeCatalogueView(ToolkitQuirks quirks = {});
  // Loads a small catalogue of a test's own.
  FakeCatalogueView(ToolkitQuirks quirks, std::vector<std::string> titles,
                    std::vector<std::string> painter_numbers, std::vector<std::string> captions);

  // The logic this view raises its clicks into.
  void Attach(browser::PaintingBrowser& browser) { browser_ = &browser; }

  // What a user does: a click on a painter button or on a title (or the keys that do the same).
  void UserChoosesPainter(int number) { ChoosePainter(number); }
  void UserSelectsTitle(std::int16_t position) { SelectPosition(position); }
  // The list's click arriving while its selection is whatever it is, e.g. none.
  void RaiseListClick() { RaiseListClickEvent(); }
  // Puts the list selection anywhere, without a click, to test positions a list should not have.
  void ForceSelection(std::int16_t position) { selected_ = position; }

  // What a user sees.
  int ChosenPainter() const { return chosen_; }
  std::int16_t Selection() const { return selected_; }
  const std::string& Text() const { return text_; }

  // How the logic used the view.
  int list_clicks = 0;
  int button_clicks = 0;
  int text_writes = 0;
  // The guard as the logic left it whenever a click was raised into it.
  std::vector<std::int16_t> guard_seen_by_button_clicks;
  // Set when the logic asked for something outside a list or outside the painter group.
  mutable bool out_of_range_access = false;

  // CatalogueView
  std::int16_t PaintingCount() const override;
  std::string PaintingTitle(std::int16_t position) const override;
  std::int16_t SelectedPosition() const override { return selected_; }
  void SelectPosition(std::int16_t position) override;
  std::string PainterNumberText(std::int16_t position) const override;
  std::string PainterCaption(int number) const override;
  void ChoosePainter(int number) override;
  std::string OutputText() const override { return text_; }
  void SetOutputText(const std::string& text) override;

 private:
  void RaiseListClickEvent();
  bool InList(std::int16_t position, const std::vector<std::string>& list) const;

  ToolkitQuirks quirks_;
  std::vector<std::string> titles_;
  std::vector<std::string> painter_numbers_;
  std::vector<std::string> captions_;
  browser::PaintingBrowser* browser_ = nullptr;
  std::int16_t selected_ = kNoSelection;
  int chosen_ = kNoPainter;
  std::string text_ = "assignment statement\r\n";
};

}  // namespace kartini::testing

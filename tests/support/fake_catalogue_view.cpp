/*
 * Fills the fake view with the program's catalogue or a test's own lists, answers the logic's
 * reads from those lists, and turns selections and painter choices into synchronous calls back
 * into the attached browser. An out-of-range position or number sets out_of_range_access and
 * changes nothing, and reads then return an empty string. Clicks reach the browser only after
 * Attach; before it, selections and choices still change the view's state silently.
 */
#include "tests/support/fake_catalogue_view.h"

#include <utility>

#include "catalogue/catalogue.h"

namespace kartini::testing {

namespace {

std::vector<std::string> CatalogueTitles() {
  std::vector<std::string> titles;
  for (const auto& row : catalogue::kPaintings) {
    titles.emplace_back(row.title);
  }
  return titles;
}

std::vector<std::string> CataloguePainterNumbers() {
  std::vector<std::string> numbers;
  for (const auto& row : catalogue::kPaintings) {
    numbers.emplace_back(row.painter_number);
  }
  return numbers;
}

std::vector<std::string> CatalogueCaptions() {
  return {catalogue::kPainterCaptions.begin(), catalogue::kPainterCaptions.end()};
}

}  // namespace

// Delegates to the list constructor, copying titles and painter numbers out of
// catalogue::kPaintings row by row.
FakeCatalogueView::FakeCatalogueView(ToolkitQuirks quirks)
    : FakeCatalogueView(quirks, CatalogueTitles(), CataloguePainterNumbers(), CatalogueCaptions()) {
}

FakeCatalogueView::FakeCatalogueView(ToolkitQuirks quirks, std::vector<std::string> titles,
                                     std::vector<std::string> painter_numbers,
                                     std::vector<std::string> captions)
    : quirks_(quirks),
      titles_(std::move(titles)),
      painter_numbers_(std::move(painter_numbers)),
      captions_(std::move(captions)) {}

// Negative positions fail before the size cast, which keeps kNoSelection (-1) from wrapping to a
// huge index.
bool FakeCatalogueView::InList(std::int16_t position, const std::vector<std::string>& list) const {
  return position >= 0 && static_cast<std::size_t>(position) < list.size();
}

std::int16_t FakeCatalogueView::PaintingCount() const {
  return static_cast<std::int16_t>(titles_.size());
}

std::string FakeCatalogueView::PaintingTitle(std::int16_t position) const {
  if (!InList(position, titles_)) {
    out_of_range_access = true;
    return {};
  }
  return titles_[static_cast<std::size_t>(position)];
}

std::string FakeCatalogueView::PainterNumberText(std::int16_t position) const {
  if (!InList(position, painter_numbers_)) {
    out_of_range_access = true;
    return {};
  }
  return painter_numbers_[static_cast<std::size_t>(position)];
}

std::string FakeCatalogueView::PainterCaption(int number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= captions_.size()) {
    out_of_range_access = true;
    return {};
  }
  return captions_[static_cast<std::size_t>(number)];
}

void FakeCatalogueView::SelectPosition(std::int16_t position) {
  if (!InList(position, titles_)) {
    out_of_range_access = true;
    return;
  }
  // The position is stored before the click is raised, so PaintingClicked reads the new selection;
  // selecting the already selected title raises a click only under reselect_raises_click.
  const bool changed = position != selected_;
  selected_ = position;
  if (changed || quirks_.reselect_raises_click) {
    RaiseListClickEvent();
  }
}

void FakeCatalogueView::ChoosePainter(int number) {
  if (number < 0 || static_cast<std::size_t>(number) >= captions_.size()) {
    out_of_range_access = true;
    return;
  }
  const bool changed = number != chosen_;
  chosen_ = number;
  // With reclick_chosen_button off, choosing 3 twice raises one click; chosen_ is already set and
  // the guard is recorded before PainterClicked runs, so a test sees the guard as the logic left
  // it for the button's reaction.
  if ((changed || quirks_.reclick_chosen_button) && browser_ != nullptr) {
    ++button_clicks;
    guard_seen_by_button_clicks.push_back(browser_->State().SyncGuard);
    browser_->PainterClicked(static_cast<std::int16_t>(number));
  }
}

void FakeCatalogueView::SetOutputText(const std::string& text) {
  ++text_writes;
  text_ = text;
}

void FakeCatalogueView::RaiseListClickEvent() {
  if (browser_ != nullptr) {
    ++list_clicks;
    browser_->PaintingClicked();
  }
}

}  // namespace kartini::testing

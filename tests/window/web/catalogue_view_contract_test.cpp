// The rules every main window keeps, run against the web window in a page of a real browser. The
// user's clicks are what the page does on a click: a radio button clicked (its label's click does
// the same), and a list whose selection the user moved, followed by its change event.
#include <emscripten/emscripten.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/main_window_promises.h"
#include "window/web/web_window.h"
#include "window/web/window_markup.h"

namespace kartini::testing {
namespace {

using val = window::web::Js;
using window::web::WebWindow;

class WebWindowAdapter {
 public:
  // The window's markup written into a page of the test's own, and its controls' places into the
  // page's style sheet once, as the build writes both into the site's page.
  WebWindowAdapter()
      : host_(val::global("document").call<val>("createElement", std::string("main"))) {
    static int windows = 0;
    if (windows == 0) {
      val style = val::global("document").call<val>("createElement", std::string("style"));
      style.set("textContent", window::web::WriteWindowStyle());
      val::global("document")["head"].call<void>("appendChild", style);
    }
    host_.set("innerHTML", window::web::WriteWindowMarkup(++windows));
    val::global("document")["body"].call<void>("appendChild", host_);
    window_ = std::make_unique<WebWindow>(host_);
  }
  ~WebWindowAdapter() {
    window_.reset();
    host_.call<void>("remove");
  }
  WebWindowAdapter(const WebWindowAdapter&) = delete;
  WebWindowAdapter& operator=(const WebWindowAdapter&) = delete;

  browser::CatalogueView& View() { return *window_; }
  const browser::SelectionState& State() const { return window_->SelectionState(); }

  int ChosenPainter() const {
    int chosen = kNoPainter;
    for (int number = 0; number < static_cast<int>(catalogue::kPainterCount); ++number) {
      if (window_->Option1(number)["checked"].as<bool>()) {
        chosen = chosen == kNoPainter ? number : kSeveralPainters;
      }
    }
    return chosen;
  }

  // Whole inside the list's client area, which leaves out its border and scroll bar.
  bool TitleInView(int position) const {
    const val list = window_->List1(0);
    const val shown = list.call<val>("getBoundingClientRect");
    const val item = list["options"][position].call<val>("getBoundingClientRect");
    const double top = shown["top"].as<double>() + list["clientTop"].as<double>();
    const double bottom = top + list["clientHeight"].as<double>();
    return item["height"].as<double>() > 0 && item["top"].as<double>() >= top - 0.5 &&
           item["bottom"].as<double>() <= bottom + 0.5;
  }

  // Lets the page run every task and reaction it has queued: a change raised later than the call
  // that caused it would run here.
  void DeliverPendingEvents() { emscripten_sleep(0); }

  void UserClicksPainter(int number) { window_->Option1(number).call<void>("click"); }

  void UserClicksTitle(int position) {
    val list = window_->List1(0);
    if (list["selectedIndex"].as<int>() == position) {
      return;  // a click on the selected title changes nothing, and raises nothing
    }
    list.set("selectedIndex", position);
    // The page's own change event, which bubbles.
    val init = val::object();
    init.set("bubbles", true);
    list.call<bool>("dispatchEvent", val::global("Event").new_(std::string("change"), init));
  }

  // A scroll bar takes its width from the box: what is left between the borders is narrower.
  bool OutputHasVerticalScrollBar() const {
    const val box = window_->Text1(0);
    const int bar = box["offsetWidth"].as<int>() - box["clientWidth"].as<int>() -
                    2 * box["clientLeft"].as<int>();
    return bar > 0 && box["scrollHeight"].as<int>() > 0;
  }

  // The text's own box, measured by a range over it, inside the label's box.
  std::optional<InkMargins> LabelInkMargins(int index) const {
    const val label = window_->Label1(index);
    val range = val::global("document").call<val>("createRange");
    range.call<void>("selectNodeContents", label);
    const val text = range.call<val>("getBoundingClientRect");
    const val box = label.call<val>("getBoundingClientRect");
    if (text["width"].as<double>() <= 0) {
      return std::nullopt;
    }
    return InkMargins{
        static_cast<int>(std::lround(text["left"].as<double>() - box["left"].as<double>())),
        static_cast<int>(std::lround(box["right"].as<double>() - text["right"].as<double>()))};
  }

 private:
  val host_;
  std::unique_ptr<WebWindow> window_;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Web, CatalogueViewContract, WebWindowAdapter);
INSTANTIATE_TYPED_TEST_SUITE_P(Web, MainWindowPromises, WebWindowAdapter);

}  // namespace kartini::testing

#include "window/web/web_window.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "browser/parse_number.h"
#include "catalogue/catalogue.h"

namespace kartini::window::web {

namespace {

using val = web::Js;

// The page's change events find their window here: tests make and drop windows one after another.
std::map<int, WebWindow*>& Windows() {
  static std::map<int, WebWindow*> windows;
  return windows;
}

int NextWindowId() {
  static int next = 0;
  return ++next;
}

// The name of the property the lists' items and the captions are read by, made once: the logic
// reads seventy items for each choice, and a name made anew costs as much as the read.
const val& TextContent() {
  static const val name("textContent");
  return name;
}

// The listener of every radio button and of the painting list; the page hands it the event.
WebWindow* WindowOf(const val& event) {
  const auto found = Windows().find(event["currentTarget"]["kartiniWindow"].as<int>());
  return found == Windows().end() ? nullptr : found->second;
}

// The page's events, handed to the listener as the page calls it.
template <void (*Listener)(val)>
void Deliver(int event) {
  Listener(val::Take(event));
}

// The painter's number: a radio button's value.
int PainterOf(const val& button) {
  return browser::ParseNumber(button["value"].as<std::string>());
}

void ControlChanged(val event) {
  WebWindow* window = WindowOf(event);
  const val target = event["target"];
  if (window == nullptr) {
    return;
  }
  if (target["type"].as<std::string>() == "radio") {
    // A radio button's change is its becoming the chosen one; losing the mark raises none.
    if (target["checked"].as<bool>()) {
      window->PainterChanged(PainterOf(target));
    }
  } else if (target.strictlyEquals(window->List1(0))) {
    window->PaintingListChanged();
  }
}

// The arrows go round the painter group, from the last painter to the first and back, as in a
// Windows option group. Chromium and Firefox do so by themselves; WebKit stops at the ends, so the
// window goes round there itself, the same way in every browser.
void PainterGroupKeyDown(val event) {
  if (WebWindow* window = WindowOf(event)) {
    window->PointerUsed(false);
  }
  const val target = event["target"];
  if (target["type"].as<std::string>() != "radio" || event["altKey"].as<bool>() ||
      event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>()) {
    return;
  }
  WebWindow* window = WindowOf(event);
  if (window == nullptr) {
    return;
  }
  const std::string key = event["key"].as<std::string>();
  const int index = PainterOf(target);
  const int last = static_cast<int>(catalogue::kPainterCount) - 1;
  int next = -1;
  if ((key == "ArrowUp" || key == "ArrowLeft") && index == 0) {
    next = last;
  } else if ((key == "ArrowDown" || key == "ArrowRight") && index == last) {
    next = 0;
  }
  if (next < 0) {
    return;
  }
  event.call<void>("preventDefault");
  val button = window->Option1(next);
  button.call<void>("focus");
  // A click checks the button and raises its change, as the arrow keys do.
  button.call<void>("click");
}

void ControlScrolled(val event) {
  if (WebWindow* window = WindowOf(event)) {
    window->Scrolled(event["target"]);
  }
}

// A finger or the mouse on a control: the choice it makes brings its result into view.
void PointerDown(val event) {
  if (WebWindow* window = WindowOf(event)) {
    window->PointerUsed(true);
  }
}

// The text box entered, by the keyboard or the pointer: it keeps its first line in view, or where
// the user scrolled it, wherever the browser scrolls it to show its caret. Put back before the
// page is next drawn.
void RestoreOutputScroll(val /*time*/) {
  for (const auto& [id, window] : Windows()) {
    window->RestoreOutputScroll();
  }
}

void FocusIn(val event) {
  WebWindow* window = WindowOf(event);
  if (window != nullptr && event["target"].strictlyEquals(window->Text1(0))) {
    window->OutputEntered();
    val::global("window").call<void>("requestAnimationFrame",
                                     val::Function(&Deliver<&RestoreOutputScroll>));
  }
}

// A title too long for the list shows in full when the pointer rests on it: the page shows an
// element's title as its tooltip, and the title is given to those items the list cuts short.
void PointerOver(val event) {
  val item = event["target"];
  WebWindow* window = WindowOf(event);
  if (window == nullptr || !item["parentElement"].strictlyEquals(window->List1(0)) ||
      item.call<bool>("hasAttribute", std::string("title"))) {
    return;
  }
  if (item["scrollWidth"].as<int>() > item["clientWidth"].as<int>()) {
    item.set("title", item["textContent"]);
  }
}

}  // namespace

WebWindow::WebWindow(val host) : id_(NextWindowId()), document_(val::global("document")) {
  Windows()[id_] = this;
  // The site's page comes with the title; setting it anew would still change the page.
  if (document_["title"].as<std::string>() != WindowTitle()) {
    document_.set("title", WindowTitle());
  }

  // Each control's element carries the control's id; the window keeps it at the control's row.
  root_ = host["firstElementChild"];
  controls_.resize(kControls.size(), val::undefined());
  const val elements = root_.call<val>("querySelectorAll", std::string("[data-control]"));
  const int count = elements["length"].as<int>();
  for (int at = 0; at < count; ++at) {
    const val element = elements[at];
    // Read as a number: the page converts it, with no text copied across.
    if (const ControlSpec* control = FindControlWithId(element["dataset"]["control"].as<int>())) {
      controls_[static_cast<std::size_t>(control - kControls.data())] = element;
    }
  }
  frame_ = Control(ControlName::kFrame1, 0);
  announcement_ = root_["lastChild"];

  // One listener each on the window: changes bubble up to it, and scrolling is caught on its way
  // down to the list or the text box.
  root_.set("kartiniWindow", id_);
  root_.call<void>("addEventListener", std::string("change"),
                   val::Function(&Deliver<&ControlChanged>));
  root_.call<void>("addEventListener", std::string("scroll"),
                   val::Function(&Deliver<&ControlScrolled>), true);
  root_.call<void>("addEventListener", std::string("keydown"),
                   val::Function(&Deliver<&PainterGroupKeyDown>));
  root_.call<void>("addEventListener", std::string("mouseover"),
                   val::Function(&Deliver<&PointerOver>));
  root_.call<void>("addEventListener", std::string("pointerdown"),
                   val::Function(&Deliver<&PointerDown>));
  root_.call<void>("addEventListener", std::string("focusin"), val::Function(&Deliver<&FocusIn>));
}

WebWindow::~WebWindow() {
  Windows().erase(id_);
  root_.call<void>("remove");
}

const std::vector<val>& WebWindow::Items(int list) const {
  std::vector<val>& items = list == 0 ? titles_ : painter_numbers_;
  if (items.empty()) {
    const val options = List1(list)["options"];
    const int count = options["length"].as<int>();
    items.reserve(static_cast<std::size_t>(count));
    for (int position = 0; position < count; ++position) {
      items.push_back(options[position]);
    }
  }
  return items;
}

const val& WebWindow::Control(ControlName name, int index) const {
  static const val kNone = val::undefined();
  const ControlSpec* definition = FindControl(name, index);
  return definition != nullptr ? controls_[static_cast<std::size_t>(definition - kControls.data())]
                               : kNone;
}

void WebWindow::PaintingListChanged() {
  reactions_.ReactionStarted();
  browser_.PaintingClicked();
  EndReaction();
}

void WebWindow::PainterChanged(int index) {
  reactions_.ReactionStarted();
  browser_.PainterClicked(static_cast<std::int16_t>(index));
  EndReaction();
}

void WebWindow::EndReaction() {
  if (const std::optional<ChoiceReactions::Result> result = reactions_.ReactionEnded()) {
    ShowOutput(result->changed);
    if (result->announcement) {
      announcement_.set("textContent", *result->announcement);
    }
    // A tap's result is in view: on a phone the box may be above the painter or the title tapped,
    // unless it stays at the top of the screen.
    if (pointer_used_) {
      val box = Text1(0);
      const val shown = box.call<val>("getBoundingClientRect");
      if (shown["top"].as<double>() < 0 ||
          shown["bottom"].as<double>() > val::global("window")["innerHeight"].as<double>()) {
        val options = val::object();
        options.set("block", "nearest");
        box.call<void>("scrollIntoView", options);
      }
    }
  }
}

void WebWindow::PointerUsed(bool pointer) {
  pointer_used_ = pointer;
  if (keyboard_used_ == pointer) {
    keyboard_used_ = !pointer;
    root_["classList"].call<void>("toggle", std::string("kartini-keyboard"), keyboard_used_);
  }
}

void WebWindow::OutputEntered() {
  restore_output_scroll_ = true;
}

void WebWindow::RestoreOutputScroll() {
  if (!restore_output_scroll_) {
    return;
  }
  restore_output_scroll_ = false;
  val box = Text1(0);
  if (box["scrollTop"].as<double>() != output_scroll_top_) {
    box.set("scrollTop", output_scroll_top_);
  }
}

std::int16_t WebWindow::PaintingCount() const {
  return static_cast<std::int16_t>(Items(0).size());
}

std::string WebWindow::PaintingTitle(std::int16_t position) const {
  const std::vector<val>& titles = Items(0);
  if (position < 0 || static_cast<std::size_t>(position) >= titles.size()) {
    return {};
  }
  return titles[static_cast<std::size_t>(position)][TextContent()].as<std::string>();
}

std::int16_t WebWindow::SelectedPosition() const {
  return static_cast<std::int16_t>(List1(0)["selectedIndex"].as<int>());
}

void WebWindow::SelectPosition(std::int16_t position) {
  val list = List1(0);
  if (position < 0 || position >= PaintingCount()) {
    return;
  }
  const bool changes = SelectedPosition() != position;
  list.set("selectedIndex", position);
  ScrollIntoView(position);
  // Setting the selection from code raises no event in a browser; the list raises its change
  // here, as a list box does, so that the painting reaction runs before this returns.
  if (changes) {
    // As the page's own change does, it bubbles up to the window, which listens for it.
    val init = val::object();
    init.set("bubbles", true);
    val event = val::global("Event").new_(std::string("change"), init);
    list.call<bool>("dispatchEvent", event);
  }
}

bool WebWindow::MeasureList() {
  if (item_height_ > 0) {
    return true;
  }
  const val& list = List1(0);
  const double height = list["offsetHeight"].as<double>();
  if (height <= 0 || Items(0).empty()) {
    return false;  // not laid out: nothing to measure, nor to scroll
  }
  const val shown = list.call<val>("getBoundingClientRect");
  const val first = Items(0).front().call<val>("getBoundingClientRect");
  // The rectangles are in the page's pixels, which a narrow screen scales; the list scrolls in
  // its own.
  const double scale = shown["height"].as<double>() / height;
  list_scroll_top_ = list["scrollTop"].as<double>();
  first_item_top_ = (first["top"].as<double>() - shown["top"].as<double>()) / scale -
                    list["clientTop"].as<double>() + list_scroll_top_;
  item_height_ = first["height"].as<double>() / scale;
  list_view_height_ = list["clientHeight"].as<double>();
  return item_height_ > 0;
}

void WebWindow::ScrollIntoView(std::int16_t position) {
  if (!MeasureList()) {
    return;
  }
  const double top = first_item_top_ + position * item_height_;
  const double bottom = top + item_height_;
  double scroll_top = list_scroll_top_;
  if (top < scroll_top) {
    scroll_top = top;
  } else if (bottom > scroll_top + list_view_height_) {
    scroll_top = bottom - list_view_height_;
  } else {
    return;
  }
  val list = List1(0);
  list.set("scrollTop", scroll_top);
  list_scroll_top_ = scroll_top;
}

void WebWindow::Scrolled(const val& control) {
  if (control.strictlyEquals(List1(0))) {
    list_scroll_top_ = control["scrollTop"].as<double>();
  } else if (control.strictlyEquals(Text1(0)) && !restore_output_scroll_) {
    output_scroll_top_ = control["scrollTop"].as<double>();
    output_scrolled_ = output_scroll_top_ != 0;
  }
}

std::string WebWindow::PainterNumberText(std::int16_t position) const {
  const std::vector<val>& numbers = Items(1);
  if (position < 0 || static_cast<std::size_t>(position) >= numbers.size()) {
    return {};
  }
  return numbers[static_cast<std::size_t>(position)][TextContent()].as<std::string>();
}

std::string WebWindow::PainterCaption(int number) const {
  if (number < 0 || number >= static_cast<int>(catalogue::kPainterCount)) {
    return {};
  }
  // The caption as written: the label's text, not the name a browser makes of it, which drops
  // a blank at the end.
  return Option1(number)["nextSibling"][TextContent()].as<std::string>();
}

void WebWindow::ChoosePainter(int number) {
  if (number < 0 || number >= static_cast<int>(catalogue::kPainterCount)) {
    return;
  }
  // A radio button checked from code raises no change: the painter reaction is not raised, which
  // the logic allows, and nothing follows later.
  val button = Option1(number);
  button.set("checked", true);
}

std::string WebWindow::OutputText() const {
  return reactions_.Text();
}

void WebWindow::SetOutputText(const std::string& text) {
  const ChoiceReactions::Write write = reactions_.TextWritten(text);
  if (write.new_box_name) {
    Text1(0).call<void>("setAttribute", std::string("aria-label"),
                        std::string(*write.new_box_name));
  }
  if (!write.inside_reaction) {
    ShowOutput(write.changed);
  }
}

void WebWindow::ShowOutput(bool changed) {
  val box = Text1(0);
  // From its first line, as a text box shows text written into it. Set before the text, while
  // the page's layout is still clean, scrolling costs no layout of its own.
  if (output_scrolled_) {
    box.set("scrollTop", 0);
    output_scrolled_ = false;
  }
  output_scroll_top_ = 0;
  if (changed) {
    // A browser scrolls the page to the caret of a focused box whose text is set: on a phone,
    // where a tap on a painter leaves the focus in the box, away from the painter tapped. The
    // page stays where it was.
    val page = val::global("window");
    const bool focused = document_["activeElement"].strictlyEquals(box);
    const double left = focused ? page["scrollX"].as<double>() : 0;
    const double top = focused ? page["scrollY"].as<double>() : 0;
    box.set("value", reactions_.Text());
    // The caret at the start, where a text box's caret stands after its text is set: the box
    // entered by the keyboard shows its first line, not the last, where the page leaves it.
    box.call<void>("setSelectionRange", 0, 0);
    if (focused && (page["scrollX"].as<double>() != left || page["scrollY"].as<double>() != top)) {
      page.call<void>("scrollTo", left, top);
    }
  }
}

}  // namespace kartini::window::web

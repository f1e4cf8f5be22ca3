// The main window, as data: every control with its kind, parent, rectangle in twips, colour,
// caption or items, visibility and tab index (the texts themselves are in window_texts.h). Each
// toolkit's realisation builds the window from this table and holds no layout numbers of its own.
//
// Standard library only, so that every toolkit can share it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "window/product_texts.h"
#include "window/window_texts.h"

namespace kartini::window {

// Measures are in twips: 1440 to the inch, so 15 to a pixel at 96 dots per inch.
inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kReferenceDotsPerInch = 96;

// The one place where twips become the toolkit's units. Each edge is rounded on its own, so that
// controls that touch at one scale touch at every scale.
int TwipsToPixels(int twips, double dots_per_inch = kReferenceDotsPerInch);

struct TwipsRect {
  int left;
  int top;
  int width;
  int height;
};

struct PixelRect {
  int left;
  int top;
  int width;
  int height;
  bool operator==(const PixelRect&) const = default;
};

PixelRect ToPixels(TwipsRect rect, double dots_per_inch = kReferenceDotsPerInch);

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  bool operator==(const Rgb&) const = default;
};

struct FontSpec {
  std::string_view family;
  int points;
  int weight;   // 400 is regular
  int charset;  // 204 is Cyrillic
};

enum class ControlKind { kLabel, kFrame, kOptionButton, kListBox, kTextBox };

// Which names a control answers to. Like controls share a name and differ by index.
enum class ControlName { kLabel1, kFrame1, kOption1, kList1, kText1 };

// The control array's name as written in the code, "Label1" to "Text1".
constexpr std::string_view NameOf(ControlName name) {
  switch (name) {
    case ControlName::kLabel1:
      return "Label1";
    case ControlName::kFrame1:
      return "Frame1";
    case ControlName::kOption1:
      return "Option1";
    case ControlName::kList1:
      return "List1";
    case ControlName::kText1:
      return "Text1";
  }
  return "";
}

// What a list or a text box holds.
enum class Content {
  kNone,
  kPaintingTitles,       // the catalogue's titles, in table order
  kPainterNumbers,       // the catalogue's painter numbers, in table order
  kAssignmentStatement,  // the text shown until the first choice
  kQuotation,
};

enum class TextAlignment { kLeft, kCentre };

// One control of the table: its array's name and its index in it.
struct ControlRef {
  ControlName name;
  int index;
  bool operator==(const ControlRef&) const = default;
};

struct ControlSpec {
  ControlKind kind;
  ControlName name;
  int index;                          // index in its control array; 0 for the single frame
  std::optional<ControlName> parent;  // nothing: the window itself
  TwipsRect rect;                     // relative to the parent
  std::optional<Rgb> background;      // nothing: the platform's standard colour
  std::string_view caption;
  Content content;
  TextAlignment alignment;
  bool visible;
  int tab_index;
  // For a label that names another control, that control: the label's caption is its
  // accessible name, and screen readers are told which label it has.
  std::optional<ControlRef> names = {};
  // What a screen reader calls a control that neither its caption nor a label names; empty
  // otherwise.
  std::string_view accessible_name = {};
};

struct WindowSpec {
  std::string_view site_address;
  std::string_view title_text;
  int client_width;  // twips
  int client_height;
  Rgb background;
  FontSpec font;
  std::string_view version;
};

inline constexpr WindowSpec kMainWindow = {
    .site_address = kSiteAddress,
    .title_text = kProductTitle,
    .client_width = 6915,
    .client_height = 6315,
    .background = {192, 192, 255},
    .font = {.family = "Times New Roman", .points = 12, .weight = 400, .charset = 204},
    .version = kProductVersion,
};

// The title bar: the address, a blank, then the title text.
std::string WindowTitle();

inline constexpr Rgb kLabelColour = {255, 192, 128};
inline constexpr Rgb kFrameColour = {192, 192, 255};
inline constexpr Rgb kPainterColour = {128, 255, 128};

// clang-format off
inline constexpr std::array<ControlSpec, 23> kControls = [] {
  using enum ControlKind;
  using enum ControlName;
  using enum Content;
  using enum TextAlignment;
  constexpr const auto& kCaptions = catalogue::kPainterCaptions;
  return std::array<ControlSpec, 23>{{
    // kind, name, index, parent, {left, top, width, height}, background, caption, content, alignment, visible, tab index[, the control a label names[, accessible name]]
    {kLabel, kLabel1, 0, {}, {120, 0, 6375, 375}, kLabelColour, kHeadingCaption, kNone, kCentre, true, 2},
    {kFrame, kFrame1, 0, {}, {120, 360, 3135, 4335}, kFrameColour, kPaintersCaption, kNone, kLeft, true, 3},
    {kOptionButton, kOption1, 0, kFrame1, {120, 360, 2895, 285}, kPainterColour, kCaptions[0], kNone, kLeft, true, 4},
    {kOptionButton, kOption1, 1, kFrame1, {120, 600, 2895, 285}, kPainterColour, kCaptions[1], kNone, kLeft, true, 5},
    {kOptionButton, kOption1, 2, kFrame1, {120, 840, 2895, 285}, kPainterColour, kCaptions[2], kNone, kLeft, true, 6},
    {kOptionButton, kOption1, 3, kFrame1, {120, 1080, 2895, 285}, kPainterColour, kCaptions[3], kNone, kLeft, true, 7},
    {kOptionButton, kOption1, 4, kFrame1, {120, 1320, 2895, 285}, kPainterColour, kCaptions[4], kNone, kLeft, true, 11},
    {kOptionButton, kOption1, 5, kFrame1, {120, 1560, 2895, 285}, kPainterColour, kCaptions[5], kNone, kLeft, true, 12},
    {kOptionButton, kOption1, 6, kFrame1, {120, 1800, 2895, 285}, kPainterColour, kCaptions[6], kNone, kLeft, true, 13},
    {kOptionButton, kOption1, 7, kFrame1, {120, 2040, 2895, 285}, kPainterColour, kCaptions[7], kNone, kLeft, true, 14},
    {kOptionButton, kOption1, 8, kFrame1, {120, 2280, 2895, 285}, kPainterColour, kCaptions[8], kNone, kLeft, true, 15},
    {kOptionButton, kOption1, 9, kFrame1, {120, 2520, 2895, 285}, kPainterColour, kCaptions[9], kNone, kLeft, true, 16},
    {kOptionButton, kOption1, 10, kFrame1, {120, 2760, 2895, 285}, kPainterColour, kCaptions[10], kNone, kLeft, true, 17},
    {kOptionButton, kOption1, 11, kFrame1, {120, 3000, 2895, 285}, kPainterColour, kCaptions[11], kNone, kLeft, true, 18},
    {kOptionButton, kOption1, 12, kFrame1, {120, 3240, 2895, 285}, kPainterColour, kCaptions[12], kNone, kLeft, true, 19},
    {kOptionButton, kOption1, 13, kFrame1, {120, 3480, 2895, 285}, kPainterColour, kCaptions[13], kNone, kLeft, true, 20},
    {kOptionButton, kOption1, 14, kFrame1, {120, 3720, 2895, 285}, kPainterColour, kCaptions[14], kNone, kLeft, true, 21},
    {kOptionButton, kOption1, 15, kFrame1, {120, 3960, 2895, 285}, kPainterColour, kCaptions[15], kNone, kLeft, true, 22},
    {kLabel, kLabel1, 1, {}, {3360, 600, 3375, 375}, kLabelColour, kPaintingsCaption, kNone, kCentre, true, 10, ControlRef{kList1, 0}},
    {kListBox, kList1, 0, {}, {3360, 960, 3375, 3480}, {}, "", kPaintingTitles, kLeft, true, 8},
    {kListBox, kList1, 1, {}, {2880, 3960, 495, 915}, {}, "", kPainterNumbers, kLeft, false, 9},
    {kTextBox, kText1, 0, {}, {120, 4800, 6735, 1455}, {}, "", kAssignmentStatement, kLeft, true, 0, {}, kResultBoxName},
    {kTextBox, kText1, 1, {}, {600, 5160, 6735, 1815}, {}, "", kQuotation, kLeft, false, 1},
  }};
}();

// clang-format on

// Lines joined, each followed by CR LF, the last one included.
std::string JoinLines(std::span<const std::string_view> lines);
std::string AssignmentStatement();
std::string Quotation();

// The control of that name and index; nullptr when the table has none.
const ControlSpec* FindControl(ControlName name, int index);

// Every control's one id, the same in every window and its tests: its array's hundred plus its
// index (Label1 from 100, Frame1 200, Option1 from 300, List1 from 400, Text1 from 500). Win32
// gives it to the control as its dialog control id, clear of IDOK and IDCANCEL, which the dialog
// manager sends for Enter and Escape; the page to the control's element as data-control.
constexpr int ControlId(ControlName name, int index) {
  using enum ControlName;
  int base = 0;
  switch (name) {
    case kLabel1:
      base = 100;
      break;
    case kFrame1:
      base = 200;
      break;
    case kOption1:
      base = 300;
      break;
    case kList1:
      base = 400;
      break;
    case kText1:
      base = 500;
      break;
  }
  return base + index;
}
constexpr int ControlId(const ControlSpec& control) {
  return ControlId(control.name, control.index);
}

// The control with that id; nullptr when the table has none.
const ControlSpec* FindControlWithId(int id);

// The control a label names, from the table's column; nullptr when it names none.
const ControlSpec* NamedBy(const ControlSpec& label);
// The label that names the control; nullptr when none does.
const ControlSpec* LabelOf(const ControlSpec& control);
// What a screen reader calls the control where its caption does not say it: its label's caption,
// or the name the table gives it; empty otherwise.
std::string_view AccessibleName(const ControlSpec& control);

// Where the control stands in the window's client area: its parent's place plus its own, each
// rounded to pixels on its own, as a toolkit that nests the control in its parent places it.
PixelRect RectInWindow(const ControlSpec& control, double dots_per_inch = kReferenceDotsPerInch);

// The items a list box holds for its content, in table order; none for any other content.
std::vector<std::string_view> ListItems(Content content);
// The text a text box holds for its content; empty for any other content.
std::string BoxText(Content content);

// The order in which the controls are created, which is the order of their tab indexes with one
// difference: the painter buttons, whose tab indexes are split around the painting list's, are
// kept together where the first of them stands. Win32 takes the focus order, and the extent of a
// group of option buttons, from the order of creation; so the painter group is one Tab stop whose
// buttons the arrow keys walk through. A label that names another control (its caption is that
// control's accessible name) is created just before that control, where Windows looks for it.
std::vector<const ControlSpec*> CreationOrder();

// Where Tab and Shift+Tab go, in order: the visible controls that take the focus, with the painter
// group as one stop, represented by its first button. Labels, the frame and hidden controls take
// no focus.
std::vector<const ControlSpec*> TabStops();

}  // namespace kartini::window

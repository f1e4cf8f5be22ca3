#include "window/web/window_markup.h"

#include <algorithm>
#include <string_view>

#include "catalogue/catalogue.h"
#include "window/window_layout.h"

namespace kartini::window::web {

namespace {

std::string Px(int pixels) {
  return std::to_string(pixels) + "px";
}

std::string Css(Rgb colour) {
  return "rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
         std::to_string(colour.blue) + ")";
}

std::string Place(const PixelRect& rect) {
  return "position:absolute;left:" + Px(rect.left) + ";top:" + Px(rect.top) +
         ";width:" + Px(rect.width) + ";height:" + Px(rect.height);
}

// Text as markup: the characters that markup gives a meaning of its own, written as references.
std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// On the list and the text box: a page loaded anew (a reload, or Back where the browser kept no
// copy of the page) starts as the window does, with nothing chosen. Restored, a title would come
// back without the text that belongs to it. (Not on the painters' buttons: WebKit unchecks those
// even in a page it brings back whole from its back-forward cache; the site's page clears them
// itself in a page loaded anew.)
constexpr char kNotRestored[] = " autocomplete=\"off\"";

std::string WindowStyle() {
  // Only the frame flows; every other control stands at its place in the window, as does each
  // radio button, which the frame contains for its grouping alone.
  return "position:relative;display:flow-root;width:" +
         Px(TwipsToPixels(kMainWindow.client_width)) +
         ";height:" + Px(TwipsToPixels(kMainWindow.client_height)) +
         ";background-color:" + Css(kMainWindow.background) + ";font-family:\"" +
         std::string(kMainWindow.font.family) + "\", \"Liberation Serif\", serif;" +
         "font-size:" + Px(kMainWindow.font.points * kReferenceDotsPerInch / 72) +
         ";font-weight:" + std::to_string(kMainWindow.font.weight);
}

// The rule that places a control and gives it its colours: the control's element by its id, and a
// painter's button, the label around its radio button, by its place in the frame (`option`,
// counted from 1).
std::string ControlStyle(const ControlSpec& definition, int option) {
  const PixelRect rect = RectInWindow(definition);
  std::string style;
  if (definition.kind == ControlKind::kFrame) {
    style = "margin-left:" + Px(rect.left) + ";margin-top:" + Px(rect.top) +
            ";width:" + Px(rect.width) + ";height:" + Px(rect.height);
  } else {
    style = Place(rect);
  }
  if (definition.background) {
    style += ";background-color:" + Css(*definition.background);
  }
  if (option == 0 && definition.alignment == TextAlignment::kCentre) {
    style += ";text-align:center";
  }
  if (option == 0) {
    return ".kartini-window [data-control=\"" + std::to_string(ControlId(definition)) + "\"]{" +
           style + "}\n";
  }
  // The buttons overlap by three pixels; every caption and mark stands above every button's
  // colour (kartini.css), and each above the next one's, so that a click on the foot of a
  // caption's letters, in the next button's top, chooses that caption's painter.
  const std::string button =
      ".kartini-window .kartini-option:nth-of-type(" + std::to_string(option) + ")";
  return button + "{" + style + "}\n" + button +
         ">*{z-index:" + std::to_string(static_cast<int>(catalogue::kPainterCount) + 1 - option) +
         "}\n";
}

class Writer {
 public:
  explicit Writer(int id) : id_(id) {}

  std::string Window() {
    markup_ = "<div class=\"kartini-window\">";
    for (const ControlSpec* definition : CreationOrder()) {
      if (definition->kind != ControlKind::kOptionButton) {
        Control(*definition);
      }
    }
    markup_ +=
        "<div class=\"kartini-announcement\" role=\"status\" aria-live=\"polite\"></div></div>";
    return std::move(markup_);
  }

 private:
  std::string ElementId(std::string_view name) const {
    return "kartini-" + std::to_string(id_) + "-" + std::string(name);
  }

  void Control(const ControlSpec& definition) {
    std::string& markup = markup_;
    const PixelRect rect = RectInWindow(definition);
    // Every control's element is known by its row; a hidden one is neither shown nor in the
    // accessibility tree, and is there for the logic alone.
    const auto attributes = [&](std::string_view control_class) {
      std::string text = Row(definition) + " class=\"kartini-" + std::string(control_class) + "\"";
      if (const std::string_view name = AccessibleName(definition); !name.empty()) {
        text += " id=\"" + Escaped(ElementId(name)) + "\"";
      }
      return text + (definition.visible ? "" : " hidden");
    };
    const std::string name(NameOf(definition.name));
    switch (definition.kind) {
      case ControlKind::kLabel: {
        // The window's caption is its heading; a label that names a control is that control's own.
        if (const ControlSpec* named = NamedBy(definition)) {
          markup += "<label" + attributes(name) + " for=\"" +
                    Escaped(ElementId(AccessibleName(*named))) + "\">" +
                    Escaped(definition.caption) + "</label>";
        } else {
          markup += "<h1" + attributes(name) + ">" + Escaped(definition.caption) + "</h1>";
        }
        break;
      }
      case ControlKind::kFrame: {
        markup += "<fieldset" + attributes(name) + "><legend>" + Escaped(definition.caption) +
                  "</legend>";
        for (const ControlSpec* button : CreationOrder()) {
          if (button->kind == ControlKind::kOptionButton) {
            OptionButton(*button);
          }
        }
        markup += "</fieldset>";
        break;
      }
      case ControlKind::kOptionButton:
        OptionButton(definition);
        break;
      case ControlKind::kListBox: {
        // A select shows a list box, not a drop-down, once it has a size of more than one line;
        // with no item marked selected it starts with none selected.
        markup += "<select" + attributes(name) + " size=\"" +
                  std::to_string(std::max(2, rect.height / 19)) + "\"" + kNotRestored + ">";
        for (const std::string_view item : ListItems(definition.content)) {
          markup += "<option>" + Escaped(item) + "</option>";
        }
        markup += "</select>";
        break;
      }
      case ControlKind::kTextBox: {
        // Locked: the user can scroll, select and copy, but not change the text. The page keeps
        // LF alone of each CR LF; the window keeps the text as written.
        markup += "<textarea" + attributes(name) + " readonly spellcheck=\"false\"" + kNotRestored;
        // The text box has the focus when the window opens, given by the page itself when it
        // first shows the window.
        if (definition.name == ControlName::kText1 && definition.index == 0) {
          markup += " autofocus";
        }
        // Named for what it shows: the assignment until the first choice, when the window names
        // it for its result.
        const std::string_view name = definition.content == Content::kAssignmentStatement
                                          ? kAssignmentBoxName
                                          : AccessibleName(definition);
        if (!name.empty()) {
          markup += " aria-label=\"" + Escaped(name) + "\"";
        }
        markup += ">" + Escaped(BoxText(definition.content)) + "</textarea>";
        break;
      }
    }
  }

  void OptionButton(const ControlSpec& definition) {
    // The label is the button's visible box and its accessible name; the caption is kept as
    // written, blank at the end and all.
    markup_ += "<label class=\"kartini-option\"><input" + Row(definition) +
               " type=\"radio\" name=\"Option1-" + std::to_string(id_) + "\" value=\"" +
               std::to_string(definition.index) + "\"><span>" + Escaped(definition.caption) +
               "</span></label>";
  }

  // The element of a control: marked with the control's id, by which the program finds it.
  static std::string Row(const ControlSpec& definition) {
    return " data-control=\"" + std::to_string(ControlId(definition)) + "\"";
  }

  int id_;
  std::string markup_;
};

}  // namespace

std::string WriteWindowMarkup(int id) {
  return Writer(id).Window();
}

std::string WriteWindowStyle() {
  std::string rules = ".kartini-window{" + WindowStyle() + "}\n";
  int option = 0;
  for (const ControlSpec* definition : CreationOrder()) {
    rules +=
        ControlStyle(*definition, definition->kind == ControlKind::kOptionButton ? ++option : 0);
  }
  return rules;
}

}  // namespace kartini::window::web

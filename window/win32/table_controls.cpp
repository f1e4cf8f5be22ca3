#include "window/win32/table_controls.h"

#include <uxtheme.h>

#include <string>
#include <string_view>

#include "window/win32/control_ids.h"
#include "window/win32/screen_reader_objects.h"
#include "window/win32/wide_text.h"

namespace kartini::window::win32 {

namespace {

// How each kind of control of the table is realised.
struct ControlClass {
  ControlKind kind;
  const wchar_t* class_name;
  DWORD style;
  DWORD extended_style;
};

constexpr ControlClass kControlClasses[] = {
    {ControlKind::kLabel, L"STATIC", SS_NOPREFIX, 0},
    {ControlKind::kFrame, L"BUTTON", BS_GROUPBOX, 0},
    {ControlKind::kOptionButton, L"BUTTON", BS_AUTORADIOBUTTON, 0},
    // Not sorted: the items keep the catalogue's order. No integral height: the box is as tall
    // as the table says, not rounded to whole items. Its label, created just before it, overlaps
    // its top edge by a pixel and stays in front. The window draws the items, so that the chosen
    // title shows whether the list has the keyboard focus (see list_item_drawing.h).
    {ControlKind::kListBox, L"LISTBOX",
     LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL |
         WS_TABSTOP | WS_GROUP | WS_CLIPSIBLINGS,
     WS_EX_CLIENTEDGE},
    // Locked: the user can scroll, select and copy, but not change the text.
    {ControlKind::kTextBox, L"EDIT",
     ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
     WS_EX_CLIENTEDGE},
};

const ControlClass& ClassOf(ControlKind kind) {
  for (const ControlClass& control_class : kControlClasses) {
    if (control_class.kind == kind) {
      return control_class;
    }
  }
  return kControlClasses[0];
}

HWND CreateControl(const ControlSpec& definition, HWND window, HINSTANCE instance, HFONT font,
                   int dots_per_inch, bool opens_painter_group) {
  const ControlClass& control_class = ClassOf(definition.kind);
  DWORD style = WS_CHILD | control_class.style;
  if (definition.visible) {
    style |= WS_VISIBLE;
  }
  if (definition.kind == ControlKind::kLabel) {
    style |= definition.alignment == TextAlignment::kCentre ? SS_CENTER : SS_LEFT;
    // A label starts a group of its own, so that a group of buttons before it ends there.
    style |= WS_GROUP;
  }
  // The group's first button starts the group and, while none is chosen, is its Tab stop; once
  // one is chosen, the buttons hand the Tab stop to the chosen one themselves.
  if (opens_painter_group) {
    style |= WS_GROUP | WS_TABSTOP;
  }
  // A control placed in the frame is a sibling of the frame here, so that its notifications reach
  // the window and the dialog manager sees the painter buttons as one group.
  const PixelRect rect = RectInWindow(definition, dots_per_inch);
  HWND control = CreateWindowExW(
      control_class.extended_style, control_class.class_name, ToWide(definition.caption).c_str(),
      style, rect.left, rect.top, rect.width, rect.height, window,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(definition.name, definition.index))),
      instance, nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  DescribeToScreenReaders(control, definition);
  if (definition.background) {
    // A visual style paints its own background and text colour over the table's colour; without
    // one the control asks the window for both. A class list that names no class turns the style
    // off (Wine does not take the empty string for that).
    SetWindowTheme(control, L" ", L" ");
  }
  return control;
}

}  // namespace

void CreateTableControls(HWND window, HINSTANCE instance, HFONT font, int dots_per_inch) {
  bool painter_group_open = false;
  for (const ControlSpec* definition : CreationOrder()) {
    const bool opens_painter_group =
        definition->kind == ControlKind::kOptionButton && !painter_group_open;
    painter_group_open = painter_group_open || opens_painter_group;
    HWND control =
        CreateControl(*definition, window, instance, font, dots_per_inch, opens_painter_group);
    for (const std::string_view item : ListItems(definition->content)) {
      SendMessageW(control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
    }
    if (definition->kind == ControlKind::kTextBox) {
      SetWindowTextW(control, ToWide(BoxText(definition->content)).c_str());
    }
  }
}

}  // namespace kartini::window::win32

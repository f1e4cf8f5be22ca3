#include "window/win32/main_window.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "window/win32/control_ids.h"
#include "window/win32/resource_ids.h"
#include "window/win32/screen_reader_objects.h"
#include "window/win32/text_colours.h"
#include "window/win32/title_tips.h"
#include "window/win32/wide_text.h"
#include "window/win32/window_font.h"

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
    // title shows whether the list has the keyboard focus (see DrawListItem).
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

// A fixed single border with the close box only: no sizing border, no minimise or maximise box.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

COLORREF ToColorRef(Rgb colour) {
  return RGB(colour.red, colour.green, colour.blue);
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), as WCAG reckons it.
double ContrastRatio(COLORREF a, COLORREF b) {
  const auto luminance = [](COLORREF colour) {
    const auto linear = [](int value) {
      const double channel = value / 255.0;
      return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(colour)) + 0.7152 * linear(GetGValue(colour)) +
           0.0722 * linear(GetBValue(colour));
  };
  const double lighter = std::max(luminance(a), luminance(b));
  const double darker = std::min(luminance(a), luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

// The scheme's own colour where it reads well enough on every background given; otherwise black
// or white, whichever reads better. Some schemes (Wine's own among them) put white titles on a
// light blue highlight.
COLORREF ReadableOn(COLORREF preferred, double enough,
                    std::initializer_list<COLORREF> backgrounds) {
  const auto weakest = [&](COLORREF colour) {
    double ratio = 21.0;
    for (const COLORREF background : backgrounds) {
      ratio = std::min(ratio, ContrastRatio(colour, background));
    }
    return ratio;
  };
  if (weakest(preferred) >= enough) {
    return preferred;
  }
  const COLORREF black = RGB(0, 0, 0);
  const COLORREF white = RGB(255, 255, 255);
  return weakest(black) >= weakest(white) ? black : white;
}

int ScreenDotsPerInch() {
  HDC screen = GetDC(nullptr);
  const int dots_per_inch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dots_per_inch;
}

// The table's row for a control id; nullptr for none.
const ControlSpec* DefinitionWithId(int id) {
  for (const ControlSpec& definition : kControls) {
    if (ControlId(definition.name, definition.index) == id) {
      return &definition;
    }
  }
  return nullptr;
}

std::wstring WindowText(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW window_class = {};
  if (GetClassInfoExW(instance, kMainWindowClass, &window_class)) {
    return;
  }
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(KARTINI_ICON_ID));
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = kMainWindowClass;
  RegisterClassExW(&window_class);
}

std::string ListItem(HWND list, std::int16_t position) {
  const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(position), 0);
  if (length == LB_ERR) {
    return {};
  }
  std::wstring item(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(position),
                                      reinterpret_cast<LPARAM>(item.data()));
  item.resize(copied == LB_ERR ? 0 : static_cast<std::size_t>(copied));
  return ToUtf8(item);
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance) {
  INITCOMMONCONTROLSEX common_controls = {sizeof(common_controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common_controls);

  dots_per_inch_ = ScreenDotsPerInch();
  font_.reset(CreateWindowFont(kMainWindow.font, dots_per_inch_));
  background_.reset(CreateSolidBrush(ToColorRef(kMainWindow.background)));

  CreateMainWindow(instance);
  if (window_ == nullptr) {
    return;
  }
  CreateControls(instance);
  std::vector<HWND> painter_buttons;
  for (int k = 0; k < static_cast<int>(catalogue::kPainterCount); ++k) {
    painter_buttons.push_back(Option1(k));
  }
  painter_group_ =
      std::make_unique<PainterGroup>(window_, painter_buttons, ToColorRef(kPainterColour));
  title_tips_ = std::make_unique<TitleTips>(List1(0));
  result_alert_ = std::make_unique<ResultAlert>(window_, instance, kResultAlertId);
  CentreOnScreen();
}

MainWindow::~MainWindow() {
  // The controls go with the window, before the font and brushes they draw with.
  if (window_ != nullptr) {
    DestroyWindow(window_);
  }
}

void MainWindow::CreateMainWindow(HINSTANCE instance) {
  RegisterWindowClass(instance, &MainWindow::WindowProcedure);
  RECT frame = {0, 0, TwipsToPixels(kMainWindow.client_width, dots_per_inch_),
                TwipsToPixels(kMainWindow.client_height, dots_per_inch_)};
  AdjustWindowRectEx(&frame, kWindowStyle, FALSE, 0);
  window_ = CreateWindowExW(0, kMainWindowClass, ToWide(WindowTitle()).c_str(), kWindowStyle,
                            CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                            frame.bottom - frame.top, nullptr, nullptr, instance, this);
  if (window_ != nullptr) {
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  }
}

void MainWindow::CreateControls(HINSTANCE instance) {
  bool painter_group_open = false;
  for (const ControlSpec* definition : CreationOrder()) {
    const bool opens_painter_group =
        definition->kind == ControlKind::kOptionButton && !painter_group_open;
    painter_group_open = painter_group_open || opens_painter_group;
    HWND control = CreateControl(*definition, instance, opens_painter_group);
    for (const std::string_view item : ListItems(definition->content)) {
      SendMessageW(control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
    }
    if (definition->kind == ControlKind::kTextBox) {
      SetWindowTextW(control, ToWide(BoxText(definition->content)).c_str());
    }
  }
}

HWND MainWindow::CreateControl(const ControlSpec& definition, HINSTANCE instance,
                               bool opens_painter_group) {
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
  const PixelRect rect = RectInWindow(definition, dots_per_inch_);
  HWND control = CreateWindowExW(
      control_class.extended_style, control_class.class_name, ToWide(definition.caption).c_str(),
      style, rect.left, rect.top, rect.width, rect.height, window_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(definition.name, definition.index))),
      instance, nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  DescribeToScreenReaders(control, definition);
  if (definition.background) {
    // A visual style paints its own background and text colour over the table's colour; without
    // one the control asks the window for both. A class list that names no class turns the style
    // off (Wine does not take the empty string for that).
    SetWindowTheme(control, L" ", L" ");
  }
  return control;
}

HWND MainWindow::Control(ControlName name, int index) const {
  return GetDlgItem(window_, ControlId(name, index));
}

HBRUSH MainWindow::BrushOf(COLORREF colour) {
  for (const ColourBrush& known : brushes_) {
    if (known.colour == colour) {
      return known.brush.get();
    }
  }
  brushes_.push_back({colour, GdiObject<HBRUSH>(CreateSolidBrush(colour))});
  return brushes_.back().brush.get();
}

void MainWindow::CentreOnScreen() {
  RECT work_area = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work_area, 0);
  RECT frame = {};
  GetWindowRect(window_, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int left = work_area.left + (work_area.right - work_area.left - width) / 2;
  const int top = work_area.top + (work_area.bottom - work_area.top - height) / 2;
  SetWindowPos(window_, nullptr, left < work_area.left ? work_area.left : left,
               top < work_area.top ? work_area.top : top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::Show(int show_command) {
  ShowWindow(window_, show_command);
  UpdateWindow(window_);
  focus_ = Text1(0);
  SetFocus(focus_);
}

bool MainWindow::TakeKeyboardMessage(MSG& message) {
  if (window_ == nullptr) {
    return false;
  }
  // Ctrl+A selects the whole text; older edit controls know only Ctrl+C.
  if (message.message == WM_KEYDOWN && message.hwnd == Text1(0) && message.wParam == 'A' &&
      GetKeyState(VK_CONTROL) < 0) {
    SendMessageW(message.hwnd, EM_SETSEL, 0, -1);
    return true;
  }
  // Escape and Enter do nothing here. The dialog manager would turn them into IDCANCEL and IDOK,
  // and a multi-line edit that knows it sits in a dialog answers Escape by asking its parent to
  // close: the pupil would lose the window. Only closing the window ends the program.
  if ((message.message == WM_KEYDOWN || message.message == WM_KEYUP) &&
      (message.wParam == VK_ESCAPE || message.wParam == VK_RETURN) &&
      (message.hwnd == window_ || IsChild(window_, message.hwnd))) {
    return true;
  }
  return IsDialogMessageW(window_, &message) != FALSE;
}

LRESULT CALLBACK MainWindow::WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr || self->window_ == nullptr) {
    return DefWindowProcW(window, message, wparam, lparam);
  }
  return self->OnMessage(message, wparam, lparam);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLOREDIT:
      return OnControlColour(message, wparam, lparam);
    case WM_ERASEBKGND: {
      RECT client = {};
      GetClientRect(window_, &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client, background_.get());
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint = {};
      HDC dc = BeginPaint(window_, &paint);
      if (painter_group_) {
        painter_group_->Paint(dc);
      }
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_MEASUREITEM:
      MeasureListItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_DRAWITEM:
      DrawListItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_NEXTDLGCTL:
      OnNextDialogControl(wparam, lparam);
      return 0;
    case WM_ACTIVATE:
      OnActivate(wparam);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      window_ = nullptr;
      return 0;
    default:
      return DefWindowProcW(window_, message, wparam, lparam);
  }
}

void MainWindow::OnCommand(int id, int code) {
  if (id == ControlId(ControlName::kList1, 0) && code == LBN_SELCHANGE) {
    RaiseListClickIfChanged();
    return;
  }
  if (id == ControlId(ControlName::kList1, 0) && (code == LBN_SETFOCUS || code == LBN_KILLFOCUS)) {
    // The chosen title changes its look with the focus, wherever the list's caret is.
    InvalidateRect(List1(0), nullptr, FALSE);
    return;
  }
  const int painter = id - ControlId(ControlName::kOption1, 0);
  if (painter >= 0 && static_cast<std::size_t>(painter) < catalogue::kPainterCount &&
      code == BN_CLICKED) {
    OnPainterButtonClicked(painter);
  }
}

void MainWindow::OnPainterButtonClicked(int number) {
  // A button's click is its becoming the chosen one; clicking the chosen button again is none.
  if (number == chosen_painter_ ||
      IsDlgButtonChecked(window_, ControlId(ControlName::kOption1, number)) != BST_CHECKED) {
    return;
  }
  chosen_painter_ = number;
  reactions_.ReactionStarted();
  browser_.PainterClicked(static_cast<std::int16_t>(number));
  EndReaction();
}

void MainWindow::RaiseListClickIfChanged() {
  const std::int16_t selected = SelectedPosition();
  if (selected == reported_selection_) {
    return;
  }
  reported_selection_ = selected;
  reactions_.ReactionStarted();
  browser_.PaintingClicked();
  EndReaction();
}

void MainWindow::EndReaction() {
  const std::optional<ChoiceReactions::Result> result = reactions_.ReactionEnded();
  if (result && result->announcement && result_alert_) {
    result_alert_->Announce(*result->announcement);
  }
}

LRESULT MainWindow::OnControlColour(UINT message, WPARAM wparam, LPARAM lparam) {
  const auto dc = reinterpret_cast<HDC>(wparam);
  const auto control = reinterpret_cast<HWND>(lparam);
  // The platform's own answer first: it sets the standard text colour.
  const LRESULT standard = DefWindowProcW(window_, message, wparam, lparam);
  const ControlSpec* definition = DefinitionWithId(GetDlgCtrlID(control));
  if (definition == nullptr) {
    return standard;
  }
  if (painter_group_ && painter_group_->Holds(control)) {
    return reinterpret_cast<LRESULT>(painter_group_->ButtonColours(dc));
  }
  if (definition->background) {
    const COLORREF colour = ToColorRef(*definition->background);
    SetTextColor(dc, kTextOnFixedColour);
    SetBkColor(dc, colour);
    return reinterpret_cast<LRESULT>(BrushOf(colour));
  }
  // A locked edit asks as a static does, which would grey it; it keeps an edit field's colours.
  if (message == WM_CTLCOLORSTATIC && definition->kind == ControlKind::kTextBox) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  }
  return standard;
}

void MainWindow::MeasureListItem(MEASUREITEMSTRUCT& item) const {
  // As tall as a list box makes the items it draws itself: the font's height. Asked while the list
  // is being created, before it has its font.
  HDC screen = GetDC(nullptr);
  const HGDIOBJ old_font = SelectObject(screen, font_.get());
  TEXTMETRICW metrics = {};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, old_font);
  ReleaseDC(nullptr, screen);
  item.itemHeight = static_cast<UINT>(metrics.tmHeight);
}

void MainWindow::DrawListItem(const DRAWITEMSTRUCT& item) const {
  if (item.CtlType != ODT_LISTBOX || item.itemID == static_cast<UINT>(-1)) {
    return;
  }
  // With the keyboard focus in the list, the chosen title has the strong highlight and a solid
  // frame that stands out from the highlight and from the list around it; without the focus, a
  // quiet highlight and no frame, so that Tab into the list is seen at once.
  const bool focused = GetFocus() == item.hwndItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const COLORREF field = GetSysColor(COLOR_WINDOW);
  COLORREF background = field;
  COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  if (selected && focused) {
    background = GetSysColor(COLOR_HIGHLIGHT);
    text = ReadableOn(GetSysColor(COLOR_HIGHLIGHTTEXT), 4.5, {background});
  } else if (selected) {
    background = GetSysColor(COLOR_BTNFACE);
    if (background == field) {
      background = GetSysColor(COLOR_HIGHLIGHT);
    }
    text = ReadableOn(GetSysColor(COLOR_BTNTEXT), 4.5, {background});
  } else {
    text = ReadableOn(text, 4.5, {background});
  }

  const std::wstring title =
      ToWide(ListItem(item.hwndItem, static_cast<std::int16_t>(item.itemID)));
  HDC dc = item.hDC;
  const COLORREF old_text = SetTextColor(dc, text);
  const COLORREF old_background = SetBkColor(dc, background);
  // The same space before the title as a list box leaves, which the title tips reckon with.
  ExtTextOutW(dc, item.rcItem.left + 2, item.rcItem.top, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem,
              title.c_str(), static_cast<UINT>(title.size()), nullptr);
  SetBkColor(dc, old_background);
  SetTextColor(dc, old_text);

  if (focused && (item.itemState & ODS_FOCUS) != 0) {
    const COLORREF frame_colour =
        ReadableOn(GetSysColor(COLOR_WINDOWTEXT), 3.0, {background, field});
    GdiObject<HBRUSH> frame(CreateSolidBrush(frame_colour));
    RECT edge = item.rcItem;
    const int thickness = std::max(1, MulDiv(1, dots_per_inch_, kReferenceDotsPerInch));
    for (int k = 0; k < thickness; ++k) {
      FrameRect(dc, &edge, frame.get());
      InflateRect(&edge, -1, -1);
    }
  }
}

void MainWindow::OnNextDialogControl(WPARAM wparam, LPARAM lparam) {
  // What the dialog manager sends for Tab and Shift+Tab; a plain window must act on it itself.
  HWND target = LOWORD(lparam) != 0 ? reinterpret_cast<HWND>(wparam)
                                    : GetNextDlgTabItem(window_, GetFocus(), wparam != 0);
  if (target != nullptr) {
    SetFocus(target);
  }
}

void MainWindow::OnActivate(WPARAM wparam) {
  if (LOWORD(wparam) == WA_INACTIVE) {
    HWND focused = GetFocus();
    if (focused != nullptr && IsChild(window_, focused)) {
      focus_ = focused;
    }
    return;
  }
  if (focus_ != nullptr && HIWORD(wparam) == 0) {
    SetFocus(focus_);
  }
}

std::int16_t MainWindow::PaintingCount() const {
  return static_cast<std::int16_t>(SendMessageW(List1(0), LB_GETCOUNT, 0, 0));
}

std::string MainWindow::PaintingTitle(std::int16_t position) const {
  return ListItem(List1(0), position);
}

std::int16_t MainWindow::SelectedPosition() const {
  const LRESULT selected = SendMessageW(List1(0), LB_GETCURSEL, 0, 0);
  return selected == LB_ERR ? std::int16_t{-1} : static_cast<std::int16_t>(selected);
}

void MainWindow::SelectPosition(std::int16_t position) {
  if (position < 0 || position >= PaintingCount()) {
    return;
  }
  // LB_SETCURSEL scrolls the title into view but notifies nobody: a list box tells its parent
  // only of the user's changes. The click is raised here, before returning, when the selection
  // changed.
  SendMessageW(List1(0), LB_SETCURSEL, static_cast<WPARAM>(position), 0);
  RaiseListClickIfChanged();
}

std::string MainWindow::PainterNumberText(std::int16_t position) const {
  return ListItem(List1(1), position);
}

std::string MainWindow::PainterCaption(int number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= catalogue::kPainterCount) {
    return {};
  }
  return ToUtf8(WindowText(Option1(number)));
}

void MainWindow::ChoosePainter(int number) {
  if (number < 0 || static_cast<std::size_t>(number) >= catalogue::kPainterCount) {
    return;
  }
  // Marks the button and clears the group's others, and raises no click: choosing from the
  // program raises nothing. It also moves the group's Tab stop to the chosen button.
  CheckRadioButton(window_, ControlId(ControlName::kOption1, 0),
                   ControlId(ControlName::kOption1, static_cast<int>(catalogue::kPainterCount) - 1),
                   ControlId(ControlName::kOption1, number));
  chosen_painter_ = number;
}

std::string MainWindow::OutputText() const {
  return ToUtf8(WindowText(Text1(0)));
}

void MainWindow::SetOutputText(const std::string& text) {
  // The edit control keeps CR LF as its own line end, so the text reads back as written.
  SetWindowTextW(Text1(0), ToWide(text).c_str());
  // The box's screen-reader object names it for what it shows; they are told of the new name.
  if (reactions_.TextWritten(text).new_box_name) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Text1(0), OBJID_CLIENT, CHILDID_SELF);
  }
}

}  // namespace kartini::window::win32

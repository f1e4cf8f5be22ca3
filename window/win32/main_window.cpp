#include "window/win32/main_window.h"

#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "window/win32/colour_ref.h"
#include "window/win32/control_ids.h"
#include "window/win32/control_text.h"
#include "window/win32/placement.h"
#include "window/win32/resource_ids.h"
#include "window/win32/table_controls.h"
#include "window/win32/text_colours.h"
#include "window/win32/title_tips.h"
#include "window/win32/wide_text.h"
#include "window/win32/window_font.h"

namespace kartini::window::win32 {

namespace {

// A fixed single border with the close box only: no sizing border, no minimise or maximise box.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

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

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, HighContrastQuery high_contrast)
    : high_contrast_(high_contrast) {
  INITCOMMONCONTROLSEX common_controls = {sizeof(common_controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common_controls);

  dots_per_inch_ = ScreenDotsPerInch();
  font_.reset(CreateWindowFont(kMainWindow.font, dots_per_inch_));

  CreateMainWindow(instance);
  if (window_ == nullptr) {
    return;
  }
  CreateTableControls(window_, instance, font_.get(), dots_per_inch_);
  std::vector<HWND> painter_buttons;
  for (int k = 0; k < static_cast<int>(catalogue::kPainterCount); ++k) {
    painter_buttons.push_back(Option1(k));
  }
  painter_group_ =
      std::make_unique<PainterGroup>(window_, painter_buttons, ToColorRef(kPainterColour));
  title_tips_ = std::make_unique<TitleTips>(List1(0));
  result_alert_ = std::make_unique<ResultAlert>(window_, instance, kResultAlertId);
  FollowHighContrast(false);
  CentreInWorkArea(window_);
}

void MainWindow::FollowHighContrast(bool repaint) {
  // Windows may tell of a change while the controls are still being made.
  if (!painter_group_) {
    return;
  }
  const bool on = high_contrast_();
  if (on == colours_.UsesSystemColours() && !repaint) {
    return;
  }
  colours_.UseSystemColours(on);
  if (on) {
    painter_group_->SetColours(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT));
  } else {
    painter_group_->SetColours(ToColorRef(kPainterColour), kTextOnFixedColour);
  }
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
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

HWND MainWindow::Control(ControlName name, int index) const {
  return GetDlgItem(window_, ControlId(name, index));
}

void MainWindow::Show(int show_command) {
  ShowWindow(window_, show_command);
  UpdateWindow(window_);
  focus_ = Text1(0);
  SetFocus(focus_);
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
  HWND box = Text1(0);
  // An edit control lays out, scrolls and paints the text line by line as it takes it in. Its
  // redrawing is suspended while it is filled, and it is painted once with the whole text, at its
  // first line. The suspension is the default handling of WM_SETREDRAW, asked for directly: an edit
  // control passes the message on to it on Windows, but Wine's takes it without doing so.
  DefWindowProcW(box, WM_SETREDRAW, FALSE, 0);
  // The edit control keeps CR LF as its own line end, so the text reads back as written.
  SetWindowTextW(box, ToWide(text).c_str());
  SendMessageW(box, EM_SETSEL, 0, 0);
  SendMessageW(box, EM_SCROLLCARET, 0, 0);
  DefWindowProcW(box, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  // The box's screen-reader object names it for what it shows; they are told of the new name.
  if (reactions_.TextWritten(text).new_box_name) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Text1(0), OBJID_CLIENT, CHILDID_SELF);
  }
}

}  // namespace kartini::window::win32

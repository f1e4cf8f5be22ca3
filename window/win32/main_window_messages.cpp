// How the main window answers Windows: the keys it takes before the dialog manager, and the
// messages it and its controls send it, each handed to the piece of the window that deals with it.
#include <cstddef>

#include "catalogue/catalogue.h"
#include "window/win32/control_ids.h"
#include "window/win32/list_item_drawing.h"
#include "window/win32/main_window.h"
#include "window/win32/table_controls.h"

namespace kartini::window::win32 {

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
  // Tab into the text box goes where the dialog manager sends Tab on Windows, whose select-all
  // would otherwise leave the caret at the end of the text and scroll its first line away (Wine's
  // does so for a window that is not a dialog).
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
      GetKeyState(VK_MENU) >= 0 && message.hwnd != Text1(0) && IsChild(window_, message.hwnd) &&
      GetNextDlgTabItem(window_, message.hwnd, GetKeyState(VK_SHIFT) < 0) == Text1(0)) {
    SendMessageW(window_, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0 ? 1 : 0, 0);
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
      FillRect(reinterpret_cast<HDC>(wparam), &client, colours_.Background());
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
      MeasureListItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lparam), font_.get());
      return TRUE;
    case WM_DRAWITEM:
      DrawListItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam), dots_per_inch_);
      return TRUE;
    case WM_SETTINGCHANGE:
      FollowHighContrast(false);
      return DefWindowProcW(window_, message, wparam, lparam);
    case WM_SYSCOLORCHANGE:
      // The common controls keep the system's colours and learn of a change only from their
      // parent.
      for (const ControlSpec& definition : kControls) {
        SendMessageW(Control(definition.name, definition.index), WM_SYSCOLORCHANGE, 0, 0);
      }
      FollowHighContrast(true);
      return 0;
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

LRESULT MainWindow::OnControlColour(UINT message, WPARAM wparam, LPARAM lparam) {
  const auto dc = reinterpret_cast<HDC>(wparam);
  const auto control = reinterpret_cast<HWND>(lparam);
  // The platform's own answer first: it sets the standard text colour.
  const LRESULT standard = DefWindowProcW(window_, message, wparam, lparam);
  const ControlSpec* definition = FindControlWithId(GetDlgCtrlID(control));
  if (definition == nullptr) {
    return standard;
  }
  if (painter_group_ && painter_group_->Holds(control)) {
    return reinterpret_cast<LRESULT>(painter_group_->ButtonColours(dc));
  }
  if (HBRUSH brush = colours_.ForControl(message, dc, *definition); brush != nullptr) {
    return reinterpret_cast<LRESULT>(brush);
  }
  return standard;
}

void MainWindow::OnNextDialogControl(WPARAM wparam, LPARAM lparam) {
  // What the dialog manager sends for Tab and Shift+Tab; a plain window must act on it itself.
  HWND target = LOWORD(lparam) != 0 ? reinterpret_cast<HWND>(wparam)
                                    : GetNextDlgTabItem(window_, GetFocus(), wparam != 0);
  if (target == nullptr) {
    return;
  }
  // As the dialog manager does, Tab selects the whole text of the box it enters; the selection is
  // anchored at the text's end and the caret stands at its start, so the first line stays in view.
  const bool selects_all = target == Text1(0) && LOWORD(lparam) == 0;
  if (selects_all) {
    const LRESULT length = SendMessageW(target, WM_GETTEXTLENGTH, 0, 0);
    SendMessageW(target, EM_SETSEL, static_cast<WPARAM>(length), 0);
  }
  SetFocus(target);
  if (selects_all) {
    SendMessageW(target, EM_SCROLLCARET, 0, 0);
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

}  // namespace kartini::window::win32

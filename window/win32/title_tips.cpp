#include "window/win32/title_tips.h"

#include <commctrl.h>

namespace kartini::window::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 0x5449;

// The space a list box leaves beside an item's text, on each side.
constexpr int kItemMargin = 2;

TTTOOLINFOW ToolOf(HWND list) {
  TTTOOLINFOW tool = {};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = list;
  tool.uId = reinterpret_cast<UINT_PTR>(list);
  return tool;
}

}  // namespace

TitleTips::TitleTips(HWND list)
    : list_(list),
      tooltip_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, list,
                               nullptr, nullptr, nullptr)) {
  if (tooltip_ == nullptr) {
    return;
  }
  // The tooltip writes in the list's own font, which has the Cyrillic letters of the titles.
  SendMessageW(tooltip_, WM_SETFONT, SendMessageW(list_, WM_GETFONT, 0, 0), FALSE);
  TTTOOLINFOW tool = ToolOf(list_);
  tool.lpszText = text_.data();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SetWindowSubclass(list_, &TitleTips::ListProcedure, kSubclassId,
                    reinterpret_cast<DWORD_PTR>(this));
}

TitleTips::~TitleTips() {
  if (IsWindow(list_)) {
    RemoveWindowSubclass(list_, &TitleTips::ListProcedure, kSubclassId);
  }
  if (IsWindow(tooltip_)) {
    DestroyWindow(tooltip_);
  }
}

std::wstring TitleTips::CutOffText(int item) const {
  const LRESULT length = SendMessageW(list_, LB_GETTEXTLEN, static_cast<WPARAM>(item), 0);
  if (item < 0 || length == LB_ERR) {
    return {};
  }
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(SendMessageW(list_, LB_GETTEXT, static_cast<WPARAM>(item),
                                                    reinterpret_cast<LPARAM>(text.data()))));
  HDC dc = GetDC(list_);
  const HGDIOBJ old_font =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list_, WM_GETFONT, 0, 0)));
  SIZE extent = {};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, old_font);
  ReleaseDC(list_, dc);
  RECT client = {};
  GetClientRect(list_, &client);
  return extent.cx + 2 * kItemMargin > client.right ? text : std::wstring();
}

void TitleTips::SetTipText(const std::wstring& text) {
  text_ = text;
  TTTOOLINFOW tool = ToolOf(list_);
  tool.lpszText = text_.data();
  SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TitleTips::OnMouseMove(POINT point) {
  const LRESULT hit = SendMessageW(list_, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
  // The high word is set when the point lies below the last item.
  const int item = HIWORD(hit) != 0 ? -1 : static_cast<int>(LOWORD(hit));
  if (item == item_) {
    return;
  }
  item_ = item;
  // A new title: the old tip goes, and the new one, if any, comes after the usual pause.
  SendMessageW(tooltip_, TTM_POP, 0, 0);
  SetTipText(CutOffText(item));
}

LRESULT CALLBACK TitleTips::ListProcedure(HWND list, UINT message, WPARAM wparam, LPARAM lparam,
                                          UINT_PTR, DWORD_PTR tips_address) {
  auto* tips = reinterpret_cast<TitleTips*>(tips_address);
  if (message == WM_MOUSEMOVE) {
    tips->OnMouseMove({static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))});
  } else if (message == WM_MOUSEWHEEL || message == WM_VSCROLL) {
    // The titles move under the mouse: the tip goes, and the next move finds the title now
    // under it.
    tips->item_ = -1;
    SendMessageW(tips->tooltip_, TTM_POP, 0, 0);
  }
  return DefSubclassProc(list, message, wparam, lparam);
}

}  // namespace kartini::window::win32

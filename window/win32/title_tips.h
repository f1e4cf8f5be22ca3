// Some painting titles are wider than the painting list, which cuts them off. Resting the mouse
// on such a title shows the whole title in a tooltip; titles that fit show none.
#pragma once

#include <windows.h>

#include <string>

namespace kartini::window::win32 {

class TitleTips {
 public:
  // The list must live at least as long as this object.
  explicit TitleTips(HWND list);
  ~TitleTips();
  TitleTips(const TitleTips&) = delete;
  TitleTips& operator=(const TitleTips&) = delete;

  HWND Tooltip() const { return tooltip_; }

 private:
  static LRESULT CALLBACK ListProcedure(HWND list, UINT message, WPARAM wparam, LPARAM lparam,
                                        UINT_PTR id, DWORD_PTR tips_address);
  void OnMouseMove(POINT point);
  // The item's whole text when the list cannot show it all; empty when it fits.
  std::wstring CutOffText(int item) const;
  void SetTipText(const std::wstring& text);

  HWND list_;
  HWND tooltip_;
  int item_ = -1;
  std::wstring text_;
};

}  // namespace kartini::window::win32

/*
 * Centres a window in the work area without resizing it or changing its Z order or activation.
 */
#include "window/win32/placement.h"

namespace kartini::window::win32 {

void CentreInWorkArea(HWND window) {
  RECT work_area = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work_area, 0);
  RECT frame = {};
  GetWindowRect(window, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // Example: a 1000-wide work area at 0 and a 1200-wide window give left -100, which the clamp
  // below turns into 0.
  const int left = work_area.left + (work_area.right - work_area.left - width) / 2;
  const int top = work_area.top + (work_area.bottom - work_area.top - height) / 2;
  SetWindowPos(window, nullptr, left < work_area.left ? work_area.left : left,
               top < work_area.top ? work_area.top : top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kartini::window::win32

/*
 * Reports high contrast as on only when the system query succeeds and its flags include
 * HCF_HIGHCONTRASTON.
 */
#include "window/win32/high_contrast.h"

#include <windows.h>

namespace kartini::window::win32 {

bool SystemHighContrast() {
  HIGHCONTRASTW high_contrast = {};
  high_contrast.cbSize = sizeof(high_contrast);
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(high_contrast), &high_contrast, 0) &&
         (high_contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace kartini::window::win32

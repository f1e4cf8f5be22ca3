// Whether the user has asked Windows for high contrast (in its accessibility settings): then the
// window drops the table's fixed colours for the system's, which the user's scheme chose.
#pragma once

namespace kartini::window::win32 {

// How the window learns whether high contrast is on; asked when the window is made and again
// whenever Windows says that a setting or the system's colours changed.
using HighContrastQuery = bool (*)();

// What Windows says (SPI_GETHIGHCONTRAST): the program's own answer.
bool SystemHighContrast();

}  // namespace kartini::window::win32

// The program needs a display. Without one, the toolkit would abort with advice to reinstall;
// the program says what is wrong instead and exits with status 1.
#pragma once

namespace kartini::app {

// False, after printing the reason to standard error, when the toolkit is bound for the X11 or
// Wayland display and the environment names none.
bool DisplayNamed(int argc, char** argv);

// Where both an X server and a Wayland compositor are offered, and the user chose no platform
// (QT_QPA_PLATFORM, -platform), shows the window on the X server.
void PreferX11WhereOffered(int argc, char** argv);

// Turns the toolkit's fatal failure to start its platform plugin into one line that says what
// failed (a display that cannot be opened, a plugin that is missing or would not start) and exit
// status 1, instead of the toolkit's abort with its advice to reinstall. Call it before the
// QApplication is created.
void ReportUnopenableDisplay();

// False, after saying so on standard error, when the toolkit finds no font to draw the window's
// Cyrillic letters with. Call it once the QApplication exists.
bool FontFound();

}  // namespace kartini::app

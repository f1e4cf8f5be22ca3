// The program needs a display. Without one, the toolkit would abort with advice to reinstall;
// the program says what is wrong instead and exits with status 1.
#pragma once

namespace kartini::app {

// False, after printing the reason to standard error, when the toolkit is bound for the X11 or
// Wayland display and the environment names none.
bool DisplayNamed(int argc, char** argv);

// Turns the toolkit's fatal "no display" into one clear line and exit status 1, for a display
// that is named but cannot be opened.
void ReportUnopenableDisplay();

}  // namespace kartini::app

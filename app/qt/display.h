// The program needs a display. Before the toolkit starts, the environment is checked for one the
// toolkit can reach; without one, the toolkit would abort with advice to reinstall (and the
// display libraries would add lines of their own), so the program says what is wrong instead, in
// one line, and exits with status 1.
#pragma once

namespace kartini::app::qt {

// What the messages about a display advise.
inline constexpr const char* kDisplayAdvice =
    "start kartini from a graphical desktop session, or set DISPLAY to a running X server "
    "(for example DISPLAY=:0)";

// False, after printing the reason to standard error, when the toolkit is bound for the X11 or
// Wayland display and the environment names none, or names a Wayland display that nothing
// answers on.
bool DisplayNamed(int argc, char** argv);

// Where both an X server and a Wayland compositor are offered, and the user chose no platform
// (QT_QPA_PLATFORM, -platform), shows the window on the X server.
void PreferX11WhereOffered(int argc, char** argv);

}  // namespace kartini::app::qt

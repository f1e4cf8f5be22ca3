// When the toolkit cannot start after all, one line that says what failed and exit status 1,
// instead of the toolkit's abort with its advice to reinstall and the lines the display libraries
// write of their own.
#pragma once

namespace kartini::app::qt {

// Turns the toolkit's fatal failure to start its platform plugin into one line that says what
// failed (a display that cannot be opened or refused the connection, a plugin that is missing or
// would not start) and exit status 1. Until the plugin has started, what the toolkit and the
// libraries under it say is held back, and passed on once it is known that the start succeeded.
// Call it before the QApplication is created.
void ReportStartFailure();

// False, after saying so on standard error, when the toolkit finds no font to draw the window's
// Cyrillic letters with. Call it once the QApplication exists.
bool FontFound();

}  // namespace kartini::app::qt

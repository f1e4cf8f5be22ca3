// What must hold in the main window between any two user events: either nothing chosen yet and
// the assignment statement shown, or exactly one painter chosen, a title of that painter selected
// and exactly that painter's text in the box; the selection guard down; the hidden controls
// hidden. The expected texts are built here from the catalogue tables, not by the program.
#pragma once

#include <string>

namespace kartini::window::qt {
class MainWindow;
}

namespace kartini::soak {

// Empty when the window is consistent; otherwise what is wrong, in a line.
std::string FindInconsistency(const window::qt::MainWindow& window);

// The text box content for a painter, CR LF line ends, as the catalogue says it must be.
std::string ExpectedResult(int painter);

}  // namespace kartini::soak

#pragma once

namespace kartini::window::qt {

// What the program tells the toolkit about itself, and the look its window is drawn in. Call it
// before the QApplication is created.
void PrepareApplication();

}  // namespace kartini::window::qt

// What a test reads of kartini's main window through its handle, with the messages any program may
// send: the same whether the window lives in the test's own process or in kartini.exe.
#pragma once

#include <windows.h>

#include <string>

#include "tests/support/chosen_painter.h"
#include "window/window_layout.h"

namespace kartini::testing {

HWND ControlOf(HWND main_window, window::ControlName name, int index);
// The control's text, asked for with WM_GETTEXT.
std::string TextOf(HWND control);
// The painter button that shows the mark; kNoPainter or kSeveralPainters.
int ChosenPainterOf(HWND main_window);
// The position of the title selected in the painting list; -1 when none is.
int SelectedTitleOf(HWND main_window);
// The text of a list box's item, asked for with LB_GETTEXT.
std::string ListItemTextOf(HWND list, int position);

}  // namespace kartini::testing

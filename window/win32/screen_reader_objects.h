// What Windows' screen readers (through MSAA) learn of each control: the name a sighted user reads
// beside it, and for a painter button its caption, role and whether it is chosen.
//
// Windows' own objects name a list or an edit after the label created just before it, which the
// creation order provides; but a control without a label of its own (the result box) gets no name
// that way, and Wine's objects name neither, nor tell a chosen option button from another. So the
// control answers WM_GETOBJECT itself with Windows' standard object, corrected where it falls
// short. COM carries the objects to the screen reader: see com_apartment.h.
#pragma once

#include <windows.h>

#include <string_view>

#include "window/window_layout.h"

namespace kartini::window::win32 {

// Makes the control answer screen readers for the table's definition, where the standard object
// needs correcting (an accessible name of the table's, or an option button); does nothing for
// the others.
void DescribeToScreenReaders(HWND control, const ControlSpec& definition);

// Makes the control an alert to screen readers, whose name is its text.
void DescribeAsAlert(HWND control);

}  // namespace kartini::window::win32

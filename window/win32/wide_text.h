// The program keeps its texts in UTF-8; the Win32 controls take and give UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace kartini::window::win32 {

std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);

}  // namespace kartini::window::win32

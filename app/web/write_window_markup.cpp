// Writes the window's markup to the file MARKUP and the style sheet that places its controls to the
// file STYLE, for the build to put into the site's page: run under node while the site is built, so
// that the page and the program take the window from the same table.
//   kartini_write_window_markup MARKUP STYLE
#include <cstdio>
#include <string>

#include "window/web/window_markup.h"

namespace {

bool Write(const char* path, const std::string& text) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) {
    std::perror(path);
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: kartini_write_window_markup MARKUP STYLE\n", stderr);
    return 2;
  }
  const bool written = Write(argv[1], kartini::window::web::WriteWindowMarkup(1)) &&
                       Write(argv[2], kartini::window::web::WriteWindowStyle());
  return written ? 0 : 1;
}

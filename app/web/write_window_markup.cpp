// Writes the window's markup to the file FILE, for the build to put into the site's page: run under
// node while the site is built, so that the page and the program take the window from the same
// table.
//   kartini_write_window_markup FILE
#include <cstdio>
#include <string>

#include "window/web/window_markup.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: kartini_write_window_markup FILE\n", stderr);
    return 2;
  }
  const std::string markup = kartini::window::web::WriteWindowMarkup(1);
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fwrite(markup.data(), 1, markup.size(), file) == markup.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}

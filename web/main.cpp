// The web edition's entry: builds the window into the page's stage and leaves it to the page's
// events; the window lives as long as the page.
#include <emscripten/val.h>

#include <string>

#include "web/web_window.h"

int main() {
  using emscripten::val;
  const val document = val::global("document");
  static kartini::window::WebWindow window(
      document.call<val>("getElementById", std::string("kartini")));
  // Scripts and tests that wait for the page know from this that its controls answer.
  document["documentElement"]["dataset"].set("kartini", "ready");
  return 0;
}

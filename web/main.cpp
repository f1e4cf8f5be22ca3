// The web edition's entry: makes the window that the page comes with answer, and leaves it to the
// page's events; the window lives as long as the page. The page loads this script without waiting
// for it and shows the window meanwhile, so the script may start before the page is all read.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "web/web_window.h"

namespace {

using emscripten::val;

// Also the listener of the page's DOMContentLoaded, which hands it the event.
void Start(val /*event*/) {
  const val document = val::global("document");
  static kartini::window::WebWindow window(
      document.call<val>("getElementById", std::string("kartini")));
  // Scripts and tests that wait for the page know from this that its controls answer.
  document["documentElement"]["dataset"].set("kartini", "ready");
}

EMSCRIPTEN_BINDINGS(kartini_web_main) {
  emscripten::function("kartiniStart", &Start);
}

}  // namespace

int main() {
  const val document = val::global("document");
  if (document["readyState"].as<std::string>() == "loading") {
    document.call<void>("addEventListener", std::string("DOMContentLoaded"),
                        val::module_property("kartiniStart"));
  } else {
    Start(val::undefined());
  }
  return 0;
}

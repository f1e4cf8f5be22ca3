// The web edition's entry: makes the window that the page comes with answer, and leaves it to the
// page's events; the window lives as long as the page. The page runs this script after the
// window's markup, so the window is there, and the page shows it meanwhile.
#include <string>

#include "window/web/js_value.h"
#include "window/web/web_window.h"

int main() {
  using kartini::window::web::Js;
  const Js document = Js::global("document");
  static kartini::window::web::WebWindow window(
      document.call<Js>("getElementById", std::string("kartini")));
  // Scripts and tests that wait for the page know from this that its controls answer.
  document["documentElement"]["dataset"].set("kartini", "ready");
  return 0;
}

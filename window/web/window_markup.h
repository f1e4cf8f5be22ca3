// The web window as markup, made from the window table alone. The build writes it into the site's
// index.html, so that the page shows the window and its controls work before any script has run;
// the page's program finds the controls in it and makes them answer.
#pragma once

#include <string>

namespace kartini::window::web {

// The window's element, class "kartini-window", with every control in it; each control's element
// carries the control's id (ControlId) as data-control. `id` tells this window's element
// ids and radio group apart from any other window's on the page.
std::string WriteWindowMarkup(int id);

// The style sheet that places the window's controls and gives them the table's colours and font:
// one rule for the window and one for each control, found by its data-control (a painter's button,
// the label around its radio button, by its place in the frame). Every window's markup shares it;
// the build writes it into the site's page before kartini.css.
std::string WriteWindowStyle();

}  // namespace kartini::window::web

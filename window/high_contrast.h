// Whether the desktop asks for high contrast, and the colours a window then shows instead of the
// window table's: black on white, or white on black. Standard library only; each toolkit reads the
// desktop's settings its own way and hands them over here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "window/window_layout.h"

namespace kartini::window {

enum class HighContrast {
  kOff,           // the window table's colours
  kBlackOnWhite,  // GNOME's HighContrast theme, or its accessibility switch
  kWhiteOnBlack,  // the HighContrastInverse theme
};

// What a Linux desktop says about its look. Empty or nothing where the desktop says nothing.
struct DesktopLook {
  // GTK_THEME, which GTK honours before any setting: "Name" or "Name:variant".
  std::string gtk_theme_variable;
  // GNOME's org.gnome.desktop.a11y.interface high-contrast.
  std::optional<bool> high_contrast_switch;
  // GNOME's org.gnome.desktop.interface gtk-theme.
  std::string gtk_theme_setting;
};

// The theme GTK shows is the variable's when it is set, the setting's otherwise. A theme named
// HighContrast asks for black on white (its dark variant, "HighContrast:dark", for white on
// black), one named HighContrastInverse for white on black; under any other theme the
// accessibility switch asks for black on white.
HighContrast HighContrastAskedFor(const DesktopLook& look);

// Text on every background reads at this much or better under high contrast.
inline constexpr double kHighContrastText = 7.0;

struct HighContrastColours {
  Rgb field;           // behind every control and the window
  Rgb text;            // every caption, title and line, and the lines of the controls
  Rgb selection;       // the selected title's fill, with the focus or without it
  Rgb selection_text;  // the selected title on it
  Rgb focus;           // the frame inside the selected title while the list has the focus
};

// The colours for a high contrast that is asked for; for kOff, those of kBlackOnWhite.
HighContrastColours HighContrastColoursFor(HighContrast contrast);

}  // namespace kartini::window

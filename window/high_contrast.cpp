#include "window/high_contrast.h"

namespace kartini::window {

namespace {

// What a GTK theme's name, with or without its variant, asks for.
HighContrast AskedByTheme(std::string_view theme) {
  const std::size_t colon = theme.find(':');
  const std::string_view name = theme.substr(0, colon);
  const std::string_view variant =
      colon == std::string_view::npos ? std::string_view() : theme.substr(colon + 1);
  if (name == "HighContrastInverse") {
    return HighContrast::kWhiteOnBlack;
  }
  if (name == "HighContrast") {
    return variant == "dark" ? HighContrast::kWhiteOnBlack : HighContrast::kBlackOnWhite;
  }
  return HighContrast::kOff;
}

}  // namespace

HighContrast HighContrastAskedFor(const DesktopLook& look) {
  const std::string_view theme =
      look.gtk_theme_variable.empty() ? look.gtk_theme_setting : look.gtk_theme_variable;
  if (const HighContrast by_theme = AskedByTheme(theme); by_theme != HighContrast::kOff) {
    return by_theme;
  }
  return look.high_contrast_switch.value_or(false) ? HighContrast::kBlackOnWhite
                                                   : HighContrast::kOff;
}

HighContrastColours HighContrastColoursFor(HighContrast contrast) {
  constexpr Rgb kBlack = {0, 0, 0};
  constexpr Rgb kWhite = {255, 255, 255};
  // The selection is the text's colour, its title the field's; the focus, a frame of the field's
  // colour inside it.
  if (contrast == HighContrast::kWhiteOnBlack) {
    return {.field = kBlack,
            .text = kWhite,
            .selection = kWhite,
            .selection_text = kBlack,
            .focus = kBlack};
  }
  return {.field = kWhite,
          .text = kBlack,
          .selection = kBlack,
          .selection_text = kWhite,
          .focus = kWhite};
}

}  // namespace kartini::window

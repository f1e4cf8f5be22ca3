// How well two colours stand apart, as readability guidelines (WCAG 2) reckon it, and the
// contrasts every window keeps. Standard library only, so that every toolkit can share it.
#pragma once

#include "window/window_layout.h"

namespace kartini::window {

// A colour in the screen's sRGB, each channel from 0 to 1: a toolkit that mixes colours holds
// more steps than the 256 of an Rgb.
struct Colour {
  double red;
  double green;
  double blue;
};

constexpr Colour ToColour(Rgb rgb) {
  return {rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0};
}

// From 0 (black) to 1 (white).
double RelativeLuminance(Colour colour);

// From 1 (the same) to 21 (black on white); the order of the two does not matter.
double ContrastRatio(Colour a, Colour b);
inline double ContrastRatio(Rgb a, Rgb b) {
  return ContrastRatio(ToColour(a), ToColour(b));
}

// What every window keeps: text against its background, and what shows a state (the selection,
// the focus) against what surrounds it.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kIndicatorContrast = 3.0;

// A window that mixes colours of its own aims this much higher, so that rounding them to the
// screen's 8 bits a channel cannot take them below the contrasts above.
inline constexpr double kRoundingMargin = 1.1;

}  // namespace kartini::window

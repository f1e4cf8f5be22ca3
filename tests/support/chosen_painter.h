// What every toolkit's tests say of the painter group's marks when no single button shows one.
// A header of its own, without GoogleTest, so that each toolkit's test support can include it.
#pragma once

namespace kartini::testing {

// A test's reading of the painter group: the number of the one button that shows the mark, or
// one of these.
inline constexpr int kNoPainter = -1;
inline constexpr int kSeveralPainters = -2;

}  // namespace kartini::testing

#include "tests/window/qt/soak/soak_run.h"

#include <QApplication>

#include "tests/window/qt/soak/consistency_check.h"
#include "tests/window/qt/soak/random_input.h"
#include "tests/window/qt/window_driver.h"
#include "window/qt/application_setup.h"
#include "window/qt/main_window.h"

namespace kartini::soak {

void PrepareToolkit() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  window::qt::PrepareApplication();
}

bool ShowForInput(window::qt::MainWindow& window) {
  // Type-ahead in the list joins letters typed within an interval of wall-clock time; a
  // negative interval makes every letter a search of its own, so that a seed replays exactly
  // however fast the machine runs it.
  QApplication::setKeyboardInputInterval(-1);
  return window::qt::testing::ShowActive(window);
}

std::optional<SoakFailure> RunSoak(window::qt::MainWindow& window, std::uint64_t seed, long events,
                                   const std::function<void(long done)>& after_each) {
  if (std::string problem = FindInconsistency(window); !problem.empty()) {
    return SoakFailure{seed, 0, "none (start)", problem};
  }
  RandomInput input(window, seed);
  for (long number = 1; number <= events; ++number) {
    const std::string event = input.Next();
    if (std::string problem = FindInconsistency(window); !problem.empty()) {
      return SoakFailure{seed, number, event, problem};
    }
    if (after_each) {
      after_each(number);
    }
  }
  return std::nullopt;
}

std::string Describe(const SoakFailure& failure) {
  return "seed " + std::to_string(failure.seed) + ", event " +
         std::to_string(failure.event_number) + " (" + failure.event + "): " + failure.problem;
}

}  // namespace kartini::soak

// A random-input run against the main window: seeded events, and the consistency check after
// each one. Shared by the test suite's short run and the long run of scripts/soak.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kartini::window::qt {
class MainWindow;
}

namespace kartini::soak {

struct SoakFailure {
  std::uint64_t seed;
  long event_number;  // 0 is the state before any event
  std::string event;
  std::string problem;
};

// Before the QApplication exists: the offscreen platform, and the program's own application
// setup.
void PrepareToolkit();

// Shows and activates the window, so that keys go where a user's would; false if the platform
// never made it the active window.
[[nodiscard]] bool ShowForInput(window::qt::MainWindow& window);

// Runs `events` random events, stopping at the first that leaves the window inconsistent.
std::optional<SoakFailure> RunSoak(window::qt::MainWindow& window, std::uint64_t seed, long events,
                                   const std::function<void(long done)>& after_each = {});

// "seed S, event N (what): problem", enough to replay the run.
std::string Describe(const SoakFailure& failure);

}  // namespace kartini::soak

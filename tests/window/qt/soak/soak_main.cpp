// The long random-input run: kartini_soak [--seed S] [--events N] [--rss-after N]
// Prints the resident memory after --rss-after events and after the last one, so that
// scripts/soak can tell whether memory stays flat. Exits 1, naming the seed and the event, when
// an event leaves the window inconsistent.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/window/qt/soak/soak_run.h"
#include "window/qt/main_window.h"

namespace {

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) {
      return std::strtol(line.c_str() + 6, nullptr, 10);
    }
  }
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::uint64_t seed = 1;
  long events = 100000;
  long rss_after = 1000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--seed") {
      seed = std::strtoull(value, nullptr, 10);
    } else if (name == "--events") {
      events = std::strtol(value, nullptr, 10);
    } else if (name == "--rss-after") {
      rss_after = std::strtol(value, nullptr, 10);
    } else {
      std::fprintf(stderr, "usage: kartini_soak [--seed S] [--events N] [--rss-after N]\n");
      return 2;
    }
  }

  kartini::soak::PrepareToolkit();
  QApplication application(argc, argv);
  kartini::window::qt::MainWindow window;
  if (!kartini::soak::ShowForInput(window)) {
    std::fprintf(stderr, "kartini_soak: the window never became active\n");
    return 1;
  }

  long early_rss = -1;
  const auto failure = kartini::soak::RunSoak(window, seed, events, [&](long done) {
    if (done == rss_after) {
      early_rss = ResidentKilobytes();
    }
  });
  if (failure) {
    std::printf("FAILED at %s\n", kartini::soak::Describe(*failure).c_str());
    return 1;
  }
  const long final_rss = ResidentKilobytes();
  std::printf("seed %llu: %ld events, every one left the window consistent\n",
              static_cast<unsigned long long>(seed), events);
  std::printf("resident memory after %ld events: %ld kB\n", rss_after, early_rss);
  std::printf("resident memory after %ld events: %ld kB\n", events, final_rss);
  return 0;
}

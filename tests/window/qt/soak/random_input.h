// Random mouse and keyboard events inside the main window, delivered in-process the way the
// toolkit delivers a user's: clicks and double clicks anywhere, the wheel, the navigation keys,
// Tab and Shift+Tab, Space, Latin and Cyrillic letters, and Ctrl+V after a click into the text
// box. The same seed gives the same events.
#pragma once

#include <cstdint>
#include <random>
#include <string>

class QPoint;
class QWidget;

namespace kartini::window::qt {
class MainWindow;
}

namespace kartini::soak {

class RandomInput {
 public:
  RandomInput(window::qt::MainWindow& window, std::uint64_t seed);

  // Delivers one event and lets the window handle it; returns what it was, for a failure report.
  std::string Next();

 private:
  QPoint AnyPoint();
  QPoint PointIn(const QWidget& control);
  std::string Click(QPoint at, bool twice);
  std::string Wheel(QPoint at);
  std::string Key();
  std::string Letter();
  std::string PasteIntoTextBox();

  window::qt::MainWindow& window_;
  std::mt19937_64 random_;
};

}  // namespace kartini::soak

// From a click to the text box showing the new text, in-process on the offscreen platform: the
// painter button's or the title's click is delivered, and the clock stops once the text box has
// been repainted with the result. Prints the median and the 90th percentile of each.
//   click_to_screen [ROUNDS]
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "tests/window/qt/window_driver.h"
#include "window/qt/application_setup.h"
#include "window/qt/list_box.h"
#include "window/qt/main_window.h"

namespace {

// Notes each paint of the text box's visible area.
class PaintWatch : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted = true;
    }
    return QObject::eventFilter(watched, event);
  }
};

// Milliseconds from the click to the end of the paint that follows it.
std::vector<double> Time(int rounds, PaintWatch& watch, const std::function<void(int)>& click) {
  std::vector<double> milliseconds;
  for (int round = 0; round < rounds; ++round) {
    QCoreApplication::processEvents();
    watch.painted = false;
    QElapsedTimer clock;
    clock.start();
    click(round);
    while (!watch.painted) {
      QCoreApplication::processEvents();  // the paint runs in here, so it is over once seen
    }
    milliseconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  return milliseconds;
}

void Report(const char* what, std::vector<double> milliseconds) {
  std::sort(milliseconds.begin(), milliseconds.end());
  const auto at = [&](double share) {
    return milliseconds[static_cast<std::size_t>(share *
                                                 static_cast<double>(milliseconds.size() - 1))];
  };
  std::printf("%-14s median %.3f ms  p90 %.3f ms  (%zu clicks)\n", what, at(0.5), at(0.9),
              milliseconds.size());
}

}  // namespace

int main(int argc, char* argv[]) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 500;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  kartini::window::qt::PrepareApplication();
  QApplication application(argc, argv);
  kartini::window::qt::MainWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    return 1;
  }
  PaintWatch watch;
  window.Text1(0)->viewport()->installEventFilter(&watch);

  // Goya and Dürer in turn, so that every click changes the text and scrolls the list.
  Report("painter click", Time(rounds, watch, [&](int round) {
           kartini::window::qt::testing::ClickPainter(window, round % 2 == 0 ? 15 : 0);
         }));

  // Two titles of different painters, both in view once the list is back at its top, so that
  // the click needs no scrolling first.
  window.List1(0)->scrollToTop();
  QCoreApplication::processEvents();
  Report("title click", Time(rounds, watch, [&](int round) {
           kartini::window::qt::testing::ClickTitle(window, round % 2 == 0 ? 1 : 3);
         }));
  return 0;
}

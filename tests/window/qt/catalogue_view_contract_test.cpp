// The rules every main window keeps, run against the Qt window on the offscreen platform.
#include <QAbstractItemView>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <memory>
#include <optional>

#include "tests/support/main_window_promises.h"
#include "tests/window/qt/window_driver.h"
#include "window/qt/main_window.h"

namespace kartini::testing {
namespace {

using window::qt::MainWindow;
namespace driver = window::qt::testing;

// Adapts the Qt MainWindow to the typed suites instantiated below: each test builds a fresh
// window, shows and activates it in the constructor, and reaches it only through these methods.
class QtWindowAdapter {
 public:
  QtWindowAdapter() : window_(std::make_unique<MainWindow>()) {
    EXPECT_TRUE(driver::ShowActive(*window_));
  }

  browser::CatalogueView& View() { return *window_; }
  const browser::SelectionState& State() const { return window_->SelectionState(); }

  int ChosenPainter() const { return driver::ChosenPainter(*window_); }

  bool TitleInView(int position) const { return driver::TitleInView(*window_, position); }

  // Posted events are sent first, then the loop drains anything else pending, so queued updates
  // land before a test looks.
  void DeliverPendingEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }

  void UserClicksPainter(int number) { driver::ClickPainter(*window_, number); }
  void UserClicksTitle(int position) { driver::ClickTitle(*window_, position); }

  bool OutputHasVerticalScrollBar() const {
    return window_->Text1(0)->verticalScrollBar()->isVisible();
  }

  // Scans columns left to right, and a column counts as inked once any pixel differs from the
  // label's background. For example, a 100-pixel grab inked in columns 4 to 90 gives margins 4 and
  // 9. A label with no ink gives nothing.
  std::optional<InkMargins> LabelInkMargins(int index) const {
    QLabel* label = window_->Label1(index);
    const QImage drawn = label->grab().toImage();
    const QColor background = label->palette().color(label->backgroundRole());
    int first = -1;
    int last = -1;
    for (int x = 0; x < drawn.width(); ++x) {
      for (int y = 0; y < drawn.height(); ++y) {
        if (drawn.pixelColor(x, y) != background) {
          first = first < 0 ? x : first;
          last = x;
          break;
        }
      }
    }
    if (first < 0) {
      return std::nullopt;
    }
    return InkMargins{first, drawn.width() - 1 - last};
  }

 private:
  std::unique_ptr<MainWindow> window_;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, CatalogueViewContract, QtWindowAdapter);
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, MainWindowPromises, QtWindowAdapter);

}  // namespace kartini::testing

// The rules every main window keeps, run against the Qt window on the offscreen platform.
#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <optional>

#include "tests/support/main_window_promises.h"
#include "tests/window/window_driver.h"
#include "window/qt/list_box.h"
#include "window/qt/main_window.h"

namespace kartini::testing {
namespace {

using window::qt::MainWindow;

class QtWindowAdapter {
 public:
  QtWindowAdapter() : window_(std::make_unique<MainWindow>()) {
    window_->show();
    // Deprecated from Qt 6.5 (Debian 13) for QWidget::activateWindow(), which activates the
    // window only once the platform answers; the tests need it active at once.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window_.get());
    QT_WARNING_POP
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  browser::CatalogueView& View() { return *window_; }
  const browser::SelectionState& State() const { return window_->SelectionState(); }

  int ChosenPainter() const {
    int chosen = kNoPainter;
    for (int number = 0; number < static_cast<int>(catalogue::kPainterCount); ++number) {
      if (window_->Option1(number)->isChecked()) {
        chosen = chosen == kNoPainter ? number : kSeveralPainters;
      }
    }
    return chosen;
  }

  bool TitleInView(int position) const {
    const window::qt::ListBox* list = window_->List1(0);
    // Whole in the list's height; items are as wide as the list, scroll bar or not.
    const QRect item = list->visualItemRect(list->item(position));
    return item.isValid() && item.top() >= 0 && item.bottom() < list->viewport()->height();
  }

  void DeliverPendingEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }

  void UserClicksPainter(int number) { window::qt::testing::ClickPainter(*window_, number); }
  void UserClicksTitle(int position) { window::qt::testing::ClickTitle(*window_, position); }

  bool OutputHasVerticalScrollBar() const {
    return window_->Text1(0)->verticalScrollBar()->isVisible();
  }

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

// The events a screen reader receives from the window, taken where the toolkit hands them to its
// platform bridge: what it is told has the keyboard focus after each gesture, and which results
// it is told. A screen reader follows these events rather than the states it could ask for: one
// focus event for a title while the keyboard stays on a painter button, and it reads the list as
// though the pupil had gone there.
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "tests/window/qt/accessibility/spoken_results.h"
#include "tests/window/qt/window_driver.h"
#include "window/qt/accessibility/announcer.h"
#include "window/qt/list_box.h"
#include "window/qt/main_window.h"

// Test failures print texts as they read.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace kartini::window::qt {
namespace {

struct Received {
  QAccessible::Event type;
  QObject* object;
  int child;     // the title, for an event about a list's title; -1 otherwise
  QString name;  // what the object or title was called when the event came
};

// Where the update handler, a plain function, writes; set while a test runs.
std::vector<Received>* recording = nullptr;

void Receive(QAccessibleEvent* event) {
  if (recording == nullptr) {
    return;
  }
  QString name;
  const QAccessible::Event type = event->type();
  if (type == QAccessible::Focus || type == QAccessible::ObjectShow ||
      type == QAccessible::NameChanged) {
    if (QAccessibleInterface* about = event->accessibleInterface()) {
      name = about->text(QAccessible::Name);
    }
  }
  recording->push_back({type, event->object(), event->child(), name});
}

// No platform bridge: the events stop at the handler, as in the toolkit's own tests.
void KeepRootObject(QObject*) {}

using spoken::PositionOf;

class ScreenReaderEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    recording = &received_;
    QAccessible::installUpdateHandler(Receive);
    QAccessible::installRootObjectHandler(KeepRootObject);
    // As when a screen reader is running: the toolkit sends its events only then.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    window_ = std::make_unique<MainWindow>();
    ASSERT_TRUE(testing::ShowActive(*window_));
    QTest::qWait(static_cast<int>(2 * Announcer::kDelay.count()));
    received_.clear();
  }

  void TearDown() override {
    window_.reset();
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::installRootObjectHandler(nullptr);
    recording = nullptr;
  }

  QListWidget* List() const { return window_->List1(0); }

  // The control or title an event is about, as the tests name them.
  QString Describe(const Received& event) const {
    if (event.object == List() && event.child >= 0) {
      return QStringLiteral("title ") + List()->item(event.child)->text();
    }
    if (event.object == List()) {
      return QStringLiteral("list");
    }
    if (event.object == window_->Text1(0)) {
      return QStringLiteral("text");
    }
    for (int number = 0; number < static_cast<int>(catalogue::kPainterCount); ++number) {
      if (event.object == window_->Option1(number)) {
        return QStringLiteral("painter %1").arg(number);
      }
    }
    return QStringLiteral("another object");
  }

  // What the screen reader was told had the focus, in order, since the last call.
  QStringList FocusEvents() {
    QStringList focus;
    for (const Received& event : received_) {
      if (event.type == QAccessible::Focus) {
        focus << Describe(event);
      }
    }
    return focus;
  }

  // The results the screen reader was told since the last call: each time the announcer came
  // into view, what it said.
  QStringList Announcements() const {
    QStringList told;
    for (const Received& event : received_) {
      if (event.type == QAccessible::ObjectShow &&
          qobject_cast<Announcer*>(event.object) != nullptr) {
        told << event.name;
      }
    }
    return told;
  }

  // Lets every event of a gesture come: the queued focus report of a list that takes the focus,
  // and an announcement's wait.
  void LetEventsCome() { QTest::qWait(static_cast<int>(3 * Announcer::kDelay.count())); }

  std::unique_ptr<MainWindow> window_;
  std::vector<Received> received_;
};

// After each gesture the screen reader is told that exactly this has the focus, in this order.
TEST_F(ScreenReaderEvents, FocusEventsFollowTheKeyboardFocusOnly) {
  struct Step {
    const char* gesture;
    std::function<void(MainWindow&)> act;
    QStringList focus;
  };
  const std::vector<Step> steps = {
      // The click selects Goya's last title in the list, which keeps no focus.
      {"click on Goya",
       [](MainWindow& w) { testing::ClickPainter(w, 15); },
       {QStringLiteral("painter 15")}},
      {"Tab into the list",
       [](MainWindow&) { testing::PressKey(Qt::Key_Tab); },
       {QStringLiteral("list"), QStringLiteral("title Семейството на Карлос IV")}},
      {"Up in the list",
       [](MainWindow&) { testing::PressKey(Qt::Key_Up); },
       {QStringLiteral("title Селяни, ядящи картофи")}},
      // Van Gogh's title chose van Gogh, where Shift+Tab enters the group.
      {"Shift+Tab to the painter group",
       [](MainWindow&) { testing::PressKey(Qt::Key_Backtab, Qt::ShiftModifier); },
       {QStringLiteral("painter 2")}},
      {"Down in the painter group",
       [](MainWindow&) { testing::PressKey(Qt::Key_Down); },
       {QStringLiteral("painter 3")}},
      {"click on Мона Лиза",
       [](MainWindow& w) { testing::ClickTitle(w, PositionOf("Мона Лиза")); },
       {QStringLiteral("list"), QStringLiteral("title Мона Лиза")}},
      {"Tab to the text box",
       [](MainWindow&) { testing::PressKey(Qt::Key_Tab); },
       {QStringLiteral("text")}},
  };
  for (const Step& step : steps) {
    step.act(*window_);
    LetEventsCome();
    EXPECT_EQ(FocusEvents(), step.focus) << step.gesture;
    received_.clear();
  }
}

// Each choice that changes the text box is told once, with the result as one sentence; a choice
// that leaves the text as it was is not told again.
TEST_F(ScreenReaderEvents, EachNewResultIsToldOnce) {
  struct Step {
    const char* gesture;
    std::function<void(MainWindow&)> act;
    QStringList told;
  };
  const std::vector<Step> steps = {
      {"click on Goya", [](MainWindow& w) { testing::ClickPainter(w, 15); }, {spoken::kGoya}},
      {"click on Голата маха, a title of Goya's",
       [](MainWindow& w) { testing::ClickTitle(w, PositionOf("Голата маха")); },
       {}},
      {"click on Мона Лиза",
       [](MainWindow& w) { testing::ClickTitle(w, PositionOf("Мона Лиза")); },
       {spoken::kLeonardo}},
      {"click on Трите грации",
       [](MainWindow& w) { testing::ClickTitle(w, PositionOf("Трите грации")); },
       {spoken::kRubens}},
      {"Down to Успение на Света Богородица, also Rubens's",
       [](MainWindow&) { testing::PressKey(Qt::Key_Down); },
       {}},
      {"Shift+Tab back to Rubens",
       [](MainWindow&) { testing::PressKey(Qt::Key_Backtab, Qt::ShiftModifier); },
       {}},
      {"Down to Raphael", [](MainWindow&) { testing::PressKey(Qt::Key_Down); }, {spoken::kRaphael}},
      {"Up to Rubens again", [](MainWindow&) { testing::PressKey(Qt::Key_Up); }, {spoken::kRubens}},
  };
  for (const Step& step : steps) {
    step.act(*window_);
    LetEventsCome();
    EXPECT_EQ(Announcements(), step.told) << step.gesture;
    received_.clear();
  }
}

// The text box is named for what it shows, and the screen reader is told when that changes.
TEST_F(ScreenReaderEvents, TheTextBoxIsRenamedOnceAtTheFirstChoice) {
  QPlainTextEdit* box = window_->Text1(0);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Задание"));

  const auto renames = [&] {
    QStringList names;
    for (const Received& event : received_) {
      if (event.type == QAccessible::NameChanged && event.object == box) {
        names << event.name;
      }
    }
    received_.clear();
    return names;
  };
  testing::ClickPainter(*window_, 15);
  EXPECT_EQ(renames(), QStringList{QStringLiteral("Резултат")});
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Резултат"));
  testing::ClickPainter(*window_, 3);
  EXPECT_EQ(renames(), QStringList{}) << "named so already";
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Резултат"));
}

}  // namespace
}  // namespace kartini::window::qt

// The real main window, driven with mouse clicks and keys, checked for what the user sees.
#include "window/qt/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "tests/support/control_rectangles.h"
#include "tests/support/expected_results.h"
#include "tests/window/qt/window_driver.h"
#include "window/qt/list_box.h"
#include "window/window_layout.h"

// Test failures print rectangles as they read.
inline void PrintTo(const QRect& rect, std::ostream* out) {
  *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height()
       << ")";
}

namespace kartini::window::qt {
namespace {

using testing::ClickPainter;
using testing::ClickTitle;
using testing::FocusedWidget;
using testing::PressKey;
using testing::TypeText;

// What the text box shows of a result: its lines, broken where the written text has CR LF.
QString AsShown(const std::string& written) {
  return QString::fromStdString(written).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

constexpr int kPainters = static_cast<int>(catalogue::kPainterCount);

const QString kGoyaShown = AsShown(kartini::testing::kGoyaResult);
const QString kLeonardoShown = AsShown(kartini::testing::kLeonardoResult);

// The one table of control rectangles (tests/support/control_rectangles.json) gives each control's
// place in the client area; a painter button's geometry is within the frame, its place there less
// the frame's. The two hidden controls are the table's only invisible ones.
std::size_t ColumnAt96DotsPerInch() {
  const auto* found = std::find(kartini::testing::kTabledDotsPerInch.begin(),
                                kartini::testing::kTabledDotsPerInch.end(), 96);
  return static_cast<std::size_t>(found - kartini::testing::kTabledDotsPerInch.begin());
}

PixelRect TabledAt96(ControlName name, int index) {
  for (const kartini::testing::ExpectedRectangles& row : kartini::testing::kExpectedRectangles) {
    if (row.name == name && row.index == index) {
      return row.at[ColumnAt96DotsPerInch()];
    }
  }
  ADD_FAILURE() << "no rectangle written for " << NameOf(name) << "(" << index << ")";
  return {};
}

QRect AsQRect(const PixelRect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<MainWindow>();
    ASSERT_TRUE(testing::ShowActive(*window));
  }

  QString Shown() const { return window->Text1(0)->toPlainText(); }
  int Selected() const { return window->SelectedPosition(); }
  int Chosen() const { return testing::ChosenPainter(*window); }
  void ExpectHiddenControlsHidden() const {
    EXPECT_FALSE(window->List1(1)->isVisible());
    EXPECT_FALSE(window->Text1(1)->isVisible());
  }
  bool SelectionInView() const { return testing::TitleInView(*window, Selected()); }

  std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, OpensWithTheAssignmentStatementAndNothingChosen) {
  const QStringList lines = Shown().split(QChar('\n'));
  ASSERT_EQ(lines.size(), 23);  // 22 lines, each ending in a line break
  EXPECT_EQ(lines.front(),
            QString::fromUtf8("Да се реализира проект, представящ междупредметни връзки Рисуване "
                              "(Изобразително изкуство) и Информатика."));
  EXPECT_EQ(lines[2].back(), QChar(' '));
  EXPECT_EQ(lines[20], QString::fromUtf8("Франсиско Гоя."));
  EXPECT_TRUE(lines.back().isEmpty());
  EXPECT_EQ(window->OutputText(), AssignmentStatement());

  EXPECT_EQ(Chosen(), -1);
  EXPECT_EQ(Selected(), -1);
  EXPECT_EQ(FocusedWidget(), window->Text1(0));
  EXPECT_EQ(window->Text1(0)->verticalScrollBar()->value(), 0);
  EXPECT_EQ(window->Text1(0)->textCursor().position(), 0);
  EXPECT_EQ(window->SelectionState().SelectedPainting, 0);
  EXPECT_EQ(window->SelectionState().SelectedPainter, 0);
  EXPECT_EQ(window->SelectionState().SyncGuard, 0);
  ExpectHiddenControlsHidden();
  EXPECT_EQ(window->Text1(1)->toPlainText(),
            QString::fromUtf8("Неприятното в това да си първият, направил нещо по \n"
                              "правилния начин, е, че никой не оценява колко трудно е \n"
                              "било. \n"));
}

TEST_F(MainWindowTest, TitleBarAndFixedSize) {
  EXPECT_EQ(window->windowTitle(),
            QString::fromUtf8("www.example.org Изобразително изкуство - картини"));
  const kartini::testing::ClientSize client =
      kartini::testing::kExpectedClientSize[ColumnAt96DotsPerInch()];
  const QSize size(client.width, client.height);
  EXPECT_EQ(window->size(), size);
  EXPECT_EQ(window->minimumSize(), size);
  EXPECT_EQ(window->maximumSize(), size);
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(window->windowIcon().isNull());
  EXPECT_EQ(window->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
  EXPECT_EQ(QApplication::applicationVersion(), QString("1.0.0.0"));
}

TEST_F(MainWindowTest, OpensInTheCentreOfTheScreen) {
  const QRect screen = window->screen()->availableGeometry();
  EXPECT_EQ(window->geometry().center(), screen.center());
}

// Every control of the window, as realised: parent, rectangle and visibility.
TEST_F(MainWindowTest, EveryControlSitsAtItsPixelRectangle) {
  ASSERT_LT(ColumnAt96DotsPerInch(), kartini::testing::kTabledDotsPerInch.size());
  ASSERT_EQ(kartini::testing::kExpectedRectangles.size(), kControls.size())
      << "a control of the window is left out";
  const PixelRect frame = TabledAt96(ControlName::kFrame1, 0);
  for (const kartini::testing::ExpectedRectangles& placed : kartini::testing::kExpectedRectangles) {
    const std::string what =
        std::string(NameOf(placed.name)) + "(" + std::to_string(placed.index) + ")";
    const bool in_frame = placed.name == ControlName::kOption1;
    const bool visible =
        !((placed.name == ControlName::kList1 || placed.name == ControlName::kText1) &&
          placed.index == 1);
    PixelRect pixels = placed.at[ColumnAt96DotsPerInch()];
    if (in_frame) {
      pixels.left -= frame.left;
      pixels.top -= frame.top;
    }
    QWidget* control = window->Control(placed.name, placed.index);
    ASSERT_NE(control, nullptr) << what;
    EXPECT_EQ(control->geometry(), AsQRect(pixels)) << what;
    EXPECT_EQ(control->parentWidget(),
              in_frame ? static_cast<QWidget*>(window->Frame1()) : window.get())
        << what;
    EXPECT_EQ(control->isVisible(), visible) << what;
  }
}

// The titles, the painter numbers and the buttons' captions are the rules' that every window keeps
// (CatalogueViewContract, in catalogue_view_contract_test.cpp); here the captions they do not
// read, and how the lists hold their items.
TEST_F(MainWindowTest, CaptionsAndItemsComeFromTheCatalogue) {
  EXPECT_EQ(window->Label1(0)->text(),
            QString::fromUtf8("Изобразително изкуство - художници, картини"));
  EXPECT_EQ(window->Label1(1)->text(), QString::fromUtf8("Картини"));
  EXPECT_EQ(window->Frame1()->title(), QString::fromUtf8("Художници"));
  EXPECT_EQ(window->List1(1)->count(), 70);
  EXPECT_FALSE(window->List1(0)->isSortingEnabled());
  EXPECT_EQ(window->List1(0)->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(MainWindowTest, ColoursAsTheTableGivesThem) {
  const auto colour_of = [](QWidget* widget) {
    return widget->palette().color(widget->backgroundRole());
  };
  EXPECT_EQ(colour_of(window.get()), QColor(192, 192, 255));
  EXPECT_EQ(colour_of(window->Frame1()), QColor(192, 192, 255));
  for (QLabel* label : {window->Label1(0), window->Label1(1)}) {
    EXPECT_EQ(colour_of(label), QColor(255, 192, 128));
    EXPECT_TRUE(label->autoFillBackground());
  }
  for (int k = 0; k < kPainters; ++k) {
    QRadioButton* button = window->Option1(k);
    EXPECT_EQ(colour_of(button), QColor(128, 255, 128));
    // The buttons overlap: their group paints their colour behind them all, and none fills its
    // own rectangle over the caption of the one above.
    EXPECT_FALSE(button->autoFillBackground());
  }
}

// The colour that reaches the screen, inside each coloured control, away from its text.
TEST_F(MainWindowTest, ColoursReachTheScreen) {
  const QImage shot = window->grab().toImage();
  ASSERT_EQ(shot.size(), QSize(461, 421));
  struct Sample {
    const char* where;
    QPoint point;
    QColor colour;
  };
  const std::vector<Sample> samples = {
      {"window, top right", {455, 10}, {192, 192, 255}},
      {"window, between the frame and the list", {220, 200}, {192, 192, 255}},
      {"window, bottom left", {3, 318}, {192, 192, 255}},
      {"Label1(0), left end", {12, 3}, {255, 192, 128}},
      {"Label1(0), right end", {428, 20}, {255, 192, 128}},
      {"Label1(1), left end", {228, 43}, {255, 192, 128}},
      {"Frame1, right of the buttons", {212, 150}, {192, 192, 255}},
      {"Option1(0), right end", {8 + 8 + 185, 24 + 24 + 8}, {128, 255, 128}},
      {"Option1(15), right end", {8 + 8 + 185, 24 + 264 + 8}, {128, 255, 128}},
      {"Option1(6), right end", {8 + 8 + 190, 24 + 120 + 10}, {128, 255, 128}},
  };
  for (const auto& sample : samples) {
    EXPECT_EQ(shot.pixelColor(sample.point), sample.colour)
        << sample.where << " at " << sample.point.x() << "," << sample.point.y();
  }
}

TEST_F(MainWindowTest, TimesNewRomanTwelvePointEverywhere) {
  std::vector<QWidget*> controls = {window.get(),      window->Frame1(), window->Label1(0),
                                    window->Label1(1), window->List1(0), window->Text1(0)};
  for (int k = 0; k < kPainters; ++k) {
    controls.push_back(window->Option1(k));
  }
  for (QWidget* control : controls) {
    const QFont font = control->font();
    EXPECT_EQ(font.family(), QString("Times New Roman")) << control->metaObject()->className();
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
  }
  // Through fontconfig the family resolves to a face with the same metrics and Cyrillic glyphs.
  const QFontInfo resolved(window->font());
  EXPECT_TRUE(resolved.family() == "Times New Roman" || resolved.family() == "Liberation Serif")
      << resolved.family().toStdString();
  const QFontMetrics metrics(window->font());
  for (const QChar letter : QString::fromUtf8("ЖюЙъщ")) {
    EXPECT_TRUE(metrics.inFont(letter)) << static_cast<int>(letter.unicode());
  }
}

TEST_F(MainWindowTest, APainterClickShowsThePaintingsAndSelectsTheLast) {
  ClickPainter(*window, 15);

  EXPECT_EQ(Shown(), kGoyaShown);
  EXPECT_EQ(Chosen(), 15);
  EXPECT_EQ(Selected(), 59);
  EXPECT_TRUE(SelectionInView());
  EXPECT_EQ(window->SelectionState().SyncGuard, 0);
  ExpectHiddenControlsHidden();
}

TEST_F(MainWindowTest, AClickAnywhereOnAPainterButtonChoosesIt) {
  // Beside the short caption "Рафаело", at the button's right end.
  QRadioButton* button = window->Option1(12);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                    QPoint(button->width() - 3, button->height() / 2));

  EXPECT_EQ(Chosen(), 12);
  EXPECT_EQ(Selected(), 60);
  EXPECT_EQ(window->OutputText().rfind("Избран художник: Рафаело\r\n", 0), 0u);
}

TEST_F(MainWindowTest, ATitleClickChoosesThePainterAndKeepsTheTitle) {
  ClickTitle(*window, 37);

  EXPECT_EQ(Shown(), kLeonardoShown);
  EXPECT_EQ(Chosen(), 10);
  EXPECT_EQ(Selected(), 37);
  EXPECT_EQ(window->SelectionState().SelectedPainting, 63);
  EXPECT_EQ(window->SelectionState().SyncGuard, 0);

  ClickPainter(*window, 15);
  EXPECT_EQ(Shown(), kGoyaShown);
  EXPECT_EQ(Selected(), 59);
  ExpectHiddenControlsHidden();
}

TEST_F(MainWindowTest, ACtrlClickOnTheSelectedTitleKeepsItSelected) {
  ClickTitle(*window, 37);
  ListBox* list = window->List1(0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    list->visualItemRect(list->item(37)).center());

  EXPECT_EQ(Selected(), 37);
  EXPECT_EQ(Chosen(), 10);
  EXPECT_EQ(Shown(), kLeonardoShown);
}

// Only the left button chooses a title: a pupil looking for a context menu, or pressing the wheel,
// changes nothing, neither before the first choice nor after it.
TEST_F(MainWindowTest, OnlyTheLeftButtonChoosesATitle) {
  ListBox* list = window->List1(0);
  const auto click_title = [list](Qt::MouseButton button, int position) {
    const QPoint centre = list->visualItemRect(list->item(position)).center();
    QTest::mouseClick(list->viewport(), button, Qt::NoModifier, centre);
    QTest::mouseDClick(list->viewport(), button, Qt::NoModifier, centre);
  };
  for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    click_title(button, 3);
    EXPECT_EQ(Selected(), -1) << "button " << button;
    EXPECT_EQ(Chosen(), -1) << "button " << button;
    EXPECT_EQ(Shown(), AsShown(AssignmentStatement())) << "button " << button;
  }

  ClickTitle(*window, 37);
  ASSERT_EQ(Selected(), 37);
  for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    // A press on one title, then the pointer dragged to another before the release.
    const QPoint from = list->visualItemRect(list->item(38)).center();
    const QPoint to = list->visualItemRect(list->item(40)).center();
    QTest::mousePress(list->viewport(), button, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), list->viewport()->mapToGlobal(QPointF(to)),
                     Qt::NoButton, button, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QTest::mouseRelease(list->viewport(), button, Qt::NoModifier, to);
    click_title(button, 39);
    EXPECT_EQ(Selected(), 37) << "button " << button;
    EXPECT_EQ(list->currentRow(), 37) << "button " << button;
    EXPECT_EQ(Chosen(), 10) << "button " << button;
    EXPECT_EQ(Shown(), kLeonardoShown) << "button " << button;
  }
  // The left button still chooses.
  click_title(Qt::LeftButton, 39);
  EXPECT_EQ(Selected(), 39);
}

// Keys in the list, each followed by the title the list then selects; -1 where that depends on
// how many titles a page holds.
struct ListKeyStep {
  const char* what;
  Qt::Key key;
  int selected;
};

TEST_F(MainWindowTest, ListKeysSelectLikeClicks) {
  ClickTitle(*window, 37);
  const std::vector<ListKeyStep> steps = {
      {"Down", Qt::Key_Down, 38},         {"Up", Qt::Key_Up, 37},
      {"End", Qt::Key_End, 69},           {"Home", Qt::Key_Home, 0},
      {"PageDown", Qt::Key_PageDown, -1}, {"PageUp", Qt::Key_PageUp, 0},
  };
  for (const auto& step : steps) {
    PressKey(step.key);
    if (step.selected >= 0) {
      EXPECT_EQ(Selected(), step.selected) << step.what;
    } else {
      EXPECT_GT(Selected(), 0) << step.what;
    }
    // The painter of the selected title is chosen and shown, as a click on it would.
    const auto row = catalogue::kPaintings.at(static_cast<std::size_t>(Selected()));
    const int painter = std::stoi(std::string(row.painter_number));
    EXPECT_EQ(Chosen(), painter) << step.what;
    const std::string first_line = "Избран художник: " + window->PainterCaption(painter) + "\r\n";
    EXPECT_EQ(window->OutputText().rfind(first_line, 0), 0u) << step.what;
    EXPECT_TRUE(SelectionInView()) << step.what;
    EXPECT_EQ(window->SelectionState().SyncGuard, 0);
  }
}

TEST_F(MainWindowTest, TheFirstArrowIntoAnUnselectedListSelectsTheFramedTitle) {
  PressKey(Qt::Key_Tab);
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(FocusedWidget(), window->List1(0));
  ASSERT_EQ(Selected(), -1);

  PressKey(Qt::Key_Down);
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(Chosen(), 0);  // Апокалипсис is Albrecht Dürer's

  PressKey(Qt::Key_Down);
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(Chosen(), 15);
}

TEST_F(MainWindowTest, TypingATitlesFirstLettersSelectsIt) {
  ClickTitle(*window, 0);
  TypeText(QString::fromUtf8("Мон"));

  EXPECT_EQ(Selected(), 37);
  EXPECT_EQ(Chosen(), 10);
  EXPECT_EQ(Shown(), kLeonardoShown);
}

// Where Tab goes, and how Space and the arrows choose in the painter group, is KeyboardOnly's
// table (tests/window/qt/accessibility/main_window_accessibility_test.cpp); here the group is
// entered after a title click chose its painter.
TEST_F(MainWindowTest, TabEntersThePainterGroupAtTheChosenPainter) {
  ClickTitle(*window, 41);  // Иван Шишкин, button 6
  window->Text1(0)->setFocus();
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(FocusedWidget(), window->Option1(6));
}

TEST_F(MainWindowTest, TheTextCannotBeChangedByTypingOrPasting) {
  ClickPainter(*window, 15);
  window->Text1(0)->setFocus();
  QApplication::clipboard()->setText("pasted");

  TypeText("typed");
  PressKey(Qt::Key_V, Qt::ControlModifier);
  PressKey(Qt::Key_Backspace);
  PressKey(Qt::Key_Delete);
  PressKey(Qt::Key_Return);
  PressKey(Qt::Key_Z, Qt::ControlModifier);

  EXPECT_EQ(Shown(), kGoyaShown);
  EXPECT_EQ(window->OutputText(), kartini::testing::kGoyaResult);
}

TEST_F(MainWindowTest, TheTextCanBeSelectedAndCopied) {
  window->Text1(0)->setFocus();
  PressKey(Qt::Key_A, Qt::ControlModifier);
  PressKey(Qt::Key_C, Qt::ControlModifier);

  EXPECT_EQ(QApplication::clipboard()->text(), Shown());
}

TEST_F(MainWindowTest, TheLongStatementScrolls) {
  QPlainTextEdit* box = window->Text1(0);
  ASSERT_GT(box->verticalScrollBar()->maximum(), 0);
  box->setFocus();
  PressKey(Qt::Key_End, Qt::ControlModifier);
  // The box scrolled down to the statement's end: the cursor after its last character lies in
  // view. (Qt 6.8, Debian 13's, stops a line short of the scroll bar's maximum there.)
  EXPECT_TRUE(box->textCursor().atEnd());
  EXPECT_GT(box->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect()))
      << "cursor at " << box->cursorRect().y() << ", box " << box->viewport()->height() << " high";
  EXPECT_EQ(window->OutputText(), AssignmentStatement());
}

TEST(MainWindowLifetime, ClosingTheWindowEndsTheEventLoop) {
  MainWindow window;
  window.show();
  QTimer::singleShot(0, &window, [&window] { window.close(); });
  QTimer::singleShot(10000, [] { QApplication::exit(2); });  // a hang fails instead of waiting

  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace kartini::window::qt

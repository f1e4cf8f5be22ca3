// What a screen reader learns of the main window through Qt's accessibility interfaces, and how
// far the keyboard alone gets: every control by a name, role and state that make sense, hidden
// controls kept out, Tab going from the text box to the painter group and on to the list, and the
// arrows choosing round the painter group.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "tests/window/qt/window_driver.h"
#include "window/qt/list_box.h"
#include "window/qt/main_window.h"
#include "window/window_layout.h"

namespace kartini::window::qt {
namespace {

using testing::Accessible;
using testing::ClickPainter;
using testing::FocusedWidget;
using testing::PressKey;
using testing::ToQString;

int PainterOf(const catalogue::PaintingRow& painting) {
  return std::stoi(std::string(painting.painter_number));
}

class AccessibleMainWindow : public ::testing::Test {
 protected:
  void SetUp() override { OpenWindow(); }

  // A new window in place of the one open, shown and active, its text box with the focus.
  void OpenWindow() {
    window_ = std::make_unique<MainWindow>();
    ASSERT_TRUE(testing::ShowActive(*window_));
  }

  // What the painting list reports as selected: the titles of its selected cells.
  QStringList SelectedTitles() const {
    QStringList titles;
    for (QAccessibleInterface* cell : Accessible(List())->tableInterface()->selectedCells()) {
      titles << cell->text(QAccessible::Name);
    }
    return titles;
  }

  QListWidget* List() const { return window_->List1(0); }

  std::unique_ptr<MainWindow> window_;
};

TEST_F(AccessibleMainWindow, TheWindowIsAFrameNamedByItsTitle) {
  QAccessibleInterface* frame = Accessible(window_.get());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_EQ(frame->text(QAccessible::Name),
            QStringLiteral("www.example.org Изобразително изкуство - картини"));
}

TEST_F(AccessibleMainWindow, PainterButtonsAreRadioButtonsNamedByTheirCaptions) {
  for (std::size_t number = 0; number < catalogue::kPainterCount; ++number) {
    QAccessibleInterface* button = Accessible(window_->Option1(static_cast<int>(number)));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::RadioButton);
    EXPECT_EQ(button->text(QAccessible::Name).trimmed(),
              ToQString(catalogue::kPainterCaptions[number]).trimmed());
    EXPECT_TRUE(button->state().checkable);
    EXPECT_FALSE(button->state().checked) << "no painter is chosen at start";
  }
}

TEST_F(AccessibleMainWindow, OnlyTheChosenPainterIsChecked) {
  ClickPainter(*window_, 5);
  ClickPainter(*window_, 12);
  for (std::size_t number = 0; number < catalogue::kPainterCount; ++number) {
    EXPECT_EQ(Accessible(window_->Option1(static_cast<int>(number)))->state().checked, number == 12)
        << "painter " << number;
  }
}

TEST_F(AccessibleMainWindow, PainterGroupIsAGroupingNamedByItsCaption) {
  QAccessibleInterface* frame = Accessible(window_->Frame1());
  EXPECT_EQ(frame->role(), QAccessible::Grouping);
  EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Художници"));
  EXPECT_EQ(frame->childCount(), static_cast<int>(catalogue::kPainterCount));
}

// A screen reader entering the group says the group's name, as the container the focus entered;
// were the group also each button's label, it would say the name a second time, and again at
// every arrow.
TEST_F(AccessibleMainWindow, TheGroupsNameIsSaidOnlyAsTheGroup) {
  QAccessibleInterface* frame = Accessible(window_->Frame1());
  for (std::size_t number = 0; number < catalogue::kPainterCount; ++number) {
    QAccessibleInterface* button = Accessible(window_->Option1(static_cast<int>(number)));
    EXPECT_EQ(button->parent(), frame) << "painter " << number;
    for (const auto& [other, relation] : button->relations(QAccessible::AllRelations)) {
      EXPECT_NE(other->text(QAccessible::Name), frame->text(QAccessible::Name))
          << "painter " << number << " relation " << relation;
    }
    EXPECT_FALSE(button->text(QAccessible::Name).contains(frame->text(QAccessible::Name)));
    EXPECT_TRUE(button->text(QAccessible::Description).isEmpty()) << "painter " << number;
  }
  for (const auto& [other, relation] : frame->relations(QAccessible::AllRelations)) {
    EXPECT_EQ(other->role(), QAccessible::StaticText) << "the group labels " << relation;
  }
}

TEST_F(AccessibleMainWindow, PainterButtonsCanBeChosenByTheirAction) {
  QAccessibleActionInterface* action = Accessible(window_->Option1(4))->actionInterface();
  ASSERT_NE(action, nullptr);
  ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  action->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(Accessible(window_->Option1(4))->state().checked);
  EXPECT_EQ(QApplication::focusWidget(), window_->Option1(4));
  EXPECT_EQ(window_->SelectionState().SelectedPainter, 4);
}

TEST_F(AccessibleMainWindow, LabelsAreStaticTextWithTheirCaptions) {
  for (QLabel* label : {window_->Label1(0), window_->Label1(1)}) {
    QAccessibleInterface* accessible = Accessible(label);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), label->text());
    EXPECT_FALSE(accessible->state().focusable);
  }
}

TEST_F(AccessibleMainWindow, PaintingListIsNamedAfterTheLabelAboveIt) {
  QAccessibleInterface* list = Accessible(List());
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->text(QAccessible::Name), window_->Label1(1)->text());
  // The label says which control it names, for readers that follow relations.
  const auto labelled = Accessible(window_->Label1(1))->relations(QAccessible::Labelled);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled.front().first->object(), List());
}

TEST_F(AccessibleMainWindow, PaintingListReportsTheSelectedTitle) {
  EXPECT_TRUE(SelectedTitles().isEmpty()) << "no title is selected at start";

  ClickPainter(*window_, 5);
  const std::int16_t selected = window_->SelectedPosition();
  ASSERT_GE(selected, 0);
  const QString title = ToQString(catalogue::kPaintings[static_cast<std::size_t>(selected)].title);
  EXPECT_EQ(SelectedTitles(), QStringList{title});
  QAccessibleInterface* item = Accessible(List())->child(selected);
  EXPECT_EQ(item->role(), QAccessible::ListItem);
  EXPECT_EQ(item->text(QAccessible::Name), title);
  EXPECT_TRUE(item->state().selected);
}

TEST_F(AccessibleMainWindow, TextBoxHasAShortNameAndReadsOutItsText) {
  QAccessibleInterface* box = Accessible(window_->Text1(0));
  EXPECT_EQ(box->role(), QAccessible::EditableText);
  EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Задание")) << "the assignment";
  EXPECT_LE(box->text(QAccessible::Name).size(), 20) << "a name, not the content";
  EXPECT_TRUE(box->state().readOnly);
  EXPECT_TRUE(box->state().multiLine);

  QAccessibleTextInterface* text = box->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->text(0, text->characterCount())
                  .startsWith(ToQString(kAssignmentStatementLines.front())));

  ClickPainter(*window_, 15);
  EXPECT_TRUE(text->text(0, text->characterCount())
                  .startsWith(QStringLiteral("Избран художник: Франсиско Гоя\nКартини:\n")));
  EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Резултат")) << "a result";
}

TEST_F(AccessibleMainWindow, HiddenControlsAreNotAnnounced) {
  std::set<QObject*> shown;
  std::set<QObject*> hidden;
  for (const ControlSpec& control : kControls) {
    if (control.parent) {
      continue;  // the buttons lie inside the frame
    }
    QObject* widget = window_->Control(control);
    (control.visible ? shown : hidden).insert(widget);
  }
  ASSERT_EQ(hidden.size(), 2u);

  std::set<QObject*> announced;
  QAccessibleInterface* window = Accessible(window_.get());
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    if (!child->state().invisible) {
      announced.insert(child->object());
    }
  }
  EXPECT_EQ(announced, shown);
  for (QObject* control : hidden) {
    EXPECT_TRUE(Accessible(control)->state().invisible);
    EXPECT_FALSE(Accessible(control)->state().focusable);
  }
}

// One key press and what follows it: where the keyboard focus is, which painter is chosen and,
// where the step says, which title the list selects and how the result begins.
struct KeyStep {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* focus;  // "text", "list" or "painter N"
  int chosen;         // -1 (kNoPainter): none
  std::optional<int> selected = std::nullopt;
  const char* first_line = nullptr;  // the result's first line, before its CR LF
};

constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

// The keyboard alone, checked after every key both as the widgets have it and as a screen reader
// is told it.
class KeyboardOnly : public AccessibleMainWindow {
 protected:
  QString Focused() const {
    QWidget* focus = FocusedWidget();
    if (focus == window_->Text1(0)) {
      return QStringLiteral("text");
    }
    if (focus == List()) {
      return QStringLiteral("list");
    }
    for (int number = 0; number < static_cast<int>(catalogue::kPainterCount); ++number) {
      if (focus == window_->Option1(number)) {
        return QStringLiteral("painter %1").arg(number);
      }
    }
    return QStringLiteral("something else");
  }

  // Presses the keys in turn, starting where a new window has the focus: in the text box.
  void Press(const std::vector<KeyStep>& steps) {
    ASSERT_EQ(Focused(), QStringLiteral("text")) << "the text box has the focus at start";
    ASSERT_TRUE(Accessible(window_->Text1(0))->state().focused);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const KeyStep& step = steps[i];
      PressKey(step.key, step.modifiers);
      const std::string after = "after key " + std::to_string(i + 1) + " (" +
                                QKeySequence(step.key).toString().toStdString() +
                                (step.modifiers == kKeypad ? " on the keypad" : "") + ")";
      EXPECT_EQ(Focused(), QString::fromLatin1(step.focus)) << after;
      EXPECT_TRUE(Accessible(FocusedWidget())->state().focused) << after;
      EXPECT_EQ(testing::ChosenPainter(*window_), step.chosen) << after;
      for (int number = 0; number < static_cast<int>(catalogue::kPainterCount); ++number) {
        EXPECT_EQ(Accessible(window_->Option1(number))->state().checked, number == step.chosen)
            << after << ", painter " << number << " as a screen reader is told";
      }
      if (step.chosen != testing::kNoPainter) {
        EXPECT_EQ(window_->SelectionState().SelectedPainter, step.chosen) << after;
      }
      if (step.selected) {
        EXPECT_EQ(window_->SelectedPosition(), *step.selected) << after;
      }
      if (step.first_line != nullptr) {
        EXPECT_EQ(window_->OutputText().rfind(std::string(step.first_line) + "\r\n", 0), 0u)
            << after;
      }
    }
  }
};

TEST_F(KeyboardOnly, TabAndShiftTabGoRoundTheTextBoxThePainterGroupAndTheList) {
  Press({{Qt::Key_Tab, Qt::NoModifier, "painter 0", -1},
         {Qt::Key_Tab, Qt::NoModifier, "list", -1},
         {Qt::Key_Tab, Qt::NoModifier, "text", -1},
         {Qt::Key_Backtab, Qt::ShiftModifier, "list", -1},
         {Qt::Key_Backtab, Qt::ShiftModifier, "painter 0", -1},
         {Qt::Key_Backtab, Qt::ShiftModifier, "text", -1}});
  // Nothing was chosen on the way.
  EXPECT_EQ(window_->OutputText(), AssignmentStatement());
}

// As in a Windows option group, Space chooses the button with the focus and an arrow chooses the
// button it moves to; all four arrows, and the keypad's with Num Lock off, move round the group
// and wrap at both ends. Tab enters the group, and Shift+Tab comes back to it, at the chosen
// painter. Each run starts in a new window.
TEST_F(KeyboardOnly, SpaceAndTheArrowsChooseAroundThePainterGroup) {
  const std::vector<std::vector<KeyStep>> runs = {
      {
          {Qt::Key_Tab, Qt::NoModifier, "painter 0", -1},
          {Qt::Key_Space, Qt::NoModifier, "painter 0", 0, 56, "Избран художник: Албрехт Дюрер"},
          {Qt::Key_Down, Qt::NoModifier, "painter 1", 1, 66},
          {Qt::Key_Up, Qt::NoModifier, "painter 0", 0, 56},
          {Qt::Key_Tab, Qt::NoModifier, "list", 0, 56},
          {Qt::Key_Backtab, Qt::ShiftModifier, "painter 0", 0, 56},
          {Qt::Key_Down, Qt::NoModifier, "painter 1", 1},
          {Qt::Key_Right, Qt::NoModifier, "painter 2", 2},
          {Qt::Key_Left, Qt::NoModifier, "painter 1", 1},
          {Qt::Key_Up, Qt::NoModifier, "painter 0", 0},
          {Qt::Key_Up, Qt::NoModifier, "painter 15", 15},
          {Qt::Key_Down, Qt::NoModifier, "painter 0", 0},
          {Qt::Key_Left, Qt::NoModifier, "painter 15", 15},
          {Qt::Key_Right, Qt::NoModifier, "painter 0", 0},
          {Qt::Key_Right, Qt::NoModifier, "painter 1", 1},
          {Qt::Key_End, Qt::NoModifier, "painter 1", 1},
          {Qt::Key_Down, kKeypad, "painter 2", 2},
          {Qt::Key_Right, kKeypad, "painter 3", 3},
          {Qt::Key_Left, kKeypad, "painter 2", 2},
          {Qt::Key_Up, kKeypad, "painter 1", 1},
          {Qt::Key_Up, kKeypad, "painter 0", 0},
          {Qt::Key_Up, kKeypad, "painter 15", 15},
          {Qt::Key_Down, kKeypad, "painter 0", 0},
          {Qt::Key_Left, kKeypad, "painter 15", 15},
          {Qt::Key_Right, kKeypad, "painter 0", 0},
      },
      {
          // An arrow before any choice, from the button Tab entered the group at.
          {Qt::Key_Tab, Qt::NoModifier, "painter 0", -1},
          {Qt::Key_Down, Qt::NoModifier, "painter 1", 1},
          {Qt::Key_Down, Qt::NoModifier, "painter 2", 2},
          {Qt::Key_Space, Qt::NoModifier, "painter 2", 2},
          {Qt::Key_Down, Qt::NoModifier, "painter 3", 3},
          {Qt::Key_Tab, Qt::NoModifier, "list", 3},
          {Qt::Key_Tab, Qt::NoModifier, "text", 3},
          {Qt::Key_Tab, Qt::NoModifier, "painter 3", 3},
      },
  };
  for (std::size_t run = 0; run < runs.size(); ++run) {
    SCOPED_TRACE("run " + std::to_string(run + 1));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Press(runs[run]);
    EXPECT_FALSE(window_->List1(1)->isVisible());
    EXPECT_FALSE(window_->Text1(1)->isVisible());
  }
}

TEST_F(KeyboardOnly, ChoosesAPaintingInTheList) {
  Press({{Qt::Key_Backtab, Qt::ShiftModifier, "list", -1},
         {Qt::Key_End, Qt::NoModifier, "list", PainterOf(catalogue::kPaintings.back())},
         {Qt::Key_Home, Qt::NoModifier, "list", PainterOf(catalogue::kPaintings.front())}});
  EXPECT_EQ(SelectedTitles(), QStringList{ToQString(catalogue::kPaintings.front().title)});
}

}  // namespace
}  // namespace kartini::window::qt

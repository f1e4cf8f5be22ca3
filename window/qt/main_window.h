// The program's single window on Qt Widgets: the controls of the window table, the selection
// logic that their clicks drive, and the CatalogueView that the logic reads and writes them by.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "browser/catalogue_view.h"
#include "browser/painting_browser.h"
#include "catalogue/catalogue.h"
#include "window/choice_reactions.h"
#include "window/window_layout.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;

namespace kartini::window::qt {

class Announcer;
class DesktopLookReader;
class ListBox;

class MainWindow : public QWidget, public browser::CatalogueView {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  const browser::SelectionState& SelectionState() const { return browser_.State(); }

  // The control of that name and index, and the control that a row of the window table
  // describes; nullptr when there is none.
  QWidget* Control(ControlName name, int index) const;
  QWidget* Control(const ControlSpec& definition) const;

  // The controls, under the names users of the window know them by; the window owns them.
  QLabel* Label1(int index) const { return label1_.at(static_cast<std::size_t>(index)); }
  QGroupBox* Frame1() const { return frame1_; }
  QRadioButton* Option1(int index) const { return option1_.at(static_cast<std::size_t>(index)); }
  ListBox* List1(int index) const { return list1_.at(static_cast<std::size_t>(index)); }
  QPlainTextEdit* Text1(int index) const { return text1_.at(static_cast<std::size_t>(index)); }

  // CatalogueView
  std::int16_t PaintingCount() const override;
  std::string PaintingTitle(std::int16_t position) const override;
  std::int16_t SelectedPosition() const override;
  void SelectPosition(std::int16_t position) override;
  std::string PainterNumberText(std::int16_t position) const override;
  std::string PainterCaption(int number) const override;
  void ChoosePainter(int number) override;
  std::string OutputText() const override;
  void SetOutputText(const std::string& text) override;

 protected:
  bool focusNextPrevChild(bool next) override;

 private slots:
  void onPaintingSelectionChanged();
  void onPainterToggled(int index, bool checked);
  // The table's colours, or the high-contrast ones while the desktop asks for them.
  void ShowColours();

 private:
  QWidget* CreateControl(const ControlSpec& definition);
  QWidget* ParentOf(const ControlSpec& definition);
  void ListTabStops();
  void KeepHiddenControlsFromFocus();
  void CentreOnScreen();
  QWidget* PainterGroupTabStop() const;
  // Announces the result once the outermost reaction of a choice has ended.
  void EndReaction();

  std::array<QLabel*, 2> label1_{};
  QGroupBox* frame1_ = nullptr;
  std::array<QRadioButton*, catalogue::kPainterCount> option1_{};
  std::array<ListBox*, 2> list1_{};
  std::array<QPlainTextEdit*, 2> text1_{};
  QButtonGroup* painters_ = nullptr;
  // Tells screen-reader users the result of each choice, which sighted users see appear.
  Announcer* announcer_ = nullptr;
  // Whether the desktop asks for high contrast.
  DesktopLookReader* desktop_look_ = nullptr;
  // What each choice makes the window show and tell.
  ChoiceReactions reactions_;
  // Where Tab and Shift+Tab go, in order; Frame1 stands for the painter group.
  std::vector<QWidget*> tab_stops_;
  browser::PaintingBrowser browser_{*this};
};

}  // namespace kartini::window::qt

// The program's single window on the Win32 API: the controls of the window table as real
// STATIC, BUTTON, LISTBOX and EDIT controls, the selection logic that their notifications drive,
// and the CatalogueView that the logic reads and writes them by. Its controls are made in
// table_controls, its colours kept in control_colours (the system's under high contrast), its list
// drawn in list_item_drawing, its place chosen in placement; its messages are answered in
// main_window_messages.cpp.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "browser/catalogue_view.h"
#include "browser/painting_browser.h"
#include "window/choice_reactions.h"
#include "window/win32/com_apartment.h"
#include "window/win32/control_colours.h"
#include "window/win32/gdi_object.h"
#include "window/win32/high_contrast.h"
#include "window/win32/painter_group.h"
#include "window/win32/result_alert.h"
#include "window/win32/title_tips.h"
#include "window/window_layout.h"

namespace kartini::window::win32 {

class MainWindow : public browser::CatalogueView {
 public:
  // Creates the window and its controls, hidden; Show puts it on the screen. When Windows refuses
  // to create the window, Handle() is null and the object holds nothing. `high_contrast` says
  // whether the user asked for high contrast; the program asks Windows.
  explicit MainWindow(HINSTANCE instance, HighContrastQuery high_contrast = &SystemHighContrast);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  HWND Handle() const { return window_; }
  void Show(int show_command);
  // The window's own keys and the dialog manager's (Tab, arrows, Space); true when the message
  // was taken and must not be dispatched again.
  bool TakeKeyboardMessage(MSG& message);

  const browser::SelectionState& SelectionState() const { return browser_.State(); }

  // The controls, under the names users of the window know them by; Windows keeps them, by id.
  HWND Control(ControlName name, int index) const;
  HWND Label1(int index) const { return Control(ControlName::kLabel1, index); }
  HWND Frame1() const { return Control(ControlName::kFrame1, 0); }
  HWND Option1(int index) const { return Control(ControlName::kOption1, index); }
  HWND List1(int index) const { return Control(ControlName::kList1, index); }
  HWND Text1(int index) const { return Control(ControlName::kText1, index); }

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

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void CreateMainWindow(HINSTANCE instance);

  void OnCommand(int id, int code);
  void OnPainterButtonClicked(int number);
  void RaiseListClickIfChanged();
  // Tells screen readers the result once the outermost reaction of a choice has ended.
  void EndReaction();
  LRESULT OnControlColour(UINT message, WPARAM wparam, LPARAM lparam);
  void OnNextDialogControl(WPARAM wparam, LPARAM lparam);
  void OnActivate(WPARAM wparam);
  // Asks whether high contrast is on and takes the system's colours or the table's accordingly;
  // repaints the whole window when they changed, or always with `repaint`.
  void FollowHighContrast(bool repaint);

  ComApartment com_;
  HighContrastQuery high_contrast_;
  HWND window_ = nullptr;
  int dots_per_inch_ = kReferenceDotsPerInch;
  GdiObject<HFONT> font_;
  ControlColours colours_;
  std::unique_ptr<PainterGroup> painter_group_;
  std::unique_ptr<TitleTips> title_tips_;
  std::unique_ptr<ResultAlert> result_alert_;
  // What each choice makes the window show and tell.
  ChoiceReactions reactions_;
  // The control that had the focus when the window was last deactivated; it gets it back.
  HWND focus_ = nullptr;
  // The painter and the title that the logic last heard of. Windows marks a button before it
  // tells of the click, and a list box tells of clicks that leave the selection where it was, so
  // neither control can say afterwards whether its choice changed.
  int chosen_painter_ = -1;
  std::int16_t reported_selection_ = -1;
  browser::PaintingBrowser browser_{*this};
};

}  // namespace kartini::window::win32

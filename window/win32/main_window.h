// The program's single window on the Win32 API: the controls of the window table as real
// STATIC, BUTTON, LISTBOX and EDIT controls, the selection logic that their notifications drive,
// and the CatalogueView that the logic reads and writes them by.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "browser/catalogue_view.h"
#include "browser/painting_browser.h"
#include "window/win32/painter_group.h"
#include "window/window_layout.h"

namespace kartini::window {

class MainWindow : public browser::CatalogueView {
 public:
  // Creates the window and its controls, hidden; Show puts it on the screen.
  explicit MainWindow(HINSTANCE instance);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  HWND Handle() const { return window_; }
  void Show(int show_command);
  // The window's own keys and the dialog manager's (Tab, arrows, Space); true when the message
  // was taken and must not be dispatched again.
  bool TakeKeyboardMessage(MSG& message);

  const browser::SelectionState& SelectionState() const { return browser_.State(); }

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

  // The controls, under the names users of the window know them by.
  std::array<HWND, 2> Label1{};
  HWND Frame1 = nullptr;
  std::array<HWND, 16> Option1{};
  std::array<HWND, 2> List1{};
  std::array<HWND, 2> Text1{};

 private:
  struct ColouredControl {
    HWND control;
    COLORREF colour;
    HBRUSH brush;
  };

  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void CreateMainWindow(HINSTANCE instance);
  void CreateControls(HINSTANCE instance);
  HWND CreateControl(const ControlSpec& definition, HINSTANCE instance, bool opens_painter_group);
  void Fill(HWND control, const ControlSpec& definition);
  void Remember(HWND control, const ControlSpec& definition);
  void CentreOnScreen();

  void OnCommand(int id, int code);
  void OnPainterButtonClicked(int number);
  void RaiseListClickIfChanged();
  LRESULT OnControlColour(UINT message, WPARAM wparam, LPARAM lparam);
  void OnNextDialogControl(WPARAM wparam, LPARAM lparam);
  void OnActivate(WPARAM wparam);

  static std::string ListItem(HWND list, std::int16_t position);

  HWND window_ = nullptr;
  int dots_per_inch_ = kReferenceDotsPerInch;
  HFONT font_ = nullptr;
  HBRUSH background_ = nullptr;
  std::vector<ColouredControl> coloured_;
  std::unique_ptr<PainterGroup> painter_group_;
  // The control that had the focus when the window was last deactivated; it gets it back.
  HWND focus_ = nullptr;
  // The painter button that is chosen and the title that is selected, as last reported to the
  // logic: a list box notifies on clicks that change nothing, and a button on re-clicks, and
  // neither is a change of choice.
  int chosen_painter_ = -1;
  std::int16_t reported_selection_ = -1;
  browser::PaintingBrowser browser_{*this};
};

}  // namespace kartini::window

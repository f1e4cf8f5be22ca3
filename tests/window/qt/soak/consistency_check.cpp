/*
 * Checks a main window's visible state against the catalogue and returns a message naming the
 * first mismatch found, or an empty string when everything agrees. ExpectedResult builds the CR LF
 * text the window should write for a chosen painter, and FindInconsistency compares it with both
 * the written and the shown text. Before any choice, the window must instead hold the assignment
 * statement, and its selection state must still be zero.
 */
#include "tests/window/qt/soak/consistency_check.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <cstddef>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "window/qt/list_box.h"
#include "window/qt/main_window.h"
#include "window/window_layout.h"

namespace kartini::soak {

namespace {

// Every written line ends in CR LF, in both the start text and the expected result.
constexpr std::string_view kLineEnd = "\r\n";

std::string StartText() {
  std::string text;
  for (std::string_view line : window::kAssignmentStatementLines) {
    text.append(line).append(kLineEnd);
  }
  return text;
}

// The box breaks lines on LF; what it shows is the written text without the CRs.
std::string Shown(std::string text) {
  std::string shown;
  for (char c : text) {
    if (c != '\r') {
      shown.push_back(c);
    }
  }
  return shown;
}

// The scan keeps the latest match, so this returns the highest position holding the painter's
// paintings, or -1 when the painter has none.
int LastPaintingOf(int painter) {
  int last = -1;
  for (std::size_t position = 0; position < catalogue::kPaintings.size(); ++position) {
    if (catalogue::kPaintings[position].painter_number == std::to_string(painter)) {
      last = static_cast<int>(position);
    }
  }
  return last;
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

}  // namespace

// Painter numbers are compared as decimal strings, so a painter_number written with leading zeros
// would never match.
std::string ExpectedResult(int painter) {
  std::string text = "Избран художник: ";
  text.append(catalogue::kPainterCaptions.at(static_cast<std::size_t>(painter))).append(kLineEnd);
  text.append("Картини:").append(kLineEnd);
  for (const catalogue::PaintingRow& row : catalogue::kPaintings) {
    if (row.painter_number == std::to_string(painter)) {
      text.append(row.title).append(kLineEnd);
    }
  }
  return text;
}

// The checks run in a fixed order, and the first one that fails decides the message.
std::string FindInconsistency(const window::qt::MainWindow& window) {
  if (window.List1(1)->isVisible() || window.Text1(1)->isVisible()) {
    return "a hidden control is visible";
  }
  const browser::SelectionState& state = window.SelectionState();
  if (state.SyncGuard != 0) {
    return "SyncGuard is " + std::to_string(state.SyncGuard) + " between events";
  }

  // Every checked button is collected, so two checked buttons are reported rather than hidden.
  std::vector<int> chosen;
  for (int number = 0; number < static_cast<int>(catalogue::kPainterCount); ++number) {
    if (window.Option1(number)->isChecked()) {
      chosen.push_back(static_cast<int>(number));
    }
  }
  const QList<QListWidgetItem*> selected = window.List1(0)->selectedItems();
  const std::string written = window.OutputText();
  const std::string shown = window.Text1(0)->toPlainText().toStdString();

  // With nothing chosen and nothing selected, the window must still show the start text.
  if (chosen.empty() && selected.isEmpty()) {
    if (written != StartText() || shown != Shown(StartText())) {
      return "nothing chosen, but the text box holds " + Quoted(shown);
    }
    if (state.SelectedPainting != 0 || state.SelectedPainter != 0) {
      return "nothing chosen, but the state moved";
    }
    return {};
  }
  // For example, one checked painter with no selected title gives "1 painters chosen and 0 titles
  // selected".
  if (chosen.size() != 1 || selected.size() != 1) {
    return std::to_string(chosen.size()) + " painters chosen and " +
           std::to_string(selected.size()) + " titles selected";
  }
  const int painter = chosen.front();
  const int position = window.List1(0)->row(selected.front());
  const catalogue::PaintingRow& row = catalogue::kPaintings.at(static_cast<std::size_t>(position));
  if (row.painter_number != std::to_string(painter)) {
    return "painter " + std::to_string(painter) + " chosen, but title " + std::to_string(position) +
           " selected";
  }
  const std::string expected = ExpectedResult(painter);
  if (written != expected) {
    return "painter " + std::to_string(painter) + " chosen, but the text written is " +
           Quoted(written);
  }
  if (shown != Shown(expected)) {
    return "painter " + std::to_string(painter) + " chosen, but the box shows " + Quoted(shown);
  }
  // The state must point at the chosen painter's last painting, not at the selected title.
  if (state.SelectedPainter != painter || state.SelectedPainting != LastPaintingOf(painter)) {
    return "painter " + std::to_string(painter) + " chosen, but the state holds painter " +
           std::to_string(state.SelectedPainter) + " and painting " +
           std::to_string(state.SelectedPainting);
  }
  return {};
}

}  // namespace kartini::soak

// The toolkit's floor for kartini's window, for scripts/bench: the same widgets, texts, font,
// colours and style, built by hand with fixed pixel numbers and nothing else: no window table, no
// selection logic, no signal connected, no accessibility or focus handling. What kartini costs
// above this is what its own code costs.
#include <QApplication>
#include <QButtonGroup>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <string_view>

#include "catalogue/catalogue.h"
#include "window/window_layout.h"

namespace {

#include "window/kartini_icon.xpm"

// Builds the text from the view's pointer and length, so views into tables need no terminating
// null.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The role colour alone is not painted behind a child widget; autoFillBackground makes the widget
// fill its rect with it.
void Colour(QWidget* widget, int red, int green, int blue) {
  QPalette palette = widget->palette();
  palette.setColor(widget->backgroundRole(), QColor(red, green, blue));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// Every row has the same height, so the list can size all rows from one item instead of measuring
// each.
QListWidget* List(QWidget* window, const QRect& geometry, const QStringList& items) {
  auto* list = new QListWidget(window);
  list->setGeometry(geometry);
  list->setUniformItemSizes(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->addItems(items);
  return list;
}

// The box is read-only, keeps no undo history and always shows its vertical scroll bar; CR LF
// pairs become a single LF before the text is set.
QPlainTextEdit* TextBox(QWidget* window, const QRect& geometry, const std::string& text) {
  auto* box = new QPlainTextEdit(window);
  box->setGeometry(geometry);
  box->setReadOnly(true);
  box->setUndoRedoEnabled(false);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setPlainText(Text(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  return box;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication::setApplicationName(QStringLiteral("kartini"));
  QApplication::setStyle(QStringLiteral("Windows"));
  QApplication application(argc, argv);

  QWidget window;
  // CustomizeWindowHint with only these hints leaves a title bar with a system menu and a close
  // box, and no minimise or maximise button.
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  window.setWindowTitle(QStringLiteral("www.example.org Изобразително изкуство - картини"));
  window.setWindowIcon(QIcon(QPixmap(kartini_icon_xpm)));
  window.setFont(QFont(QStringLiteral("Times New Roman"), 12));
  Colour(&window, 192, 192, 255);
  window.setFixedSize(461, 421);

  auto* heading =
      new QLabel(QStringLiteral("Изобразително изкуство - художници, картини"), &window);
  heading->setGeometry(8, 0, 425, 25);
  heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Colour(heading, 255, 192, 128);

  auto* frame = new QGroupBox(QStringLiteral("Художници"), &window);
  frame->setGeometry(8, 24, 209, 289);
  Colour(frame, 192, 192, 255);
  auto* painters = new QButtonGroup(&window);
  // Sixteen buttons stand 16 pixels apart, button k at y = 24 + 16k, so the last, k = 15, spans
  // 264 to 283 inside the frame's 289-pixel height; each button's id in the group is k.
  for (int k = 0; k < 16; ++k) {
    auto* button = new QRadioButton(Text(kartini::catalogue::kPainterCaptions[k]), frame);
    button->setGeometry(8, 24 + 16 * k, 193, 19);
    Colour(button, 128, 255, 128);
    painters->addButton(button, k);
  }

  auto* list_heading = new QLabel(QStringLiteral("Картини"), &window);
  list_heading->setGeometry(224, 40, 225, 25);
  list_heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Colour(list_heading, 255, 192, 128);

  QStringList titles;
  QStringList numbers;
  for (const auto& row : kartini::catalogue::kPaintings) {
    titles << Text(row.title);
    numbers << Text(row.painter_number);
  }
  List(&window, {224, 64, 225, 232}, titles);
  // The painter-number list is built and then hidden, so its cost counts even though it is never
  // seen.
  List(&window, {192, 264, 33, 61}, numbers)->hide();
  // Two text boxes are made: only the first is shown and takes focus, and the second is created
  // hidden.
  TextBox(&window, {8, 320, 449, 97}, kartini::window::AssignmentStatement())->setFocus();
  TextBox(&window, {40, 344, 449, 121}, kartini::window::Quotation())->hide();

  // Moves the window's rect so that its centre is the centre of the primary screen's available
  // area, then applies that as the geometry before the window is shown.
  QRect client = window.rect();
  client.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
  window.setGeometry(client);
  window.show();
  return QApplication::exec();
}

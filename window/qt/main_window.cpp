#include "window/qt/main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "window/high_contrast.h"
#include "window/qt/accessibility/announcer.h"
#include "window/qt/desktop_look.h"
#include "window/qt/list_box.h"
#include "window/qt/option_button.h"
#include "window/qt/painter_group.h"
#include "window/qt/text_box.h"
#include "window/window_layout.h"

namespace kartini::window::qt {

namespace {

#include "window/kartini_icon.xpm"

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect ToQRect(TwipsRect twips) {
  const PixelRect pixels = ToPixels(twips);
  return {pixels.left, pixels.top, pixels.width, pixels.height};
}

QColor ToQColor(Rgb colour) {
  return {colour.red, colour.green, colour.blue};
}

void PaintBackground(QWidget* widget, Rgb colour) {
  // On a light colour that the table fixes, text and marks are drawn dark whatever the desktop
  // theme, from the classic light palette: a dark theme's white captions would be unreadable on
  // the pastel colours. The window passes its palette on to the list and the text box, which keep
  // the platform's colours as a pair, so it takes only its own colour.
  QPalette palette =
      widget->isWindow() ? QApplication::palette(widget) : QApplication::style()->standardPalette();
  // Buttons fill with the Button role, other widgets with Window: colour the one it uses.
  palette.setColor(widget->backgroundRole(), ToQColor(colour));
  widget->setPalette(palette);
  // The painter buttons overlap; their group paints their colour behind them all, so that none
  // erases the caption of the one above.
  widget->setAutoFillBackground(qobject_cast<OptionButton*>(widget) == nullptr);
}

// Every control in two colours: fields and fills in the field's; text, marks, and the outer
// edges of frames and of the scroll bars' sliders, in the text's (the classic style dithers the
// scroll bars' tracks between the light edge and the field); the selection in its own.
QPalette HighContrastPalette(const HighContrastColours& colours) {
  const QColor field = ToQColor(colours.field);
  const QColor text = ToQColor(colours.text);
  QPalette palette;
  for (const QPalette::ColorRole role :
       {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
        QPalette::Midlight, QPalette::BrightText, QPalette::ToolTipBase}) {
    palette.setColor(QPalette::All, role, field);
  }
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Light, QPalette::Dark,
        QPalette::Mid, QPalette::Shadow, QPalette::ToolTipText, QPalette::PlaceholderText,
        QPalette::Link, QPalette::LinkVisited}) {
    palette.setColor(QPalette::All, role, text);
  }
  palette.setColor(QPalette::All, QPalette::Highlight, ToQColor(colours.selection));
  palette.setColor(QPalette::All, QPalette::HighlightedText, ToQColor(colours.selection_text));
  return palette;
}

// The text boxes keep CR LF line ends in what they are given; the editor breaks lines on LF.
QString ForDisplay(std::string_view text) {
  QString shown = ToQString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

QStringList ToQStringList(const std::vector<std::string_view>& texts) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(texts.size()));
  for (const std::string_view text : texts) {
    list << ToQString(text);
  }
  return list;
}

Qt::Alignment ToQtAlignment(TextAlignment alignment) {
  return alignment == TextAlignment::kCentre ? Qt::AlignHCenter | Qt::AlignTop
                                             : Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle(ToQString(WindowTitle()));
  setWindowIcon(QIcon(QPixmap(kartini_icon_xpm)));

  QFont font(ToQString(kMainWindow.font.family), kMainWindow.font.points);
  font.setWeight(static_cast<QFont::Weight>(kMainWindow.font.weight));
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  setFont(font);
  PaintBackground(this, kMainWindow.background);
  setFixedSize(TwipsToPixels(kMainWindow.client_width), TwipsToPixels(kMainWindow.client_height));

  painters_ = new QButtonGroup(this);
  painters_->setExclusive(true);
  for (const ControlSpec& definition : kControls) {
    QWidget* control = CreateControl(definition);
    control->setGeometry(ToQRect(definition.rect));
    if (definition.background) {
      PaintBackground(control, *definition.background);
    }
    control->setVisible(definition.visible);
    if (const std::string_view name = AccessibleName(definition); !name.empty()) {
      control->setAccessibleName(ToQString(name));
    }
    if (definition.content == Content::kAssignmentStatement) {
      // Until the first choice the box shows the assignment, not a result.
      control->setAccessibleName(ToQString(reactions_.BoxName()));
    }
  }
  // A label that names a control is that control's buddy: screen readers can tell which control
  // it names.
  for (const ControlSpec& definition : kControls) {
    if (const ControlSpec* named = NamedBy(definition)) {
      label1_.at(static_cast<std::size_t>(definition.index))->setBuddy(Control(*named));
    }
  }

  announcer_ = new Announcer(this);
  desktop_look_ = new DesktopLookReader(this);
  if (desktop_look_->Asked() != HighContrast::kOff) {
    ShowColours();
  }
  connect(desktop_look_, &DesktopLookReader::HighContrastChanged, this, &MainWindow::ShowColours);

  connect(painters_, &QButtonGroup::idToggled, this, &MainWindow::onPainterToggled);
  connect(List1(0), &QListWidget::itemSelectionChanged, this,
          &MainWindow::onPaintingSelectionChanged);

  ListTabStops();
  KeepHiddenControlsFromFocus();
  tab_stops_.front()->setFocus(Qt::OtherFocusReason);
  CentreOnScreen();
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::ParentOf(const ControlSpec& definition) {
  if (definition.parent == ControlName::kFrame1) {
    return frame1_;
  }
  return this;
}

QWidget* MainWindow::CreateControl(const ControlSpec& definition) {
  QWidget* parent = ParentOf(definition);
  const auto index = static_cast<std::size_t>(definition.index);
  switch (definition.kind) {
    case ControlKind::kLabel: {
      auto* label = new QLabel(ToQString(definition.caption), parent);
      label->setAlignment(ToQtAlignment(definition.alignment));
      label1_.at(index) = label;
      return label;
    }
    case ControlKind::kFrame: {
      frame1_ = new PainterGroup(ToQString(definition.caption), parent);
      return frame1_;
    }
    case ControlKind::kOptionButton: {
      auto* button = new OptionButton(ToQString(definition.caption), parent);
      painters_->addButton(button, definition.index);
      option1_.at(index) = button;
      return button;
    }
    case ControlKind::kListBox: {
      auto* list = new ListBox(parent);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setSortingEnabled(false);
      list->setUniformItemSizes(true);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->addItems(ToQStringList(ListItems(definition.content)));
      list1_.at(index) = list;
      return list;
    }
    case ControlKind::kTextBox: {
      // Locked: the user can scroll, select and copy, but not change the text.
      auto* box = new TextBox(parent);
      box->setTabChangesFocus(true);
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      const std::string text = BoxText(definition.content);
      box->setPlainText(ForDisplay(text));
      text1_.at(index) = box;
      return box;
    }
  }
  return nullptr;
}

QWidget* MainWindow::Control(ControlName name, int index) const {
  const auto at = [index](const auto& controls) -> QWidget* {
    return index >= 0 && static_cast<std::size_t>(index) < controls.size()
               ? controls[static_cast<std::size_t>(index)]
               : nullptr;
  };
  switch (name) {
    case ControlName::kLabel1:
      return at(label1_);
    case ControlName::kFrame1:
      return index == 0 ? frame1_ : nullptr;
    case ControlName::kOption1:
      return at(option1_);
    case ControlName::kList1:
      return at(list1_);
    case ControlName::kText1:
      return at(text1_);
  }
  return nullptr;
}

QWidget* MainWindow::Control(const ControlSpec& definition) const {
  return Control(definition.name, definition.index);
}

void MainWindow::ListTabStops() {
  for (const ControlSpec* stop : TabStops()) {
    // The painter group is a single stop, entered at its chosen button.
    tab_stops_.push_back(stop->kind == ControlKind::kOptionButton ? frame1_ : Control(*stop));
  }
}

void MainWindow::KeepHiddenControlsFromFocus() {
  for (const ControlSpec& definition : kControls) {
    if (!definition.visible) {
      Control(definition)->setFocusPolicy(Qt::NoFocus);
    }
  }
}

QWidget* MainWindow::PainterGroupTabStop() const {
  if (QAbstractButton* chosen = painters_->checkedButton()) {
    return chosen;
  }
  return option1_.front();
}

bool MainWindow::focusNextPrevChild(bool next) {
  if (tab_stops_.empty()) {
    return QWidget::focusNextPrevChild(next);
  }
  QWidget* focused = focusWidget();
  if (focused != nullptr &&
      painters_->buttons().contains(qobject_cast<QAbstractButton*>(focused))) {
    focused = frame1_;
  }
  const auto found = std::find(tab_stops_.begin(), tab_stops_.end(), focused);
  const auto count = static_cast<std::ptrdiff_t>(tab_stops_.size());
  std::ptrdiff_t at = found == tab_stops_.end() ? (next ? -1 : count) : found - tab_stops_.begin();
  at = ((at + (next ? 1 : -1)) % count + count) % count;
  QWidget* target = tab_stops_[static_cast<std::size_t>(at)];
  if (target == frame1_) {
    target = PainterGroupTabStop();
  }
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void MainWindow::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return;
  }
  // The work area: the screen less the panels.
  const QRect work_area = screen->availableGeometry();
  // The client area is placed, not the frame: its size is known before the window manager adds
  // a frame, and without a window manager there is no frame at all.
  QRect client = rect();
  client.moveCenter(work_area.center());
  // Room above the client for a title bar of the usual height; the window manager tells the
  // frame's size only once the window is shown.
  constexpr int kTitleBarRoom = 32;
  if (client.top() - kTitleBarRoom >= work_area.top()) {
    setGeometry(client);
    return;
  }
  // Taller than the work area (twice the size on a small screen): the frame goes to the top of
  // the work area, so that the title bar, by which the window is moved, stays within reach.
  move(std::max(work_area.left(), client.left()), work_area.top());
}

void MainWindow::ShowColours() {
  const HighContrast asked = desktop_look_->Asked();
  const std::optional<HighContrastColours> high_contrast =
      asked == HighContrast::kOff ? std::nullopt : std::optional(HighContrastColoursFor(asked));
  // Under high contrast the table's colours give way to two; after it, each control has its
  // table colour again, or the platform's, which the window passes on.
  const auto show = [&high_contrast](QWidget* widget, std::optional<Rgb> colour) {
    if (high_contrast) {
      widget->setPalette(HighContrastPalette(*high_contrast));
    } else if (colour) {
      PaintBackground(widget, *colour);
    } else {
      widget->setPalette(QPalette());
    }
  };
  show(this, kMainWindow.background);
  for (const ControlSpec& definition : kControls) {
    show(Control(definition), definition.background);
  }
  for (ListBox* list : list1_) {
    list->SetHighContrast(high_contrast);
  }
  update();
}

void MainWindow::onPaintingSelectionChanged() {
  reactions_.ReactionStarted();
  browser_.PaintingClicked();
  EndReaction();
}

void MainWindow::onPainterToggled(int index, bool checked) {
  // A button's click is its becoming the chosen one; losing the mark is no click.
  if (checked) {
    reactions_.ReactionStarted();
    browser_.PainterClicked(static_cast<std::int16_t>(index));
    EndReaction();
  }
}

void MainWindow::EndReaction() {
  const std::optional<ChoiceReactions::Result> result = reactions_.ReactionEnded();
  if (result && result->announcement) {
    announcer_->Announce(ToQString(*result->announcement));
  }
}

std::int16_t MainWindow::PaintingCount() const {
  return static_cast<std::int16_t>(List1(0)->count());
}

std::string MainWindow::PaintingTitle(std::int16_t position) const {
  const QListWidgetItem* item = List1(0)->item(position);
  return item != nullptr ? item->text().toStdString() : std::string();
}

std::int16_t MainWindow::SelectedPosition() const {
  const QModelIndexList selected = List1(0)->selectionModel()->selectedRows();
  return selected.isEmpty() ? std::int16_t{-1} : static_cast<std::int16_t>(selected.first().row());
}

void MainWindow::SelectPosition(std::int16_t position) {
  ListBox* list = List1(0);
  const QModelIndex index = list->model()->index(position, 0);
  if (!index.isValid()) {
    return;
  }
  // Raises itemSelectionChanged, and with it the painting reaction, before returning when the
  // selection changes; selecting the selected title again raises nothing.
  list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  list->scrollTo(index);
}

std::string MainWindow::PainterNumberText(std::int16_t position) const {
  const QListWidgetItem* item = List1(1)->item(position);
  return item != nullptr ? item->text().toStdString() : std::string();
}

std::string MainWindow::PainterCaption(int number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= option1_.size()) {
    return {};
  }
  return Option1(number)->text().toStdString();
}

void MainWindow::ChoosePainter(int number) {
  if (number < 0 || static_cast<std::size_t>(number) >= option1_.size()) {
    return;
  }
  // Checking an unchecked button emits idToggled, and with it the painter reaction, before
  // returning; the button that is already chosen emits nothing.
  Option1(number)->setChecked(true);
}

std::string MainWindow::OutputText() const {
  return reactions_.Text();
}

void MainWindow::SetOutputText(const std::string& text) {
  // A screen reader is told of the box's new name, once.
  if (const ChoiceReactions::Write write = reactions_.TextWritten(text); write.new_box_name) {
    Text1(0)->setAccessibleName(ToQString(*write.new_box_name));
  }
  Text1(0)->setPlainText(ForDisplay(text));
}

}  // namespace kartini::window::qt

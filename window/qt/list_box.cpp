#include "window/qt/list_box.h"

#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include "window/contrast.h"

namespace kartini::window::qt {

namespace {

// The contrasts aimed at, with the margin that keeps them when the mixed colours are rounded to
// the screen's.
constexpr double kIndicatorAim = kIndicatorContrast * kRoundingMargin;
constexpr double kTextAim = kTextContrast * kRoundingMargin;

Colour ToColour(const QColor& colour) {
  return {colour.redF(), colour.greenF(), colour.blueF()};
}

double Luminance(const QColor& colour) {
  return RelativeLuminance(ToColour(colour));
}

double Contrast(const QColor& a, const QColor& b) {
  return ContrastRatio(ToColour(a), ToColour(b));
}

QColor Mixed(const QColor& from, const QColor& to, double share) {
  const auto channel = [share](double a, double b) { return a + (b - a) * share; };
  return QColor::fromRgbF(static_cast<float>(channel(from.redF(), to.redF())),
                          static_cast<float>(channel(from.greenF(), to.greenF())),
                          static_cast<float>(channel(from.blueF(), to.blueF())));
}

struct SelectionColours {
  QColor background;
  QColor text;
};

// The selection of a list without the focus: the field mixed toward the text, just far enough
// that it stands out 3:1 from the field, with the text on it in the list's own colour where that
// reads, in black or white where it does not (on a dark field, a fill that stands out is too light
// for light text).
SelectionColours Quiet(const QColor& field, const QColor& text) {
  for (int step = 1; step <= 50; ++step) {
    const QColor fill = Mixed(field, text, step / 50.0);
    if (Contrast(fill, field) < kIndicatorAim) {
      continue;
    }
    for (const QColor& candidate : {text, QColor(Qt::black), QColor(Qt::white)}) {
      if (Contrast(fill, candidate) >= kTextAim) {
        return {fill, candidate};
      }
    }
  }
  return {text, field};
}

// The selection of the list with the focus: the platform's highlight, darkened on a light field
// or lightened on a dark one until it stands out from the field and from the quiet selection,
// with white or black text on it.
SelectionColours Strong(const QColor& highlight, const QColor& field, const QColor& quiet) {
  const bool light_field = Luminance(field) > 0.2;
  const QColor text = light_field ? QColor(Qt::white) : QColor(Qt::black);
  const QColor end = light_field ? QColor(Qt::black) : QColor(Qt::white);
  for (int step = 0; step <= 50; ++step) {
    const QColor candidate = Mixed(highlight, end, step / 50.0);
    if (Contrast(candidate, field) >= kIndicatorAim &&
        Contrast(candidate, quiet) >= kIndicatorAim && Contrast(candidate, text) >= kTextAim) {
      return {candidate, text};
    }
  }
  return {end, light_field ? QColor(Qt::white) : QColor(Qt::black)};
}

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  ShowSelectionFocus();
}

// The highlight the platform gives lists, which the list's own palette no longer holds.
QColor ListBox::PlatformHighlight() const {
  return QApplication::palette(this).color(QPalette::Active, QPalette::Highlight);
}

void ListBox::SetHighContrast(const std::optional<HighContrastColours>& colours) {
  high_contrast_ = colours;
  ShowSelectionFocus();
}

void ListBox::ShowSelectionFocus() {
  QPalette colours = palette();
  const QColor field = colours.color(QPalette::Active, QPalette::Base);
  const QColor text = colours.color(QPalette::Active, QPalette::Text);
  SelectionColours shown;
  if (high_contrast_) {
    const auto to_qcolor = [](Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); };
    shown = {to_qcolor(high_contrast_->selection), to_qcolor(high_contrast_->selection_text)};
  } else {
    const SelectionColours quiet = Quiet(field, text);
    shown = hasFocus() ? Strong(PlatformHighlight(), field, quiet.background) : quiet;
  }
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(group, QPalette::Highlight, shown.background);
    colours.setColor(group, QPalette::HighlightedText, shown.text);
  }
  setting_colours_ = true;
  setPalette(colours);
  setting_colours_ = false;
  if (high_contrast_) {
    // The same colours with the focus or without it: the frame that shows the focus is drawn anew.
    viewport()->update();
  }
}

void ListBox::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  ShowSelectionFocus();
}

void ListBox::changeEvent(QEvent* event) {
  QListWidget::changeEvent(event);
  // The field's or the text's colour changed (another theme, or the window's palette).
  if (event->type() == QEvent::PaletteChange && !setting_colours_) {
    ShowSelectionFocus();
  }
}

void ListBox::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  if (!high_contrast_ || !hasFocus()) {
    return;
  }
  // The focus under high contrast: a frame of one pixel (at the screen's scale), one pixel inside
  // the selected title, in a colour that stands out from the selection's.
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (selected.isEmpty()) {
    return;
  }
  // What the list shows of the title: a title wider than the list runs on past its right edge.
  const QRect row = visualRect(selected.first()).intersected(viewport()->rect());
  QPainter painter(viewport());
  const Rgb focus = high_contrast_->focus;
  painter.setPen(QPen(QColor(focus.red, focus.green, focus.blue), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(row.adjusted(1, 1, -2, -2));
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
  const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
  if (!index.isValid()) {
    // A click below the last title, where the list is scrolled to its end, hits no item; the
    // selection stays where it is.
    return QItemSelectionModel::NoUpdate;
  }
  if (command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
  }
  return command;
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  const bool plain_up_or_down = (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
                                event->modifiers() == Qt::NoModifier;
  if (plain_up_or_down && !selectionModel()->hasSelection() && currentIndex().isValid()) {
    selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    scrollTo(currentIndex());
    event->accept();
    return;
  }
  QListWidget::keyPressEvent(event);
}

namespace {

// A press, release or double click of another button than the left one, or a move while one is
// held.
bool OtherButton(const QMouseEvent& event) {
  const Qt::MouseButton button = event.button();
  if (button == Qt::NoButton) {
    return (event.buttons() & ~Qt::MouseButtons(Qt::LeftButton)) != Qt::NoButton;
  }
  return button != Qt::LeftButton;
}

}  // namespace

void ListBox::mousePressEvent(QMouseEvent* event) {
  if (OtherButton(*event)) {
    event->accept();
    return;
  }
  QListWidget::mousePressEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
  if (OtherButton(*event)) {
    event->accept();
    return;
  }
  QListWidget::mouseMoveEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
  if (OtherButton(*event)) {
    event->accept();
    return;
  }
  QListWidget::mouseReleaseEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (OtherButton(*event)) {
    event->accept();
    return;
  }
  QListWidget::mouseDoubleClickEvent(event);
}

bool ListBox::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) {
    return QListWidget::viewportEvent(event);
  }
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  if (index.isValid() && !Fits(index)) {
    QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), viewport(),
                       visualRect(index));
  } else {
    QToolTip::hideText();
  }
  return true;
}

bool ListBox::Fits(const QModelIndex& index) const {
  // The item's text stands between margins of the focus frame's width and one pixel more, inside
  // what the list shows of the item: an item as wide as the longest title is drawn, and cut short,
  // in the list's visible width.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const QString text = index.data(Qt::DisplayRole).toString();
  const int room = std::min(visualRect(index).width(), viewport()->width()) - 2 * margin;
  return fontMetrics().elidedText(text, Qt::ElideRight, room) == text;
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // QListView's version adds only a focus report for the new current item, sent whether or not
  // the list has the focus; a screen reader would follow it into the list while the keyboard
  // stays on a painter button. The item view's own bookkeeping is all that is kept of it.
  QAbstractItemView::currentChanged(current, previous);
  if (hasFocus() && !taking_focus_) {
    ReportCurrentItemFocused();
  }
}

void ListBox::focusInEvent(QFocusEvent* event) {
  taking_focus_ = true;
  QListWidget::focusInEvent(event);
  taking_focus_ = false;
  ShowSelectionFocus();
  reported_row_ = -1;
  // The toolkit reports the list's focus when this handler has returned; the current title's
  // comes after it. A click that changes the current title reports it itself.
  QMetaObject::invokeMethod(this, &ListBox::reportCurrentItemIfNotYet, Qt::QueuedConnection);
}

void ListBox::reportCurrentItemIfNotYet() {
  if (hasFocus() && currentIndex().isValid() && currentIndex().row() != reported_row_) {
    ReportCurrentItemFocused();
  }
}

void ListBox::ReportCurrentItemFocused() {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) {
    return;
  }
  reported_row_ = current.row();
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(current.row());
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace kartini::window::qt

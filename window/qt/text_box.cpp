#include "window/qt/text_box.h"

#include <QInputMethodEvent>

namespace kartini::window::qt {

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  // After the flags, which switch input methods back on for selectable text.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled) {
    return false;
  }
  return QPlainTextEdit::inputMethodQuery(query);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  event->ignore();
}

bool TextBox::canInsertFromMimeData(const QMimeData* /*source*/) const {
  return false;
}

void TextBox::insertFromMimeData(const QMimeData* /*source*/) {}

}  // namespace kartini::window::qt

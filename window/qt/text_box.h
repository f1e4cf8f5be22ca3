// A locked text box: the user can scroll, select and copy its text but not change it. Being
// read-only refuses plain keys, but the box would still take text from an input method, and with
// it a dead key's or a compose sequence's character ("Изобразително" became "Изобразителноé" on
// screen while the program's own copy of the text stayed as it was); so it tells input methods
// that it takes no text, and refuses whatever one, a paste or a drop would still bring.
#pragma once

#include <QPlainTextEdit>

namespace kartini::window::qt {

class TextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  void inputMethodEvent(QInputMethodEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace kartini::window::qt

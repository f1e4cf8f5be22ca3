// The baselines for kartini's start-up time and memory: an empty Qt window of the same client
// size, built with the same flags, doing nothing else; with --label, the same window showing one
// line of text in kartini's font, which is what any window with text pays before its first word.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
  const bool with_label = argc > 1 && std::strcmp(argv[1], "--label") == 0;
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(461, 421);
  if (with_label) {
    window.setFont(QFont(QStringLiteral("Times New Roman"), 12));
    auto* label = new QLabel(QStringLiteral("Картини"), &window);
    label->setGeometry(224, 40, 225, 25);
  }
  window.show();
  return QApplication::exec();
}

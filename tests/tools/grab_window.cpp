// Saves what an X server shows of one window as a PNG, for the screenshot and the real-display
// tests: grab_window WINDOW_ID OUTPUT.png (the window id in decimal or 0x hex; 0 is the screen).
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() != 3) {
    std::fprintf(stderr, "usage: grab_window WINDOW_ID OUTPUT.png\n");
    return 2;
  }
  bool ok = false;
  const WId window = arguments[1].toULongLong(&ok, 0);
  if (!ok) {
    std::fprintf(stderr, "grab_window: not a window id: %s\n", qPrintable(arguments[1]));
    return 2;
  }
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(window);
  if (shot.isNull() || !shot.toImage().convertToFormat(QImage::Format_RGB32).save(arguments[2])) {
    std::fprintf(stderr, "grab_window: could not grab or save\n");
    return 1;
  }
  return 0;
}

// kartini: painters and their paintings. The entry creates the main window, shows it and runs
// the event loop until the window is closed. It takes no command line; the toolkit's own
// arguments are the toolkit's business.
#include <QApplication>
#include <QString>

#include "app/display.h"
#include "window/qt/main_window.h"
#include "window/window_layout.h"

int main(int argc, char* argv[]) {
  if (!kartini::app::DisplayNamed(argc, argv)) {
    return 1;
  }
  kartini::app::ReportUnopenableDisplay();

  QApplication::setApplicationName(QStringLiteral("kartini"));
  QApplication::setApplicationVersion(
      QString::fromUtf8(kartini::window::kMainWindow.version.data(),
                        static_cast<qsizetype>(kartini::window::kMainWindow.version.size())));
  QApplication::setOrganizationDomain(QStringLiteral("example.org"));
  QApplication::setDesktopFileName(QStringLiteral("org.example.kartini"));
  // The classic desktop look: flat colours painted as given, frame captions on the frame line.
  QApplication::setStyle(QStringLiteral("Windows"));

  QApplication application(argc, argv);
  kartini::window::MainWindow window;
  window.show();
  return QApplication::exec();
}

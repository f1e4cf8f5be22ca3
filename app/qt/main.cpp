// kartini: painters and their paintings. The entry creates the main window, shows it and runs
// the event loop until the window is closed. It takes no command line; the toolkit's own
// arguments are the toolkit's business.
#include <QApplication>

#include "app/qt/display.h"
#include "app/qt/start_failure.h"
#include "window/qt/application_setup.h"
#include "window/qt/main_window.h"

int main(int argc, char* argv[]) {
  if (!kartini::app::qt::DisplayNamed(argc, argv)) {
    return 1;
  }
  kartini::app::qt::PreferX11WhereOffered(argc, argv);
  kartini::app::qt::ReportStartFailure();
  kartini::window::qt::PrepareApplication();

  QApplication application(argc, argv);
  if (!kartini::app::qt::FontFound()) {
    return 1;
  }
  kartini::window::qt::MainWindow window;
  window.show();
  return QApplication::exec();
}

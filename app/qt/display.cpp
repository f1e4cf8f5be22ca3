#include "app/qt/display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kartini::app {

namespace {

constexpr const char* kAdvice =
    "start kartini from a graphical desktop session, or set DISPLAY to a running X server "
    "(for example DISPLAY=:0)";

bool PlatformChosen(int argc, char** argv) {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    return true;
  }
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
      return true;
    }
  }
  return false;
}

QtMessageHandler toolkit_handler = nullptr;

void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const bool about_platform =
      context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0;
  if (type == QtFatalMsg && message.contains(QStringLiteral("platform plugin"))) {
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(stderr, "kartini: cannot open the display \"%s\"; %s.\n", display.constData(),
                 kAdvice);
    std::_Exit(1);
  }
  if (about_platform && type != QtDebugMsg &&
      (std::strcmp(context.category, "qt.qpa.plugin") == 0 ||
       message.contains(QStringLiteral("display")))) {
    return;  // the fatal message that follows is reported in the program's own words
  }
  if (toolkit_handler != nullptr) {
    toolkit_handler(type, context, message);
  }
}

}  // namespace

bool DisplayNamed(int argc, char** argv) {
  if (PlatformChosen(argc, argv) || !qEnvironmentVariableIsEmpty("DISPLAY") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return true;
  }
  std::fprintf(stderr, "kartini: no display to show the window on (DISPLAY is not set); %s.\n",
               kAdvice);
  return false;
}

void ReportUnopenableDisplay() {
  toolkit_handler = qInstallMessageHandler(OnToolkitMessage);
}

}  // namespace kartini::app

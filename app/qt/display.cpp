#include "app/qt/display.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "window/window_layout.h"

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

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QtMessageHandler toolkit_handler = nullptr;
// What the toolkit says while it starts its platform plugin: held back until it is known whether
// the start fails, so that a failure is reported in one line of the program's own.
bool starting = true;
std::vector<HeldMessage> held;

void PassOn(QtMsgType type, const char* category, const QString& text) {
  const QMessageLogContext context(nullptr, 0, nullptr, category);
  if (toolkit_handler != nullptr) {
    toolkit_handler(type, context, text);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(text));
  }
}

// The first held message that matches, or an empty match.
QRegularExpressionMatch FindHeld(const QRegularExpression& pattern) {
  for (const HeldMessage& message : held) {
    QRegularExpressionMatch match = pattern.match(message.text);
    if (match.hasMatch()) {
      return match;
    }
  }
  return {};
}

QString Quoted(const QByteArray& value) {
  return QLatin1Char('"') + QString::fromLocal8Bit(value) + QLatin1Char('"');
}

// One line that says what kept the toolkit from starting: a display that cannot be opened, or a
// platform plugin that is missing or would not load.
QString StartFailure(const QString& fatal) {
  const QRegularExpressionMatch missing = FindHeld(
      QRegularExpression(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\"")));
  const QRegularExpressionMatch unloadable = FindHeld(
      QRegularExpression(QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\"")));
  const bool x11_unreachable =
      FindHeld(QRegularExpression(QStringLiteral("could not connect to display"))).hasMatch();
  const bool wayland_unreachable =
      FindHeld(QRegularExpression(QStringLiteral("wl_display"))).hasMatch();
  const QString available =
      QRegularExpression(QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"))
          .match(fatal)
          .captured(1);

  if (missing.hasMatch()) {
    return QStringLiteral("the toolkit has no platform plugin \"%1\"%2")
        .arg(missing.captured(1),
             available.isEmpty() ? QString() : QStringLiteral(" (it has: %1)").arg(available));
  }
  // The toolkit tries the platforms of its list one after the other; the display that the
  // environment names is the one that failed the user.
  const QByteArray x11 = qgetenv("DISPLAY");
  if (x11_unreachable && (!x11.isEmpty() || !wayland_unreachable)) {
    return x11.isEmpty()
               ? QStringLiteral("no display to show the window on (DISPLAY is not set); %1")
                     .arg(QLatin1String(kAdvice))
               : QStringLiteral("cannot open the display %1; %2")
                     .arg(Quoted(x11), QLatin1String(kAdvice));
  }
  if (wayland_unreachable) {
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    return QStringLiteral("cannot connect to the Wayland display %1; %2")
        .arg(wayland.isEmpty() ? QStringLiteral("(WAYLAND_DISPLAY is not set)") : Quoted(wayland),
             QLatin1String(kAdvice));
  }
  if (unloadable.hasMatch()) {
    return QStringLiteral("the toolkit's platform plugin \"%1\" could not be started")
        .arg(unloadable.captured(1));
  }
  return QStringLiteral("the toolkit could not start: %1")
      .arg(fatal.section(QLatin1Char('\n'), 0, 0).trimmed());
}

void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!starting) {
    if (toolkit_handler != nullptr) {
      toolkit_handler(type, context, message);
    }
    return;
  }
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "kartini: %s.\n", qPrintable(StartFailure(message)));
    std::_Exit(1);
  }
  held.push_back(
      {type, QByteArray(context.category != nullptr ? context.category : "default"), message});
}

// The platform plugin has started: what the toolkit said meanwhile goes out as it would have.
void ToolkitStarted() {
  starting = false;
  for (const HeldMessage& message : held) {
    PassOn(message.type, message.category.constData(), message.text);
  }
  held.clear();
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

void PreferX11WhereOffered(int argc, char** argv) {
  if (PlatformChosen(argc, argv) || qEnvironmentVariableIsEmpty("DISPLAY")) {
    return;
  }
  // On a Wayland desktop the toolkit would draw its own title bar, with minimise and maximise
  // buttons and the title cut short, on a window the compositor does not centre. Where an X
  // server is offered beside it, the window manager gives the window a close box only and
  // centres it; the Wayland display stays the fallback.
  qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                 ? QByteArray("xcb")
                                 : QByteArray("xcb;wayland"));
}

void ReportUnopenableDisplay() {
  toolkit_handler = qInstallMessageHandler(OnToolkitMessage);
  // Runs inside the application's constructor, once the platform plugin has started.
  qAddPreRoutine(ToolkitStarted);
}

bool FontFound() {
  const auto& font = window::kMainWindow.font;
  const QFont window_font(
      QString::fromUtf8(font.family.data(), static_cast<qsizetype>(font.family.size())),
      font.points);
  // Without any font the toolkit draws every letter as an empty box and says nothing.
  if (!QFontInfo(window_font).family().isEmpty() &&
      QFontMetrics(window_font).inFont(QChar(0x0418))) {  // И
    return true;
  }
  std::fprintf(stderr,
               "kartini: no font with Cyrillic letters was found; install one (for example the "
               "package fonts-liberation2).\n");
  return false;
}

}  // namespace kartini::app

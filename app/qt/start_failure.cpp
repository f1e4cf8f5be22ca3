#include "app/qt/start_failure.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/qt/display.h"
#include "window/window_layout.h"

namespace kartini::app::qt {

namespace {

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

// What the libraries under the toolkit write straight to standard error meanwhile (the X library
// writes the X server's reason for refusing a connection): standard error goes to an anonymous
// file in memory, no file on disk, until the start is over.
int library_output = -1;
int real_stderr = -1;

void HoldLibraryOutput() {
  library_output = ::memfd_create("kartini-start", MFD_CLOEXEC);
  if (library_output < 0) {
    return;
  }
  std::fflush(stderr);
  real_stderr = ::dup(STDERR_FILENO);
  if (real_stderr < 0 || ::dup2(library_output, STDERR_FILENO) < 0) {
    ::close(library_output);
    library_output = -1;
  }
}

// Standard error back where it was; returns what the libraries wrote meanwhile.
QByteArray ReleaseLibraryOutput() {
  if (library_output < 0) {
    return {};
  }
  std::fflush(stderr);
  ::dup2(real_stderr, STDERR_FILENO);
  ::close(real_stderr);
  QByteArray written;
  if (::lseek(library_output, 0, SEEK_SET) == 0) {
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(library_output, buffer, sizeof(buffer))) > 0) {
      written.append(buffer, static_cast<qsizetype>(count));
    }
  }
  ::close(library_output);
  library_output = -1;
  return written;
}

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

// An X server that refuses a client says why, and the X library writes it out: "Authorization
// required, but no authorization protocol specified", "Invalid MIT-MAGIC-COOKIE-1 key", ...
bool RefusedByTheXServer(const QByteArray& library_text) {
  static const QRegularExpression refusal(
      QStringLiteral("authori[sz]|protocol specified|MAGIC-COOKIE|XDM-AUTH"),
      QRegularExpression::CaseInsensitiveOption);
  return refusal.match(QString::fromLocal8Bit(library_text)).hasMatch();
}

// One line that says what kept the toolkit from starting: a display that cannot be opened or
// refused the connection, or a platform plugin that is missing or would not load.
QString StartFailure(const QString& fatal, const QByteArray& library_text) {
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
    if (x11.isEmpty()) {
      return QStringLiteral("no display to show the window on (DISPLAY is not set); %1")
          .arg(QLatin1String(kDisplayAdvice));
    }
    if (RefusedByTheXServer(library_text)) {
      return QStringLiteral(
                 "the display %1 refused the connection (authorisation); start kartini as the "
                 "user of the graphical session, or let this user in (XAUTHORITY, xhost)")
          .arg(Quoted(x11));
    }
    return QStringLiteral("cannot open the display %1; %2")
        .arg(Quoted(x11), QLatin1String(kDisplayAdvice));
  }
  if (wayland_unreachable) {
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    return QStringLiteral("cannot connect to the Wayland display %1; %2")
        .arg(wayland.isEmpty() ? QStringLiteral("(WAYLAND_DISPLAY is not set)") : Quoted(wayland),
             QLatin1String(kDisplayAdvice));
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
    const QByteArray library_text = ReleaseLibraryOutput();
    std::fprintf(stderr, "kartini: %s.\n", qPrintable(StartFailure(message, library_text)));
    std::_Exit(1);
  }
  held.push_back(
      {type, QByteArray(context.category != nullptr ? context.category : "default"), message});
}

// The platform plugin has started: what the toolkit and the libraries said meanwhile goes out as
// it would have.
void ToolkitStarted() {
  starting = false;
  const QByteArray library_text = ReleaseLibraryOutput();
  std::fwrite(library_text.constData(), 1, static_cast<std::size_t>(library_text.size()), stderr);
  for (const HeldMessage& message : held) {
    PassOn(message.type, message.category.constData(), message.text);
  }
  held.clear();
}

}  // namespace

void ReportStartFailure() {
  toolkit_handler = qInstallMessageHandler(OnToolkitMessage);
  HoldLibraryOutput();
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

}  // namespace kartini::app::qt

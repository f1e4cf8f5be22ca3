#include "app/qt/display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <string>

namespace kartini::app::qt {

namespace {

// The platform the user chose with -platform or QT_QPA_PLATFORM (the first of a list), or
// nothing.
QByteArray PlatformChosen(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
      return QByteArray(argv[i + 1]).split(';').front().split(':').front();
    }
  }
  return qgetenv("QT_QPA_PLATFORM").split(';').front().split(':').front();
}

bool Named(const char* variable) {
  return !qEnvironmentVariableIsEmpty(variable);
}

// Whether a compositor accepts connections on the socket WAYLAND_DISPLAY names, where the Wayland
// library would look for it. Asked before the toolkit tries, because the library says why it
// failed on standard error, in a line of its own.
bool WaylandAnswers() {
  if (Named("WAYLAND_SOCKET")) {
    return true;  // a connection handed over by whoever started the program
  }
  const QByteArray name = Named("WAYLAND_DISPLAY") ? qgetenv("WAYLAND_DISPLAY") : "wayland-0";
  std::string path;
  if (name.startsWith('/')) {
    path = name.toStdString();
  } else if (Named("XDG_RUNTIME_DIR")) {
    path = qgetenv("XDG_RUNTIME_DIR").toStdString() + '/' + name.toStdString();
  } else {
    return false;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) {
    return false;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socket_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_fd < 0) {
    return true;  // let the toolkit try and tell
  }
  const bool connected =
      ::connect(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  ::close(socket_fd);
  return connected;
}

}  // namespace

bool DisplayNamed(int argc, char** argv) {
  const QByteArray platform = PlatformChosen(argc, argv);
  const bool x11 = platform == "xcb" || (platform.isEmpty() && Named("DISPLAY"));
  const bool wayland = platform == "wayland" || platform == "wayland-egl" ||
                       (platform.isEmpty() && !Named("DISPLAY") && Named("WAYLAND_DISPLAY"));
  if (!platform.isEmpty() && !x11 && !wayland) {
    return true;  // another platform, which needs no display or says itself what it misses
  }
  if (x11 && !Named("DISPLAY")) {
    std::fprintf(stderr, "kartini: no display to show the window on (DISPLAY is not set); %s.\n",
                 kDisplayAdvice);
    return false;
  }
  if (wayland && !WaylandAnswers()) {
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    std::fprintf(stderr, "kartini: cannot connect to the Wayland display %s; %s.\n",
                 name.isEmpty() ? "(WAYLAND_DISPLAY is not set)" : ('"' + name + '"').constData(),
                 kDisplayAdvice);
    return false;
  }
  if (!x11 && !wayland) {
    std::fprintf(stderr, "kartini: no display to show the window on (DISPLAY is not set); %s.\n",
                 kDisplayAdvice);
    return false;
  }
  return true;
}

void PreferX11WhereOffered(int argc, char** argv) {
  if (!PlatformChosen(argc, argv).isEmpty() || !Named("DISPLAY")) {
    return;
  }
  // On a Wayland desktop the toolkit would draw its own title bar, with minimise and maximise
  // buttons and the title cut short, on a window the compositor does not centre. Where an X
  // server is offered beside it, the window manager gives the window a close box only and
  // centres it; the Wayland display stays the fallback.
  qputenv("QT_QPA_PLATFORM",
          Named("WAYLAND_DISPLAY") ? QByteArray("xcb;wayland") : QByteArray("xcb"));
}

}  // namespace kartini::app::qt

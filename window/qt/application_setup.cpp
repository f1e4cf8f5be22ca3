#include "window/qt/application_setup.h"

#include <QApplication>
#include <QString>

#include "window/window_layout.h"

namespace kartini::window {

void PrepareApplication() {
  QApplication::setApplicationName(QStringLiteral("kartini"));
  QApplication::setApplicationVersion(QString::fromUtf8(
      kMainWindow.version.data(), static_cast<qsizetype>(kMainWindow.version.size())));
  QApplication::setOrganizationDomain(QStringLiteral("example.org"));
  QApplication::setDesktopFileName(QStringLiteral("org.example.kartini"));
  // The classic desktop look: colours painted flat over each control's whole rectangle, and the
  // frame's caption standing on its border line.
  QApplication::setStyle(QStringLiteral("Windows"));
}

}  // namespace kartini::window

#include "window/qt/application_setup.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QString>

#include "window/qt/accessibility/accessible_interface_factory.h"
#include "window/qt/toolkit_translation.h"
#include "window/window_layout.h"

namespace kartini::window::qt {

void PrepareApplication() {
  QApplication::setApplicationName(QStringLiteral("kartini"));
  QApplication::setApplicationVersion(QString::fromUtf8(
      kMainWindow.version.data(), static_cast<qsizetype>(kMainWindow.version.size())));
  QApplication::setOrganizationDomain(QStringLiteral("example.org"));
  QApplication::setDesktopFileName(QStringLiteral("org.example.kartini"));
  // The classic desktop look: colours painted flat over each control's whole rectangle, and the
  // frame's caption standing on its border line.
  QApplication::setStyle(QStringLiteral("Windows"));
  QAccessible::installFactory(AccessibleInterfaceForWindowControl);
  // Once the application exists: the toolkit's own words in the program's language.
  qAddPreRoutine(LoadToolkitTranslation);
}

}  // namespace kartini::window::qt

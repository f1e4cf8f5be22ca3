#include "window/qt/application_setup.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include "window/qt/accessibility/accessibility_factory.h"
#include "window/qt/toolkit_translation.h"
#include "window/window_layout.h"

namespace kartini::window {

namespace {

// A top-level QWidget reaches screen readers as a mere filler; the program's window is a frame
// with a title, which is what a screen reader announces when the window gets the focus.
QAccessibleInterface* AccessibleMainWindow(const QString& class_name, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget != nullptr && class_name == QLatin1String("kartini::window::MainWindow")) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void PrepareApplication() {
  QApplication::setApplicationName(QStringLiteral("kartini"));
  QApplication::setApplicationVersion(QString::fromUtf8(
      kMainWindow.version.data(), static_cast<qsizetype>(kMainWindow.version.size())));
  QApplication::setOrganizationDomain(QStringLiteral("example.org"));
  QApplication::setDesktopFileName(QStringLiteral("org.example.kartini"));
  // The classic desktop look: colours painted flat over each control's whole rectangle, and the
  // frame's caption standing on its border line.
  QApplication::setStyle(QStringLiteral("Windows"));
  QAccessible::installFactory(AccessibleMainWindow);
  // Once the application exists: the toolkit's own words in the program's language.
  qAddPreRoutine(LoadToolkitTranslation);
  QAccessible::installFactory(AccessibleControl);
}

}  // namespace kartini::window

/*
 * Loads qtbase_bg from the toolkit's translations directory into a translator that the application
 * object owns, so that object must already exist; a failed load deletes the translator.
 */
#include "window/qt/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kartini::window::qt {

void LoadToolkitTranslation() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_bg"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace kartini::window::qt

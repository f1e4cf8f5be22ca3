// Runs the window tests inside one QApplication, on the offscreen platform unless the caller
// chose another, with the same name, version and look as the program.
#include <gtest/gtest.h>

#include <QApplication>

#include "window/qt/application_setup.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  kartini::window::qt::PrepareApplication();
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

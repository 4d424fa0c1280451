/*
 * Sets up the environment that Qt reads as the application object is built, then runs the tests
 * with Qt warnings counted as failures.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "tests/support/qt_warnings.h"

// The `main` of the widget tests, which need no display.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // A platform chosen by the caller stays in force.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir runtime_folder;
  qputenv("XDG_RUNTIME_DIR", runtime_folder.path().toLocal8Bit());

  support::fail_on_qt_warnings();
  const support::Expected_warning limits_of_offscreen("This plugin does not support");
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}

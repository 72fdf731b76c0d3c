#pragma once

// The one application object of a Qt test program. Every test asks here, so that running all
// the tests in one process never makes a second one (it would overwrite Qt's globals).

#include <QApplication>
#include <QCoreApplication>

namespace qt_test {

inline QApplication& Application() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace qt_test

#pragma once

// The one application object of a Qt test program. Every test asks here, so that running all
// the tests in one process never makes a second one (it would overwrite Qt's globals).

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace qt_test {

inline QApplication& Application() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Runs Qt's loop until done() holds or the time is out.
inline bool RunUntil(const std::function<bool()>& done, int ms = 2000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  }
  return true;
}

}  // namespace qt_test

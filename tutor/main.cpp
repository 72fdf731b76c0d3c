#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

#include "framework/program_start.h"
#include "platform/qt_text.h"
#include "scribano/scribano.h"
#include "trigonel/trigonel.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Velmaris");

  auto mismatch = velmaris::DesaccordDeVersion(
      velmaris::VersionProgramme(), [] { return scribano::NUMERODEVERSION(); },
      [] {
        std::string v;
        trigonel::NUMERODEVERSION(v);
        return v;
      });
  if (mismatch) {
    QMessageBox::critical(nullptr, velmaris::kTitreErreurFatale, platform::ToQString(*mismatch));
    return 0;
  }

  QMainWindow window;
  window.setWindowTitle("VELMARIS");
  window.resize(1024, 720);
  window.show();
  return app.exec();
}

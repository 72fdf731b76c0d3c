#include <QApplication>
#include <QMainWindow>

#include "common/message_boxes.h"
#include "common/random.h"
#include "framework/icons.h"
#include "framework/program_start.h"
#include "platform/qt_backend.h"
#include "platform/qt_drawing.h"
#include "scribano/scribano.h"
#include "trigonel/trigonel.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Velmaris");
  app.setWindowIcon(velmaris::IconeQt(velmaris::kIconeProgramme));
  platform::qt::Install(app);
  platform::qt::InstallDrawing();

  common::InitialiseUniteUtilitaires();

  auto mismatch = velmaris::DesaccordDeVersion(
      velmaris::VersionProgramme(), [] { return scribano::NUMERODEVERSION(); },
      [] {
        std::string v;
        trigonel::NUMERODEVERSION(v);
        return v;
      });
  if (mismatch) {
    common::AfficheBoite(*mismatch, velmaris::kTitreErreurFatale);
    return 0;
  }

  QMainWindow window;
  window.setWindowTitle("VELMARIS");
  window.resize(1024, 720);
  window.show();
  return app.exec();
}

/*
 * Sets up Qt and the platform layer over it, then hands control to the tutor application, whose
 * result becomes the exit code.
 */
#include <QApplication>

#include "application.h"
#include "framework/base/icons.h"
#include "platform/qt_backend.h"
#include "platform/qt_drawing.h"
#include "scribano/scribano.h"
#include "trigonel/trigonel.h"

int main(int argc, char** argv) {
  // Built first, since the icon and the platform layer depend on it.
  QApplication app(argc, argv);
  app.setApplicationName("Velmaris");
  app.setWindowIcon(velmaris::IconeQt(velmaris::kIconeProgramme));
  platform::qt::Install(app);
  platform::qt::InstallDrawing();

  velmaris::TTutorApplication application;
  // When Demarre returns false the program ends with code 0, without reaching Execute.
  if (!application.Demarre([] { return scribano::NUMERODEVERSION(); },
                           [] {
                             std::string v;
                             trigonel::NUMERODEVERSION(v);
                             return v;
                           }))
    return 0;
  return application.Execute();
}

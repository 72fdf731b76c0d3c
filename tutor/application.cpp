/*
 * Starts the program, runs its message loop and takes it down. Demarre sets up the shared objects
 * first, since the version check can then end in Done, and opens windows only once the versions
 * agree. InitMainWindow registers both windows, and Done releases what Demarre created.
 */
#include "application.h"

#include <QApplication>
#include <QGuiApplication>

#include "common/message_boxes.h"
#include "common/random.h"
#include "framework/program/backdrop_window.h"
#include "framework/program/program_start.h"
#include "framework/program/toolbar.h"
#include "modules/module_windows.h"

namespace velmaris {

bool TTutorApplication::Demarre(const Version& scribano, const Version& trigonel) {
  common::InitialiseUniteUtilitaires();
  FixeFenetreFond(nullptr);
  CreeProgression();
  CreeObjetsBarres();
  FixeFabriqueModules(CreeFenetreModule);
  // A returned text means disagreement. No window has been made yet, so the box and Done are the
  // whole way out.
  if (auto desaccord = DesaccordDeVersion(VersionProgramme(), scribano, trigonel)) {
    common::AfficheBoite(*desaccord, kTitreErreurFatale);
    Done();
    return false;
  }
  InitMainWindow();
  MainWindow->MakeWindow();
  return true;
}

void TTutorApplication::InitMainWindow() {
  auto* cadre = new TutorFrame();
  MainWindow = new TTutorMainWindow(cadre, "VELMARIS");
  FixeFenetrePrincipale(MainWindow);
  auto* fond = new TBackdropWindow("VELMARIS");
  FixeFenetreFond(fond);
  fond->show();
  fond->lower();
  // Passing fond as context ends the connection with the backdrop. The handler fetches both
  // windows anew, as either may be gone.
  if (qApp)
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, fond,
                     [](Qt::ApplicationState etat) {
                       const platform::Wparam active = etat == Qt::ApplicationActive ? 1 : 0;
                       if (TBackdropWindow* f = FenetreFond())
                         platform::SendMessage(f->hwnd(), platform::WM_ACTIVATEAPP, active, 0);
                       if (TutorWindow* p = FenetrePrincipale())
                         platform::SendMessage(p->hwnd(), platform::WM_ACTIVATEAPP, active, 0);
                     });
}

int TTutorApplication::Execute() {
  // Without a main window the loop is skipped, but Done still runs.
  if (MainWindow) {
    MainWindow->QuandDetruite = [] { QCoreApplication::quit(); };
    QApplication::exec();
  }
  Done();
  return 0;
}

void TTutorApplication::Done() {
  FixeFenetrePrincipale(nullptr);
  LibereObjetsBarres();
  LibereProgression();
}

}  // namespace velmaris

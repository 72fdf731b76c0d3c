// Saves pictures of the whole screen while it walks through the tutor's windows:
//   velmaris_screenshots <folder>
// Run it on an X server (tools/screenshots.sh starts one).

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "application.h"
#include "framework/base/help_viewer.h"
#include "framework/base/icons.h"
#include "framework/program/program_start.h"
#include "framework/base/styled_dialogs.h"
#include "platform/qt_backend.h"
#include "platform/qt_drawing.h"
#include "platform/window.h"

namespace {

QString dossier;

void Photo(const QString& nom) {
  QCoreApplication::processEvents();
  QScreen* ecran = QGuiApplication::primaryScreen();
  ecran->grabWindow(0).save(dossier + "/" + nom + ".png");
}

// Waits while Qt runs, for ms.
void Attend(int ms) { QTest::qWait(ms); }

void Commande(velmaris::TTutorMainWindow* p, unsigned id, std::uint16_t code = 0) {
  platform::PostMessage(p->hwnd(), platform::WM_COMMAND, id, platform::MakeLong(0, code));
  Attend(300);
}

// Reveals every page of a page window, then pictures it.
void Pages(velmaris::TPagedWindow* f, const QString& nom) {
  for (int i = 1; f && i < f->NbPages; ++i) {
    QTest::mouseClick(f->Bouton(), Qt::LeftButton);
    Attend(200);
  }
  Photo(nom);
  if (f && f->Bouton()) QTest::mouseClick(f->Bouton(), Qt::LeftButton);
  Attend(200);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
  QDir().mkpath(dossier);
  app.setApplicationName("Velmaris");
  app.setWindowIcon(velmaris::IconeQt(velmaris::kIconeProgramme));
  platform::qt::Install(app);
  platform::qt::InstallDrawing();

  velmaris::TTutorApplication application;
  bool titre = false, question = false;
  int vuQuestion = 0;
  // The opening: the title over the backdrop, then the question, answered Non.
  QTimer veille;
  QObject::connect(&veille, &QTimer::timeout, [&] {
    auto* p = application.MainWindow.data();
    if (!titre && p && p->FenetreTitre && p->FenetreTitre->isVisible()) {
      titre = true;
      Photo("01_title");
    }
    // The question is pictured a moment after it shows, once it has painted.
    velmaris::TStyledMessageDialog* d = velmaris::DialogueStyleOuvert();
    if (!d || !d->isActiveWindow()) return;
    if (++vuQuestion == 100) {
      Photo("02_question");

      question = true;
      QTest::keyClick(d, 'n');
    }
  });
  veille.start(20);
  if (!application.Demarre([] { return std::string("3.00"); }, [] { return std::string("3.00"); }))
    return 1;

  QTimer::singleShot(0, [&] {
    while (!question) Attend(50);
    veille.stop();
    Attend(500);
    auto* p = application.MainWindow.data();
    Photo("03_main_window");
    Commande(p, 660);
    Pages(p->FenetreAide, "04_general_help");
    Commande(p, 661);
    Pages(p->FenetreTheoremes, "05_theorems");
    for (int s : {1, 2, 3, 7, 14, 25, 36})
      velmaris::AjouteAEnsemble(velmaris::Progression()->FaitesIntersections, s);
    for (int s : {1, 5, 18}) velmaris::AjouteAEnsemble(velmaris::Progression()->FaitesAutres, s);
    Commande(p, 603);
    Pages(p->FenetreEtatTravail, "06_work_state");
    Commande(p, 662);
    Photo("07_about_box");
    Commande(p, 662, 1);
    Commande(p, 659, 0);
    Photo("08_help_index");
    Commande(p, 659, 24332);
    Photo("09_help_context");
    velmaris::WinHelp(p->hwnd(), velmaris::kFichierAide, velmaris::HELP_QUIT, 0);
    Commande(p, 653);
    Photo("10_module");
    Commande(p, 602, 0);
    Photo("11_report");
    Commande(p, 602, 620);
    delete p->Cadre();
    // Once this step has returned to the loop that runs it.
    QTimer::singleShot(100, qApp, &QCoreApplication::quit);
  });
  QApplication::exec();
  application.Done();
  return 0;
}

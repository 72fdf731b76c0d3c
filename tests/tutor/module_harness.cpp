#include "module_harness.h"

#include <QMenu>
#include <QTest>

#include "framework/private_messages.h"
#include "framework/styled_dialogs.h"
#include "framework/tutor_figure_window.h"
#include "framework/tutor_main_window.h"
#include "platform/qt_text.h"
#include "platform/window.h"

namespace tutor_test {

QAction* ArticleDuChemin(QList<QAction*> niveau, std::initializer_list<std::string_view> chemin) {
  QAction* trouve = nullptr;
  for (std::string_view nom : chemin) {
    trouve = nullptr;
    for (QAction* a : niveau)
      if (QString(a->text()).remove('&') == platform::ToQString(nom)) trouve = a;
    if (!trouve) return nullptr;
    niveau = trouve->menu() ? trouve->menu()->actions() : QList<QAction*>();
  }
  return trouve;
}

JournalDialogues::JournalDialogues() {
  QObject::connect(&minuterie_, &QTimer::timeout, [this] { Tick(); });
  minuterie_.start(5);
}

void JournalDialogues::Tick() {
  velmaris::TStyledMessageDialog* d = velmaris::DialogueStyleOuvert();
  if (!actif || !d || dernier_.data() == static_cast<QObject*>(d) || !d->isActiveWindow() ||
      d->Fini() || platform::QueuedMessageCount() != 0)
    return;
  dernier_ = d;
  vus.push_back({platform::GetWindowText(d->hwnd()), d->Message});
  if (!touches.empty()) {
    const char touche = touches.front();
    touches.erase(touches.begin());
    QTest::keyClick(d, touche);
  } else {
    platform::PostMessage(d->hwnd(), velmaris::WM_FINDIALOGUE, 0, 0);
  }
}

void ModuleHarness::SetUp() {
  MainWindows::SetUp();
  journal_.emplace();
}

bool ModuleHarness::Demarre() {
  journal_->actif = false;
  const bool ok = MainWindows::Demarre();
  journal_->actif = true;
  return ok;
}

void ModuleHarness::TearDown() {
  for (trigonel::TFigure* f : figures_) trigonel::DETRUITFIGUREVU(f);
  figures_.clear();
  MainWindows::TearDown();
  journal_.reset();
}

ModuleHarness::ScriptConstruit ModuleHarness::ConstruitScript(velmaris::TModuleExercices module,
                                                              int situation) {
  ScriptConstruit s;
  const std::size_t avant = horloge->boites.size();
  std::string nom;
  s.figure = trigonel::CREEFIGUREVUSANSFENETRE(nom);
  if (!s.figure) return s;
  figures_.push_back(s.figure);
  const std::vector<std::string> lignes = velmaris::ScriptSituation(module, situation);
  EXPECT_FALSE(lignes.empty()) << "no script for situation " << situation;
  for (const std::string& ligne : lignes)
    if (const std::uint16_t code = trigonel::EXECUTELIGNEFIGURE(s.figure, ligne, 1); code != 0 && code != 99)
      s.refusees.push_back({ligne, code});
  s.boites.assign(horloge->boites.begin() + static_cast<std::ptrdiff_t>(avant), horloge->boites.end());
  return s;
}

void ModuleHarness::AttendScriptSansFaute(velmaris::TModuleExercices module, int situation) {
  SCOPED_TRACE("situation " + std::to_string(situation));
  const ScriptConstruit s = ConstruitScript(module, situation);
  ASSERT_NE(s.figure, nullptr);
  for (const LigneRefusee& r : s.refusees) ADD_FAILURE() << "refused (" << r.code << "): " << r.ligne;
  for (const HorlogeDeTest::Boite& b : s.boites) ADD_FAILURE() << "box " << b.titre << ": " << b.texte;
}

std::vector<LigneRefusee> ModuleHarness::LignesEleve(trigonel::TFigure* figure,
                                                     const std::vector<std::string>& lignes) {
  std::vector<LigneRefusee> refusees;
  for (const std::string& ligne : lignes)
    if (const std::uint16_t code = trigonel::EXECUTELIGNEFIGUREETREDESSINE(figure, ligne, 2); code != 0 && code != 99)
      refusees.push_back({ligne, code});
  Settle();
  return refusees;
}

velmaris::TExerciseWindow* ModuleHarness::Exercice() const {
  return Principale() ? dynamic_cast<velmaris::TExerciseWindow*>(Principale()->FenetreModule.data()) : nullptr;
}

trigonel::TFigure* ModuleHarness::FigureDuModule() const {
  velmaris::TExerciseWindow* e = Exercice();
  return e && e->FenetreFigure ? e->FenetreFigure->figure : nullptr;
}

void ModuleHarness::OuvreModule(unsigned commande) {
  ASSERT_NE(Principale(), nullptr);
  Commande(commande);
}

std::vector<DialogueVu> ModuleHarness::Suite(unsigned commande) {
  const std::size_t avant = journal_->vus.size();
  // As the toolbar's button sends it: the bitmap in the high word.
  platform::SendMessage(Principale()->hwnd(), platform::WM_COMMAND, commande,
                        platform::MakeLong(0, static_cast<std::uint16_t>(commande - 500)));
  Settle();
  return {journal_->vus.begin() + static_cast<std::ptrdiff_t>(avant), journal_->vus.end()};
}

const velmaris::TReportEntry* ModuleHarness::EntreeRapport(int n) const {
  if (!Principale() || !Principale()->CompteRendu) return nullptr;
  return velmaris::EntreeCompteRendu(*Principale()->CompteRendu, n);
}

}  // namespace tutor_test

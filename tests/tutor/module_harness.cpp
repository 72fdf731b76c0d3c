/*
 * Drives the tutoring program from tests and collects what it shows. A repeating timer answers
 * choosers and styled dialogs from within whatever event loop is running, so a helper can trigger
 * a command that opens a modal dialog and still get control back. Such helpers note the log's
 * length before acting and return the entries added since. Script helpers go past the windows and
 * feed lines straight to the figure engine. SetUp must have created the journal before anything
 * uses it.
 */
#include "module_harness.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <cstdlib>
#include <QTest>

#include "framework/base/file_chooser.h"
#include "framework/figure_host/input_box.h"
#include "framework/base/private_messages.h"
#include "framework/program/toolbar.h"
#include "framework/base/styled_dialogs.h"
#include "framework/figure_host/tutor_figure_window.h"
#include "framework/program/tutor_main_window.h"
#include "platform/qt_text.h"
#include "modules/list_page.h"
#include "platform/window.h"

namespace tutor_test {

// Descends one menu level per caption. With the '&' marks removed, "&File" matches "File"; if two
// items at one level match, the last wins. A missing caption or an empty path gives nullptr.
QAction* ArticleDuChemin(QList<QAction*> niveau, std::initializer_list<std::string_view> chemin) {
  QAction* trouve = nullptr;
  for (std::string_view nom : chemin) {
    trouve = nullptr;
    for (QAction* a : niveau)
      if (QString(a->text()).remove('&') == platform::ToQString(nom)) trouve = a;
    if (!trouve) return nullptr;
    // An item without a submenu leaves an empty level, so a path that goes on past it fails at the
    // next caption.
    niveau = trouve->menu() ? trouve->menu()->actions() : QList<QAction*>();
  }
  return trouve;
}

JournalDialogues::JournalDialogues() {
  QObject::connect(&minuterie_, &QTimer::timeout, [this] { Tick(); });
  minuterie_.start(5);
}

void JournalDialogues::RepondChoix() {
  auto* c = dynamic_cast<velmaris::TFileChooser*>(QApplication::activeModalWidget());
  if (!c || !c->isActiveWindow() || c->property("repondu").toBool()) return;
  // Marked before any key goes out, so a later tick that finds this chooser still open does not
  // type into it again.
  c->setProperty("repondu", true);
  choix.push_back(platform::FromQString(c->windowTitle()));
  if (fichier.empty()) {
    QTest::keyClick(c->Nom, Qt::Key_Escape);
    return;
  }
  QTest::mouseClick(c->Nom, Qt::LeftButton);
  c->Nom->selectAll();
  QTest::keyClicks(c->Nom, QString::fromStdString(fichier));
  // Emptied before Enter: the path serves one chooser, and another coming up after it is
  // cancelled.
  fichier.clear();
  QTest::keyClick(c->Nom, Qt::Key_Return);
}

// Choosers are handled first, even while actif is false. A styled dialog that is not ready yet is
// simply left for a later tick, 5 ms on.
void JournalDialogues::Tick() {
  RepondChoix();
  velmaris::TStyledMessageDialog* d = velmaris::DialogueStyleOuvert();
  if (!actif || !d || dernier_.data() == static_cast<QObject*>(d) || !d->isActiveWindow() ||
      d->Fini() || platform::QueuedMessageCount() != 0)
    return;
  // One dialog gets one log entry and one answer. The pointer clears itself when the dialog is
  // destroyed, so a new dialog at the same address is not mistaken for the old one.
  dernier_ = d;
  vus.push_back({platform::GetWindowText(d->hwnd()), d->Message});
  if (const char* dossier = std::getenv("VELMARIS_WALK_PICTURES")) {
    // Static, so the numbering runs on through all the tests of one process: dialog_01.png,
    // dialog_02.png and so on.
    static int numero = 0;
    // Drawn afresh into the picture, not only where it was last invalid.
    platform::InvalidateRect(d->hwnd(), nullptr, true);
    d->grab().toImage().save(QString::fromUtf8(dossier) + QString("/dialog_%1.png").arg(++numero, 2, 10, QChar('0')));

  }
  if (!touches.empty()) {
    const char touche = touches.front();
    // Removed before it is sent, because handling the key may bring up the next dialog, whose tick
    // must find the following key in front.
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

// Figures returned by ConstruitScript are dead after this. The journal goes last, so it is still
// there while the base class shuts down.
void ModuleHarness::TearDown() {
  for (trigonel::TFigure* f : figures_) trigonel::DETRUITFIGUREVU(f);
  figures_.clear();
  MainWindows::TearDown();
  journal_.reset();
}

ModuleHarness::ScriptConstruit ModuleHarness::ConstruitScript(velmaris::TModuleExercices module,
                                                              int situation) {
  ScriptConstruit s;
  // Boxes already shown earlier in the test are left out: with 2 before and 3 after, only the
  // third is returned.
  const std::size_t avant = horloge->boites.size();
  std::string nom;
  s.figure = trigonel::CREEFIGUREVUSANSFENETRE(nom);
  if (!s.figure) return s;
  figures_.push_back(s.figure);
  const std::vector<std::string> lignes = velmaris::ScriptSituation(module, situation);
  EXPECT_FALSE(lignes.empty()) << "no script for situation " << situation;
  // Codes 0 and 99 both count as accepted. A refused line does not stop the ones after it.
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

// The high word is the command less 500, so 600 carries 100. The program must have started, as the
// main window is not checked here.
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

velmaris::TTutorFigureWindow* PupilWalk::FenetreFigure() const {
  velmaris::TExerciseWindow* e = Exercice();
  return e ? e->FenetreFigure.data() : nullptr;
}

void PupilWalk::Menu(std::initializer_list<std::string_view> chemin) {
  QAction* a = ArticleDuChemin(Barre()->actions(), chemin);
  ASSERT_NE(a, nullptr) << std::string(*(chemin.end() - 1));
  ASSERT_TRUE(a->isEnabled()) << std::string(*(chemin.end() - 1));
  a->trigger();
  Settle();
}

void PupilWalk::Bouton(unsigned commande) {
  velmaris::TToolbar* barre = Principale()->BarreOutils;
  for (const auto& o : barre->Outils)
    if (o->APourCommande(static_cast<std::uint16_t>(commande))) {
      // Unchecked cast: it relies on the tool that answers to a command being a button.
      const auto* b = static_cast<const velmaris::TToolButton*>(o.get());
      const QPoint centre((b->Rectangle.left + b->Rectangle.right) / 2, (b->Rectangle.top + b->Rectangle.bottom) / 2);
      QTest::mouseClick(barre, Qt::LeftButton, {}, centre);
      // The bar posts the command.
      Settle();
      return;
    }
  ADD_FAILURE() << "no button for " << commande;
}

std::vector<DialogueVu> PupilWalk::Suite(const char* touches) {
  const std::size_t avant = Journal().vus.size();
  Journal().touches = touches;
  Bouton(velmaris::kCommandeSuite);
  Settle();
  // Leftover keys are dropped so that they cannot answer a dialog of a later step.
  Journal().touches.clear();
  return {Journal().vus.begin() + static_cast<std::ptrdiff_t>(avant), Journal().vus.end()};
}

// A failed assertion inside Menu leaves only Menu, hence the checks that follow it. There must be
// no more texts than the box has fields.
void PupilWalk::Cree(std::initializer_list<std::string_view> chemin, std::initializer_list<const char*> champs) {
  Menu(chemin);
  ASSERT_NE(FenetreFigure(), nullptr);
  velmaris::TInputBox* boite = FenetreFigure()->boiteSaisie;
  ASSERT_NE(boite, nullptr);
  boite->activateWindow();
  RunUntil([&] { return boite->isActiveWindow(); }, 500);
  std::size_t i = 0;
  for (const char* texte : champs) {
    QLineEdit* champ = boite->champs[i++];
    ASSERT_NE(champ, nullptr);
    QTest::mouseClick(champ, Qt::LeftButton);
    // Selecting everything makes the typed text replace what the field held.
    champ->selectAll();
    QTest::keyClicks(champ, texte);
  }
  QTest::keyClick(boite->champs[0], Qt::Key_Return);
  Settle();
  EXPECT_EQ(FenetreFigure()->boiteSaisie, nullptr) << "the box was refused";
}

void PupilWalk::CliqueCellule(int k) {
  const platform::Point c = velmaris::CoinCellule(k);
  QTest::mouseClick(Exercice(), Qt::LeftButton, {}, QPoint(c.x + 100, c.y + 80));
  Settle();
}

void PupilWalk::Tourne() {
  QWidget* w = FenetreFigure();
  ASSERT_NE(w, nullptr);
  const QPoint centre = w->rect().center();
  // The end point lies six times the (-15, 4) offset from the centre: 6 × -15 = -90 and 6 × 4 =
  // 24.
  Glisse(w, Qt::RightButton, centre, QPoint(-15, 4), centre + QPoint(-90, 24));
}

// The name needs its extension, from which Qt picks the image format. Without the environment
// variable nothing is written, but events are still settled.
void PupilWalk::Photo(const char* nom, QWidget* fenetre) {
  Settle();
  if (const char* dossier = std::getenv("VELMARIS_WALK_PICTURES"))
    (fenetre ? fenetre : Principale()->Cadre())->grab().toImage().save(QString::fromUtf8(dossier) + "/" + nom);
}

}  // namespace tutor_test

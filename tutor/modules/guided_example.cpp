/*
 * Runs one fixed exercise as a step machine, from the first view of the pyramid to a model
 * write-up. Etape is the shared state: a call to AvanceEtape shows the panes of the next step or,
 * at 2, 4 and 6, hands over to VerifieReponse, which tests the user's object through Verdict and
 * moves on after a right answer. The walk therefore waits at 1, 2, 4, 6 and 8, while 3, 5 and 7
 * are passed through at once. The last step sends WM_DEMARREMODULE to the module window, whose
 * DemarreModule starts the exercise at Etat 0 and otherwise frees it and closes the module.
 */
#include "modules/guided_example.h"

#include "common/menus.h"
#include "common/message_boxes.h"
#include "framework/base/private_messages.h"
#include "framework/base/program_strings.h"
#include "framework/base/styled_dialogs.h"
#include "framework/figure_host/tutor_figure_window.h"
#include "modules/guided_example_texts.h"
#include "modules/situation_scripts.h"
#include "motion/object_search.h"
#include "motion/test_records.h"
#include "platform/cursor.h"
#include "platform/menu.h"
#include "platform/metafile.h"
#include "platform/window.h"
#include "record/construction_catalogue.h"
#include "record/figure_record.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace exemple_guide {

trigonel::TFigure* CreeFigureSituation() {
  std::string nom;
  trigonel::TFigure* figure = trigonel::CREEFIGUREVUSANSFENETRE(nom);
  if (!figure) return nullptr;
  figure->fondBlanc = 1;
  // A line the engine refuses is shown in its own box and skipped.
  for (const std::string& ligne : ScriptSituation(TModuleExercices::ExempleGuide, 0))
    trigonel::EXECUTELIGNEFIGURE(figure, ligne, 1);
  return figure;
}

namespace {

// The searches and the test of Verdict, on records that were all made.
int VerdictDe(trigonel::TATester* test, trigonel::TParametres* parametres, trigonel::TResultat*& resultat,
              trigonel::TCherche* cherche, const TObjetAttendu& attendu) {
  // The names searched stay as set; each search narrows the kind or the constructions.
  const auto trouve = [&](std::uint8_t genre) {
    // Both criteria live in the shared record, so a kind or construction set for one search still
    // holds in the next unless it is replaced.
    cherche->genre = genre;
    trigonel::CHERCHEOBJ(cherche);
    return cherche->NombreTrouves != 0;
  };
  cherche->Noms.affecte(attendu.nom);
  // The searches go from loose to strict, so the first failure names the mistake: a line called M
  // passes here, then fails on kind 1 and gives 2, never 3 or 4.
  if (!trouve(trigonel::kGenreQuelconque)) {
    cherche->Noms.affecte(attendu.minuscule);
    return trouve(trigonel::kGenreQuelconque) ? 8 : 1;
  }
  if (!trouve(attendu.genre)) return 2;
  // Cleared first so that the required construction is the sole one accepted. It comes after the
  // kind test, since otherwise a wrong kind and a wrong construction could not be told apart.
  cherche->codes.reset();
  cherche->codes.set(attendu.construction);
  if (!trouve(attendu.genre)) return 3;
  // The test compares the user's object with the hidden solution of the figure, for example
  // "M;M127" at step 2.
  test->Noms.affecte(std::string(attendu.nom) + ";" + std::string(attendu.cache));
  test->Code = attendu.test;
  if (attendu.tolerance) test->Precision = attendu.tolerance;
  trigonel::TESTVAR(test, parametres, resultat);
  // A test that gives no result or cannot be carried out counts as a wrong position, not as a
  // right answer.
  return resultat && resultat->Possible && resultat->Vrai ? 0 : 4;
}

}  // namespace

int Verdict(trigonel::TFigure* figure, const TObjetAttendu& attendu) {
  trigonel::TATester* test = nullptr;
  trigonel::TParametres* parametres = nullptr;
  trigonel::TResultat* resultat = nullptr;
  trigonel::TCherche* cherche = nullptr;
  trigonel::NEWTEST(figure, test, parametres, resultat);
  trigonel::NEWCHERCHE(figure, cherche);
  // If one of the four records could not be made, nothing is searched and the verdict is 1.
  const int verdict =
      test && parametres && resultat && cherche ? VerdictDe(test, parametres, resultat, cherche, attendu) : 1;
  trigonel::DISPOSETEST(test, parametres, resultat);
  trigonel::DISPOSECHERCHE(cherche);
  return verdict;
}

}  // namespace exemple_guide

namespace {

using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

constexpr std::uint16_t kBoutonAuxiliaire = 101;
constexpr std::uint16_t kBoutonAbandon = 104;
constexpr int kPositionMenuFigure = 2;
constexpr std::uint8_t kCodeFermetureRedaction = 2;

common::EnsembleOctets Boutons(std::initializer_list<std::uint16_t> ids) {
  common::EnsembleOctets e;
  for (std::uint16_t id : ids) e.set(id);
  return e;
}

// The angles are compared exactly, so both snapshots must come from here, in the same order.
std::array<common::Reel6, 3> Rotations(const trigonel::TFigure& f) {
  return {f.vue.rotationVerticale, f.vue.rotationHorizontale, f.vue.rotationFrontale};
}

}  // namespace

// ---- The exercise --------------------------------------------------------------------------

TGuidedExample::TGuidedExample(TGuidedExampleWindow* fenetre, std::string* texteFenetre)
    : TExercise(fenetre, texteFenetre), fenetreExemple_(fenetre) {
  fenetre->EnvoieBoutonsCaches(kBoutonsCache, Boutons({kBoutonAuxiliaire, kBoutonAbandon}));
  Etape = 0;
  NbPanneaux = exemple_guide::kNombrePanneaux;
  for (std::size_t i = 0; i < Enonce.size(); ++i) Enonce[i] = std::string(exemple_guide::Enonce()[i]);
  // Runs step 0 during construction, so it must stay last: ConstruitPanneau reads Enonce and
  // NbPanneaux.
  AvanceEtape();
}

// Records the pane once in a metafile; a pane that already has its Image is left alone, so later
// changes to Enonce would not show in it.
void TGuidedExample::ConstruitPanneau(int n) {
  TPane* p = Panneau(n);
  if (!p || p->Image || n > NbPanneaux) return;
  const std::array<std::string_view, 3> enonce = {Enonce[0], Enonce[1], Enonce[2]};
  const platform::Hdc dc = platform::CreateMetaFile();
  if (n == 1) scribano::SETFONTTYPE(0);
  p->Cadre = exemple_guide::DessinePanneau(dc, n, enonce);
  // Closing the metafile ends the use of dc and yields the handle kept as the image, so all
  // drawing must come before it.
  p->Image = platform::CloseMetaFile(dc);
}

void TGuidedExample::OuvreFigureSituation() {
  Figure = exemple_guide::CreeFigureSituation();
  if (!Figure) return;
  Fenetre->OuvreFenetreFigure(Figure, platform::Ansi<"Exercice guidé ">(), kStyleBordure | kStyleCadreEpais,
                              Fenetre->RectangleFigureSituation());
}

void TGuidedExample::AvanceEtape() {
  common::ActiveArticleMenu(platform::GetMenu(Fenetre->HandlePrincipale), texte::kAideOrbivalW);
  switch (Etape) {
    case 0:
      for (int n : {1, 7, 4}) AffichePanneau(n);
      OuvreFigureSituation();
      Fenetre->InsereMenuFigure(kPositionMenuFigure);
      Fenetre->EnvoieBoutonsCaches(kBoutonsCache, Boutons({kBoutonAuxiliaire}));
      // Taken before the user can turn the figure; step 1 compares the current angles with it.
      if (Figure) RotationsDepart = Rotations(*Figure);
      Etape = 1;
      return;
    // Only the final angles count: a view turned and then brought back to its starting angles
    // still brings the box, as does a missing figure.
    case 1:
      // Only a warning: the walk goes on either way.
      if (Figure = FigureDeExercice(*this); !Figure || Rotations(*Figure) == RotationsDepart)
        common::AfficheBoite(exemple_guide::kTexteVueInchangee, exemple_guide::kTitreVueInchangee);
      // Pane 7 covers rows 5 to 21, where panes 2, 3 and 8 now go, so it is hidden first. Pane 4,
      // with the advice on SUITE, stays.
      CachePanneau(7);
      for (int n : {2, 3, 8}) AffichePanneau(n);
      Etape = 2;
      return;
    case 2:
    case 4:
    case 6:
      VerifieReponse();
      return;
    case 3:
      CachePanneau(8);
      AffichePanneau(5);
      // Paints the new pane at once instead of waiting for the next paint message.
      platform::UpdateWindow(Fenetre->HandlePrincipale);
      Etape = 4;
      return;
    case 5:
      AffichePanneau(6);
      platform::UpdateWindow(Fenetre->HandlePrincipale);
      Etape = 6;
      return;
    case 7:
      OuvreRedaction();
      Etape = 8;
      return;
    case 8:
      // Ends the module, this object with it: nothing of it is touched afterwards.
      TermineSituation();
      return;
    default:
      return;
  }
}

// A wrong answer leaves Etape as it is, so the next call checks the same object again after the
// user's correction. A right one goes through the odd step at once: with M accepted at step 2,
// Etape becomes 3, AvanceEtape shows pane 5 and the walk waits at 4 for N.
void TGuidedExample::VerifieReponse() {
  const exemple_guide::TObjetAttendu* attendu = exemple_guide::ObjetAttendu(Etape);
  if (!attendu) return;
  Figure = FigureDeExercice(*this);
  if (!Figure) return;
  platform::SetCursor(platform::LoadCursor(platform::IDC_WAIT));
  const int verdict = exemple_guide::Verdict(Figure, *attendu);
  platform::SetCursor(platform::LoadCursor(platform::IDC_ARROW));
  AfficheMessagePosition(exemple_guide::TexteVerdict(Etape, verdict), exemple_guide::kTitreAnalyse, 1, 18);
  if (verdict != 0) return;
  ++Etape;
  AvanceEtape();
}

// SendMessage returns after the module window has handled the message, when this object is already
// gone. The menu and the figure window must therefore be dealt with first, and the send must stay
// last.
void TGuidedExample::TermineSituation() {
  TExerciseWindow* fenetre = Fenetre;
  fenetre->RetireMenuFigure();
  fenetre->FermeFenetreFigure();
  Figure = nullptr;
  // The module window disposes of this exercise on it.
  platform::SendMessage(fenetre->hwnd(), WM_DEMARREMODULE, 0, 0);
}

void TGuidedExample::OuvreRedaction() {
  TGuidedExampleWindow* fenetre = fenetreExemple_;
  if (fenetre->FenetreRedaction) return;
  // The pages are made and filled before the window opens on them. The module window holds both,
  // so they do not depend on the exercise's lifetime.
  CreeJeuPages(fenetre->PagesRedaction);
  exemple_guide::RemplitJeuPagesRedaction(*fenetre->PagesRedaction);
  fenetre->FenetreRedaction = OuvreFenetrePages(fenetre, exemple_guide::kLegendeRedaction,
                                                kCodeFermetureRedaction, *fenetre->PagesRedaction);
}

// ---- The module window ---------------------------------------------------------------------

TGuidedExampleWindow::TGuidedExampleWindow(TutorWindow* principale, std::string_view titreModule)
    : TExerciseWindow(principale, titreModule) {}

TGuidedExampleWindow::~TGuidedExampleWindow() { FermeRedactionAvecModule(); }

// Modale has to be read before FermeExempleRedaction destroys the write-up window. The IsWindow
// test covers a main window that has gone first.
void TGuidedExampleWindow::FermeRedactionAvecModule() {
  // The write-up disabled the main window; it must not stay so when the module goes first.
  if (FenetreRedaction && FenetreRedaction->Modale && platform::IsWindow(HandlePrincipale))
    if (TutorWindow* principale = FenetrePrincipale()) EnableWindow(principale, true);
  FermeExempleRedaction();
}

// The same message starts and ends the module, told apart by Etat. On a start, Exercice is
// assigned after the constructor has already run step 0, so code reached from that step cannot
// rely on it.
void TGuidedExampleWindow::DemarreModule() {
  if (Etat == 0) {
    LibereExercice();
    Etat = 1;
    Exercice = new TGuidedExample(this, &TexteExercice);
    platform::InvalidateRect(hwnd(), nullptr, true);
    return;
  }
  LibereExercice();
  FermeRedactionAvecModule();
  platform::SendMessage(HandlePrincipale, WM_FERMEMODULE, 0, 0);
}

void TGuidedExampleWindow::FermeExempleRedaction() {
  if (!FenetreRedaction) return;
  // The window goes before the page set it was opened on, so it never refers to freed pages. With
  // no window open the method returns early, which lets the destructor call it again after
  // DemarreModule.
  DetruitFenetre(FenetreRedaction);
  LibereJeuPages(PagesRedaction);
}

Lresult TGuidedExampleWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case WM_DEMARREMODULE:
      DemarreModule();
      return 0;
    // Closing the write-up frees its window and pages but leaves the exercise at its step; the
    // next AvanceEtape ends it.
    case WM_PAGESFERMEES:
      FermeExempleRedaction();
      return 0;
    default:
      return TExerciseWindow::WindowProc(message, wParam, lParam);
  }
}

}  // namespace velmaris

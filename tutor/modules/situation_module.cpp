/*
 * Runs the exercise of a situation module: choice in the list, construction on the figure, check
 * of the answer, entry in the report. TSituationExercise is a state machine on Etape, with
 * AvanceEtape as its dispatcher; a step may set the next Etape and dispatch again, or return and
 * wait for the user. TSituationModuleWindow holds the current exercise, feeds it list clicks and
 * opens the help and rules pages. What differs between modules comes largely through
 * TValeursModule. A finished situation is not reset: it posts WM_DEMARREMODULE, and the window
 * replaces the exercise with a fresh one.
 */
#include "modules/situation_module.h"

#include <algorithm>
#include <cmath>

#include "common/menus.h"
#include "framework/base/page_sets.h"
#include "framework/base/private_messages.h"
#include "framework/base/routines.h"
#include "framework/base/styled_dialogs.h"
#include "framework/figure_host/tutor_figure_window.h"
#include "framework/program/tutor_main_window.h"
#include "modules/answer_check.h"
#include "motion/object_search.h"
#include "platform/cp1252.h"
#include "platform/cursor.h"
#include "platform/menu.h"
#include "platform/metafile.h"
#include "platform/window.h"
#include "record/construction_catalogue.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace {

using platform::Ansi;

constexpr unsigned kBoutonSuite = 100;
constexpr unsigned kBoutonAuxiliaire = 101;
constexpr unsigned kBoutonAbandon = 104;

// The view lines at the head of a script: its scale, its rotations and its position.
bool EstLigneDeVue(std::string_view ligne) {
  // Only the start of the line is compared, since values follow. The accented literal goes through
  // Ansi to be compared in Windows-1252, while the other two are plain ASCII.
  return ligne.starts_with("Uxyz par rapport") || ligne.starts_with("Rotations de Rxyz") ||
         ligne.starts_with(Ansi<"Paramètres de position de Rxyz">());
}

// The set holds 256 members, one bit each: n = 14 is bit 6 of byte 1. Numbers outside 0..255 are
// ignored rather than written past the array.
void RetireDeEnsemble(std::array<std::uint8_t, 32>& ensemble, int n) {
  if (n < 0 || n > 255) return;
  ensemble[static_cast<std::size_t>(n / 8)] &= static_cast<std::uint8_t>(~(1u << (n % 8)));
}

bool EnsembleVide(const std::array<std::uint8_t, 32>& ensemble) {
  return std::all_of(ensemble.begin(), ensemble.end(), [](std::uint8_t o) { return o == 0; });
}

// Converts the progress record's bytes to the set type the list page takes; without a record, no
// situation counts as solved.
common::EnsembleOctets EnsembleFaites(const std::array<std::uint8_t, 32>* faites) {
  common::EnsembleOctets ensemble;
  if (!faites) return ensemble;
  for (int n = 0; n < 256; ++n)
    if (EstDansEnsemble(*faites, n)) ensemble.set(static_cast<std::size_t>(n));
  return ensemble;
}

}  // namespace

// ---- The exercise --------------------------------------------------------------------------

TSituationExercise::TSituationExercise(TExerciseWindow* fenetre, std::string* texteFenetre,
                                       const TValeursModule& valeurs)
    : TExercise(fenetre, texteFenetre), valeurs_(valeurs) {
  Etape = 1;
  NbPanneaux = valeurs.panneaux;
}

void TSituationExercise::Demarre() {
  Caches({kBoutonAuxiliaire, kBoutonAbandon});
  std::array<std::uint8_t, 32>* faites = Faites();
  // With nothing solved yet, panel 5 comes first and Etape stays 1, so the next advance hides it
  // and shows the list. Otherwise the list comes up at once.
  if (!faites || EnsembleVide(*faites)) {
    if (TProgress* p = Progression()) p->PageListe = 1;
    AffichePanneau(5);
    Grise({kArticleAideProgramme, kArticleAideExercice, kArticleTheoremes});
    return;
  }
  Active({kArticleAideExercice, kArticleAideProgramme, kArticleTheoremes});
  AvanceEtape();
}

platform::Hwnd TSituationExercise::Principale() const {
  return Fenetre ? Fenetre->HandlePrincipale : platform::Hwnd{};
}

// Points into the progress record itself, so writing through the result changes the student's
// progress. It is null without a record or when the module names no set, and callers test for
// that.
std::array<std::uint8_t, 32>* TSituationExercise::Faites() const {
  TProgress* p = Progression();
  return p && valeurs_.faites ? &(p->*valeurs_.faites) : nullptr;
}

bool TSituationExercise::EstFaite(int situation) const {
  const auto* faites = Faites();
  return faites && EstDansEnsemble(*faites, situation);
}

int TSituationExercise::PageListeUtilisee() const {
  const TProgress* p = Progression();
  // The stored page may not suit this module: 5 reads as 3 when the module has three pages. The
  // choice of a situation uses the same held value as the drawing, so a cell means the number it
  // shows.
  return std::clamp<int>(p ? p->PageListe : 1, 1, valeurs_.pages);
}

void TSituationExercise::Grise(std::initializer_list<unsigned> articles) {
  const platform::Hmenu menu = platform::GetMenu(Principale());
  for (unsigned a : articles) common::GriseArticleMenu(menu, a);
}

void TSituationExercise::Active(std::initializer_list<unsigned> articles) {
  const platform::Hmenu menu = platform::GetMenu(Principale());
  for (unsigned a : articles) common::ActiveArticleMenu(menu, a);
}

void TSituationExercise::RedessineMenus() { platform::DrawMenuBar(Principale()); }

void TSituationExercise::Caches(std::initializer_list<unsigned> boutons) {
  if (!Fenetre) return;
  common::EnsembleOctets caches;
  for (unsigned b : boutons) caches.set(b);
  Fenetre->EnvoieBoutonsCaches(kBoutonsCache, caches);
}

bool TSituationExercise::TrouveCaseListe(int x, int y, int& index) const {
  return velmaris::TrouveCaseListe(RectanglesListe, valeurs_.listeFermee, x, y, index);
}

// An existing image is kept, so a new page or a newly solved situation appears only once the old
// image has been dropped.
void TSituationExercise::ConstruitPanneau(int n) {
  TPane* p = Panneau(n);
  if (!p || p->Image) return;
  const platform::Hdc dc = platform::CreateMetaFile();
  platform::Rect cadre;
  if (n == 1) {
    Grise({kArticleAideProgramme, kArticleAideExercice, kArticleTheoremes});
    // The boxes are renewed together with the picture, which keeps the hit test true to the page
    // drawn.
    RectanglesListe = DessinePageListe(dc, valeurs_.module, PageListeUtilisee(), EnsembleFaites(Faites()));
    cadre = RectanglePageListe();
  } else {
    cadre = DessinePanneau(dc, n);
  }
  p->Image = platform::CloseMetaFile(dc);
  p->Cadre = cadre;
}

void TSituationExercise::ConstruitZone(int n) {
  TZone* z = Zone(n);
  if (!z || z->Image) return;
  const platform::Hdc dc = platform::CreateMetaFile();
  platform::Rect sensible, surgissante;
  const bool existe = DessineZone(dc, n, sensible, surgissante);
  // The metafile is closed even when there turns out to be no zone, because only a closed one
  // gives a handle that can be deleted.
  const platform::Hmetafile image = platform::CloseMetaFile(dc);
  if (!existe) {
    platform::DeleteMetaFile(image);
    return;
  }
  z->Image = image;
  z->Sensible = sensible;
  z->Surgissante = surgissante;
  if (Fenetre) platform::InvalidateRect(Fenetre->hwnd(), &z->Sensible, true);
}

// Steps 1 and 5 end with the list on display and Etape at 1, waiting for a click. Step 2 opens the
// situation and leaves 3, where an advance means checking the answer; 4 follows an exact answer
// and 6 ends the situation.
void TSituationExercise::AvanceEtape() {
  // This comes before the switch so that a step can grey again the items it does not want.
  Active({kArticleAideExercice, kArticleAideProgramme, kArticleTheoremes});
  switch (Etape) {
    case 1:
      CachePanneau(5);
      // Has the main window repaint now instead of after the list has been drawn.
      platform::UpdateWindow(Principale());
      Caches({kBoutonSuite, kBoutonAuxiliaire, kBoutonAbandon});
      Grise({kArticleRegle});
      RedessineMenus();
      AffichePanneau(1);
      return;
    case 2:
      CachePanneau(1);
      Active({kArticleRegle});
      AffichePanneau(2);
      AffichePanneau(3);
      AffichePanneau(4);
      OuvreFigureSituation();
      if (Fenetre) Fenetre->InsereMenuFigure(2);
      Caches({kBoutonAuxiliaire});
      Etape = 3;
      return;
    case 3: VerifieReponse(); return;
    case 4: ApresSucces(); return;
    case 5:
      CachePanneau(1);
      // A page change falls back to step 1 here, after hiding the panel and before showing it
      // again with the new PageListe.
      Etape = 1;
      Caches({kBoutonSuite, kBoutonAuxiliaire, kBoutonAbandon});
      AffichePanneau(1);
      Grise({kArticleAideExercice, kArticleRegle, kArticleTheoremes});
      RedessineMenus();
      return;
    case 6: TermineSituation(); return;
    default: return;
  }
}

// Serves both the list click and the check of a construction; in the other steps it does nothing.
void TSituationExercise::VerifieReponse() {
  if (Etape == 1)
    ChoixDansListe();
  else if (Etape == 3)
    VerifieFigure();
}

void TSituationExercise::ChoixDansListe() {
  Caches({kBoutonAuxiliaire, kBoutonAbandon});
  const int pages = valeurs_.pages;
  // Valid boxes run from 0 to 6 + pages, so a three-page module ignores anything above 9. Box 9
  // means page 9 - 6 = 3.
  if (CaseChoisie > 6 + pages) return;
  if (CaseChoisie >= 7) {
    if (TProgress* p = Progression()) p->PageListe = static_cast<std::uint8_t>(CaseChoisie - 6);
    Etape = 5;
    AvanceEtape();
  } else if (CaseChoisie == 0) {
    Arret = 1;
    Etape = 6;
    AvanceEtape();
  } else {
    // Box 4 of page 2 gives situation (2 - 1) * 6 + 4 = 10.
    Situation = static_cast<std::uint8_t>((PageListeUtilisee() - 1) * kCellulesParPage + CaseChoisie);
    // Noted now because ApresSucces adds the situation to the solved set before it asks whether an
    // earlier report entry should be replaced.
    DejaTraitee = EstFaite(Situation) ? 1 : 0;
    Etape = 2;
    AvanceEtape();
  }
}

// Returns null when the engine gives no figure. The index i runs on through both loops, so every
// script line is executed once, in order, with the table's rotations set between the view lines
// and the objects.
trigonel::TFigure* TSituationExercise::CreeFigureSituation() const {
  std::string nom;
  trigonel::TFigure* figure = trigonel::CREEFIGUREVUSANSFENETRE(nom);
  if (!figure) return nullptr;
  figure->fondBlanc = 1;
  const std::vector<std::string> lignes = ScriptSituation(valeurs_.module, Situation);
  std::size_t i = 0;
  for (; i < lignes.size() && EstLigneDeVue(lignes[i]); ++i) trigonel::EXECUTELIGNEFIGURE(figure, lignes[i], 1);
  const TAnglesVue angles = valeurs_.anglesVue(Situation);
  constexpr double kDegre = 3.14159265358979323846 / 180;
  // The table is in degrees and the figure takes radians: 90 becomes about 1.5708.
  figure->vue.rotationsInitiales = {angles.verticale * kDegre, angles.horizontale * kDegre,
                                    angles.frontale * kDegre};
  for (; i < lignes.size(); ++i) trigonel::EXECUTELIGNEFIGURE(figure, lignes[i], 1);
  return figure;
}

void TSituationExercise::OuvreFigureSituation() {
  Figure = CreeFigureSituation();
  // Counted once the script has run, so that the check and the report can tell the given objects
  // from those the student adds.
  NombreObjetsInitial = Figure ? static_cast<std::uint8_t>(Figure->nbObjets) : 0;
  GenreReponse = valeurs_.genreAttendu(Situation);
  if (!Fenetre) return;
  Fenetre->OuvreFenetreFigure(Figure, std::string(valeurs_.titreFigure) + common::ChaineDeReel(Situation),
                              kStyleBordure | kStyleCadreEpais, Fenetre->RectangleFigureSituation());
}

void TSituationExercise::VerifieFigure() {
  // The figure is fetched again, so the check works on what FigureDeExercice gives now and not on
  // the pointer kept since the opening.
  Figure = FigureDeExercice(*this);
  TReponseAVerifier reponse;
  reponse.figure = Figure;
  reponse.situation = Situation;
  reponse.nombreObjetsInitial = NombreObjetsInitial;
  platform::SetCursor(platform::LoadCursor(platform::IDC_WAIT));
  const TVerdict verdict = (*valeurs_.verification)(reponse);
  if (verdict.varianteAcceptee) VarianteAcceptee = 1;
  platform::SetCursor(platform::LoadCursor(platform::IDC_ARROW));
  // After a retouch the student has already been told the answer is exact, so a second exact
  // verdict goes on without a message.
  if (Retouche && verdict.code == kVerdictExact) {
    Etape = 4;
    AvanceEtape();
    return;
  }
  AfficheMessagePosition(verdict.texte, "Analyse de votre figure", 1, 18);
  if (verdict.code != kVerdictExact) {
    // In modules that ask for it, an error ends the retouch, and the next exact answer is
    // announced again.
    if (valeurs_.erreurEffaceRetouche) Retouche = 0;
    // Some verdicts carry a figure line to run, which must wait until the message has been shown.
    if (!verdict.ligneApresBoite.empty() && Figure)
      trigonel::EXECUTELIGNEFIGURE(Figure, verdict.ligneApresBoite, 1);
    return;
  }
  Etape = 4;
  AvanceEtape();
}

void TSituationExercise::ApresSucces() {
  // The mark is set before the retouch question, so it stands even while the student goes on
  // working; TermineSituation can take it back.
  if (auto* faites = Faites()) AjouteAEnsemble(*faites, Situation);
  Grise({kArticleRegle});
  RedessineMenus();
  CachePanneau(3);
  CachePanneau(4);
  EffaceZone(ZoneSituation());
  if (DemandeOuiNon(Ansi<"Le compte rendu va être actualisé.\rVous pourrez le lire et le compléter.\r"
                         "Souhaitez-vous retoucher votre figure\ravant qu'elle soit enregistrée ?\r"
                         "(elle sera réanalysée)">(),
                    "", kBoutonOui) == kBoutonOui) {
    // Going back to step 3 means a new check, and an exact result runs this whole method again,
    // question included. Nothing has been written to the report yet at this point.
    Etape = 3;
    Retouche = 1;
    AffichePanneau(4);
    return;
  }
  const int entree = EntreeCompteRendu();
  // A situation solved before this exercise began has an entry already, which is replaced only on
  // consent; a refusal leaves the report as it was.
  if (DejaTraitee) {
    if (DemandeOuiNon(Ansi<"Cette situation a déjà été traitée\ret enregistrée dans le compte-rendu.\r"
                           "Voulez-vous remplacer ce que contient\rle compte-rendu par ce que vous "
                           "venez de faire ?">(),
                      "", kBoutonOui) == kBoutonOui) {
      Fenetre->EffaceImageCompteRendu(entree);
      Fenetre->EnregistreImageCompteRendu(entree);
    }
  } else {
    Fenetre->EffaceImageCompteRendu(entree);
    Fenetre->EnregistreImageCompteRendu(entree);
    Fenetre->AfficheCompteRendu(entree);
  }
  // Situations that end at once skip the closing panel and the lines run on the figure.
  if (FinitAussitot()) {
    TermineSituation();
    return;
  }
  AffichePanneau(6);
  if (valeurs_.rappelApresSucces) AffichePanneau(4);
  Caches({kBoutonAuxiliaire, kBoutonAbandon});
  Grise({kArticleAideExercice, kArticleTheoremes, kArticleRegle});
  RedessineMenus();
  trigonel::TFigure* figure = FigureDeExercice(*this);
  // The lines run in the order of the table, and the figure is redrawn once after the last of
  // them.
  for (std::string_view ligne : valeurs_.lignesApresSucces(Situation))
    if (figure) trigonel::EXECUTELIGNEFIGURE(figure, std::string(ligne), 1);
  if (figure) trigonel::REDESSINEBRUTAL(figure);
  Caches({kBoutonAuxiliaire, kBoutonAbandon});
  // The figure stays open for the student; the next advance closes it through TermineSituation.
  Etape = 6;
}

void TSituationExercise::TermineSituation() {
  Grise({kArticleAideExercice, kArticleTheoremes, kArticleRegle});
  RedessineMenus();
  if (!Fenetre) return;
  // Posted, not sent: the module replaces this object, whose callers are still running.
  if (Arret) {
    Caches({kBoutonAuxiliaire, kBoutonAbandon});
    platform::PostMessage(Fenetre->hwnd(), WM_DEMARREMODULE, 0, 0);
    return;
  }
  // A forced end withdraws the mark set by ApresSucces, but a situation solved in an earlier
  // exercise keeps its own.
  if (FinForcee && !DejaTraitee)
    if (auto* faites = Faites()) RetireDeEnsemble(*faites, Situation);
  Fenetre->RetireMenuFigure();
  Fenetre->FermeFenetreFigure();
  Figure = nullptr;
  platform::PostMessage(Fenetre->hwnd(), WM_DEMARREMODULE, 0, 0);
}

// ---- The window ----------------------------------------------------------------------------

TSituationModuleWindow::TSituationModuleWindow(TutorWindow* principale, std::string_view titre,
                                               const TValeursModule& valeurs)
    : TExerciseWindow(principale, titre), valeurs_(valeurs) {
  // Both pointers are borrowed from the main window, which must outlive their use here. With
  // another kind of main window they are not set.
  if (auto* travail = dynamic_cast<TWorkMainWindow*>(principale)) {
    Rapport = travail->CompteRendu.get();
    TravailModifie = &travail->Travail.Modifie;
  }
}

TSituationModuleWindow::~TSituationModuleWindow() {
  FermeFenetresPages(1);
  FermeFenetresPages(2);
}

TSituationExercise* TSituationModuleWindow::Situation() const {
  // The unchecked cast relies on Exercice being filled only with what NouvelExercice returns; null
  // stays null.
  return static_cast<TSituationExercise*>(Exercice);
}

void TSituationModuleWindow::DemarreModule() {
  // Etat is 0 only before the first start; later calls come from the end of a situation, and Arret
  // then tells a stop from a new round.
  const bool premier = Etat == 0;
  if (!premier && Situation() && Situation()->Arret) {
    Situation()->Arret = 0;
    LibereExercice();
    // Posted so that the current message is finished before the main window acts on the closing.
    platform::PostMessage(HandlePrincipale, WM_FERMEMODULE, 0, 0);
    return;
  }
  LibereExercice();
  Etat = 1;
  TSituationExercise* e = NouvelExercice();
  // Stored before Demarre runs, so that Situation() already answers with the new exercise during
  // its start.
  Exercice = e;
  if (premier)
    if (auto* principale = dynamic_cast<TTutorMainWindow*>(TutorWindow::FromHwnd(HandlePrincipale)))
      principale->ParcoursFini = 0;
  e->Demarre();
  platform::InvalidateRect(hwnd(), nullptr, true);
}

void TSituationModuleWindow::FermeFenetresPages(platform::Wparam code) {
  TPagedWindow*& fenetre = code == 1 ? FenetreAide : FenetreRegle;
  std::unique_ptr<TPageSet>& jeu = code == 1 ? PagesAide : PagesRegle;
  if (code != 1 && code != 2) return;
  if (!fenetre) return;
  TPagedWindow* f = fenetre;
  // The member is cleared before the delete, so a closing message that arrives meanwhile finds
  // null and does nothing. The page set goes last because the window was showing it.
  fenetre = nullptr;
  delete f;
  LibereJeuPages(jeu);
}

void TSituationModuleWindow::AfficheAideExercice() {
  // One help window at a time: a request while it is open is ignored. The 1 given at the opening
  // is the code by which FermeFenetresPages knows the help window, and the rules use 2.
  if (FenetreAide || !Situation()) return;
  CreeJeuPages(PagesAide);
  valeurs_.remplitAide(*PagesAide, Situation()->Situation);
  FenetreAide = OuvreFenetrePages(this, "Aide", 1, *PagesAide);
}

void TSituationModuleWindow::AfficheRegleDuJeu() {
  if (FenetreRegle || !Situation()) return;
  CreeJeuPages(PagesRegle);
  valeurs_.remplitRegle(*PagesRegle, Situation()->Situation);
  FenetreRegle = OuvreFenetrePages(this, Ansi<"Règle du jeu">(), 2, *PagesRegle);
}

bool TSituationModuleWindow::ChoisitDansListe(platform::Lparam lParam) {
  TSituationExercise* e = Situation();
  if (!e || e->Etape != 1) return false;
  int index = 0;
  // The halves of lParam are signed 16-bit coordinates: 0xFFFF must read as -1, not 65535.
  const int x = static_cast<std::int16_t>(platform::LoWord(lParam));
  const int y = static_cast<std::int16_t>(platform::HiWord(lParam));
  if (!e->TrouveCaseListe(x, y, index)) return false;
  e->CaseChoisie = static_cast<std::uint8_t>(index);
  e->VerifieReponse();
  return true;
}

platform::Lresult TSituationModuleWindow::WindowProc(unsigned message, platform::Wparam wParam,
                                                     platform::Lparam lParam) {
  switch (message) {
    case WM_DEMARREMODULE: DemarreModule(); return 0;
    case WM_PAGESFERMEES: FermeFenetresPages(wParam); return 0;
    case platform::WM_LBUTTONDOWN:
      // A relayed click, or one that hits no box or comes outside step 1, goes on to the base
      // class.
      if (wParam != kSourisRelayee && ChoisitDansListe(lParam)) return 0;
      return TExerciseWindow::WindowProc(message, wParam, lParam);
    default: return TExerciseWindow::WindowProc(message, wParam, lParam);
  }
}

std::optional<platform::Lresult> TSituationModuleWindow::Commande(unsigned id, platform::Lparam lParam) {
  switch (id) {
    case kArticleRegle: AfficheRegleDuJeu(); return 0;
    case kArticleAideExercice: AfficheAideExercice(); return 0;
    default: return TExerciseWindow::Commande(id, lParam);
  }
}

// Deletes the display objects from the figure it is given, not from a copy, and returns how many
// there were.
int TSituationModuleWindow::SupprimeAffichages(trigonel::TFigure* figure) {
  if (!figure) return 0;
  trigonel::TCherche* cherche = nullptr;
  trigonel::NEWCHERCHE(figure, cherche);
  if (!cherche) return 0;
  cherche->genre = trigonel::genres::kAffichage;
  trigonel::CHERCHEOBJ(cherche);
  // The names are collected before any deletion, because the search results are object numbers,
  // which deletions could shift.
  std::vector<std::string> noms;
  for (int i = 0; i < cherche->NombreTrouves; ++i)
    noms.push_back(trigonel::LitNomObjet(cherche->Trouves[static_cast<std::size_t>(i)].NumeroTrouve, *figure));
  for (const std::string& nom : noms) trigonel::EXECUTELIGNEFIGURE(figure, "supprimer " + nom, 1);
  if (!noms.empty()) trigonel::REDESSINEBRUTAL(figure);
  trigonel::DISPOSECHERCHE(cherche);
  return static_cast<int>(noms.size());
}

// On entry largeur and hauteur give the place where the entry starts; on return they hold the
// extent reached, 505 across and the bottom of the last phrase.
void TSituationModuleWindow::DessineEntreeCompteRendu(platform::Hdc dc, int, std::int16_t& largeur,
                                                      std::int16_t& hauteur) {
  TSituationExercise* e = Situation();
  if (!e) return;
  scribano::SETTEXTECOUL(dc, 9);
  scribano::SETFONTTYPE(0);
  const double l = scribano::LARG(), h = scribano::HAUT();
  const double h0 = hauteur;
  const double x = largeur / l + 0.5;
  double y = h0 / h + 1;
  scribano::EMESSSTYLE(dc, std::string(valeurs_.titreEntree) + common::ChaineDeReel(e->Situation), x + 0.5, y, 9, 4);
  for (int i = 0; i < 3; ++i) scribano::EMESS(dc, e->Enonce[static_cast<std::size_t>(i)], x + 0.5, y + 2 + i);
  y += 6;
  scribano::DESSINERECTANGLE(dc, 350, h * y + h0, 500, h * y + h0 + 150, 1, 10);
  trigonel::TFigure* figure = FigureDeExercice(*e);
  // Must precede the drawing, so that the picture comes without the displays; the count later
  // selects the singular or plural note.
  const int affichages = SupprimeAffichages(figure);
  // ph also counts in the height at which the phrases start, hence its zero when there is no
  // figure to draw.
  std::int16_t pl = 150, ph = 150;
  if (figure)
    trigonel::DESSINEFIGUREDANSRECTANGLE(dc, 350, static_cast<std::int16_t>(Arrondi(h * y) + h0), pl, ph, figure);
  else
    ph = 0;
  scribano::SETTEXTECOUL(dc, 0);
  EcritLignesCompteRendu(dc, e->Situation, x, y);
  y += 3;
  scribano::EMESS(dc, "vous avez construit:", x + 0.5, y);
  y += 2;
  if (affichages > 0) {
    scribano::SETTEXTECOUL(dc, 12);
    scribano::SETFONTTYPE(0);
    scribano::EMESS(dc, Ansi<"(Pour des raisons de lisibilité du ">(), 3, y);
    scribano::EMESS(dc,
                    affichages == 1 ? Ansi<"dessin, l'affichage a été supprimé).">()
                                    : Ansi<"dessin, les affichages ont été supprimés).">(),
                    1, y + 1);
    y += 2;
  }
  double bas = std::round(h * y + h0 + ph);
  scribano::SETTEXTECOUL(dc, 1);
  // The initial count makes the phrases describe the student's own objects and not the given ones.
  for (std::string& phrase : PhrasesObjetsEleve(figure, e->NombreObjetsInitial)) {
    // Cutting comes before measuring, since it changes the room a phrase takes.
    if (valeurs_.coupePhrases) CoupeLignesTexte(phrase);
    std::int16_t dessus = 0, dessous = 0, large = 0;
    std::uint8_t ok = 0;
    // Formulas vary in height, so each phrase is measured before it is placed; bas carries the
    // running position in pixels, and EXPFORM receives it in lines.
    scribano::ENCOMBREMENTEXPG(phrase, dessus, dessous, large, ok);
    bas -= dessus;
    scribano::EXPFORM(dc, phrase, x + 0.5, bas / h);
    bas += dessous;
  }
  hauteur = static_cast<std::int16_t>(std::lround(bas));
  largeur = 505;
  FixeTexteCompteRendu(e->EntreeCompteRendu(), Ansi<"Justifiez et rédigez votre construction">(), 4, "");
}

}  // namespace velmaris

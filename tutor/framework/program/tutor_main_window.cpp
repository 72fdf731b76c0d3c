/*
 * Runs the main window of the tutor: its menus, the course through the exercise modules, the paged
 * help and theorems, the work-state page and the background text. Menu and toolbar commands arrive
 * in Commande, which opens modules and windows, while closings come back as messages to
 * WindowProc. Travail.Module holds the number of the last module opened and is kept after closing,
 * so that PasseALaSuite can tell which one comes next. A module goes through OuvreModule, which
 * closes the former one by message before it asks the registered factory for a new window. Help
 * texts are constant tables recorded page by page into metafiles, which the paged window then
 * shows.
 */
#include "framework/program/tutor_main_window.h"

#include <array>
#include <cstring>
#include <span>

#include "common/menus.h"
#include "common/numbers.h"
#include "common/resource_texts.h"
#include "framework/base/help_viewer.h"
#include "framework/base/private_messages.h"
#include "framework/base/program_resources.h"
#include "framework/program/program_start.h"
#include "framework/base/program_strings.h"
#include "platform/cp1252.h"
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/metafile.h"
#include "platform/paint.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace {

using platform::Ansi;
using platform::Hdc;
using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

// Holds the factory in a function-local static, null until FixeFabriqueModules is called.
// Returning a reference lets the setter and OuvreModule share the one slot.
FabriqueModule& Fabrique() {
  static FabriqueModule fabrique = nullptr;
  return fabrique;
}

// What OuvreModule needs to know of a module: the menu article to check and the title handed to
// its window.
struct DonneesModule {
  std::uint16_t commande;
  std::string_view titre;
};

// Any number other than those of the two exercise modules gets the guided example's data, 0
// included, so the caller must pass a real module number.
DonneesModule DonneesDe(std::uint8_t module) {
  switch (module) {
    case kModuleIntersections:
      return {texte::kIntersections, "Exercices classiques d'intersections"};
    case kModuleAutresConstructions:
      return {texte::kAutresConstructions, "Autres constructions"};
    default:
      return {texte::kExempleGuide, Ansi<"Exemple guidé">()};
  }
}

// One line of a page: drawn at column 0 of its row (in line heights from the top of the whole
// set). A colour of 0 or more becomes the text colour from this line on; a style colour of 0 or
// more draws the line styled, in that colour and font type.
struct LignePage {
  std::uint8_t page;
  double ligne;
  std::string_view texte;
  int couleur = -1;
  int couleurStyle = -1;
  std::uint8_t typeStyle = 0;
};

// Rows run on through the whole set instead of restarting on each page: page 2 starts at row 20
// and page 3 at row 30. Those first rows must agree with kHautsAideGenerale, and the last one, 41,
// must stay within the total height of 45 set in OuvrePages. A line holding $i and $N marks also
// has a style colour, which sends it to the styled call.
constexpr LignePage kAideGenerale[] = {
    {1, 0, Ansi<" Si vous n'avez jamais travaillé sur ce logiciel:">(), 0, 4, 4},
    {1, 2, Ansi<"- Le bouton SUITE sert à envoyer une réponse.">()},
    {1, 3.5, Ansi<"- Le bouton Abandon n'est à utiliser qu'en cas d'échec définitif.">()},
    {1, 5, Ansi<"- Le bouton Etat du travail donne les situations déjà traitées.">()},
    {1, 6.5, Ansi<"- Le bouton Compte rendu vous permet de voir le compte rendu de votre">()},
    {1, 7.5, Ansi<"travail, qui a été écrit automatiquement, et dans lequel vous pouvez">()},
    {1, 8.5, Ansi<"ajouter vos propres commentaires.">()},
    {1, 10, Ansi<" Lorsque sa fenêtre est ouverte, on peut imprimer ce compte rendu en">()},
    {1, 11, Ansi<"utilisant l'article \"Imprimer le compte rendu\" du menu">()},
    {1, 12, Ansi<"\"Fichier compte rendu\".">()},
    {1, 13.5, Ansi<"- N'oubliez pas de sauver souvent votre travail (menu Fichier).">()},
    {2, 20, Ansi<" Si vous avez déjà travaillé sur ce logiciel:">(), 0, 4, 4},
    {2, 21.5, Ansi<"- Chargez le travail précédent et consultez éventuellement l'état du">()},
    {2, 22.5, Ansi<"travail et le compte rendu pour savoir où vous en êtes.">()},
    {2, 24, Ansi<"ATTENTION si vous désirez garder le fichier du travail précédent et en">()},
    {2, 25, Ansi<"créer un nouveau plus complet, utilisez l'option \"Sauver le travail SOUS\"">()},
    {2, 26, Ansi<"du menu \"Fichier\" et changez de nom.">()},
    {2, 27.5, Ansi<"L'option $iSauver le travail$N écrase la sauvegarde précédente.">(), -1, 0, 0},
    {3, 30, Ansi<" Les figures sur lesquelles vous devez travailler sont des figures">(), 11},
    {3, 31, Ansi<"interactives (n'hésitez pas à faire tourner la figure, à créer">()},
    {3, 32, Ansi<"des choses), du type de celles produites par le logiciel OrbivalW.">()},
    {3, 33.5, Ansi<" Une familiarisation avec le logiciel OrbivalW est nécessaire pour éviter">(), 9},
    {3, 34.5, Ansi<"des problèmes techniques qui nuiraient à l'activité mathématique.">()},
    {3, 36, Ansi<"Le $iMenu de la Figure$N vous propose tous les menus de OrbivalW autorisés.">(), 0, 0, 0},
    {3, 37.5, Ansi<"Si c'est nécessaire, utilisez l'aide de OrbivalW (technique) ou l'aide">()},
    {3, 38.5, Ansi<"prévue pour chaque exercice (pédagogique).">()},
    {3, 40, Ansi<" Pensez aussi à consulter les rappels des objets déjà construits et non">()},
    {3, 41, Ansi<"interdits d'accès (touche F2).">()},
};
// Top row of each page, indexed by page minus one. The number of entries must match the 3 pages
// set in OuvrePages, as a page beyond the table is recorded empty.
constexpr std::array<double, 3> kHautsAideGenerale = {0, 20, 30};

// Same layout as the help table, with gaps left between pages: page 1 ends at row 15 and page 2
// starts at 30. Its last row, 93, lies within the height of 120 given in OuvrePages.
constexpr LignePage kTheoremes[] = {
    {1, 1, Ansi<" Voici une liste de théorèmes, axiomes, ou conseils utiles dans ces exercices :">(), 0, 4, 4},
    {1, 3, Ansi<"Positions relatives de droites et plans : ">()},
    {1, 5, Ansi<"- Deux droites peuvent être :">()},
    {1, 6, Ansi<"        sécantes (1 point commun); elles sont coplanaires,">()},
    {1, 7, Ansi<"        parallèles (aucun point commun); elles sont coplanaires,">()},
    {1, 8, Ansi<"        non coplanaires (aucun point commun).">()},
    {1, 9.5, Ansi<"- Une droite peut être sécante à un plan (1 point commun),">()},
    {1, 10.5, Ansi<"                       parallèle à un plan (0 point commun),">()},
    {1, 11.5, Ansi<"                       incluse dans un plan.">()},
    {1, 13, Ansi<"- Deux plans peuvent être sécants (une droite commune),">()},
    {1, 14, Ansi<"                          parallèles (aucun point commun),">()},
    {1, 15, Ansi<"                          confondus.">()},
    {2, 30, Ansi<"Parallélisme :">(), 9, 4, 4},
    {2, 31.5, Ansi<"- Si deux plans sont parallèles, toute droite de l'un est parallèle">()},
    {2, 32.5, Ansi<"à l'autre.">()},
    {2, 34, Ansi<"- Si deux plans sécants sont parallèles à une droite d, leur droite">()},
    {2, 35, Ansi<"d'intersection est parallèle à d.">()},
    {2, 36.5, Ansi<"- Théorème du toit : si deux plans sécants passent par deux droites">()},
    {2, 37.5, Ansi<"parallèles, leur droite d'intersection est parallèle à ces droites.">()},
    {2, 39, Ansi<"- Si deux plans sont parallèles, tout plan qui coupe l'un coupe">()},
    {2, 40, Ansi<"l'autre et les droites d'intersection sont parallèles.">()},
    {2, 41.5, Ansi<"- Si une droite est parallèle à une droite contenue dans un plan,">()},
    {2, 42.5, Ansi<"elle est parallèle à ce plan.">()},
    {2, 44, Ansi<"- Si une droite d est parallèle à un plan P, tout plan sécant à P et">()},
    {2, 45, Ansi<"contenant d coupe P selon une droite parallèle à P.">()},
    {3, 60, Ansi<"Orthogonalité :">(), 11, 4, 4},
    {3, 61.5, Ansi<"- Deux plans sont perpendiculaires dès que l'un contient une droite">()},
    {3, 62.5, Ansi<"perpendiculaire à l'autre.">()},
    {3, 64, Ansi<"- Si deux plans sécants sont perpendiculaires à un même plan,">()},
    {3, 65, Ansi<"leur droite d'intersection est perpendiculaire à ce plan.">()},
    {3, 66.5, Ansi<"- Des droites (non forcément coplanaires) sont dites orthogonales">()},
    {3, 67.5, Ansi<"si elles sont parallèles à deux droites sécantes perpendiculaires.">()},
    {3, 69, Ansi<"- Une droite perpendiculaire à un plan est orthogonale à toutes les">()},
    {3, 70, Ansi<"droites de ce plan.">()},
    {3, 71.5, Ansi<" Pour montrer qu'une droite est perpendiculaire à un plan, il suffit">()},
    {3, 72.5, Ansi<"de montrer qu'elle est orthogonale à deux droites sécantes de ce plan.">()},
    {3, 74, Ansi<" Pour montrer qu'une droite d est orthogonale à une droite d', il">()},
    {3, 75, Ansi<"suffit de montrer que d est perpendiculaire à un plan contenant d'.">()},
    {4, 90, Ansi<"Sections, sphères etc...">(), 10, 1, 4},
    {4, 91.5, Ansi<"- La section d'un polyèdre par un plan est généralement un polygone.">()},
    {4, 93, Ansi<"- La section d'une sphère par un plan est généralement un cercle.">()},
};
// Top rows of the four theorem pages. A page may start a little lower than its top, as page 1 does
// with its first line at row 1, which leaves a blank margin.
constexpr std::array<double, 4> kHautsTheoremes = {0, 30, 60, 90};

// Goes through the whole table and draws the lines of one page in table order. The order matters,
// since a text colour set by one line stays in force for the plain lines after it.
void DessineLignes(Hdc dc, int page, std::span<const LignePage> lignes) {
  for (const LignePage& l : lignes) {
    if (l.page != page) continue;
    if (l.couleur >= 0) scribano::SETTEXTECOUL(dc, static_cast<std::uint8_t>(l.couleur));
    // Colour 0 is a real style colour, hence the test against 0 and not for truth; a line left at
    // -1 is drawn plain.
    if (l.couleurStyle >= 0)
      scribano::EMESSSTYLE(dc, l.texte, 0, l.ligne, static_cast<std::uint8_t>(l.couleurStyle),
                           l.typeStyle);
    else
      scribano::EMESS(dc, l.texte, 0, l.ligne);
  }
}

// A line of the background text, placed by column and row in the units that EMESS takes.
struct LigneAccueil {
  double colonne;
  double ligne;
  std::string_view texte;
};

constexpr LigneAccueil kAccueil[] = {
    {0, 1, Ansi<" Si vous abordez ce logiciel pour la première fois, consultez l'aide générale.">()},
    {0, 3, Ansi<" Pour un déroulement des exercices dans l'ordre : appuyez sur SUITE.">()},
    {0, 4, Ansi<" Pour choisir utilisez le menu \"Exercices\".">()},
    {0, 6, Ansi<" L'exemple guidé pourra vous faire comprendre le principe des exercices">()},
    {0, 7, Ansi<"qui vous sont proposés, si cela s'avère nécessaire.">()},
};
// Replaces the welcome text in Paint once ParcoursFini is set.
constexpr LigneAccueil kAccueilFin[] = {
    {5, 10, Ansi<" Quittez le logiciel par l'article \"Quitter\" du menu \"Fichier\",">()},
    {5, 12, Ansi<"      ou choisissez un module dans le menu \"Exercices\".">()},
};

}  // namespace

// Must be called before the first module is opened: until then OuvreModule records and checks the
// module but makes no window.
void FixeFabriqueModules(FabriqueModule fabrique) { Fabrique() = fabrique; }

// The order of the steps counts. InitFenetreTravail attaches MenuPrincipal to the window and
// builds the toolbar from BoutonsCaches, so both must be ready before it.
TTutorMainWindow::TTutorMainWindow(TutorFrame* cadre, std::string_view titre)
    : TWorkMainWindow(cadre) {
  ConstruitMenusPrincipaux();
  BoutonsCaches.reset();
  // These are bitmap ids of toolbar buttons, the ones the bar leaves out while keeping their
  // places.
  BoutonsCaches.set(101);
  BoutonsCaches.set(104);
  InitFenetreTravail(titre, true, kBitmapTitreProgramme);
  Travail.Identite = "Intersections";
  // The report exists only from InitFenetreTravail on, so this comes after it. The report gets a
  // pointer to the progress record and its size in bytes, not a copy; DessineEtatTravail turns the
  // same bytes back into a TProgress.
  CompteRendu->Progression = reinterpret_cast<std::uint8_t*>(Progression());
  CompteRendu->TailleProgression = sizeof(TProgress);
}

// The paged windows are deleted before the page sets they were opened on. Deleting through a
// QPointer whose window is already gone does nothing, since its data is then null.
TTutorMainWindow::~TTutorMainWindow() {
  if (platform::Hwnd h = hwnd()) platform::DestroyWindow(h);
  delete FenetreAide.data();
  delete FenetreTheoremes.data();
  delete FenetreAPropos.data();
  LibereJeuPages(PagesAide);
  LibereJeuPages(PagesTheoremes);
}

// ConstruitMenuFichier creates MenuPrincipal, so it comes first and the bar handle is read after
// it. The entries are then appended from left to right in the order of the calls.
void TTutorMainWindow::ConstruitMenusPrincipaux() {
  ConstruitMenuFichier();
  const platform::Hmenu bar = MenuPrincipal;
  // Builds one popup and hangs it on the bar. Each number serves both as the command and as the
  // resource string of its text, and 0 stands for a separator.
  auto popup = [bar](unsigned id, std::initializer_list<unsigned> articles) {
    const platform::Hmenu p = platform::CreatePopupMenu();
    for (unsigned a : articles) {
      if (a == 0)
        platform::AppendMenu(p, platform::MF_SEPARATOR, 0u, "");
      else
        platform::AppendMenu(p, platform::MF_STRING, a, common::ChaineRessource(a));
    }
    platform::AppendMenu(bar, platform::MF_POPUP, p, common::ChaineRessource(id));
  };
  popup(texte::kMenuExercices, {texte::kIntersections, texte::kAutresConstructions, 0,
                                texte::kExempleGuide});
  popup(texte::kMenuAide, {texte::kAideExercice, texte::kTheoremesUtiles, texte::kAideOrbivalW,
                           texte::kAideGenerale});
  // An article placed straight on the bar, without a popup. It is greyed at the end of this
  // method, and again each time FermeModule destroys a module window.
  platform::AppendMenu(bar, platform::MF_STRING, texte::kRegleDuJeu,
                       common::ChaineRessource(texte::kRegleDuJeu));
  popup(texte::kMenuPointInterrogationPrincipal, {texte::kAPropos, 0, texte::kEtatMemoire});
  common::GriseArticleMenu(bar, texte::kRegleDuJeu);
}

// The base class starts the title sequence. The articles greyed here concern a module, and none is
// open yet; OuvreModule enables the OrbivalW help again.
void TTutorMainWindow::SetupWindow() {
  TWorkMainWindow::SetupWindow();
  common::GriseArticleMenu(MenuPrincipal, texte::kAideExercice);
  common::GriseArticleMenu(MenuPrincipal, texte::kAideOrbivalW);
  common::GriseArticleMenu(MenuPrincipal, texte::kTheoremesUtiles);
}

// Closes the current module, then records, checks and starts the new one.
void TTutorMainWindow::OuvreModule(std::uint8_t module) {
  // Sent before Travail.Module changes, because FermeModule reads it to know which article to
  // uncheck.
  Send(WM_FERMEMODULE, 0, 0);
  // Remembers where the course stood, so that SUITE can return there after the guided example.
  // Opened from module 2, for instance, it keeps 2 and PasseALaSuite later sends
  // kAutresConstructions.
  if (module == kModuleExempleGuide) ModulePrecedent = Travail.Module;
  Travail.Module = module;
  const DonneesModule d = DonneesDe(module);
  common::CocheArticleMenu(MenuPrincipal, d.commande);
  common::ActiveArticleMenu(MenuPrincipal, texte::kAideOrbivalW);
  // Without a factory, or if it gives no window, the module stays recorded and checked in the menu
  // but nothing opens.
  if (!Fabrique()) return;
  FenetreModule = Fabrique()(module, this, d.titre);
  if (!FenetreModule) return;
  // The size is given before the window is made, and the start message goes out once the window
  // exists.
  FenetreModule->RedimensionneFenetreExercice(LargeurModule, HauteurModule);
  FenetreModule->MakeWindow();
  FenetreModule->Send(WM_DEMARREMODULE, 0, 0);
}

// Unchecks the article, ends the course step and destroys the window. Travail.Module is left as it
// was, since PasseALaSuite needs it to pick the next module. The switch also runs when no module
// window is open.
void TTutorMainWindow::FermeModule() {
  switch (Travail.Module) {
    case kModuleIntersections:
      common::DecocheArticleMenu(MenuPrincipal, texte::kIntersections);
      FinParcoursModule();
      break;
    case kModuleAutresConstructions:
      common::DecocheArticleMenu(MenuPrincipal, texte::kAutresConstructions);
      FinParcoursModule();
      break;
    case kModuleExempleGuide:
      common::DecocheArticleMenu(MenuPrincipal, texte::kExempleGuide);
      break;
    default:
      break;
  }
  if (!FenetreModule) return;
  // The exercise is released while its module window still exists to do it.
  if (FenetreModule->AExercice()) FenetreModule->LibereExercice();
  DetruitFenetre(FenetreModule);
  for (unsigned id : {texte::kAideExercice, texte::kAideOrbivalW, texte::kTheoremesUtiles,
                      texte::kRegleDuJeu})
    common::GriseArticleMenu(MenuPrincipal, id);
  platform::DrawMenuBar(hwnd());
}

// Switches the background text to the closing one and hides the buttons that serve an exercise
// module. Closing either exercise module comes through here, even when another is about to open.
void TTutorMainWindow::FinParcoursModule() {
  ParcoursFini = 1;
  common::EnsembleOctets caches;
  // The set replaces the former one as a whole, so 101 and 104, hidden since the constructor, are
  // listed again; without them their buttons would come back. Only 100 is new.
  for (unsigned id : {100u, 101u, 104u}) caches.set(id);
  // Lends the local set to the message by key. Send returns after the handler has run, so the set
  // and the loan outlive its use.
  PretMessage pret(&caches);
  Send(WM_BOUTONSBARRE, kBoutonsCache, pret.Cle());
  platform::InvalidateRect(hwnd(), nullptr, true);
}

// With a module open, SUITE belongs to it and is passed on. Otherwise it moves the course forward:
// no module leads to module 1, 1 to 2, and 2 to the end of the course.
void TTutorMainWindow::PasseALaSuite(Lparam lParam) {
  AnnonceSuiteAuModule();
  // Tested after the announcement, because the module may have been closed while handling it.
  if (FenetreModule) {
    FenetreModule->RouteCommande(kCommandeSuite, lParam);
    return;
  }
  // Goes through WM_COMMAND so that the next module opens by the same path as a menu choice.
  auto envoie = [this](unsigned commande) { Send(platform::WM_COMMAND, commande, 0); };
  switch (Travail.Module) {
    case kModuleAucun:
      envoie(texte::kIntersections);
      break;
    case kModuleIntersections:
      envoie(texte::kAutresConstructions);
      break;
    case kModuleAutresConstructions:
      FinParcoursModule();
      break;
    // Returns to the module the example was opened from. If that was none, nothing is sent.
    case kModuleExempleGuide:
      if (ModulePrecedent == kModuleIntersections) envoie(texte::kIntersections);
      if (ModulePrecedent == kModuleAutresConstructions) envoie(texte::kAutresConstructions);
      break;
    default:
      break;
  }
}

// Records all pages of the help or the theorems, then opens their window. The two references pick
// the pair of members to work on, so the rest of the method is common to both.
void TTutorMainWindow::OuvrePages(std::uint16_t code) {
  const bool aide = code == kCodeAideGenerale;
  QPointer<TPagedWindow>& fenetre = aide ? FenetreAide : FenetreTheoremes;
  std::unique_ptr<TPageSet>& jeu = aide ? PagesAide : PagesTheoremes;
  // A window already open still uses its page set, which must not be freed and rebuilt under it.
  if (fenetre) return;
  LibereJeuPages(jeu);
  CreeJeuPages(jeu);
  jeu->DecalageX = aide ? 2 : 10;
  jeu->DecalageY = scribano::HAUT();
  jeu->LargeurFenetre = static_cast<std::int16_t>((aide ? 79 : 78) * scribano::LARG());
  jeu->HauteurFenetre = static_cast<std::int16_t>(22 * scribano::HAUT());
  // These counts and heights depend on the tables above: a page added there needs a new top row, a
  // new count here and perhaps a greater height.
  jeu->NbPages = aide ? 3 : 4;
  jeu->HauteurTotale = aide ? 45 : 120;
  jeu->FinFermer = 1;
  jeu->Defilement = 1;
  jeu->Modale = 1;
  // Pages are numbered from 1 and stored from index 0. Each gets its own metafile, so a text
  // colour must be set again by the page that wants it.
  for (int i = 1; i <= jeu->NbPages; ++i) {
    const Hdc dc = platform::CreateMetaFile();
    common::Reel6 haut = 0;
    if (aide)
      DessinePageAideGenerale(i, dc, haut);
    else
      DessinePageTheoremes(i, dc, haut);
    jeu->HautPage[static_cast<std::size_t>(i - 1)] = haut;
    jeu->Images[static_cast<std::size_t>(i - 1)] = platform::CloseMetaFile(dc);
  }
  // The code given to the window is the one WindowProc compares with wParam when WM_PAGESFERMEES
  // arrives.
  fenetre = OuvreFenetrePages(this, aide ? Ansi<"Aide générale">() : Ansi<"Théorèmes">(),
                              static_cast<std::uint8_t>(code), *jeu);
}

// A page outside the table leaves both the drawing and haut untouched; OuvrePages starts haut at 0
// for that case.
void TTutorMainWindow::DessinePageAideGenerale(int page, Hdc dc, common::Reel6& haut) {
  if (page < 1 || page > static_cast<int>(kHautsAideGenerale.size())) return;
  haut = kHautsAideGenerale[static_cast<std::size_t>(page - 1)];
  DessineLignes(dc, page, kAideGenerale);
}

void TTutorMainWindow::DessinePageTheoremes(int page, Hdc dc, common::Reel6& haut) {
  if (page < 1 || page > static_cast<int>(kHautsTheoremes.size())) return;
  haut = kHautsTheoremes[static_cast<std::size_t>(page - 1)];
  DessineLignes(dc, page, kTheoremes);
}

// Draws from a copy of the raw bytes, which must hold at least a whole TProgress. With a null
// pointer the default record is drawn.
void TTutorMainWindow::DessineEtatTravail(Hdc dc, const std::uint8_t* progression) {
  TProgress p;
  if (progression) std::memcpy(&p, progression, sizeof p);
  scribano::SELECTFONTTYPE(dc, 0);
  scribano::SETTEXTECOUL(dc, 11);
  scribano::EMESS(dc, Ansi<"Exercices classiques d'intersections, situations déjà traitées: ">(), 1, 0);
  for (int s = 1; s <= 36; ++s) {
    if (!EstDansEnsemble(p.FaitesIntersections, s)) continue;
    // The 36 situations fill three rows of twelve, three columns apart. Situation 17 goes to row
    // 4, column 3 * (16 % 12) + 4 = 16.
    const int ligne = s <= 12 ? 2 : s <= 24 ? 4 : 6;
    scribano::EMESSSTYLE(dc, common::ChaineDeReel(s) + "  ", 3 * ((s - 1) % 12) + 4, ligne, 9, 0);
  }
  scribano::EMESS(dc, Ansi<"Autres constructions, situations déjà traitées: ">(), 1, 9);
  // The 18 situations share row 11, from column 4 for the first to column 55 for the last.
  for (int s = 1; s <= 18; ++s)
    if (EstDansEnsemble(p.FaitesAutres, s))
      scribano::EMESSSTYLE(dc, common::ChaineDeReel(s) + "  ", 3 * s + 1, 11, 9, 0);
}

// The page number is ignored, as Commande asks for one page. The total height is set here, while
// AfficheEtatTravail records the page and before it opens the window; 13 leaves room below the
// last row, 11.
void TTutorMainWindow::DessinePageEtatTravail(int, Hdc dc, common::Reel6& haut) {
  haut = 0;
  DessineEtatTravail(dc, CompteRendu ? CompteRendu->Progression : nullptr);
  PagesEtatTravail->HauteurTotale = 13;
}

// BeginPaint and EndPaint run even when a module is open, to validate the window. In that case
// just the white background is drawn.
void TTutorMainWindow::Paint() {
  platform::PaintStruct ps;
  const Hdc dc = platform::BeginPaint(hwnd(), &ps);
  platform::FillRect(dc, ps.paint, platform::GetStockObject(platform::WHITE_BRUSH));
  if (!FenetreModule) {
    const std::span<const LigneAccueil> lignes =
        ParcoursFini ? std::span<const LigneAccueil>(kAccueilFin) : std::span<const LigneAccueil>(kAccueil);
    for (const LigneAccueil& l : lignes) scribano::EMESS(dc, l.texte, l.colonne, l.ligne);
  }
  platform::EndPaint(hwnd(), &ps);
}

Lresult TTutorMainWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_PAINT:
      Paint();
      return 0;
    // The base class ignores this message; here it does the actual closing.
    case WM_FERMEMODULE:
      FermeModule();
      return 0;
    // The base class comes first, as it deals with the work-state window. For the two sets opened
    // here, the window is destroyed before its pages are freed.
    case WM_PAGESFERMEES:
      TWorkMainWindow::WindowProc(message, wParam, lParam);
      if (wParam == kCodeAideGenerale) {
        DetruitFenetre(FenetreAide);
        LibereJeuPages(PagesAide);
      } else if (wParam == kCodeTheoremes) {
        DetruitFenetre(FenetreTheoremes);
        LibereJeuPages(PagesTheoremes);
      }
      return 0;
    default:
      return TWorkMainWindow::WindowProc(message, wParam, lParam);
  }
}

// Returns a value for each command handled here and leaves the others to the base class.
std::optional<Lresult> TTutorMainWindow::Commande(unsigned id, Lparam lParam) {
  switch (id) {
    case texte::kIntersections:
      OuvreModule(kModuleIntersections);
      return 0;
    case texte::kAutresConstructions:
      OuvreModule(kModuleAutresConstructions);
      return 0;
    case texte::kExempleGuide:
      OuvreModule(kModuleExempleGuide);
      return 0;
    case kCommandeSuite:
      PasseALaSuite(lParam);
      return 0;
    case kCommandeAuxiliaire:
      AnnonceCommandeAuModule();
      // The module is tested after the announcement, which may have closed it.
      if (FenetreModule && FenetreModule->AExercice()) FenetreModule->CommandeAuxiliaire();
      return 0;
    case kCommandeCompteRendu:
      // Greyed before the call, not after: when the code closes the report, OuvreFermeCompteRendu
      // enables the articles again, and greying them afterwards would undo that.
      for (unsigned m : {texte::kMenuExercices, texte::kMenuAide, texte::kMenuFigure})
        common::GriseArticleMenu(MenuPrincipal, m);
      OuvreFermeCompteRendu(platform::HiWord(lParam));
      return 0;
    case kCommandeEtatTravail:
      // AfficheEtatTravail reads this count to know how many pages to record.
      PagesEtatTravail->NbPages = 1;
      AfficheEtatTravail();
      return 0;
    case texte::kAideOrbivalW: {
      // The high word carries the help context; 0 means none and opens the index.
      const std::uint16_t contexte = platform::HiWord(lParam);
      WinHelp(hwnd(), kFichierAide, contexte == 0 ? HELP_INDEX : HELP_CONTEXT, contexte);
      return 0;
    }
    case texte::kAideGenerale:
      OuvrePages(kCodeAideGenerale);
      return 0;
    case texte::kTheoremesUtiles:
      OuvrePages(kCodeTheoremes);
      return 0;
    case kCommandeAPropos:
      // The high word tells opening from closing, and any other code is ignored. A second opening
      // keeps the box already there.
      if (platform::HiWord(lParam) == kCodeOuvreAPropos) {
        if (!FenetreAPropos) {
          FenetreAPropos = new TAboutWindow(this);
          FenetreAPropos->MakeWindow();
        }
      } else if (platform::HiWord(lParam) == kCodeFermeAPropos) {
        DetruitFenetre(FenetreAPropos);
      }
      return 0;
    default:
      return TWorkMainWindow::Commande(id, lParam);
  }
}

}  // namespace velmaris

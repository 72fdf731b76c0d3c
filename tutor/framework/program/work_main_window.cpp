/*
 * Gives the tutor's main windows their common ground: frame, File menu, toolbar, title sequence,
 * report, work state, saving and closing. A derived window builds its menus and hidden buttons,
 * then calls InitFenetreTravail, which attaches them and creates the report. Messages reach
 * WindowProc and commands reach Commande, where an empty result means the command was not handled.
 * Module windows may vanish while a message or a question is being handled, so the pointer to the
 * module is tested again after such calls. Closing passes through CanClose and then Done, which
 * tears things down once, in a fixed order.
 */
#include "framework/program/work_main_window.h"

#include <fstream>
#include <vector>
#include <unistd.h>

#include "common/menus.h"
#include "common/message_boxes.h"
#include "common/resource_texts.h"
#include "framework/program/backdrop_window.h"
#include "framework/program/bar_popups.h"
#include "framework/base/help_viewer.h"
#include "framework/base/icons.h"
#include "framework/base/private_messages.h"
#include "framework/base/program_strings.h"
#include "framework/base/routines.h"
#include "framework/base/styled_dialogs.h"
#include "framework/program/title_picture.h"
#include "platform/cp1252.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/metafile.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace {

using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

// The number serves both as the command and as the resource string of its text.
void AjouteArticle(platform::Hmenu menu, unsigned id) {
  platform::AppendMenu(menu, platform::MF_STRING, id, common::ChaineRessource(id));
}

}  // namespace

std::string TexteEtatMemoire(std::uint64_t libre, std::uint64_t residente) {
  return std::string(platform::Ansi<"Mémoire totale libre:=">()) +
         common::ChaineDeReel(static_cast<double>(libre)) + "\r\n" +
         std::string(platform::Ansi<"Mémoire occupée par le programme : ">()) +
         common::ChaineDeReel(static_cast<double>(residente)) + "   \r\n";
}

// Reads both figures from the Linux /proc files, in bytes. A figure that can't be read stays 0.
void MesureMemoire(std::uint64_t& libre, std::uint64_t& residente) {
  libre = 0;
  residente = 0;
  std::ifstream meminfo("/proc/meminfo");
  std::string cle;
  std::uint64_t valeur = 0;
  std::string unite;
  // Each line holds a key, a number and usually a unit; getline takes the rest of the line so that
  // the next read starts on a key. The value is in kB: 2048 gives 2097152 bytes.
  while (meminfo >> cle >> valeur) {
    std::getline(meminfo, unite);
    if (cle == "MemAvailable:") {
      libre = valeur * 1024;
      break;
    }
  }
  // The second number of statm is the resident size in pages, so 5000 pages of 4096 bytes give
  // 20480000.
  std::ifstream statm("/proc/self/statm");
  std::uint64_t taille = 0, pages = 0;
  if (statm >> taille >> pages)
    residente = pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

TWorkMainWindow::TWorkMainWindow(TutorFrame* cadre)
    : TutorWindow(cadre, GenreFenetre::Enfant), cadre_(cadre) {
  cadre_->SetClient(this);
}

// Done may have run already when the window was closed; its flag makes this second call do
// nothing.
TWorkMainWindow::~TWorkMainWindow() {
  if (platform::Hwnd h = hwnd()) platform::DestroyWindow(h);
  Done();
}

// Expects MenuPrincipal to be built and BoutonsCaches to be filled, as it attaches the one and
// builds the bar from the other.
void TWorkMainWindow::InitFenetreTravail(std::string_view titre, bool avecBarre,
                                         std::uint16_t bitmapTitre) {
  platform::SetWindowText(hwnd(), titre);
  cadre_->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  cadre_->setWindowIcon(IconeQt(kIconeProgramme));
  // Half of what the frame leaves free on each axis centres it: a frame 640 wide on a 1024 screen
  // would start at 192.
  const int x = (platform::GetSystemMetrics(platform::SM_CXSCREEN) - kLargeurFenetreTravail) / 2;
  const int y = (platform::GetSystemMetrics(platform::SM_CYSCREEN) - kHauteurFenetreTravail) / 2;
  PlaceFenetreAvecLegende(cadre_, x, y, kLargeurFenetreTravail, kHauteurFenetreTravail);
  platform::SetMenu(hwnd(), MenuPrincipal);
  // A first size for the module area, replaced by the real one when AjusteZoneModule runs.
  LargeurModule = 620;
  HauteurModule = 460;
  BitmapTitre = bitmapTitre;
  Travail.NomTravail.clear();
  Travail.Module = 0;
  Travail.Modifie = 0;
  // Zero means that no place on the bar is set aside for the figure popup; FusionneMenuFigure then
  // ignores popup requests.
  PositionPopupFigure = 0;
  CreeCompteRendu(CompteRendu);
  // A plain pointer to the report that CompteRendu owns; Done clears it once the report is freed.
  Travail.CompteRendu = CompteRendu.get();
  Travail.Fenetre = hwnd();
  CreeJeuPages(PagesEtatTravail);
  TitreEtatTravail = "Etat du travail";
  if (avecBarre) BarreOutils = new TToolbar(this, "ToolbarMAQ", kCoteBas, BoutonsCaches);
}

// Creates the menu bar itself along with its first popup, so it has to run before anything else is
// appended to MenuPrincipal.
void TWorkMainWindow::ConstruitMenuFichier() {
  MenuPrincipal = platform::CreateMenu();
  const platform::Hmenu fichier = platform::CreatePopupMenu();
  AjouteArticle(fichier, texte::kSauverTravail);
  AjouteArticle(fichier, texte::kSauverTravailSous);
  AjouteArticle(fichier, texte::kChargerTravail);
  platform::AppendMenu(fichier, platform::MF_SEPARATOR, 0u, "");
  platform::AppendMenu(fichier, platform::MF_STRING, texte::kQuitter, "&Quitter");
  platform::AppendMenu(MenuPrincipal, platform::MF_POPUP, fichier,
                       common::ChaineRessource(texte::kMenuFichier));
}

// Step 1 makes DemarreSeance show the title. The backdrop is disabled so that it takes no mouse or
// keyboard input.
void TWorkMainWindow::SetupWindow() {
  Send(WM_ETAPEDEMARRAGE, 1, 0);
  if (TBackdropWindow* fond = FenetreFond()) EnableWindow(fond, false);
}

// Runs once, whether reached from WM_CLOSE or from the destructor.
void TWorkMainWindow::Done() {
  if (fini_) return;
  fini_ = true;
  // The windows that read the report and the pages go before them, a report window disposed
  // a moment ago and not deleted yet included.
  delete FenetreCompteRendu.data();
  // All report windows are gathered before the first is deleted. The QPointers turn null if
  // deleting one window takes another with it, and deleting null does nothing.
  std::vector<QPointer<TReportWindow>> rapports;
  for (QWidget* w : findChildren<QWidget*>())
    if (auto* r = dynamic_cast<TReportWindow*>(w)) rapports.emplace_back(r);
  for (QPointer<TReportWindow>& r : rapports) delete r.data();
  delete FenetreEtatTravail.data();
  delete FenetreTitre.data();
  LibereCompteRendu(CompteRendu);
  Travail.CompteRendu = nullptr;
  LibereJeuPages(PagesEtatTravail);
  if (TBackdropWindow* fond = FenetreFond()) {
    // Unregistered before its deferred deletion, so that FenetreFond no longer hands out a window
    // about to go.
    FixeFenetreFond(nullptr);
    fond->deleteLater();
  }
  WinHelp(hwnd(), kFichierAide, HELP_QUIT, 0);
  // Last step, when the owned windows, the report and the pages are gone.
  if (QuandDetruite) QuandDetruite();
}

// Work left unchanged closes without a question. Otherwise No lets the window close, Yes saves
// first, and any other answer keeps it open.
bool TWorkMainWindow::CanClose() {
  if (Travail.Modifie == 0) return true;
  const int reponse = DemandeOuiNonAnnuler(
      platform::Ansi<"Voulez-vous sauvegarder\rle travail effectué ?">(), "Avant de quitter",
      kBoutonOui, kIconeSauverTravail);
  if (reponse == kBoutonOui) {
    // Texts still being edited are stored in the report first, or the save would miss them.
    // Closing then goes on only if the save command returns 1, so a save that fails or is given up
    // keeps the window open.
    if (FenetreCompteRendu) FenetreCompteRendu->RangeTextes();
    return Send(platform::WM_COMMAND, texte::kSauverTravail, 0) == 1;
  }
  return reponse == kBoutonNon;
}

// Greys the loading of another work once the report has changed.
void TWorkMainWindow::NoteCompteRenduModifie() {
  common::GriseArticleMenu(MenuPrincipal, texte::kChargerTravail);
}

// Shares the client area between the toolbar and the module. It runs at each change of size and
// when the report closes.
void TWorkMainWindow::AjusteZoneModule() {
  platform::Rect r{};
  platform::GetClientRect(hwnd(), &r);
  // The rectangle is lent to the bar, which can change it before the module's size is taken from
  // it. A hidden bar is not asked, and the module gets the whole area.
  if (BarreOutils && BarreOutils->isVisibleTo(this)) {
    PretMessage pret(&r);
    platform::SendMessage(BarreOutils->hwnd(), WM_PLACEBARRE, 1, pret.Cle());
  }
  LargeurModule = r.right - r.left;
  HauteurModule = r.bottom - r.top;
  if (FenetreModule) {
    FenetreModule->RedimensionneFenetreExercice(LargeurModule, HauteurModule);
    platform::SetFocus(FenetreModule->hwnd());
  }
}

// Step 1 shows the title; step 2 takes it away and offers to load a saved work.
void TWorkMainWindow::DemarreSeance(Wparam etape) {
  if (etape == 1) {
    FenetreTitre = new TTitleBitmapWindow(this, BitmapTitre);
    FenetreTitre->MakeWindow();
    return;
  }
  if (etape != 2) return;
  if (FenetreTitre) {
    // Keeps the title on screen for two seconds. Later step 2 messages find no title window and
    // skip the wait.
    AttendSecondes(2);
    DetruitFenetre(FenetreTitre);
  }
  // The title posts this at each of its paints: the question is asked at the first only.
  if (questionPosee_) return;
  // Set before the question, since another step 2 message may arrive while the box is open.
  questionPosee_ = true;
  if (DemandeOuiNonIcone(platform::Ansi<"  Si vous avez déjà\rtravaillé sur ce logiciel,\r"
                                        "voulez-vous reprendre\run travail enregistré ?\r">(),
                         "Avant de commencer", kBoutonOui, IDI_QUESTION) == kBoutonOui)
    Send(platform::WM_COMMAND, texte::kChargerTravail, 0);
  platform::InvalidateRect(hwnd(), nullptr, true);
  platform::UpdateWindow(hwnd());
}

// Tells the module that a command is coming, then closes its zone. The second test is needed
// because the module may close itself while handling the message.
void TWorkMainWindow::AnnonceSuiteAuModule() {
  if (!FenetreModule) return;
  FenetreModule->Send(WM_AVANTCOMMANDE, 0, 0);
  if (FenetreModule) FenetreModule->FermeZone();
}

// Opens or closes the report window according to the code; a code of neither kind has no effect
// beyond the announcement.
void TWorkMainWindow::OuvreFermeCompteRendu(std::uint16_t code) {
  AnnonceSuiteAuModule();
  if (code <= 60 || code == 102) {
    if (FenetreCompteRendu) return;
    common::GriseArticleMenu(MenuPrincipal, texte::kMenuFichier);
    platform::DrawMenuBar(hwnd());
    if (BarreOutils) BarreOutils->hide();
    // Codes 60 and 102 open the report at 0, the others at their own number: 12 opens it at 12.
    const auto premiere = static_cast<std::uint8_t>(code == 60 || code == 102 ? 0 : code);
    FenetreCompteRendu = new TReportWindow(this, CompteRendu.get(), premiere);
    // The callback keeps a pointer to this window, so the report window must go first; Done sees
    // to that.
    FenetreCompteRendu->QuandTexteModifie = [this] { Travail.Modifie = 1; };
    FenetreCompteRendu->NomDocument = Travail.NomTravail;
    FenetreCompteRendu->MakeWindow();
  } else if (code == kCodeFermeCompteRendu) {
    DetruitFenetre(FenetreCompteRendu);
    common::ActiveTousArticlesMenu(MenuPrincipal);
    platform::DrawMenuBar(hwnd());
    if (BarreOutils) {
      // The bar is shown before the area is computed, because AjusteZoneModule leaves room just
      // for a visible bar.
      BarreOutils->show();
      AjusteZoneModule();
    }
  }
}

// Records the pages again at each call, so that they show the current progress. Their number must
// be set by the caller beforehand.
void TWorkMainWindow::AfficheEtatTravail() {
  TPageSet& jeu = *PagesEtatTravail;
  VideJeuPages(jeu);
  jeu.DecalageX = 10;
  jeu.DecalageY = scribano::HAUT();
  jeu.LargeurFenetre = static_cast<std::int16_t>(78 * scribano::LARG());
  jeu.HauteurFenetre = static_cast<std::int16_t>(25 * scribano::HAUT());
  jeu.FinFermer = 1;
  jeu.Defilement = 1;
  jeu.Modale = 1;
  // The cap keeps the indices within the set's limit, whatever count was asked for.
  for (int page = 1; page <= std::min<int>(jeu.NbPages, kPagesMax); ++page) {
    const platform::Hdc dc = platform::CreateMetaFile();
    common::Reel6 haut = 0;
    // A derived window draws the content and may also adjust the set, such as its total height.
    DessinePageEtatTravail(page, dc, haut);
    jeu.HautPage[static_cast<std::size_t>(page - 1)] = haut;
    jeu.Images[static_cast<std::size_t>(page - 1)] = platform::CloseMetaFile(dc);
  }
  AnnonceSuiteAuModule();
  // If the window is already open, no second one is made.
  if (!FenetreEtatTravail)
    FenetreEtatTravail = OuvreFenetrePages(this, TitreEtatTravail, kCodeEtatTravail, jeu);
}

// Needs a module with an exercise under way. The module is tested once more after the answer, as
// it may have gone while the box was open.
void TWorkMainWindow::DemandeAbandon() {
  if (!FenetreModule || !FenetreModule->AExercice()) return;
  AnnonceSuiteAuModule();
  if (DemandeOuiNonIcone(FenetreModule->QuestionAbandon(), "Demande d'ABANDON", kBoutonNon,
                         kIconeAbandon) == kBoutonOui &&
      FenetreModule)
    FenetreModule->RouteCommande(kCommandeAbandon, 0);
}

void TWorkMainWindow::AfficheEtatMemoire() {
  std::uint64_t libre = 0, residente = 0;
  MesureMemoire(libre, residente);
  common::AfficheBoite(TexteEtatMemoire(libre, residente), "Mémoires libres");
}

// Greys, enables, inserts or removes the figure menu on the bar, then redraws it.
void TWorkMainWindow::FusionneMenuFigure(Wparam wParam, Lparam lParam) {
  switch (wParam) {
    case kMenuFigureGrise:
      common::GriseArticleMenu(MenuPrincipal, texte::kMenuFigure);
      break;
    // The wire-frame command stops the repetitions as a stop does: the menu comes back.
    case kMenuFigureActive:
    case kMenuFigureFilDeFer:
      common::ActiveArticleMenu(MenuPrincipal, texte::kMenuFigure);
      break;
    case kMenuFigurePopup:
      // No place was set aside by kArticlesInserePopup, so there is nothing to insert or remove.
      if (PositionPopupFigure == 0) break;
      if (lParam != 0) {
        PopupFigure = platform::Hmenu(platform::LoWord(lParam));
        InserePopupMenu(MenuPrincipal, PopupFigure, PositionPopupFigure, texte::kMenuFigure);
      } else {
        // The figure window has destroyed its popup itself.
        platform::Hmenu aucun;
        // An empty handle is passed so that the popup isn't destroyed twice. The position is kept,
        // which lets a later request insert a popup at the same place.
        RetirePopupMenu(MenuPrincipal, aucun, PositionPopupFigure);
        PopupFigure = platform::Hmenu();
      }
      break;
    default:
      break;
  }
  platform::DrawMenuBar(hwnd());
}

// Applies one operation to all articles of a lent set, or inserts or removes the figure popup.
void TWorkMainWindow::ModifieMenusParEnsemble(Wparam wParam, Lparam lParam) {
  if (wParam >= kArticlesGrise500 && wParam <= kArticlesDecoche) {
    const auto* ensemble = RecordPrete<common::EnsembleOctets>(lParam);
    if (!ensemble) return;
    // The eight codes must stay consecutive, four for articles from 500 and four for articles from
    // 0, with the operations in the same order. The first code plus 5 gives 5 % 4 = 1, which
    // enables, with base 0; in the 500 group, bit 12 means article 512.
    const unsigned base = wParam <= kArticlesDecoche500 ? 500 : 0;
    const unsigned operation = (wParam - kArticlesGrise500) % 4;
    for (unsigned i = 0; i < 256; ++i) {
      if (!ensemble->test(i)) continue;
      const unsigned id = base + i;
      switch (operation) {
        case 0: common::GriseArticleMenu(MenuPrincipal, id); break;
        case 1: common::ActiveArticleMenu(MenuPrincipal, id); break;
        case 2: common::CocheArticleMenu(MenuPrincipal, id); break;
        default: common::DecocheArticleMenu(MenuPrincipal, id); break;
      }
    }
  } else if (wParam == kArticlesInserePopup) {
    // The low word is the popup's handle and the low byte of the high word its position:
    // 0x00030041 is handle 0x41 at position 3.
    PopupFigure = platform::Hmenu(platform::LoWord(lParam));
    PositionPopupFigure = static_cast<std::uint8_t>(platform::HiWord(lParam) & 0xFF);
    InserePopupMenu(MenuPrincipal, PopupFigure, PositionPopupFigure, texte::kMenuFigure);
  } else if (wParam == kArticlesRetirePopup) {
    platform::Hmenu popup(platform::LoWord(lParam));
    RetirePopupMenu(MenuPrincipal, popup, PositionPopupFigure);
    PopupFigure = platform::Hmenu();
    // Back to 0, so that FusionneMenuFigure ignores popup requests until a new insertion.
    PositionPopupFigure = 0;
  }
  platform::DrawMenuBar(hwnd());
}

// Does nothing without a toolbar or without a lent set.
void TWorkMainWindow::FixeBoutonsBarreOutils(Wparam wParam, Lparam lParam) {
  const auto* ensemble = RecordPrete<common::EnsembleOctets>(lParam);
  if (!BarreOutils || !ensemble) return;
  switch (wParam) {
    case kBoutonsDesactive:
    case kBoutonsActive:
      // Bits 100 to 110 stand for commands 600 to 610, so bit 104 acts on the tool of command 604.
      for (unsigned i = 0; i <= 10; ++i)
        if (ensemble->test(100 + i))
          BarreOutils->FixeEtatOutil(static_cast<std::uint16_t>(600 + i),
                                     wParam == kBoutonsActive ? 1 : 0);
      break;
    case kBoutonsCache:
      // The bar is changed only if the set differs, as the same one may be sent several times in a
      // row.
      if (*ensemble != BoutonsCaches) {
        BoutonsCaches = *ensemble;
        BarreOutils->ChangeBoutonsCaches(BoutonsCaches);
      }
      break;
    default:
      break;
  }
}

Lresult TWorkMainWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case WM_ETAPEDEMARRAGE:
      DemarreSeance(wParam);
      return 0;
    case platform::WM_SIZE:
      AjusteZoneModule();
      return 0;
    case platform::WM_ACTIVATE:
      // The default handling runs first, so that the focus given to the module afterwards is the
      // one that lasts.
      DefaultProc(message, wParam, lParam);
      if (wParam == platform::WA_ACTIVE && FenetreModule) platform::SetFocus(FenetreModule->hwnd());
      return 0;
    case platform::WM_SETFOCUS:
      // A click on the bar or the toolbar gives the focus to this window; it belongs to the
      // module, whose figure window the figure menu's commands go to.
      if (FenetreModule) {
        platform::SetFocus(FenetreModule->hwnd());
        return 0;
      }
      return DefaultProc(message, wParam, lParam);
    case platform::WM_ACTIVATEAPP:
      if (wParam == 1)
        if (TBackdropWindow* fond = FenetreFond()) {
          fond->showMaximized();
          RangeDevantFond(false);
        }
      return DefaultProc(message, wParam, lParam);
    case platform::WM_SYSCOMMAND:
      if (FenetreModule) {
        // The focus goes to the open figure window if there is one, otherwise to the module,
        // before the system command is carried out.
        TutorWindow* figure = FenetreModule->FenetreFigureOuverte();
        platform::SetFocus(figure ? figure->hwnd() : FenetreModule->hwnd());
      }
      return DefaultProc(message, wParam, lParam);
    case WM_MENUFIGURE:
      FusionneMenuFigure(wParam, lParam);
      return 0;
    case WM_ARTICLESMENU:
      ModifieMenusParEnsemble(wParam, lParam);
      return 0;
    case WM_BOUTONSBARRE:
      FixeBoutonsBarreOutils(wParam, lParam);
      return 0;
    case WM_PAGESFERMEES:
      if (wParam == kCodeEtatTravail) DetruitFenetre(FenetreEtatTravail);
      return 0;
    // Nothing to close at this level; a derived window that has modules handles it.
    case WM_FERMEMODULE:
      return 0;
    case platform::WM_CLOSE:
      // Done runs while the window still exists. The frame is hidden at once but deleted later,
      // from the event loop, since this handler is still running inside it.
      if (CanClose()) {
        Done();
        cadre_->hide();
        cadre_->deleteLater();
      }
      return 0;
    default:
      return DefaultProc(message, wParam, lParam);
  }
}

// An empty result tells the caller that the command is unknown here.
std::optional<Lresult> TWorkMainWindow::Commande(unsigned id, Lparam lParam) {
  switch (id) {
    case texte::kSauverTravail:
      if (FenetreCompteRendu) FenetreCompteRendu->RangeTextes();
      // The result of the save is returned as it is, because CanClose compares it with 1.
      return SauveTravail(Travail);
    case texte::kSauverTravailSous:
      if (FenetreCompteRendu) FenetreCompteRendu->RangeTextes();
      return SauveTravailSous(Travail);
    case texte::kChargerTravail:
      ChargeTravail(Travail);
      return 0;
    case texte::kQuitter:
      // Quitting takes the same path as closing the window, question about unsaved work included.
      Send(platform::WM_CLOSE, 0, 0);
      return 0;
    case texte::kEtatMemoire:
      AfficheEtatMemoire();
      return 0;
    case kCommandeSuite:
    case kCommandeAuxiliaire:
      AnnonceSuiteAuModule();
      return 0;
    case kCommandeCompteRendu:
      OuvreFermeCompteRendu(platform::HiWord(lParam));
      return 0;
    case kCommandeEtatTravail:
      AfficheEtatTravail();
      return 0;
    case kCommandeAbandon:
      DemandeAbandon();
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace velmaris

// What the figure window does with the figure commands and messages it handles itself.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>

#include <QListWidget>

#include "common/files.h"
#include "common/menus.h"
#include "common/resource_texts.h"
#include "framework/figure_host/figure_annex_windows.h"
#include "framework/figure_host/figure_host_window.h"
#include "framework/figure_host/figure_printout.h"
#include "framework/base/file_chooser.h"
#include "framework/figure_host/formula_list.h"
#include "framework/base/help_viewer.h"
#include "framework/figure_host/input_box.h"
#include "framework/base/private_messages.h"
#include "framework/figure_host/style_palette.h"
#include "platform/cp1252.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/timer.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"

namespace velmaris {
namespace {

using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

// The menu's answers to the main window.
constexpr Wparam kOptionsGrisees = 1024;

// Dialog of the file chooser and its extension.
constexpr std::uint16_t kDialogueEnregistrerSous = 32521;
constexpr unsigned kCommandeEnregistrer = 24333;
constexpr unsigned kCommandeEnregistrerSous = 24334;
constexpr unsigned kCommandeImpression = 258;
constexpr unsigned kCommandeConfigurationImprimante = 259;
constexpr unsigned kCommandeAide = 272;
constexpr unsigned kCommandeRappels = 124;
constexpr unsigned kCommandeCommentaire = 125;
constexpr unsigned kCommandeOptions = 162;
constexpr unsigned kCommandeTexte = 166;
constexpr unsigned kCommandeEditeCommentaire = 168;
constexpr unsigned kCommandeCopierRappels = 154;
constexpr unsigned kCommandeNePasLimiter = 164;
constexpr unsigned kCommandePiloter = 123;
constexpr unsigned kCommandeSelectionTrace = 131;
constexpr unsigned kModeTrace = 129;
constexpr unsigned kModeTraceALaDemande = 130;
constexpr unsigned kPlanIsole = 193;

// Texts of the string table.
namespace id {
constexpr unsigned kJournalCommentaire = 6069, kJournalAide = 6070, kJournalRappels = 6071;
constexpr unsigned kJournalEnregistre = 6087;
constexpr unsigned kTraceVide = 6122, kTraceImpossible = 6123, kTraceDemandeImpossible = 6124;
constexpr unsigned kChoisirPilote = 6125, kModificationImpossible = 6126;
constexpr unsigned kImpressionAbandonnee = 6127, kRienDessine = 6128, kImpressionDe = 6129;
constexpr unsigned kAffichagesSerres = 6130, kZoneBasse = 6131;
constexpr unsigned kNomIncorrect = 6133, kDejaOuverte = 6134, kRemplacer = 6135, kProtege = 6136;
constexpr unsigned kVerifiezLecteur = 6137, kLecteurPasPret = 6138, kPlace = 6139;
constexpr unsigned kOptionsDuMenu = 6142, kEditionCommentaire = 6143;
constexpr unsigned kErreurEnregistrement = 6144, kEnregistrementDe = 6146;
constexpr unsigned kRappelsUtiles = 6183, kRappelDesObjets = 2367;
}  // namespace id

// The object-list commands: filter, selection mode and buttons.
struct ListeDeCommande {
  // Besides naming the command, this is the string number of the list's title and the answer the
  // list sends back.
  unsigned id;
  std::uint16_t filtre;
  int mode;
  std::uint8_t boutons;
};
constexpr std::uint8_t kOkAideAnnuler = kBoutonListeOk | kBoutonListeAide | kBoutonListeAnnuler;
constexpr std::uint8_t kAideAnnulerCopier = kBoutonListeAide | kBoutonListeAnnuler | kBoutonListeCopier;
// A command listed here is routed by CommandeFigure to CommandeListeObjets ahead of its second
// switch, so a case added there for the same number would not be reached. Changing the number of
// rows means changing the array's size.
constexpr std::array<ListeDeCommande, 13> kCommandesListes{{
    {123, 71, kListeUneAUne, kOkAideAnnuler},
    {131, 18, kListePlusieurs, kOkAideAnnuler},
    {140, 19, kListePlusieurs, kOkAideAnnuler},
    {144, 99, kListePlusieurs, kOkAideAnnuler},
    {145, 98, kListePlusieurs, kOkAideAnnuler},
    {146, 74, kListePlusieurs, kOkAideAnnuler},
    {154, 77, kListeEtendue, kAideAnnulerCopier},
    {155, 76, kListePlusieurs, kOkAideAnnuler},
    {156, 75, kListePlusieurs, kOkAideAnnuler},
    {157, 78, kListePlusieurs, kOkAideAnnuler},
    {158, 77, kListePlusieurs, kOkAideAnnuler},
    {159, 73, kListePlusieurs, kOkAideAnnuler},
    {164, 93, kListePlusieurs, kOkAideAnnuler},
}};

// Returns a pointer into the constant table, or nullptr for a command without a list.
// CommandeListeObjets dereferences the result untested, so it may only be called for a command
// found here.
const ListeDeCommande* CommandeListe(unsigned commande) {
  for (const ListeDeCommande& c : kCommandesListes)
    if (c.id == commande) return &c;
  return nullptr;
}

// The items a trace mode greys, and the options it puts out of reach.
constexpr std::array<unsigned, 11> kGriseesTrace{212, 215, 131, 0, 133, 154, 166, 168, 141, 170, 134};

// Menu texts double as window titles, where the '&' marking the shortcut letter has no place:
// "&Points" becomes "Points".
std::string SansEsperluette(std::string texte) {
  texte.erase(std::remove(texte.begin(), texte.end(), '&'), texte.end());
  return texte;
}

// Raises the letters a to z and leaves accented ones alone. It serves comparisons of paths and
// extensions, not display.
std::string Majuscules(std::string_view texte) {
  std::string s(texte);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The default figure or one not named yet: saving it asks for a name.
bool NomParDefaut(std::string_view chemin) {
  // The words are looked for anywhere in the path and in any case, so "Defaut.ofg" matches.
  const std::string majuscules = Majuscules(chemin);
  return majuscules.find("DEFAUT") != std::string::npos || majuscules.find("SANSNOM") != std::string::npos;
}

std::string Coupe(std::string texte, std::size_t n) {
  if (texte.size() > n) texte.resize(n);
  return texte;
}

// Resolves against the current directory, so it must run before anything changes that directory.
// The path is converted to UTF-8 for the file system and back; if it cannot be resolved it is
// returned unchanged.
std::string CheminComplet(std::string_view chemin) {
  std::error_code erreur;
  const std::filesystem::path p =
      std::filesystem::absolute(std::filesystem::path(platform::Cp1252ToUtf8(chemin)), erreur);
  if (erreur) return std::string(chemin);
  return platform::Utf8ToCp1252(p.lexically_normal().string());
}

}  // namespace

// One shared set of three functions through which the message boxes, the save dialog and the help
// here are reached. It is returned by modifiable reference, so replacing a member changes the
// behaviour for every figure window.
TDialoguesFigure& DialoguesFigure() {
  static TDialoguesFigure dialogues{
      [](platform::Hwnd p, std::string_view texte, std::string_view titre, unsigned style) {
        return platform::MessageBox(p, texte, titre, style);
      },
      [](platform::Hwnd p, std::uint16_t ressource, std::string& nom, std::uint16_t aide) {
        TFileChooser choix(TutorWindow::FromHwnd(p), ressource, nom, aide);
        // nom is both the starting name and the chosen one. Only the value 1 counts as acceptance.
        return choix.Execute() == 1;
      },
      [](platform::Hwnd fenetre, std::uint32_t contexte) {
        // Context 0 stands for no particular subject and opens the table of contents.
        if (contexte != 0)
          WinHelp(fenetre, kFichierAide, HELP_CONTEXT, contexte);
        else
          WinHelp(fenetre, kFichierAide, HELP_CONTENTS, 0);
      }};
  return dialogues;
}

int TFigureHostWindow::Boite(std::string_view texte, std::string_view titre, unsigned style) {
  return DialoguesFigure().boite(hwnd(), texte, titre, style);
}

void TFigureHostWindow::MarqueCommande(unsigned commande, bool coche) {
  // The menu is destroyed and rebuilt by several commands, so a mark asked for while there is none
  // is simply dropped.
  if (!menuFigure) return;
  if (coche)
    common::CocheArticleMenu(menuFigure, commande);
  else
    common::DecocheArticleMenu(menuFigure, commande);
}

void TFigureHostWindow::GriseCommande(unsigned commande, bool grise) {
  if (!menuFigure) return;
  if (grise)
    common::GriseArticleMenu(menuFigure, commande);
  else
    common::ActiveArticleMenu(menuFigure, commande);
}

void TFigureHostWindow::Journal(std::string_view ligne) {
  // Written only while pilotageActif is set, each line starting with its own line break.
  if (figure && figure->pilotageActif) trigonel::SAUVEACTION(figure, "\r\n" + std::string(ligne));
}

// Works in two stages: the first switch holds commands that may also come as a notification from
// the engine, the rest only commands to carry out. An empty result means the command was not
// handled here; 0 means it was, even if nothing was done. figure must not be null.
std::optional<Lresult> TFigureHostWindow::CommandeFigure(unsigned commande, Lparam lParam) {
  trigonel::TFigure& f = *figure;
  // Marks a message by which the engine reports a change it has already made. The host must then
  // only bring its menu into line, as switching again would undo the change.
  const bool notification = platform::HiWord(lParam) == trigonel::NOTIF_MOTEUR && platform::LoWord(lParam) == 0;
  // Mirrors of the engine's state: the engine switches, the check mark follows.
  auto faitBasculer = [&] {
    if (!notification) Transmet(platform::WM_COMMAND, commande, lParam);
  };
  switch (commande) {
    case 126: faitBasculer(); MarqueCommande(126, f.nomsPointsAffiches != 0); return 0;
    // This option has no flag of its own: its state is whether object 1 is drawn.
    case 128: faitBasculer(); MarqueCommande(128, trigonel::EstDessine(f.EntreesObjets[1].style)); return 0;
    case 165: faitBasculer(); MarqueCommande(165, f.grosCaracteres != 0); return 0;
    case 174: faitBasculer(); MarqueCommande(174, f.cacheEnPointille != 0); return 0;
    case 175:
      faitBasculer();
      MarqueCommande(175, f.filDeFer != 0);
      // Command 174 is out of reach for as long as filDeFer is set.
      GriseCommande(174, f.filDeFer != 0);
      return 0;
    case 180: faitBasculer(); MarqueCommande(180, f.doubleCadreActif != 0); return 0;
    case 187: faitBasculer(); MarqueCommande(187, f.vue.projectionOblique != 0); return 0;

    // Options the host switches itself.
    case 147:
      if (!notification) {
        // The flag still holds the old state here, so a running clock is stopped and a stopped one
        // started before the flag is inverted below.
        if (f.horlogeActive)
          platform::KillTimer(hwnd(), trigonel::TIMER_HORLOGE);
        else
          platform::SetTimer(hwnd(), trigonel::TIMER_HORLOGE, f.periodeHorloge);
        f.horlogeActive = f.horlogeActive ? 0 : 1;
      }
      MarqueCommande(147, f.horlogeActive != 0);
      return 0;
    case 160:
      if (!notification) f.importationActive = f.importationActive ? 0 : 1;
      MarqueCommande(160, f.importationActive != 0);
      return 0;
    case 194:
      if (!notification) f.planFaceMaintenu = f.planFaceMaintenu ? 0 : 1;
      MarqueCommande(194, f.planFaceMaintenu != 0);
      return 0;

    // Commands with an input box.
    case 192:
      if (notification)
        Transmet(platform::WM_COMMAND, commande, lParam);
      else
        OuvreBoiteSaisie(commande);
      return 0;
    case kPlanIsole:
      if (notification) {
        // Switching on goes through the input box, so the mark is set when the engine's
        // notification arrives. Switching off needs no value: the mark goes at once and the
        // command passes straight to the engine.
        MarqueCommande(kPlanIsole, f.planIsoleActif != 0);
      } else if (!f.planIsoleActif) {
        OuvreBoiteSaisie(commande);
      } else {
        MarqueCommande(kPlanIsole, false);
        Transmet(platform::WM_COMMAND, commande, lParam);
      }
      return 0;
    case 172:
      if (notification) return 0;
      // Remembered so that command 127 can send the same command again.
      f.commandeEnAttente = 172;
      OuvreBoiteSaisie(commande);
      return 0;
    case 163:
      if (notification) return 0;
      // Without a piloted object there is nothing to modify, so the user is told and no box opens.
      if (f.objetPilote == 0) {
        Boite(common::ChaineRessource(id::kChoisirPilote), common::ChaineRessource(id::kModificationImpossible),
              platform::MB_ICONEXCLAMATION);
        return 0;
      }
      f.commandeEnAttente = 163;
      OuvreBoiteSaisie(commande);
      return 0;
    case kCommandeImpression:
      if (!notification) PrepareImpressionFigure();
      return 0;

    case kModeTrace:
    case kModeTraceALaDemande: ModeTrace(commande, notification); return 0;

    default: break;
  }
  // From here on the commands open windows, save or rebuild the menu, which a mere report from the
  // engine must not trigger.
  if (notification) return 0;
  if (CommandeListe(commande)) {
    CommandeListeObjets(commande, lParam);
    return 0;
  }
  switch (commande) {
    case kCommandeRappels: AfficheRappelsFigure(); return 0;
    case kCommandeCommentaire: AfficheCommentaireFigure(); return 0;
    case 127:
      if (f.commandeEnAttente != 0) platform::SendMessage(hwnd(), platform::WM_COMMAND, f.commandeEnAttente, 0);
      return 0;
    case kCommandeStyle: TraiteCommandeStyle(lParam); return 0;
    case 141:
    case 170:
      // The engine acts first, so that the menu is rebuilt from the state it leaves.
      Transmet(platform::WM_COMMAND, commande, lParam);
      DetruitMenuFigure();
      ConstruitMenuFigure();
      return 0;
    case 142: platform::SendMessage(hwnd(), WM_HISTORIQUE, 0, kHistoriqueAvance); return 0;
    case kCommandeOptions:
      // When the list answers OK, this call changes the allowed options, so it has to come before
      // the menu is rebuilt.
      OuvreFermeListeOptions(lParam);
      DetruitMenuFigure();
      ConstruitMenuFigure();
      return 0;
    case kCommandeTexte: EditeTexteFigure(); return 0;
    case kCommandeEditeCommentaire: EditeCommentaireFigure(); return 0;
    case 171: trigonel::COPIEFIGURE(figure, 0); return 0;
    case kCommandeConfigurationImprimante:
      if (imprimante) imprimante->Configure(this);
      return 0;
    case kCommandeAide:
      // The high word names the help subject: the style palette sends its own command number
      // there, and a plain command with 0 gets the contents.
      DialoguesFigure().aide(hwnd(), platform::HiWord(lParam));
      Journal(common::ChaineRessource(id::kJournalAide));
      return 0;
    case kCommandeEnregistrer: return EnregistreFigure(lParam);
    case kCommandeEnregistrerSous: return EnregistreFigureSous(lParam);
    default: return std::nullopt;
  }
}

// The same command plays two parts: with no list open it opens one, and with a list open its high
// word carries the list's answer. Returns false when the opening is refused or the answer is
// unknown.
bool TFigureHostWindow::CommandeListeObjets(unsigned commande, Lparam lParam) {
  const ListeDeCommande& c = *CommandeListe(commande);
  trigonel::TFigure& f = *figure;
  if (!listeSelection) {
    // The selection to trace cannot be changed while either trace mode is on.
    if (commande == kCommandeSelectionTrace && (f.modeTrace || f.traceALaDemande)) return false;
    // Held while the list is created and filled, and released before the marks are set.
    f.occupeListe = 1;
    auto* liste = new TRecallWindow(this, SansEsperluette(common::ChaineRessource(commande)));
    liste->reponse = commande;
    liste->parCommande = true;
    liste->mode = c.mode;
    liste->boutonsVoulus = c.boutons;
    liste->MakeWindow();
    RemplitListeObjets(figure, *liste, c.filtre, false);
    listeSelection = liste;
    f.occupeListe = 0;
    // The list opens with the present choice marked: the piloted object here, the objects of the
    // trace selection just below.
    if (commande == kCommandePiloter && f.objetPilote != 0) liste->MarqueDonnee(f.objetPilote);
    if (commande == kCommandeSelectionTrace)
      for (unsigned n = trigonel::kPremierObjetUtilisateur; n <= f.nbObjets && n < 256; ++n)
        if (f.selectionTrace.test(n)) liste->MarqueDonnee(static_cast<int>(n));
    commandeListe = commande;
    // The menu stays greyed while the list is open; the end of this method restores it.
    platform::SendMessage(hwnd(), WM_MENUFIGURE, kMenuFigureGrise, 0);
    return true;
  }
  // The open list answers.
  auto transmetMarques = [&] {
    trigonel::TMessageFenetre m;
    m.receveur = hwnd();
    m.message = static_cast<std::uint16_t>(platform::WM_COMMAND);
    m.wParam = static_cast<std::uint16_t>(commande);
    // The set stays the list's while the engine reads it.
    const trigonel::TEnsemble marques = listeSelection->donneesMarquees;
    // lParam carries the address of a local copy. It holds good because the engine handles the
    // message within the call below, and it is lost on return.
    m.lParam = reinterpret_cast<std::intptr_t>(&marques);
    const bool fait = trigonel::TRAITEMESSAGEVU(figure, m);
    if (commande == kCommandeNePasLimiter) trigonel::REDESSINEBRUTAL(figure);
    return fait;
  };
  switch (platform::HiWord(lParam)) {
    case kReponseOk:
      // If the engine refuses the marks, the list stays open with them and the choice can be
      // corrected.
      if (transmetMarques()) FermePopup(listeSelection);
      break;
    case kReponseCopier:
      // For command 154 the list copies its own selection and closes. For the other commands this
      // button applies the marks and leaves the list open.
      if (commande == kCommandeCopierRappels) {
        listeSelection->CopieSelection();
        FermePopup(listeSelection);
      } else {
        transmetMarques();
      }
      break;
    case kReponseAnnuler: FermePopup(listeSelection); break;
    default: return false;
  }
  // The pointer is null once FermePopup has closed the list. Only then does the menu become active
  // and the focus return to the figure.
  platform::SendMessage(hwnd(), WM_MENUFIGURE, listeSelection ? kMenuFigureGrise : kMenuFigureActive, 0);
  if (!listeSelection) platform::SetFocus(hwnd());
  return true;
}

// Serves both the user's command and the engine's notification. The menu is prepared first and the
// engine told last, because the new state is deduced from the flag the engine has not yet changed.
void TFigureHostWindow::ModeTrace(unsigned commande, bool notification) {
  trigonel::TFigure& f = *figure;
  if (f.selectionTrace.none()) {
    Boite(common::ChaineRessource(id::kTraceVide),
          common::ChaineRessource(commande == kModeTrace ? id::kTraceImpossible : id::kTraceDemandeImpossible),
          platform::MB_ICONEXCLAMATION);
    return;
  }
  if (menuFigure) {
    // A command that finds the flag at 0 gives false == false, so the mode is being switched on;
    // one that finds it set gives false, off. A notification with the flag set gives true == true,
    // on.
    const bool mode = (commande == kModeTrace ? f.modeTrace : f.traceALaDemande) != 0;
    // Before a command the flag is still the old one; a notification comes once it is set.
    const bool enMarche = mode == notification;
    const unsigned autre = commande == kModeTrace ? kModeTraceALaDemande : kModeTrace;
    // The set is rebuilt from nothing, so leaving the mode frees the options. It must name the
    // same commands as kGriseesTrace, which greys the menu items.
    f.optionsGrisees.reset();
    if (enMarche)
      for (unsigned n : {autre, 131u, 133u, 134u, 141u, 154u, 166u, 168u, 170u, 212u, 215u}) f.optionsGrisees.set(n);
    MarqueCommande(commande, enMarche);
    // The 0 in the table stands for the other trace mode, which makes the two modes exclude each
    // other in the menu.
    for (unsigned n : kGriseesTrace) GriseCommande(n == 0 ? autre : n, enMarche);
    // Has to be a named object: its key is used by the message on the next line, so it must live
    // until that call returns.
    const PretMessage pret(&f.optionsGrisees);
    EnvoiePrincipale(WM_MENUFIGURE, kOptionsGrisees, pret.Cle());
  }
  if (!notification) Transmet(platform::WM_COMMAND, commande, 0);
}

// Opens the recall list, or closes whatever fenetreRappel holds. The journal line at the end is
// written in both cases.
void TFigureHostWindow::AfficheRappelsFigure() {
  if (fenetreRappel) {
    FermePopup(fenetreRappel);
    platform::SendMessage(hwnd(), WM_MENUFIGURE, kMenuFigureActive, 0);
  } else {
    // The window's title is cut to 40 characters so that room remains for the added text within
    // 80.
    const std::string titre =
        Coupe(Coupe(platform::GetWindowText(hwnd()), 40) + common::ChaineRessource(id::kRappelDesObjets), 80);
    auto* liste = new TRecallWindow(this, titre);
    // The list answers with this same command, which finds fenetreRappel set and closes it.
    liste->reponse = kCommandeRappels;
    liste->mode = kListeAffichage;
    liste->MakeWindow();
    RemplitListeObjets(figure, *liste, 77, true);
    // The predefined objects are scrolled past.
    if (liste->listeBoite->count() > 14)
      liste->listeBoite->scrollToItem(liste->listeBoite->item(14), QAbstractItemView::PositionAtTop);
    fenetreRappel = liste;
    platform::SendMessage(hwnd(), WM_MENUFIGURE, kMenuFigureGrise, 0);
  }
  Journal(common::ChaineRessource(id::kJournalRappels));
}

// Shares fenetreRappel with the recall list, so the two are never open together: if the recall is
// showing, this command closes it instead of showing the comment. With no comment, nothing is done
// or logged.
void TFigureHostWindow::AfficheCommentaireFigure() {
  if (!figure->commentaire || figure->commentaire->empty()) return;
  if (fenetreRappel) {
    FermePopup(fenetreRappel);
    platform::SendMessage(hwnd(), WM_MENUFIGURE, kMenuFigureActive, 0);
  } else {
    auto* liste = new TRecallWindow(this, Coupe(platform::GetWindowText(hwnd()), 40));
    // Closing it goes through the recall's command.
    liste->reponse = kCommandeRappels;
    liste->mode = kListeAffichage;
    liste->MakeWindow();
    for (const std::string& ligne : LignesCommentaire(*figure->commentaire)) liste->AjouteLigne(ligne);
    fenetreRappel = liste;
    platform::SendMessage(hwnd(), WM_MENUFIGURE, kMenuFigureGrise, 0);
  }
  Journal(common::ChaineRessource(id::kJournalCommentaire));
}

// Opens a helper list whose top left corner is at the right edge of controle, then gives
// activation and focus back to controle. The caller keeps the pointer; the answer comes as the
// message given, WM_STYLESELECTION for the style palette, rather than as a command number.
TFormulaListWindow* TFigureHostWindow::OuvreRappelsUtiles(std::uint16_t filtre, int mode, unsigned message,
                                                         TutorWindow* controle) {
  platform::Rect r{};
  platform::GetWindowRect(controle->hwnd(), &r);
  auto* liste = new TRecallWindow(this, common::ChaineRessource(id::kRappelsUtiles), r.right, r.top);
  liste->reponse = message;
  liste->parCommande = false;
  liste->boutonsVoulus = kBoutonListeOk | kBoutonListeAnnuler;
  liste->mode = mode;
  liste->MakeWindow();
  figure->occupeListe = 1;
  RemplitListeObjets(figure, *liste, filtre, false);
  figure->occupeListe = 0;
  controle->activateWindow();
  platform::SetFocus(controle->hwnd());
  return liste;
}

void TFigureHostWindow::TraiteCommandeStyle(Lparam lParam) {
  trigonel::TFigure& f = *figure;
  f.commandeEnAttente = kCommandeStyle;
  // The high word says what is wanted: 0 or the command itself opens the palette, 1 to 99 choose a
  // style, and the remaining codes close, ask for help or set the default.
  const unsigned code = platform::HiWord(lParam);
  if (code == 0 || code == kCommandeStyle) {
    if (fenetreStyle) return;
    fenetreStyle = CreeFenetreStyle();
    if (fenetreStyle) {
      // Stays set for as long as the palette is open; FermeFenetreStyle clears it.
      f.occupe = 1;
      f.styleCourant = 23;
      EnvoiePrincipale(WM_MENUFIGURE, kMenuFigureGrise, 0);
    } else {
      Boite(platform::Ansi<"Pb ouverture de la fenêtre Style">(), "", platform::MB_TASKMODAL);
    }
  } else if (code >= 1 && code <= 99) {
    // Codes are one above the style, since 0 already means open: code 24 selects style 23.
    f.styleCourant = static_cast<std::uint8_t>(code - 1);
  } else if (code == kStyleFermer) {
    FermeFenetreStyle();
    platform::SetFocus(hwnd());
  } else if (code == kStyleAide) {
    platform::SendMessage(hwnd(), platform::WM_COMMAND, kCommandeAide, platform::MakeLong(0, kCommandeStyle));
    if (fenetreStyle) platform::SetFocus(fenetreStyle->hwnd());
  } else if (code == kStyleParDefaut) {
    // Kept by the host, and used when the next palette is created.
    styleParDefaut = f.styleCourant;
  }
}

void TFigureHostWindow::FermeFenetreStyle() {
  if (!fenetreStyle) return;
  // The object list belongs to the palette's work and answers to it, so it goes first.
  FermePopup(listeSelection);
  FermePopup(fenetreStyle);
  EnvoiePrincipale(WM_MENUFIGURE, EtatMenuRetabli(), PoigneeMenuFigure());
  if (figure) figure->occupe = 0;
}

// The first call opens the object list beside the palette and later ones carry its answers. OK
// applies and closes, a double click applies and stays open, cancel only closes, and any other
// code refills the list for the current style.
void TFigureHostWindow::AppliqueStyleSelection(Lparam lParam) {
  if (!fenetreStyle) return;
  if (!listeSelection) {
    listeSelection = OuvreRappelsUtiles(trigonel::SELECTIONSELONSTYLE(figure), kListePlusieurs, WM_STYLESELECTION,
                                        fenetreStyle);
    // OuvreRappelsUtiles has just given the focus back to the palette, so the list is activated
    // explicitly.
    listeSelection->activateWindow();
    return;
  }
  const unsigned code = platform::HiWord(lParam);
  if (code == kReponseOk || code == kReponseDoubleClic) {
    // Object numbers must fit the 8 bits the engine is given, hence the bound of 255.
    for (unsigned n = 1; n <= figure->nbObjets && n < 256; ++n)
      if (listeSelection->donneesMarquees.test(n)) trigonel::MODIFIESTYLEOBJET(figure, static_cast<std::uint8_t>(n));
  }
  if (code == kReponseOk || code == kReponseAnnuler) {
    FermePopup(listeSelection);
    // Tells the palette that its list has gone.
    fenetreStyle->Send(WM_LISTEFERMEE, 1, 0);
  } else if (code != kReponseDoubleClic) {
    RafraichitListe(figure, *listeSelection, trigonel::SELECTIONSELONSTYLE(figure));
    return;
  }
  platform::SetFocus(fenetreStyle->hwnd());
}

void TFigureHostWindow::OuvreInfoObjet(std::uint8_t objet) {
  // One information window at a time; object 0 means no object.
  if (fenetreInfo || !figure || objet == 0) return;
  const trigonel::TObjectEntry& e = figure->EntreesObjets[objet];
  int genre = 0;
  const bool bloque = trigonel::EstLibreBloque(e), protege = trigonel::EstProtege(e);
  // The order of these tests is the priority, the last match winning. A blocked and protected
  // object with limited recall goes through 2, 3 and 4 and ends at 5. Genre 1 overrides the first
  // four, but 5 and 6 can still replace it on a protected object.
  if (bloque) genre = 2;
  if (protege) genre = 3;
  if (bloque && protege) genre = 4;
  if (trigonel::EstAccesInterdit(e)) genre = 1;
  if (protege && trigonel::EstProtegeRappelLimite(e)) genre = 5;
  if (protege && trigonel::EstProtegeSaufRedefinition(e)) genre = 6;
  platform::Rect r{};
  platform::GetWindowRect(hwnd(), &r);
  // The corner passed is the window's right edge and the bottom of its caption, in screen
  // coordinates; the information window places itself leftwards from there.
  fenetreInfo = CreeFenetreInfo(trigonel::PHRASEOBJETSANSATTRIBUTS(figure, objet), genre, r.right,
                                r.top + platform::GetSystemMetrics(platform::SM_CYCAPTION));
}

void TFigureHostWindow::TraiteFenetrePilotage(Wparam wParam, Lparam lParam) {
  trigonel::TFigure& f = *figure;
  // The low word holds the code. For kPilotageTransmet the high word holds a message number as
  // well.
  const int code = platform::LoWord(lParam);
  auto pasPilotage = [&] {
    if (f.objetPilote == 0) return 0.0;
    const trigonel::TObjectEntry& e = f.EntreesObjets[f.objetPilote];
    if (e.nbReels == 0) return 0.0;
    // The step is the last of the object's reals: with indiceReels 10 and nbReels 3 it is read at
    // 12. An object without reals, or no piloted object, gives 0.
    return static_cast<double>(f.ValeursObjets[static_cast<std::size_t>(e.indiceReels + e.nbReels - 1)]);
  };
  switch (code) {
    case kPilotageFermer:
      FermePopup(fenetrePas);
      // One window serves both steps, so closing it clears both flags.
      fenetrePasAffichee = false;
      fenetreRotationAffichee = false;
      return;
    case trigonel::kPasPilotageChange:
    case trigonel::kPasRotationChange: {
      const int genre = code == trigonel::kPasPilotageChange ? 0 : 1;
      const double pas = genre == 0 ? pasPilotage() : static_cast<double>(f.vue.pasRotationClavier);
      if (!fenetrePas) {
        const platform::Point o = OrigineClient(this);
        // Given in screen coordinates, 10 pixels in from the client area's left edge;
        // CreeFenetrePas takes the origin off again.
        fenetrePas = CreeFenetrePas(pas, genre, o.x + 10, o.y);
        if (fenetrePas) platform::SetFocus(fenetrePas->hwnd());
      } else {
        ActualiseFenetrePas(pas, genre);
      }
      if (genre == 0)
        fenetrePasAffichee = true;
      else
        fenetreRotationAffichee = true;
      return;
    }
    case kPilotagePlusMoins: {
      // Whether a key code or a character came in, the engine receives a WM_CHAR with the
      // translated character.
      Transmet(platform::WM_CHAR, CaractereDePilotage(wParam, fenetreRotationAffichee), 0);
      return;
    }
    case kPilotageTransmet: Transmet(platform::HiWord(lParam), wParam, 0); return;
    default: return;
  }
}

void TFigureHostWindow::TraiteHistorique(Wparam wParam, Lparam lParam) {
  switch (platform::LoWord(lParam)) {
    case kHistoriqueFermer:
      // A closing message that arrives when the window has already gone is ignored, so the menu is
      // not restored twice.
      if (!fenetreHistorique) return;
      // The engine gives up the history before the window goes; any other wParam closes without
      // abandoning.
      if (wParam == kHistoriqueAbandon) trigonel::ABANDONNEHISTORIQUE(figure);
      FermePopup(fenetreHistorique);
      EnvoiePrincipale(WM_MENUFIGURE, EtatMenuRetabli(), PoigneeMenuFigure());
      return;
    case kHistoriqueAvance: {
      std::string phrase;
      bool derniere = false;
      if (!fenetreHistorique) {
        // When the engine has no history to start, no window opens and the menu keeps its state.
        if (!trigonel::INITHISTORIQUE(figure, phrase, derniere)) return;
        fenetreHistorique = CreeFenetreHistorique(phrase, derniere);
        if (fenetreHistorique)
          EnvoiePrincipale(WM_MENUFIGURE, kMenuFigureGrise, PoigneeMenuFigure());
        else
          Boite(platform::Ansi<"Pb ouverture de la fenêtre Historique">(), "", platform::MB_TASKMODAL);
      } else {
        // Later steps reuse the open window, which takes the new phrase and is told whether it is
        // the last.
        trigonel::AVANCEHISTORIQUE(figure, phrase, derniere);
        ActualiseFenetreHistorique(phrase, derniere);
      }
      return;
    }
    default: return;
  }
}

// Opens the options list when there is none, otherwise treats the call as its answer. An answer
// other than OK closes it with the options untouched.
void TFigureHostWindow::OuvreFermeListeOptions(Lparam lParam) {
  trigonel::TFigure& f = *figure;
  if (!listeOptions) {
    EnvoiePrincipale(WM_MENUFIGURE, kMenuFigureGrise, PoigneeMenuFigure());
    auto* liste = new TOptionsListWindow(this, common::MessageParametre(id::kOptionsDuMenu, NomFigureFenetre()));
    liste->boutonsVoulus = kOkAideAnnuler;
    liste->hautListe = 24;
    liste->reponse = kCommandeOptions;
    liste->mode = kListePlusieurs;
    liste->MakeWindow();
    RemplitListeOptions(*liste, f.optionsAutorisees);
    listeOptions = liste;
    return;
  }
  if (platform::HiWord(lParam) == kReponseOk) {
    // Called before the options are touched, as ActualiseCommentaire does before replacing the
    // comment.
    trigonel::METAUFRIGO(figure, figure);
    f.modifiee = 1;
    // A mark means change, not allow: a marked option that was allowed becomes forbidden and the
    // reverse, while unmarked ones keep their state.
    for (unsigned n = 1; n <= 255; ++n)
      if (listeOptions->donneesMarquees.test(n)) f.optionsAutorisees.flip(n);
  }
  FermePopup(listeOptions);
  EnvoiePrincipale(WM_MENUFIGURE, EtatMenuRetabli(), PoigneeMenuFigure());
}

// Acts as a switch: with the editor open it closes it and restores the menu without reading the
// text. ExecuteTexteEditeur relies on this to close the editor after a success.
void TFigureHostWindow::EditeTexteFigure() {
  trigonel::TFigure& f = *figure;
  if (editeurTexte) {
    FermePopup(editeurTexte);
    EnvoiePrincipale(WM_MENUFIGURE, EtatMenuRetabli(), PoigneeMenuFigure());
    return;
  }
  std::string texte;
  if (f.texteRefuseGarde && f.texteRefuse) {
    // The text of a file that failed to load is edited once, in place of the empty figure's.
    const auto bloc = f.texteRefuse.prend();
    // The text is copied out while bloc still holds it. Clearing the flag next makes the following
    // opening show the figure's own text.
    texte = std::string(bloc->data());
    f.texteRefuseGarde = 0;
  } else {
    // The buffer has room for a whole figure text, so it is taken from the heap rather than the
    // stack.
    auto tampon = std::make_unique<trigonel::TTexteFigure>();
    // A figure whose text cannot be written whole is not edited: the empty text the editor
    // would show, once executed, would take the figure's place. The engine has said why.
    if (!trigonel::REMPLITTEXTEFIGURE(figure, *tampon)) return;
    texte = std::string(tampon->data());
  }
  // The editor's room is taken from the process heap, which the figure's text cannot exhaust:
  // there is nothing to probe beforehand.
  EnvoiePrincipale(WM_MENUFIGURE, kMenuFigureGrise, 0);
  // The menu has just been greyed; if no editor comes back, the lines below restore it.
  editeurTexte = CreeEditeurTexte(texte, NomFigureFenetre());
  if (!editeurTexte)
    EnvoiePrincipale(WM_MENUFIGURE, EtatMenuRetabli(), PoigneeMenuFigure());
}

void TFigureHostWindow::ExecuteTexteEditeur() {
  if (!editeurTexte) return;
  std::string texte = TexteEditeur();
  // One place is kept for the terminating zero, as the engine is handed a C string.
  if (texte.size() > trigonel::kTailleTexteFigure - 1) texte.resize(trigonel::kTailleTexteFigure - 1);
  bool accepte = false;
  std::uint16_t ligne = 0;
  trigonel::RECREEFIGUREDAPRESTEXTE(figure, texte.c_str(), accepte, ligne);
  // On a refusal the editor stays open, showing the faulty line when the engine names one.
  if (!accepte && ligne > 0) MontreLigneEditeur(ligne);
  if (accepte) {
    // The editor is open, so this call closes it; the menu is then rebuilt for the recreated
    // figure.
    EditeTexteFigure();
    DetruitMenuFigure();
    ConstruitMenuFigure();
  }
}

// A switch like EditeTexteFigure: the second call closes the editor and drops what it holds, so
// ActualiseCommentaire stores the text before calling it. A figure without a comment opens an
// empty editor.
void TFigureHostWindow::EditeCommentaireFigure() {
  if (editeurCommentaire) {
    FermePopup(editeurCommentaire);
    EnvoiePrincipale(WM_MENUFIGURE, EtatMenuRetabli(), PoigneeMenuFigure());
    return;
  }
  EnvoiePrincipale(WM_MENUFIGURE, kMenuFigureGrise, 0);
  editeurCommentaire = CreeEditeurCommentaire(common::MessageParametre(id::kEditionCommentaire, NomFigureFenetre()),
                                              figure->commentaire.value_or(std::string()));
  if (!editeurCommentaire)
    EnvoiePrincipale(WM_MENUFIGURE, EtatMenuRetabli(), PoigneeMenuFigure());
}

namespace {

// The length of the figure's text with that comment, 0 when it cannot be written at all. The
// text is written without a comment and with a one-character one, so that nothing too long is
// asked of the writer (which would say so in a box of its own).
std::size_t LongueurTexteAvecCommentaire(trigonel::TFigure* figure, std::string_view commentaire) {
  // Line ends at the tail of the comment are left out of the count.
  while (!commentaire.empty() && (commentaire.back() == '\r' || commentaire.back() == '\n'))
    commentaire.remove_suffix(1);
  // The figure's comment is set aside because the writer reads it from the figure; it is put back
  // before returning, whether or not the writing succeeded.
  std::optional<std::string> garde = std::move(figure->commentaire);
  auto tampon = std::make_unique<trigonel::TTexteFigure>();
  figure->commentaire.reset();
  std::size_t longueur = 0;
  if (trigonel::REMPLITTEXTEFIGURE(figure, *tampon)) {
    const std::size_t sans = std::string_view(tampon->data()).size();
    longueur = sans;
    if (!commentaire.empty()) {
      // Shows what the comment's surroundings cost. If the text is 1012 long with "x", a comment
      // of 300 characters gives 1012 - 1 + 300 = 1311.
      figure->commentaire = std::string("x");
      // Its header and one character: past the limit already when it does not fit.
      longueur = trigonel::REMPLITTEXTEFIGURE(figure, *tampon)
                     ? std::string_view(tampon->data()).size() - 1 + commentaire.size()
                     : trigonel::kTailleTexteFigure;
    }
  }
  figure->commentaire = std::move(garde);
  return longueur;
}

}  // namespace

void TFigureHostWindow::ActualiseCommentaire() {
  if (!editeurCommentaire) return;
  std::string commentaire = TexteCommentaire();
  // The comment is saved in the figure's text: one that would take that text past its limit
  // could not be saved with the figure. It is refused before it replaces the old one, and the
  // editor stays open with it.
  if (LongueurTexteAvecCommentaire(figure, commentaire) >= trigonel::kTailleTexteFigure) {
    Boite(platform::Ansi<"Ce commentaire est trop long : avec lui, le texte de la figure\n"
                         "dépasserait 60000 caractères et ne pourrait plus être enregistré.\n"
                         "Raccourcissez-le, puis actualisez.">(),
          common::MessageParametre(id::kEditionCommentaire, NomFigureFenetre()),
          platform::MB_ICONEXCLAMATION);
    return;
  }
  trigonel::METAUFRIGO(figure, figure);
  figure->modifiee = 1;
  figure->commentaire = std::move(commentaire);
  // The editor is still open, so this closes it and restores the menu.
  EditeCommentaireFigure();
}

// Returns 1 when the figure has been saved and 0 otherwise. A figure without a usable name is
// passed on to EnregistreFigureSous, whose result is returned.
Lresult TFigureHostWindow::EnregistreFigure(Lparam lParam) {
  trigonel::TFigure& f = *figure;
  if (!cheminFigure.empty() && f.nomCourt.texte().empty())
    f.nomCourt.affecte(Coupe(NomSansRepertoireNiExtension(cheminFigure), 10));
  // An emptied short name is what sends a default or unnamed figure to the dialog below.
  if (NomParDefaut(cheminFigure)) f.nomCourt.efface();
  // Made absolute before ChangeRepertoireCourant below changes the directory a relative path
  // depends on.
  if (!cheminFigure.empty()) cheminFigure = CheminComplet(cheminFigure);
  if (f.nomCourt.texte().empty() || Majuscules(cheminFigure).find(".PFG") != std::string::npos)
    return EnregistreFigureSous(lParam);
  const unsigned exclamation = platform::MB_ICONEXCLAMATION;
  if (!common::ChangeRepertoireCourant(cheminFigure)) {
    Boite(common::ChaineRessource(id::kLecteurPasPret), common::MessageParametre(id::kEnregistrementDe, cheminFigure),
          exclamation | platform::MB_TASKMODAL);
    return 0;
  }
  const std::string erreur = common::ChaineRessource(id::kErreurEnregistrement);
  // A read-only file is reported here, before any writing is tried.
  if (common::GenreFichier(cheminFigure) == common::kFichierLectureSeule) {
    Boite(common::MessageParametre(id::kProtege, cheminFigure), erreur, exclamation);
    return 0;
  }
  switch (trigonel::SAUVECONSTRUCTION(cheminFigure, figure)) {
    case 0:
      Journal(common::MessageParametre(id::kJournalEnregistre, cheminFigure));
      // Cleared only after a successful save, so a failure leaves the figure marked as changed.
      f.modifiee = 0;
      return 1;
    case 1: Boite(common::ChaineRessource(id::kVerifiezLecteur), erreur, exclamation); return 0;
    case 2: Boite(common::ChaineRessource(id::kPlace), erreur, exclamation); return 0;
    default: return 0;
  }
}

Lresult TFigureHostWindow::EnregistreFigureSous(Lparam) {
  trigonel::TFigure& f = *figure;
  // A figure without a name of its own starts the dialog on the pattern for its files.
  std::string nom = cheminFigure.empty() || NomParDefaut(cheminFigure) ? std::string("*.OFG") : cheminFigure;
  const std::string erreur = common::ChaineRessource(id::kErreurEnregistrement);
  const unsigned exclamation = platform::MB_ICONEXCLAMATION;
  // Each obstacle is reported and the dialog comes back with the name last entered. The loop ends
  // when the figure is saved, the user cancels, or the engine returns a code other than 0, 1 and
  // 2.
  for (;;) {
    if (!DialoguesFigure().choisitFichier(hwnd(), kDialogueEnregistrerSous, nom, kCommandeEnregistrerSous)) return 0;
    // "essai." loses its dot and then gets the extension, giving "essai.ofg".
    if (!nom.empty() && nom.back() == '.') nom.pop_back();
    // The dot is sought in the file name alone, so one in a folder's name does not pass for an
    // extension.
    if (DonneNomFichier(nom).find('.') == std::string::npos) nom += ".ofg";
    if (!common::EstNomFichierValide(nom)) {
      Boite(common::MessageParametre(id::kNomIncorrect, common::NomFichierSansChemin(nom)), erreur, exclamation);
      continue;
    }
    // Another loaded figure's file may not be overwritten, but the figure may be saved again under
    // its own name, compared without regard to case.
    if (trigonel::FIGUREDEJACHARGEE(nom) && Majuscules(nom) != Majuscules(f.cheminFichier.texte())) {
      Boite(common::MessageParametre(id::kDejaOuverte, nom), erreur, exclamation);
      continue;
    }
    const int genre = common::GenreFichier(nom);
    if (genre == common::kFichierLectureSeule) {
      Boite(common::MessageParametre(id::kProtege, nom), erreur, exclamation);
      continue;
    }
    // An existing file is replaced only on an explicit yes, and the default button is No.
    if (genre == common::kFichierModifiable &&
        Boite(common::MessageParametre(id::kRemplacer, nom), nom,
              platform::MB_YESNO | exclamation | platform::MB_DEFBUTTON2) != platform::IDYES)
      continue;
    switch (trigonel::SAUVECONSTRUCTION(nom, figure)) {
      case 0:
        // The path, the short name and the title change only here, after the file is written, so a
        // failed attempt leaves the figure's identity as it was.
        cheminFigure = nom;
        f.nomCourt.affecte(Coupe(NomSansRepertoireNiExtension(nom), 10));
        f.cheminFichier.affecte(nom);
        Journal(common::MessageParametre(id::kJournalEnregistre, nom));
        if (!cheminFigure.empty()) platform::SetWindowText(hwnd(), nom);
        f.modifiee = 0;
        return 1;
      case 1: Boite(common::ChaineRessource(id::kVerifiezLecteur), erreur, exclamation); continue;
      case 2: Boite(common::ChaineRessource(id::kPlace), erreur, exclamation); continue;
      default: return 0;
    }
  }
}

// First half of printing: checks that there is something to draw, measures the page and opens the
// input box. The printing proper is in ImprimeFigure.
void TFigureHostWindow::PrepareImpressionFigure() {
  trigonel::TFigure& f = *figure;
  const std::string nom = NomSansRepertoireNiExtension(platform::GetWindowText(hwnd()));
  if (!trigonel::ILYAQUELQUECHOSEADESSINER(figure)) {
    Boite(common::MessageParametre(id::kRienDessine, nom), common::ChaineRessource(id::kImpressionAbandonnee),
          platform::MB_ICONEXCLAMATION);
    return;
  }
  if (!imprimante) imprimante = std::make_unique<TImprimante>();
  const platform::Hdc dc = imprimante->CreeContexte();
  if (!dc) {
    Boite(platform::Ansi<"Problème de Printer">(), "Erreur d'impression", platform::MB_TASKMODAL);
    return;
  }
  // The usable page is taken as nine tenths of the printer's size in millimetres: 210 by 297
  // becomes 189 by 267.
  f.largeurPageMm = static_cast<std::uint16_t>(std::lround(platform::GetDeviceCaps(dc, platform::HORZSIZE) * 0.9));
  f.hauteurPageMm = static_cast<std::uint16_t>(std::lround(platform::GetDeviceCaps(dc, platform::VERTSIZE) * 0.9));
  // This context served only for measuring; ImprimeFigure creates another for its own check.
  platform::DeleteDC(dc);
  f.commandeEnAttente = kCommandeImpression;
  OuvreBoiteSaisie(kCommandeImpression);
}

void TFigureHostWindow::ImprimeFigure() {
  trigonel::TFigure& f = *figure;
  if (!imprimante) imprimante = std::make_unique<TImprimante>();
  const std::string nom = NomSansRepertoireNiExtension(platform::GetWindowText(hwnd()));
  const platform::Hdc dc = imprimante->CreeContexte();
  if (!dc) {
    Boite(platform::Ansi<"Problème de Printer">(), "Erreur d'impression", platform::MB_TASKMODAL);
    return;
  }
  // Codes 1 and 2 ask the user whether to print all the same, with No as the default button; any
  // other value prints without a question.
  const std::uint8_t r = trigonel::PBAVECAFFICHAGES(figure, dc);
  platform::DeleteDC(dc);
  if (r == 1 || r == 2) {
    if (Boite(common::ChaineRessource(r == 1 ? id::kAffichagesSerres : id::kZoneBasse),
              common::MessageParametre(id::kImpressionDe, nom),
              platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) != platform::IDYES)
      return;
  }
  if (!impression) impression = std::make_unique<TFigurePrintout>(nom, *this);
  // The printout object is kept from one printing to the next, so its title and document name are
  // renewed each time.
  impression->ChangeTitreImpression(nom);
  // A PDF of the figure is proposed under the figure file's name, in its folder.
  impression->Document = cheminFigure;
  // Both flags cover the whole of the printing call and are cleared once it returns.
  f.impressionEnCours = 1;
  f.occupe = 1;
  imprimante->Imprime(this, *impression);
  f.occupe = 0;
  f.impressionEnCours = 0;
}

}  // namespace velmaris

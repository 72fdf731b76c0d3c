/*
 * Hosts one engine figure in a child window and stands between the user, the engine and the main
 * window. WindowProc hands paint, size, key, timer and mouse messages to the engine, and private
 * messages to the method that deals with them. Commande sorts menu commands between direct engine
 * calls and the input box. A box lives from OuvreBoiteSaisie to FermeBoiteSaisie, with
 * TermineSaisie acting on its answers in between. Throughout that time figure->occupe is 1 and the
 * figure menu is greyed, so both must be restored when it closes.
 */
#include "framework/figure_host/figure_host_window.h"

#include <algorithm>
#include <array>

#include "common/message_boxes.h"
#include "framework/figure_host/figure_printout.h"
#include "framework/base/file_chooser.h"
#include "framework/figure_host/formula_list.h"
#include "framework/figure_host/input_box.h"
#include "framework/base/private_messages.h"
#include "language/creation_dialog.h"
#include "platform/cp1252.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"

namespace velmaris {
namespace {

using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

constexpr unsigned kCommandeImpression = 258;
constexpr unsigned kCommandeModifier = 139;
constexpr unsigned kCommandeAide = 272;
// Left button with Ctrl and nothing else.
constexpr Wparam kCtrlClic = platform::MK_LBUTTON | platform::MK_CONTROL;

// Views, zoom, separated point names and the initial view: the engine runs them itself.
bool CommandeDeVue(unsigned id) {
  // None of these falls inside a range of CommandeDeCreation: 56 sits between 1-55 and 57-106, and
  // 189 between 188 and 190. Keep the two sets apart, since Commande tests this one first.
  constexpr std::array<unsigned, 9> kIds{56, 107, 132, 133, 134, 135, 143, 169, 189};
  return std::find(kIds.begin(), kIds.end(), id) != kIds.end();
}

// The commands that open the input box.
bool CommandeDeCreation(unsigned id) {
  struct Plage {
    unsigned de, a;
  };
  // Both bounds are included. 122 matches {108, 122}, while 123 falls in the gap before 137 and is
  // refused.
  constexpr Plage kPlages[] = {{1, 55},    {57, 106},  {108, 122}, {137, 139}, {148, 153},
                               {163, 163}, {173, 173}, {176, 179}, {181, 186}, {188, 188},
                               {190, 191}, {195, 200}, {202, 210}};
  for (const Plage& p : kPlages)
    if (id >= p.de && id <= p.a) return true;
  return false;
}

}  // namespace

// Cuts at the last dot, so "a.b.fig" gives "a.b". A name without a dot comes back whole, and
// ".fig" gives an empty string.
std::string NomSansRepertoireNiExtension(std::string_view chemin) {
  std::string nom = DonneNomFichier(chemin);
  const std::size_t point = nom.rfind('.');
  if (point != std::string::npos) nom.resize(point);
  return nom;
}

TPicking& Picking() {
  // Built on the first call with the engine's own functions, then shared by every figure window.
  // The reference is mutable, so replacing a member changes clicks in all of them.
  static TPicking picking{trigonel::OBJETCLIQUE, trigonel::CHANGESTYLECLIQUE};
  return picking;
}

TFigureHostWindow::TFigureHostWindow(QWidget* parent, trigonel::TFigure* f, std::string_view titre,
                                     const platform::Rect& r)
    : TutorWindow(parent, GenreFenetre::Enfant), figure(f) {
  platform::SetWindowText(hwnd(), titre.substr(0, 80));
  // setGeometry wants a width and a height, while the rectangle holds edges: left 10 and right 210
  // give a width of 200.
  setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
  cheminFigure = f ? std::string(f->nomCourt.texte()) : std::string();
}

TFigureHostWindow::~TFigureHostWindow() {
  // Must come before figure->fenetre is cleared: closing the box still releases the engine's
  // dialogue and resets occupe through figure. The figure itself is detached here, not freed.
  FermeBoiteSaisie();
  FermeFenetreStyle();
  if (figure) figure->fenetre = {};
  impression.reset();
  imprimante.reset();
  // The popup leaves the bar once the window is gone.
  if (menuFigure) {
    const platform::Hmenu menu = menuFigure;
    menuFigure = {};
    platform::DestroyMenu(menu);
    EnvoiePrincipale(WM_MENUFIGURE, kMenuFigurePopup, 0);
  }
}

void TFigureHostWindow::SetupWindow() {
  menuFigure = {};
  // Created when absent, so a second call keeps the existing printer and printout. Both exist even
  // when the window has no figure.
  if (!imprimante) imprimante = std::make_unique<TImprimante>();
  if (!impression) impression = std::make_unique<TFigurePrintout>(NomSansRepertoireNiExtension(cheminFigure), *this);
  if (!figure) return;
  // Stored before the size message and PREPAREDESSIN, so the engine already knows its window when
  // they run.
  figure->fenetre = hwnd();
  // The engine takes the window's frame as it would from a WM_SIZE.
  platform::Rect r;
  platform::GetClientRect(hwnd(), &r);
  Transmet(platform::WM_SIZE, 0, platform::MakeLong(static_cast<std::uint16_t>(r.right),
                                                    static_cast<std::uint16_t>(r.bottom)));
  trigonel::PREPAREDESSIN(figure);
}

// Tries the figure's short name first, then the stored path without directory and extension, and
// last the window title, cut to 120 characters.
std::string TFigureHostWindow::NomFigureFenetre() const {
  if (figure && !figure->nomCourt.texte().empty()) return std::string(figure->nomCourt.texte());
  if (cheminFigure.empty()) return platform::GetWindowText(hwnd()).substr(0, 120);
  return NomSansRepertoireNiExtension(cheminFigure);
}

bool TFigureHostWindow::Transmet(unsigned message, Wparam wParam, Lparam lParam) {
  if (!figure) return false;
  trigonel::TMessageFenetre m;
  m.receveur = hwnd();
  // The engine's record holds 16-bit message and wParam values, so higher bits are dropped:
  // 0x12345 arrives as 0x2345. lParam is passed without a cast.
  m.message = static_cast<std::uint16_t>(message);
  m.wParam = static_cast<std::uint16_t>(wParam);
  m.lParam = lParam;
  return trigonel::TRAITEMESSAGEVU(figure, m);
}

namespace {
template <typename W>
void Ferme(W*& popup) {
  if (!popup) return;
  TutorWindow* p = popup;
  // Cleared before the window is destroyed, because destruction sends messages that may come back
  // here. A nested call then finds null and returns instead of destroying twice.
  popup = nullptr;
  platform::DestroyWindow(p->hwnd());
}
}  // namespace

// One overload per pointer type: a reference to a derived pointer can't bind to a TutorWindow*&,
// and the caller's own pointer has to be cleared.
void TFigureHostWindow::FermePopup(TutorWindow*& popup) { Ferme(popup); }
void TFigureHostWindow::FermePopup(TFormulaListWindow*& popup) { Ferme(popup); }
void TFigureHostWindow::FermePopup(TOptionsListWindow*& popup) { Ferme(popup); }

Wparam TFigureHostWindow::EtatMenuRetabli() const {
  return figure && figure->filDeFer ? kMenuFigureFilDeFer : kMenuFigureActive;
}

// SendMessage returns after the main window has handled the message. Without a main window the
// message is dropped.
void TFigureHostWindow::EnvoiePrincipale(unsigned message, Wparam wParam, Lparam lParam) {
  if (TutorWindow* principale = FenetrePrincipale())
    platform::SendMessage(principale->hwnd(), message, wParam, lParam);
}

void TFigureHostWindow::ConstruitMenuFigure() {
  menuFigure = trigonel::HMENUFIG(figure);
  EnvoiePrincipale(WM_MENUFIGURE, kMenuFigurePopup, PoigneeMenuFigure());
}

// Sending a zero handle withdraws the popup from the main window. It is sent even if there was no
// menu to destroy.
void TFigureHostWindow::DetruitMenuFigure() {
  if (menuFigure) platform::DestroyMenu(menuFigure);
  menuFigure = {};
  EnvoiePrincipale(WM_MENUFIGURE, kMenuFigurePopup, 0);
}

void TFigureHostWindow::OuvreBoiteSaisie(unsigned commande) {
  // Busy with the palette or a print; an open box of its own is replaced.
  if (!figure || (figure->occupe && !boiteSaisie)) return;
  FermePopup(fenetreRappel);
  // Has to precede INITDIALOGUEBOITESAISIE, since closing the old box releases the figure's
  // dialogue. It also leaves boiteSaisie null, so the test further down tells whether a new box
  // was made.
  FermeBoiteSaisie();
  figure->commandeEnAttente = static_cast<std::uint16_t>(commande);
  trigonel::ARRETETOUSLESTIMERS(figure);
  trigonel::INITDIALOGUEBOITESAISIE(figure);
  const QPoint origine = mapToGlobal(QPoint(0, 0));
  // With a 20-pixel menu and a 23-pixel caption, the box opens 73 pixels below the top of this
  // window.
  const int y = platform::GetSystemMetrics(platform::SM_CYMENU) +
                platform::GetSystemMetrics(platform::SM_CYCAPTION) + 30;
  if (figure->dialogue) {
    boiteSaisie = new TInputBox(this, figure->dialogue.get(), origine.x() + 10, origine.y() + y);
    boiteSaisie->MakeWindow();
    boiteSaisie->activateWindow();
  }
  if (boiteSaisie) {
    EnvoiePrincipale(WM_MENUFIGURE, kMenuFigureGrise, 0);
    figure->occupe = 1;
  } else {
    // No dialogue came out of the engine, so the state is put back to idle. Leaving occupe set
    // would block later openings.
    trigonel::LIBEREDIALOGUEFIGURE(figure);
    figure->derniereCommandeDialogue = 0;
    figure->occupe = 0;
    common::AfficheBoiteStyle(platform::Ansi<"Problème d'ouverture">(), platform::Ansi<"Fenêtre de Saisie">(),
                              platform::MB_OK);
  }
}

void TFigureHostWindow::FermeBoiteSaisie() {
  // Closed first, and even without a box, because the list was opened with the box as its parent.
  FermePopup(listeSelection);
  if (!boiteSaisie) return;
  TInputBox* boite = boiteSaisie;
  boiteSaisie = nullptr;
  platform::DestroyWindow(boite->hwnd());
  EnvoiePrincipale(WM_MENUFIGURE, EtatMenuRetabli(), PoigneeMenuFigure());
  if (figure) {
    // Released after the box is destroyed, as the box was built on a raw pointer to this dialogue.
    trigonel::LIBEREDIALOGUEFIGURE(figure);
    figure->occupe = 0;
  }
}

void TFigureHostWindow::TermineSaisie(Lparam lParam) {
  if (!figure) return;
  switch (platform::LoWord(lParam)) {
    case 1000:
      if (!boiteSaisie) return;
      if (trigonel::TRAITEDIALOGUE(figure)) {
        FermeBoiteSaisie();
        if (figure->commandeEnAttente == kCommandeImpression) {
          platform::SetFocus(hwnd());
          // Forces the pending repaint now, so the area the box covered is redrawn before printing
          // starts.
          platform::UpdateWindow(hwnd());
          ImprimeFigure();
        } else {
          trigonel::ACTUALISEAPRESSAISIE(figure);
          // The box is already closed here, so the command sent may open another one.
          // commandeEnAttente is read after the engine calls and therefore carries any value they
          // put there.
          if (figure->derniereCommandeDialogue == kCommandeModifier)
            platform::SendMessage(hwnd(), platform::WM_COMMAND, figure->commandeEnAttente, 0);
          else
            platform::SetFocus(hwnd());
        }
      } else {
        // The engine told why and put the line in error into the record.
        platform::SetFocus(boiteSaisie->hwnd());
        boiteSaisie->ChargeSaisie();
      }
      return;
    case 1001:
      // Closes without calling TRAITEDIALOGUE, so the entries are not processed.
      FermeBoiteSaisie();
      figure->derniereCommandeDialogue = 0;
      platform::SetFocus(hwnd());
      return;
    case 1002:
      // The help number travels in the high word: 5 becomes 5 * 65536 = 327680.
      if (figure->dialogue)
        platform::SendMessage(hwnd(), platform::WM_COMMAND, kCommandeAide,
                              platform::MakeLong(0, figure->dialogue->commandeAide));
      return;
    case 1003: {
      // Filled by reference and starting at false; the box receives it as 1 or 0.
      bool pret = false;
      trigonel::PREPAREEXPRESSIONDIALOGUEFIGURE(figure, pret);
      if (boiteSaisie) boiteSaisie->Send(WM_EXPRESSIONPRETE, pret ? 1 : 0, 0);
      return;
    }
    default: return;
  }
}

// Serves two purposes: without a list, the call opens one; with a list open, it is an answer whose
// code sits in the high word of lParam. wParam names the kind of list both times.
void TFigureHostWindow::AjouteObjetsSaisie(Wparam wParam, Lparam lParam) {
  if (!boiteSaisie) return;
  if (!listeSelection) {
    listeSelection = OuvreRappelsUtiles(static_cast<std::uint16_t>(wParam), kListeChoixUnique, WM_LISTESAISIE,
                                        boiteSaisie);
    listeSelection->activateWindow();
    return;
  }
  const unsigned code = platform::HiWord(lParam);
  if (code == kReponseOk || code == kReponseDoubleClic) {
    // The box's fields go to the record before the names are put into it.
    boiteSaisie->SauveSaisie();
    // The upper bound is included: with nbObjets at 3, entries 0 to 3 are tested. The second limit
    // keeps the index below 256.
    for (unsigned n = 0; n <= figure->nbObjets && n < 256; ++n)
      if (listeSelection->donneesMarquees.test(n))
        trigonel::AJOUTELIGNEDIALOGUEFIGURE(figure, trigonel::LitNomAffiche(static_cast<trigonel::TNumeroObjet>(n), *figure));
    boiteSaisie->ChargeSaisie();
  }
  // OK adds the names and closes, Cancel closes without adding, and a double click adds but leaves
  // the list open for more.
  if (code == kReponseOk || code == kReponseAnnuler) {
    FermePopup(listeSelection);
    boiteSaisie->Send(WM_LISTEFERMEE, 1, 0);
  } else if (code != kReponseDoubleClic) {
    RafraichitListe(figure, *listeSelection, static_cast<std::uint16_t>(wParam));
    // Returns early so that the focus stays where it is while the list is refreshed.
    return;
  }
  boiteSaisie->activateWindow();
  platform::SetFocus(boiteSaisie->hwnd());
}

// Relies on WindowProc having checked figure. The order decides who gets the click: exact Ctrl
// click, then the style window, then the input box, and the engine last.
void TFigureHostWindow::BoutonGauche(Wparam wParam, Lparam lParam) {
  platform::SetFocus(hwnd());
  trigonel::TMessageFenetre m;
  m.receveur = hwnd();
  m.message = static_cast<std::uint16_t>(platform::WM_LBUTTONDOWN);
  m.wParam = static_cast<std::uint16_t>(wParam);
  m.lParam = lParam;
  std::uint8_t objet = 0;
  // Compared for equality, so Ctrl with Shift takes the ordinary path.
  if (wParam == kCtrlClic) {
    if (fenetreInfo) return;
    figure->modeClic = 3;
    if (Picking().objetClique(figure, m, objet)) OuvreInfoObjet(objet);
    return;
  }
  if (fenetreStyle) {
    Picking().changeStyleClique(figure, m);
    platform::SetFocus(fenetreStyle->hwnd());
    return;
  }
  if (boiteSaisie) {
    figure->modeClic = 1;
    // The box may still be the active window: its fields go to the record first.
    boiteSaisie->SauveSaisie();
    if (Picking().objetClique(figure, m, objet))
      trigonel::AJOUTELIGNEDIALOGUEFIGURE(figure, trigonel::LitNomObjet(objet, *figure));
    platform::SetFocus(boiteSaisie->hwnd());
    // Reloads the fields even when no object was hit; the save above keeps what was typed from
    // being lost.
    boiteSaisie->ChargeSaisie();
    return;
  }
  trigonel::TRAITEMESSAGEVU(figure, m);
}

Lresult TFigureHostWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  // Without a figure everything takes the default path, so the handlers below may use the pointer
  // freely.
  if (!figure) return DefaultProc(message, wParam, lParam);
  switch (message) {
    case platform::WM_PAINT: {
      // BeginPaint and EndPaint must stay paired around the drawing: they validate the region, and
      // without that WM_PAINT would keep coming.
      platform::PaintStruct ps;
      const platform::Hdc dc = platform::BeginPaint(hwnd(), &ps);
      trigonel::REPEINTFIGUREVU(figure, dc);
      platform::EndPaint(hwnd(), &ps);
      return 0;
    }
    case platform::WM_SIZE: {
      const Lresult r = DefaultProc(message, wParam, lParam);
      Transmet(message, wParam, lParam);
      return r;
    }
    case platform::WM_KEYDOWN:
    case platform::WM_KEYUP:
    case platform::WM_CHAR:
    case platform::WM_TIMER:
    case platform::WM_MOUSEMOVE:
    case platform::WM_LBUTTONUP:
    case platform::WM_RBUTTONUP:
      Transmet(message, wParam, lParam);
      return 0;
    case platform::WM_RBUTTONDOWN:
      platform::SetFocus(hwnd());
      Transmet(message, wParam, lParam);
      return 0;
    case platform::WM_LBUTTONDOWN: BoutonGauche(wParam, lParam); return 0;
    case trigonel::WM_TOUCHEFIGURE:
      trigonel::EXECUTETOUCHE(figure, static_cast<std::uint8_t>(wParam & 0xFF));
      return 0;
    case WM_MENUFIGURE:
      // A request for the active state becomes the wireframe state when filDeFer is set; other
      // values pass unchanged.
      EnvoiePrincipale(WM_MENUFIGURE, wParam == kMenuFigureActive ? EtatMenuRetabli() : wParam,
                       PoigneeMenuFigure());
      return 0;
    case trigonel::WM_ETATREPETITIONS: {
      Wparam etat = wParam;
      if (wParam == trigonel::kRepetitionsEnCours) etat = kMenuFigureGrise;
      if (wParam == trigonel::kRepetitionsArretees) etat = EtatMenuRetabli();
      EnvoiePrincipale(WM_MENUFIGURE, etat, PoigneeMenuFigure());
      return 0;
    }
    case WM_FINSAISIE: TermineSaisie(lParam); return 0;
    case WM_LISTESAISIE: AjouteObjetsSaisie(wParam, lParam); return 0;
    case WM_REMPLACEFIGURE: ExecuteTexteEditeur(); return 0;
    case WM_COMMENTAIREMODIFIE: ActualiseCommentaire(); return 0;
    case WM_FENETREPILOTAGE: TraiteFenetrePilotage(wParam, lParam); return 0;
    case WM_HISTORIQUE: TraiteHistorique(wParam, lParam); return 0;
    case WM_INFOFERMEE: FermePopup(fenetreInfo); return 0;
    case WM_STYLESELECTION: AppliqueStyleSelection(lParam); return 0;
    default: return DefaultProc(message, wParam, lParam);
  }
}

std::optional<Lresult> TFigureHostWindow::Commande(unsigned id, Lparam lParam) {
  if (!figure) return std::nullopt;
  // Asked first, and for every id, so it can claim those from 256 up as well as override the
  // tables below. An empty result means the command was not handled here: 139 opens a box, 56 goes
  // to the engine, and 140, if unclaimed, is left to the caller.
  if (std::optional<Lresult> r = CommandeFigure(id, lParam)) return r;
  if (id >= 256) return std::nullopt;
  if (CommandeDeVue(id)) {
    Transmet(platform::WM_COMMAND, id, lParam);
    return 0;
  }
  if (CommandeDeCreation(id)) {
    OuvreBoiteSaisie(id);
    return 0;
  }
  return std::nullopt;
}

}  // namespace velmaris

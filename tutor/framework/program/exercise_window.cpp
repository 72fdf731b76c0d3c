/*
 * Runs one exercise inside the main window: it paints the exercise's panes and zones, hosts the
 * figure window and turns commands and messages into calls on the exercise. Panes and zones are
 * recorded metafiles owned by TExercise; showing or erasing one invalidates its rectangle and
 * Paint replays what remains. The window lends the main window a caption suffix and a figure menu,
 * and must take both back before it goes. Clicks reach it directly or relayed by the figure
 * window, and only direct ones can open a zone's popup.
 */
#include "framework/program/exercise_window.h"

#include <algorithm>

#include "framework/base/private_messages.h"
#include "framework/pupil_work/report.h"
#include "framework/figure_host/tutor_figure_window.h"
#include "platform/cp1252.h"
#include "platform/cursor.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/metafile.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace {

using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

constexpr unsigned kCommandeSuite = 600;
constexpr unsigned kCommandeAuxiliaire = 601;
constexpr unsigned kCommandeCompteRendu = 602;
constexpr unsigned kCommandeAbandon = 604;
constexpr unsigned kChargerTravail = 504;
// These two go in the wParam of WM_ARTICLESMENU, not in WM_COMMAND.
constexpr Wparam kInserePopup = 618;
constexpr Wparam kRetirePopup = 619;

// The right and bottom edges are excluded: a rectangle from 10 to 20 holds 19 but not 20, and an
// empty one holds nothing.
bool Contient(const platform::Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

// True between a button press that took the mouse capture and its release. It is shared by all
// exercise windows.
bool gCaptureExercice = false;

// ---- The exercise --------------------------------------------------------------------------

TExercise::TExercise(TExerciseWindow* fenetre, std::string* texteFenetre)
    : Fenetre(fenetre),
      TexteFenetre(texteFenetre),
      QuestionAbandon(platform::Ansi<"Voulez-vous réellement\r     ABANDONNER\rle travail en cours ?\r">()) {}

// Panes are freed without a repaint of their own, as the whole window is invalidated once at the
// end.
TExercise::~TExercise() {
  for (int n = 1; n <= NbPanneaux; ++n) LiberePanneau(n);
  for (int n = 1; n <= kZonesMax; ++n) EffaceZone(n);
  if (Fenetre) platform::InvalidateRect(Fenetre->hwnd(), nullptr, true);
}

// Panes and zones are numbered from 1. A number out of range gives nullptr, which the methods
// below take as nothing to do.
TPane* TExercise::Panneau(int n) { return n >= 1 && n <= kPanneauxMax ? &Panneaux[static_cast<std::size_t>(n - 1)] : nullptr; }
TZone* TExercise::Zone(int n) { return n >= 1 && n <= kZonesMax ? &Zones[static_cast<std::size_t>(n - 1)] : nullptr; }

void TExercise::AffichePanneau(int n) {
  TPane* p = Panneau(n);
  if (!p) return;
  // Built before the invalidation, so that the frame used is the one the construction left.
  ConstruitPanneau(n);
  if (Fenetre) platform::InvalidateRect(Fenetre->hwnd(), &p->Cadre, true);
}

// The frame is invalidated before it is reset; an emptied rectangle would leave the old drawing on
// screen.
void TExercise::CachePanneau(int n) {
  TPane* p = Panneau(n);
  if (!p || !p->Image) return;
  platform::DeleteMetaFile(p->Image);
  if (Fenetre) platform::InvalidateRect(Fenetre->hwnd(), &p->Cadre, true);
  p->Cadre = {};
  p->Image = {};
}

// Does the same release as CachePanneau but asks for no repaint.
void TExercise::LiberePanneau(int n) {
  TPane* p = Panneau(n);
  if (!p || !p->Image) return;
  platform::DeleteMetaFile(p->Image);
  p->Image = {};
  p->Cadre = {};
}

void TExercise::EffaceZone(int n) {
  TZone* z = Zone(n);
  if (!z || !z->Image) return;
  platform::DeleteMetaFile(z->Image);
  z->Image = {};
  // Has to precede the reset of Sensible, which says where the outline was drawn.
  if (Fenetre) platform::InvalidateRect(Fenetre->hwnd(), &z->Sensible, true);
  z->Sensible = {};
  z->Surgissante = {};
}

trigonel::TFigure* FigureDeExercice(const TExercise& exercice) {
  if (!exercice.Fenetre || !exercice.Fenetre->FenetreFigure) return nullptr;
  return exercice.Fenetre->FenetreFigure->figure;
}

// ---- The exercise window -------------------------------------------------------------------

TExerciseWindow::TExerciseWindow(TutorWindow* principale, std::string_view titreModule)
    : TModuleWindow(principale), HandlePrincipale(principale->hwnd()) {
  platform::SetWindowText(hwnd(), titreModule);
  // "VELMARIS" with the module title "Cube" becomes "VELMARIS : Cube". RetablitLegendePrincipale
  // relies on this colon to find the cut.
  platform::SetWindowText(HandlePrincipale,
                          platform::GetWindowText(HandlePrincipale) + " : " + std::string(titreModule));
  platform::Rect r;
  platform::GetClientRect(HandlePrincipale, &r);
  setGeometry(0, 0, r.right, r.bottom);
}

// The popup closes first because it plays a picture owned by the exercise. The figure window
// follows the exercise, so the exercise's destructor can still reach it.
TExerciseWindow::~TExerciseWindow() {
  FermeZoneSurgissante();
  delete Exercice;
  Exercice = nullptr;
  FermeFenetreFigure();
  RetablitLegendePrincipale();
}

void TExerciseWindow::RetablitLegendePrincipale() {
  // Both WM_DESTROY and the destructor come here. The flag makes the second call do nothing, so it
  // cannot cut a title that another module has set since.
  if (legendeRetablie_ || !platform::IsWindow(HandlePrincipale)) return;
  legendeRetablie_ = true;
  std::string legende = platform::GetWindowText(HandlePrincipale).substr(0, 100);
  const std::size_t deuxPoints = legende.find(':');
  // In "VELMARIS : Cube" the colon is at 9 with a space before it, so 8 characters are kept. The
  // test for a position above 0 avoids reading before the start.
  if (deuxPoints != std::string::npos) legende.resize(deuxPoints > 0 && legende[deuxPoints - 1] == ' ' ? deuxPoints - 1 : deuxPoints);
  platform::SetWindowText(HandlePrincipale, legende);
}

void TExerciseWindow::SetupWindow() { platform::SetFocus(hwnd()); }

void TExerciseWindow::RedimensionneFenetreExercice(int largeur, int hauteur) { resize(largeur, hauteur); }

void TExerciseWindow::LibereExercice() {
  delete Exercice;
  Exercice = nullptr;
}

std::string TExerciseWindow::QuestionAbandon() { return Exercice ? Exercice->QuestionAbandon : std::string(); }

void TExerciseWindow::CommandeAuxiliaire() {
  if (Exercice) Exercice->CommandeAuxiliaire();
}

TutorWindow* TExerciseWindow::FenetreFigureOuverte() const { return FenetreFigure; }

// Takes columns 40 to 80 from the fifth text line down, less two frame widths. With characters 8
// wide and a frame of 4, it runs from x = 320 to 632.
platform::Rect TExerciseWindow::RectangleFigureSituation() const {
  const int l = scribano::LARG(), h = scribano::HAUT();
  platform::Rect client{};
  platform::GetClientRect(hwnd(), &client);
  return {40 * l, 5 * h, 80 * l - 2 * platform::GetSystemMetrics(platform::SM_CXFRAME),
          client.bottom - 2 * platform::GetSystemMetrics(platform::SM_CYFRAME)};
}

void TExerciseWindow::OuvreFenetreFigure(trigonel::TFigure* figure, std::string_view titre, std::uint32_t,
                                         const platform::Rect& rectangle) {
  // One figure window at a time: if one is open, the new figure is not taken and stays with the
  // caller. Otherwise the new window owns it, as possedeFigure starts true.
  if (FenetreFigure) return;
  FenetreFigure = new TTutorFigureWindow(this, figure, titre.substr(0, 80), rectangle);
  FenetreFigure->MakeWindow();
  platform::SetFocus(FenetreFigure->hwnd());
}

// The menu leaves the bar while the figure window still exists to name it. The member is cleared
// before the deletion, so messages handled meanwhile do not reach a window being destroyed.
void TExerciseWindow::FermeFenetreFigure() {
  if (!FenetreFigure) return;
  RetireMenuFigure();
  TTutorFigureWindow* f = FenetreFigure.data();
  FenetreFigure = nullptr;
  delete f;
}

void TExerciseWindow::InsereMenuFigure(int position) {
  if (!FenetreFigure) return;
  // The menu must be built first, since its handle is what the message carries.
  FenetreFigure->ConstruitMenuFigure();
  // Kept for RetireMenuFigure, which has to name the same position. It is held in 8 bits, so it
  // must stay below 256.
  PositionMenuFigure = static_cast<std::uint8_t>(position);
  platform::SendMessage(HandlePrincipale, WM_ARTICLESMENU, kInserePopup,
                        platform::MakeLong(static_cast<std::uint16_t>(FenetreFigure->menuFigure.value),
                                           PositionMenuFigure));
}

void TExerciseWindow::RetireMenuFigure() {
  // Without a menu there is nothing to remove, which makes a repeated call harmless.
  if (!FenetreFigure || !FenetreFigure->menuFigure) return;
  platform::SendMessage(HandlePrincipale, WM_ARTICLESMENU, kRetirePopup,
                        platform::MakeLong(static_cast<std::uint16_t>(FenetreFigure->menuFigure.value),
                                           PositionMenuFigure));
  // The main window destroyed the popup: the figure window must not use it again.
  FenetreFigure->menuFigure = {};
}

// The copy and its loan live on this stack frame, so the message has to be sent; posted, it would
// arrive after both were gone.
void TExerciseWindow::EnvoieBoutonsCaches(Wparam wParam, const common::EnsembleOctets& ensemble) {
  common::EnsembleOctets copie = ensemble;
  const PretMessage pret(&copie);
  platform::SendMessage(HandlePrincipale, WM_BOUTONSBARRE, wParam, pret.Cle());
}

bool TExerciseWindow::ExisteZone() const {
  if (!Exercice) return false;
  return std::any_of(Exercice->Zones.begin(), Exercice->Zones.end(), [](const TZone& z) { return bool(z.Image); });
}

// Zones are tried in number order, so the lowest number wins where two overlap. n is left
// untouched when none matches.
bool TExerciseWindow::ZoneSousPoint(int x, int y, int& n) const {
  if (!ExisteZone()) return false;
  for (int i = 1; i <= kZonesMax; ++i) {
    const TZone& z = Exercice->Zones[static_cast<std::size_t>(i - 1)];
    if (z.Image && Contient(z.Sensible, x, y)) {
      n = i;
      return true;
    }
  }
  return false;
}

void TExerciseWindow::OuvreZoneSurgissante(int n) {
  if (!Exercice) return;
  TZone* z = Exercice->Zone(n);
  // Checked before closing the current popup, so a request for an empty zone leaves that one open.
  if (!z || !z->Image) return;
  FermeZoneSurgissante();
  ZoneOuverte = new TZonePopup(this, z->Image, z->Surgissante);
  ZoneOuverte->MakeWindow();
}

void TExerciseWindow::FermeZoneSurgissante() {
  if (!ZoneOuverte) return;
  TZonePopup* z = ZoneOuverte;
  // Cleared before the destruction, so a call that comes back here meanwhile finds no popup and
  // returns.
  ZoneOuverte = nullptr;
  platform::DestroyWindow(z->hwnd());
}

// Called after each successful change to the report: it sets the caller's flag, if there is one,
// and greys the command that loads saved work.
void TExerciseWindow::TravailChange() {
  if (TravailModifie) *TravailModifie = 1;
  platform::EnableMenuItem(platform::GetMenu(HandlePrincipale), kChargerTravail, platform::MF_GRAYED);
}

bool TExerciseWindow::EnregistreImageCompteRendu(int n) {
  if (!Rapport) return false;
  TReportEntry* e = EntreeCompteRendu(*Rapport, n);
  if (!e) return false;
  const platform::Hdc dc = platform::CreateMetaFile();
  // A metafile cannot be extended, so the old picture is replayed into a new one and the addition
  // is drawn after it. A first picture sets its mapping mode here; later ones get it from the
  // replay.
  if (e->Image) {
    platform::PlayMetaFile(dc, e->Image);
  } else {
    platform::SetMapMode(dc, platform::MM_ANISOTROPIC);
  }
  std::int16_t largeur = e->Largeur, hauteur = e->Hauteur;
  DessineEntreeCompteRendu(dc, n, largeur, hauteur);
  // Height comes before width here, the reverse of the drawing call. Both have the same type, so
  // the compiler would not notice a swap.
  FixeImageEntree(*Rapport, n, platform::CloseMetaFile(dc), hauteur, largeur);
  TravailChange();
  return true;
}

bool TExerciseWindow::EffaceImageCompteRendu(int n) {
  // Without a report, or if the entry is not erased, the work is not marked as changed.
  if (!Rapport || !EffaceImageEntree(*Rapport, n)) return false;
  TravailChange();
  return true;
}

bool TExerciseWindow::FixeTexteCompteRendu(int n, std::string_view titre, std::uint8_t lignes,
                                           std::string_view texte) {
  if (!Rapport || !FixeTexteEntree(*Rapport, n, titre, lignes, texte)) return false;
  TravailChange();
  return true;
}

// The entry number travels in the high word of lParam.
void TExerciseWindow::AfficheCompteRendu(int n) {
  platform::SendMessage(HandlePrincipale, platform::WM_COMMAND, kCommandeCompteRendu,
                        platform::MakeLong(0, static_cast<std::uint16_t>(n)));
}

// Any command first closes an open zone popup. Numbers 1 to 255 belong to the figure and are
// dropped when no figure window is open; the others need an exercise.
void TExerciseWindow::RouteCommande(unsigned id, Lparam) {
  FermeZoneSurgissante();
  if (id >= 1 && id <= 255) {
    if (FenetreFigure) platform::SendMessage(FenetreFigure->hwnd(), platform::WM_COMMAND, static_cast<Wparam>(id), 0);
    return;
  }
  if (!Exercice) return;
  switch (id) {
    case kCommandeSuite: Exercice->AvanceEtape(); return;
    case kCommandeAuxiliaire: Exercice->CommandeAuxiliaire(); return;
    case kCommandeAbandon:
      // Set before the call, so that TermineSituation can tell an abandoned exercise from one that
      // ran to its end.
      Exercice->FinForcee = 1;
      Exercice->TermineSituation();
      return;
    default: return;
  }
}

void TExerciseWindow::Paint() {
  platform::PaintStruct ps;
  const platform::Hdc dc = platform::BeginPaint(hwnd(), &ps);
  // The window's white background: a pane taken away leaves nothing behind.
  platform::FillRect(dc, ps.paint, static_cast<platform::Hbrush>(platform::GetStockObject(platform::WHITE_BRUSH)));
  if (Exercice) {
    // The cap matters because Panneau gives nullptr past kPanneauxMax and the result is used
    // without a test.
    for (int n = 1; n <= std::min<int>(Exercice->NbPanneaux, kPanneauxMax); ++n)
      if (const TPane* p = Exercice->Panneau(n); p->Image) platform::PlayMetaFile(dc, p->Image);
    // Drawn after the panes, so the outlines of the sensitive areas stay visible on top of them.
    for (const TZone& z : Exercice->Zones)
      if (z.Image)
        scribano::DESSINERECTANGLE(dc, z.Sensible.left, z.Sensible.top, z.Sensible.right, z.Sensible.bottom, 1, 6);
  }
  platform::EndPaint(hwnd(), &ps);
}

Lresult TExerciseWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_PAINT: Paint(); return 0;
    case platform::WM_DESTROY:
      // Before the children go: the figure's popup leaves the bar through the module, which
      // put it there, so that the next figure's popup is inserted once.
      FermeFenetreFigure();
      // Now, not when the widget is deleted later: the next module's window may have put its
      // title there meanwhile.
      RetablitLegendePrincipale();
      return DefaultProc(message, wParam, lParam);
    case WM_AVANTCOMMANDE:
      if (FenetreFigure) FenetreFigure->FermeAnnexesFigure();
      return 0;
    // The focus is passed on to the figure window while one is open, so keys go there.
    case platform::WM_SETFOCUS:
      if (FenetreFigure) {
        platform::SetFocus(FenetreFigure->hwnd());
        return 0;
      }
      return DefaultProc(message, wParam, lParam);
    case WM_FERMEZONE: FermeZoneSurgissante(); return 0;
    case platform::WM_LBUTTONDOWN:
      FermeZoneSurgissante();
      // A relayed click counts from the figure window's corner, so it closes the popup but never
      // starts a zone click. Without a zone there is no need to capture the mouse.
      if (wParam != kSourisRelayee && !gCaptureExercice && ExisteZone()) {
        platform::SetCapture(hwnd());
        gCaptureExercice = true;
      }
      return 0;
    case platform::WM_LBUTTONUP: {
      // A release counts only after a press that took the capture, so the two stay paired.
      if (wParam == kSourisRelayee || !gCaptureExercice) return 0;
      gCaptureExercice = false;
      platform::ReleaseCapture();
      int n = 0;
      // With the mouse captured, it may be released left of or above the window. The signed cast
      // turns a word of 65531 into -5, which falls outside the zones instead of far to the right.
      const int x = static_cast<std::int16_t>(platform::LoWord(lParam));
      const int y = static_cast<std::int16_t>(platform::HiWord(lParam));
      if (ZoneSousPoint(x, y, n))
        OuvreZoneSurgissante(n);
      else
        platform::SetFocus(FenetreFigure ? FenetreFigure->hwnd() : hwnd());
      return 0;
    }
    case WM_VERIFIEREPONSE:
      // The annexes close before the answer is checked, which gives the user the chance to save a
      // changed figure text.
      if (FenetreFigure) FenetreFigure->FermeAnnexesFigure();
      platform::SetFocus(hwnd());
      if (Exercice) Exercice->VerifieReponse();
      return 0;
    case WM_TERMINESITUATION:
      if (Exercice) Exercice->TermineSituation();
      return 0;
    case WM_DEMARREMODULE: return 0;
    default: return DefaultProc(message, wParam, lParam);
  }
}

// ---- The zone popup ------------------------------------------------------------------------

TZonePopup::TZonePopup(TExerciseWindow* fenetre, platform::Hmetafile image, const platform::Rect& r)
    : TutorWindow(fenetre, GenreFenetre::Enfant), Image(image), fenetre_(fenetre) {
  // The rectangle holds edges, while setGeometry takes a width and a height.
  setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
  setFocusPolicy(Qt::StrongFocus);
}

// The popup must hold the focus from the start, because losing it is what closes it.
void TZonePopup::SetupWindow() { platform::SetFocus(hwnd()); }

Lresult TZonePopup::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_PAINT: {
      platform::PaintStruct ps;
      const platform::Hdc dc = platform::BeginPaint(hwnd(), &ps);
      platform::Rect r;
      platform::GetClientRect(hwnd(), &r);
      platform::FillRect(dc, r, static_cast<platform::Hbrush>(platform::GetStockObject(platform::WHITE_BRUSH)));
      // Drawn before the picture, so the picture lies over the frame where they meet.
      scribano::DESSINERECTANGLE(dc, 0, 0, r.right - 3, r.bottom - 3, 3, 6);
      platform::PlayMetaFile(dc, Image);
      platform::EndPaint(hwnd(), &ps);
      return 0;
    }
    case platform::WM_KILLFOCUS:
      // Posted, because the exercise window answers by destroying this popup, which must first
      // leave its own handler.
      platform::PostMessage(fenetre_->hwnd(), WM_FERMEZONE, 0, 0);
      return DefaultProc(message, wParam, lParam);
    default: return DefaultProc(message, wParam, lParam);
  }
}

}  // namespace velmaris

/*
 * Shows modal message windows and returns the id of the chosen button. Execute builds the dialog,
 * registers it as the open one, disables the other windows of the task and dispatches messages
 * until fini_ is set; then it undoes these steps and reads BoutonCourant as the answer. Buttons
 * report to the dialog by message, one to become current and one to end, while typed letters reach
 * it as WM_CHAR and do both in TraiteCaractere. The public functions differ only in the buttons,
 * default, place, icon and ending letters they pass on.
 */
#include "framework/base/styled_dialogs.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/pending_messages.h"
#include "common/text_editing.h"
#include "framework/base/private_messages.h"
#include "framework/base/routines.h"
#include "platform/cursor.h"
#include "platform/desktop.h"
#include "platform/paint.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace {

using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

// Returns a reference so that Execute can set and clear the single slot that DialogueStyleOuvert
// reads. A filled slot is what makes Execute refuse a second dialog.
TStyledMessageDialog*& Ouvert() {
  static TStyledMessageDialog* ouvert = nullptr;
  return ouvert;
}

// Ties one flag of Boutons, through a member pointer, to the id, caption and pixel width of its
// button, so the constructor can walk the table instead of testing each flag by name.
struct ModeleBouton {
  bool TStyledMessageDialog::Boutons::*present;
  std::uint16_t id;
  const char* legende;
  int largeur;
};
// In the order they are placed.
constexpr ModeleBouton kModeles[] = {
    {&TStyledMessageDialog::Boutons::ok, kBoutonOk, "$SO$Nk", 40},
    {&TStyledMessageDialog::Boutons::oui, kBoutonOui, "$SO$Nui", 40},
    {&TStyledMessageDialog::Boutons::non, kBoutonNon, "$SN$Non", 40},
    {&TStyledMessageDialog::Boutons::recommencer, kBoutonRecommencer, "$SR$Necommencer", 95},
    {&TStyledMessageDialog::Boutons::annuler, kBoutonAnnuler, "$SA$Nnnuler", 65},
    {&TStyledMessageDialog::Boutons::aide, kBoutonAide, "$SA$Nide", 65},
};
// With "Aide" present the letter A goes to it, and Annuler answers to U.
constexpr const char* kAnnulerAvecAide = "Ann$Su$Nler";

constexpr int kHauteurBouton = 25;
// The buttons' top lies 52 pixels above the window's bottom with the 20-pixel caption that
// these sizes were made for; counted in the client area, a taller caption cannot push them
// under the frame.
constexpr int kBasBoutons = 52 - 20;
constexpr int kLargeurMin = 128;
constexpr int kMargeIcone = 8;

void Segment(platform::Hdc dc, int x1, int y1, int x2, int y2, std::uint8_t couleur) {
  scribano::DESSINESEGMENT(dc, x1, y1, x2, y2, 1, couleur);
}

// Only a to z change; other bytes, accented letters included, pass through as they are.
char Majuscule(unsigned char c) {
  return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

}  // namespace

TStyledMessageDialog* DialogueStyleOuvert() { return Ouvert(); }

TStyledButton::TStyledButton(TStyledMessageDialog& dialogue, std::uint16_t id,
                             std::string_view legende, int x, int y, int largeur, int hauteur,
                             bool courant)
    : TutorWindow(&dialogue, GenreFenetre::Enfant),
      Legende(legende.substr(0, 80)),
      Courant(courant ? 1 : 0),
      dialogue_(dialogue),
      id_(id) {
  setFocusPolicy(Qt::NoFocus);
  setGeometry(x, y, largeur, hauteur);
}

Lresult TStyledButton::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  const platform::Hwnd soi = hwnd();
  switch (message) {
    case platform::WM_PAINT: {
      platform::PaintStruct ps;
      const platform::Hdc dc = platform::BeginPaint(soi, &ps);
      dialogue_.DessineBoutonStyle(dc, *this);
      platform::EndPaint(soi, &ps);
      return 0;
    }
    case platform::WM_LBUTTONDOWN:
      platform::SetCapture(soi);
      // Set before the choice is sent, because that choice makes the button repaint and it must
      // already look pressed. A button that is current already gets no such repaint, as
      // SelectionneBouton returns early for it, so it invalidates itself.
      Enfonce = 1;
      if (Courant)
        platform::InvalidateRect(soi, nullptr, false);
      else
        platform::SendMessage(dialogue_.hwnd(), WM_BOUTONCHOISI, id_, 0);
      return 0;
    case platform::WM_MOUSEMOVE: {
      if (!Enfonce) return 0;
      // With the mouse captured, positions left of or above the button are negative, hence the
      // signed casts.
      const int x = static_cast<std::int16_t>(platform::LoWord(lParam));
      const int y = static_cast<std::int16_t>(platform::HiWord(lParam));
      platform::Rect r;
      platform::GetClientRect(soi, &r);
      // Leaving the button drops the press for good: Enfonce is 0 from here on, so coming back and
      // releasing chooses nothing.
      if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) {
        Enfonce = 0;
        platform::ReleaseCapture();
        platform::InvalidateRect(soi, nullptr, false);
      }
      return 0;
    }
    case platform::WM_LBUTTONUP:
      if (!Enfonce) return 0;
      platform::ReleaseCapture();
      Enfonce = 0;
      platform::InvalidateRect(soi, nullptr, false);
      // The choice has to arrive before the end, since the dialog ignores WM_BOUTONCHOISI once
      // WM_FINDIALOGUE has set fini_. Sending it also selects this button again if a key moved the
      // selection while the mouse was down.
      platform::SendMessage(dialogue_.hwnd(), WM_BOUTONCHOISI, id_, 0);
      platform::PostMessage(dialogue_.hwnd(), WM_FINDIALOGUE, id_, 0);
      return 0;
    case WM_BOUTONDEFAUT:
      Courant = wParam ? 1 : 0;
      platform::InvalidateRect(soi, nullptr, false);
      return 0;
    default:
      return DefaultProc(message, wParam, lParam);
  }
}

TStyledMessageDialog::TStyledMessageDialog(std::string_view texte, std::string_view titre,
                                           common::Reel6 x, common::Reel6 y, Boutons boutons,
                                           std::uint16_t defaut, unsigned idIcone)
    : TutorWindow(FenetrePrincipale(), GenreFenetre::Popup),
      Message(common::LimiteTexte(texte)),
      IdIcone(idIcone) {
  const std::string legende = common::LimiteTexte(titre);
  if (IdIcone > 0) Icone = ChargeIcone(IdIcone);

  const double L = scribano::LARG();
  const double H = scribano::HAUT();
  double a = 0, b = 0, w = 0;
  std::uint8_t ok = 0;
  // Sizes here are in character cells, which L and H turn into pixels. The text takes w by b - a
  // cells, and W1 and H1 add margins of 2 cells in width and 1 in height.
  scribano::ENCOMBREMENTEXP(Message, a, b, w, ok);
  double W1 = w + 2;
  double H1 = b - a + 1;
  double IW = 0, IH = 0;
  if (Icone) {
    // The icon and its margin are converted to cells: 32 pixels with L at 8 give (32 + 8) / 8 = 5.
    // Icon and text stand side by side, so widths add up while the taller of the two sets the
    // height.
    IW = (platform::GetSystemMetrics(platform::SM_CXICON) + kMargeIcone) / L;
    IH = (platform::GetSystemMetrics(platform::SM_CYICON) + kMargeIcone) / H;
    W1 += IW;
    H1 = std::max(H1, IH);
  }

  platform::SetWindowText(hwnd(), legende);
  AvecOk = boutons.ok ? 1 : 0;
  AvecAide = boutons.aide ? 1 : 0;
  struct Place {
    std::uint16_t id;
    const char* legende;
    int largeur;
  };
  std::vector<Place> places;
  for (const ModeleBouton& m : kModeles) {
    // BoutonsStyle and IdsBoutons have four slots; further requested buttons are dropped in table
    // order.
    if (!(boutons.*m.present) || places.size() == BoutonsStyle.size()) continue;
    const bool annulerAvecAide = m.id == kBoutonAnnuler && boutons.aide;
    places.push_back({m.id, annulerAvecAide ? kAnnulerAvecAide : m.legende, m.largeur});
  }
  const int n = static_cast<int>(places.size());
  int somme = 0;
  for (const Place& p : places) somme += p.largeur;
  // Stays 0 even without buttons, which keeps the modulo for Tab from dividing by zero. The slot
  // is then null, so Bouton and Possede find nothing there.
  DernierIndex = static_cast<std::uint16_t>(std::max(n - 1, 0));
  // A default that names none of the buttons would answer an id the dialog does not have.
  BoutonCourant = places.empty() ? defaut : places.front().id;
  IndexCourant = 0;
  for (int i = 0; i < n; ++i) {
    if (places[static_cast<std::size_t>(i)].id != defaut) continue;
    BoutonCourant = defaut;
    IndexCourant = static_cast<std::uint8_t>(i);
  }

  const int legendeHauteur = platform::GetSystemMetrics(platform::SM_CYCAPTION);
  // The widest of the button row, the text and the title decides, the title being taken at one
  // cell per character. Ok with Annuler needs 105 + 4 = 109 pixels, so with short texts
  // kLargeurMin wins.
  largeur_ = std::max(
      {somme + 2 * n, Arrondi(L * W1) + 6, static_cast<int>(L) * static_cast<int>(legende.size())});
  largeur_ = std::max(largeur_, kLargeurMin);
  hauteur_ = legendeHauteur + Arrondi(H * H1) + 40;
  // Only the sign of x is tested; when it is negative, y is ignored and both directions are
  // centred.
  if (x < 0) {
    x_ = (platform::GetSystemMetrics(platform::SM_CXSCREEN) - largeur_) / 2;
    y_ = (platform::GetSystemMetrics(platform::SM_CYSCREEN) - hauteur_) / 2;
  } else {
    const platform::Point origine = OrigineClient(FenetrePrincipale());
    x_ = origine.x + Arrondi(L * x);
    y_ = origine.y + Arrondi(H * y);
  }
  PlaceFenetreAvecLegende(this, x_, y_, largeur_, hauteur_);

  // What the buttons leave free is split into equal gaps, including one at each end. A width of
  // 128 with buttons of 40 and 65 leaves 23, so the gaps are 7 and the buttons start at 7 and 54.
  const int ecart = n > 0 ? (largeur_ - somme) / (n + 1) : 0;
  int bx = ecart;
  for (int i = 0; i < n; ++i) {
    const Place& p = places[static_cast<std::size_t>(i)];
    BoutonsStyle[static_cast<std::size_t>(i)] =
        new TStyledButton(*this, p.id, p.legende, bx, hauteur_ - legendeHauteur - kBasBoutons,
                          p.largeur, kHauteurBouton, p.id == BoutonCourant);
    IdsBoutons[static_cast<std::size_t>(i)] = p.id;
    bx += p.largeur + ecart;
  }

  if (!Icone) {
    // Half the free width, back in cells: 200 pixels with L at 8 and w at 15 give (200 - 120) / 16
    // = 5. Subtracting a puts the top of the text, not its origin, half a cell down.
    TexteX = (largeur_ - L * w) / (2 * L);
    TexteY = 0.5 - a;
  } else {
    IconeX = kMargeIcone;
    // The lower of icon and text is centred against the taller: here the icon moves down beside a
    // tall text, and TexteY below moves a short text down beside the icon.
    IconeY = Arrondi(H * std::max(0.0, ((b - a) - IH) / 2)) + kMargeIcone;
    // The icon and text widths are centred together in what remains right of the margin, then the
    // text is moved past the icon's share.
    TexteX = ((largeur_ - kMargeIcone) - L * (IW + w)) / (2 * L) + IW;
    TexteY = std::max(0.5, (IH - (b - a)) / 2) - a;
  }
}

TStyledMessageDialog::~TStyledMessageDialog() { DetruitIcone(Icone); }

// Callers must allow for null, both for an index out of range and for an empty slot.
TStyledButton* TStyledMessageDialog::Bouton(int index) const {
  return index >= 0 && index <= DernierIndex ? BoutonsStyle[static_cast<std::size_t>(index)]
                                             : nullptr;
}

// The pointer test matters because unused slots hold id 0, which would otherwise match a request
// for 0.
bool TStyledMessageDialog::Possede(std::uint16_t id) const {
  for (int i = 0; i <= DernierIndex; ++i)
    if (BoutonsStyle[static_cast<std::size_t>(i)] && IdsBoutons[static_cast<std::size_t>(i)] == id)
      return true;
  return false;
}

// The old button is told first, while IndexCourant still points to it; the new one follows after
// the update. Each WM_BOUTONDEFAUT sets Courant and repaints that button, so exactly one keeps the
// thick border.
void TStyledMessageDialog::SelectionneBouton(std::uint16_t id) {
  if (id == BoutonCourant || !Possede(id)) return;
  if (TStyledButton* avant = Bouton(IndexCourant)) avant->Send(WM_BOUTONDEFAUT, 0, 0);
  BoutonCourant = id;
  for (int i = 0; i <= DernierIndex; ++i)
    if (IdsBoutons[static_cast<std::size_t>(i)] == id) IndexCourant = static_cast<std::uint8_t>(i);
  if (TStyledButton* apres = Bouton(IndexCourant)) apres->Send(WM_BOUTONDEFAUT, 1, 0);
}

void TStyledMessageDialog::DessineBoutonStyle(platform::Hdc dc, const TStyledButton& bouton) const {
  platform::Rect r;
  platform::GetClientRect(bouton.hwnd(), &r);
  const int w = r.right, h = r.bottom;
  scribano::EMESSSTYLEPAVE(dc, bouton.Legende, 0, 0, w, h, 11, 12, 0);
  int s = 1;
  // The current button has a border of thickness 2, so its relief starts one pixel further in.
  if (bouton.Courant) {
    scribano::DESSINERECTANGLE(dc, 1, 1, w, h, 2, 11);
    s = 2;
  } else {
    scribano::DESSINERECTANGLE(dc, 0, 0, w, h, 1, 11);
  }
  // A held button gets no relief and so looks flat.
  if (bouton.Enfonce) return;
  // The relief is two nested outlines, the second one pixel inside the first. For a width of 40
  // and s at 1, the outer one runs from 1 to 38. Top and left use colours 15 and 6, bottom and
  // right 7 for both lines.
  Segment(dc, s, s, w - s - 1, s, 15);
  Segment(dc, s + 1, s + 1, w - s - 2, s + 1, 6);
  Segment(dc, s, s, s, h - s - 1, 15);
  Segment(dc, s + 1, s + 1, s + 1, h - s - 2, 6);
  Segment(dc, s, h - s - 1, w - s - 1, h - s - 1, 7);
  Segment(dc, s + 1, h - s - 2, w - s - 2, h - s - 2, 7);
  Segment(dc, w - s - 1, s, w - s - 1, h - s - 1, 7);
  Segment(dc, w - s - 2, s + 1, w - s - 2, h - s - 2, 7);
}

void TStyledMessageDialog::Paint() {
  platform::PaintStruct ps;
  const platform::Hdc dc = platform::BeginPaint(hwnd(), &ps);
  scribano::SETTEXTECOUL(dc, 0);
  scribano::EXPFORM(dc, Message, TexteX, TexteY);
  if (Icone) DessineIcone(dc, IconeX, IconeY, Icone);
  const int legende = platform::GetSystemMetrics(platform::SM_CYCAPTION);
  // hauteur_ counts the caption, which lies outside the client area, so it is taken off to keep
  // the frame's bottom edge visible.
  scribano::DESSINERECTANGLE(dc, 2, 2, largeur_ - 2, hauteur_ - legende - 2, 4, 12);
  platform::EndPaint(hwnd(), &ps);
}

// A key first moves the selection and then may end the dialog, in that order, because the answer
// is whatever button is current at the end. Letters of absent buttons select nothing. With Ok and
// Annuler, 'a' selects Annuler and ends at once, while 'u' selects it and still waits for Enter.
void TStyledMessageDialog::TraiteCaractere(unsigned char c) {
  const char lettre = Majuscule(c);
  if (c == '\t') {
    // Wraps from the last button to the first: index 2 of three gives 3 % 3 = 0.
    const int suivant = (IndexCourant + 1) % (DernierIndex + 1);
    SelectionneBouton(IdsBoutons[static_cast<std::size_t>(suivant)]);
  } else if (lettre == 'A') {
    SelectionneBouton(AvecAide ? kBoutonAide : kBoutonAnnuler);
  } else if (lettre == 'U') {
    SelectionneBouton(kBoutonAnnuler);
  } else if (lettre == 'N') {
    SelectionneBouton(kBoutonNon);
  } else if (lettre == 'O') {
    SelectionneBouton(AvecOk ? kBoutonOk : kBoutonOui);
  } else if (lettre == 'R') {
    SelectionneBouton(kBoutonRecommencer);
  }
  // Enter ends with the current button. A letter ends only if the caller listed it, in capitals,
  // in FixeLettresDeFin.
  if (c == '\r' || (lettre != 0 && lettresDeFin_.find(lettre) != std::string::npos)) fini_ = true;
}

Lresult TStyledMessageDialog::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_PAINT:
      Paint();
      return 0;
    // Once the loop's end has come, what follows in the queue changes nothing.
    case platform::WM_CHAR:
      if (!fini_) TraiteCaractere(static_cast<unsigned char>(wParam));
      return 0;
    case WM_BOUTONCHOISI:
      if (fini_) return 0;
      // A click may have left the focus elsewhere; the dialog takes it back so that the next keys
      // come to it.
      platform::SetFocus(hwnd());
      SelectionneBouton(wParam);
      return 0;
    case WM_FINDIALOGUE:
      fini_ = true;
      return 0;
    case platform::WM_SYSCOMMAND:
      // The system uses the low four bits of wParam itself, so they are masked off before
      // comparing.
      switch (wParam & 0xFFF0) {
        case platform::SC_NEXTWINDOW:
        case platform::SC_PREVWINDOW:
        case platform::SC_CLOSE:
        case platform::SC_TASKLIST:
          // Swallowing these commands keeps the user from closing the dialog or switching away
          // through the system menu or its shortcuts; an answer has to come from a button or a
          // key.
          return 0;
        default:
          return DefaultProc(message, wParam, lParam);
      }
    default:
      return DefaultProc(message, wParam, lParam);
  }
}

namespace {

using Boutons = TStyledMessageDialog::Boutons;

// The common course of the modal functions.
int Execute(std::string_view texte, std::string_view titre, common::Reel6 x, common::Reel6 y,
            Boutons boutons, std::uint16_t defaut, unsigned idIcone, std::string_view lettres) {
  // Tested before anything is created or disabled, so a refused request leaves the open dialog
  // undisturbed.
  if (Ouvert()) return kAucunDialogue;
  common::TraiteMessagesEnAttente();
  const platform::Hwnd focus = platform::GetFocus();
  // The fallback for the end, used when focus is empty or its window has gone by then.
  const QPointer<QWidget> focusQt = QApplication::focusWidget();

  // Messages dispatched below may destroy the dialog; the QPointer then turns null, and the loop
  // and the clean-up both test it.
  QPointer<TStyledMessageDialog> dialogue =
      new TStyledMessageDialog(texte, titre, x, y, boutons, defaut, idIcone);
  dialogue->FixeLettresDeFin(lettres);
  dialogue->MakeWindow();
  Ouvert() = dialogue;
  dialogue->repaint();
  platform::SetFocus(dialogue->hwnd());

  // Every other window of the task is disabled; those that were enabled are enabled again.
  FixeFenetreModale(dialogue);
  // Windows that were disabled before are left out, so they stay disabled afterwards. QPointer
  // covers those destroyed while the dialog runs.
  std::vector<QPointer<QWidget>> actives;
  for (QWidget* w : FenetresDeTache()) {
    if (w == dialogue.data()) continue;
    if (IsWindowEnabled(w)) actives.emplace_back(w);
    EnableWindow(w, false);
  }

  bool interrompu = false;
  while (!interrompu && dialogue && dialogue->hwnd() && !dialogue->Fini()) {
    platform::Msg m;
    // The queue is emptied first and WaitMessage sleeps only when nothing is left. If waiting
    // fails, the loop stops and the answer is kAucunDialogue.
    if (platform::PeekMessage(&m, platform::Hwnd{}, 0, 0, platform::PM_REMOVE)) {
      if (m.message == platform::WM_QUIT) {
        // Taking WM_QUIT out of the queue would hide it from the loop outside, so it is posted
        // again with its exit code before this loop gives up.
        platform::PostQuitMessage(static_cast<std::int16_t>(m.wParam));
        interrompu = true;
      } else {
        platform::DispatchMessage(m);
      }
    } else if (!platform::WaitMessage()) {
      interrompu = true;
    }
  }
  // A dialog that did not end by its own means answers as if cancelled.
  const bool termine = !interrompu && dialogue && dialogue->hwnd() && dialogue->Fini();
  // BoutonCourant holds the default from the start, so it counts as an answer only if the dialog
  // really finished.
  const int resultat = termine ? dialogue->BoutonCourant : kAucunDialogue;

  // Done before the dialog is hidden: while the other windows are disabled, the system could not
  // activate one of them and might bring another program forward.
  for (QPointer<QWidget>& w : actives)
    if (w) EnableWindow(w, true);
  FixeFenetreModale(nullptr);
  if (dialogue) dialogue->hide();
  if (focus && platform::IsWindow(focus))
    platform::SetFocus(focus);
  else if (focusQt)
    focusQt->setFocus(Qt::OtherFocusReason);
  // Nothing may reach the dialog through the open-dialog pointer while it is being destroyed.
  TStyledMessageDialog* fini = dialogue.data();
  Ouvert() = nullptr;
  delete fini;
  if (TutorWindow* principale = FenetrePrincipale()) principale->repaint();
  return resultat;
}

// Any negative value would do, as only the sign of x is looked at.
constexpr common::Reel6 kCentre = -1;

}  // namespace

void AfficheMessage(std::string_view texte, std::string_view titre, unsigned idIcone) {
  // The answer is dropped, since Ok is the only button. Enter, O or a click ends the dialog.
  Execute(texte, titre, kCentre, 0, Boutons{.ok = true}, kBoutonOk, idIcone, "O");
}

void AfficheMessagePosition(std::string_view texte, std::string_view titre, common::Reel6 x,
                            common::Reel6 y) {
  Execute(texte, titre, x, y, Boutons{.ok = true}, kBoutonOk, 0, "O");
}

// Answers kBoutonOk, kBoutonAnnuler or kAucunDialogue, so callers should compare with kBoutonOk
// rather than test for nonzero: Annuler is 2.
int DemandeOkAnnuler(std::string_view texte, std::string_view titre, std::uint16_t defaut,
                     unsigned idIcone) {
  return Execute(texte, titre, kCentre, 0, Boutons{.ok = true, .annuler = true}, defaut, idIcone,
                 "OA");
}

// Shares the positioned form, with the centring value for x and no icon.
int DemandeOuiNon(std::string_view texte, std::string_view titre, std::uint16_t defaut) {
  return DemandeOuiNonPosition(texte, titre, kCentre, 0, defaut);
}

int DemandeOuiNonIcone(std::string_view texte, std::string_view titre, std::uint16_t defaut,
                       unsigned idIcone) {
  return Execute(texte, titre, kCentre, 0, Boutons{.oui = true, .non = true}, defaut, idIcone,
                 "ON");
}

int DemandeOuiNonPosition(std::string_view texte, std::string_view titre, common::Reel6 x,
                          common::Reel6 y, std::uint16_t defaut) {
  // O and N end the dialog at once, whatever the default; defaut matters for Enter and as the
  // starting point for Tab.
  return Execute(texte, titre, x, y, Boutons{.oui = true, .non = true}, defaut, 0, "ON");
}

int DemandeOuiNonAnnuler(std::string_view texte, std::string_view titre, std::uint16_t defaut,
                         unsigned idIcone) {
  // The three buttons take 40 + 40 + 65 pixels plus 2 each, 151 in all, so this row exceeds
  // kLargeurMin by itself. A ends the dialog here as well, with Annuler as the answer.
  return Execute(texte, titre, kCentre, 0, Boutons{.oui = true, .non = true, .annuler = true},
                 defaut, idIcone, "ONA");
}

}  // namespace velmaris

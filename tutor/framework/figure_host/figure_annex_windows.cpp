/*
 * Records the contents of the annex popups once into a metafile and replays it on repaint, and
 * runs the small box that shows a step and hands its keys to the figure. The popups measure their
 * phrase first, derive sizes from it, record the picture, then place the window and add a scroll
 * bar, which needs the final size. The text library keeps one current size and type for the whole
 * program, so code that changes them holds an EtatTexte meanwhile. Closing is asked for by a
 * message posted to fenetreFigure_, so a window is not destroyed inside its own handler.
 */
#include "framework/figure_host/figure_annex_windows.h"

#include <algorithm>
#include <utility>

#include "common/numbers.h"
#include "common/resource_texts.h"
#include "common/text_editing.h"
#include "framework/base/private_messages.h"
#include "framework/base/program_strings.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/metafile.h"
#include "platform/paint.h"
#include "platform/qt_text.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace {

using namespace texte;

using platform::Hdc;
using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

// Pixels per unit of the scroll bar. The painting offset and both range computations use it, so
// they must keep sharing one value.
constexpr int kPasDefilement = 15;
constexpr int kLargeurVisible = 300;

int Metrique(int index) { return platform::GetSystemMetrics(index); }

// The text library's size, type and colour, put back as they were when it goes.
class EtatTexte {
 public:
  EtatTexte() : taille_(scribano::GETFONTTAILLE()), type_(scribano::GETFONTTYPE()), couleur_(scribano::COULEURTEXTE()) {}
  // Size and type come back here. The colour setter needs a device context, so the recording code
  // restores the colour itself with Couleur() before it closes the metafile.
  ~EtatTexte() { scribano::SETFONTTAILLEETTYPE(taille_, type_); }
  std::uint8_t Couleur() const { return couleur_; }

 private:
  std::uint8_t taille_, type_, couleur_;
};

// The extent of a phrase in size 0, type 0.
struct Encombrement {
  // Signed offsets from the writing position: the height is bas - haut. The zeros matter for a
  // window without a phrase, which measures nothing.
  std::int16_t haut = 0, bas = 0, largeur = 0;
};
Encombrement Mesure(const std::string& phrase) {
  EtatTexte etat;
  scribano::SETFONTTAILLEETTYPE(0, 0);
  Encombrement e;
  std::uint8_t ok = 0;
  scribano::ENCOMBREMENTEXPG(phrase, e.haut, e.bas, e.largeur, ok);
  return e;
}

// Draws the phrase in size 0, type 0, formulas of type 2, its top at pixel row 2, x pixels
// from the left, in the colour given.
void DessinePhraseEn(Hdc dc, const std::string& phrase, const Encombrement& e, int x, std::uint8_t couleur) {
  scribano::SELECTFONTTAILLEETTYPE(dc, 0, 0);
  scribano::SETTEXTECOUL(dc, couleur);
  // Sizes of a character cell, which turn pixels into the fractions EXPFORMSTYLE is given; the
  // floor of 1 prevents a division by zero.
  const double largeur = std::max<int>(1, scribano::LARG()), hauteur = std::max<int>(1, scribano::HAUT());
  // With 8 by 16 cells, x = 5 and haut = -3, the position is 5/8 = 0.625 across and (2 + 3)/16 =
  // 0.3125 down, which puts the phrase's top on row 2.
  scribano::EXPFORMSTYLE(dc, phrase, x / largeur, (2.0 - e.haut) / hauteur, 2);
}

}  // namespace

// Receives either characters or raw key codes, because TPilotWindow forwards whichever message
// came first. Hence '6', the key that carries '-' on a French keyboard, counts as minus.
platform::Wparam CaractereDePilotage(Wparam touche, bool rotation) {
  switch (touche) {
    case '+':
    case platform::VK_ADD:
    case platform::VK_OEM_PLUS: return rotation ? 246 : '+';
    case '-':
    case '6':
    case platform::VK_SUBTRACT: return rotation ? 247 : '-';
    default: return touche;
  }
}

// ---- Picture windows ------------------------------------------------------------------------

TPictureWindow::TPictureWindow(TutorWindow* figure)
    : TutorWindow(figure, GenreFenetre::Popup), fenetreFigure_(figure ? figure->hwnd() : platform::Hwnd()) {}

TPictureWindow::~TPictureWindow() {
  // The window owns its metafile. The test covers a window destroyed before a picture was
  // recorded.
  if (image) platform::DeleteMetaFile(image);
}

void TPictureWindow::CreeBarre() {
  barre = new QScrollBar(Qt::Horizontal, this);
  barre->setSingleStep(1);
  barre->setPageStep(1);
  // Without focus, a click on the bar leaves the keyboard where it was.
  barre->setFocusPolicy(Qt::NoFocus);
  // The bar is also the connection's context object, so the lambda cannot run once the bar is
  // gone.
  QObject::connect(barre, &QScrollBar::valueChanged, barre,
                   [this](int) { platform::InvalidateRect(hwnd(), nullptr, true); });
  PlaceBarre();
}

void TPictureWindow::PlaceBarre() {
  if (!barre) return;
  const int h = Metrique(platform::SM_CYHSCROLL);
  barre->setGeometry(0, height() - h, width(), h);
}

void TPictureWindow::MetAJourPlage() {
  // A picture narrower than the window can give a negative range, raised to 0 here. Testing barre
  // first also keeps the pure virtual PlageDefilement from being called before a derived
  // constructor has created the bar.
  if (barre) barre->setRange(0, std::max(0, PlageDefilement(width())));
}

Lresult TPictureWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_PAINT: {
      platform::PaintStruct ps;
      const Hdc dc = platform::BeginPaint(hwnd(), &ps);
      platform::FillRect(dc, ps.paint, static_cast<platform::Hbrush>(platform::GetStockObject(platform::WHITE_BRUSH)));
      if (image) {
        // The shifted origin and whatever the metafile selects are undone by RestoreDC before the
        // painting ends.
        const int etat = platform::SaveDC(dc);
        // At bar position 3 the picture is drawn 45 pixels further left.
        platform::SetViewportOrg(dc, barre ? -barre->value() * kPasDefilement : 0, 0);
        platform::PlayMetaFile(dc, image);
        platform::RestoreDC(dc, etat);
      }
      platform::EndPaint(hwnd(), &ps);
      return 0;
    }
    case platform::WM_SIZE: {
      // The default handling comes first, then the bar is laid out again for the new size. Without
      // a bar the two calls do nothing.
      const Lresult r = DefaultProc(message, wParam, lParam);
      PlaceBarre();
      MetAJourPlage();
      return r;
    }
    case platform::WM_ACTIVATE:
      if (wParam == platform::WA_INACTIVE) DemandeFermeture();
      return 0;
    case platform::WM_SYSCOMMAND:
      // The system uses the low four bits of this wParam for itself, so they are masked off before
      // comparing. Returning 0 leaves the closing to the figure window.
      if ((wParam & 0xFFF0) == platform::SC_CLOSE) {
        DemandeFermeture();
        return 0;
      }
      return DefaultProc(message, wParam, lParam);
    default: return DefaultProc(message, wParam, lParam);
  }
}

// ---- Object information -----------------------------------------------------------------------

TObjectInfoWindow::TObjectInfoWindow(TutorWindow* figure, int y, int x, std::string phrase, int genre)
    : TPictureWindow(figure) {
  platform::SetWindowText(hwnd(), common::ChaineRessource(kTitreInformations));
  largeurContenu = 216;
  Encombrement e;
  int hauteurPhrase = 0;
  // Genre 1 shows no phrase: e stays at zero, hauteurPhrase too, and the message starts at the
  // top.
  if (genre != 1) {
    e = Mesure(phrase);
    hauteurPhrase = e.bas - e.haut + 4;
    largeurContenu = std::max(largeurContenu, e.largeur + 10);
  }
  hauteurContenu = hauteurPhrase;
  int yMessage = 0;
  if (genre >= 1 && genre <= 6) {
    // The messages have consecutive string numbers, genre 1 taking the first and genre 3 the one
    // two further. A new genre needs its text at the matching place.
    message = common::ChaineRessource(kObjetAccesInterdit + static_cast<unsigned>(genre - 1)).substr(0, 80);
    // A phrase reaching from -3 to 13 gives hauteurPhrase 20, so the message starts at 25 and the
    // content is 43 high; the separating line falls between them at row 22.
    yMessage = genre == 1 ? 0 : hauteurPhrase + 5;
    hauteurContenu = yMessage + 18;
    // Aligned with the phrase, 5 pixels in.
    largeurContenu = std::max(largeurContenu, 8 * static_cast<int>(message.size()) + 5);
  }

  {
    // This block limits the life of etat: the library's size and type are back before the window
    // is placed.
    EtatTexte etat;
    const Hdc dc = platform::CreateMetaFile();
    if (genre != 1) DessinePhraseEn(dc, phrase, e, 5, 1);
    if (!message.empty()) {
      if (genre != 1)
        scribano::DESSINESEGMENT(dc, 0, hauteurPhrase + 2, largeurContenu, hauteurPhrase + 2, 1, 11);
      scribano::SELECTFONTTAILLEETTYPE(dc, 0, 0);
      scribano::SETTEXTECOUL(dc, 4);
      scribano::EMESSG(dc, message, 5, yMessage + 1);
    }
    scribano::SETTEXTECOUL(dc, etat.Couleur());
    image = platform::CloseMetaFile(dc);
  }

  const int legende = Metrique(platform::SM_CYCAPTION);
  const int cadreX = Metrique(platform::SM_CXFRAME);
  int largeur = largeurContenu, largeurClient = largeurContenu, hauteurClient = hauteurContenu;
  // The frame's width counts in the threshold: with a frame of 4, content up to 308 pixels is
  // shown whole and only wider content scrolls.
  defile = kLargeurVisible + 2 * cadreX < largeurContenu;
  if (defile) {
    largeur = kLargeurVisible + 2 * cadreX;
    largeurClient = kLargeurVisible;
    hauteurClient = hauteurContenu + Metrique(platform::SM_CYHSCROLL);
  }
  // Placed from the figure's right edge inwards: x = 1000 and largeur = 308 give a left edge of
  // 682, and never less than 0.
  PlaceFenetreAvecLegende(this, std::max(0, x - largeur - 10), y + 5, largeurClient, hauteurClient + legende);
  if (defile) {
    // Comes after the placing, since the bar's position and range are computed from the window's
    // present size.
    CreeBarre();
    MetAJourPlage();
  } else {
    // Only a scrolling window may be resized.
    setFixedSize(size());
  }
}

TObjectInfoWindow* TObjectInfoWindow::Ouvre(TutorWindow* figure, int y, int x, std::string phrase, int genre) {
  auto* w = new TObjectInfoWindow(figure, y, x, std::move(phrase), genre);
  w->MakeWindow();
  // The window must be active for a later loss of activation to close it.
  w->activateWindow();
  return w;
}

int TObjectInfoWindow::PlageDefilement(int largeurClient) const {
  // Rounded so that the last position uncovers the right end: content 400 in a client area of 300
  // gives 115 / 15 = 7 steps, 105 pixels for the 100 hidden.
  return (largeurContenu - largeurClient + kPasDefilement) / kPasDefilement;
}

void TObjectInfoWindow::DemandeFermeture() {
  // Close and the loss of activation can both arrive before the figure reacts; the flag lets one
  // message through.
  if (fermetureDemandee_) return;
  fermetureDemandee_ = true;
  platform::PostMessage(fenetreFigure_, WM_INFOFERMEE, 0, 0);
}

// ---- Piloting step ----------------------------------------------------------------------------

TPilotWindow::TPilotWindow(TutorWindow* figure, int x, int y, double pas, int genre)
    : TutorWindow(figure, GenreFenetre::Enfant),
      genrePas(genre),
      texte(common::LimiteTexte(common::ChaineDeReel(pas))),
      fenetreFigure_(figure ? figure->hwnd() : platform::Hwnd()) {
  move(x, y);
  Dimensionne();
}

TPilotWindow* TPilotWindow::Ouvre(TutorWindow* figure, int x, int y, double pas, int genre) {
  auto* w = new TPilotWindow(figure, x, y, pas, genre);
  w->MakeWindow();
  // Focus brings the keys here, and losing it is what closes the box.
  platform::SetFocus(w->hwnd());
  return w;
}

void TPilotWindow::Dimensionne() {
  EtatTexte etat;
  scribano::SETFONTTAILLE(0);
  // One cell per character plus margins: "0.25" in cells of 8 by 16 gives 42 by 26.
  resize(scribano::LARG() * static_cast<int>(texte.size()) + 10, scribano::HAUT() + 10);
}

void TPilotWindow::ActualisePas(double pas) {
  std::string nouveau = common::LimiteTexte(common::ChaineDeReel(pas));
  // The comparison is made on the text, so a change too small to show causes no repaint. A new
  // genrePas therefore has to be repainted by the caller.
  if (nouveau == texte) return;
  const bool autreLongueur = nouveau.size() != texte.size();
  texte = std::move(nouveau);
  if (autreLongueur) Dimensionne();
  platform::InvalidateRect(hwnd(), nullptr, true);
}

void TPilotWindow::Transmet(unsigned message, Wparam touche) {
  // The message number travels in the high word, where TraiteFenetrePilotage takes it out again;
  // wParam carries the key or character. The key's own lParam is not passed on.
  platform::SendMessage(fenetreFigure_, WM_FENETREPILOTAGE, touche,
                        platform::MakeLong(kPilotageTransmet, static_cast<std::uint16_t>(message)));
}

Lresult TPilotWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  // The keys that change the step: '-' on a French keyboard's '6', the keypad's + and -, '+'.
  const bool plusMoins = wParam == '6' || wParam == platform::VK_ADD || wParam == platform::VK_SUBTRACT ||
                         wParam == platform::VK_OEM_PLUS;
  switch (message) {
    case platform::WM_PAINT: {
      platform::PaintStruct ps;
      const Hdc dc = platform::BeginPaint(hwnd(), &ps);
      platform::Rect r;
      platform::GetClientRect(hwnd(), &r);
      EtatTexte etat;
      scribano::SELECTFONTTAILLE(dc, 0);
      const bool rotation = genrePas == 1;
      scribano::EMESSSTYLEPAVE(dc, texte, 1, 1, r.right - 1, r.bottom - 1, rotation ? 1 : 14, rotation ? 14 : 0, 2);
      // The border.
      scribano::DESSINERECTANGLE(dc, 0, 0, r.right - 1, r.bottom - 1, 1, 0);
      platform::EndPaint(hwnd(), &ps);
      return 0;
    }
    case platform::WM_KEYDOWN:
    case platform::WM_CHAR: {
      // Key codes are judged on WM_KEYDOWN, characters on WM_CHAR, as a code and a character of
      // equal value mean different things.
      const bool garde = message == platform::WM_KEYDOWN ? plusMoins : wParam == '+' || wParam == '-';
      // The character typed by a key already sent is the same press: the figure would change
      // its step twice.
      const bool dejaEnvoye = message == platform::WM_CHAR && std::exchange(caractereAttendu_, false) && garde;
      if (message == platform::WM_KEYDOWN) caractereAttendu_ = plusMoins;
      if (dejaEnvoye) return 0;
      if (garde) {
        platform::SendMessage(fenetreFigure_, WM_FENETREPILOTAGE, wParam, kPilotagePlusMoins);
      } else {
        Transmet(message, wParam);
        // Taking the focus away raises WM_KILLFOCUS here, so a key that does not change the step
        // also closes the box.
        platform::SetFocus(fenetreFigure_);
      }
      return 0;
    }
    case platform::WM_KEYUP:
      if (!plusMoins) Transmet(platform::WM_KEYUP, wParam);
      return 0;
    case platform::WM_KILLFOCUS:
      platform::PostMessage(fenetreFigure_, WM_FENETREPILOTAGE, 0, kPilotageFermer);
      return 0;
    case platform::WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == platform::SC_CLOSE) {
        platform::PostMessage(fenetreFigure_, WM_FENETREPILOTAGE, 0, kPilotageFermer);
        return 0;
      }
      return DefaultProc(message, wParam, lParam);
    default: return DefaultProc(message, wParam, lParam);
  }
}

// ---- History ----------------------------------------------------------------------------------

THistoryWindow::THistoryWindow(TutorWindow* figure, std::string p, bool d)
    : TPictureWindow(figure), phrase(common::LimiteTexte(p)), derniere(d) {
  platform::SetWindowText(hwnd(), common::ChaineRessource(kTitreHistorique));
  // Must precede the placing: it sets hautBoutons, from which HauteurClient and the buttons'
  // positions are computed.
  DessinePhrase();
  const int legende = Metrique(platform::SM_CYCAPTION);
  const QPoint coin = figure ? figure->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  PlaceFenetreAvecLegende(this, coin.x() + 2, 2, 250, HauteurClient() + legende);
  boutonOk = new QPushButton(platform::ToQString(common::ChaineRessource(kBoutonOk).substr(0, 2)), this);
  boutonOk->setGeometry(4, hautBoutons, 30, hauteurBoutons);
  boutonOk->setDefault(true);
  QObject::connect(boutonOk, &QPushButton::clicked, boutonOk, [this] {
    // derniere is read at the click, so the same button advances at first and closes once
    // AfficheEtape has shown the last step.
    Envoie(0, derniere ? kHistoriqueFermer : kHistoriqueAvance);
  });
  // A history that opens on its last step never gets this button, hence the null test in
  // AfficheEtape.
  if (!derniere) {
    boutonAnnuler = new QPushButton(platform::ToQString(common::ChaineRessource(kBoutonAnnuler)), this);
    boutonAnnuler->setGeometry(38, hautBoutons, 60, hauteurBoutons);
    QObject::connect(boutonAnnuler, &QPushButton::clicked, boutonAnnuler,
                     [this] { Envoie(kHistoriqueAbandon, kHistoriqueFermer); });
  }
  CreeBarre();
  MetAJourPlage();
}

THistoryWindow* THistoryWindow::Ouvre(TutorWindow* figure, std::string phrase, bool derniere) {
  auto* w = new THistoryWindow(figure, std::move(phrase), derniere);
  w->MakeWindow();
  w->activateWindow();
  return w;
}

int THistoryWindow::HauteurClient() const {
  return hautBoutons + hauteurBoutons + Metrique(platform::SM_CYHSCROLL) + 4;
}

void THistoryWindow::DessinePhrase() {
  const Encombrement e = Mesure(phrase);
  hautBoutons = e.bas - e.haut + 6;
  largeurPhrase = std::max(e.largeur + 15, 120);
  hauteurFenetre = hautBoutons + hauteurBoutons + Metrique(platform::SM_CYCAPTION) +
                   2 * Metrique(platform::SM_CYFRAME) + Metrique(platform::SM_CYHSCROLL) + 4;
  // A phrase containing the kInterdit text is drawn in colour 4 instead of 1.
  couleurPhrase = phrase.find(common::ChaineRessource(kInterdit)) != std::string::npos ? 4 : 1;
  // Each step records a new picture, so the previous one is freed before its handle is
  // overwritten.
  if (image) platform::DeleteMetaFile(image);
  EtatTexte etat;
  const Hdc dc = platform::CreateMetaFile();
  DessinePhraseEn(dc, phrase, e, 5, couleurPhrase);
  scribano::SETTEXTECOUL(dc, etat.Couleur());
  image = platform::CloseMetaFile(dc);
  largeurContenu = largeurPhrase;
}

void THistoryWindow::AfficheEtape(std::string p, bool d) {
  phrase = common::LimiteTexte(p);
  derniere = d;
  // Recomputes hautBoutons and largeurPhrase, which the lines below use for the range, the height
  // and the buttons. A scroll position beyond the new range is brought back by the bar itself.
  DessinePhrase();
  MetAJourPlage();
  resize(width(), HauteurClient());
  boutonOk->move(4, hautBoutons);
  if (boutonAnnuler) {
    boutonAnnuler->move(38, hautBoutons);
    boutonAnnuler->setVisible(!derniere);
  }
  PlaceBarre();
  platform::InvalidateRect(hwnd(), nullptr, true);
}

int THistoryWindow::PlageDefilement(int largeurClient) const {
  // A phrase 400 wide in a client area of 250 gives 165 / 15 = 11 steps.
  return std::max(largeurPhrase - largeurClient + kPasDefilement, 0) / kPasDefilement;
}

void THistoryWindow::Envoie(Wparam wParam, Lparam lParam) {
  // Closing goes out once, while advancing may be asked again and again.
  if (lParam == kHistoriqueFermer) {
    if (fermetureDemandee_) return;
    fermetureDemandee_ = true;
  }
  platform::PostMessage(fenetreFigure_, WM_HISTORIQUE, wParam, lParam);
}

// Leaving before the last step counts as abandoning; at the last step it closes just as the OK
// button does.
void THistoryWindow::DemandeFermeture() { Envoie(derniere ? 0 : kHistoriqueAbandon, kHistoriqueFermer); }

}  // namespace velmaris

/*
 * Shows a recorded set of pictures in a popup window, one more page at each press of its button. A
 * click is posted as a command to the window, which advances its page count and has the view
 * reveal, repaint and if needed scroll to the new page. Closing by the button or by the caption
 * takes one path, which enables the main window again and notifies the parent. The view keeps a
 * reference to the page set and plays its metafiles at each paint, so the set must stay filled
 * while the window exists.
 */
#include "framework/base/page_sets.h"

#include <algorithm>
#include <cmath>

#include "framework/base/private_messages.h"
#include "framework/base/routines.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/metafile.h"
#include "platform/paint.h"
#include "platform/qt_text.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace {

using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

constexpr int kLargeurBouton = 62;
constexpr int kHauteurBouton = 20;
// Height the window gives up when the last page drops its button.
constexpr int kPerteSansBouton = 24;

}  // namespace

void CreeJeuPages(std::unique_ptr<TPageSet>& jeu) { jeu = std::make_unique<TPageSet>(); }

// Each handle is cleared after its deletion, so the set can be emptied twice or filled again.
void VideJeuPages(TPageSet& jeu) {
  for (platform::Hmetafile& image : jeu.Images) {
    if (image) platform::DeleteMetaFile(image);
    image = platform::Hmetafile();
  }
}

void LibereJeuPages(std::unique_ptr<TPageSet>& jeu) {
  if (!jeu) return;
  VideJeuPages(*jeu);
  jeu.reset();
}

// Converts the rows of the set to pixels once. Each page ends where the next begins, and the last
// ends at the total height: with lines of 16 pixels, tops at 0 and 10 and a total of 25, the pages
// span 0-160 and 160-400. A single page starts at 0 whatever its recorded top.
TPageView::TPageView(TPagedWindow& fenetre, int largeur, int hauteur, const TPageSet& jeu)
    : TutorWindow(&fenetre, GenreFenetre::Enfant), jeu_(jeu) {
  setGeometry(0, 0, largeur, hauteur);
  setFocusPolicy(Qt::NoFocus);
  const double L = scribano::HAUT();
  // The clamp keeps every index inside the arrays, and a count of 0 still gives one page.
  const int n = std::clamp<int>(jeu.NbPages, 1, kPagesMax);
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int haut = n == 1 ? 0 : Arrondi(L * jeu.HautPage[k]);
    const int bas = i + 1 < n ? Arrondi(L * jeu.HautPage[k + 1]) : Arrondi(L * jeu.HauteurTotale);
    Pages[k] = {0, haut, largeur, bas};
  }
  // The range covers page 1 only and grows as pages are revealed. Without scrolling defileur_
  // stays null, which the other methods test.
  if (jeu.Defilement)
    defileur_ = new TutorScroller(*this, scribano::LARG(), static_cast<int>(L), 150,
                                  PlageVerticale(1));
  show();
}

// The scroll range in lines up to the end of a page, counted from 1, with four lines added. With
// lines of 16, a page bottom at 400 and a window height of 300: (400 - 300 + 64) / 16 = 10.
int TPageView::PlageVerticale(int page) const {
  const int L = scribano::HAUT();
  return (Pages[static_cast<std::size_t>(page - 1)].bottom - jeu_.HauteurFenetre + 4 * L) / L;
}

void TPageView::RevelePageSuivante() {
  const int n = std::min<int>(PagesMontrees + 1, std::clamp<int>(jeu_.NbPages, 1, kPagesMax));
  if (n == PagesMontrees) return;
  // Raised before the repaint below, because Paint draws only the pages counted here.
  PagesMontrees = static_cast<std::uint8_t>(n);
  const platform::Rect& page = Pages[static_cast<std::size_t>(n - 1)];
  platform::Rect client;
  platform::GetClientRect(hwnd(), &client);
  if (!defileur_) {
    const platform::Rect bande{0, page.top, client.right, client.bottom};
    platform::InvalidateRect(hwnd(), &bande, true);
    platform::UpdateWindow(hwnd());
    return;
  }
  // Page rectangles are in unscrolled coordinates; subtracting the offset gives the band to
  // repaint in the client area.
  const int s = defileur_->Decalage().y;
  const double L = scribano::HAUT();
  const platform::Rect bande{0, page.top - s, client.right, Arrondi(L * jeu_.HauteurTotale) - s};
  platform::InvalidateRect(hwnd(), &bande, true);
  platform::UpdateWindow(hwnd());
  // The range grows before the scroll, since the new page may lie beyond the old end.
  defileur_->SetRange(150, PlageVerticale(n));
  // Scrolls only when no part of the new page is in view, and then to two rows above its top,
  // never before row 0: top 10 gives 8, top 1 gives 0.
  if (!RectanglesSeCoupent(defileur_->VersClient(page), client)) {
    const double ligne = std::max(jeu_.HautPage[static_cast<std::size_t>(n - 1)] - 2, 0.0);
    defileur_->ScrollTo(defileur_->XPos, Arrondi(ligne));
  }
}

void TPageView::Paint() {
  platform::PaintStruct ps;
  const platform::Hdc dc = platform::BeginPaint(hwnd(), &ps);
  platform::FillRect(dc, ps.paint,
                     static_cast<platform::Hbrush>(platform::GetStockObject(platform::WHITE_BRUSH)));
  const platform::Point d = defileur_ ? defileur_->Decalage() : platform::Point{};
  for (int i = 0; i < PagesMontrees && i < kPagesMax; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const platform::Hmetafile image = jeu_.Images[k];
    const platform::Rect ici{Pages[k].left - d.x, Pages[k].top - d.y, Pages[k].right - d.x,
                             Pages[k].bottom - d.y};
    if (!image || !RectanglesSeCoupent(ici, ps.paint)) continue;
    // The state is saved around each playback, as a metafile may change the pen, font or origin.
    // All pages share one shifted origin, so each picture must be recorded at its place in the
    // whole set, not from its own top.
    const int etat = platform::SaveDC(dc);
    platform::SetViewportOrg(dc, -d.x, -d.y);
    platform::PlayMetaFile(dc, image);
    platform::RestoreDC(dc, etat);
  }
  platform::EndPaint(hwnd(), &ps);
}

Lresult TPageView::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_PAINT:
      Paint();
      return 0;
    case platform::WM_VSCROLL:
      if (defileur_) defileur_->VScroll(wParam, lParam);
      return 0;
    default:
      return DefaultProc(message, wParam, lParam);
  }
}

TPagedWindow::TPagedWindow(TutorWindow* parent, std::string_view legende,
                           std::uint8_t codeFermeture, const TPageSet& jeu)
    : TutorWindow(parent, GenreFenetre::Popup),
      NbPages(std::clamp<std::uint8_t>(jeu.NbPages, 1, kPagesMax)),
      FinFermer(jeu.FinFermer),
      CodeFermeture(codeFermeture),
      Modale(jeu.Modale),
      parent_(parent) {
  platform::SetWindowText(hwnd(), legende);
  const platform::Point origine = OrigineClient(parent);
  PlaceFenetreAvecLegende(this, origine.x + jeu.DecalageX, origine.y + jeu.DecalageY,
                          jeu.LargeurFenetre, jeu.HauteurFenetre);

  // Top of the button, measured up from the window's full height: with 300, a caption of 20 and a
  // border of 1, it is 300 - 20 - 1 - 2 - 20 = 257, and the view gets 255.
  int bh = jeu.HauteurFenetre - platform::GetSystemMetrics(platform::SM_CYCAPTION) -
           platform::GetSystemMetrics(platform::SM_CYBORDER) - 2 - kHauteurBouton;
  // Several pages start with "Suite" whatever FinFermer says; it decides the button's fate on the
  // last page only.
  const char* legendeBouton = NbPages > 1 ? "Suite" : FinFermer ? "Fermer" : nullptr;
  if (legendeBouton) {
    bouton_ = new QPushButton(QString::fromLatin1(legendeBouton), this);
    bouton_->setGeometry(jeu.LargeurFenetre - platform::GetSystemMetrics(platform::SM_CXBORDER) -
                             kLargeurBouton - 6,
                         bh, kLargeurBouton, kHauteurBouton);
    bouton_->setDefault(true);
    bouton_->setAutoDefault(true);
    // Posted, so that the window may lose its button, or close, once the click is over. The
    // low word names the control, as a control's handle would.
    const platform::Hwnd soi = hwnd();
    connect(bouton_, &QPushButton::clicked, this, [soi] {
      platform::PostMessage(soi, platform::WM_COMMAND, kIdBoutonPages,
                            platform::MakeLong(kIdBoutonPages, 0));
    });
  } else {
    // Gives the view the button's 20 pixels and the 2 below it.
    bh += 22;
  }
  if (jeu.Defilement && bouton_) {
    separateur_ = new QWidget(this);
    // One black row directly under the view, which is bh - 2 high.
    separateur_->setGeometry(0, bh - 2, jeu.LargeurFenetre, 1);
    separateur_->setAutoFillBackground(true);
    QPalette p = separateur_->palette();
    p.setColor(QPalette::Window, Qt::black);
    separateur_->setPalette(p);
  }
  vue_ = new TPageView(*this, jeu.LargeurFenetre, bh - 2, jeu);
}

TPagedWindow::~TPagedWindow() {
  if (platform::Hwnd h = hwnd()) platform::DestroyWindow(h);
}

// The main window stays disabled until Ferme enables it again, so a modal window has to be closed
// through there.
void TPagedWindow::SetupWindow() {
  if (bouton_) bouton_->setFocus(Qt::OtherFocusReason);
  if (Modale)
    if (TutorWindow* principale = FenetrePrincipale()) EnableWindow(principale, false);
}

Lresult TPagedWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_SYSCOMMAND:
      // The system uses the low four bits of wParam itself, so they are masked off before the
      // comparison: 0xF063 still counts as SC_CLOSE, 0xF060.
      if ((wParam & 0xFFF0) != platform::SC_CLOSE) return DefaultProc(message, wParam, lParam);
      Ferme();
      return 0;
    case platform::WM_CLOSE:
      // The parent disposes the window; it never closes itself.
      Ferme();
      return 0;
    default:
      return DefaultProc(message, wParam, lParam);
  }
}

std::optional<Lresult> TPagedWindow::Commande(unsigned id, Lparam) {
  if (id != kIdBoutonPages) return std::nullopt;
  PageSuivante();
  return 0;
}

// With three pages, two clicks reveal pages 2 and 3, and a third closes the window if the button
// remains as "Fermer". If the button was removed, a click still waiting in the queue finds bouton_
// null and does nothing; the caption then closes the window.
void TPagedWindow::PageSuivante() {
  if (PageCourante >= NbPages) {
    if (bouton_) Ferme();
    return;
  }
  ++PageCourante;
  if (PageCourante == NbPages) {
    if (FinFermer) {
      if (bouton_) bouton_->setText(QStringLiteral("Fermer"));
    } else {
      // The QPointers turn null with these deletions, which later tests of bouton_ rely on.
      delete bouton_.data();
      delete separateur_.data();
      resize(width(), height() - kPerteSansBouton);
    }
  }
  vue_->RevelePageSuivante();
}

// Everything needed after the message is copied to locals, and the main window is enabled before
// it is sent, while Modale can still be read. Without a parent nobody would dispose of the window,
// so it destroys itself.
void TPagedWindow::Ferme() {
  // The parent may dispose of this window at once: nothing of it is touched afterwards.
  const platform::Hwnd parent = parent_ ? parent_->hwnd() : platform::Hwnd();
  const std::uint8_t code = CodeFermeture;
  if (Modale)
    if (TutorWindow* principale = FenetrePrincipale()) EnableWindow(principale, true);
  if (!parent) {
    platform::DestroyWindow(hwnd());
    return;
  }
  platform::SendMessage(parent, WM_PAGESFERMEES, code, 0);
  // The focus was in this window: it goes back to the parent, as the system gives it back to
  // the owner of a closed popup, so that the menus' commands reach the module again.
  if (platform::IsWindow(parent) && !platform::GetFocus()) platform::SetFocus(parent);
}

// The pointer returned is good only until the parent disposes of the window on WM_PAGESFERMEES.
TPagedWindow* OuvreFenetrePages(TutorWindow* parent, std::string_view legende,
                                std::uint8_t codeFermeture, const TPageSet& jeu) {
  auto* fenetre = new TPagedWindow(parent, legende, codeFermeture, jeu);
  fenetre->MakeWindow();
  return fenetre;
}

}  // namespace velmaris

/*
 * Builds a toolbar from a resource, docks it on one side of its parent and turns clicks on its
 * buttons into commands. LitDescriptionOutils creates the tools in order, moving a running
 * position that depends on the side; Place later fits the bar into the rectangle the parent offers
 * and takes its strip from it. A press picks one tool, which receives the moves and the release
 * until it lets go of the mouse. The buttons share one grey pen, made on first use.
 */
#include "framework/program/toolbar.h"

#include <algorithm>

#include "framework/base/private_messages.h"
#include "framework/base/program_resources.h"
#include "platform/cursor.h"
#include "platform/gdi.h"
#include "platform/paint.h"

namespace velmaris {
namespace {

using platform::Hdc;
using platform::Lparam;
using platform::Lresult;
using platform::Point;
using platform::Rect;
using platform::Wparam;

platform::Hpen& StyloGris() {
  static platform::Hpen stylo;
  return stylo;
}

// Made again on demand if a bar still draws after LibereObjetsBarres, which empties the handle as
// well as deleting the pen.
platform::Hpen Gris() {
  if (!StyloGris()) StyloGris() = platform::CreatePen(platform::PS_SOLID, 1, platform::Rgb(128, 128, 128));
  return StyloGris();
}

// The casts keep the sign: under mouse capture a point left of or above the bar is negative, and
// 0xFFFB must read as -5, not 65531.
Point PointDe(Lparam l) {
  return {static_cast<std::int16_t>(platform::LoWord(l)), static_cast<std::int16_t>(platform::HiWord(l))};
}

// Needs at least one point, since the first is read unchecked. LineTo leaves out its end point, so
// the last point given is not drawn.
void Ligne(Hdc dc, std::initializer_list<Point> points) {
  auto it = points.begin();
  platform::MoveTo(dc, it->x, it->y);
  for (++it; it != points.end(); ++it) platform::LineTo(dc, it->x, it->y);
}

}  // namespace

void CreeObjetsBarres() { Gris(); }

void LibereObjetsBarres() {
  if (StyloGris()) platform::DeleteObject(StyloGris());
  StyloGris() = platform::Hpen();
}

TToolButton::TToolButton(TToolbar& barre, int x, int y, std::uint16_t commande,
                         std::uint16_t idBitmap, bool droiteAGauche)
    : TTool(barre, commande, kGenreBouton),
      Bitmap(ChargeBitmap(idBitmap)),
      IdBitmap(idBitmap),
      DroiteAGauche(droiteAGauche ? 1 : 0) {
  platform::BitmapInfo info{};
  if (Bitmap && platform::GetObject(Bitmap, &info)) {
    LargeurBitmap = info.width;
    HauteurBitmap = info.height;
  }
  FixePosition(x, y);
}

TToolButton::~TToolButton() {
  // A button destroyed in mid-press still holds the capture and two device contexts.
  if (Suivi) Libere();
  if (Bitmap) platform::DeleteObject(Bitmap);
}

// Two pixels of edge surround the bitmap on each side. From right to left x is the right edge: a
// 24 pixel bitmap at x = 100 covers 72 to 100, otherwise 100 to 128.
void TToolButton::FixePosition(int x, int y) {
  const int l = LargeurBitmap + 4, h = HauteurBitmap + 4;
  Rectangle = DroiteAGauche ? Rect{x - l, y, x, y + h} : Rect{x, y, x + l, y + h};
}

bool TToolButton::Dedans(Point p) const {
  return p.x >= Rectangle.left && p.x < Rectangle.right && p.y >= Rectangle.top &&
         p.y < Rectangle.bottom;
}

// An inactive button refuses the press here; once a press is under way, tracking uses Dedans
// alone.
bool TToolButton::ContientPoint(Point p) const { return Actif && Dedans(p); }

void TToolButton::DessineOutil(Hdc dc, Hdc memoire) {
  const auto [L, T, R, B] = Rectangle;
  const platform::Hgdiobj styloAvant = platform::SelectObject(dc, platform::GetStockObject(platform::BLACK_PEN));
  const platform::Hgdiobj brosseAvant =
      platform::SelectObject(dc, platform::GetStockObject(platform::LTGRAY_BRUSH));
  // Rectangle excludes its right and bottom limits, so the + 1 puts the border on column R and row
  // B themselves.
  platform::Rectangle(dc, L, T, R + 1, B + 1);
  int decalage = 2;
  if (!Enfonce) {
    platform::SelectObject(dc, platform::GetStockObject(platform::WHITE_PEN));
    Ligne(dc, {{L + 1, B - 1}, {L + 1, T + 1}, {R - 1, T + 1}});
    platform::SelectObject(dc, Gris());
    Ligne(dc, {{R - 1, T + 1}, {R - 1, B - 1}, {L + 1, B - 1}});
  } else {
    platform::SelectObject(dc, Gris());
    // Pressed, only the top and left edges are shaded, and the picture moves one pixel right and
    // down.
    Ligne(dc, {{L + 1, B - 1}, {L + 1, T + 1}, {R, T + 1}});
    decalage = 3;
  }
  if (Actif && Bitmap) {
    const platform::Hgdiobj avant = platform::SelectObject(memoire, Bitmap);
    platform::BitBlt(dc, L + decalage, T + decalage, LargeurBitmap, HauteurBitmap, memoire, 0, 0,
                     platform::SRCCOPY);
    platform::SelectObject(memoire, avant);
  } else if (!Actif) {
    // An inactive button shows a white block in place of its picture.
    const Rect zone{L + decalage, T + decalage, L + decalage + LargeurBitmap,
                    T + decalage + HauteurBitmap};
    platform::FillRect(dc, zone, platform::GetStockObject(platform::WHITE_BRUSH));
  }
  platform::SelectObject(dc, styloAvant);
  platform::SelectObject(dc, brosseAvant);
}

// The contexts exist only from press to release. Outside that span nothing is drawn here and the
// new look waits for the bar's next paint.
void TToolButton::Dessine() {
  if (dcFenetre_ && dcMemoire_) DessineOutil(dcFenetre_, dcMemoire_);
}

void TToolButton::MontreEnfonce() {
  if (!Actif || Enfonce) return;
  Enfonce = 1;
  Dessine();
}

void TToolButton::MontreRelache() {
  if (!Enfonce) return;
  Enfonce = 0;
  Dessine();
}

void TToolButton::AppuieSouris(Point p) {
  // The contexts must exist before MontreEnfonce draws, and Enfonce must be 0 or it would return
  // without drawing.
  dcFenetre_ = platform::GetDC(Barre.hwnd());
  dcMemoire_ = platform::CreateCompatibleDC(dcFenetre_);
  Enfonce = 0;
  Suivi = 1;
  platform::SetCapture(Barre.hwnd());
  if (Dedans(p)) MontreEnfonce();
}

void TToolButton::DeplaceSouris(Point p) {
  if (Dedans(p))
    MontreEnfonce();
  else
    MontreRelache();
}

bool TToolButton::RelacheSouris(platform::Hwnd parent, Point p) {
  // Letting go outside the button cancels the click. MontreRelache comes before Libere because it
  // draws with the contexts Libere frees. The command goes in wParam, the bitmap id in the high
  // word of lParam.
  if (Dedans(p)) {
    MontreRelache();
    platform::PostMessage(parent, platform::WM_COMMAND, Commande, platform::MakeLong(0, IdBitmap));
  }
  Libere();
  return true;
}

void TToolButton::Libere() {
  platform::ReleaseCapture();
  Suivi = 0;
  if (dcMemoire_) platform::DeleteDC(dcMemoire_);
  if (dcFenetre_) platform::ReleaseDC(Barre.hwnd(), dcFenetre_);
  dcMemoire_ = Hdc();
  dcFenetre_ = Hdc();
}

void TToolButton::FixeEtat(std::uint8_t etat) {
  // Invalidating before the change is harmless: the painting comes later and reads the new state.
  if (etat != Actif && Barre.hwnd()) platform::InvalidateRect(Barre.hwnd(), &Rectangle, false);
  Actif = etat;
}

TToolbar::TToolbar(TutorWindow* parent, std::string_view ressource, std::int16_t cote,
                   const common::EnsembleOctets& caches)
    : TutorWindow(parent, GenreFenetre::Enfant), NomRessource(ressource), Cote(cote), Caches(caches) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The bar has no keys of its own: a click on it leaves the focus to the main window, which
  // hands it back to the module's figure window.
  setFocusPolicy(Qt::NoFocus);
  move(-1, -1);
  LitDescriptionOutils();
  Largeur += 8;
  Hauteur += 8;
  resize(Largeur, Hauteur);
}

TToolbar::~TToolbar() {
  if (platform::Hwnd h = hwnd()) platform::DestroyWindow(h);
  OutilCapture = nullptr;
  Outils.clear();
}

std::unique_ptr<TTool> TToolbar::CreeOutil(int, int x, int y, std::uint16_t idBitmap,
                                           std::uint16_t commandeOuTaille, bool droiteAGauche) {
  // Bitmap id 0 marks a gap, and the second word is then its size instead of a command.
  if (idBitmap == 0) return std::make_unique<TToolSpacer>(*this, commandeOuTaille);
  return std::make_unique<TToolButton>(*this, x, y, commandeOuTaille, idBitmap, droiteAGauche);
}

void TToolbar::FixeEtatOutil(std::uint16_t commande, std::uint8_t etat) {
  for (auto& outil : Outils) {
    // Only the first tool with this command changes; an unknown command does nothing.
    if (outil->APourCommande(commande)) {
      outil->FixeEtat(etat);
      return;
    }
  }
}

Point TToolbar::PositionDepart() const {
  // The bottom bar is laid from its right end, so Largeur must be right before this is called.
  return Cote == kCoteBas ? Point{Largeur - 2, 2} : Point{2, 2};
}

// Moves along the bar by the tool's size and widens the bar across it to fit the largest tool. The
// bar's length is not added up here. With tools 28 high on a vertical side, y goes 2, 30, 58.
void TToolbar::AvancePlacement(int, Point& position, const TTool& outil) {
  const int w = outil.DonneLargeur(), h = outil.DonneHauteur();
  switch (Cote) {
    case kCoteHaut:
      position.x += w;
      Hauteur = std::max(Hauteur, h);
      break;
    case kCoteBas:
      position.x -= w;
      Hauteur = std::max(Hauteur, h);
      break;
    default:
      position.y += h;
      Largeur = std::max(Largeur, w);
      break;
  }
}

// Undoes the move of AvancePlacement but not the growth of Largeur or Hauteur.
void TToolbar::ReculePlacement(int, Point& position, const TTool& outil) {
  switch (Cote) {
    case kCoteHaut:
      position.x -= outil.DonneLargeur();
      break;
    case kCoteBas:
      position.x += outil.DonneLargeur();
      break;
    default:
      position.y -= outil.DonneHauteur();
      break;
  }
}

void TToolbar::LitDescriptionOutils() {
  const auto octets = ChargeRessource("ToolBarData", NomRessource);
  if (!octets) {
    Statut = kStatutEnfantInvalide;
    return;
  }
  const std::vector<std::uint8_t>& d = *octets;
  // Reads a little-endian word without a bounds check; the size tests around its calls must stay
  // ahead of them.
  auto mot = [&d](std::size_t i) -> std::uint16_t {
    return static_cast<std::uint16_t>(d[i] | (d[i + 1] << 8));
  };
  if (d.size() < 2) return;
  Point position = PositionDepart();
  const int n = mot(0);
  for (int i = 1; i <= n; ++i) {
    // Two bytes of count, then four per tool: the third tool's words start at byte 10.
    const std::size_t k = 2 + 4 * static_cast<std::size_t>(i - 1);
    if (k + 4 > d.size()) break;  // a shorter resource than its count says ends here
    const std::uint16_t idBitmap = mot(k), second = mot(k + 2);
    std::unique_ptr<TTool> outil =
        CreeOutil(i, position.x, position.y, idBitmap, second, Cote == kCoteBas);
    if (!outil) continue;
    AvancePlacement(i, position, *outil);
    // The real button is made first because its width sizes the gap that replaces it, and the
    // position has already moved past it. The set holds 256 numbers, so only the low byte of the
    // id counts: 300 is looked up as 44.
    if (idBitmap != 0 && Caches.test(idBitmap & 0xFF))
      outil = CreeOutil(i, 0, 0, 0, static_cast<std::uint16_t>(outil->DonneLargeur()), false);
    Outils.push_back(std::move(outil));
  }
}

void TToolbar::Dimensionne() {
  Largeur += 8;
  Hauteur += 8;
  resize(Largeur, Hauteur);
}

void TToolbar::PlaceSurCote(std::int16_t cote) {
  Cote = cote;
  // Restarts the measure, so the old side's size does not linger. On the bottom side the start is
  // then x = 3, and the tools run left of it until Place lays them out from the real width.
  Largeur = 5;
  Hauteur = 5;
  Point position = PositionDepart();
  int i = 0;
  for (auto& outil : Outils) {
    outil->FixePosition(position.x, position.y);
    AvancePlacement(++i, position, *outil);
  }
  Dimensionne();
}

void TToolbar::ChangeBoutonsCaches(const common::EnsembleOctets& caches) {
  if (caches == Caches) return;
  // Cleared before the tools, or it would point at a destroyed one. States given by FixeEtatOutil
  // go with the old tools.
  OutilCapture = nullptr;
  Outils.clear();
  Caches = caches;
  // On the bottom side the tools are laid from the bar's present right edge.
  Largeur = width();
  LitDescriptionOutils();
  // Reading the tools may have changed both measures; the window itself keeps its size.
  Largeur = width();
  Hauteur = height();
  if (hwnd()) platform::InvalidateRect(hwnd(), nullptr, true);
}

void TToolbar::Place(Wparam deplace, Rect& r) {
  // The bar's rectangle in the parent's client area, as Qt holds it even before it shows.
  const QRect g = geometry();
  const Rect b{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
  const int hb = b.bottom - b.top, wb = b.right - b.left;
  if (Cote == kCoteHaut || Cote == kCoteBas) {
    const int haut = Cote == kCoteHaut ? r.top - 1 : r.bottom - hb;
    const Rect n{r.left - 1, haut, r.right, haut + hb};
    if (deplace == 1 && Cote == kCoteBas) {
      // Tools hang from the right edge, so a new width shifts each of them and the whole bar is
      // repainted.
      Point position{n.right - n.left - 2, 2};
      int i = 0;
      for (auto& outil : Outils) {
        outil->FixePosition(position.x, position.y);
        AvancePlacement(++i, position, *outil);
      }
      platform::MoveWindow(hwnd(), n.left, n.top, n.right - n.left, n.bottom - n.top, false);
      platform::InvalidateRect(hwnd(), nullptr, true);
    } else if (deplace == 1) {
      if (b.right != r.right)
        platform::MoveWindow(hwnd(), n.left, n.top, n.right - n.left, n.bottom - n.top, false);
      if (n.left != b.left || n.top != b.top) {
        platform::InvalidateRect(hwnd(), nullptr, true);
      } else if (n.right > b.right) {
        // The origin has not moved, so only the added strip needs painting, from one pixel before
        // the old edge: going from 500 to 641 wide repaints 499 to 641.
        const Rect bande{b.right - b.left - 1, -2, n.right - n.left, hb};
        platform::InvalidateRect(hwnd(), &bande, true);
      }
    }
    if (Cote == kCoteHaut)
      r.top = n.bottom;
    else
      r.bottom = n.top;
  } else {
    const int gauche = Cote == kCoteGauche ? r.left - 1 : r.right - wb + 1;
    const Rect n{gauche, r.top - 1, gauche + wb, r.bottom};
    if (deplace == 1) {
      if (b.bottom != r.bottom)
        platform::MoveWindow(hwnd(), n.left, n.top, n.right - n.left, n.bottom - n.top + 1, false);
      if (n.left != b.left || n.top != b.top) {
        platform::InvalidateRect(hwnd(), nullptr, true);
      } else if (n.bottom > b.bottom) {
        const Rect bande{-2, b.bottom - b.top - 1, wb, n.bottom - n.top};
        platform::InvalidateRect(hwnd(), &bande, true);
      }
    }
    if (Cote == kCoteGauche)
      r.left = n.right;
    else
      r.right = n.left;
  }
  // Laying out the tools may have altered these, so they are read back from the window.
  Largeur = width();
  Hauteur = height();
}

void TToolbar::Paint() {
  platform::PaintStruct ps;
  const Hdc dc = platform::BeginPaint(hwnd(), &ps);
  platform::FillRect(dc, ps.paint, platform::GetStockObject(platform::LTGRAY_BRUSH));
  const platform::Hgdiobj avant = platform::SelectObject(dc, platform::GetStockObject(platform::WHITE_PEN));
  platform::MoveTo(dc, 0, 0);
  platform::LineTo(dc, width() + 1, 0);
  platform::SelectObject(dc, avant);
  const Hdc memoire = platform::CreateCompatibleDC(dc);
  // One memory context serves the tools in turn; each button puts the former bitmap back before
  // the next draws.
  for (auto& outil : Outils) outil->DessineOutil(dc, memoire);
  platform::DeleteDC(memoire);
  platform::EndPaint(hwnd(), &ps);
}

Lresult TToolbar::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_PAINT:
      Paint();
      return 0;
    // The bar's class takes no double clicks: the second press of one is a press.
    case platform::WM_LBUTTONDOWN:
    case platform::WM_LBUTTONDBLCLK: {
      const Point p = PointDe(lParam);
      // A press on a gap or an inactive button leaves this null, and the moves and release that
      // follow are ignored.
      OutilCapture = nullptr;
      for (auto& outil : Outils) {
        if (outil->ContientPoint(p)) {
          OutilCapture = outil.get();
          break;
        }
      }
      if (OutilCapture) OutilCapture->AppuieSouris(p);
      return 0;
    }
    case platform::WM_MOUSEMOVE:
      if (OutilCapture) OutilCapture->DeplaceSouris(PointDe(lParam));
      return 0;
    case platform::WM_LBUTTONUP:
      if (OutilCapture && OutilCapture->RelacheSouris(platform::GetParent(hwnd()), PointDe(lParam)))
        OutilCapture = nullptr;
      return 0;
    case WM_PLACEBARRE:
      // lParam lends a rectangle that Place edits directly; without one the message does nothing.
      if (auto* r = RecordPrete<Rect>(lParam)) Place(wParam, *r);
      return 0;
    default:
      return DefaultProc(message, wParam, lParam);
  }
}

}  // namespace velmaris

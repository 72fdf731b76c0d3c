/*
 * Draws a tall, narrow style palette and turns clicks and keys into WM_COMMAND messages for the
 * figure window; it applies no style itself. One cell index, 0 to 38, ties the tables together: it
 * gives the style code to send, the picture to draw, the rectangle to hit and the neighbour for
 * each arrow key. Mouse and arrow keys meet in ChoisitCellule, buttons, Enter and Escape in
 * Appuie, and both send through Envoie. celluleCourante and etatClavier hold the chosen cell and
 * the keyboard's place, and Peint redraws everything from them. The constructor must lay out the
 * rectangles before anything is painted or hit.
 */
#include "framework/figure_host/style_palette.h"

#include <algorithm>
#include <cmath>

#include "common/colours.h"
#include "common/resource_texts.h"
#include "framework/base/private_messages.h"
#include "framework/base/program_strings.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/paint.h"
#include "platform/qt_text.h"

namespace velmaris {
namespace {

using namespace texte;

using platform::ColorRef;
using platform::Hdc;
using platform::Lparam;
using platform::Lresult;
using platform::Rect;
using platform::Wparam;

constexpr int kLargeur = 98;
// Height without the caption, which the constructor adds. The buttons and the preview are measured
// up from this value, but cells and headings have fixed y values, so changing it moves only the
// former.
constexpr int kHauteurClient = 368;
constexpr int kNavy = 11;

// The first 16 cells are the colour indices 0 to 15 in display order. From 16 on the code equals
// the cell number, except that cells 33, 34 and 35 hold codes 35, 33 and 34. Code tests and cell
// tests are therefore not interchangeable.
constexpr std::array<std::uint8_t, kNombreCellules> kCodes = {
    15, 0,  6,  7,  5,  13, 4,  10, 3,  12, 1,  11, 14, 8,  2,  9,  16, 17, 18, 19,
    20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 35, 33, 34, 36, 37, 38};

// Where each cell stands on the grid of the arrow keys: row, column.
struct Place {
  int ligne, colonne;
};
// Expects a cell from 0 to 38. Cell 22 is twice as high as its neighbours and stands beside rows 4
// and 5; it is filed under row 4, column 3, so row 5 has only three places and the last entries of
// its arrow table are never looked up.
constexpr Place PlaceCellule(int c) {
  if (c < 16) return {c / 4, c % 4};
  if (c <= 18) return {4, c - 16};
  if (c <= 21) return {5, c - 19};
  if (c == 22) return {4, 3};
  if (c <= 26) return {6, c - 23};
  if (c <= 30) return {7, c - 27};
  if (c <= 33) return {8, c - 31};
  if (c <= 36) return {9, c - 34};
  return {10, c - 37};
}

// The cell reached from each place: Down, Up, Left, Right, by row then column.
constexpr int kFleches[11][4][4] = {
    {{4, 5, 6, 7}, {37, 37, 38, 38}, {3, 0, 1, 2}, {1, 2, 3, 0}},
    {{8, 9, 10, 11}, {0, 1, 2, 3}, {7, 4, 5, 6}, {5, 6, 7, 4}},
    {{12, 13, 14, 15}, {4, 5, 6, 7}, {11, 8, 9, 10}, {9, 10, 11, 8}},
    {{16, 17, 18, 22}, {8, 9, 10, 11}, {15, 12, 13, 14}, {13, 14, 15, 12}},
    {{19, 20, 21, 26}, {12, 13, 14, 15}, {22, 16, 17, 18}, {17, 18, 22, 16}},
    {{23, 24, 25, 26}, {16, 17, 18, 15}, {22, 19, 20, 21}, {20, 21, 22, 19}},
    {{27, 28, 29, 30}, {19, 20, 21, 22}, {26, 23, 24, 25}, {24, 25, 26, 23}},
    {{31, 32, 33, 33}, {23, 24, 25, 26}, {30, 27, 28, 29}, {28, 29, 30, 27}},
    {{34, 35, 36, 36}, {27, 28, 29, 30}, {33, 31, 32, 32}, {32, 33, 31, 31}},
    {{37, 37, 38, 38}, {31, 32, 33, 33}, {36, 34, 35, 35}, {35, 36, 34, 34}},
    {{0, 1, 2, 3}, {34, 35, 36, 36}, {38, 37, 37, 37}, {38, 37, 37, 37}},
};

Rect Boite(int x, int y, int largeur, int hauteur) { return {x, y, x + largeur, y + hauteur}; }

// Right and bottom edges are outside, so touching cells never both match, and an empty rectangle
// matches no point.
bool Dans(const Rect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

ColorRef Couleur(int indice) { return common::CouleurRVB(indice); }

// ---- Strokes: every pen and brush lives for one stroke only ---------------------------------

void Pave(Hdc dc, const Rect& r, ColorRef couleur) {
  // FillRect takes the brush directly, so nothing has to be selected into dc or restored before
  // the delete.
  const platform::Hbrush brosse = platform::CreateSolidBrush(couleur);
  platform::FillRect(dc, r, brosse);
  platform::DeleteObject(brosse);
}

// The end point itself is not drawn, as usual with LineTo; callers that want a symmetrical stroke
// pass an end one pixel further.
void Trait(Hdc dc, int x1, int y1, int x2, int y2, int epaisseur, ColorRef couleur) {
  const platform::Hpen stylo = platform::CreatePen(platform::PS_SOLID, epaisseur, couleur);
  const platform::Hgdiobj avant = platform::SelectObject(dc, stylo);
  platform::MoveTo(dc, x1, y1);
  platform::LineTo(dc, x2, y2);
  // The former pen must go back first: a GDI object should not be deleted while a device context
  // still holds it.
  platform::SelectObject(dc, avant);
  platform::DeleteObject(stylo);
}

// A horizontal line of dots as wide as they are thick, one gap of that width between them.
void Pointilles(Hdc dc, int x1, int x2, int y, int epaisseur, ColorRef couleur) {
  // A dot that would pass x2 is dropped, not cut. In cell 25 the line runs from 52 to 69 with
  // thickness 2, giving dots at 52, 56, 60 and 64; one at 68 would end at 70.
  for (int x = x1; x + epaisseur <= x2; x += 2 * epaisseur)
    Pave(dc, Boite(x, y - epaisseur / 2, epaisseur, epaisseur), couleur);
}

void Cadre(Hdc dc, const Rect& r, ColorRef couleur) {
  const platform::Hpen stylo = platform::CreatePen(platform::PS_SOLID, 1, couleur);
  const platform::Hgdiobj avantStylo = platform::SelectObject(dc, stylo);
  // Rectangle also fills its inside with the selected brush; the null brush keeps what was painted
  // there. Stock objects are not deleted.
  const platform::Hgdiobj avantBrosse = platform::SelectObject(dc, platform::GetStockObject(platform::NULL_BRUSH));
  platform::Rectangle(dc, r.left, r.top, r.right, r.bottom);
  platform::SelectObject(dc, avantBrosse);
  platform::SelectObject(dc, avantStylo);
  platform::DeleteObject(stylo);
}

void Disque(Hdc dc, int cx, int cy, int rayon, ColorRef couleur) {
  const platform::Hbrush brosse = platform::CreateSolidBrush(couleur);
  const platform::Hgdiobj avantBrosse = platform::SelectObject(dc, brosse);
  const platform::Hgdiobj avantStylo = platform::SelectObject(dc, platform::GetStockObject(platform::NULL_PEN));
  // The box excludes its right and bottom edges, so the + 1 centres it on cx, cy: radius 3 gives a
  // box 7 pixels wide. The null pen leaves the disc without an outline.
  platform::Ellipse(dc, cx - rayon, cy - rayon, cx + rayon + 1, cy + rayon + 1);
  platform::SelectObject(dc, avantStylo);
  platform::SelectObject(dc, avantBrosse);
  platform::DeleteObject(brosse);
}

// Only the hatch lines are painted, because Peint sets the background mode to TRANSPARENT; the
// ground must be laid before, as DessineCellule does.
void Hachures(Hdc dc, const Rect& r, int hachure) {
  const platform::Hbrush brosse = platform::CreateHatchBrush(hachure, Couleur(kNavy));
  platform::FillRect(dc, r, brosse);
  platform::DeleteObject(brosse);
}

// The caller owns the font and must delete it after selecting another one. Fixed pitch and an
// explicit width let the callers compute text widths by multiplication instead of measuring.
platform::Hfont Police(int hauteur, int largeur) {
  platform::LogFont f;
  f.height = hauteur;
  f.width = largeur;
  f.weight = 500;
  f.pitch_and_family = platform::FIXED_PITCH;
  platform::SetFaceName(f, "CourierNew");
  return platform::CreateFontIndirect(f);
}

// Uses whatever font and background mode dc holds at the time, so the caller selects them first.
void Texte(Hdc dc, int x, int y, std::string_view texte, ColorRef couleur) {
  platform::SetTextColor(dc, couleur);
  platform::TextOut(dc, x, y, texte);
}

// A text centred in a rectangle, in a fixed font of the cell width given.
void TexteCentre(Hdc dc, const Rect& r, int y, std::string_view texte, int largeurCar, ColorRef couleur) {
  // largeurCar must match the width of the font selected in dc, and each byte counts as one
  // character. "NO" at width 8 in cell 31, which spans x 1 to 31, takes 16 pixels and starts at
  // (32 - 16) / 2 = 8.
  const int l = static_cast<int>(texte.size()) * largeurCar;
  Texte(dc, (r.left + r.right - l) / 2, y, texte, couleur);
}

// A point mark: 1 fine, 2 normal, 3 thick.
void Marque(Hdc dc, int cx, int cy, int genre) {
  const ColorRef navy = Couleur(kNavy);
  if (genre == 1) {
    // Each stroke covers 5 pixels, cx - 2 to cx + 2, since the end point is left out; the
    // diagonals below cover 7 in the same way.
    Trait(dc, cx - 2, cy, cx + 3, cy, 1, navy);
    Trait(dc, cx, cy - 2, cx, cy + 3, 1, navy);
  } else if (genre == 2) {
    Trait(dc, cx - 3, cy - 3, cx + 4, cy + 4, 1, navy);
    Trait(dc, cx - 3, cy + 3, cx + 4, cy - 4, 1, navy);
  } else if (genre == 3) {
    Disque(dc, cx, cy, 3, navy);
  }
}

// Two axes with their arrows, from the lower left corner; ticks every 5 pixels, numbers or a
// grid as asked.
void Repere(Hdc dc, const Rect& r, bool gradue, bool nombres, bool grille) {
  const ColorRef navy = Couleur(kNavy);
  // Origin and arrow tips are offsets from the rectangle's edges, so the same code serves the
  // cells and the larger preview. In cell 27 the origin is (7, 200), the tips are at x 41 and y
  // 185.
  const int ox = r.left + 6, oy = r.bottom - 5;
  const int fx = r.right - 4, fy = r.top + 3;
  if (grille)
    for (int x = ox + 5; x < fx - 2; x += 5)
      for (int y = oy - 5; y > fy + 2; y -= 5) platform::SetPixel(dc, x, y, Couleur(7));
  Trait(dc, ox, oy, fx, oy, 1, navy);
  Trait(dc, ox, oy, ox, fy, 1, navy);
  Trait(dc, fx, oy, fx - 4, oy - 3, 1, navy);
  Trait(dc, fx, oy, fx - 4, oy + 3, 1, navy);
  Trait(dc, ox, fy, ox - 3, fy + 4, 1, navy);
  Trait(dc, ox, fy, ox + 3, fy + 4, 1, navy);
  if (gradue || nombres) {
    // Ticks stop short of the arrow heads: in cell 28, where the origin is x 52 and the tip x 86,
    // they stand at 57, 62, 67, 72 and 77.
    for (int x = ox + 5; x < fx - 4; x += 5) Trait(dc, x, oy - 2, x, oy + 2, 1, navy);
    for (int y = oy - 5; y > fy + 4; y -= 5) Trait(dc, ox - 2, y, ox + 2, y, 1, navy);
  }
  if (nombres) {
    // The numbers are strokes, since no font would be legible at this size: a bar near the second
    // tick and a three-stroke digit around the fourth.
    Pave(dc, Boite(ox + 9, oy - 4, 1, 3), navy);
    Trait(dc, ox + 18, oy - 6, ox + 22, oy - 6, 1, navy);
    Trait(dc, ox + 22, oy - 6, ox + 18, oy - 3, 1, navy);
    Trait(dc, ox + 18, oy - 3, ox + 23, oy - 3, 1, navy);
  }
}

// The little picture of a cell in the rectangle r.
void DessineCellule(Hdc dc, int cellule, const Rect& r) {
  // No range check here: the cell must lie in 0 to 38. The size comes only from r, so the preview
  // can reuse every picture.
  const std::uint8_t code = kCodes[static_cast<std::size_t>(cellule)];
  const ColorRef navy = Couleur(kNavy), blanc = Couleur(15);
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  if (code < 16) {
    // Colour cells are filled one pixel inside their rectangle, which leaves the palette's ground
    // visible as a border between them.
    const Rect dedans{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    Pave(dc, dedans, Couleur(code));
    // Colour 6 is also the ground Peint lays under the palette; without this frame the cell could
    // not be seen.
    if (code == 6) Cadre(dc, dedans, Couleur(7));
    return;
  }
  // Code 31 keeps the palette's own ground colour where the other pictures get white.
  Pave(dc, r, code == 31 ? Couleur(6) : blanc);
  switch (code) {
    case 16:
    case 17:
    case 18:
      // Code 16 shows the letter with no mark, because Marque draws nothing for 0; codes 17 and 18
      // give marks 2 and 3.
      Marque(dc, r.left + 6, cy, code - 16 == 0 ? 0 : code - 15);
      Texte(dc, r.left + 11, r.top + 1, "A", navy);
      return;
    case 19:
    case 20:
    case 21: Marque(dc, cx, cy, code - 18); return;
    // The radii are capped by the rectangle: cell 22, 23 by 37 pixels, gives 8 and 12, while the
    // flatter preview, 60 by 25, gives 8 and 10.
    case 22: {
      Texte(dc, cx - 4, cy - 8, "A", navy);
      // An arc most of the way round the letter, its arrow at the end.
      const int rx = std::min(8, (r.right - r.left) / 2 - 3), ry = std::min(12, (r.bottom - r.top) / 2 - 2);
      const platform::Hpen stylo = platform::CreatePen(platform::PS_SOLID, 1, navy);
      const platform::Hgdiobj avant = platform::SelectObject(dc, stylo);
      // The last two points only give directions from the centre: the arc starts towards the upper
      // right corner, goes round by the top and left, and stops due right, leaving the gap at the
      // upper right.
      platform::Arc(dc, cx - rx, cy - ry, cx + rx + 1, cy + ry + 1, cx + rx, cy - ry, cx + rx, cy);
      platform::SelectObject(dc, avant);
      platform::DeleteObject(stylo);
      // The arc runs counter-clockwise: it ends going up the right side.
      Trait(dc, cx + rx, cy, cx + rx - 3, cy + 4, 1, navy);
      Trait(dc, cx + rx, cy, cx + rx + 3, cy + 4, 1, navy);
      return;
    }
    case 23:
    case 24: Trait(dc, r.left + 3, cy, r.right - 3, cy, code == 23 ? 2 : 4, navy); return;
    case 25:
    case 26: Pointilles(dc, r.left + 3, r.right - 3, cy, code == 25 ? 2 : 4, navy); return;
    case 27: Repere(dc, r, false, false, false); return;
    case 28: Repere(dc, r, true, false, false); return;
    case 29: Repere(dc, r, true, true, false); return;
    case 30: Repere(dc, r, false, false, true); return;
    case 31: TexteCentre(dc, r, cy - 8, "NO", 8, navy); return;
    case 32: TexteCentre(dc, r, cy - 8, "O", 8, navy); return;
    case 33: Hachures(dc, r, platform::HS_HORIZONTAL); return;
    case 34: Hachures(dc, r, platform::HS_VERTICAL); return;
    case 35: Hachures(dc, r, platform::HS_BDIAGONAL); return;
    case 36: Hachures(dc, r, platform::HS_FDIAGONAL); return;
    case 37:
    case 38: {
      // Two words in a cell 44 wide: a smaller font of the same kind.
      const platform::Hfont petite = Police(11, 6);
      const platform::Hgdiobj avant = platform::SelectObject(dc, petite);
      const std::string dessine = common::ChaineRessource(kDessine);
      if (code == 37) {
        TexteCentre(dc, r, cy - 11, common::ChaineRessource(kNon), 6, Couleur(4));
        TexteCentre(dc, r, cy - 1, dessine, 6, Couleur(4));
      } else {
        TexteCentre(dc, r, cy - 6, dessine, 6, navy);
      }
      // The 16 by 8 font of Peint must be back before the next cell, whose centring assumes width
      // 8.
      platform::SelectObject(dc, avant);
      platform::DeleteObject(petite);
      return;
    }
    default: return;
  }
}

}  // namespace

// Out of range gives 0, which is also the code of cell 1, so a caller that must tell them apart
// checks the range itself, as ChoisitCellule does.
std::uint8_t CodeCellule(int cellule) {
  if (cellule < 0 || cellule >= kNombreCellules) return 0;
  return kCodes[static_cast<std::size_t>(cellule)];
}

int CelluleVoisine(int cellule, int touche) {
  if (cellule < 0 || cellule >= kNombreCellules) return cellule;
  // sens is the second index of kFleches and must follow its order: Down, Up, Left, Right.
  int sens = 0;
  switch (touche) {
    case platform::VK_DOWN: sens = 0; break;
    case platform::VK_UP: sens = 1; break;
    case platform::VK_LEFT: sens = 2; break;
    case platform::VK_RIGHT: sens = 3; break;
    default: return cellule;
  }
  const Place p = PlaceCellule(cellule);
  // From cell 22, at row 4 and column 3, Down reads kFleches[4][0][3] and gives 26. The edges
  // wrap: Up from cell 0 gives 37.
  return kFleches[p.ligne][sens][p.colonne];
}

// Lays out all rectangles in client coordinates, creates the three buttons, then sizes the window.
// figure may be null as far as the stored handle goes, which then stays a default one.
TStyleWindow::TStyleWindow(TutorWindow* figure, std::uint8_t codeParDefaut)
    : TutorWindow(figure, GenreFenetre::Popup),
      codeDefaut(codeParDefaut),
      fenetreFigure_(figure ? figure->hwnd() : platform::Hwnd()) {
  platform::SetWindowText(hwnd(), common::ChaineRessource(kTitreStyles).substr(0, 15));
  // Gives 341, which puts the preview frame at y 308 to 333 and its wider click zone at 313 to
  // 338.
  bas_ = kHauteurClient - 27;
  cadreApercu = {19, bas_ - 33, 79, bas_ - 8};
  zoneApercu = {2, bas_ - 28, 93, bas_ - 3};
  // Four columns, 23 by 18 pixels each: cell 5 falls in column 1, row 1, at (25, 20).
  for (int c = 0; c < 16; ++c) cellules[static_cast<std::size_t>(c)] = Boite(2 + 23 * (c % 4), 2 + 18 * (c / 4), 23, 18);
  for (int k = 0; k < 3; ++k) {
    cellules[static_cast<std::size_t>(16 + k)] = Boite(1 + 24 * k, 92, 23, 18);
    cellules[static_cast<std::size_t>(19 + k)] = Boite(1 + 24 * k, 111, 23, 18);
    cellules[static_cast<std::size_t>(31 + k)] = Boite(1 + 31 * k, 223, 30, 18);
    cellules[static_cast<std::size_t>(34 + k)] = Boite(1 + 31 * k, 242, 30, 18);
  }
  // Spans both rows of point marks, from y 92 to 129.
  cellules[22] = Boite(73, 92, 23, 37);
  for (int k = 0; k < 4; ++k) cellules[static_cast<std::size_t>(23 + k)] = Boite(1 + 24 * k, 146, 23, 18);
  // Only 27 and 28 are placed in this row; 29 and 30 keep their zeroed rectangles, so no click can
  // hit them, though the arrow keys still lead there.
  for (int k = 0; k < 2; ++k) {
    cellules[static_cast<std::size_t>(27 + k)] = Boite(1 + 45 * k, 182, 44, 23);
    cellules[static_cast<std::size_t>(37 + k)] = Boite(1 + 46 * k, 265, 44, 23);
  }
  auto rubrique = [](unsigned id) { return common::ChaineRessource(id).substr(0, 15); };
  // Each y is the top of the heading's text; a separator is drawn 2 pixels above. The two entries
  // with empty text give the separator alone.
  entetes_ = {{Entete{78, rubrique(kRubriquePoint)},  Entete{133, rubrique(kRubriqueLigne)},
              Entete{169, rubrique(kRubriqueRepere)}, Entete{210, rubrique(kRubriqueMotif)},
              Entete{266, {}},                        Entete{293, rubrique(kRubriqueSelection)},
              Entete{340, {}}}};

  struct Def {
    unsigned id;
    int x, largeur;
    std::string texte;
  };
  const Def defs[] = {{kIdStyleR, 2, 16, "R"},
                      {kIdStyleAide, 20, 16, "?"},
                      {kIdStyleFermer, 38, 55, common::ChaineRessource(kFermerStyles).substr(0, 8)}};
  for (const Def& d : defs) {
    auto* b = new QPushButton(platform::ToQString(d.texte), this);
    // The palette keeps the keyboard: Tab moves the default look, not the focus.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setGeometry(d.x, bas_, d.largeur, 25);
    const unsigned id = d.id;
    // Captures a copy of the id, as d does not outlive the loop. The buttons are children of the
    // palette, so Qt destroys them with it.
    QObject::connect(b, &QPushButton::clicked, b, [this, id] { Appuie(id); });
    boutons_[id - 1] = b;
  }
  // Must agree with the initial etatClavier, because FixeEtatClavier only updates the look when
  // the state changes.
  boutons_[kIdStyleFermer - 1]->setDefault(true);

  const int legende = platform::GetSystemMetrics(platform::SM_CYCAPTION);
  const int hauteur = legende + kHauteurClient;
  // Leaves 50 pixels under the window, or starts at 0 on a screen too low for that. With a height
  // of 768 and a caption of 20, hauteur is 388 and y is 330.
  const int y = std::max(0, platform::GetSystemMetrics(platform::SM_CYSCREEN) - hauteur - 50);
  PlaceFenetreAvecLegende(this, 3, y, kLargeur, hauteur);
}

TStyleWindow::~TStyleWindow() = default;

// The caller receives the raw pointer. Closing is the figure window's task: the palette only sends
// it kStyleFermer.
TStyleWindow* TStyleWindow::Ouvre(TutorWindow* figure, std::uint8_t codeParDefaut) {
  auto* palette = new TStyleWindow(figure, codeParDefaut);
  palette->MakeWindow();
  palette->activateWindow();
  platform::SetFocus(palette->hwnd());
  return palette;
}

// Null for anything but the three button ids; FixeEtatClavier relies on this when the state is
// kCelluleApercu.
QPushButton* TStyleWindow::Bouton(unsigned id) const {
  return id >= 1 && id <= 3 ? boutons_[id - 1] : nullptr;
}

void TStyleWindow::SetupWindow() {
  listeDemandee = false;
  setFocus();
}

void TStyleWindow::Envoie(std::uint16_t code) {
  // The code travels in the high word of lParam, the low word being 0. SendMessage returns after
  // the figure window has handled the message, so the palette's fields must be up to date before
  // the call.
  platform::SendMessage(fenetreFigure_, platform::WM_COMMAND, kCommandeStyle, platform::MakeLong(0, code));
}

void TStyleWindow::DemandeListe() {
  // Set before sending: if WM_LISTEFERMEE arrived during the call, setting it afterwards would
  // undo the reset.
  listeDemandee = true;
  platform::SendMessage(fenetreFigure_, WM_STYLESELECTION, 0, 0);
}

void TStyleWindow::ChoisitCellule(int c) {
  if (c == kCelluleApercu) {
    // Only a colour can become the default style. The palette starts on cell 23, so the preview
    // has no effect until a colour cell has been chosen.
    if (celluleCourante < 0 || celluleCourante >= 16) return;
    // Stored before sending, since kStyleParDefaut carries no colour of its own.
    codeDefaut = CodeCellule(celluleCourante);
    RepeintApercu();
    Envoie(kStyleParDefaut);
    return;
  }
  if (c < 0 || c >= kNombreCellules) return;
  celluleCourante = c;
  RepeintApercu();
  const std::uint8_t code = CodeCellule(c);
  // The + 1 keeps 0 out of the messages: codes 0 to 38 travel as 1 to 39, well below the special
  // values from 100 up. Cell 0, code 15, is sent as 16.
  Envoie(static_cast<std::uint16_t>(code + 1));
  // The style goes out first, then the request for the list. While a list is in demand every new
  // choice asks again; code 38 asks even when none is.
  if (listeDemandee || code == 38) DemandeListe();
}

// Shared by mouse clicks, Enter and Escape. R and help also take over the keyboard state, so a
// click moves the default look to the button clicked.
void TStyleWindow::Appuie(unsigned id) {
  switch (id) {
    case kIdStyleFermer: Envoie(kStyleFermer); return;
    case kIdStyleR:
      FixeEtatClavier(kIdStyleR);
      DemandeListe();
      return;
    case kIdStyleAide:
      FixeEtatClavier(kIdStyleAide);
      Envoie(kStyleAide);
      return;
    default: return;
  }
}

void TStyleWindow::FixeEtatClavier(unsigned etat) {
  if (etat == etatClavier) return;
  // Worked out before etatClavier changes: the preview needs repainting both when the focus frame
  // arrives and when it leaves.
  const bool apercu = etat == kCelluleApercu || etatClavier == kCelluleApercu;
  if (QPushButton* b = Bouton(etatClavier)) b->setDefault(false);
  etatClavier = etat;
  if (QPushButton* b = Bouton(etatClavier)) b->setDefault(true);
  if (apercu) RepeintApercu();
}

void TStyleWindow::Touche(int touche) {
  switch (touche) {
    case platform::VK_LEFT:
    case platform::VK_RIGHT:
    case platform::VK_UP:
    // An arrow does not just move a cursor: the cell reached is chosen at once and its style sent.
    case platform::VK_DOWN: ChoisitCellule(CelluleVoisine(celluleCourante, touche)); return;
    case platform::VK_TAB: {
      // Tab runs through R, help, close and preview, then back to R; there is no backward order.
      const unsigned suivant = etatClavier == kIdStyleR       ? kIdStyleAide
                               : etatClavier == kIdStyleAide   ? kIdStyleFermer
                               : etatClavier == kIdStyleFermer ? kCelluleApercu
                                                               : kIdStyleR;
      FixeEtatClavier(suivant);
      return;
    }
    case platform::VK_RETURN:
      if (etatClavier == kCelluleApercu)
        ChoisitCellule(kCelluleApercu);
      else
        Appuie(etatClavier);
      return;
    case platform::VK_ESCAPE: Appuie(kIdStyleFermer); return;
    default: return;
  }
}

// Invalidates the union of frame and click zone, x 2 to 93 and y 308 to 338, which also takes in
// the small square of the default colour.
void TStyleWindow::RepeintApercu() {
  const Rect& r = zoneApercu;
  platform::Rect tout{std::min(r.left, cadreApercu.left), std::min(r.top, cadreApercu.top),
                      std::max(r.right, cadreApercu.right), std::max(r.bottom, cadreApercu.bottom)};
  platform::InvalidateRect(hwnd(), &tout, true);
}

void TStyleWindow::Peint(Hdc dc) {
  Rect client;
  platform::GetClientRect(hwnd(), &client);
  Pave(dc, client, Couleur(6));
  // The width 8 is assumed by the heading formula below and by the centred cell texts; change them
  // together.
  const platform::Hfont police = Police(16, 8);
  const platform::Hgdiobj avantPolice = platform::SelectObject(dc, police);
  // Needed by the hatched cells as well as the texts: in opaque mode the gaps would take the
  // background colour.
  platform::SetBkMode(dc, platform::TRANSPARENT);
  for (int c = 0; c < kNombreCellules; ++c)
    if (c != 29 && c != 30) DessineCellule(dc, c, Cellule(c));
  for (const Entete& e : entetes_) {
    Trait(dc, 0, e.y - 2, kLargeur, e.y - 2, 2, Couleur(10));
    // Comes to 50 - 4n for n characters; a heading of 10 starts at x 10.
    const int x = static_cast<int>(std::lround((kLargeur - 8.0 * static_cast<double>(e.texte.size())) / 2 + 1));
    if (!e.texte.empty()) Texte(dc, x, e.y, e.texte, Couleur(10));
  }
  // The default colour beside the preview of the current cell.
  const Rect defaut = Boite(5, cadreApercu.top + 8, 10, 10);
  // Codes from 16 up are not colours and are shown as colour 15.
  Pave(dc, defaut, Couleur(codeDefaut < 16 ? codeDefaut : 15));
  Cadre(dc, defaut, Couleur(kNavy));
  // The preview is the only place where the pictures of cells 29 and 30 appear, as the loop above
  // skips their empty rectangles.
  DessineCellule(dc, celluleCourante, cadreApercu);
  Cadre(dc, cadreApercu, Couleur(kNavy));
  // The frame starts 6 pixels above the click zone, at y 307, to clear the top of the preview
  // frame at 308.
  if (etatClavier == kCelluleApercu)
    platform::DrawFocusRect(dc, Rect{zoneApercu.left, zoneApercu.top - 6, zoneApercu.right, zoneApercu.bottom});
  platform::SelectObject(dc, avantPolice);
  platform::DeleteObject(police);
}

Lresult TStyleWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_PAINT: {
      platform::PaintStruct ps;
      const Hdc dc = platform::BeginPaint(hwnd(), &ps);
      Peint(dc);
      platform::EndPaint(hwnd(), &ps);
      return 0;
    }
    case platform::WM_LBUTTONDOWN: {
      // The cast to 16 signed bits keeps negative coordinates negative instead of turning them
      // into large positive ones.
      const int x = static_cast<std::int16_t>(platform::LoWord(lParam));
      const int y = static_cast<std::int16_t>(platform::HiWord(lParam));
      if (Dans(zoneApercu, x, y)) {
        ChoisitCellule(kCelluleApercu);
        return 0;
      }
      for (int c = 0; c < kNombreCellules; ++c)
        if (Dans(Cellule(c), x, y)) {
          ChoisitCellule(c);
          break;
        }
      return 0;
    }
    case platform::WM_KEYDOWN: Touche(static_cast<int>(wParam)); return 0;
    case platform::WM_SYSCOMMAND:
      // The system uses the low four bits of wParam itself, so they are masked off before
      // comparing. Returning 0 keeps the default close from running; the figure window is told
      // instead.
      if ((wParam & 0xFFF0) == platform::SC_CLOSE) {
        Appuie(kIdStyleFermer);
        return 0;
      }
      return DefaultProc(message, wParam, lParam);
    default:
      if (message == WM_LISTEFERMEE) {
        // From here on a choice no longer asks for the list, except code 38.
        listeDemandee = false;
        return 0;
      }
      return DefaultProc(message, wParam, lParam);
  }
}

}  // namespace velmaris

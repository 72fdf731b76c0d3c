/*
 * Draws one page of a situation module's list as a grid of thumbnail cells above a bar with the
 * stop box and page buttons, and finds which of these boxes holds a given point. The drawing pass
 * stores every box in the returned TRectanglesListe as it draws it, and the hit test walks those
 * same rectangles, so picture and clickable areas agree as long as the caller keeps the rectangles
 * of the page on display. Cell texts come from one of two situation tables, chosen by the module.
 * Nothing is remembered here between calls.
 */
#include "modules/list_page.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "modules/construction_situations.h"
#include "modules/intersection_situations.h"
#include "modules/text_lines.h"
#include "platform/cp1252.h"
#include "platform/cursor.h"
#include "platform/gdi.h"
#include "scribano/scribano.h"
#include "trigonel/trigonel.h"

namespace velmaris {
namespace {

using platform::Ansi;

// Gathers both texts of a cell, so that the drawing loop need not know which module's table they
// come from.
struct TCellule {
  std::string texte;
  TTitresVignette titres;
};

// A thumbnail text without a unit line of its own would draw at the engine's default unit,
// which leaves the figure out of the cell: it gets the unit the other thumbnails use.
std::string TexteAVue(std::string texte) {
  const std::string_view unite = Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: ">();
  // An empty text stays empty instead of becoming a lone unit line. The unit goes in at the head
  // so that it is in force before the figure's objects are read.
  if (!texte.empty() && texte.find(unite) == std::string::npos)
    texte.insert(0, std::string(unite) + "0.1\r\n");
  return texte;
}

// A module other than AutresConstructions falls back to the intersection tables. NombrePagesListe
// makes the same choice, and the two must agree or the page count would belong to another module
// than the cells.
TCellule Cellule(TModuleExercices module, int situation) {
  if (module == TModuleExercices::AutresConstructions)
    return {TexteAVue(autres_constructions::TexteVignette(situation)),
            autres_constructions::LignesVignette(situation)};
  return {TexteAVue(intersections::TexteVignette(situation)), intersections::LignesVignette(situation)};
}

// Draws the thumbnail clipped to its cell. The saved state brings the clip back; the pen, brush
// and font the figure leaves selected stay, as the text library may have deleted the ones the
// saved state holds.
void DessineVignette(platform::Hdc dc, int x, int y, int hauteur, const std::string& texte) {
  const int etat = platform::SaveDC(dc);
  platform::IntersectClipRect(dc, x, y, x + kLargeurCellule, y + kHauteurCellule);
  trigonel::DESSINEFIGUREENTEXTE(dc, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                 kLargeurCellule, static_cast<std::int16_t>(hauteur), texte.c_str());
  // These must be read before RestoreDC, which puts the earlier selection back; they are selected
  // again afterwards.
  const platform::Hgdiobj pinceau = platform::GetCurrentObject(dc, platform::OBJ_PEN);
  const platform::Hgdiobj brosse = platform::GetCurrentObject(dc, platform::OBJ_BRUSH);
  const platform::Hgdiobj police = platform::GetCurrentObject(dc, platform::OBJ_FONT);
  platform::RestoreDC(dc, etat);
  for (const platform::Hgdiobj objet : {pinceau, brosse, police})
    if (objet) platform::SelectObject(dc, objet);
}

}  // namespace

platform::Point CoinCellule(int k) {
  // Cells of a row share a border: cell 1 spans x 1 to 201 and cell 2 starts at 201. Cell 5 lands
  // at x = 200 * (5 - 4) + 1 = 201, y = 175, nine pixels below the first row, which ends at 166.
  if (k <= 3) return {kLargeurCellule * (k - 1) + 1, 1};
  return {kLargeurCellule * (k - 4) + 1, 175};
}

int NombrePagesListe(TModuleExercices module) {
  return module == TModuleExercices::AutresConstructions ? autres_constructions::kNombrePagesListe
                                                         : intersections::kNombrePagesListe;
}

TRectanglesListe DessinePageListe(platform::Hdc dc, TModuleExercices module, int page,
                                  const common::EnsembleOctets& faites) {
  const int pages = NombrePagesListe(module);
  // The held page serves both for the situation numbers and for the highlighted button, so an
  // out-of-range request draws a consistent nearest page.
  page = std::clamp(page, 1, pages);
  platform::SetCursor(platform::LoadCursor(platform::IDC_WAIT));
  TRectanglesListe liste;
  // Six pages give 13 boxes, which fills the rectangle array exactly; a module with more pages
  // would need a larger array.
  liste.nombre = 7 + pages;
  const int l = scribano::LARG(), h = scribano::HAUT();
  scribano::SETTEXTECOUL(dc, 0);
  for (int k = 1; k <= kCellulesParPage; ++k) {
    // Situations are numbered through the pages: cell 2 of page 3 is (3 - 1) * 6 + 2 = 14.
    const int n = (page - 1) * kCellulesParPage + k;
    const auto [x, y] = CoinCellule(k);
    const TCellule cellule = Cellule(module, n);
    // The figure leaves room for two or three title lines.
    const int hauteur = kHauteurCellule - (cellule.titres.ligne1.empty() ? 2 : 3) * h;
    DessineVignette(dc, x, y, hauteur, cellule.texte);
    scribano::SETTEXTECOUL(dc, 4);
    scribano::EMESSG(dc, cellule.titres.titre, x + 2, y + 8);
    scribano::SETTEXTECOUL(dc, 0);
    scribano::EMESSG(dc, cellule.titres.ligne1, x + 5, y + 95);
    scribano::EMESSG(dc, cellule.titres.ligne2, x + 5, y + 110);
    scribano::EMESSG(dc, cellule.titres.ligne3, x + 5, y + 125);
    scribano::SETTEXTECOUL(dc, 9);
    std::string numero = std::string(Ansi<"N°">()) + common::ChaineDeReel(n) + " ";
    if (faites.test(static_cast<std::size_t>(n))) numero += Ansi<"déjà traitée">();
    scribano::EMESSG(dc, numero, x + 5, y + 145);
    scribano::DESSINERECTANGLE(dc, x, y, x + kLargeurCellule, y + kHauteurCellule, 1, 11);
    liste.rectangles[static_cast<std::size_t>(k)] = {x, y, x + kLargeurCellule, y + kHauteurCellule};
  }
  const int bas = kHautBarreListe + 2 * h;
  const double texte = kHautBarreListe + h * 0.5;
  scribano::DESSINERECTANGLE(dc, 1, kHautBarreListe, 7 * l + 1, bas, 1, 11);
  scribano::EMESSGSTYLE(dc, Ansi<"arrêt">(), 5, texte, 11, 2);
  liste.rectangles[0] = {1, kHautBarreListe, 7 * l + 1, bas};
  scribano::EMESSGSTYLE(dc, "pages:", 9 * l, texte, 11, 2);
  for (int q = 1; q <= pages; ++q) {
    // Each button is 3 * l wide and the next starts where it ends, so neighbours share a border.
    // The label is a single digit, which holds for up to nine pages.
    const int gauche = (13 + 3 * q) * l + 3;
    scribano::DESSINERECTANGLE(dc, gauche, kHautBarreListe, gauche + 3 * l, bas, 1, 11);
    scribano::EMESSGSTYLE(dc, std::string(1, static_cast<char>('0' + q)), (13 + 3 * q) * l + 7, texte,
                          q == page ? 4 : 11, 2);
    liste.rectangles[static_cast<std::size_t>(6 + q)] = {gauche, kHautBarreListe, gauche + 3 * l, bas};
  }
  scribano::SETTEXTECOUL(dc, 8);
  scribano::EMESS(dc, "Cliquez sur la situation de votre choix.", 38, 25);
  scribano::SETTEXTECOUL(dc, 0);
  platform::SetCursor(platform::LoadCursor(platform::IDC_ARROW));
  return liste;
}

bool TrouveCaseListe(const TRectanglesListe& liste, bool fermees, int x, int y, int& index) {
  // The count is held to the array's size as well, and index is left untouched when no box
  // matches. With x = 201 in the first row, closed boxes answer cell 1 and half-open ones cell 2.
  for (int i = 0; i < std::min<int>(liste.nombre, static_cast<int>(liste.rectangles.size())); ++i) {
    const platform::Rect& r = liste.rectangles[static_cast<std::size_t>(i)];
    const bool dedans = fermees ? x >= r.left && x <= r.right && y >= r.top && y <= r.bottom
                                : x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    if (dedans) {
      index = i;
      return true;
    }
  }
  return false;
}

platform::Rect RectanglePageListe() { return RectangleCellules(0, 0, 80, 26); }

}  // namespace velmaris

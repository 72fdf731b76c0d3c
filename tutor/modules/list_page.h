#pragma once

#include <array>

#include "common/numbers.h"
#include "modules/situation_scripts.h"
#include "platform/types.h"

// The list page of the situation modules (pane 1): six cells of a page, each with the
// situation's thumbnail, title lines and number, a stop box "arrêt" and the page buttons.
namespace velmaris {

inline constexpr int kCellulesParPage = 6;
inline constexpr int kLargeurCellule = 200;
inline constexpr int kHauteurCellule = 165;
inline constexpr int kHautBarreListe = 360;

// The boxes of a drawn list page, in pixels of the module window: 0 the stop box, 1..6 the
// cells in reading order, 6 + q the button of page q.
struct TRectanglesListe {
  std::array<platform::Rect, 13> rectangles{};
  int nombre = 0;  // 7 + the module's page count
};

// The top left corner of cell k (1..6).
platform::Point CoinCellule(int k);
// The number of list pages of the module: 6 intersections, 3 other constructions.
int NombrePagesListe(TModuleExercices module);
// Draws the page (held within the module's pages) with the hourglass up meanwhile; faites
// holds the solved situations, whose cells say so.
TRectanglesListe DessinePageListe(platform::Hdc dc, TModuleExercices module, int page,
                                  const common::EnsembleOctets& faites);
// The box under the point, tried by increasing index; false when none. Closed boxes hold
// their right and bottom edges, so that a shared border goes to the smaller index; half-open
// ones do not, so that it goes to the larger.
bool TrouveCaseListe(const TRectanglesListe& liste, bool fermees, int x, int y, int& index);
// Pane 1's rectangle.
platform::Rect RectanglePageListe();

}  // namespace velmaris

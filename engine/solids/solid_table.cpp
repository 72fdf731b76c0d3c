/*
 * Manages the slots of the figure's solid table and tells which constructions yield a solid.
 * AlloueSolide takes the lowest free slot, creates its record and sets the kind byte on which the
 * dispatch later switches; LibereSolide empties the slot for reuse. Slot 0 stands for no solid
 * throughout.
 */
#include "solids/solid_table.h"

#include <algorithm>
#include <array>

#include "record/construction_catalogue.h"

namespace trigonel {

namespace {

namespace c = constructions;
// The order is free, since the search is linear, but the size must match the entries: a spare
// place would hold 0 and make construction 0 count as a solid.
constexpr std::array<unsigned, 24> kConstructionsSolides = {
    c::kSectionPolyedrePlan,  c::kCerclePlanCentreRayon,   c::kCerclePlanCentrePoint,
    c::kCercleCirconscrit,    c::kCercleInscrit,           c::kImagePolyedre,
    c::kCercleAxePoint,       c::kPolygoneSommets,         c::kSphere,
    c::kSectionSpherePlan,    c::kIntersectionPolyedreDemiEspace, c::kPatronPolyedre,
    c::kIntersectionDeuxPolyedres, c::kPolyedreSommets,    c::kCylindre,
    c::kCone,                 c::kTroncDeCone,             c::kImagePolygone,
    c::kIntersectionDeuxSpheres, c::kPrismeRegulier,       c::kPyramideReguliere,
    c::kEnveloppeConvexePolyedre, c::kPolygoneRegulier,    c::kEnveloppeConvexePolygone};

// Polyhedra and polygons share the convex kind, and any genre not named here becomes a solid of
// revolution.
std::uint8_t GenreSolidePourObjet(std::uint8_t genre) {
  switch (genre) {
    case genres::kCercle: return genre_solide::kCercle;
    case genres::kPolyedre:
    case genres::kPolygone: return genre_solide::kConvexe;
    case genres::kSphere: return genre_solide::kSphere;
    case genres::kPatron: return genre_solide::kPatron;
    default: return genre_solide::kRevolution;
  }
}

}  // namespace

bool EstConstructionSolide(unsigned construction) {
  return std::find(kConstructionsSolides.begin(), kConstructionsSolides.end(), construction) !=
         kConstructionsSolides.end();
}

unsigned PremierSolideLibre(const TSolidTable& table) {
  // With slots 1, 2 and 4 taken, the result is 3.
  for (unsigned slot = 1; slot <= kSolidesMax; ++slot)
    if (!table.solides[slot]) return slot;
  return 0;
}

unsigned CompteSolidesLibres(const TSolidTable& table) {
  unsigned libres = 0;
  for (unsigned slot = 1; slot <= kSolidesMax; ++slot)
    if (!table.solides[slot]) ++libres;
  return libres;
}

unsigned AlloueSolide(TFigure& figure, std::uint8_t genre) {
  if (!figure.tableSolides) return 0;
  const unsigned slot = PremierSolideLibre(*figure.tableSolides);
  if (slot == 0) return 0;
  TSolid& s = figure.tableSolides->solides[slot].cree();
  s.genre = GenreSolidePourObjet(genre);
  // Tells a polygon (1) from a polyhedron (0), which the kind byte alone no longer does.
  s.convexe.polygone = genre == genres::kPolygone ? 1 : 0;
  return slot;
}

void LibereSolide(TFigure& figure, unsigned slot) {
  if (!figure.tableSolides || slot < 1 || slot > kSolidesMax) return;
  figure.tableSolides->solides[slot].libere();
}

}  // namespace trigonel

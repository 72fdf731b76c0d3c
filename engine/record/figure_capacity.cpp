/*
 * Decides whether a creation fits by comparing each table's fill mark and requested run with its
 * bound. Polygon points have no fill mark in the figure, so they are counted from the object
 * entries.
 */
#include "record/figure_capacity.h"

#include "record/construction_catalogue.h"

namespace trigonel {

namespace {

// Testing ajout first keeps borne - ajout from wrapping below zero. With a bound of 250 and 248
// filled, adding 2 fits (248 > 248 is false) and adding 3 does not (248 > 247).
constexpr bool Deborde(unsigned rempli, unsigned ajout, std::size_t borne) {
  return ajout > borne || rempli > borne - ajout;
}

}  // namespace

unsigned ComptePointsPolygone(const TFigure& figure) {
  unsigned n = 0;
  // Objects are numbered from 1, so nbObjets is itself the last one; a figure holding only the 13
  // predefined objects gives 0.
  for (unsigned i = kPremierObjetUtilisateur; i <= figure.nbObjets; ++i)
    if (figure.EntreesObjets[i].construction == constructions::kPointLibreDansPolygone) ++n;
  return n;
}

std::uint16_t VerifieCapacite(const TFigure& f, const TBesoinsCreation& b) {
  const bool deborde = Deborde(f.nbObjets, b.objets, kObjetsMax) ||
                       Deborde(f.dernierCaractereNom, b.caracteresNom, kCaracteresNomsMax) ||
                       Deborde(f.dernierReel, b.reels, kReelsMax) ||
                       Deborde(f.dernierParent, b.parents, kParentsMax) ||
                       Deborde(f.dernierCreneau, b.creneaux, kCreneauxMax) ||
                       Deborde(f.derniereConstante, b.constantes, kConstantesMax) ||
                       Deborde(f.derniereReference, b.references, kReferencesMax) ||
                       Deborde(f.dernierOctetCode, b.octetsCode, kOctetsCodeMax) ||
                       Deborde(f.dernierPointLieu, b.pointsLieu, kPointsLieuxMax) ||
                       Deborde(ComptePointsPolygone(f), b.pointsPolygone, kPointsPolygoneMax);
  return deborde ? message::kStructureSaturee : 0;
}

}  // namespace trigonel

#pragma once

// Recomputation of objects from their antecedents, invalidity and its inheritance, and the
// dispatch from an object's construction code to the family that knows its geometry.

#include <cstdint>

#include "record/reel.h"
#include "record/figure_record.h"

namespace trigonel {

// Brings one object up to date. Callers recompute in ascending object number, so that the
// antecedents (lower numbers) are already up to date.
void RecalculeObjet(TFigure& figure, TNumeroObjet n);
// Every curve and locus from object 14 up, after a change of view or of the length unit.
void RecalculeCourbes(TFigure& figure);
// Inheritance, then the family's computation; the locus construction calls it directly for
// the objects between its pilot and its point.
void CalculeObjet(TFigure& figure, TNumeroObjet n);
// nonvalide := 1 when a direct antecedent is invalid (a locus keeps 0 for its point alone).
void HeriteNonValidite(TFigure& figure, TNumeroObjet n);

// The value of parameter p of object n, stored as its value k (k to k+2 for a vector); a
// failed evaluation makes n invalid with reason 441. Test nonvalide right after.
Reel6 ValeurParametre(TFigure& figure, TNumeroObjet n, unsigned p, unsigned k);
// A free object's keyboard step: its last parameter into its last value.
void RafraichitObjetLibre(TFigure& figure, TNumeroObjet n);

// Where a construction's computation lives.
enum class TFamille : std::uint8_t {
  kAucune,             // not a construction code
  kPoint,              // every point: CalculePoint
  kLigneCourbeCercle,  // lines, curves and arc, circles, polygons: CalculeObjetsParticuliers
  kPlan,
  kRepereUniteVecteur,  // frame, unit, vectors, computed real
  kNombreLibreSuite,    // free numbers in an interval, sequences
  kTransformation,
  kMesure,
  kAffichage,
  kCommande,
  kSolide,
  kLieu,
  kSansCalcul,  // values stored by the creation path, or none
};
TFamille FamilleDeConstruction(unsigned code);

}  // namespace trigonel

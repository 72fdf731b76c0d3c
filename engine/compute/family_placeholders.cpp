// Families whose geometry is not built yet. Until it is, their objects are left invalid with
// the reason 432 "Motif de non validité non précisé." rather than given values that nothing
// computed; their dependants then inherit 437. Each definition goes away when its family
// lands.

#include "compute/construction_families.h"
#include "compute/construction_geometry.h"
#include "compute/invalidity_reasons.h"

namespace trigonel {

namespace {
void NonConstruit(TFigure& figure, TNumeroObjet n) { MarqueNonValide(figure, n, motif::kNonPrecise); }
}  // namespace

void CalculePointPolygone(TFigure& figure, TNumeroObjet n) { NonConstruit(figure, n); }
void ConstruitLieu(TFigure& figure, TNumeroObjet n) { NonConstruit(figure, n); }

}  // namespace trigonel

// Services that other parts of the engine provide and that are not built yet: the solid
// records of nets and spherical caps. Until each lands, an object that needs it is left
// invalid with the reason 432 "Motif de non validité non précisé." rather than given
// values nothing computed. A circle and a sphere are wholly described by their values, so
// their records are read from those in the meantime. Each definition goes away when its
// service lands.

#include "compute/construction_geometry.h"
#include "record/invalidity_reasons.h"
#include "compute/solid_services.h"

namespace trigonel {

namespace {
void NonConstruit(TFigure& figure, TNumeroObjet n) { MarqueNonValide(figure, n, motif::kNonPrecise); }
}  // namespace

void CalculeSolideCercle(TFigure&, TNumeroObjet) {}
void CalculeSolideSphere(TFigure&, TNumeroObjet) {}
void CalculePatron(TFigure& figure, TNumeroObjet n) { NonConstruit(figure, n); }
void CalculeSolideCalotte(TFigure& figure, TNumeroObjet n) { NonConstruit(figure, n); }

}  // namespace trigonel

// The figure of the model tests drawn as a full redraw draws it: every model, the occluders of
// the view, then every drawable.
#pragma once

#include "compute/vector_arithmetic.h"
#include "draw/drawable_builders.h"
#include "draw/drawable_table.h"
#include "model_figure_fixture.h"
#include "solids/solid_dispatch.h"

namespace trigonel::test {

class FigureDessinee : public FigureModeles {
 protected:
  void Redessine() {
    ConstruitModeles(*f);
    PrepareSolides(*f);
    for (unsigned n = kPremierObjetDessine; n <= f->nbObjets; ++n) ConstruitDessinObjet(*f, static_cast<TNumeroObjet>(n));
  }
  // The projection direction towards the viewer: the direction that keeps its screen point,
  // turned so that the screen's right, its up and it make a right-handed frame.
  TVecteur3 VersObservateur() const {
    const auto& r = f->vue.lignesEcran;
    TVecteur3 d = vecteurs::Vectoriel({r[0], r[1], r[2]}, {-r[3], -r[4], -r[5]});
    vecteurs::Normalise(d);
    return d;
  }
};

}  // namespace trigonel::test

#pragma once

// A started engine with one figure without a window (800 by 600, Uxyz 0.1: half-range 50,
// model scale 640, hatch spacing 0.35), in which a test builds its objects by figure lines
// and reads their drawing models.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "draw/drawing_models.h"
#include "draw/model_building.h"
#include "draw/view_computation.h"
#include "platform/cp1252.h"
#include "record/figure_record.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"
#include "view_figure_fixture.h"

namespace trigonel::test {

class FigureModeles : public TestAvecFigureVue {
 protected:
  void Ligne(const std::string& utf8) { EXPECT_EQ(EXECUTELIGNEFIGURE(f, platform::Utf8ToCp1252(utf8), 1), 0) << utf8; }
  TNumeroObjet N(const std::string& nom) const { return DonneNumeroObjetNomme(platform::Utf8ToCp1252(nom), *f); }
  TNumeroObjet Point(const std::string& nom, Reel6 x, Reel6 y, Reel6 z) {
    Ligne(nom + " point libre dans l'espace");
    char valeurs[128];
    std::snprintf(valeurs, sizeof valeurs, ", paramètres: %.17g, %.17g, %.17g", x, y, z);
    Ligne("Objet libre " + nom + valeurs);
    return N(nom);
  }
  void Uxyz(Reel6 rapport) {
    f->vue.uxyzFenetre = rapport;
    CalculeVue(*f);
  }
  // The object's model after a rebuild; null when it has none or one of another kind.
  template <typename T>
  const T* Modele(const std::string& nom) {
    const TNumeroObjet n = N(nom);
    EXPECT_NE(n, 0) << nom;
    ConstruitModeleObjet(*f, n);
    return CorpsModele<T>(ModeleObjet(*f, n));
  }
  std::int16_t M(Reel6 v) const { return static_cast<std::int16_t>(std::lround(v * f->vue.echelleModele)); }
};

}  // namespace trigonel::test

namespace trigonel {
inline std::ostream& operator<<(std::ostream& o, const TPointModele& p) {
  return o << '(' << p.x << ", " << p.y << ", " << p.z << ')';
}
}  // namespace trigonel

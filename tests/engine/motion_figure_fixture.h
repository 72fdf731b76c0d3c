#pragma once

// A started engine with one empty figure whose view has no rotation: one unit is 60 pixels,
// the figure's y axis runs to the right of the 800 x 600 client area and z upwards, the
// origin at its centre (400, 300); x points at the viewer. The generator is seeded.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/random.h"
#include "compute/construction_geometry.h"
#include "draw/view_computation.h"
#include "engine_test_records.h"
#include "language/engine_startup.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace trigonel::test {

class FigureMobile : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
    common::FixeGraineAleatoire(20240611);
    std::string nom;
    f = CREEFIGUREVUSANSFENETRE(nom);
    ASSERT_NE(f, nullptr);
    f->vue.rotationVerticale = f->vue.rotationHorizontale = f->vue.rotationFrontale = 0;
    CalculeVue(*f);
    ASSERT_DOUBLE_EQ(f->vue.pixelsParUnite, 60);
  }
  void TearDown() override {
    DETRUITFIGUREVU(f);
    platform::headless::Reset();
  }

  // Runs the lines (UTF-8), each of which must succeed.
  void Lignes(const std::vector<std::string>& lignes) {
    for (const std::string& l : lignes) ASSERT_EQ(EXECUTELIGNEFIGURE(f, platform::Utf8ToCp1252(l), 1), 0) << l;
  }
  TNumeroObjet Numero(std::string_view nom) const { return DonneNumeroObjetNomme(nom, *f); }
  Reel6 Valeur(std::string_view nom, unsigned k) const { return LitReelObjet(k, Numero(nom), *f); }
  void Ecrit(std::string_view nom, unsigned k, Reel6 v) { EcritReelObjet(*f, Numero(nom), k, v); }

  static std::vector<std::string> Boites() { return BoitesMontrees(); }

  TFigure* f = nullptr;
};

}  // namespace trigonel::test

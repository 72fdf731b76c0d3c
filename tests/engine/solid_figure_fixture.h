// A started engine with one figure, in which a test case builds its free points and then
// its solid lines; the solid is the object named K.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "language/engine_startup.h"
#include "record/figure_record.h"
#include "record/object_entries.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "trigonel/trigonel.h"

namespace trigonel {

struct Sommet {
  const char* nom;
  Reel6 x, y, z;
};

// The engine started with one figure, and the lines that build a test case's solid.
class ConstructeurDeSolides {
 protected:
  void Ouvre() {
    platform::headless::Reset();
    InitialiseMoteur();
    std::string nom;
    figure_ = CREEFIGUREVUSANSFENETRE(nom);
    ASSERT_NE(figure_, nullptr);
  }
  void Ferme() {
    if (figure_ != nullptr) DETRUITFIGUREVU(figure_);
    figure_ = nullptr;
    platform::headless::Reset();
  }
  void Ligne(const std::string& utf8) {
    EXPECT_EQ(EXECUTELIGNEFIGURE(figure_, platform::Utf8ToCp1252(utf8), 1), 0) << utf8;
  }
  // Builds the free points at their places, then the lines; the number of K.
  TNumeroObjet Construit(const std::vector<Sommet>& points, const std::vector<std::string>& lignes) {
    for (const Sommet& p : points) {
      Ligne(std::string(p.nom) + " point libre dans l'espace");
      char valeurs[128];
      std::snprintf(valeurs, sizeof valeurs, ", paramètres: %.17g, %.17g, %.17g", p.x, p.y, p.z);
      Ligne(std::string("Objet libre ") + p.nom + valeurs);
    }
    for (const std::string& l : lignes) Ligne(l);
    return DonneNumeroObjetNomme("K", *figure_);
  }
  TFigure* figure_ = nullptr;
};

template <typename Cas>
class FigureDeSolides : public ::testing::TestWithParam<Cas>, protected ConstructeurDeSolides {
 protected:
  void SetUp() override { Ouvre(); }
  void TearDown() override { Ferme(); }
};

class FigureDeSolide : public ::testing::Test, protected ConstructeurDeSolides {
 protected:
  void SetUp() override { Ouvre(); }
  void TearDown() override { Ferme(); }
};

}  // namespace trigonel

#pragma once

// The figure the creation tests create objects in: the computation fixture's points, lines,
// circles, sphere, frame, transformation, planes and unit, with a polygon, a polyhedron, a
// free real, a free point on a segment, a midpoint and a command, all written straight into
// the tables with valid values.

#include <gtest/gtest.h>

#include <vector>

#include "common/random.h"
#include "computation_fixture.h"
#include "record/construction_catalogue.h"
#include "language/engine_startup.h"
#include "language/rollback_stack.h"
#include "platform/headless.h"

namespace trigonel::test {

// A started engine with a fresh headless platform for each test; the rollback stack and
// the recorded message boxes are cleared afterwards.
class TestAvecMoteur : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
  }
  void TearDown() override {
    VidePileSauvegardes();
    platform::headless::Reset();
  }
  static const std::vector<platform::headless::RecordedBox>& Boites() { return platform::headless::MessageBoxes(); }
};

class FigureDeCreation : public FigureDeCalcul {
 public:
  FigureDeCreation() {
    Q = Nomme("Q", Ajoute(g::kPolygone, c::kPolygoneSommets, "Q", {}, {A, F3, T3}));
    W = Nomme("W", Ajoute(g::kPolyedre, c::kPolyedreSommets, "W", {}, {A, B, C, E}));
    x = Nomme("x", Ajoute(g::kReel, c::kReelLibre, "x", {2, 0.1}));
    Constantes(x, 1);
    M = Nomme("M", Ajoute(g::kPoint, c::kPointLibreSurSegment, "M", {0.5, 1, 0, 0.5, 0.01}, {A, B}));
    Constantes(M, 1);
    Mi = Nomme("N2", Ajoute(g::kPoint, c::kMilieu, "N2", {0.5, 1, 0}, {A, B}));
    c1 = Nomme("c1", Ajoute(g::kCommande, c::kSortieModeTrace, "c1"));
    (**this).EntreesObjets[c1].style.mot = 'Y';  // its key
    (**this).largeurLogique = 800;
  }
  TNumeroObjet Q, W, x, M, Mi, c1;
};

// The draws of the seeded generator, replayed in the order a request makes them.
class Tirages {
 public:
  explicit Tirages(std::uint64_t graine) {
    common::FixeGraineAleatoire(graine);
    for (int k = 0; k < 64; ++k) suite_.push_back(common::ReelAleatoire());
    common::FixeGraineAleatoire(graine);
  }
  // The k-th draw, 0 first.
  Reel6 operator[](std::size_t k) const { return suite_.at(k); }

 private:
  std::vector<Reel6> suite_;
};

}  // namespace trigonel::test

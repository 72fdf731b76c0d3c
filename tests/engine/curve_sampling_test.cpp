#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compute/construction_geometry.h"
#include "compute/recomputation.h"
#include "record/object_entries.h"
#include "polygon_fixture.h"

namespace trigonel::test {
namespace {

struct PointAttendu {
  unsigned indice;  // from 0, among the stored points
  std::int16_t x, y, z;
};

struct CasCourbe {
  const char* nom;
  std::uint8_t code;
  std::vector<std::string> expressions;  // Y; or X, Y, Z
  Reel6 a, b, n;
  // The piece-start flag of each stored point, in order.
  std::vector<int> debuts;
  std::vector<PointAttendu> points = {};
  std::uint16_t motif = 0;
};

// A view of half extent 50 and model scale 100; graphs are drawn in the plane z = 1 of the
// fixture (origin (0, 0, 1), vectors x and y), parametric curves in the space frame.
class Courbes : public ::testing::TestWithParam<CasCourbe> {
 protected:
  Courbes() {
    f->vue.demiEtendue = 50;
    f->vue.moinsDemiEtendue = -50;
    f->vue.echelleModele = 100;
  }

  TNumeroObjet AjouteCourbe(const CasCourbe& c) {
    const bool parametree = c.code == constructions::kCourbeParametree;
    const TNumeroObjet n =
        parametree ? f.Ajoute(genres::kCourbe, c.code, "cb", {c.n, 9, c.a, c.b, 0, 0, 0}, {1})
                   : f.Ajoute(genres::kCourbe, c.code, "cb", {c.n, 9, c.a, c.b, 0}, {f.PF, 0, 0});
    f.Constantes(n, parametree ? 6 : 4);
    const std::string muette = parametree ? "t;" : "X;";
    for (std::size_t i = 0; i < c.expressions.size(); ++i)
      EXPECT_TRUE(f.Expression(n, static_cast<unsigned>(4 + i), muette + c.expressions[i])) << c.expressions[i];
    TObjectEntry& e = f->EntreesObjets[n];
    e.style.mot = style::kBit11;
    e.nbPointsLieu = 1000;
    e.minuterie = static_cast<std::uint16_t>(f->dernierPointLieu + 1);
    f->dernierPointLieu = static_cast<std::uint16_t>(f->dernierPointLieu + 1000);
    return n;
  }

  const TLocusPoint& Stocke(TNumeroObjet n, unsigned i) const {
    return (*f->PointsLieux)[f->EntreesObjets[n].minuterie + i];
  }

  FigureDeCalcul f;
};

TEST_P(Courbes, StoreTheirPiecesOrGiveTheirReason) {
  const CasCourbe& c = GetParam();
  const TNumeroObjet n = AjouteCourbe(c);
  RecalculeObjet(*f, n);
  const TObjectEntry& e = f->EntreesObjets[n];
  if (c.motif != 0) {
    EXPECT_EQ(e.nonvalide, 1);
    EXPECT_EQ(e.motif, c.motif);
    return;
  }
  ASSERT_EQ(e.nonvalide, 0) << "reason " << e.motif;
  ASSERT_EQ(LitReelObjet2(n, *f), static_cast<Reel6>(c.debuts.size()));
  for (unsigned i = 0; i < c.debuts.size(); ++i) EXPECT_EQ(Stocke(n, i).drapeaux, c.debuts[i]) << "point " << i;
  for (const PointAttendu& p : c.points) {
    EXPECT_EQ(Stocke(n, p.indice).x, p.x) << "point " << p.indice;
    EXPECT_EQ(Stocke(n, p.indice).y, p.y) << "point " << p.indice;
    EXPECT_EQ(Stocke(n, p.indice).z, p.z) << "point " << p.indice;
  }
}

std::vector<int> Piece(unsigned n) {
  std::vector<int> v(n, 0);
  v[0] = 1;
  return v;
}

// 1/X on [-1, 1] with 20 points: h = 2/19, no sample at 0. On each branch the tangent turns
// by at most about 6 degrees a step (curvature at most 0.71 over a chord of at most 0.15),
// so the only cut is the jump between X = -1/19 (Y = -19) and X = 1/19 (Y = 19), whose
// midpoint X = 0 is undefined.
std::vector<int> Hyperbole() {
  std::vector<int> v = Piece(20);
  v[10] = 1;
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Courbes,
    ::testing::Values(
        CasCourbe{"straight_line_one_piece", 12, {"2*X+1"}, -1, 1, 5, Piece(5),
                  {{0, -100, -100, 100}, {2, 0, 100, 100}, {4, 100, 300, 100}}},
        CasCourbe{"hyperbola_cut_at_its_jump", 12, {"1/X"}, -1, 1, 20, Hyperbole(),
                  {{0, -100, -100, 100}, {9, -5, -1900, 100}, {10, 5, 1900, 100}, {19, 100, 100, 100}}},
        // With 3 points the middle sample is X = 0 exactly: undefined, and both ends start.
        CasCourbe{"hyperbola_sample_at_zero", 12, {"1/X"}, -1, 1, 3, {1, 1}, {{1, 100, 100, 100}}},
        // sqrt on [-1, 1], 5 points: -1 and -0.5 undefined; 0 starts; at 0.5 the midpoint 0.25
        // turns the chords by 23.8 degrees (cosine 0.915): a new piece; at 1 the midpoint 0.75
        // turns them by 4.2 degrees: joined.
        CasCourbe{"square_root", 12, {"sqrt(X)"}, -1, 1, 5, {1, 1, 0},
                  {{0, 0, 0, 100}, {1, 50, 71, 100}, {2, 100, 100, 100}}},
        // 50 points on a full turn: 7.3 degrees between chords.
        CasCourbe{"circle_as_a_parametric_curve", 26, {"cos(t)", "sin(t)", "0"}, 0, 2 * kPi, 50, Piece(50),
                  {{0, 100, 0, 0}, {49, 100, 0, 0}}},
        // Of X = -3 ... 3 only X = -1 and 0 give Y = 40 X + 15 within the half extent 50.
        CasCourbe{"cut_by_the_view", 12, {"40*X+15"}, -3, 3, 7, Piece(2), {{0, -100, -2500, 100}, {1, 0, 1500, 100}}},
        CasCourbe{"two_points", 12, {"X"}, 0, 1, 2, {1, 0}, {{1, 100, 100, 100}}},
        CasCourbe{"one_point", 12, {"X"}, 0, 1, 1, {}, {}, 557},
        CasCourbe{"count_not_whole", 12, {"X"}, 0, 1, 1000.5, {}, {}, 557},
        CasCourbe{"count_above_1000", 12, {"X"}, 0, 1, 1001, {}, {}, 557},
        CasCourbe{"equal_bounds", 12, {"X"}, 2, 2 + 1e-11, 20, {}, {}, 465},
        CasCourbe{"no_valid_point", 12, {"sqrt(X)"}, -2, -1, 20, {}, {}, 442}),
    [](const ::testing::TestParamInfo<CasCourbe>& i) { return std::string(i.param.nom); });

TEST_F(Courbes, AGraphOnThreeAlignedPointsGives435) {
  const CasCourbe c{"", 12, {"X"}, 0, 1, 20, {}};
  const TNumeroObjet n = AjouteCourbe(c);
  // Parents A, F, G: all on the x axis.
  f->ParentsObjets[f->EntreesObjets[n].indiceParents] = f.A;
  f->ParentsObjets[f->EntreesObjets[n].indiceParents + 1] = f.F;
  f->ParentsObjets[f->EntreesObjets[n].indiceParents + 2] = f.G;
  RecalculeObjet(*f, n);
  EXPECT_EQ(f->EntreesObjets[n].nonvalide, 1);
  EXPECT_EQ(f->EntreesObjets[n].motif, 435);
}

// The frame of three points A (1,0,0), B (0,2,0), C (0,0,3): P = A + X AB + Y AC.
TEST_F(Courbes, AGraphInTheFrameOfThreePoints) {
  const CasCourbe c{"", 12, {"1"}, 0, 1, 2, {}};
  const TNumeroObjet n = AjouteCourbe(c);
  const unsigned p = f->EntreesObjets[n].indiceParents;
  f->ParentsObjets[p] = f.A;
  f->ParentsObjets[p + 1] = f.B;
  f->ParentsObjets[p + 2] = f.C;
  EcritReelObjet(*f, n, 5, 1);  // where the creation keeps a constant Y
  RecalculeObjet(*f, n);
  ASSERT_EQ(f->EntreesObjets[n].nonvalide, 0);
  // X = 0: A + AC = (0, 0, 3); X = 1: A + AB + AC = (-1, 2, 3).
  EXPECT_EQ(Stocke(n, 0), (TLocusPoint{1, 0, 0, 300}));
  EXPECT_EQ(Stocke(n, 1), (TLocusPoint{0, -100, 200, 300}));
}

// Y = X on [-1, 2] limited to the unit square of the plane z = 1: X = 0 and X = 1 remain.
TEST_F(Courbes, ALimitingConvexKeepsOnlyThePointsInsideIt) {
  const TNumeroObjet carre = AjoutePolygone(f, "Q", {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
  const CasCourbe c{"", 12, {"X"}, -1, 2, 4, {}};
  const TNumeroObjet n = AjouteCourbe(c);
  f->EntreesObjets[n].convexe = carre;
  RecalculeObjet(*f, n);
  ASSERT_EQ(f->EntreesObjets[n].nonvalide, 0);
  EXPECT_EQ(LitReelObjet2(n, *f), 2);
  EXPECT_EQ(Stocke(n, 0), (TLocusPoint{1, 0, 0, 100}));
  EXPECT_EQ(Stocke(n, 1), (TLocusPoint{0, 100, 100, 100}));
}

}  // namespace
}  // namespace trigonel::test

/*
 * Checks frames, vectors, computed and free numbers and sequences from a table, one construction
 * per row. A row gives the construction code, its parents, preset values, formulas and the values
 * expected, with a closing number when a reason for failure is expected. Formulas dividing by a -
 * 2 cannot be computed because a is 2, and all of them expect 441. The table drives one
 * parameterized test and two checks over all rows; a last test moves a single free integer again
 * and again.
 */
#include "family_fixture.h"

namespace trigonel::test {
namespace {

// R is the frame of origin (1,2,3) and vectors (2,0,0), (0,3,0), (0,0,4); a = 2.
const std::vector<Cas> kNombres = {
    {"frame", 92, {"E"}, {}, {{1, "vec(i)", true}, {2, "vec(j)", true}, {3, "vec(j)+vec(k)", true}},
     {{1, {1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1, 1}}}},
    {"frame of two equal vectors", 92, {"E"}, {}, {{1, "vec(i)", true}, {2, "vec(i)", true}, {3, "vec(k)", true}},
     {{4, {1, 0, 0, 1, 0, 0, 0, 0, 1}}}, 475},
    {"frame whose vector cannot be computed", 92, {"E"}, {}, {{1, "vec(i)/(a-2)", true}}, {}, 441},
    {"length unit", 93, {}, {}, {{1, "2*vec(j)", true}}, {{1, {2, 0, 2, 0}}}},
    {"length unit of a null vector keeps its length", 93, {}, {}, {{1, "0*vec(j)", true}}, {{1, {0, 0, 0, 0}}}, 467},
    {"vector expression", 94, {}, {}, {{1, "vec(A,B)", true}}, {{1, {-1, 2, 0}}}},
    {"vector by coordinates in a frame", 95, {"R"}, {{4, {1, 1, 1}}}, {}, {{1, {2, 3, 4}}}},
    {"vector by coordinates in Rxyz", 95, {"Rxyz"}, {{4, {1, 2, 3}}}, {}, {{1, {1, 2, 3}}}},
    {"vector whose coordinate cannot be computed", 95, {"R"}, {{4, {1, 1, 1}}}, {{2, "1/(a-2)"}}, {}, 441},
    {"computed real", 89, {}, {}, {{1, "a*3"}}, {{1, {6}}}},
    {"computed real that cannot be computed", 89, {}, {}, {{1, "1/(a-2)"}}, {}, 441},

    // Free integers: values 2, 3 the bounds, 4 the position t, 5 the step.
    {"free integer: 3.5 goes to 4", 74, {}, {{2, {2, 5, 0.5, 1}}}, {}, {{1, {4}}, {4, {2.0 / 3}}}},
    {"free integer of equal bounds keeps its position", 74, {}, {{2, {3, 3, 0.3, 1}}}, {}, {{1, {3}}}},
    {"free integer of reversed bounds", 74, {}, {{2, {5, 2, 0.5, 1}}}, {}, {{1, {4}}, {4, {1.0 / 3}}}},
    {"free integer: -3.5 goes to -4", 74, {}, {{2, {-5, -2, 0.5, 1}}}, {}, {{1, {-4}}, {4, {1.0 / 3}}}},
    {"free integer below its low bound moves up", 74, {}, {{2, {1.2, 3, 0, 1}}}, {}, {{1, {2}}, {4, {0.8 / 1.8}}}},
    {"free integer above its high bound moves down", 74, {}, {{2, {0, 2.6, 1, 1}}}, {}, {{1, {2}}, {4, {2 / 2.6}}}},
    {"free integer with no integer between its bounds", 74, {}, {{2, {2.2, 2.8, 0.5, 1}}}, {}, {}, 468},
    {"free integer with a bound of 2e9", 74, {}, {{2, {0, 2e9, 0.5, 1}}}, {}, {}, 465},
    {"free integer reaching 40000", 74, {}, {{2, {0, 80000, 0.5, 1}}}, {}, {}, 468},
    {"free integer whose bound cannot be computed", 74, {}, {{2, {2, 5, 0.5, 1}}}, {{2, "1/(a-2)"}}, {}, 441},
    // The step of a free number given by an expression follows it.
    {"free real", 75, {}, {{2, {1, 3, 0.25}}}, {{3, "a/10"}}, {{1, {1.5}}, {5, {0.2}}}},
    {"free real of reversed bounds", 75, {}, {{2, {3, 1, 0.25, 0.1}}}, {}, {{1, {2.5}}}},

    // Sequences: value 1 the first index; the first terms prime the cache of terms.
    {"sequence from 0", 149, {}, {{1, {0}}}, {}, {}},
    {"sequence from a computed index", 149, {}, {}, {{1, "a*5"}}, {{1, {10}}}},
    {"sequence from -1", 149, {}, {{1, {-1}}}, {}, {}, 469},
    {"sequence from 1.5", 149, {}, {{1, {1.5}}}, {}, {}, 469},
    {"sequence from 30001", 149, {}, {{1, {30001}}}, {}, {}, 469},
    {"recurrence of order 1", 150, {}, {{1, {2}}, {6, {7}}}, {}, {{3, {0, 2, 7}}}},
    {"recurrence of order 1 from -1", 150, {}, {{1, {-1}}, {6, {7}}}, {}, {}, 469},
    {"recurrence of order 2", 151, {}, {{1, {1}}, {6, {3, 5}}}, {}, {{3, {0, 2, 5}}, {8, {3}}}},
    {"recurrence of order 2 whose term cannot be computed", 151, {}, {{1, {1}}, {6, {3, 5}}}, {{4, "1/(a-2)"}}, {},
     441},
};

// Worked rows: bounds 2 and 5 with position 0.5 give 3.5, which goes to 4, and the position
// becomes (4 - 2) / 3. With bounds 1.2 and 3 at position 0, the nearest integer 1 is too low, so 2
// is taken. A recurrence of order 2 from index 1 with terms 3 and 5 is primed with index 2, term 5
// and the earlier term 3.
class Nombres : public ConstructionsDesFamilles {};

TEST_P(Nombres, GiveTheirValuesOrTheirReason) { Verifie(); }

INSTANTIATE_TEST_SUITE_P(Table, Nombres, ::testing::ValuesIn(kNombres), NomDeCas);

TEST(NombresTable, CoversEveryCodeOfTheFamilies) {
  // A construction code added to either family needs a row in kNombres.
  VerifieCouverture(kNombres, {TFamille::kRepereUniteVecteur, TFamille::kNombreLibreSuite});
}
TEST(NombresTable, ValidObjectsHoldFiniteValues) { VerifieValeursFinies(kNombres); }

// A free integer moved by its position snaps again at each recomputation.
TEST(EntierLibre, SnapsAtEachMove) {
  FigureDesFamilles f;
  const TNumeroObjet n = AjouteCas(f, {"free integer", 74, {}, {{2, {-3, 3, 0.5, 1}}}});
  // Value 4, the position, lies 3 places after the first.
  const std::size_t t = f->EntreesObjets[n].indiceReels + 3;
  const struct {
    Reel6 position, entier, positionApres;
  } pas[] = {{0.5, 0, 0.5}, {0.6, 1, 4.0 / 6}, {0.74, 1, 4.0 / 6}, {0.75, 2, 5.0 / 6}, {0, -3, 0}, {1, 3, 1}};
  // The range from -3 to 3 is 6 wide: position 0.74 gives 1.44, hence 1, and 0.75 gives 1.5, which
  // goes up to 2 and a position of (2 + 3) / 6. Each pass writes a fresh position, so it owes
  // nothing to the one before.
  for (const auto& p : pas) {
    f->ValeursObjets[t] = p.position;
    RecalculeObjet(*f, n);
    EXPECT_EQ(f->EntreesObjets[n].nonvalide, 0);
    EXPECT_EQ(LitReelObjet1(n, *f), p.entier) << p.position;
    EXPECT_NEAR(f->ValeursObjets[t], p.positionApres, 1e-12) << p.position;
  }
}

}  // namespace
}  // namespace trigonel::test

/*
 * Checks that asking a free object for a position or a value gives the right parameters, and that
 * these lead back to what was asked. A case builds its object in a fresh figure, AffecteObjetLibre
 * turns the request into parameters or an error, and accepted parameters are stored in the record,
 * which is recomputed and read back. The object and its supports must exist before the request is
 * made. The remaining tests compare the table with the catalogue and settle which error comes
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "compute/construction_geometry.h"
#include "record/message_parameters.h"
#include "compute/points_in_polygons.h"
#include "compute/recomputation.h"
#include "language/free_object_assignment.h"
#include "record/object_entries.h"
#include "polygon_fixture.h"

namespace trigonel::test {
namespace {

namespace c = constructions;

inline const Reel6 kR2 = std::sqrt(2.0);

// Each case makes one free object in the fixture, asks for a position (or a value in x),
// compares the parameters with those worked out by hand, then stores them where figure
// files keep them, recomputes the object and reads its position (or value) back.
struct CasAffectation {
  const char* nom;
  // Runs on the figure the test has just made, because parent numbers such as f.A belong to one
  // figure and cannot be fixed in the table.
  std::function<TNumeroObjet(FigureDeCalcul&)> objet;
  TVecteur3 demande;
  std::vector<Reel6> parametres;  // empty: refused
  std::uint16_t erreur = 0;
  // What the recomputed object holds: its position (values 1-3) or its value (value 1);
  // empty for the position asked for.
  std::vector<Reel6> relu = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const CasAffectation& c, std::ostream* os) { *os << c.nom; }

// The genre and the number of parameters come from the catalogue entry, so the code must be one
// the catalogue holds. The state given replaces the whole of EtatObjet; it is not combined with
// flags already there.
TNumeroObjet Libre(FigureDeCalcul& f, std::uint8_t code, std::initializer_list<Reel6> valeurs,
                   std::initializer_list<TNumeroObjet> parents, std::uint16_t etat = 0) {
  const TConstruction* construction = TrouveConstruction(code);
  const TNumeroObjet n = f.Ajoute(construction->genre, code, "Z", valeurs, parents);
  f.Constantes(n, construction->nbParametres);
  f->EntreesObjets[n].EtatObjet = etat;
  return n;
}

// Puts off making the support until a figure is given. Both arguments are captured by copy, so the
// function stays usable in the static table after this call has returned.
std::function<TNumeroObjet(FigureDeCalcul&)> Sur(std::uint8_t code, std::function<TNumeroObjet(FigureDeCalcul&)> support) {
  return [=](FigureDeCalcul& f) { return Libre(f, code, {0, 0, 0, 0, 0.1}, {support(f), 0}); };
}

// Segment, half-line and line [A, B], A = (1, 0, 0), B = (0, 2, 0), AB = (-1, 2, 0).
TNumeroObjet SurAB(FigureDeCalcul& f, std::uint8_t code) { return Libre(f, code, {0, 0, 0, 0, 0.1}, {f.A, f.B}); }

// The bounds go into values 2 and 3, between the result in value 1 and the free parameter t in
// value 4, with result = a + t (b - a). From 10 to 0, a request of 2.5 gives t = 0.75, since 10 -
// 7.5 = 2.5. The kVariante bit makes the interval loop.
TNumeroObjet Intervalle(FigureDeCalcul& f, std::uint8_t code, Reel6 a, Reel6 b, bool boucle) {
  return Libre(f, code, {0, a, b, 0, 0.1}, {}, boucle ? etat::kVariante : 0);
}

TNumeroObjet Carre(FigureDeCalcul& f) {
  const TNumeroObjet carre = AjoutePolygone(f, "Q", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  const TNumeroObjet n = Libre(f, c::kPointLibreDansPolygone, {0, 0, 0, 0.5, 0.5, 0.01}, {carre});
  f->EntreesObjets[n].solide = static_cast<std::uint8_t>(AjoutePointPolygone(*f, c::kPointLibreDansPolygone));
  RecalculeObjet(*f, n);  // its frame
  return n;
}

// Built once, on the first call. Some rows fix a tolerance from both sides: on [AB], 1.0000005 is
// pulled back to 1 but 1.00001 is refused; on the half-line, -5e-7 becomes 0 but -2e-6 is refused.
// Integers are rounded before the range is tested, so 30000.4 passes as 30000 and 30000.6 fails as
// 30001. Looping over 0 to 10 takes the real 25 to 5, but there are 11 integers, so 12 wraps to 1
// and -1 to 10.
const std::vector<CasAffectation>& Table() {
  static const std::vector<CasAffectation> table = {
      {"space", [](FigureDeCalcul& f) { return Libre(f, c::kPointLibreEspace, {0, 0, 0, 0.1}, {}); }, {1, -2, 3}, {1, -2, 3}},
      // Frame R: origin (1, 2, 3), vectors 2i, 3j, 4k; (5.9, 8, 11) - origin = (4.9, 6, 8).
      {"integer_coordinates",
       [](FigureDeCalcul& f) { return Libre(f, c::kPointLibreCoordonneesEntieres, {0, 0, 0, 0, 0, 0, 1}, {f.R}); },
       {5.9, 8, 11}, {2, 2, 2}, 0, {5, 8, 11}},
      {"segment_at_B", [](FigureDeCalcul& f) { return SurAB(f, c::kPointLibreSurSegment); }, {0, 2, 0}, {1}},
      {"segment_middle", [](FigureDeCalcul& f) { return SurAB(f, c::kPointLibreSurSegment); }, {0.5, 1, 0}, {0.5}},
      {"segment_just_beyond_B", [](FigureDeCalcul& f) { return SurAB(f, c::kPointLibreSurSegment); },
       {1 - 1.0000005, 2 * 1.0000005, 0}, {1}, 0, {0, 2, 0}},
      {"segment_beyond_B", [](FigureDeCalcul& f) { return SurAB(f, c::kPointLibreSurSegment); },
       {1 - 1.00001, 2 * 1.00001, 0}, {}, 605},
      {"segment_of_one_point", [](FigureDeCalcul& f) { return Libre(f, c::kPointLibreSurSegment, {1, 0, 0, 0, 0.1}, {f.A, f.A}); },
       {1, 0, 0}, {}, 605},
      {"half_line_just_before_A", [](FigureDeCalcul& f) { return SurAB(f, c::kPointLibreSurDemiDroite); },
       {1 + 5e-7, -1e-6, 0}, {0}, 0, {1, 0, 0}},
      {"half_line_before_A", [](FigureDeCalcul& f) { return SurAB(f, c::kPointLibreSurDemiDroite); },
       {1 + 2e-6, -4e-6, 0}, {}, 605},
      {"line_far_along", [](FigureDeCalcul& f) { return SurAB(f, c::kPointLibreSurDroite); }, {-1, 4, 0}, {2}},
      // AB x (w + (0, 0, 1e-6)) has components 2e-6 and 1e-6.
      {"line_off_by_1e-6", [](FigureDeCalcul& f) { return SurAB(f, c::kPointLibreSurDroite); }, {-1, 4, 1e-6}, {}, 605},
      {"integer_abscissa", [](FigureDeCalcul& f) { return SurAB(f, c::kPointLibreAbscisseEntiere); },
       {1 - 2.4, 4.8, 0}, {2}, 0, {-1, 4, 0}},
      // The unit circle K7: e1 along x, e2 along y.
      {"circle_e2", Sur(c::kPointLibreSurCercle, [](FigureDeCalcul& f) { return f.K7; }), {0, 1, 0}, {kPi / 2}},
      {"circle_minus_e2", Sur(c::kPointLibreSurCercle, [](FigureDeCalcul& f) { return f.K7; }), {0, -1, 0}, {-kPi / 2}},
      {"circle_minus_e1", Sur(c::kPointLibreSurCercle, [](FigureDeCalcul& f) { return f.K7; }), {-1, 0, 0}, {kPi}},
      {"circle_off_its_plane", Sur(c::kPointLibreSurCercle, [](FigureDeCalcul& f) { return f.K7; }), {0, 1, 0.001}, {},
       605},
      {"circle_off_its_radius", Sur(c::kPointLibreSurCercle, [](FigureDeCalcul& f) { return f.K7; }), {0, 1.001, 0}, {},
       605},
      // The quarter arc of radius 2 from (2, 0, 0) to (0, 2, 0).
      {"arc_start", Sur(c::kPointLibreSurArc, [](FigureDeCalcul& f) { return f.Arc; }), {2, 0, 0}, {0}},
      {"arc_end", Sur(c::kPointLibreSurArc, [](FigureDeCalcul& f) { return f.Arc; }), {0, 2, 0}, {1}},
      {"arc_middle", Sur(c::kPointLibreSurArc, [](FigureDeCalcul& f) { return f.Arc; }), {kR2, kR2, 0}, {0.5}},
      {"arc_outside", Sur(c::kPointLibreSurArc, [](FigureDeCalcul& f) { return f.Arc; }), {-2, 0, 0}, {}, 605},
      // A + 2 AB - AC with AB = (-1, 2, 0), AC = (-1, 0, 3).
      {"plane_of_three_points",
       [](FigureDeCalcul& f) { return Libre(f, c::kPointLibreDansPlan, {0, 0, 0, 0, 0, 0.1}, {f.A, f.B, f.C}); },
       {0, 4, -3}, {2, -1}},
      // o, Z1, E: u = (0, 0, 1), v = (1, 1, 1) have no x, y determinant; o + 3u + 2v.
      {"plane_on_x_and_z",
       [](FigureDeCalcul& f) { return Libre(f, c::kPointLibreDansPlan, {0, 0, 0, 0, 0, 0.1}, {7, f.Z1, f.E}); },
       {2, 2, 5}, {3, 2}},
      {"plane_off_it",
       [](FigureDeCalcul& f) { return Libre(f, c::kPointLibreDansPlan, {0, 0, 0, 0, 0, 0.1}, {f.A, f.B, f.C}); },
       {0, 4, -2.9}, {}, 605},
      // The plane z = 1 with its frame (origin (0, 0, 1), x, y).
      {"plane_with_a_frame",
       [](FigureDeCalcul& f) { return Libre(f, c::kPointLibreDansPlan, {0, 0, 0, 0, 0, 0.1}, {f.PF, 0, 0}); },
       {3, -2, 1}, {3, -2}},
      {"polygon_inside", Carre, {1.5, 0.5, 0}, {0.75, 0.25}},
      {"polygon_outside", Carre, {3, 1, 0}, {}, 605},
      // The sphere S of centre o and radius 3.
      {"sphere_top", Sur(c::kPointLibreSurSphere, [](FigureDeCalcul& f) { return f.S; }), {0, 0, 3}, {0, 90}},
      {"sphere_minus_y", Sur(c::kPointLibreSurSphere, [](FigureDeCalcul& f) { return f.S; }), {0, -3, 0}, {-90, 0}},
      {"sphere_minus_x", Sur(c::kPointLibreSurSphere, [](FigureDeCalcul& f) { return f.S; }), {-3, 0, 0}, {180, 0}},
      // (1.5, 1.5, 3 / sqrt 2): latitude 45, longitude 45.
      {"sphere_45_45", Sur(c::kPointLibreSurSphere, [](FigureDeCalcul& f) { return f.S; }), {1.5, 1.5, 3 / kR2}, {45, 45}},
      {"sphere_off_it", Sur(c::kPointLibreSurSphere, [](FigureDeCalcul& f) { return f.S; }), {0, 0, 3.01}, {}, 605},
      {"free_real", [](FigureDeCalcul& f) { return Libre(f, c::kReelLibre, {0, 0.1}, {}); }, {7.25, 0, 0}, {7.25}, 0, {7.25}},
      {"free_integer_half_up", [](FigureDeCalcul& f) { return Libre(f, c::kEntierLibre, {0, 1}, {}); }, {12.5, 0, 0}, {13},
       0, {13}},
      {"free_integer_half_down", [](FigureDeCalcul& f) { return Libre(f, c::kEntierLibre, {0, 1}, {}); }, {-12.5, 0, 0},
       {-13}, 0, {-13}},
      {"free_integer_bound", [](FigureDeCalcul& f) { return Libre(f, c::kEntierLibre, {0, 1}, {}); }, {30000.4, 0, 0},
       {30000}, 0, {30000}},
      {"free_integer_beyond", [](FigureDeCalcul& f) { return Libre(f, c::kEntierLibre, {0, 1}, {}); }, {30000.6, 0, 0}, {},
       605},
      {"real_in_a_point_interval", [](FigureDeCalcul& f) { return Intervalle(f, c::kReelLibreIntervalle, 2, 2, false); },
       {2, 0, 0}, {0}, 0, {2}},
      {"real_in_a_point_interval_refused",
       [](FigureDeCalcul& f) { return Intervalle(f, c::kReelLibreIntervalle, 2, 2, false); }, {3, 0, 0}, {}, 605},
      {"real_looping_25", [](FigureDeCalcul& f) { return Intervalle(f, c::kReelLibreIntervalle, 0, 10, true); },
       {25, 0, 0}, {0.5}, 0, {5}},
      {"real_looping_at_b", [](FigureDeCalcul& f) { return Intervalle(f, c::kReelLibreIntervalle, 0, 10, true); },
       {10, 0, 0}, {0}, 0, {0}},
      {"real_at_b", [](FigureDeCalcul& f) { return Intervalle(f, c::kReelLibreIntervalle, 0, 10, false); }, {10, 0, 0},
       {1}, 0, {10}},
      {"real_reversed_interval", [](FigureDeCalcul& f) { return Intervalle(f, c::kReelLibreIntervalle, 10, 0, false); },
       {2.5, 0, 0}, {0.75}, 0, {2.5}},
      {"integer_12_not_looping", [](FigureDeCalcul& f) { return Intervalle(f, c::kEntierLibreIntervalle, 0, 10, false); },
       {12, 0, 0}, {}, 605},
      {"integer_12_looping", [](FigureDeCalcul& f) { return Intervalle(f, c::kEntierLibreIntervalle, 0, 10, true); },
       {12, 0, 0}, {0.1}, 0, {1}},
      {"integer_minus_1_looping", [](FigureDeCalcul& f) { return Intervalle(f, c::kEntierLibreIntervalle, 0, 10, true); },
       {-1, 0, 0}, {1}, 0, {10}},
      {"integer_rounded", [](FigureDeCalcul& f) { return Intervalle(f, c::kEntierLibreIntervalle, 0, 10, false); },
       {2.6, 0, 0}, {0.3}, 0, {3}},
      {"integer_without_an_integer", [](FigureDeCalcul& f) { return Intervalle(f, c::kEntierLibreIntervalle, 0.5, 0.7, true); },
       {0.6, 0, 0}, {}, 605},
      {"midpoint_is_not_free",
       [](FigureDeCalcul& f) { return f.Ajoute(genres::kPoint, c::kMilieu, "Z", {0, 0, 0}, {f.A, f.B}); }, {0, 0, 0}, {},
       604},
  };
  return table;
}

class Affectations : public ::testing::TestWithParam<CasAffectation> {};

TEST_P(Affectations, GiveTheStoredParametersAndReadBack) {
  const CasAffectation& cas = GetParam();
  FigureDeCalcul f;
  const TNumeroObjet n = cas.objet(f);
  // The message parameter does not belong to the figure, so it is emptied first; the name found
  // after the call then comes from this call.
  ParametreMessage1.efface();
  // No case expects 9, so a parameter the call leaves unwritten shows up as a mismatch.
  std::array<Reel6, kValeursLibresMax> p{9, 9, 9};
  std::uint16_t erreur = 0;
  AffecteObjetLibre(*f, n, cas.demande.x, cas.demande.y, cas.demande.z, p, erreur);
  // Tested before the outcome is looked at, so a refused request must set the name too.
  EXPECT_EQ(ParametreMessage1.texte(), "Z");
  if (cas.parametres.empty()) {
    EXPECT_EQ(erreur, cas.erreur);
    return;
  }
  ASSERT_EQ(erreur, 0);
  for (std::size_t i = 0; i < cas.parametres.size(); ++i) EXPECT_NEAR(p[i], cas.parametres[i], 1e-9) << "p" << i + 1;

  // Where figure files keep the parameters.
  TObjectEntry& e = f->EntreesObjets[n];
  // Where the parameters are themselves the result (a point in space, a free real or integer) they
  // start at value 1. Elsewhere the result comes first, as a position in values 1 to 3 or a number
  // followed by its bounds, and the parameters start at value 4: the plane point's 2 and -1 go
  // into values 4 and 5.
  const unsigned premier = e.construction == c::kPointLibreEspace ? 1
                           : e.construction == c::kReelLibre || e.construction == c::kEntierLibre ? 1
                                                                                                   : 4;
  for (std::size_t i = 0; i < cas.parametres.size(); ++i) EcritReelObjet(*f, n, premier + static_cast<unsigned>(i), p[i]);
  RecalculeObjet(*f, n);
  ASSERT_EQ(e.nonvalide, 0) << e.motif;
  // The object can end up away from the request: in frame R, (4.9, 6, 8) divided by 2, 3 and 4
  // gives 2.45, 2, 2, rounded to 2, 2, 2, which reads back as (5, 8, 11) and not (5.9, 8, 11).
  const std::vector<Reel6> attendu =
      cas.relu.empty() ? std::vector<Reel6>{cas.demande.x, cas.demande.y, cas.demande.z} : cas.relu;
  for (std::size_t k = 0; k < attendu.size(); ++k)
    EXPECT_NEAR(LitReelObjet(static_cast<unsigned>(k + 1), n, *f), attendu[k], 1e-9) << "value " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Table, Affectations, ::testing::ValuesIn(Table()),
                         [](const ::testing::TestParamInfo<CasAffectation>& i) {
                           std::string nom = i.param.nom;
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // line_off_by_1e-6 becomes line_off_by_1e_6. Names must still be unique
                           // after the replacement.
                           for (char& ch : nom)
                             if (ch == '-') ch = '_';
                           return nom;
                         });

// A construction added to the catalogue with the kLibre bit fails here until the table has a row
// for it. Rows for objects that are not free do no harm, as only free codes are looked up.
TEST(Affectation, EveryFreeKindHasACase) {
  std::set<unsigned> couverts;
  for (const CasAffectation& cas : Table()) {
    FigureDeCalcul f;
    // The code is read from the object actually built, so a row counts for what its function makes
    // and not for what its name says.
    couverts.insert(f->EntreesObjets[cas.objet(f)].construction);
  }
  for (const TConstruction& construction : kCatalogue) {
    if (construction.proprietes & kLibre) {
      EXPECT_TRUE(couverts.count(construction.code)) << int(construction.code);
    }
  }
}

// A valid midpoint gives 604 in the table above, so 605 here shows that validity is tested before
// freedom.
TEST(Affectation, AnInvalidObjectGives605EvenWhenItIsNotFree) {
  FigureDeCalcul f;
  const TNumeroObjet milieu = f.Ajoute(genres::kPoint, c::kMilieu, "Z", {0, 0, 0}, {f.A, f.B});
  const TNumeroObjet libre = Libre(f, c::kPointLibreEspace, {0, 0, 0, 0.1}, {});
  std::array<Reel6, kValeursLibresMax> p{};
  for (const TNumeroObjet n : {milieu, libre}) {
    f->EntreesObjets[n].nonvalide = 1;
    std::uint16_t erreur = 0;
    // A valid point in space would take this position, so for libre the flag alone explains the
    // refusal.
    AffecteObjetLibre(*f, n, 1, 2, 3, p, erreur);
    EXPECT_EQ(erreur, 605);
  }
}

}  // namespace
}  // namespace trigonel::test

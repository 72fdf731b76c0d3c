#pragma once

// A started engine with one figure of known geometry for the answer tests and the object
// search, the test records of the engine, and helpers that run one test and read the boxes.
//
// Free points: A (0,0,0), B (4,0,0), C (0,4,0), D (4,4,0): the square ABDC in z = 0;
// E (0,0,4) above A; F (2,0,0) the midpoint of AB; G (6,0,0) and H (-2,0,0) on line AB
// beyond B and behind A; K (2,2,0) the square's centre; L (2, 5e-5, 0) and M (2, 0.01, 0)
// just off AB; V (0,0,2) and W (0,0,-1) on the vertical line AE, inside and behind A;
// N (0,3,0) and P (0,-1,0) on line AC, inside and behind A; Q (0,2,0); R (sqrt 2, sqrt 2, 0);
// A2 at A; Y (0,0,1); I1 (1,1,1), J1 (1,-1,0) and J2 (1,0,-1), the last two at right
// angles to oI1 and sqrt 2 from it; J3 (-1,1,0) opposite J1. Z6 = (y, -x, 0) for Z5 = (x, y, z)
// is at right angles to oZ5, and Z7 is oZ5 x oZ6 scaled to the length of oZ6: a quarter turn
// from Z6 about oZ5 ends at Z7.
// Lines: d = (AB) as an object; d2 parallel to AB through C; d3 perpendicular to AB through
// C (the line CA). Plane P1 = (ABC), the plane z = 0; P2 through Y parallel to oxy (z = 1);
// P3 through A parallel to oyz (x = 0).
// Circles: c of centre A, radius 2 in oxy; c2 of centre A through F in oxy (c again); c3 of
// centre A, radius 2 in P3; c4 the section of S by P2 (centre Y, radius sqrt 3); c5 of
// centre Y, radius 1 in P2; arc a about oz from F to Q (a quarter turn); arc a2 about oI1
// from J1 to J2 (a sixth of a turn, (n x J1) . J2 > 0); arc a3 about oZ5 from Z6 to Z7.
// Spheres: S of centre A, radius 2; S2 the same; S3 of centre A, radius 3.
// Translations: t of vector AB; t2 taking A to B (t again); t3 taking A to C. Frames Rp of
// origin o and vectors i, j, k (Rxyz again) and Rq of origin B.
// Numbers: r = 2 (free), s = 3r + 1 = 7, z = 7.00005.
// Polygons: T = ABC, T2 = BCA (T again), T3 = ABD, Q4 = ABDC, T4 = ABE (not in z = 0).
// Objects named by their points: the segment [AB], the half-line [AE), the line (AC).
// Truncated cones: K1 of bases (A, 2) and (E, 1); K2 the same from E; K3 of bases (A, 2)
// and (E, 1.5); U a length unit of 0.5 and K4 of bases (A, 4) and (E, 2) in U (K1 again).
// Invalid objects: X the intersection of the parallel lines AB and CD; d9 the parallel to AB
// through X; PX the plane through X parallel to oxy; cX the circle of centre X; SX the
// sphere of centre X; nX the abscissa of X; tX the translation taking A to X; KX a
// truncated cone on X; T9 a polygon on X.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine_test_records.h"
#include "language/engine_startup.h"
#include "motion/test_records.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace trigonel::test {

struct PointLibre {
  const char* nom;
  Reel6 x, y, z;
};

inline const std::vector<PointLibre> kPointsReponses = {
    {"A", 0, 0, 0},  {"B", 4, 0, 0},     {"C", 0, 4, 0},     {"D", 4, 4, 0},  {"E", 0, 0, 4},
    {"F", 2, 0, 0},  {"G", 6, 0, 0},     {"H", -2, 0, 0},    {"K", 2, 2, 0},  {"L", 2, 5e-5, 0},
    {"M", 2, 0.01, 0}, {"V", 0, 0, 2},   {"W", 0, 0, -1},    {"N", 0, 3, 0},  {"P", 0, -1, 0},
    {"Q", 0, 2, 0},  {"R", 1.4142135623730951, 1.4142135623730951, 0},        {"A2", 0, 0, 0},
    {"Y", 0, 0, 1},  {"I1", 1, 1, 1},   {"J1", 1, -1, 0},   {"J2", 1, 0, -1},
    {"J3", -1, 1, 0},
    {"Z5", 0.533, 0.672, -2.712},  {"Z6", 0.672, -0.533, 0},
    {"Z7", -0.50818995084007934, -0.64071978792595385, -0.25863899014896879},
};

// UTF-8; each line must run.
inline const std::vector<std::string> kLignesReponses = {
    "d droite (AB)",
    "d2 droite parallèle à (AB) passant par C",
    "d3 droite perpendiculaire à la droite (AB) passant par C",
    "P1 plan (ABC)",
    "P2 plan passant par Y et parallèle au plan oxy",
    "P3 plan passant par A et parallèle au plan oyz",
    "c cercle de centre A et de rayon 2 dans le plan oxy (unité Uxyz)",
    "c2 cercle de centre A passant par F dans le plan oxy",
    "c3 cercle de centre A et de rayon 2 dans le plan P3 (unité Uxyz)",
    "S sphère de centre A et de rayon 2 (unité de longueur Uxyz)",
    "S2 sphère de centre A et de rayon 2 (unité de longueur Uxyz)",
    "S3 sphère de centre A et de rayon 3 (unité de longueur Uxyz)",
    "c4 section de la sphère S par le plan P2",
    "c5 cercle de centre Y et de rayon 1 dans le plan P2 (unité Uxyz)",
    "a arc de cercle d'axe oz, d'origine F et d'extrémité Q",
    "a2 arc de cercle d'axe (oI1), d'origine J1 et d'extrémité J2",
    "a3 arc de cercle d'axe (oZ5), d'origine Z6 et d'extrémité Z7",
    "t translation de vecteur vec(A,B)",
    "t2 translation transformant A en B",
    "t3 translation transformant A en C",
    "Rp repère (o,vec(i),vec(j),vec(k))",
    "Rq repère (B,vec(i),vec(j),vec(k))",
    "r réel libre",
    "Objet libre r, paramètre: 2",
    "s = 3*r+1",
    "z = 7.00005",
    "T polygone convexe de sommets ABC",
    "T2 polygone convexe de sommets BCA",
    "T3 polygone convexe de sommets ABD",
    "Q4 polygone convexe de sommets ABDC",
    "T4 polygone convexe de sommets ABE",
    "K1 tronc de cône de bases (A, 2) et (E, 1) (unité de longueur Uxyz)",
    "K2 tronc de cône de bases (E, 1) et (A, 2) (unité de longueur Uxyz)",
    "K3 tronc de cône de bases (A, 2) et (E, 1.5) (unité de longueur Uxyz)",
    "U unité de longueur (vecteur unitaire 0.5*vec(i))",
    "K4 tronc de cône de bases (A, 4) et (E, 2) (unité de longueur U)",
    "Segment [AB]",
    "Demi-droite [AE)",
    "Droite (AC)",
    "X point d'intersection des droites (AB) et (CD)",
    "d9 droite parallèle à (AB) passant par X",
    "PX plan passant par X et parallèle au plan oxy",
    "cX cercle de centre X et de rayon 2 dans le plan oxy (unité Uxyz)",
    "SX sphère de centre X et de rayon 2 (unité de longueur Uxyz)",
    "nX abscisse du point X (repère Rxyz)",
    "tX translation transformant A en X",
    "KX tronc de cône de bases (X, 2) et (E, 1) (unité de longueur Uxyz)",
    "T9 polygone convexe de sommets ABX",
};

class FigureDeReponses : public ::testing::Test, protected EnregistrementsTest {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
    std::string nom;
    f = CREEFIGUREVUSANSFENETRE(nom);
    ASSERT_NE(f, nullptr);
    for (const PointLibre& p : kPointsReponses) {
      Ligne(std::string(p.nom) + " point libre dans l'espace");
      char valeurs[128];
      std::snprintf(valeurs, sizeof valeurs, ", paramètres: %.17f, %.17f, %.17f", p.x, p.y, p.z);
      Ligne(std::string("Objet libre ") + p.nom + valeurs);
    }
    for (const std::string& l : kLignesReponses) Ligne(l);
    // 50 pixels a unit: precision 4 allows 0.08 for distances, 0.04 for ratios.
    f->vue.pixelsParUnite = 50;
    CreeEnregistrements(f);
    platform::headless::ClearMessageBoxes();
  }
  void TearDown() override {
    LibereEnregistrements();
    DETRUITFIGUREVU(f);
    platform::headless::Reset();
  }

  void Ligne(const std::string& utf8) {
    EXPECT_EQ(EXECUTELIGNEFIGURE(f, platform::Utf8ToCp1252(utf8), 1), 0) << utf8;
  }
  TNumeroObjet Numero(std::string_view nom) const { return DonneNumeroObjetNomme(nom, *f); }

  // TESTVAL with the code, the names (UTF-8) and the precision.
  const TResultat& Teste(std::uint8_t code, const std::string& noms, std::uint8_t precision = 0) {
    test_->Code = code;
    test_->Precision = precision;
    test_->Noms.affecte(platform::Utf8ToCp1252(noms));
    TESTVAL(test_, resultat_);
    return *resultat_;
  }

  static std::vector<std::string> Boites() { return BoitesMontrees(); }

  TFigure* f = nullptr;
};

}  // namespace trigonel::test

// The answer checks of the two exercise modules, run on the situations' own figures as the
// modules build them: right constructions (copies of the hidden solution, classical pupil
// constructions) are exact and carry their report entry; answers placed by eye, wrong
// constructions and missing or ill-kinded answers get the verdict the geometry calls for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../pupil_constructions.h"
#include "modules/construction_check.h"
#include "modules/construction_situations.h"
#include "modules/intersection_check.h"
#include "modules/intersection_situations.h"
#include "modules/situation_scripts.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "record/construction_catalogue.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace {

using trigonel::test::GenreReponse;
using trigonel::test::SituationEleve;
using velmaris::TModuleExercices;
using velmaris::TVerdictReponse;
using namespace trigonel;

std::string Utf8(std::string_view cp1252) { return platform::Cp1252ToUtf8(cp1252); }

std::string Reel(double v) {
  char t[40];
  std::snprintf(t, sizeof t, "%.15f", v);
  return t;
}

class VerificationReponses : public ::testing::Test {
 protected:
  void SetUp() override { platform::headless::Reset(); }
  void TearDown() override {
    Ferme();
    platform::headless::Reset();
  }

  // The situation's figure as its module builds it.
  void Ouvre(TModuleExercices module, int situation) {
    Ferme();
    module_ = module;
    situation_ = situation;
    std::string nom;
    f_ = CREEFIGUREVUSANSFENETRE(nom);
    ASSERT_NE(f_, nullptr);
    f_->fondBlanc = 1;
    for (const std::string& l : velmaris::ScriptSituation(module, situation))
      ASSERT_EQ(EXECUTELIGNEFIGURE(f_, l, 1), 0) << l;
    initial_ = f_->nbObjets;
    ASSERT_TRUE(Boites().empty());
  }
  void Ouvre(const SituationEleve& s) {
    const std::string script = s.script;
    const bool intersection = script.rfind("intersection_", 0) == 0;
    Ouvre(intersection ? TModuleExercices::Intersections : TModuleExercices::AutresConstructions,
          std::stoi(script.substr(script.find('_') + 1)));
  }
  void Ferme() {
    if (f_ != nullptr) DETRUITFIGUREVU(f_);
    f_ = nullptr;
  }

  // UTF-8 lines: the pupil's at level 2, the host's at level 1; each runs without a box.
  void Lignes(const std::vector<std::string>& lignes, std::uint8_t niveau = 2) {
    for (const std::string& l : lignes) {
      ASSERT_EQ(EXECUTELIGNEFIGURE(f_, platform::Utf8ToCp1252(l), niveau), 0) << l;
      ASSERT_TRUE(Boites().empty()) << l;
    }
  }

  // The module's check; the figure keeps its objects and its modified flag, and shows no box.
  TVerdictReponse Verifie() {
    const unsigned avant = f_->nbObjets;
    const std::uint8_t modifiee = f_->modifiee;
    TVerdictReponse v = module_ == TModuleExercices::Intersections
                            ? velmaris::intersections::VerifieIntersection(f_, situation_, initial_)
                            : velmaris::autres_constructions::VerifieConstruction(f_, situation_, initial_);
    EXPECT_EQ(f_->nbObjets, avant);
    EXPECT_EQ(f_->modifiee, modifiee);
    const std::vector<std::string> boites = Boites();
    EXPECT_TRUE(boites.empty()) << boites.front();
    return v;
  }

  static std::vector<std::string> Boites() {
    std::vector<std::string> textes;
    for (const auto& b : platform::headless::MessageBoxes()) textes.push_back(Utf8(b.title) + ": " + Utf8(b.text));
    platform::headless::ClearMessageBoxes();
    return textes;
  }

  TNumeroObjet Numero(std::string_view nom) const {
    for (TNumeroObjet n = 1; n <= f_->nbObjets; ++n)
      if (NomObjetEst(n, *f_, nom)) return n;
    return 0;
  }
  double Valeur(std::string_view nom, unsigned k) const { return LitReelObjet(k, Numero(nom), *f_); }

  // A free point the pupil dragged to these coordinates.
  static void PointLibre(std::vector<std::string>& lignes, const std::string& nom, double x, double y, double z) {
    lignes.push_back(nom + " point libre dans l'espace");
    lignes.push_back("Objet libre " + nom + ", paramètres: " + Reel(x) + ", " + Reel(y) + ", " + Reel(z));
  }

  // Free points Y1 at (x, y, z), Y2 and Y3 off it in the plane of normal (a, b, c): along
  // u, orthogonal to the normal, and along the normal times u.
  static void TroisPoints(std::vector<std::string>& lignes, double x, double y, double z, double a, double b,
                          double c) {
    const bool pasX = std::fabs(a) < 0.9 * std::sqrt(a * a + b * b + c * c);
    const double u[3] = {pasX ? 0 : -b, pasX ? c : a, pasX ? -b : 0};
    const double w[3] = {b * u[2] - c * u[1], c * u[0] - a * u[2], a * u[1] - b * u[0]};
    PointLibre(lignes, "Y1", x, y, z);
    PointLibre(lignes, "Y2", x + u[0], y + u[1], z + u[2]);
    PointLibre(lignes, "Y3", x + w[0], y + w[1], z + w[2]);
  }

  // X placed by eye where the solution is now, on free points of the pupil's: a point, a line
  // through two points, a plane through three, a circle or a sphere centred on one, a polygon
  // on free vertices where the classical construction puts its vertices. Empty where the kind
  // is not placed that way (the cone).
  std::vector<std::string> PlaceAOeil(const SituationEleve& s) {
    std::vector<std::string> lignes;
    const std::string sol = s.solution;
    const auto v = [&](unsigned k) { return Valeur(sol, k); };
    switch (s.genre) {
      case GenreReponse::Point:
        PointLibre(lignes, "X", v(1), v(2), v(3));
        break;
      case GenreReponse::Droite:
        PointLibre(lignes, "Y1", v(1), v(2), v(3));
        PointLibre(lignes, "Y2", v(1) + 2 * v(4), v(2) + 2 * v(5), v(3) + 2 * v(6));
        lignes.push_back("X droite (Y1Y2)");
        break;
      case GenreReponse::Plan: {
        // The foot of o on the plane, and two points off it along directions in the plane.
        const double a = v(1), b = v(2), c = v(3), k = -v(4) / (a * a + b * b + c * c);
        TroisPoints(lignes, k * a, k * b, k * c, a, b, c);
        lignes.push_back("X plan (Y1Y2Y3)");
        break;
      }
      case GenreReponse::Cercle: {
        // Situation 18 asks for any circle of radius 1 on S: the one at height sqrt 3.
        const bool quelconque = sol.empty();
        const double cx = quelconque ? 0 : v(1), cy = quelconque ? 0 : v(2), cz = quelconque ? std::sqrt(3.0) : v(3);
        const double a = quelconque ? 0 : v(4), b = quelconque ? 0 : v(5), c = quelconque ? 1 : v(6);
        TroisPoints(lignes, cx, cy, cz, a, b, c);
        lignes.push_back("X cercle de centre Y1 et de rayon " + Reel(quelconque ? 1 : v(7)) +
                         " dans le plan Y1Y2Y3 (unité Uxyz)");
        break;
      }
      case GenreReponse::Sphere:
        PointLibre(lignes, "Y1", v(1), v(2), v(3));
        lignes.push_back("X sphère de centre Y1 et de rayon " + Reel(v(4)) + " (unité de longueur Uxyz)");
        break;
      case GenreReponse::Polygone: {
        // The vertices' names follow "sommets " in the classical construction's last line; they
        // are read on a figure where it ran, then placed on a fresh one.
        Lignes(s.justes.front());
        const std::string fin = s.justes.front().back();
        const std::string sommets = fin.substr(fin.rfind(' ') + 1);
        std::vector<std::string> places;
        for (std::size_t k = 0; k < sommets.size(); ++k) {
          const std::string nom(1, sommets[k]);
          PointLibre(places, "Y" + std::to_string(k + 1), Valeur(nom, 1), Valeur(nom, 2), Valeur(nom, 3));
        }
        std::string noms;
        for (std::size_t k = 0; k < sommets.size(); ++k) noms += "Y" + std::to_string(k + 1);
        places.push_back("X polygone convexe de sommets " + noms);
        Ouvre(s);
        return places;
      }
      case GenreReponse::Cone:
        break;
    }
    return lignes;
  }

  TFigure* f_ = nullptr;
  unsigned initial_ = 0;
  int situation_ = 0;
  TModuleExercices module_ = TModuleExercices::Intersections;
};

// Every situation: the copy and the classical constructions are exact, with the report entry
// and the lines that end the situation (which run); a wrong construction and X placed by eye
// are refused, the latter as right only in the present configuration, or for a polygon on
// free vertices as not always valid.
TEST_F(VerificationReponses, RightConstructionsAreExactAndWrongOnesRefused) {
  for (const auto* liste : {&trigonel::test::SituationsIntersections(), &trigonel::test::SituationsConstructions()}) {
    for (const SituationEleve& s : *liste) {
      SCOPED_TRACE(s.script);
      const bool intersection = std::string(s.script).rfind("intersection_", 0) == 0;
      // One object a line, but for the lines that place a free object.
      const auto objets = [](const std::vector<std::string>& lignes) {
        return std::count_if(lignes.begin(), lignes.end(),
                             [](const std::string& l) { return !l.starts_with("Objet libre "); });
      };
      const auto exact = [&](const TVerdictReponse& v, std::size_t lignesEleve) {
        EXPECT_EQ(v.code, 0) << Utf8(v.texte);
        EXPECT_TRUE(v.ligneVue.empty());
        const std::string titre = intersection ? "Exercices classiques d'intersections - Situation n°"
                                               : "Autres constructions - Situation n°";
        EXPECT_EQ(Utf8(v.titreCompteRendu), titre + std::to_string(situation_));
        ASSERT_FALSE(v.lignesCompteRendu.empty());
        EXPECT_EQ(v.lignesCompteRendu.front(),
                  intersection ? std::string(velmaris::intersections::LigneCompteRendu(situation_))
                               : std::string(velmaris::autres_constructions::LignesCompteRendu(situation_)[0]));
        // The pupil's objects, the answer last.
        ASSERT_EQ(v.phrasesEleve.size(), lignesEleve);
        EXPECT_TRUE(v.phrasesEleve.back().starts_with("\\X;")) << Utf8(v.phrasesEleve.back());
        for (const std::string& l : v.lignesApresSucces) EXPECT_EQ(EXECUTELIGNEFIGURE(f_, l, 1), 0) << Utf8(l);
        EXPECT_TRUE(Boites().empty());
      };
      Ouvre(s);
      // The copy may name hidden helpers: the host's level.
      Lignes(s.copie, 1);
      exact(Verifie(), objets(s.copie));
      for (const auto& juste : s.justes) {
        SCOPED_TRACE(juste.back());
        Ouvre(s);
        Lignes(juste);
        const TVerdictReponse v = Verifie();
        exact(v, objets(juste));
        const bool parallele = juste.back().find(" droite parallèle à ") != std::string::npos;
        EXPECT_EQ(v.varianteAcceptee, parallele && (s.script == std::string("intersection_13") ||
                                                    s.script == std::string("intersection_32")));
      }
      {
        SCOPED_TRACE("wrong construction");
        Ouvre(s);
        Lignes(s.fausse);
        const TVerdictReponse v = Verifie();
        EXPECT_NE(v.code, 0);
        EXPECT_TRUE(v.phrasesEleve.empty() && v.lignesApresSucces.empty());
        const std::string conseil = intersection ? "\r Corrigez votre travail." : "\rCorrigez votre travail.";
        EXPECT_TRUE(v.texte.size() > conseil.size() && v.texte.ends_with(conseil)) << Utf8(v.texte);
      }
      {
        SCOPED_TRACE("placed by eye");
        Ouvre(s);
        const std::vector<std::string> lignes = PlaceAOeil(s);
        if (lignes.empty()) continue;
        Lignes(lignes);
        const TVerdictReponse v = Verifie();
        if (s.genre == GenreReponse::Polygone) {
          // The sections have four vertices: once they move on their own they leave a common
          // plane, so X is not valid where the solution is.
          EXPECT_EQ(v.code, 16) << Utf8(v.texte);
          EXPECT_EQ(Utf8(v.texte),
                    "Faux, votre construction n'est pas toujours valide.\rLorsqu'on modifie les objets "
                    "libres,\rdans certains cas, le polygone X n'est pas\rvalide alors que la solution l'est, "
                    "elle.\r Corrigez votre travail.");
          continue;
        }
        EXPECT_EQ(v.code, 5) << Utf8(v.texte);
        EXPECT_TRUE(Utf8(v.texte).starts_with(" Réponse refusée. ")) << Utf8(v.texte);
        if (intersection && s.genre == GenreReponse::Point) {
          EXPECT_EQ(Utf8(v.texte),
                    " Réponse refusée. Le point X est bien placé dans le cas\rde figure actuel. Mais, avez-vous lu la "
                    "règle du jeu ?\r En modifiant les valeurs des variables, le logiciel\ra détecté des cas de "
                    "figures où ce point est mal placé.\r Corrigez votre travail.");
        }
        if (s.genre == GenreReponse::Sphere) {
          EXPECT_EQ(Utf8(v.texte),
                    " Réponse refusée. La sphère X est bien placée dans le cas\rde figure actuel. Mais, avez-vous lu "
                    "la règle du jeu ?\r En modifiant les valeurs des variables, le logiciel\ra détecté des cas de "
                    "figures où cette sphère est mal placée.\rCorrigez votre travail.");
        }
      }
    }
  }
}

}  // namespace

namespace {

// One wrong answer, its verdict worked out from the figure, a text it must hold (UTF-8) and the
// key of the view line that follows the box ('U', 'V', or 0 for none).
struct CasVerdict {
  TModuleExercices module;
  int situation;
  std::vector<std::string> lignes;
  std::uint8_t code;
  std::string texte;
  char vue = 0;
};

const auto I = TModuleExercices::Intersections;
const auto C = TModuleExercices::AutresConstructions;

const std::vector<CasVerdict> kCasVerdicts = {
    // Tetrahedron ABCD, I on [AB], J on [AC]; the answer is (IJ) n (BCD).
    {I, 1, {}, 1, "  Il n'y a aucun objet nommé X.\r Corrigez votre travail."},
    {I,
     1,
     {"x point d'intersection des droites (IJ) et (BC)"},
     8,
     "  Il n'y a aucun objet nommé X mais il y en a un nommé x.\rPeut-être avez-vous oublié la majuscule.\r "
     "Corrigez votre travail."},
    {I, 1, {"X droite (IJ)"}, 2, "Or l'objet nommé X n'est pas un point."},
    // The midpoint of [IJ] is on (IJ), but (IJ) meets (BCD) outside the tetrahedron.
    {I,
     1,
     {"X milieu du segment [IJ]"},
     6,
     "Faux, le point X n'est pas dans le plan (BCD).\rPour mieux le voir, un changement de vue va être opéré.\rle "
     "plan (BCD) va être mis de bout.\rRetour à la vue initiale : CTRL F1.\r Corrigez votre travail.",
     'V'},
    // The midpoint of [BC] is in (BCD), off (IJ) which lies above it in (ABC).
    {I, 1, {"X milieu du segment [BC]"}, 7, "Faux, le point X n'est pas sur la droite (IJ).\rSi vous ne le voyez pas"},
    // The midpoint of [AD] is neither in (ABC), which holds (IJ), nor in (BCD).
    {I,
     1,
     {"X milieu du segment [AD]"},
     4,
     " Faux. X n'est ni sur la droite (IJ)\rni dans le plan (BCD).\r Corrigez votre travail."},
    // U = (IJ) n (BC) is on the answer; the midpoint of [BD] is in (BCD) but not in (IJK).
    {I,
     2,
     {"U point d'intersection des droites (IJ) et (BC)", "V milieu du segment [BD]", "X droite (UV)"},
     12,
     "C'est faux.\rMais vous avez créé la droite X à l'aide de\rdeux points et l'un est juste : U\r Corrigez votre "
     "travail."},
    // (IJ) lies in (IJK), (BC) in (BCD); neither I, J, B nor C is on the answer.
    {I, 2, {"X droite (IJ)"}, 6, "Faux, la droite X n'est pas dans le plan (BCD).", 'U'},
    // (AD) meets (IJK) at K only and (BCD) at D only; neither A nor D is on the answer.
    {I,
     2,
     {"X droite (AD)"},
     4,
     " Faux. La droite X n'est ni dans le plan (IJK)\rni dans le plan (BCD).\r Corrigez votre travail."},
    {I, 2, {"X droite (BC)"}, 7, "Faux, la droite X n'est pas dans le plan (IJK).", 'V'},
    // (AC) lies in (ACD) but not in P, which is parallel to (CD) through M on [BC].
    {I, 24, {"X droite (AC)"}, 9, "Faux, la droite X n'est pas dans le plan P.\r Corrigez votre travail."},
    // The typical triangles of the cube and of the tetrahedron.
    {I, 34, {"X polygone convexe de sommets HIB"}, 6, "Faux. Le côté [HB] du polygone X n'est pas"},
    {I, 35, {"X polygone convexe de sommets PQR"}, 7, "Faux. Le côté [PQ] du polygone X n'est pas"},
    // MAB: A and B are no vertices of the section (it meets the edges at K, N, M, L).
    {I, 36, {"X polygone convexe de sommets MAB"}, 4, " Faux.\r Corrigez votre travail."},
    // Three of the four vertices of the section HIBJ, in its plane.
    {I,
     34,
     {"d1 droite parallèle à (HI) passant par B", "J point d'intersection des droites d1 et (DC)",
      "X polygone convexe de sommets HIJ"},
     3,
     " C'est faux.\r Mais les sommets du polygone X sont bien"},

    // Through M parallel to (AB), a line of (ABC): parallel to (ABC) only.
    {C,
     1,
     {"X droite parallèle à (AB) passant par M"},
     11,
     "Faux, la droite X n'est pas parallèle au plan (IJK).",
     'V'},
    {C,
     1,
     {"X droite parallèle à (IJ) passant par M"},
     10,
     "Faux, la droite X n'est pas parallèle au plan (ABC).",
     'U'},
    {C, 1, {"X droite (AB)"}, 8, "Faux, la droite X ne passe pas par M.\rSi vous ne le voyez pas"},
    {C, 1, {"x droite (AB)"}, 12, "  Il n'y a aucun objet nommé X mais il y en a un nommé x."},
    {C,
     2,
     {"X droite perpendiculaire à la droite (AB) passant par M"},
     9,
     "Faux, la droite X n'est pas perpendiculaire au plan (ABC).",
     'V'},
    {C, 2, {"X plan (ABM)"}, 2, " On vous demande de créer une droite."},
    // (MN) lies in (MNP), (AB) in (ABC).
    {C, 4, {"X droite (MN)"}, 7, "Faux, la droite X n'est pas dans le plan (ABC).", 'U'},
    {C, 4, {"X droite (AB)"}, 6, "Faux, la droite X n'est pas dans le plan (MNP).", 'V'},
    // A is in (ABC) (z = 0) off (MNP) (20x + 2y + 6z = 18), M in (MNP) off (ABC).
    {C,
     4,
     {"X droite (AM)"},
     4,
     " Faux. La droite X n'est ni dans le plan (ABC)\rni dans le plan (MNP).\rSi vous ne le voyez pas, faites "
     "tourner la maquette virtuelle\ren utilisant la souris (bouton droit enfoncé) ou le\rclavier : "
     "maj+flèches.\rRetour à la vue initiale : CTRL F1.\rCorrigez votre travail."},
    // (MA) meets (AB) at A, not (CD); the parallel to (AB) meets neither (AB) nor, in general, (CD).
    {C, 15, {"X droite (MA)"}, 15, "Faux, la droite X ne coupe pas (CD)."},
    {C, 15, {"X droite parallèle à (AB) passant par M"}, 14, "Faux, la droite X ne coupe pas (AB)."},
    // The midpoint of [MN] is on (MN) off (ABC); that of [AB] in (ABC) off (MN).
    {C, 3, {"X milieu du segment [MN]"}, 6, "Faux, le point X n'est pas dans le plan (ABC).", 'V'},
    {C, 3, {"X milieu du segment [AB]"}, 7, "Faux, le point X n'est pas sur la droite (MN).\rSi vous ne le voyez pas"},
    // The midpoint of [AB] is on the axis but not in the circle's plane, through C.
    {C,
     6,
     {"X milieu du segment [AB]"},
     6,
     "Faux, le point X n'est pas dans le plan du cercle c.\rPour mieux le voir, un changement de vue va être "
     "opéré.\rle plan du cercle c va être mis de bout.\rRetour à la vue initiale : CTRL F1.\rCorrigez votre "
     "travail.",
     'V'},
    {C, 6, {"X milieu du segment [AC]"}, 7, "Faux, le point X n'est pas sur la droite (AB)."},
    // The circumcentre of three points of S is in their plane, not at the centre: no line or
    // plane to blame.
    {C, 11, trigonel::test::SituationsConstructions()[10].fausse, 9, "  Faux.\rCorrigez votre travail."},
    {C,
     5,
     {"X plan passant par M et perpendiculaire à la droite (AB)"},
     7,
     " Faux, le plan X n'est pas parallèle à (ABC).\rCorrigez votre travail."},
    {C, 5, {"X plan (ABC)"}, 6, " Faux, le plan X ne passe pas par M."},
    // (ABM) holds (AB); the horizontal plane through M is neither orthogonal to (AB) nor holds it.
    {C, 8, {"X plan (ABM)"}, 11, " Faux, le plan X n'est pas perpendiculaire à (AB)\rpuisqu'il la contient."},
    {C, 8, {"X plan passant par M et parallèle au plan oxy"}, 9, " Faux, le plan X n'est pas perpendiculaire à (AB)."},
    {C, 8, {"X plan passant par A et perpendiculaire à la droite (AB)"}, 6, " Faux, le plan X ne passe pas par M."},
    // A circle of radius 3 about the foot of O in (ABC) is in the plane but off S (of radius 3
    // about O); the great circle in (ABO) is on S but not in (ABC).
    {C,
     7,
     {"H projeté orthogonal de O sur le plan ABC", "X cercle de centre H et de rayon 3 dans le plan ABC (unité Uxyz)"},
     7,
     "Faux, le cercle X n'est pas sur la sphère S.\rSi vous ne le voyez pas"},
    {C, 7, {"X section de la sphère S par le plan ABO"}, 6, "Faux, le cercle X n'est pas dans le plan (ABC).", 'V'},
    // A section of S1 by a plane through its centre A is on S1 only.
    {C, 12, trigonel::test::SituationsConstructions()[11].fausse, 11, "Faux, le cercle X n'est pas sur la sphère S2."},
    {C, 9, trigonel::test::SituationsConstructions()[8].fausse, 4, " Faux.\rCorrigez votre travail."},
    {C, 14, trigonel::test::SituationsConstructions()[13].fausse, 4, " Faux.\rCorrigez votre travail."},
    // About the centre o of c: radius 3 misses M (at sqrt 14 from o); radius oM holds M but
    // not c (of radius 2); radius sqrt 14 holds M now, not once M moves.
    {C,
     17,
     {"X sphère de centre o et de rayon 3 (unité de longueur Uxyz)"},
     6,
     " Faux. La sphère X ne passe pas par M."},
    {C,
     17,
     {"X sphère de centre o et de rayon oM (unité de longueur Uxyz)"},
     11,
     " Faux. La sphère X ne contient pas le cercle c."},
    {C,
     17,
     {"X sphère de centre o et de rayon 3.741657386773941 (unité de longueur Uxyz)"},
     7,
     " Faux. La sphère X ne passe pas toujours par M."},
    // The acute triangle's orthocentre H: HA.HB = HB.HC = HC.HA, not 0.
    {C, 16, {"X orthocentre du triangle ABC"}, 18, "Faux, (XA) n'est pas perpendiculaire à (XB)."},
    // Over the midpoint I of [AB] on the sphere of diameter [AB]: XA _|_ XB, but
    // XB.XC = IB.IC + IA^2 is not 0.
    {C,
     16,
     {"I milieu du segment [AB]", "S1 sphère de centre I et de rayon IA (unité de longueur Uxyz)",
      "d1 droite perpendiculaire au plan ABC passant par I",
      "X point d'intersection 1 de la droite d1 et de la sphère S1"},
     19,
     "Faux, (XB) n'est pas perpendiculaire à (XC).\rSi vous ne le voyez pas, mettez le plan XBC de face."},
    // On the spheres of diameters [AB] and [BC], not on that of [AC].
    {C,
     16,
     {"I milieu du segment [AB]", "K milieu du segment [BC]",
      "S1 sphère de centre I et de rayon IA (unité de longueur Uxyz)",
      "S2 sphère de centre K et de rayon KB (unité de longueur Uxyz)", "c1 cercle d'intersection des sphères S1 et S2",
      "X point libre sur le cercle c1", "Objet libre X, paramètre: 2"},
     20,
     "Faux, (XC) n'est pas perpendiculaire à (XA)."},
    // The great circle of S has radius 2; the unit circle about o in oxy is inside S.
    {C, 18, {"X section de la sphère S par le plan oxy"}, 18, "Faux, votre cercle X n'a pas pour rayon 1.\rCorrigez"},
    {C,
     18,
     {"X cercle de centre o et de rayon 1 dans le plan oxy (unité Uxyz)"},
     19,
     "Faux, votre cercle X n'est pas sur la sphère S."},
};

TEST_F(VerificationReponses, WrongAnswersGetTheirReason) {
  for (const CasVerdict& c : kCasVerdicts) {
    SCOPED_TRACE(std::to_string(c.situation) + (c.lignes.empty() ? std::string() : ": " + c.lignes.back()));
    Ouvre(c.module, c.situation);
    Lignes(c.lignes);
    const TVerdictReponse v = Verifie();
    EXPECT_EQ(int{v.code}, int{c.code}) << Utf8(v.texte);
    EXPECT_NE(Utf8(v.texte).find(c.texte), std::string::npos) << Utf8(v.texte);
    const std::string vue =
        c.vue == 0 ? std::string() : std::string("Exécuter 1 fois la ou les commandes associées à la touche ") + c.vue;
    EXPECT_EQ(Utf8(v.ligneVue), vue);
    EXPECT_FALSE(v.varianteAcceptee);
    EXPECT_TRUE(v.titreCompteRendu.empty() && v.phrasesEleve.empty() && v.lignesApresSucces.empty());
    // The view line runs on the figure.
    if (!v.ligneVue.empty()) {
      EXPECT_EQ(EXECUTELIGNEFIGURE(f_, v.ligneVue, 1), 0);
    }
  }
}

}  // namespace

namespace {

// X valid when built, then made invalid by moving the pupil's own free point.
TEST_F(VerificationReponses, AnAnswerInvalidNowIsRefused) {
  // I = A + 0.2 AB = (0, -0.6, 2.4); with Y = I + BC = (3, 2.4, 2.4), (IY) is parallel to (BCD), z = 0.
  Ouvre(I, 1);
  Lignes({"Y point libre dans l'espace", "X point d'intersection de la droite (IY) et du plan BCD",
          "Objet libre Y, paramètres: 3, 2.4, 2.4"});
  TVerdictReponse v = Verifie();
  EXPECT_EQ(v.code, 10);
  EXPECT_EQ(Utf8(v.texte), " Réponse refusée, le point X n'est pas valide.\r Corrigez votre travail.");
  // Y on M (1.5, -0.7, 3): no line (MY).
  Ouvre(C, 2);
  Lignes({"Y point libre dans l'espace", "X droite (MY)", "Objet libre Y, paramètres: 1.5, -0.7, 3"});
  v = Verifie();
  EXPECT_EQ(v.code, 13);
  EXPECT_EQ(Utf8(v.texte), " Réponse refusée, la droite X n'est pas valide.\rCorrigez votre travail.");
  // A is in oxy: with Y there too, (AY) lies in oxy and does not cut it. X cannot be measured.
  Ouvre(C, 16);
  Lignes({"Y point libre dans l'espace", "X point d'intersection de la droite (AY) et du plan oxy",
          "Objet libre Y, paramètres: 1, 1, 0"});
  v = Verifie();
  EXPECT_EQ(v.code, 10);
  EXPECT_EQ(Utf8(v.texte), " Réponse refusée, le point X n'est pas valide.\rCorrigez votre travail.");
}

// A figure of the test's own with the names the point check reads: t moves over [0, 2]; the
// point at sqrt(1 - t) exists for t <= 1 only, the one at sqrt|1 - t| always, and both are the
// same wherever the first exists.
TEST_F(VerificationReponses, ValidityOnMovedConfigurations) {
  const std::string partiel = "point de coordonnées (sqrt(1-t),0,0) dans le repère Rxyz";
  const std::string toujours = "point de coordonnées (sqrt(abs(1-t)),0,0) dans le repère Rxyz";
  struct Cas {
    std::string solution, reponse;
    std::uint8_t code;
    std::string texte;
  };
  for (const Cas& c : {Cas{partiel, toujours, 17,
                           "Faux, votre point X coïncide avec la solution\rchaque fois que celle-ci existe. Mais il "
                           "y a\rdes cas de figures où la solution n'existe pas\ralors que votre point X existe.\r "
                           "Corrigez votre travail."},
                       Cas{toujours, partiel, 16,
                           "Faux, votre construction n'est pas toujours valide.\rLorsqu'on modifie les objets "
                           "libres,\rdans certains cas, le point X n'est pas\rvalide alors que la solution l'est, "
                           "elle.\r Corrigez votre travail."}}) {
    Ferme();
    module_ = I;
    situation_ = 1;
    std::string nom;
    f_ = CREEFIGUREVUSANSFENETRE(nom);
    Lignes({"t réel libre de [0,2]", "Objet libre t, paramètre: 0.5", "M127 " + c.solution,
            "Q point de coordonnées (2,0,0) dans le repère Rxyz", "d128 droite (oQ)",
            "P128 plan passant par o et parallèle au plan oxy"},
           1);
    initial_ = f_->nbObjets;
    Lignes({"X " + c.reponse}, 1);
    const TVerdictReponse v = Verifie();
    EXPECT_EQ(int{v.code}, int{c.code});
    EXPECT_EQ(Utf8(v.texte), c.texte);
  }
}

// The check's scratch numbers take names no object has, and go again: the pupil's z and r117
// keep their values.
TEST_F(VerificationReponses, ScratchNumbersLeaveThePupilsObjects) {
  const auto valeur = [&](const char* nom) { return Numero(nom) == 0 ? -1.0 : Valeur(nom, 1); };
  for (const std::vector<std::string>& reponse :
       {std::vector<std::string>{"X orthocentre du triangle ABC"},
        trigonel::test::SituationsConstructions()[15].justes[0],
        // The other solution, below the plane.
        std::vector<std::string>{"X point d'intersection 2 de la droite d117 et de la sphère S117"}}) {
    Ouvre(C, 16);
    Lignes({"z = 5"});
    Lignes(reponse, reponse.back().find("d117") != std::string::npos ? 1 : 2);
    const TVerdictReponse v = Verifie();
    EXPECT_EQ(v.code, reponse.size() == 1 && reponse[0].find("orthocentre") != std::string::npos ? 18 : 0);
    EXPECT_DOUBLE_EQ(valeur("z"), 5);
    EXPECT_EQ(Numero("z1"), 0);
  }
  for (const char* rayon : {"2", "1"}) {
    Ouvre(C, 18);
    Lignes(
        {"r117 = 3",
         std::string("Q1 plan d'équation Z=") + (rayon == std::string("1") ? "sqrt(3)" : "0") + " dans le repère Rxyz",
         "X section de la sphère S par le plan Q1"},
        1);
    const TVerdictReponse v = Verifie();
    EXPECT_EQ(v.code, rayon == std::string("1") ? 0 : 18);
    EXPECT_DOUBLE_EQ(valeur("r117"), 3);
    EXPECT_EQ(Numero("r1171"), 0);
  }
}

}  // namespace

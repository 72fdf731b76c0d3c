// The answer checks rehearsed on every situation of the two exercise modules, with the
// engine calls the tutor's checks make (the object search, then the coincidence with the
// hidden solution on the present configuration and on 50 moved ones, with a fixed seed):
// a copy of the solution's definition and the classical constructions of pupil_constructions.h
// hold on every configuration; an answer on free points dragged to the right place holds now
// but not once they move; a copy fixed at its present coordinates fails once the situation's
// free objects move (it holds where the script has none); a plainly wrong construction
// fails. Each candidate runs on a fresh figure built from the situation's script as the
// tutor builds it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "common/random.h"
#include "compute/vector_arithmetic.h"
#include "engine_test_records.h"
#include "exercise_scripts.h"
#include "language/engine_startup.h"
#include "motion/object_search.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "../pupil_constructions.h"
#include "record/figure_record.h"
#include "record/object_entries.h"
#include "record/solid_slots.h"
#include "trigonel/trigonel.h"

namespace trigonel::test {
namespace {

constexpr std::uint64_t kGraine = 20240611;

// The situations whose scripts place every object by coordinates: nothing of theirs moves.
const std::set<std::string> kSansObjetLibre = {
    "intersection_05", "intersection_06", "intersection_10", "intersection_11", "intersection_15",
    "intersection_20", "intersection_28", "intersection_29", "intersection_34", "construction_14",
    "construction_18"};
constexpr std::uint8_t kPrecisionTuteur = 4;

std::uint8_t GenreCherche(GenreReponse g) {
  switch (g) {
    case GenreReponse::Point: return genres::kPoint;
    case GenreReponse::Droite: return genres::kDroite;
    case GenreReponse::Polygone: return genres::kPolygone;
    case GenreReponse::Plan: return genres::kPlan;
    case GenreReponse::Cercle: return genres::kCercle;
    case GenreReponse::Cone: return genres::kCone;
    case GenreReponse::Sphere: return genres::kSphere;
  }
  return 0;
}

// Points coincide, lines coincide, convex polygons equal, planes, circles, truncated cones
// and spheres coincide.
std::uint8_t CodeCoincidence(GenreReponse g) {
  switch (g) {
    case GenreReponse::Point: return 7;
    case GenreReponse::Droite: return 24;
    case GenreReponse::Polygone: return 55;
    case GenreReponse::Plan: return 36;
    case GenreReponse::Cercle: return 41;
    case GenreReponse::Cone: return 52;
    case GenreReponse::Sphere: return 51;
  }
  return 0;
}

using namespace vecteurs;

// Two unit vectors orthogonal to n and to each other.
void Orthogonaux(const TVecteur3& n, TVecteur3& e1, TVecteur3& e2) {
  e1 = Orthogonal(n);
  Normalise(e1);
  e2 = Vectoriel(n, e1);
  Normalise(e2);
}

std::string Reel(double v) {
  char t[40];
  std::snprintf(t, sizeof t, "%.15f", v);
  return t;
}

// What the check reads: the coincidence now (and whether it was undetermined), then on the
// moved configurations (and whether an invalid object was met there).
struct Verdict {
  bool maintenant = false;
  bool douteux = false;
  bool toujours = false;
  bool invalide = false;
  std::uint8_t place = 0;
};

class RepetitionReponses : public ::testing::Test, protected EnregistrementsTest {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
  }
  void TearDown() override {
    Ferme();
    platform::headless::Reset();
  }

  // The situation's figure as the tutor builds it: white background, the script at level 1.
  void Ouvre(const SituationEleve& s) {
    Ferme();
    std::string nom;
    f_ = CREEFIGUREVUSANSFENETRE(nom);
    ASSERT_NE(f_, nullptr);
    f_->fondBlanc = 1;
    for (const std::string& l : LignesScript(s.script)) ASSERT_EQ(EXECUTELIGNEFIGURE(f_, l, 1), 0) << l;
    ASSERT_TRUE(BoitesMontrees().empty());
    CreeEnregistrements(f_);
    NEWCHERCHE(f_, cherche_);
  }
  void Ferme() {
    if (f_ == nullptr) return;
    DISPOSECHERCHE(cherche_);
    LibereEnregistrements();
    DETRUITFIGUREVU(f_);
  }

  // Lines of the host (UTF-8), at level 1.
  void Hote(const std::vector<std::string>& lignes) {
    for (const std::string& l : lignes) ASSERT_EQ(EXECUTELIGNEFIGURE(f_, platform::Utf8ToCp1252(l), 1), 0) << l;
    ASSERT_TRUE(BoitesMontrees().empty());
  }
  // Lines of the pupil (UTF-8), at level 2: each one runs without a box, and every object it
  // makes comes from a construction the situation's figure menu offers.
  void Eleve(const std::vector<std::string>& lignes) {
    for (const std::string& l : lignes) {
      const unsigned avant = f_->nbObjets;
      ASSERT_EQ(EXECUTELIGNEFIGURE(f_, platform::Utf8ToCp1252(l), 2), 0) << l;
      const std::vector<std::string> boites = BoitesMontrees();
      ASSERT_TRUE(boites.empty()) << l << ": " << boites.front();
      for (unsigned n = avant + 1; n <= f_->nbObjets; ++n)
        EXPECT_TRUE(f_->optionsAutorisees.test(f_->EntreesObjets[n].construction))
            << l << ": construction " << int(f_->EntreesObjets[n].construction) << " is not in the figure menu";
    }
  }

  // X placed where the solution is now, on points given their coordinates: free points the
  // pupil has dragged there, or points fixed at those coordinates (written by the host: the
  // figure menus do not all offer points by coordinates).
  void PlaceAOeil(const SituationEleve& s, bool fixe) {
    const TNumeroObjet n = DonneNumeroObjetNomme(s.solution, *f_);
    const auto v = [&](unsigned k) { return LitReelObjet(k, n, *f_); };
    std::vector<std::string> lignes;
    const auto libre = [&](const std::string& nom, TVecteur3 p) {
      if (fixe) {
        lignes.push_back(nom + " point de coordonnées (" + Reel(p.x) + "," + Reel(p.y) + "," + Reel(p.z) +
                         ") dans le repère Rxyz");
        return;
      }
      lignes.push_back(nom + " point libre dans l'espace");
      lignes.push_back("Objet libre " + nom + ", paramètres: " + Reel(p.x) + ", " + Reel(p.y) + ", " + Reel(p.z));
    };
    TVecteur3 e1, e2;
    switch (s.genre) {
      case GenreReponse::Point: libre("X", {v(1), v(2), v(3)}); break;
      case GenreReponse::Droite:
        libre("Y1", {v(1), v(2), v(3)});
        libre("Y2", TVecteur3{v(1), v(2), v(3)} + 2 * TVecteur3{v(4), v(5), v(6)});
        lignes.push_back("X droite (Y1Y2)");
        break;
      case GenreReponse::Plan: {
        const TVecteur3 normale{v(1), v(2), v(3)};
        const double k = -v(4) / (v(1) * v(1) + v(2) * v(2) + v(3) * v(3));
        Orthogonaux(normale, e1, e2);
        libre("Y1", k * normale);
        libre("Y2", k * normale + e1);
        libre("Y3", k * normale + e2);
        lignes.push_back("X plan (Y1Y2Y3)");
        break;
      }
      case GenreReponse::Cercle: {
        // Situation 18 asks for any circle of radius 1 on S: the one at height sqrt 3.
        const bool quelconque = n == 0;
        const TVecteur3 centre = quelconque ? TVecteur3{0, 0, std::sqrt(3.0)} : TVecteur3{v(1), v(2), v(3)};
        Orthogonaux(quelconque ? TVecteur3{0, 0, 1} : TVecteur3{v(4), v(5), v(6)}, e1, e2);
        libre("Y1", centre);
        libre("Y2", centre + e1);
        libre("Y3", centre + e2);
        lignes.push_back("X cercle de centre Y1 et de rayon " + Reel(quelconque ? 1 : v(7)) +
                         " dans le plan Y1Y2Y3 (unité Uxyz)");
        break;
      }
      case GenreReponse::Sphere:
        libre("Y1", {v(1), v(2), v(3)});
        lignes.push_back("X sphère de centre Y1 et de rayon " + Reel(v(4)) + " (unité de longueur Uxyz)");
        break;
      case GenreReponse::Cone: {
        const TRevolutionSolid& c = LitSolide(*f_, n)->revolution;
        libre("Y1", {c.sommet.x, c.sommet.y, c.sommet.z});
        libre("Y2", {c.centre1.x, c.centre1.y, c.centre1.z});
        lignes.push_back("X cône de sommet Y1 et de base de centre Y2 et de rayon " + Reel(c.rayon1) +
                         " (unité de longueur Uxyz)");
        break;
      }
      case GenreReponse::Polygone: {
        const TConvexSolid& p = *LitConvexe(*f_, n);
        std::string sommets;
        for (unsigned k = 1; k <= p.nbSommets; ++k) {
          const std::string nom = "Y" + std::to_string(k);
          libre(nom, {p.sommets[k].x, p.sommets[k].y, p.sommets[k].z});
          sommets += nom;
        }
        lignes.push_back("X polygone convexe de sommets " + sommets);
        break;
      }
    }
    if (fixe) Hote(lignes);
    else Eleve(lignes);
  }

  // One test of the check: its verdict now, and on the moved configurations when it holds now.
  Verdict Teste(std::uint8_t code, const std::string& noms, std::uint8_t precision) {
    Verdict v;
    test_->Code = code;
    test_->Precision = precision;
    test_->Noms.affecte(noms);
    TESTVAL(test_, resultat_);
    EXPECT_EQ(resultat_->Possible, 1) << noms;
    v.maintenant = resultat_->Vrai == 1;
    v.douteux = resultat_->Douteux == 1;
    if (!v.maintenant || v.douteux) return v;
    common::FixeGraineAleatoire(kGraine);
    TESTVAR(test_, parametres_, resultat_);
    v.toujours = resultat_->Vrai == 1;
    v.invalide = resultat_->ObjetInvalide == 1;
    v.place = resultat_->Place;
    return v;
  }

  // The search for X and the tests of the situation's check.
  Verdict Juge(const SituationEleve& s) {
    cherche_->Noms.affecte("X");
    cherche_->genre = kGenreQuelconque;
    CHERCHEOBJ(cherche_);
    EXPECT_EQ(cherche_->NombreTrouves, 1);
    cherche_->genre = GenreCherche(s.genre);
    CHERCHEOBJ(cherche_);
    EXPECT_EQ(cherche_->NombreTrouves, 1) << "X is not of the asked kind";
    const std::string script = s.script;
    Verdict v;
    if (script == "construction_16") {
      // Either solution: the product of the distances to both is that of a solution to itself.
      Hote({"z = dist(X,U127)*dist(X,V127) (unité de longueur Uxyz)"});
      v = Teste(61, "z;z127", kPrecisionTuteur);
    } else if (script == "construction_18") {
      // Radius 1, on S: both tests at the built-in tolerances.
      Hote({"r117 rayon de X (unité de longueur Uxyz)"});
      const Verdict rayon = Teste(61, "r117;1", 0);
      const Verdict surS = Teste(43, "X;S", 0);
      v = {rayon.maintenant && surS.maintenant, rayon.douteux || surS.douteux, rayon.toujours && surS.toujours,
           rayon.invalide || surS.invalide, std::max(rayon.place, surS.place)};
    } else {
      if (script == "construction_12") {
        // Random agitation at the smallest amplitude.
        parametres_->Mode = 1;
        parametres_->Niveau[0] = parametres_->Niveau[1] = 20;
      }
      v = Teste(CodeCoincidence(s.genre), std::string("X;") + s.solution,
                s.genre == GenreReponse::Plan ? 0 : kPrecisionTuteur);
    }
    EXPECT_TRUE(BoitesMontrees().empty());
    return v;
  }

  // Whether X was built as a parallel line: the accepted variant of the two situations whose
  // planes cut a pair of parallel lines.
  bool VarianteParallele() {
    cherche_->Noms.affecte("X");
    cherche_->genre = genres::kDroite;
    cherche_->codes.reset();
    cherche_->codes.set(constructions::kDroiteParallele);
    CHERCHEOBJ(cherche_);
    cherche_->codes.reset();
    return cherche_->NombreTrouves == 1;
  }

  void RepeteSituations(const std::vector<SituationEleve>& situations) {
    for (const SituationEleve& s : situations) {
      SCOPED_TRACE(s.script);
      {
        SCOPED_TRACE("copy of the solution");
        Ouvre(s);
        Hote(s.copie);
        const Verdict v = Juge(s);
        EXPECT_TRUE(v.maintenant && !v.douteux && v.toujours && !v.invalide);
      }
      for (std::size_t k = 0; k < s.justes.size(); ++k) {
        SCOPED_TRACE("construction " + std::to_string(k + 1));
        Ouvre(s);
        Eleve(s.justes[k]);
        const Verdict v = Juge(s);
        EXPECT_TRUE(v.maintenant && !v.douteux && v.toujours && !v.invalide)
            << v.maintenant << v.douteux << v.toujours << v.invalide;
        if (std::string(s.script) == "intersection_13" || std::string(s.script) == "intersection_32") {
          EXPECT_EQ(VarianteParallele(), s.justes[k].back().find(" droite parallèle à ") != std::string::npos);
        }
      }
      {
        SCOPED_TRACE("free points dragged to its place");
        Ouvre(s);
        PlaceAOeil(s, false);
        const Verdict v = Juge(s);
        EXPECT_TRUE(v.maintenant && !v.douteux);
        if (s.genre == GenreReponse::Polygone) {
          // The sections are quadrilaterals: once the pupil's free vertices move they leave a
          // common plane and X is no polygon any more, so the verdict is the invalid answer's.
          EXPECT_TRUE(v.toujours && v.invalide && v.place == 1) << v.toujours << v.invalide << int{v.place};
        } else {
          EXPECT_FALSE(v.toujours);
        }
      }
      {
        // Where the scripts give free objects, moving them moves the solution away from a fixed
        // copy: a construction that holds on the moved configurations holds for a reason.
        SCOPED_TRACE("fixed at its coordinates");
        Ouvre(s);
        PlaceAOeil(s, true);
        const Verdict v = Juge(s);
        EXPECT_TRUE(v.maintenant && !v.douteux && !v.invalide);
        EXPECT_EQ(v.toujours, kSansObjetLibre.count(s.script) == 1);
      }
      {
        SCOPED_TRACE("wrong construction");
        Ouvre(s);
        Eleve(s.fausse);
        const Verdict v = Juge(s);
        EXPECT_TRUE(!v.maintenant && !v.douteux) << v.maintenant << v.douteux;
      }
    }
  }

  TFigure* f_ = nullptr;
  TCherche* cherche_ = nullptr;
};

TEST_F(RepetitionReponses, IntersectionSituations) { RepeteSituations(SituationsIntersections()); }

TEST_F(RepetitionReponses, OtherConstructions) { RepeteSituations(SituationsConstructions()); }

}  // namespace
}  // namespace trigonel::test

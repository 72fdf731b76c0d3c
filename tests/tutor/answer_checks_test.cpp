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

constexpr std::uint64_t kGraine = 20240611;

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
    for (const std::string& l : velmaris::ScriptSituation(module, situation)) ASSERT_EQ(EXECUTELIGNEFIGURE(f_, l, 1), 0) << l;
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

  // The module's check; the figure keeps its objects and shows no box.
  TVerdictReponse Verifie() {
    const unsigned avant = f_->nbObjets;
    TVerdictReponse v = module_ == TModuleExercices::Intersections
                            ? velmaris::intersections::VerifieIntersection(f_, situation_, initial_, kGraine)
                            : velmaris::autres_constructions::VerifieConstruction(f_, situation_, initial_, kGraine);
    EXPECT_EQ(f_->nbObjets, avant);
    EXPECT_TRUE(Boites().empty());
    return v;
  }

  static std::vector<std::string> Boites() {
    std::vector<std::string> textes;
    for (const auto& b : platform::headless::MessageBoxes())
      textes.push_back(Utf8(b.title) + ": " + Utf8(b.text));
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

  // X placed by eye where the solution is now, on free points of the pupil's: a point, a line
  // through two points, a plane through three, a circle or a sphere centred on one, a polygon
  // on free vertices where the classical construction puts its vertices. Empty where the kind
  // is not placed that way (the cone).
  std::vector<std::string> PlaceAOeil(const SituationEleve& s) {
    std::vector<std::string> lignes;
    const std::string sol = s.solution;
    const auto v = [&](unsigned k) { return Valeur(sol, k); };
    switch (s.genre) {
      case GenreReponse::Point: PointLibre(lignes, "X", v(1), v(2), v(3)); break;
      case GenreReponse::Droite:
        PointLibre(lignes, "Y1", v(1), v(2), v(3));
        PointLibre(lignes, "Y2", v(1) + 2 * v(4), v(2) + 2 * v(5), v(3) + 2 * v(6));
        lignes.push_back("X droite (Y1Y2)");
        break;
      case GenreReponse::Plan: {
        // The foot of o on the plane, and two points off it along directions in the plane.
        const double a = v(1), b = v(2), c = v(3), k = -v(4) / (a * a + b * b + c * c);
        const double x = k * a, y = k * b, z = k * c;
        // Two independent vectors orthogonal to the normal.
        const bool pasX = std::fabs(a) < 0.9 * std::sqrt(a * a + b * b + c * c);
        const double u[3] = {pasX ? 0 : -b, pasX ? c : a, pasX ? -b : 0};
        const double w[3] = {b * u[2] - c * u[1], c * u[0] - a * u[2], a * u[1] - b * u[0]};
        PointLibre(lignes, "Y1", x, y, z);
        PointLibre(lignes, "Y2", x + u[0], y + u[1], z + u[2]);
        PointLibre(lignes, "Y3", x + w[0], y + w[1], z + w[2]);
        lignes.push_back("X plan (Y1Y2Y3)");
        break;
      }
      case GenreReponse::Cercle: {
        // Situation 18 asks for any circle of radius 1 on S: the one at height sqrt 3.
        const bool quelconque = sol.empty();
        const double cx = quelconque ? 0 : v(1), cy = quelconque ? 0 : v(2), cz = quelconque ? std::sqrt(3.0) : v(3);
        const double a = quelconque ? 0 : v(4), b = quelconque ? 0 : v(5), c = quelconque ? 1 : v(6);
        const bool pasX = std::fabs(a) < 0.9 * std::sqrt(a * a + b * b + c * c);
        const double u[3] = {pasX ? 0 : -b, pasX ? c : a, pasX ? -b : 0};
        const double w[3] = {b * u[2] - c * u[1], c * u[0] - a * u[2], a * u[1] - b * u[0]};
        PointLibre(lignes, "Y1", cx, cy, cz);
        PointLibre(lignes, "Y2", cx + u[0], cy + u[1], cz + u[2]);
        PointLibre(lignes, "Y3", cx + w[0], cy + w[1], cz + w[2]);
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
      case GenreReponse::Cone: break;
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
// are refused, the latter as right only in the present configuration.
TEST_F(VerificationReponses, RightConstructionsAreExactAndWrongOnesRefused) {
  for (const auto* liste : {&trigonel::test::SituationsIntersections(), &trigonel::test::SituationsConstructions()}) {
    for (const SituationEleve& s : *liste) {
      SCOPED_TRACE(s.script);
      const bool intersection = std::string(s.script).rfind("intersection_", 0) == 0;
      // One object a line, but for the lines that place a free object.
      const auto objets = [](const std::vector<std::string>& lignes) {
        return std::count_if(lignes.begin(), lignes.end(), [](const std::string& l) { return !l.starts_with("Objet libre "); });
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
        EXPECT_EQ(v.code, 5) << Utf8(v.texte);
        EXPECT_TRUE(Utf8(v.texte).starts_with(" Réponse refusée. ")) << Utf8(v.texte);
      }
    }
  }
}

}  // namespace

// The stored expressions' evaluation plans and the index of names across changes of structure:
// a random walk of creations, deletions, moves, rollbacks and resets, after each of which every
// stored expression gives with its plans what a copy of the figure, which has none, gives, and
// every real and point is found by its name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "compute/expression_compiler.h"
#include "compute/expression_interpreter.h"
#include "language/figure_lifecycle.h"
#include "language/object_order.h"
#include "language/rollback_stack.h"
#include "text_figure_fixture.h"

namespace trigonel {
namespace {

using platform::Utf8ToCp1252;

class PlansEvaluation : public test::FigureDeTexte {
 protected:
  struct Resultat {
    Reel6 x = 0, y = 0, z = 0;
    bool echec = false;
  };

  // Every non-constant stored expression of the figure, run on the figure itself.
  static std::vector<Resultat> EvalueTout(TFigure& figure) {
    std::vector<Resultat> r;
    for (unsigned n = kPremierObjetUtilisateur; n <= figure.nbObjets; ++n) {
      const TObjectEntry& e = figure.EntreesObjets[n];
      for (unsigned k = 0; k < e.nbParametres; ++k) {
        const auto creneau = static_cast<std::uint16_t>(e.indiceParametres + k);
        if (figure.CreneauxParametres[creneau].constante) continue;
        Resultat v;
        EvalueDefinition(figure, static_cast<TNumeroObjet>(n), creneau, 0, {}, v.x, v.y, v.z, v.echec);
        r.push_back(v);
      }
    }
    return r;
  }

  // The runs with the plans made before the last change, then again with fresh ones, against
  // a copy of the figure.
  void Compare(const std::string& etape) {
    const std::vector<Resultat> avecPlans = EvalueTout(*f);
    const std::vector<Resultat> plansNeufs = EvalueTout(*f);
    auto copie = std::make_unique<TFigure>(*f);
    ASSERT_EQ(copie->plansEvaluation.get(), nullptr);
    const std::vector<Resultat> sansPlans = EvalueTout(*copie);
    ASSERT_EQ(avecPlans.size(), sansPlans.size()) << etape;
    // The search by names, whose index follows the same changes, finds each real and point.
    for (unsigned n = kPremierObjetUtilisateur; n <= f->nbObjets; ++n) {
      const std::uint8_t genre = f->EntreesObjets[n].genre;
      if (genre != genres::kReel && genre != genres::kPoint) continue;
      const std::string nom = LitNomAffiche(static_cast<TNumeroObjet>(n), *f);
      ASSERT_EQ(DonneNumeroObjetNomme(nom, *f), n) << etape << ", " << nom;
      ASSERT_EQ(DonneNumeroObjetNomme(nom, *copie), n) << etape << ", " << nom;
    }
    for (std::size_t i = 0; i < sansPlans.size(); ++i) {
      for (const std::vector<Resultat>* essai : {&avecPlans, &plansNeufs}) {
        const Resultat& a = (*essai)[i];
        const Resultat& b = sansPlans[i];
        ASSERT_EQ(a.echec, b.echec) << etape << ", expression " << i;
        if (b.echec) continue;
        ASSERT_EQ(a.x, b.x) << etape << ", expression " << i;
        ASSERT_EQ(a.y, b.y) << etape << ", expression " << i;
        ASSERT_EQ(a.z, b.z) << etape << ", expression " << i;
      }
    }
  }

  // A line of the walk; a refused one (a name taken again, say) only shows its box.
  bool Ligne(const std::string& utf8) {
    const bool ok = EXECUTELIGNEFIGURE(f, Utf8ToCp1252(utf8), 1) == 0;
    platform::headless::ClearMessageBoxes();
    return ok;
  }

  // The reals and points of the figure by their names.
  std::vector<std::string> Noms(std::uint8_t genre) const {
    std::vector<std::string> noms;
    for (unsigned n = kPremierObjetUtilisateur; n <= f->nbObjets; ++n)
      if (f->EntreesObjets[n].genre == genre) noms.push_back(LitNomAffiche(static_cast<TNumeroObjet>(n), *f));
    return noms;
  }
};

TEST_F(PlansEvaluation, EveryChangeOfStructureGivesTheRunsOfAFigureWithoutPlans) {
  std::mt19937 alea(60);
  auto tire = [&](int n) { return static_cast<int>(alea() % static_cast<unsigned>(n)); };
  auto un = [&](const std::vector<std::string>& v) { return v[static_cast<std::size_t>(tire(static_cast<int>(v.size())))]; };
  int suivant = 0;
  // A real computed from one to three reals and a distance between two points.
  auto expression = [&] {
    const std::vector<std::string> reels = Noms(genres::kReel);
    const std::vector<std::string> points = Noms(genres::kPoint);
    std::string t = std::to_string(tire(9) + 1);
    const char* operateurs[] = {"+", "-", "*"};
    for (int k = tire(3); k >= 0 && !reels.empty(); --k) t += std::string(operateurs[tire(3)]) + un(reels);
    if (points.size() >= 2 && tire(2) == 0) {
      const std::string p = un(points), q = un(points);
      if (p != q && p.size() == 1 && q.size() == 1) t += "+" + p + q;
    }
    return tire(3) == 0 ? "sqrt(abs(" + t + "))" : t;
  };
  auto cree = [&] {
    const std::string nom = (tire(2) == 0 ? "r" : "s") + std::to_string(++suivant);
    if (nom[0] == 'r')
      return Ligne(nom + " réel libre") && Ligne("Objet libre " + nom + ", paramètre: " + std::to_string(tire(20) - 5));
    return Ligne(nom + " = " + expression());
  };

  Compare("the figure as read");
  for (int etape = 0; etape < 400; ++etape) {
    const int sorte = tire(20);
    std::string quoi;
    if (sorte <= 9) {
      quoi = "creation";
      cree();
    } else if (sorte <= 11) {
      // A deletion takes the dependants too, and moves the values of every later object.
      const std::vector<std::string> reels = Noms(genres::kReel);
      if (reels.size() > 2) {
        quoi = "deletion";
        Ligne("Supprimer " + un(reels));
      }
    } else if (sorte == 12) {
      const std::vector<std::string> points = Noms(genres::kPoint);
      if (!points.empty() && tire(3) == 0) {
        quoi = "deleting a point";
        Ligne("Supprimer " + un(points));
      }
    } else if (sorte <= 15) {
      quoi = "a free real's value";
      for (unsigned n = kPremierObjetUtilisateur; n <= f->nbObjets; ++n)
        if (f->EntreesObjets[n].construction == constructions::kReelLibre && tire(3) == 0)
          Ligne("Objet libre " + LitNomAffiche(static_cast<TNumeroObjet>(n), *f) +
                ", paramètre: " + std::to_string(tire(30) - 10));
    } else if (sorte == 16) {
      // A free real that nothing after it uses goes last.
      for (unsigned n = f->nbObjets; n >= kPremierObjetUtilisateur && quoi.empty(); --n) {
        if (f->EntreesObjets[n].construction != constructions::kReelLibre) continue;
        bool libre = true;
        for (unsigned x = n + 1; x <= f->nbObjets; ++x)
          libre = libre && !CalculeAntecedents(*f, static_cast<TNumeroObjet>(x)).test(n);
        if (libre && n < f->nbObjets) {
          quoi = "reordering";
          DeplaceObjet(*f, static_cast<TNumeroObjet>(n), f->nbObjets);
        }
      }
    } else if (sorte <= 18) {
      quoi = "rollback";
      Compare("before a rollback, step " + std::to_string(etape));
      EmpileFigure(*f);
      cree();
      const std::vector<std::string> reels = Noms(genres::kReel);
      if (reels.size() > 2) Ligne("Supprimer " + un(reels));
      Compare("inside a rollback, step " + std::to_string(etape));
      RestaureFigure(*f);
    } else if (tire(5) == 0) {
      quoi = "reset";
      ReinitialiseFigure(*f);
      ASSERT_EQ(ExecuteTexteFigure(*f, Utf8ToCp1252(test::kFigureCommandes), 1), 0);
    }
    Compare("step " + std::to_string(etape) + ", " + quoi);
    if (HasFatalFailure()) return;
  }
  // The walk ends on a figure with computed objects, so it made and used plans.
  EXPECT_GT(EvalueTout(*f).size(), 10u);
}

// Each number function, run from a plan (its steps decoded once) and as the code's bytes just
// after the plan was dropped, on values inside and outside its domain and its bounds: the same
// failure or the same value, bit for bit. A function's dummy takes its argument.
TEST_F(PlansEvaluation, DecodedStepsGiveWhatTheCodeGivesInAndOutOfTheirDomains) {
  ASSERT_TRUE(Ligne("a réel libre") && Ligne("Objet libre a, paramètre: 1"));
  ASSERT_TRUE(Ligne("b réel libre") && Ligne("Objet libre b, paramètre: 1"));
  const char* const textes[] = {
      "-a", "a^2", "a^3", "a!", "\xB5(non(a<b))", "sqrt(a)", "cos(a)", "sin(a)", "tan(a)", "arccos(a)", "arcsin(a)",
      "arctan(a)", "exp(a)", "ln(a)", "int(a)", "abs(a)", "a+b", "a-b", "a*b", "a/b", "\xB5(a=b)", "\xB5(a<>b)",
      "\xB5(a>b)", "\xB5(a<b)", "\xB5(a>=b)", "\xB5(a<=b)", "a^5", "a^(-3)", "a^b", "min(a,b)", "max(a,b)",
      "anp(a,b)", "cnp(a,b)", "\xB5(a<b et b<2)", "\xB5(a<b ou b<2)", "2*a+sqrt(b)", "a^2+b^2-2*a*b*cos(a)",
      "x;x^2-a/x", "xy;x*y+b"};
  const Reel6 nan = std::numeric_limits<Reel6>::quiet_NaN();
  const Reel6 valeurs[] = {0, 1, -1, 0.5, -0.75, 2, 3, 7.0000004, 20, 21, -21, 33, 1e-11, 1e-13, 1e6 + 1, 1e12 + 1,
                           2e18, 2e36, -30001, 1e300, nan};
  std::vector<std::uint16_t> creneaux;
  for (const char* texte : textes) {
    std::unique_ptr<TCompiledExpression> rec;
    std::uint16_t erreur = 0;
    CompileTexte(*f, texte, 1, type_valeur::kNombre, rec, erreur);
    ASSERT_TRUE(rec && erreur == 0) << texte << ": " << erreur;
    const auto creneau = static_cast<std::uint16_t>(kCreneauxMax - creneaux.size());
    RangeExpressionCreneau(*f, *rec, creneau, erreur);
    ASSERT_EQ(erreur, 0) << texte;
    creneaux.push_back(creneau);
  }
  const TNumeroObjet a = DonneNumeroObjetNomme("a", *f), b = DonneNumeroObjetNomme("b", *f);
  const TNumeroObjet s = DonneNumeroObjetNomme("s", *f);
  auto meme = [](Reel6 u, Reel6 v) { return std::memcmp(&u, &v, sizeof u) == 0; };
  for (const Reel6 va : valeurs) {
    for (const Reel6 vb : valeurs) {
      f->ValeursObjets[f->EntreesObjets[a].indiceReels] = va;
      f->ValeursObjets[f->EntreesObjets[b].indiceReels] = vb;
      const Reel6 arguments[] = {vb, va};
      MarqueExpressionsChangees(*f);
      for (std::size_t k = 0; k < creneaux.size(); ++k) {
        Resultat code, plan;
        EvalueDefinition(*f, s, creneaux[k], 0, arguments, code.x, code.y, code.z, code.echec);
        EvalueDefinition(*f, s, creneaux[k], 0, arguments, plan.x, plan.y, plan.z, plan.echec);
        const std::string quoi = std::string(textes[k]) + " at " + std::to_string(va) + ", " + std::to_string(vb);
        ASSERT_EQ(plan.echec, code.echec) << quoi;
        if (code.echec) continue;
        ASSERT_TRUE(meme(plan.x, code.x) && meme(plan.y, code.y) && meme(plan.z, code.z)) << quoi;
      }
    }
  }
}

}  // namespace
}  // namespace trigonel

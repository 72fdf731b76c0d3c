#pragma once

// Table tests of the constructions other than points: each case adds one object of a
// construction code to a figure of hand-made objects, with its parents, its starting values
// and its parameters (constants among its values, or expressions), recomputes it and
// compares its values, validity and reason with values worked out by hand.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "computation_fixture.h"
#include "compute/compiled_expression.h"
#include "compute/recomputation.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"

namespace trigonel::test {

inline const Reel6 kR2 = std::sqrt(2.0);
inline const Reel6 kR3 = std::sqrt(3.0);
inline const Reel6 kR5 = std::sqrt(5.0);
inline const Reel6 kR6 = std::sqrt(6.0);
inline const Reel6 kR13 = std::sqrt(13.0);

// The figure of the point tests, with more spheres, frames, transformations, planes and
// units. CalculeVecteurOrthogonal gives x for the direction z and y for the direction x,
// which the expected points of circles use.
class FigureDesFamilles : public FigureDeCalcul {
 public:
  FigureDesFamilles() {
    for (const auto& [nom, n] : std::map<std::string, TNumeroObjet>{
             {"i", 4}, {"j", 5}, {"k", 6}, {"ox", 8}, {"oy", 9}, {"oz", 10}, {"oxy", 11}, {"oyz", 12}, {"ozx", 13}})
      Nomme(nom, n);
    Point("C2", 0, 0, 2);
    Point("Ym", 0, -1, 0);
    Point("Bh", 0, 1, 0.001);
    Point("Q3", 3, 1, 1);
    Reel("a", 2);
    Objet(g::kUnite, c::kUniteLongueur, "U5", {0.5, 0.5, 0, 0}, {});
    Objet(g::kSphere, c::kSphere, "S2", {4, 0, 0, 3, 3}, {"G"});
    Objet(g::kSphere, c::kSphere, "S3", {6, 0, 0, 3, 3}, {"G"});
    Objet(g::kSphere, c::kSphere, "S4", {0, 0, 0, 1, 1}, {"A"});
    // Frame of origin (1, 1, 1) and vectors 2i, 2j, 2k; a skewed frame i, i + j, k.
    Objet(g::kRepere, c::kRepere, "R2", {1, 1, 1, 2, 0, 0, 0, 2, 0, 0, 0, 2}, {"E"});
    Objet(g::kRepere, c::kRepere, "R3", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1}, {"A"});
    Objet(g::kTransformation, c::kTranslationVecteur, "T1", {1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {});
    Objet(g::kTransformation, c::kSymetrieCentrale, "SO", {0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1}, {"A"});
    // The quarter turn about z through the origin.
    Objet(g::kTransformation, c::kRotationAxeDeuxPoints, "RZ", {0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1}, {"A"});
    // The projection on z = 0 along z.
    Objet(g::kTransformation, c::kHomothetieRapport, "FL", {0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, {"A"});
    // Planes z = 3, x = 3, 2x - 3y = 6 (written -2x + 3y + 6 = 0), x + sqrt2 y = 0, and
    // one whose x component is too small to show.
    Objet(g::kPlan, c::kPlanNommeTroisPoints, "PT", {0, 0, 1, -3}, {"A", "B", "C"});
    Objet(g::kPlan, c::kPlanNommeTroisPoints, "PX", {1, 0, 0, -3}, {"A", "B", "C"});
    Objet(g::kPlan, c::kPlanNommeTroisPoints, "PQ", {-2 / kR13, 3 / kR13, 0, 6 / kR13}, {"A", "B", "C"});
    Objet(g::kPlan, c::kPlanNommeTroisPoints, "PR", {1 / kR3, kR2 / kR3, 0, 0}, {"A", "B", "C"});
    Objet(g::kPlan, c::kPlanNommeTroisPoints, "PS", {0.0004, std::sqrt(1 - 0.0004 * 0.0004), 0, -1},
          {"A", "B", "C"});
  }

  TNumeroObjet Objet(std::uint8_t genre, std::uint8_t code, std::string_view nom, std::initializer_list<Reel6> valeurs,
                     std::initializer_list<const char*> parents) {
    const TNumeroObjet n = Ajoute(genre, code, nom, valeurs, {});
    TFigure& f = **this;
    TObjectEntry& e = f.EntreesObjets[n];
    e.nbParents = static_cast<std::uint8_t>(parents.size());
    for (const char* p : parents) f.ParentsObjets[++f.dernierParent] = Numero(p);
    return Nomme(nom, n);
  }

  TNumeroObjet Reel(std::string_view nom, Reel6 valeur) {
    const TNumeroObjet n = Ajoute(g::kReel, c::kReelLibre, nom, {valeur, 0.1});
    Constantes(n, 1);
    return Nomme(nom, n);
  }

  // Parameter p of object n, already given its slot, becomes the expression.
  void Expression(TNumeroObjet n, unsigned p, const std::string& texte, bool vecteur) {
    TFigure& f = **this;
    std::unique_ptr<TCompiledExpression> record;
    std::uint16_t erreur = 0;
    CompileTexte(f, texte, 1, vecteur ? type_valeur::kVecteur : type_valeur::kNombre, record, erreur);
    ASSERT_NE(record, nullptr) << texte << ": " << erreur;
    ASSERT_EQ(erreur, 0) << texte;
    std::uint16_t resultat = 0;
    RangeExpressionCreneau(f, *record, static_cast<std::uint16_t>(f.EntreesObjets[n].indiceParametres + p - 1),
                           resultat);
    ASSERT_EQ(resultat, 0) << texte;
  }
};

// A run of values from value k.
struct Valeurs {
  unsigned k;
  std::vector<Reel6> v;
};

struct ExpressionParametre {
  unsigned p;
  std::string texte;
  bool vecteur = false;
};

struct Cas {
  const char* nom;
  std::uint8_t code;
  std::vector<std::string> parents;
  // Values before the computation; the others start at 9. Constant parameters stand here.
  std::vector<Valeurs> initiales = {};
  std::vector<ExpressionParametre> expressions = {};
  // Every value the computation changes; for an invalid object, those written before the
  // test that failed. The values not listed must keep their starting values.
  std::vector<Valeurs> attendues = {};
  std::uint16_t motif = 0;  // 0: the object is valid
  std::uint16_t etat = 0;
  std::string unite = {};
  std::uint16_t style = 0;
};

inline void PrintTo(const Cas& cas, std::ostream* os) { *os << cas.nom; }

inline constexpr Reel6 kDepart = 9;
inline constexpr std::uint16_t kDegres = etat::kEnDegres;

inline std::map<unsigned, Reel6> Deplie(const std::vector<Valeurs>& runs) {
  std::map<unsigned, Reel6> m;
  for (const Valeurs& r : runs)
    for (std::size_t i = 0; i < r.v.size(); ++i) m[r.k + static_cast<unsigned>(i)] = r.v[i];
  return m;
}

// Adds the case's object to the figure with its starting values and parameters.
inline TNumeroObjet AjouteCas(FigureDesFamilles& f, const Cas& cas) {
  const TConstruction* construction = TrouveConstruction(cas.code);
  EXPECT_NE(construction, nullptr) << int(cas.code);
  if (construction == nullptr) return 0;
  const TNumeroObjet n = f.Ajoute(construction->genre, cas.code, "X", {});
  TFigure& fig = *f;
  TObjectEntry& e = fig.EntreesObjets[n];
  const std::map<unsigned, Reel6> initiales = Deplie(cas.initiales);
  e.nbReels = construction->nbReels;
  for (unsigned k = 1; k <= e.nbReels; ++k) {
    const auto it = initiales.find(k);
    fig.ValeursObjets[++fig.dernierReel] = it == initiales.end() ? kDepart : it->second;
  }
  e.nbParents = static_cast<std::uint8_t>(cas.parents.size());
  for (const std::string& p : cas.parents) fig.ParentsObjets[++fig.dernierParent] = f.Numero(p);
  e.EtatObjet = cas.etat;
  e.style.mot = cas.style;
  if (!cas.unite.empty()) e.unite = f.Numero(cas.unite);
  f.Constantes(n, construction->nbParametres);
  for (const ExpressionParametre& x : cas.expressions) f.Expression(n, x.p, x.texte, x.vecteur);
  return n;
}

inline void VerifieCas(FigureDesFamilles& f, TNumeroObjet n, const Cas& cas) {
  const TObjectEntry& e = f->EntreesObjets[n];
  if (cas.motif == 0) {
    EXPECT_EQ(e.nonvalide, 0) << "reason " << e.motif;
  } else {
    EXPECT_EQ(e.nonvalide, 1);
    EXPECT_EQ(e.motif, cas.motif);
  }
  const std::map<unsigned, Reel6> initiales = Deplie(cas.initiales);
  const std::map<unsigned, Reel6> attendues = Deplie(cas.attendues);
  for (unsigned k = 1; k <= e.nbReels; ++k) {
    const Reel6 v = LitReelObjet(k, n, *f);
    if (const auto it = attendues.find(k); it != attendues.end()) {
      EXPECT_NEAR(v, it->second, 1e-9) << "value " << k;
    } else {
      const auto depart = initiales.find(k);
      EXPECT_EQ(v, depart == initiales.end() ? kDepart : depart->second) << "value " << k << " changed";
    }
  }
  for (const auto& [k, v] : attendues) EXPECT_LE(k, e.nbReels) << "value " << k << " beyond the object's run";
}

inline std::string NomDeCas(const ::testing::TestParamInfo<Cas>& info) {
  std::string nom;
  for (const char ch : std::string(info.param.nom)) nom += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return std::to_string(info.index) + "_" + nom;
}

class ConstructionsDesFamilles : public ::testing::TestWithParam<Cas> {
 protected:
  void Verifie() {
    const Cas& cas = GetParam();
    FigureDesFamilles f;
    const TNumeroObjet n = AjouteCas(f, cas);
    ASSERT_NE(n, 0);
    RecalculeObjet(*f, n);
    VerifieCas(f, n, cas);
  }
};

// Every code of the families has a case in the table.
inline void VerifieCouverture(const std::vector<Cas>& table, const std::set<TFamille>& familles) {
  std::set<unsigned> couverts;
  for (const Cas& cas : table) couverts.insert(cas.code);
  for (const TConstruction& construction : kCatalogue) {
    if (familles.count(FamilleDeConstruction(construction.code)) == 0) continue;
    EXPECT_TRUE(couverts.count(construction.code)) << "no case for code " << int(construction.code);
  }
}

// All the cases in one figure, recomputed in order: no valid object holds a value that is
// not finite.
inline void VerifieValeursFinies(const std::vector<Cas>& table) {
  FigureDesFamilles f;
  std::vector<TNumeroObjet> objets;
  for (const Cas& cas : table) objets.push_back(AjouteCas(f, cas));
  for (const TNumeroObjet n : objets) RecalculeObjet(*f, n);
  unsigned valides = 0;
  for (unsigned n = 1; n <= f->nbObjets; ++n) {
    const TObjectEntry& e = f->EntreesObjets[n];
    if (e.nonvalide) continue;
    ++valides;
    for (unsigned k = 1; k <= e.nbReels; ++k)
      EXPECT_TRUE(std::isfinite(LitReelObjet(k, static_cast<TNumeroObjet>(n), *f))) << "object " << n << " value " << k;
  }
  EXPECT_GT(valides, objets.size() / 4);
  // Each case also gives in that figure what it gives alone.
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].nom);
    VerifieCas(f, objets[i], table[i]);
  }
}

}  // namespace trigonel::test

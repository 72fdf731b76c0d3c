#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "record/expression_messages.h"
#include "record/message_parameters.h"
#include "expression_figure.h"

namespace trigonel::test {
namespace {

namespace tv = type_valeur;

using Interpretes = FigureExpressions;

std::vector<int> Octets(const TCompiledExpression& rec) {
  return std::vector<int>(rec.code.begin(), rec.code.begin() + rec.longueurCode);
}

TEST_F(Interpretes, CodeLayoutAndCodedText) {
  std::unique_ptr<TCompiledExpression> rec;
  std::uint16_t erreur = 0;
  CompileTexte(*f, "a+b", 1, tv::kNombre, rec, erreur);
  ASSERT_EQ(erreur, 0);
  // Type, 2 variables, no dummy, the objects, then "+ into slot 1 of slots 41 and 42".
  EXPECT_EQ(Octets(*rec), (std::vector<int>{8, 2, 0, a, b, 31, 1, 41, 42}));
  EXPECT_EQ(std::string(rec->texte.texte()), "A+B");

  CompileTexte(*f, "x;2*x + a", 1, tv::kNombre, rec, erreur);
  ASSERT_EQ(erreur, 0);
  // The dummy x is A in slot 4, a is B in slot 41, the constant 2 slot 13.
  EXPECT_EQ(Octets(*rec), (std::vector<int>{8, 1, 1, a, 8, 33, 81, 13, 4, 31, 1, 81, 41}));
  EXPECT_EQ(std::string(rec->texte.texte()), "x2*A + B");
  EXPECT_FALSE(rec->metrique);

  CompileTexte(*f, "a", 1, tv::kNombre, rec, erreur);
  EXPECT_EQ(Octets(*rec), (std::vector<int>{8, 1, 0, a}));
  CompileTexte(*f, "x;x", 1, tv::kNombre, rec, erreur);
  EXPECT_EQ(Octets(*rec), (std::vector<int>{8, 0, 1, 1}));

  CompileTexte(*f, "3+4*2", 1, tv::kNombre, rec, erreur);
  EXPECT_TRUE(rec->constante);
  EXPECT_EQ(rec->longueurCode, 0);
  EXPECT_EQ(rec->nbConstantes, 13);
  EXPECT_EQ(rec->constantes[0], 11);

  // Shared subexpressions are computed once: sqrt(a) once, then the product of it by itself.
  CompileTexte(*f, "sqrt(a)*sqrt(a)", 1, tv::kNombre, rec, erreur);
  EXPECT_EQ(Octets(*rec), (std::vector<int>{8, 1, 0, a, 11, 81, 41, 33, 1, 81, 81}));
  EXPECT_EQ(std::string(rec->texte.texte()), "sqrt(A)*sqrt(A)");

  // Names come back as typed functions and letters; AB stays AB in the text.
  CompileTexte(*f, "COS(AB)+pi", 1, tv::kNombre, rec, erreur);
  ASSERT_EQ(erreur, 0);
  EXPECT_EQ(std::string(rec->texte.texte()), "cos(AB)+pi");
  EXPECT_TRUE(rec->metrique);
  EXPECT_EQ(rec->operateurPrincipal, '+');
  EXPECT_EQ(rec->objets[0], A);
  EXPECT_EQ(rec->objets[1], B);

  // The rewritten text is kept when asked.
  TCompiledExpression garde;
  garde.typeVoulu = tv::kNombre;
  garde.texte.affecte("AB\xB2");
  CompileExpression(*f, garde, true, erreur);
  ASSERT_EQ(erreur, 0);
  EXPECT_EQ(std::string(garde.texte.texte()), "dist(A,B)^2");
}

TEST_F(Interpretes, SequenceCacheRunsOnlyWhatItMust) {
  auto terme = [&](TNumeroObjet suite, Reel6 n, Reel6& x) {
    Reel6 y = 0, z = 0;
    bool echec = false;
    const Reel6 argument[1] = {n};
    EvalueDefinition(*f, suite, static_cast<std::uint16_t>(f->EntreesObjets[suite].indiceParametres + 1), suite,
                     argument, x, y, z, echec);
    return !echec;
  };
  Reel6 x = 0;
  ASSERT_TRUE(terme(u, 3, x));
  EXPECT_DOUBLE_EQ(x, 2.25);
  EXPECT_EQ(Valeur(u, 4), 3);
  EXPECT_DOUBLE_EQ(Valeur(u, 5), 2.25);
  EXPECT_EQ(Valeur(u, 8), 0);  // order 1 keeps no term before the last
  // The same index again is read from the cache: spoil the code's constant to prove no run.
  const TParameterSlot& definition = f->CreneauxParametres[f->EntreesObjets[u].indiceParametres + 1];
  const Reel6 constante = f->ConstantesParametres[definition.indiceConstantes];
  f->ConstantesParametres[definition.indiceConstantes] = 1000;
  ASSERT_TRUE(terme(u, 3, x));
  EXPECT_DOUBLE_EQ(x, 2.25);
  ASSERT_TRUE(terme(u, 0, x));  // the first term is kept too
  EXPECT_EQ(x, 4);
  f->ConstantesParametres[definition.indiceConstantes] = constante;
  // A smaller index restarts from u(0).
  ASSERT_TRUE(terme(u, 2, x));
  EXPECT_DOUBLE_EQ(x, 2.5);
  EXPECT_EQ(Valeur(u, 4), 2);
  ASSERT_TRUE(terme(u, 4, x));
  EXPECT_DOUBLE_EQ(x, 2.125);

  // Order 2 keeps the term before the last one.
  ASSERT_TRUE(terme(w, 10, x));
  EXPECT_EQ(x, 55);
  EXPECT_EQ(Valeur(w, 4), 10);
  EXPECT_EQ(Valeur(w, 8), 34);
  ASSERT_TRUE(terme(w, 9, x));
  EXPECT_EQ(x, 34);
  ASSERT_TRUE(terme(w, 1, x));
  EXPECT_EQ(x, 1);
  ASSERT_TRUE(terme(w, 3, x));
  EXPECT_EQ(x, 2);

  // Indices: fractional, negative, beyond 30000, below the first index.
  for (Reel6 n : {2.5, -1.0, 30001.0}) EXPECT_FALSE(terme(u, n, x)) << n;
  EXPECT_TRUE(terme(s, 30000, x));
  EXPECT_EQ(x, 900000001);
  f->ValeursObjets[f->EntreesObjets[s].indiceReels] = 2;
  EXPECT_FALSE(terme(s, 1, x));
  EXPECT_TRUE(terme(s, 2, x));
  EXPECT_EQ(x, 5);
}

TEST_F(Interpretes, AFailedRecurrenceRemembersItsIndex) {
  // v(0) = 1, v(n) = ln(v(n-1)): v(1) = 0 and v(2) = ln 0 fails.
  const TNumeroObjet v =
      AjouteSuite("v", constructions::kSuiteRecurrenteOrdre1, 0, {0, 0, 0, 0, 1, 1, 0, 0}, "ln(\xFB)");
  auto terme = [&](Reel6 n, Reel6& x) {
    Reel6 y = 0, z = 0;
    bool echec = false;
    const Reel6 argument[1] = {n};
    EvalueDefinition(*f, v, static_cast<std::uint16_t>(f->EntreesObjets[v].indiceParametres + 1), v, argument, x,
                     y, z, echec);
    return !echec;
  };
  Reel6 x = 9;
  EXPECT_FALSE(terme(5, x));
  EXPECT_EQ(Valeur(v, 3), 2);
  EXPECT_FALSE(terme(2, x));
  EXPECT_FALSE(terme(7, x));
  ASSERT_TRUE(terme(1, x));
  EXPECT_EQ(x, 0);
  // A term that the definition u(n) = u(n-1) gives directly, without code.
  const TNumeroObjet k1 =
      AjouteSuite("p", constructions::kSuiteRecurrenteOrdre1, 0, {0, 0, 0, 0, 7, 7, 0, 0}, "\xFB");
  const TNumeroObjet k2 =
      AjouteSuite("m", constructions::kSuiteRecurrenteOrdre2, 0, {0, 0, 0, 1, 2, 5, 2, 5}, "\xFC");
  Reel6 y = 0, z = 0;
  bool echec = false;
  const Reel6 cinq[1] = {5};
  const Reel6 six[1] = {6};
  EvalueDefinition(*f, k1, static_cast<std::uint16_t>(f->EntreesObjets[k1].indiceParametres + 1), k1, cinq, x, y,
                   z, echec);
  EXPECT_EQ(x, 7);
  EvalueDefinition(*f, k2, static_cast<std::uint16_t>(f->EntreesObjets[k2].indiceParametres + 1), k2, cinq, x, y,
                   z, echec);
  EXPECT_EQ(x, 2);  // m(n) = m(n-2): odd indices take m(1)
  EvalueDefinition(*f, k2, static_cast<std::uint16_t>(f->EntreesObjets[k2].indiceParametres + 1), k2, six, x, y,
                   z, echec);
  EXPECT_EQ(x, 5);
  EXPECT_FALSE(echec);
}

TEST_F(Interpretes, ConstantFunctionsAreReadNotRun) {
  Reel6 x = 42, y = 0, z = 0;
  bool echec = true;
  const Reel6 argument[1] = {7};
  EvalueDefinition(*f, g, f->EntreesObjets[g].indiceParametres, 0, argument, x, y, z, echec);
  EXPECT_FALSE(echec);
  EXPECT_EQ(x, 42);  // gives nothing
  std::unique_ptr<TCompiledExpression> rec;
  std::uint16_t erreur = 0;
  CompileTexte(*f, "g(7)*2", 1, tv::kNombre, rec, erreur);
  std::unique_ptr<TEvaluationBlock> bloc;
  PrepareBlocEvaluation(*f, *rec, bloc);
  EvalueCode(*f, *bloc);
  EXPECT_FALSE(bloc->erreur);
  EXPECT_EQ(bloc->valeurs[1], 10);
}

TEST_F(Interpretes, ParametersOfObjectsWithTheirUnitAndInvalidity) {
  // A length unit of factor 2, and objects whose parameters use it.
  const TNumeroObjet L = f.Ajoute(genres::kUnite, constructions::kUniteLongueur, "L", {2});
  const TNumeroObjet n1 = f.Ajoute(genres::kReel, constructions::kCalculAlgebrique, "n1", {0});
  const TNumeroObjet n2 = f.Ajoute(genres::kReel, constructions::kCalculAlgebrique, "n2", {0});
  f->EntreesObjets[n1].unite = L;
  f->EntreesObjets[n2].unite = L;
  StockeParametre(n1, Compile("", "norm(vec(A,B))"));
  StockeParametre(n2, Compile("", "vec(A,B)&vec(A,B)"));
  EXPECT_DOUBLE_EQ(EvalueParametreObjet(*f, n1, 1, 1), 2.5);
  EXPECT_DOUBLE_EQ(Valeur(n1, 1), 2.5);
  EXPECT_DOUBLE_EQ(EvalueParametreObjet(*f, n2, 1, 1), 6.25);

  // A vector parameter fills three values.
  const TNumeroObjet W = f.Ajoute(genres::kVecteur, 0, "W", {0, 0, 0});
  TCompiledExpression vecteur;
  vecteur.typeVoulu = tv::kVecteur;
  vecteur.texte.affecte("vec(U)/2+vec(V)");
  std::uint16_t erreur = 0;
  CompileExpression(*f, vecteur, false, erreur);
  ASSERT_EQ(erreur, 0);
  StockeParametre(W, vecteur);
  EXPECT_EQ(EvalueParametreObjet(*f, W, 1, 1), 1.5);
  EXPECT_EQ(Valeur(W, 2), 2);
  EXPECT_EQ(Valeur(W, 3), 2);

  // A vector divided by 1e-11 fails: the object becomes invalid with reason 441, keeps its value.
  const TNumeroObjet Z = f.Ajoute(genres::kVecteur, 0, "Z", {9, 9, 9});
  vecteur.texte.affecte("vec(U)/0.00000000001");
  CompileExpression(*f, vecteur, false, erreur);
  ASSERT_EQ(erreur, 0);
  StockeParametre(Z, vecteur);
  EXPECT_EQ(EvalueParametreObjet(*f, Z, 1, 1), 9);
  EXPECT_EQ(f->EntreesObjets[Z].nonvalide, 1);
  EXPECT_EQ(f->EntreesObjets[Z].motif, message::kCalculImpossibleMotif);
  EXPECT_EQ(Valeur(Z, 2), 9);
  // Success clears the flag again.
  f->EntreesObjets[n1].nonvalide = 1;
  EvalueParametreObjet(*f, n1, 1, 1);
  EXPECT_EQ(f->EntreesObjets[n1].nonvalide, 0);
}

TEST_F(Interpretes, ACodeLongerThanABlockIsRefusedWhenStored) {
  TCompiledExpression rec = Compile("", "a+b");
  const auto avant = std::make_tuple(f->derniereReference, f->dernierOctetCode, f->derniereConstante);
  rec.longueurCode = static_cast<std::uint8_t>(kOctetsCodeBloc + 1);
  std::uint16_t resultat = 0;
  RangeExpressionCreneau(*f, rec, 400, resultat);
  EXPECT_EQ(resultat, message::kStructureSaturee);
  EXPECT_EQ(avant, std::make_tuple(f->derniereReference, f->dernierOctetCode, f->derniereConstante));
  rec.longueurCode = static_cast<std::uint8_t>(kOctetsCodeBloc);
  resultat = 0;
  RangeExpressionCreneau(*f, rec, 400, resultat);
  EXPECT_EQ(resultat, 0);
  EXPECT_EQ(f->CreneauxParametres[400].longueurCode, kOctetsCodeBloc);
  // A pool that would pass its bound refuses too.
  f->dernierOctetCode = static_cast<std::uint16_t>(kOctetsCodeMax - 3);
  rec = Compile("", "a+b");
  RangeExpressionCreneau(*f, rec, 401, resultat);
  EXPECT_EQ(resultat, message::kStructureSaturee);
}

TEST_F(Interpretes, ReasonOfAnInvalidAntecedentKeepsTheRecord) {
  std::unique_ptr<TCompiledExpression> rec;
  std::uint16_t erreur = 0;
  CompileTexte(*f, "q*2", 2, tv::kNombre, rec, erreur);
  EXPECT_EQ(erreur, message::kAntecedentNonValide);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->objets[0], q);
  // At level 1 (figure files) an invalid antecedent is no reason to report.
  CompileTexte(*f, "q*2", 1, tv::kNombre, rec, erreur);
  EXPECT_EQ(erreur, 0);
  // A later input error replaces the reason and drops the record.
  CompileTexte(*f, "q*2+zz", 2, tv::kNombre, rec, erreur);
  EXPECT_EQ(erreur, message::kNomInconnu);
  EXPECT_EQ(rec, nullptr);
  // Forbidden objects are refused only above level 1.
  CompileTexte(*f, "h", 1, tv::kNombre, rec, erreur);
  EXPECT_EQ(erreur, 0);
}

TEST_F(Interpretes, TypeCheckCanBeTurnedOff) {
  EtatCompilateur().verificationType = false;
  TCompiledExpression rec;
  rec.typeVoulu = tv::kNombre;
  rec.texte.affecte("vec(A,B)");
  std::uint16_t erreur = 0;
  CompileExpression(*f, rec, true, erreur);
  EXPECT_EQ(erreur, 0);
  EXPECT_EQ(rec.typeVoulu, tv::kVecteur);
  EXPECT_EQ(rec.code[0], tv::kVecteur);
}

}  // namespace
}  // namespace trigonel::test

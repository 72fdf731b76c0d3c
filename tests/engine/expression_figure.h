/*
 * Builds a fresh figure for each test, with object values set by hand but function and sequence
 * definitions really compiled. A definition's text becomes a compiled record, which is then stored
 * in a parameter slot of an object already added to the figure. The compiler's state is shared by
 * the whole process, so it is initialised again before and after each test. The object numbers
 * stay in the fixture, where tests use them to read values or to compare with compiled code.
 */
#pragma once

// A small figure for the expression tests: numbers, points, vectors, functions and
// sequences, with their parameters compiled and stored as a creation would store them.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "compute/expression_compiler.h"
#include "compute/expression_interpreter.h"
#include "figure_fixture.h"
#include "record/construction_catalogue.h"

namespace trigonel::test {

class FigureExpressions : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiseCompilateur();
    a = f.Ajoute(genres::kReel, constructions::kReelLibre, "a", {2});
    b = f.Ajoute(genres::kReel, constructions::kReelLibre, "b", {3});
    c = f.Ajoute(genres::kReel, constructions::kReelLibre, "c", {-1.5});
    r = f.Ajoute(genres::kReel, constructions::kReelLibre, "r", {0.25});
    lng = f.Ajoute(genres::kReel, constructions::kReelLibre, "long", {10});
    q = f.Ajoute(genres::kReel, constructions::kReelLibre, "q", {7});
    // The flags are set by hand after creation: q is an invalid object and h a forbidden one, so
    // that tests can compile expressions using them at different levels.
    f->EntreesObjets[q].nonvalide = 1;
    h = f.Ajoute(genres::kReel, constructions::kReelLibre, "h", {1});
    f->EntreesObjets[h].EtatObjet |= etat::kAccesInterdit;
    // A and B differ by (3, 4, 0), so the distance AB is exactly 5; U below has the same
    // components.
    A = f.Ajoute(genres::kPoint, constructions::kPointLibreEspace, "A", {1, 2, 3});
    B = f.Ajoute(genres::kPoint, constructions::kPointLibreEspace, "B", {4, 6, 3});
    C = f.Ajoute(genres::kPoint, constructions::kPointLibreEspace, "C", {0, 0, 1});
    D = f.Ajoute(genres::kPoint, constructions::kPointLibreEspace, "D", {1, 1, 1});
    U = f.Ajoute(genres::kVecteur, 0, "U", {3, 4, 0});
    V = f.Ajoute(genres::kVecteur, 0, "V", {0, 0, 2});
    fx = AjouteFonction("f", "x^2-3", 0);
    // The text "5" compiles to a constant without code, so the object's own value is given the
    // same 5.
    g = AjouteFonction("g", "5", 5);
    // u(0) = 4, u(n) = u(n-1)/2 + 1: the cache holds u(0) as the last term.
    u = AjouteSuite("u", constructions::kSuiteRecurrenteOrdre1, 0, {0, 0, 0, 0, 4, 4, 0, 0}, "\xFB/2+1");
    // w(0) = 0, w(1) = 1, w(n) = w(n-1) + w(n-2): the cache holds w(1), and w(0) before it.
    w = AjouteSuite("w", constructions::kSuiteRecurrenteOrdre2, 0, {0, 0, 0, 1, 1, 0, 1, 0}, "\xFB+\xFC");
    // A term that isn't recurrent comes from n alone, so the cache can start at zeros: s(2) = 5
    // needs no earlier term.
    s = AjouteSuite("s", constructions::kSuiteNonRecurrente, 0, {0, 0, 0, 0, 0, 0, 0, 0}, "n^2+1");
  }

  void TearDown() override { InitialiseCompilateur(); }

  // Compiles a definition with the given dummies (each a number) as a schema would.
  TCompiledExpression Compile(std::string_view muettes, std::string_view texte, std::uint8_t construction = 0,
                              char nomSuite = 0) {
    TCompiledExpression rec;
    rec.nbLettresMuettes = static_cast<std::uint8_t>(muettes.size());
    for (std::size_t k = 0; k < muettes.size(); ++k) {
      rec.lettresMuettes[k] = muettes[k];
      rec.typesMuettes[k] = type_valeur::kNombre;
    }
    rec.typeVoulu = type_valeur::kNombre;
    rec.contexte = 1;
    rec.texte.affecte(texte);
    // The compiler reads these two from its shared state, not from the record. They go back to 0
    // right after the call so that the next expression isn't compiled as part of this sequence.
    EtatCompilateur().suiteConstruction = construction;
    EtatCompilateur().suiteNom = nomSuite;
    std::uint16_t erreur = 0;
    CompileExpression(*f, rec, false, erreur);
    EtatCompilateur().suiteConstruction = 0;
    EtatCompilateur().suiteNom = 0;
    EXPECT_EQ(erreur, 0) << texte;
    return rec;
  }

  // Appends a parameter slot to object n holding the record.
  std::uint16_t StockeParametre(TNumeroObjet n, const TCompiledExpression& rec) {
    TObjectEntry& e = f->EntreesObjets[n];
    // An object's slots must follow one another, as only the first is recorded in the object and
    // the others are found by adding to it. Store all the parameters of one object before giving
    // any to another.
    const auto creneau = static_cast<std::uint16_t>(f->dernierCreneau + 1);
    if (e.nbParametres == 0) e.indiceParametres = creneau;
    ++e.nbParametres;
    f->dernierCreneau = creneau;
    std::uint16_t resultat = 0;
    RangeExpressionCreneau(*f, rec, creneau, resultat);
    EXPECT_EQ(resultat, 0);
    return creneau;
  }

  TNumeroObjet AjouteFonction(std::string_view nom, std::string_view definition, Reel6 valeur) {
    const TNumeroObjet n = f.Ajoute(genres::kFonction, constructions::kFonctionNumerique, nom, {valeur});
    StockeParametre(n, Compile("x", definition));
    return n;
  }

  // For a recurrent sequence, valeurs is the cache, counted from 1: the first index in 1, the
  // index where a run failed in 3, the last index and its term in 4 and 5, the starting terms from
  // 6, and in 8, for order 2, the term before the last.
  TNumeroObjet AjouteSuite(std::string_view nom, std::uint8_t construction, Reel6 premierIndice,
                           std::initializer_list<Reel6> valeurs, std::string_view definition) {
    const TNumeroObjet n = f.Ajoute(genres::kSuite, construction, nom, valeurs);
    f->ValeursObjets[f->EntreesObjets[n].indiceReels] = premierIndice;
    // The first index is parameter 1 and the definition parameter 2, so the definition's slot is
    // indiceParametres + 1. The cast gives the text "0" rather than "0.000000".
    StockeParametre(n, Compile("", std::to_string(static_cast<int>(premierIndice))));
    // The order of the dummies is the order of the arguments: n, the previous term, then for order
    // 2 the one before it.
    std::string muettes = "n";
    if (construction != constructions::kSuiteNonRecurrente) muettes += '\xFB';
    if (construction == constructions::kSuiteRecurrenteOrdre2) muettes += '\xFC';
    StockeParametre(n, Compile(muettes, definition, construction == constructions::kSuiteNonRecurrente ? 0 : construction,
                               nom[0]));
    return n;
  }

  // k counts from 1, so Valeur(u, 5) reads the fifth value, at offset 4.
  Reel6 Valeur(TNumeroObjet n, int k) const { return f->ValeursObjets[f->EntreesObjets[n].indiceReels + k - 1]; }

  FigureDeTest f;
  TNumeroObjet a = 0, b = 0, c = 0, r = 0, lng = 0, q = 0, h = 0;
  TNumeroObjet A = 0, B = 0, C = 0, D = 0, U = 0, V = 0;
  TNumeroObjet fx = 0, g = 0, u = 0, w = 0, s = 0;
};

}  // namespace trigonel::test

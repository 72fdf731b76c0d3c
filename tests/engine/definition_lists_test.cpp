/*
 * Runs the readers that turn typed text into object lists, point runs, pairs, weighted points,
 * intervals and numbers, and the helpers that rewrite such text as markup. Tables pair a text with
 * the expected result code, the list left behind and sometimes the message parameter, which names
 * the rejected item. The result code travels by reference and must be 0 on entry for anything to
 * be read. Some readers work through a request that also carries the data text, the expressions
 * and their values, so one call sees what another left there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definition_fixture.h"
#include "record/datum_messages.h"
#include "compute/display_values.h"
#include "language/definition_lists.h"

namespace trigonel {
namespace {

using test::FigureDonnees;
using test::MemesTables;
using test::Param1;
namespace fx = test::fx;

using Lecteur = void (*)(const TFigure&, std::string_view, std::uint8_t, TListeNumeros&, std::uint16_t&);

// Slots count from 1, so the copy skips numeros[0]: a count of 3 takes numeros[1] to numeros[3],
// and a count of 0 gives an empty vector.
std::vector<TNumeroObjet> Elements(const TListeNumeros& l) {
  return std::vector<TNumeroObjet>(l.numeros.begin() + 1, l.numeros.begin() + 1 + l.nombre);
}

// lecteur only labels failure messages; a null p1 means the message parameter is not compared for
// that row.
struct CasListe {
  const char* lecteur;
  Lecteur lit;
  const char* texte;
  std::uint8_t niveau;
  std::uint16_t resultat;
  std::vector<TNumeroObjet> objets;  // what the list holds afterwards, read items included
  const char* p1 = nullptr;
};

// What a failure leaves in the list depends on the error. An unknown name or a refused access
// level leaves the item out, so "A zz B" keeps A alone, while a duplicate or an object of the
// wrong kind stays in. "A H r" even expects r after the refused H, so that refusal must not cut
// the reading short.
TEST(ObjectLists, ItemsAndChecks) {
  using namespace fx;
  // The ordered reader puts lower object numbers first, as "m Rxyz" giving 1, m shows, but a
  // duplicate leaves the typed order C, A, C. [BA] reads as the same object as [AB], hence the 655
  // from the distinct reader.
  const CasListe cas[] = {
      {"objets", LitListeObjets, "A, B  C", 1, 0, {A, B, C}},
      {"objets", LitListeObjets, " A B C ", 1, 0, {A, B, C}},
      {"objets", LitListeObjets, "A,,B", 1, 0, {A, B}},
      {"objets", LitListeObjets, "", 1, 0, {}},
      {"objets", LitListeObjets, " , ", 1, 0, {}},
      {"objets", LitListeObjets, "A B A", 1, 0, {A, B, A}},
      {"objets", LitListeObjets, "A zz B", 1, 537, {A}, "zz"},
      {"objets", LitListeObjets, "(AB) [AB] [AB)", 1, 0, {AB, segAB, demiAB}},
      {"objets", LitListeObjets, "A F", 2, 600, {A}, "F"},
      {"objets", LitListeObjets, "A F", 1, 0, {A, F}},
      {"distincts", LitListeObjetsDistincts, "A B A", 1, 655, {A, B, A}, "A"},
      {"distincts", LitListeObjetsDistincts, "[AB] A [BA]", 1, 655, {segAB, A, segAB}, "[AB]"},
      {"libres", LitListeObjetsLibres, "A r m", 1, 0, {A, r, m}},
      {"libres", LitListeObjetsLibres, "A H r", 1, 604, {A, H, r}, "H"},
      {"libres", LitListeObjetsLibres, "A r A", 1, 655, {A, r, A}, "A"},
      {"commandes", LitListeCommandes, "T T", 1, 0, {T, T}},
      {"commandes", LitListeCommandes, "T A", 1, 596, {T, A}, "A (point)"},
      {"tracables", LitListeTracables, "A c (AB)", 1, 0, {A, c, AB}},
      {"tracables", LitListeTracables, "A T", 1, 643, {A, T}, "T"},
      {"tracables", LitListeTracables, "A r", 1, 643, {A, r}, "r"},
      {"modifiables", LitListeObjetsModifiables, "A H", 1, 0, {A, H}},
      {"modifiables", LitListeObjetsModifiables, "A H B", 2, 606, {A}, "H"},
      {"modifiables", LitListeObjetsModifiables, "A F", 4, 600, {A}, "F"},
      {"dessinables", LitListeDessinables, "A c", 2, 0, {A, c}},
      {"dessinables", LitListeDessinables, "A T", 2, 619, {A, T}, "T"},
      {"dessinables", LitListeDessinables, "P", 2, 619, {P}, "P"},
      {"dessinables", LitListeDessinables, "H", 2, 606, {}, "H"},
      {"renommables", LitListeRenommables, "A (AB)", 2, 0, {A, AB}},
      {"renommables", LitListeRenommables, "A [AB]", 2, 667, {A, segAB}, "[AB]"},
      {"renommables", LitListeRenommables, "[AB)", 1, 667, {demiAB}, "[AB)"},
      {"ordonnee", LitListeObjetsOrdonnee, "C A B", 1, 0, {A, B, C}},
      {"ordonnee", LitListeObjetsOrdonnee, "m Rxyz", 1, 0, {1, m}},
      {"ordonnee", LitListeObjetsOrdonnee, "C A C", 1, 655, {C, A, C}, "C"},
  };
  for (const CasListe& c : cas) {
    FigureDonnees f;
    // Kept to show afterwards that reading, successful or not, leaves the figure's tables
    // unchanged.
    const auto avant = std::make_unique<TFigure>(*f);
    TListeNumeros liste;
    // A stale count checks that the reader starts its list afresh: the empty text must end with 0
    // objects, not 7.
    liste.nombre = 7;
    std::uint16_t resultat = 0;
    // Overwrites what an earlier row left in this global, so a matching p1 must come from the
    // present call.
    ParametreMessage1.affecte("?");
    c.lit(*f, c.texte, c.niveau, liste, resultat);
    EXPECT_EQ(resultat, c.resultat) << c.lecteur << " '" << c.texte << "'";
    EXPECT_EQ(Elements(liste), c.objets) << c.lecteur << " '" << c.texte << "'";
    if (c.p1 != nullptr) {
      EXPECT_EQ(Param1(), c.p1) << c.lecteur << " '" << c.texte << "'";
    }
    EXPECT_TRUE(MemesTables(*avant, *f));
    // Handed an error, the reader reads nothing.
    TListeNumeros rien;
    resultat = 533;
    c.lit(*f, c.texte, c.niveau, rien, resultat);
    EXPECT_EQ(resultat, 533);
    EXPECT_EQ(rien.nombre, 0);
  }
}

// LitDonneeTypee picks a list reader from its type letter and works on the request's own list, so
// the calls below share state and their order matters.
TEST(ObjectLists, SetsAndListTypesOfTheDatumReader) {
  FigureDonnees f;
  TEnsemble ensemble;
  // Set beforehand to show that the set is replaced rather than extended: a count of 2 leaves room
  // for A and C alone.
  ensemble.set(200);
  std::uint16_t resultat = 0;
  LitEnsembleObjets(*f, "C A", 1, ensemble, resultat);
  EXPECT_EQ(resultat, 0);
  EXPECT_EQ(ensemble.count(), 2u);
  EXPECT_TRUE(ensemble.test(fx::A) && ensemble.test(fx::C));

  auto requete = std::make_unique<TCreationRequest>();
  requete->niveauAcces = 1;
  TLectureDonnees l{*f, *requete, nullptr};
  // Type S adds to what the list holds, so r stays ahead of B and C. Type Q then starts the list
  // again and drops those three.
  requete->liste.nombre = 1;
  requete->liste[1] = fx::r;
  LitDonneeTypee(l, 'S', "B C", 1, 0, 0);
  EXPECT_EQ(Elements(requete->liste), (std::vector<TNumeroObjet>{fx::r, fx::B, fx::C}));
  LitDonneeTypee(l, 'Q', "m A", 1, 0, 0);
  EXPECT_EQ(Elements(requete->liste), (std::vector<TNumeroObjet>{fx::m, fx::A}));
  LitDonneeTypee(l, 'R', "m A", 1, 0, 0);
  EXPECT_EQ(Elements(requete->liste), (std::vector<TNumeroObjet>{fx::A, fx::m}));
  LitDonneeTypee(l, 'W', "r m", 1, 0, 0);
  EXPECT_EQ(Elements(requete->liste), (std::vector<TNumeroObjet>{fx::r, fx::m}));
  LitDonneeTypee(l, ']', "T", 1, 0, 0);
  EXPECT_EQ(Elements(requete->liste), (std::vector<TNumeroObjet>{fx::T}));
  LitDonneeTypee(l, '[', "c A", 1, 0, 0);
  EXPECT_EQ(Elements(requete->liste), (std::vector<TNumeroObjet>{fx::c, fx::A}));
  LitDonneeTypee(l, '\\', "A", 1, 0, 0);
  EXPECT_EQ(Elements(requete->liste), (std::vector<TNumeroObjet>{fx::A}));
  // The test does not reset resultat between the seven typed reads above, so one check covers
  // them.
  EXPECT_EQ(requete->resultat, 0);
  LitDonneeTypee(l, 'W', "r H", 1, 0, 0);
  EXPECT_EQ(requete->resultat, 604);
}

struct CasPoints {
  const char* texte;
  std::uint16_t resultat;
  std::vector<TNumeroObjet> points;
  const char* p1 = nullptr;
};

TEST(PointRuns, RunsAndVertices) {
  using namespace fx;
  // The strings must outlive the table, whose rows hold just their c_str pointers. Forty points
  // fit; the forty-first gives 533 and the first forty stay in the list.
  const std::string quarante(40, 'A');
  const std::string quaranteEtUn(41, 'A');
  // Blanks, commas and brackets merely separate names. A digit or prime belongs to the letter
  // before it, so "A1B" fails on A1 and stores nothing instead of reading A. Where no name can
  // start, the parameter holds the rest of the text, as in +C.
  const CasPoints suites[] = {
      {"ABC", 0, {A, B, C}},
      {"(A, B) [C]", 0, {A, B, C}},
      {"", 539, {}},
      {" ( ) ", 539, {}},
      {"AB'", 537, {A}, "B'"},
      {"A1B", 537, {}, "A1"},
      {"AB+C", 533, {A, B}, "+C"},
      {quarante.c_str(), 0, std::vector<TNumeroObjet>(40, A)},
      {quaranteEtUn.c_str(), 533, std::vector<TNumeroObjet>(40, A), "A"},
  };
  for (const CasPoints& c : suites) {
    FigureDonnees f;
    TListeNumeros points;
    std::uint16_t resultat = 0;
    LitSuitePoints(*f, c.texte, 1, points, resultat);
    EXPECT_EQ(resultat, c.resultat) << c.texte;
    EXPECT_EQ(Elements(points), c.points) << c.texte;
    if (c.p1 != nullptr) {
      EXPECT_EQ(Param1(), c.p1) << c.texte;
    }
  }
  // A reading error wins over the vertex count: "A1" gives 537, not 555. A repeated vertex gives
  // 599 with the list left whole; in "ABCAB" both A and B occur twice and the parameter names B.
  const CasPoints polygones[] = {
      {"ABC", 0, {A, B, C}}, {"AB", 555, {A, B}},         {"ABCA", 599, {A, B, C, A}, "A"},
      {"ABCB", 599, {A, B, C, B}, "B"}, {"ABCAB", 599, {A, B, C, A, B}, "B"},
      {"A1", 537, {}, "A1"},
  };
  for (const CasPoints& c : polygones) {
    FigureDonnees f;
    TListeNumeros points;
    std::uint16_t resultat = 0;
    LitSommetsPolygone(*f, c.texte, 1, points, resultat);
    EXPECT_EQ(resultat, c.resultat) << c.texte;
    EXPECT_EQ(Elements(points), c.points) << c.texte;
    if (c.p1 != nullptr) {
      EXPECT_EQ(Param1(), c.p1) << c.texte;
    }
  }
  FigureDonnees f;
  TListeNumeros points;
  std::uint16_t resultat = 0;
  // A polyhedron needs one vertex more than a polygon, so ABC, enough for a polygon above, is
  // refused here.
  LitSommetsPolyedre(*f, "ABC", 1, points, resultat);
  EXPECT_EQ(resultat, 555);
  resultat = 0;
  LitSommetsPolyedre(*f, "ABCD", 1, points, resultat);
  EXPECT_EQ(resultat, 0);
  // An invalid vertex read by the dialog gives its reason, and the run goes on.
  resultat = 0;
  LitSommetsPolygone(*f, "ABG1", 4, points, resultat);
  EXPECT_EQ(resultat, lecture::kAntecedentNonValide);
  EXPECT_EQ(points.nombre, 3);
}

// An item is tried as an object name before it is split into points. "ABC" spreads into three
// entries, and duplicates are looked for after this spreading, which is why "CD C" gives 655.
TEST(HullLists, ObjectsAndRunsOfPoints) {
  using namespace fx;
  struct Cas {
    const char* texte;
    bool polygone;
    std::uint16_t resultat;
    std::vector<TNumeroObjet> objets;
    const char* p1 = nullptr;
  };
  // The polygone flag changes the code for a refused kind: S gives 449 when it is true and 453
  // when it is false.
  const Cas cas[] = {
      {"ABC P1x", true, 0, {A, B, C, P1x}},
      {"D, ABC", false, 0, {D, A, B, C}},
      {"ABC S", true, 449, {A, B, C, S}, "S"},
      {"ABC S", false, 453, {A, B, C, S}, "S"},
      {"A zz", true, 537, {A}, "zz"},
      {"A F", true, 0, {A, F}},
      {"CD C", true, 655, {C, D, C}, "C"},
      {"AB", true, 449, {demiAB}, "[AB)"},  // AB names the half-line [AB) before two points
      {"", true, 0, {}},
      {"c", true, 449, {c}, "c"},
  };
  for (const Cas& c : cas) {
    FigureDonnees f;
    TListeNumeros liste;
    std::uint16_t resultat = 0;
    LitListePointsEtObjets(*f, c.texte, c.polygone, 1, liste, resultat);
    EXPECT_EQ(resultat, c.resultat) << c.texte;
    EXPECT_EQ(Elements(liste), c.objets) << c.texte;
    if (c.p1 != nullptr) {
      EXPECT_EQ(Param1(), c.p1) << c.texte;
    }
  }
  FigureDonnees f;
  TListeNumeros liste;
  std::uint16_t resultat = 0;
  LitListePointsEtObjets(*f, "A F", true, 2, liste, resultat);
  EXPECT_EQ(resultat, 600);
  EXPECT_EQ(Param1(), "F");
}

// nombre ends as a number of pairs, while Elements still copies from the start of the point list.
// "AC BD" thus counts 2 and shows A, C, the first two points read, not the first point of each
// pair. An odd number of points gives 558 with the count not halved.
TEST(PairLists, OneObjectAPair) {
  using namespace fx;
  using namespace constructions;
  struct Cas {
    std::uint8_t code;
    const char* texte;
    std::uint16_t resultat;
    std::vector<TNumeroObjet> points;  // the count is the number of pairs
    const char* p1 = nullptr;
  };
  // An object that already exists gives 559. [AB] and [BA] are one segment, but a half-line
  // depends on its origin, so BA is accepted there while AB is not. DD pairs a point with itself
  // and gives 541.
  const Cas cas[] = {
      {kSegment, "AC BD", 0, {A, C}},
      {kSegment, "[AC] [BD]", 0, {A, C}},
      {kSegment, "ABC", 558, {A, B, C}},
      {kSegment, "AB", 559, {A}, "[AB]"},
      {kSegment, "BA", 559, {B}, "[AB]"},
      {kDemiDroite, "AB", 559, {A}, "[AB)"},
      {kDemiDroite, "BA", 0, {B}},
      {kDroiteDeuxPoints, "CD BA", 559, {C, D}, "(AB)"},
      {kSegment, "AC DD", 541, {A, C}},
      {kSegment, "AE", 0, {A}},
      {kDemiDroite, "AE", 434, {A}},
      {kDroiteDeuxPoints, "CD AE", 434, {C, D}},
      {kDroiteDeuxPoints, "", 539, {}},
  };
  for (const Cas& c : cas) {
    FigureDonnees f;
    TListeNumeros points;
    std::uint16_t resultat = 0;
    LitListeCouples(*f, c.code, c.texte, 1, points, resultat);
    EXPECT_EQ(resultat, c.resultat) << int(c.code) << " " << c.texte;
    EXPECT_EQ(Elements(points), c.points) << int(c.code) << " " << c.texte;
    if (c.p1 != nullptr) {
      EXPECT_EQ(Param1(), c.p1) << c.texte;
    }
  }
  // Twenty pairs more than the figure can hold.
  FigureDonnees f;
  while (f->nbObjets < 231) f.Ajoute(genres::kReel, kReelLibre, "z", {0, 1});
  TListeNumeros points;
  std::uint16_t resultat = 0;
  // The first pair is CC, a point paired with itself, so getting 569 instead of 541 shows that
  // room is checked before the pairs are.
  LitListeCouples(*f, kSegment, std::string(20, 'C') + std::string(20, 'D'), 1, points, resultat);
  EXPECT_EQ(resultat, 569);
  resultat = 0;
  LitListeCouples(*f, kSegment, std::string(19, 'C') + std::string(19, 'D'), 1, points, resultat);
  // Nineteen pairs need not succeed, since CC is still among them; lack of room must simply not be
  // the reason.
  EXPECT_NE(resultat, 569);
}

// Members are initialised in the order declared, and lecture is built from the three above it, so
// it must stay last.
struct Requete {
  FigureDonnees figure;
  std::unique_ptr<TCreationRequest> requete = std::make_unique<TCreationRequest>();
  TLignesDialogue lignes{1, 1, 0};
  TLectureDonnees lecture{*figure, *requete, &lignes};
  explicit Requete(std::string_view donnees) {
    requete->niveauAcces = 1;
    requete->donnees.affecte(donnees);
  }
};

TEST(WeightedPoints, PointsWeightsAndTheirSum) {
  struct Cas {
    const char* donnees;
    std::uint16_t resultat;
    std::vector<TNumeroObjet> points;
  };
  using namespace fx;
  // The weights 1 and -1 add up to 0 and give 544, but a single weight worth 0, such as r-r, is
  // accepted. The comma inside max(1, 2) does not end the weight. Eleven pairs give 635 with the
  // eleventh point already in the list.
  const Cas cas[] = {
      {"(A, 1) (B, 2);N", 0, {A, B}},
      {"(A,1),(B,2)", 0, {A, B}},
      {"(A, 1) (B, -1)", 544, {A, B}},
      {"(A, 1) (B, r)", 0, {A, B}},
      {"(A, 1) (B, r-r)", 0, {A, B}},
      {"(A, max(1, 2)) (B, 1)", 0, {A, B}},
      {"A, 1", 563, {}},
      {"(A 1)", 563, {}},
      {"(A, 1", 563, {}},
      {"()", 539, {}},
      {"", 539, {}},
      {"(Z9, 1)", 537, {40}},  // an unknown name reads as the object count + 1
      {"(A, 1) x", 563, {A}},
      {"(A,1)(B,1)(C,1)(D,1)(E,1)(A,1)(B,1)(C,1)(D,1)(E,1)(A,1)", 635, {A, B, C, D, E, A, B, C, D, E, A}},
  };
  for (const Cas& c : cas) {
    Requete r(c.donnees);
    LitListeBarycentre(r.lecture);
    EXPECT_EQ(r.requete->resultat, c.resultat) << c.donnees;
    EXPECT_EQ(Elements(r.requete->liste), c.points) << c.donnees;
    // The fixed counts below hold because the successful rows have two pairs apiece.
    if (c.resultat == 0) {
      EXPECT_EQ(r.requete->nbExpressions, 2) << c.donnees;
      EXPECT_EQ(r.requete->entree.nbParametres, 2);
      EXPECT_EQ(r.requete->entree.nbReels, 5);
      EXPECT_EQ(r.requete->entree.nbParents, 2);
      EXPECT_EQ(r.lignes.ligneLue, 2);
    } else {
      EXPECT_EQ(r.lignes.ligneErreur, 1);
    }
  }
  Requete r("(A, 1.5) (B, 2);N");
  LitListeBarycentre(r.lecture);
  EXPECT_DOUBLE_EQ(r.requete->reels[4], 1.5);
  EXPECT_DOUBLE_EQ(r.requete->reels[5], 2);
  // The semicolon is consumed along with the list, so the next read starts directly at N.
  EXPECT_EQ(r.requete->donnees.texte(), "N");
}

// The list names the objects to set before the call, and their kinds decide how the text is read:
// a number for r, a point name for A. The target B is appended behind them and makes no
// expression.
TEST(AssignedValues, OneValueOrTargetPointForEachFreeObject) {
  using namespace fx;
  Requete r("3, B;T");
  r.requete->liste.nombre = 2;
  r.requete->liste[1] = fx::r;
  r.requete->liste[2] = A;
  LitValeursAffectees(r.lecture);
  EXPECT_EQ(r.requete->resultat, 0);
  EXPECT_EQ(Elements(r.requete->liste), (std::vector<TNumeroObjet>{fx::r, A, B}));
  EXPECT_EQ(r.requete->nbExpressions, 1);
  EXPECT_DOUBLE_EQ(r.requete->reels[1], 3);
  EXPECT_EQ(r.requete->donnees.texte(), "T");

  // Reading ends once both objects have a value, so the trailing word raises no error. r+1 depends
  // on an object, so its expression is not constant.
  Requete m("max(1, 2), r+1 unread");
  m.requete->liste.nombre = 2;
  m.requete->liste[1] = fx::r;
  m.requete->liste[2] = fx::r;
  LitValeursAffectees(m.lecture);
  EXPECT_EQ(m.requete->resultat, 0);
  EXPECT_EQ(m.requete->nbExpressions, 2);
  EXPECT_DOUBLE_EQ(m.requete->reels[1], 2);
  EXPECT_FALSE(m.requete->expressions[2].constante);

  // One value for two objects gives the same 539 as no value at all.
  for (const char* donnees : {"3", "", " , "}) {
    Requete x(donnees);
    x.requete->liste.nombre = 2;
    x.requete->liste[1] = fx::r;
    x.requete->liste[2] = fx::r;
    LitValeursAffectees(x.lecture);
    EXPECT_EQ(x.requete->resultat, 539) << donnees;
    EXPECT_EQ(x.lignes.ligneErreur, 1);
  }
}

TEST(Intervals, BoundsInIncreasingOrder) {
  struct Cas {
    const char* texte;
    std::uint16_t resultat;
    double bas, haut;
    bool constantes;
  };
  // Constant bounds are swapped when needed: "5, 2" is stored as 2 then 5. A bound that depends on
  // an object leaves 0 in its slot, although r is worth 2 in this figure. A third value is
  // ignored.
  const Cas cas[] = {
      {"5, 2", 0, 2, 5, true},      {"2 5", 0, 2, 5, true},        {"-1,1", 0, -1, 1, true},
      {"r, 2", 0, 0, 2, false},     {"max(1,3) 2", 0, 2, 3, true}, {"5", 572, 0, 0, false},
      {"", 539, 0, 0, false},       {" , ", 539, 0, 0, false},     {"1, 2, 3", 0, 1, 2, true},
  };
  for (const Cas& c : cas) {
    Requete r("");
    // The last two arguments are the first expression slot and the first real slot: 1 and 3 put
    // the bounds in expressions 1 and 2 and in reals 3 and 4.
    LitIntervalle(r.lecture, c.texte, 1, 3);
    EXPECT_EQ(r.requete->resultat, c.resultat) << c.texte;
    if (c.resultat != 0) continue;
    EXPECT_DOUBLE_EQ(r.requete->reels[3], c.bas) << c.texte;
    EXPECT_DOUBLE_EQ(r.requete->reels[4], c.haut) << c.texte;
    EXPECT_EQ(r.requete->expressions[1].constante && r.requete->expressions[2].constante, c.constantes);
  }
  Requete r("");
  LitIntervalle(r.lecture, "5, 2", 2, 5);
  // The texts are swapped along with the values.
  EXPECT_EQ(r.requete->expressions[2].texte.texte(), "2");
  EXPECT_EQ(r.requete->expressions[3].texte.texte(), "5");
  Requete v("");
  LitIntervalle(v.lecture, "r, 2", 1, 1);
  EXPECT_EQ(v.requete->expressions[1].texte.texte(), "A");  // the coded text names r by a letter
  EXPECT_EQ(v.requete->expressions[2].texte.texte(), "2");
}

TEST(Markup, VectorNames) {
  for (const char* bon : {"vec(u)", " vec(u1) "}) {
    std::string t = bon;
    std::uint16_t resultat = 0;
    BaliseVecteur(t, resultat);
    EXPECT_EQ(resultat, 0);
    std::string nom = bon;
    // Rebuilds the bare name from the input: once trimmed, it loses the four characters of vec(
    // and the closing bracket, so the seven of vec(u1) leave the two of u1.
    common::OteBlancsAuxBouts(nom);
    nom = nom.substr(4, nom.size() - 5);
    EXPECT_EQ(t, "\\vec(" + nom + ");s:" + nom + "\\");
  }
  std::string t = "u";
  std::uint16_t resultat = 0;
  BaliseVecteur(t, resultat);
  EXPECT_EQ(resultat, 584);
  t = "vec(uv)";
  resultat = 0;
  BaliseVecteur(t, resultat);
  EXPECT_EQ(resultat, 640);
  EXPECT_EQ(t, "vec(uv)");
}

}  // namespace
}  // namespace trigonel

namespace trigonel {
namespace {

// Takes a copy because the conversion works in place. The markup tests get their expected pieces
// from this same converter, so they check how pieces are joined, not the formula text itself.
std::string Formule(TFigure& f, std::string texte) {
  std::uint16_t erreur = 0;
  ConvertitExpressionEnFormule(f, texte, erreur);
  EXPECT_EQ(erreur, 0) << texte;
  return texte;
}

TEST(ValueLists, NumbersUpToForty) {
  FigureDonnees f;
  struct Cas {
    std::string texte;
    std::uint16_t resultat;
    std::vector<double> valeurs;
  };
  std::string quarante, quaranteEtUn;
  // The text of forty ends in a comma, which adds no value; appending 41 makes the forty-first.
  for (int i = 1; i <= 40; ++i) quarante += std::to_string(i) + ",";
  quaranteEtUn = quarante + "41";
  std::vector<double> unAQuarante;
  for (int i = 1; i <= 40; ++i) unAQuarante.push_back(i);
  // A blank before a minus sign starts a new value: "r*2 -1" gives 4 and -1, not 3. A value that
  // fails still takes a slot, holding 0, and ends the reading, so "1 Z9 3" stores two entries. The
  // forty-first value gets no slot.
  const Cas cas[] = {
      {"1, 2  3", 0, {1, 2, 3}},
      {"r*2 -1", 0, {4, -1}},
      {"", 0, {}},
      {quarante, 0, unAQuarante},
      {quaranteEtUn, 635, unAQuarante},
      {"1 Z9 3", 537, {1, 0}},
      {"1 A", 571, {1, 0}},
  };
  for (const Cas& c : cas) {
    TListeValeurs v;
    std::uint16_t resultat = 0;
    LitListeValeurs(*f, c.texte, 1, v, resultat);
    EXPECT_EQ(resultat, c.resultat) << c.texte;
    EXPECT_EQ(std::vector<double>(v.valeurs.begin() + 1, v.valeurs.begin() + 1 + v.nombre), c.valeurs) << c.texte;
  }
  TListeValeurs v;
  std::uint16_t resultat = 0;
  LitListeValeurs(*f, "F", 2, v, resultat);
  EXPECT_GE(resultat, 533);
  resultat = 537;
  LitListeValeurs(*f, "1 2", 1, v, resultat);
  EXPECT_EQ(resultat, 537);
}

TEST(Markup, ListsOfWeightedPointsPointsAndExpressions) {
  FigureDonnees f;
  std::string t = "(A, 1) (B, r)";
  std::uint16_t resultat = 0;
  BaliseListeBarycentre(*f, t, resultat);
  EXPECT_EQ(resultat, 0);
  // The blank or comma between groups becomes one leading blank, and the space after the inner
  // comma goes.
  EXPECT_EQ(t, " (\\A;s:A\\," + Formule(*f, "1") + ") (\\B;s:B\\," + Formule(*f, "r") + ")");

  t = "A, 2*r B";
  BaliseListePointsExpressions(*f, t, resultat);
  EXPECT_EQ(resultat, 0);
  EXPECT_EQ(t, " \\A;s:A\\ " + Formule(*f, "2*r") + " \\B;s:B\\");

  t = "max(1,2), r";
  NormaliseListeExpressions(*f, t, resultat);
  EXPECT_EQ(resultat, 0);
  EXPECT_EQ(t, " " + Formule(*f, "max(1,2)") + " " + Formule(*f, "r"));

  struct Cas {
    void (*balise)(TFigure&, std::string&, std::uint16_t&);
    const char* texte;
    std::uint16_t resultat;
  };
  // A resultat of 0 does not mean success in this table; it marks a row where any code from 533 up
  // will do.
  for (const Cas& c : {Cas{BaliseListeBarycentre, "", 539}, Cas{BaliseListeBarycentre, "(A 1)", 563},
                       Cas{BaliseListeBarycentre, "(Z9, 1)", 537}, Cas{BaliseListeBarycentre, "(A, 1+)", 0},
                       Cas{BaliseListePointsExpressions, " , ", 539}, Cas{NormaliseListeExpressions, "", 539},
                       Cas{NormaliseListeExpressions, "1 (2", 665}}) {
    std::string texte = c.texte;
    std::uint16_t r = 0;
    c.balise(*f, texte, r);
    if (c.resultat == 0) {
      EXPECT_GE(r, 533) << c.texte;
    } else {
      EXPECT_EQ(r, c.resultat) << c.texte;
    }
    EXPECT_EQ(texte, c.texte) << "a refused text stays as it was";
  }
}

}  // namespace
}  // namespace trigonel

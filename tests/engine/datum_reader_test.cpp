/*
 * Checks how a datum, a short text read under a type byte, becomes object numbers, expressions,
 * reals or a name inside a creation request. Lecture ties a fixture figure, a request and optional
 * dialog lines to the reader. Lit hands over one datum directly, whereas LitDonneeSuivante first
 * cuts the next one off the ';'-separated donnees of the request. The outcome stays in
 * requete->resultat, and an error there stops later reads, so the table tests build a fresh
 * Lecture for each case. Message texts come back through the shared ParametreMessage1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "definition_fixture.h"
#include "record/datum_messages.h"
#include "language/datum_reader.h"
#include "language/geometric_data.h"
#include "platform/cp1252.h"

namespace trigonel {
namespace {

using test::FigureDonnees;
using test::MemesTables;
using test::Param1;
namespace fx = test::fx;

// A request of the access level, with a copy of the figure to compare against.
struct Lecture {
  FigureDonnees figure;
  std::unique_ptr<TCreationRequest> requete = std::make_unique<TCreationRequest>();
  TLignesDialogue lignes;
  // Built from figure and requete, so it must stay declared after both: members are initialised in
  // declaration order.
  TLectureDonnees lecture{*figure, *requete, nullptr};

  explicit Lecture(std::uint8_t niveau = 1) { requete->niveauAcces = niveau; }
  // Without this call lecture.dialogue stays null, which is the state of a datum read outside a
  // dialog. It points into this same Lecture, so lignes lives as long as the reader uses it.
  void OuvreDialogue(std::uint8_t premiere = 1) {
    lignes = TLignesDialogue{premiere, premiere, 0};
    lecture.dialogue = &lignes;
  }
  // The meaning of b, c and d depends on the type: for '3' b is the slot in liste, for '?' b is
  // the expression and c the slot in reels. The return value is the accumulated result of the
  // request, not only that of this call.
  std::uint16_t Lit(std::uint8_t type, std::string_view datum, unsigned b = 1, unsigned c = 2, unsigned d = 3) {
    LitDonneeTypee(lecture, type, datum, b, c, d);
    return requete->resultat;
  }
};

struct CasObjets {
  char type;
  const char* datum;
  std::uint8_t niveau;
  std::uint16_t resultat;
  TNumeroObjet n1, n2, n3;  // liste[1], [2], [3] when the result is below 533
  // Expected first message parameter; null leaves the message unchecked.
  const char* p1 = nullptr;
};

TEST(TypedDatum, PointsLinesAndPlanes) {
  // The access level decides whether geometry counts. A and E both lie at the origin, so "AE" as a
  // line passes at level 1 and gives 434 at level 2; A, B and D lie on the x axis, so "ABD" as a
  // plane passes at level 1 and gives 435 at level 2. Such codes below 533 still deliver their
  // objects. Results 8 to 13 are the axes and coordinate planes, numbered before A = 14.
  const CasObjets cas[] = {
      {'3', "A", 1, 0, fx::A, 0, 0},
      {'3', " B ", 1, 0, fx::B, 0, 0},
      {'3', "G1", 4, 437, fx::G1, 0, 0, "G1"},
      {'3', "c", 1, 596, 0, 0, 0, "c (cercle)"},
      {'Z', "AB", 1, 0, fx::A, fx::B, 0},
      {'Z', "A B", 1, 0, fx::A, fx::B, 0},
      {'Z', "[AB]", 1, 0, fx::A, fx::B, 0},
      {'Z', "AB)", 1, 533, 0, 0, 0, "AB)"},
      {'Z', "AA", 1, 541, 0, 0, 0, "AA"},
      {'Z', "AE", 1, 0, fx::A, fx::E, 0},
      {'Z', "AE", 2, 434, fx::A, fx::E, 0, "AE"},
      {'Z', "A", 1, 533, 0, 0, 0, "A"},
      {'Z', "AX9", 1, 537, 0, 0, 0, "X9"},
      {'Z', "A,B", 1, 0, fx::A, fx::B, 0},
      {'Y', "AA", 1, 0, fx::A, fx::A, 0},
      {'Y', "[BA]", 1, 0, fx::B, fx::A, 0},
      {'H', "[AB)", 1, 0, fx::A, fx::B, 0},
      {'H', "ox", 1, 0, 8, 0, 0},
      {'H', "oz", 1, 0, 10, 0, 0},
      {'H', "BA", 2, 0, fx::B, fx::A, 0},
      {'7', "d", 1, 0, fx::d, 0, 0},
      {'7', "(d)", 1, 0, fx::d, 0, 0},
      {'7', "A", 1, 664, 0, 0, 0, "A"},
      {'7', "AB", 1, 0, fx::A, fx::B, 0},  // the line (AB) itself is read as its two points
      {'7', "(AB)", 1, 0, fx::A, fx::B, 0},
      {'7', "ox", 1, 0, 8, 0, 0},
      {'7', "AA", 1, 541, 0, 0, 0, "AA"},
      {'7', "AE", 4, 434, fx::A, fx::E, 0},
      {'K', "d", 1, 623, 0, 0, 0, "d"},
      {'K', "dr", 1, 0, fx::dr, 0, 0},
      {'K', "oy", 1, 0, 9, 0, 0},
      {'K', "BC", 1, 0, fx::B, fx::C, 0},
      {'B', "P", 1, 0, fx::P, 0, 0},
      {'B', "oxy", 1, 0, 11, 0, 0},
      {'B', "yox", 1, 0, 11, 0, 0},
      {'B', "ozx", 1, 0, 13, 0, 0},
      {'B', "oyz", 1, 0, 12, 0, 0},
      {'B', "xyo", 1, 666, 0, 0, 0, "xyo"},
      {'B', "ABC", 1, 0, fx::A, fx::B, fx::C},
      {'B', "(A, B, C)", 1, 0, fx::A, fx::B, fx::C},
      {'B', "ABD", 1, 0, fx::A, fx::B, fx::D},
      {'B', "ABD", 2, 435, fx::A, fx::B, fx::D},
      {'B', "AAB", 1, 666, 0, 0, 0, "AAB"},
      {'B', "AB", 1, 666, 0, 0, 0, "AB"},
      {'C', "P", 1, 660, 0, 0, 0, "P"},
      {'C', "Q", 1, 0, fx::Q, 0, 0},
      {'C', "oxy", 1, 0, 11, 0, 0},
      {'C', "ABC", 1, 0, fx::A, fx::B, fx::C},
      {':', "ABC", 1, 0, fx::A, fx::B, fx::C},
      {':', "ABA", 1, 0, fx::A, fx::B, fx::A},
      {':', "AAB", 1, 551, 0, 0, 0},
      {':', "ABB", 1, 551, 0, 0, 0},
      {':', "EAB", 1, 443, fx::E, fx::A, fx::B},
      {':', "AB", 1, 533, 0, 0, 0, "AB"},
      {';', "ABC", 2, 0, fx::A, fx::B, fx::C},
      {';', "ABD", 2, 435, fx::A, fx::B, fx::D},
      {';', "ABA", 1, 541, 0, 0, 0, "ABA"},
      {';', "ABCD", 1, 533, 0, 0, 0, "ABCD"},
  };
  for (const CasObjets& c : cas) {
    Lecture l(c.niveau);
    // The message parameter is global, so a marker is put in first: a text left by the previous
    // case cannot then satisfy the comparison below.
    ParametreMessage1.affecte("?");
    EXPECT_EQ(l.Lit(c.type, c.datum), c.resultat) << c.type << " " << c.datum << " level " << int(c.niveau);
    if (c.resultat < lecture::kPremiereErreur) {
      EXPECT_EQ(l.requete->liste[1], c.n1) << c.type << " " << c.datum;
      EXPECT_EQ(l.requete->liste[2], c.n2) << c.type << " " << c.datum;
      EXPECT_EQ(l.requete->liste[3], c.n3) << c.type << " " << c.datum;
    }
    if (c.p1 != nullptr) {
      EXPECT_EQ(Param1(), c.p1) << c.type << " " << c.datum;
    }
  }
}

TEST(TypedDatum, ObjectsOfAGivenKind) {
  // One type may accept several kinds, as 'c' does for S and Cy. A refusal with 596 names the
  // object together with its kind, "A (point)", while 601, 604 and 661 give the bare name.
  const CasObjets cas[] = {
      {'<', "c", 1, 0, fx::c, 0, 0},        {'<', "A", 1, 596, 0, 0, 0, "A (point)"},
      {'>', "R1", 1, 0, fx::R1, 0, 0},      {'>', "Rxyz", 1, 0, 1, 0, 0},
      {'G', "r", 1, 0, fx::r, 0, 0},        {'G', "time", 1, 0, 3, 0, 0},
      {'a', "S", 1, 0, fx::S, 0, 0},        {'b', "P1x", 1, 0, fx::P1x, 0, 0},
      {'D', "c", 1, 596, 0, 0, 0},          {'F', "zz", 1, 537, 0, 0, 0, "zz"},
      {'I', "m", 1, 0, fx::m, 0, 0},        {'I', "A", 1, 601, 0, 0, 0, "A"},
      {'I', "F", 2, 600, 0, 0, 0, "F"},     {'V', "A", 1, 0, fx::A, 0, 0},
      {'V', "H", 1, 604, 0, 0, 0, "H"},     {'V', "zz", 1, 537, 0, 0, 0, "zz"},
      {'c', "S", 1, 0, fx::S, 0, 0},        {'c', "Cy", 1, 0, fx::Cy, 0, 0},
      {'c', "P1x", 1, 662, 0, 0, 0, "P1x"}, {'d', "P1x", 1, 0, fx::P1x, 0, 0},
      {'d', "c", 1, 0, fx::c, 0, 0},        {'d', "A", 1, 661, 0, 0, 0, "A"},
  };
  for (const CasObjets& c : cas) {
    Lecture l(c.niveau);
    EXPECT_EQ(l.Lit(c.type, c.datum), c.resultat) << c.type << " " << c.datum;
    if (c.resultat < lecture::kPremiereErreur) {
      EXPECT_EQ(l.requete->liste[1], c.n1) << c.type << " " << c.datum;
    }
    if (c.p1 != nullptr) {
      EXPECT_EQ(Param1(), c.p1) << c.type << " " << c.datum;
    }
  }
}

TEST(TypedDatum, UnitAndFrameBecomeTheDialogDefaults) {
  // The same reads run twice: the request receives the unit and the frame both times, but the
  // figure keeps its defaults, unit 2 and frame 1, unless a dialog is open.
  for (bool dialogue : {false, true}) {
    Lecture l(4);
    if (dialogue) l.OuvreDialogue();
    EXPECT_EQ(l.Lit('A', "Un"), 0);
    EXPECT_EQ(l.requete->entree.unite, fx::Un);
    EXPECT_EQ(l.figure->uniteParDefaut, dialogue ? fx::Un : 2);
    EXPECT_EQ(l.Lit('>', "R1", 2), 0);
    EXPECT_EQ(l.requete->liste[2], fx::R1);
    EXPECT_EQ(l.figure->repereParDefaut, dialogue ? fx::R1 : 1);
  }
  Lecture l(4);
  l.OuvreDialogue();
  // r is a real, not a unit: even with a dialog open, a refused datum must leave the default at 2.
  EXPECT_EQ(l.Lit('A', "r"), 596);
  EXPECT_EQ(l.figure->uniteParDefaut, 2);
}

TEST(TypedDatum, KeysAngleUnitTextAndLetters) {
  struct CasTouche {
    const char* nom;
    std::uint8_t touche;
  };
  // A code of 0 means the name is refused. Accepted CTRL names give 128 plus the rank of the
  // letter: CTRL-C is 128 + 3 = 131, CTRL-Z is 128 + 26 = 154. Case does not matter, so "x" gives
  // 'X'.
  for (const CasTouche& c : {CasTouche{"ESPACE", 32}, CasTouche{"espace", 32}, CasTouche{"AUCUNE", 255},
                             CasTouche{"Main", 227}, CasTouche{"7", '7'}, CasTouche{"x", 'X'},
                             CasTouche{"ctrl-a", 129}, CasTouche{"CTRL-C", 131}, CasTouche{"CTRL-L", 140},
                             CasTouche{"CTRL-N", 142}, CasTouche{"CTRL-Z", 154}, CasTouche{"CTRL-B", 0},
                             CasTouche{"CTRL-M", 0}, CasTouche{"F1", 0}, CasTouche{"CTRL-", 0},
                             CasTouche{"CTRL-1", 0}, CasTouche{"é", 0}}) {
    EXPECT_EQ(CodeDeTouche(c.nom), c.touche) << c.nom;
    Lecture l;
    // A non-zero start shows that the whole word is replaced: for "x" it must become 0x0058, not
    // 0x1258.
    l.requete->entree.style.mot = 0x1234;
    EXPECT_EQ(l.Lit('U', c.nom), c.touche == 0 ? 597 : 0) << c.nom;
    if (c.touche != 0) {
      EXPECT_EQ(l.requete->entree.style.mot, c.touche);
    }
    if (c.touche == 0) {
      EXPECT_EQ(Param1(), c.nom);
    }
  }
  FigureDonnees f;
  // Object T of the fixture already holds the key 'T'. The last argument is an object left out of
  // the search, so that T does not clash with itself; 0 leaves out none.
  EXPECT_TRUE(ToucheDejaUtilisee(*f, 'T', 0));
  EXPECT_FALSE(ToucheDejaUtilisee(*f, 'T', fx::T));
  EXPECT_FALSE(ToucheDejaUtilisee(*f, 'X', 0));

  Lecture l;
  // The accented word must arrive in code page 1252, where é is one byte; the unaccented "degres"
  // is refused below. Unlike the unit and the frame, the angle default of the figure changes here
  // with no dialog open.
  EXPECT_EQ(l.Lit('O', platform::Ansi<"degré">()), 0);
  EXPECT_EQ(l.figure->degresParDefaut, 1);
  EXPECT_TRUE(EstEnDegres(l.requete->entree));
  EXPECT_EQ(l.Lit('O', "radian"), 0);
  EXPECT_EQ(l.figure->degresParDefaut, 0);
  EXPECT_FALSE(EstEnDegres(l.requete->entree));
  EXPECT_EQ(l.Lit('O', "degres"), 625);
  EXPECT_EQ(Param1(), "degres");

  Lecture t;
  // Leading spaces go first, then the text is cut at 80 characters: 8 for "Bonjour " and 72 of the
  // 90 x.
  EXPECT_EQ(t.Lit('e', "  Bonjour " + std::string(90, 'x')), 0);
  EXPECT_EQ(t.requete->texteAffichage.texte(), "Bonjour " + std::string(72, 'x'));

  Lecture m;
  // The letter goes to expression b, then to c and c + 1: here 2, 4 and 5. Expression 3 stays
  // empty although d defaults to 3.
  EXPECT_EQ(m.Lit('M', "t", 2, 4), 0);
  EXPECT_EQ(m.requete->expressions[2].lettresMuettes[0], 't');
  EXPECT_EQ(m.requete->expressions[4].lettresMuettes[0], 't');
  EXPECT_EQ(m.requete->expressions[5].lettresMuettes[0], 't');
  EXPECT_EQ(m.requete->expressions[3].lettresMuettes[0], 0);
  for (const char* mauvais : {"tt", "1", "'"}) {
    Lecture x;
    EXPECT_EQ(x.Lit('M', mauvais, 2, 0), 533);
    EXPECT_EQ(Param1(), mauvais);
  }
}

TEST(TypedDatum, ExpressionsAndTheirConstantValues) {
  Lecture l;
  EXPECT_EQ(l.Lit('?', "2+3", 1, 5), 0);
  EXPECT_TRUE(l.requete->expressions[1].constante);
  EXPECT_DOUBLE_EQ(l.requete->reels[5], 5);
  // r is 2 in the figure, yet the real stays 0 rather than 4: a value is stored only for a
  // constant expression.
  EXPECT_EQ(l.Lit('?', "r*2", 2, 6), 0);
  EXPECT_FALSE(l.requete->expressions[2].constante);
  EXPECT_DOUBLE_EQ(l.requete->reels[6], 0);
  EXPECT_EQ(l.requete->uniteRequise, 0);
  EXPECT_EQ(l.Lit('?', "AB", 3, 7), 0);  // a distance needs a unit
  EXPECT_EQ(l.requete->uniteRequise, 1);
  EXPECT_EQ(l.Lit('L', "vec(u)", 4, 8), 0);
  EXPECT_EQ(l.requete->expressions[4].typeVoulu, 14);

  Lecture n;
  // With r = 2 this is -3, but the sign is checked only on constants, hence the refusal of "-1"
  // next.
  EXPECT_EQ(n.Lit('N', "r-5", 1, 1), 0);  // a variable passes
  EXPECT_EQ(n.Lit('N', "-1", 2, 2), 549);
  EXPECT_EQ(Param1(), "-1");

  Lecture p;
  // The dummy letter must be read before the expression that uses it, into the same slot, or x
  // would not be known as a variable.
  EXPECT_EQ(p.Lit('M', "x", 1, 0), 0);
  EXPECT_EQ(p.Lit('P', "x^2+1", 1, 1), 0);
  EXPECT_EQ(p.requete->expressions[1].nbLettresMuettes, 1);

  Lecture e;
  // Only the fact of an error is required here, not its exact code.
  EXPECT_GE(e.Lit('?', "A", 1, 1), 533);  // a point is not a number
  Lecture g(4);
  EXPECT_EQ(g.Lit('?', "F+1", 1, 1), 600);
}

TEST(TypedDatum, AnAlgebraicCalculationFromTextBecomesAVector) {
  Lecture l;
  // The switch to a vector depends on both the text origin and the algebraic construction code.
  // The code is held twice, in the request and in its entry, and both copies must change along
  // with the kind and the count of reals.
  l.requete->depuisTexte = 1;
  l.requete->codeConstruction = constructions::kCalculAlgebrique;
  l.requete->entree.construction = constructions::kCalculAlgebrique;
  EXPECT_EQ(l.Lit('?', "VEC(A,B)+vec(u)", 1, 1), 0);
  EXPECT_EQ(l.requete->codeConstruction, constructions::kExpressionVectorielle);
  EXPECT_EQ(l.requete->entree.construction, constructions::kExpressionVectorielle);
  EXPECT_EQ(l.requete->entree.genre, genres::kVecteur);
  EXPECT_EQ(l.requete->entree.nbReels, 3);
  EXPECT_EQ(l.requete->expressions[1].typeVoulu, 14);
  // From the dialog the datum stays a number, which it is not.
  Lecture d;
  d.requete->codeConstruction = constructions::kCalculAlgebrique;
  EXPECT_GE(d.Lit('?', "vec(A,B)", 1, 1), 533);
  EXPECT_EQ(d.requete->codeConstruction, constructions::kCalculAlgebrique);
}

TEST(TypedDatum, TheNameOfTheNewObject) {
  Lecture l(4);
  EXPECT_EQ(l.Lit(genres::kPoint, " N1 "), 0);
  // The new object gets the number after the last one, while nbObjets itself is not yet raised.
  EXPECT_EQ(l.requete->numeroObjet, l.figure->nbObjets + 1);
  EXPECT_EQ(l.requete->nomNouvelObjet.texte(), "N1");
  Lecture v(4);
  // A vector has to be named through vec(), and only the inner name is kept; the bare "w" gives
  // 584.
  EXPECT_EQ(v.Lit(genres::kVecteur, "vec(w)"), 0);
  EXPECT_EQ(v.requete->nomNouvelObjet.texte(), "w");
  Lecture w(4);
  EXPECT_EQ(w.Lit(genres::kVecteur, "w"), 584);
  Lecture s(1);
  EXPECT_EQ(s.Lit(genres::kSuite, "n"), 595);
  Lecture x(1);
  EXPECT_EQ(x.Lit(genres::kCercle, "Pi1"), 644);
}

TEST(DatumCursor, TakesEachDatumAndKeepsTheDialogLines) {
  Lecture l(4);
  l.OuvreDialogue(1);
  // Byte 0xFF stands for a ';' typed inside a datum. The literal is split because b is a
  // hexadecimal digit and would otherwise be taken into the escape.
  l.requete->donnees.affecte(std::string("A;B;a\xFF") + "b;Z9;C");
  LitDonneeSuivante(l.lecture, '3', 1);
  LitDonneeSuivante(l.lecture, '3', 2);
  // The line moves on by one for each datum read: 1, then 2 after A and 3 after B.
  EXPECT_EQ(l.lignes.ligneLue, 3);
  LitDonneeSuivante(l.lecture, 'e', 0);
  EXPECT_EQ(l.requete->texteAffichage.texte(), "a;b");  // a typed ';' inside the datum
  EXPECT_EQ(l.requete->liste[1], fx::A);
  EXPECT_EQ(l.requete->liste[2], fx::B);
  // The text datum moved the line to 4. Z9 fails there, so 4 is recorded as the error line and
  // ligneLue does not advance, though Z9 itself is removed from donnees.
  LitDonneeSuivante(l.lecture, '3', 3);
  EXPECT_EQ(l.requete->resultat, 537);
  EXPECT_EQ(Param1(), "Z9");
  EXPECT_EQ(l.lignes.ligneErreur, 4);
  EXPECT_EQ(l.lignes.ligneLue, 4);
  // The run stops at the first error: C is not taken.
  LitDonneeSuivante(l.lecture, '3', 4);
  EXPECT_EQ(l.requete->donnees.texte(), "C");
  EXPECT_EQ(l.requete->liste[4], 0);

  Lecture v;
  // With the line at 0 an error has no line to mark, so ligneErreur stays 0. The empty datum is
  // still consumed with its separator, leaving "A".
  v.OuvreDialogue(0);
  v.requete->donnees.affecte(";A");
  LitDonneeSuivante(v.lecture, '3', 1);
  EXPECT_EQ(v.requete->resultat, 539);
  EXPECT_EQ(v.lignes.ligneErreur, 0);
  EXPECT_EQ(v.requete->donnees.texte(), "A");

  Lecture d;
  d.OuvreDialogue(1);
  // A default datum has no line of its own: ligneLue drops from 1 to 0.
  DonneeParDefaut(d.lecture);
  EXPECT_EQ(d.lignes.ligneLue, 0);
  SignaleErreurDonnee(d.lecture, 604, 3);
  EXPECT_EQ(d.requete->resultat, 604);
  EXPECT_EQ(d.lignes.ligneErreur, 3);
  SignaleErreurDonnee(d.lecture, 541, 1);  // the first error stands
  EXPECT_EQ(d.requete->resultat, 604);
  EXPECT_EQ(d.lignes.ligneErreur, 3);
}

// Expressions are numbered from 1 and compared field by field. A field added to the request is
// watched by the test below only once it is listed here.
bool MemesRequetes(const TCreationRequest& a, const TCreationRequest& b) {
  for (unsigned k = 1; k <= kExpressionsRequete; ++k) {
    const TCompiledExpression& x = a.expressions[k];
    const TCompiledExpression& y = b.expressions[k];
    if (x.texte != y.texte || x.code != y.code || x.lettresMuettes != y.lettresMuettes ||
        x.nbLettresMuettes != y.nbLettresMuettes || x.constante != y.constante || x.contexte != y.contexte)
      return false;
  }
  return a.uniteRequise == b.uniteRequise && a.uniteLue == b.uniteLue && a.codeConstruction == b.codeConstruction &&
         a.resultat == b.resultat && a.donnees == b.donnees && a.nbExpressions == b.nbExpressions &&
         a.entree == b.entree && a.nomNouvelObjet == b.nomNouvelObjet && a.texteAffichage == b.texteAffichage &&
         a.reels == b.reels && a.numeroObjet == b.numeroObjet && a.liste == b.liste;
}

// Every reader, handed an error, leaves the request, the figure and the message alone.
TEST(TypedDatum, NothingIsReadAfterAnError) {
  // The literal is split after \x0e because the following '3' is a hexadecimal digit and would
  // extend the escape.
  const char* types = "\x01\x05\x0e" "3<=>GDFabA7KHYZ:;BCIVcdOUeM?LPNQRSW[\\]_";
  for (const char* t = types; *t != 0; ++t) {
    Lecture l(4);
    l.OuvreDialogue();
    // The request is filled beforehand so that a reader which clears its target before looking at
    // the result is caught as well.
    l.requete->liste.nombre = 1;
    l.requete->liste[1] = fx::A;
    l.requete->resultat = 537;
    l.requete->donnees.affecte("B;C");
    const auto avant = std::make_unique<TCreationRequest>(*l.requete);
    const auto figure = std::make_unique<TFigure>(*l.figure);
    ParametreMessage1.affecte("avant");
    // The datum is a valid angle unit, so type 'O' would change the figure if the earlier error
    // did not stop it.
    l.Lit(static_cast<std::uint8_t>(*t), "degr\xE9");
    // The cursor must also stop: donnees keeps "B;C" and the line stays at 1.
    LitDonneeSuivante(l.lecture, static_cast<std::uint8_t>(*t), 1, 2, 3);
    EXPECT_TRUE(MemesRequetes(*avant, *l.requete)) << "type " << *t;
    EXPECT_TRUE(MemesTables(*figure, *l.figure)) << "type " << *t;
    EXPECT_EQ(Param1(), "avant");
    EXPECT_EQ(l.lignes.ligneLue, 1);
  }
}

// Bad data give their message and change nothing in the figure.
constexpr char kLongue[] =
    "1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111";

TEST(TypedDatum, BadDataLeaveTheFigureAlone) {
  struct Cas {
    char type;
    const char* datum;
    std::uint8_t niveau;
    std::uint16_t resultat;
  };
  // Two rows succeed: "((ABC" is read as a plane despite its brackets, and "Un" is a proper unit
  // that, with no dialog open, must not become the default of the figure.
  const Cas cas[] = {
      {'3', "", 1, 539},          {'3', "ABCDEFGHIJK", 1, 637}, {'Z', "A(B", 1, 533},
      {'B', "((ABC", 1, 0},       {'7', "A)B(", 1, 533},        {'3', "F", 2, 600},
      {'3', "c", 1, 596},         {'I', "A", 1, 601},           {'?', "(1+2", 1, 665},
      {'?', kLongue, 1, 533},      {'A', "Un", 4, 0}, {'U', "CTRL-M", 1, 597},
      {'O', "grade", 4, 625},     {'Q', "A B A", 1, 655},       {'_', "1", 1, 572},
      {'>', "P", 4, 596},
  };
  for (const Cas& c : cas) {
    Lecture l(c.niveau);
    const auto avant = std::make_unique<TFigure>(*l.figure);
    EXPECT_EQ(l.Lit(c.type, c.datum), c.resultat) << c.type << " " << c.datum;
    EXPECT_TRUE(MemesTables(*avant, *l.figure)) << c.type << " " << c.datum;
  }
}

}  // namespace
}  // namespace trigonel

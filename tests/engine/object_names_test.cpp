/*
 * Checks how names typed for objects are validated, resolved to object numbers and accepted for
 * new objects. The functions share a convention: resultat goes in and comes out, values from 533
 * up are errors, and a call that finds an error already there does nothing, so callers can chain
 * reads and test once at the end. Messages quote their details through the global
 * ParametreMessage1 and ParametreMessage2, which the table loops fill with "?" where a leftover
 * text could hide a mistake. Tables give the genre, name and access level with the expected
 * result.
 */
#include <gtest/gtest.h>

#include <string>

#include "definition_fixture.h"
#include "record/datum_messages.h"
#include "language/object_names.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "platform/message_box.h"

namespace trigonel {
namespace {

using test::FigureDonnees;
using test::Param1;
using test::Param2;
namespace fx = test::fx;

// resultat is 0 for an accepted name. The rules depend on the genre: "A''" is refused for a point
// with 641 but accepted for a circle, and "u1" is refused for a sequence with 595.
struct CasNom {
  std::uint8_t genre;
  const char* nom;
  std::uint16_t resultat;
  const char* p1 = nullptr;  // expected first parameter when a message quotes it
  const char* p2 = nullptr;
};

// genres: 1 point, 3 line, 4 half-line, 5 circle, 9 function, 12 polygon, 14 vector, 22 sequence
constexpr CasNom kCasNoms[] = {
    {1, "", 637},           {1, "ABCDE", 637},        {5, "ABCDEFGHIJKL", 637},
    {5, "abcd", 0},         {1, "1A", 638},           {1, "'A", 638},
    {5, "_x", 638},         {22, "u1", 595},          {22, "n", 595},
    {22, "u", 0},           {1, "n", 0},              {1, "x", 0},
    {9, "f2", 0},           {9, "fg", 0},             {9, "f'", 640, "f'"},
    {1, "AB", 640, "AB"},   {1, "A'", 0},             {1, "A\"", 0},
    {1, "A1", 0},           {12, "Pa", 640, "Pa"},    {14, "uv", 640, "uv"},
    {3, "dx", 640, "dx"},   {4, "h1", 0},             {5, "cA", 0},
    {5, "c'", 0},           {1, "A''", 641, "A''"},   {5, "A''", 0},
    {1, "P1x", 641, "P1x"}, {12, "P1x", 0},           {1, "A12", 0},
    {14, "u1a", 641, "u1a"}, {3, "d1'", 641, "d1'"},  {1, "A12x", 642, "A12x"},
    {3, "d123", 0},         {5, "c12'", 0},           {4, "h12'", 642, "h12'"},
    {5, "Et1", 644, "Et1", "ET"},   {5, "pi2", 644, "pi2", "PI"},   {5, "Cos", 644, "Cos", "COS"},
    {1, "E1", 0},           {5, "ln", 644, "ln", "LN"},     {5, "mINx", 644, "mINx", "MIN"},
    {9, "fet", 644, "fet", "ET"},   {5, "Sqrt", 644, "Sqrt", "SQRT"}, {5, "Pint", 644, "Pint", "INT"},
    {5, "Nonx", 644, "Nonx", "NON"}, {5, "Rac", 644, "Rac", "RAC"},  {5, "vec1", 644, "vec1", "VEC"},
    {5, "ou", 644, "ou", "OU"},     {5, "Abs2", 644, "Abs2", "ABS"}, {5, "e", 0},
};

// Each name goes through ControleNomObjet for the exact code, then through VerifieNomObjet, whose
// yes or no must agree with it.
TEST(NameRules, EveryRuleWithItsMessage) {
  for (const CasNom& c : kCasNoms) {
    // Without this reset, a parameter left by the previous row could satisfy the comparison below.
    ParametreMessage1.affecte("?");
    ParametreMessage2.affecte("?");
    std::uint16_t resultat = 0;
    ControleNomObjet(c.genre, c.nom, resultat);
    EXPECT_EQ(resultat, c.resultat) << int(c.genre) << " " << c.nom;
    if (c.p1 != nullptr) {
      EXPECT_EQ(Param1(), c.p1) << c.nom;
    }
    // Rows with 644 also quote the reserved word, in capitals. Case is ignored and the word may be
    // part of the name: "mINx" quotes MIN and "Pint" quotes INT.
    if (c.p2 != nullptr) {
      EXPECT_EQ(Param2(), c.p2) << c.nom;
    }
    EXPECT_EQ(VerifieNomObjet(c.genre, c.nom), c.resultat == 0) << c.nom;
  }
}

TEST(NameRules, AResultAlreadyInErrorIsKept) {
  // 533 is the first error code, so the list begins at the boundary.
  for (std::uint16_t avant : {533, 537, 600, 669}) {
    std::uint16_t resultat = avant;
    ControleNomObjet(1, "1A", resultat);
    EXPECT_EQ(resultat, avant);
  }
  // A reason does not stop the check.
  std::uint16_t resultat = lecture::kPointsConfondus;
  // kPointsConfondus is a reason below the errors: the name is still checked, and the error found
  // replaces the reason.
  ControleNomObjet(1, "1A", resultat);
  EXPECT_EQ(resultat, lecture::kNomSansLettre);
}

// The wrapper is matched in either case and removed in place. Without it, or with the closing
// parenthesis missing, the result is 584 and the text stays whole, ready to be quoted in the
// message.
TEST(NameRules, VectorNamesAreWrittenVec) {
  struct Cas {
    const char* texte;
    const char* apres;
    std::uint16_t resultat;
  };
  for (const Cas& c : {Cas{"vec(u)", "u", 0}, Cas{"VEC(w1)", "w1", 0}, Cas{"Vec(u)", "u", 0}, Cas{"u", "u", 584},
                       Cas{"vec u", "vec u", 584}, Cas{"vec(u", "vec(u", 584}}) {
    std::string t = c.texte;
    std::uint16_t resultat = 0;
    RetireVec(t, resultat);
    EXPECT_EQ(resultat, c.resultat) << c.texte;
    EXPECT_EQ(t, c.apres);
    if (c.resultat != 0) {
      EXPECT_EQ(Param1(), c.texte);
    }
  }
}

// niveau is the access level of the request. Object F, for instance, is accepted at levels 0 and 1
// and refused with 600 at levels 2 and 4.
struct CasReference {
  std::uint8_t genre;
  const char* nom;
  std::uint8_t niveau;
  std::uint16_t resultat;
  TNumeroObjet numero;  // expected when resultat is below 533
  const char* p1 = nullptr;
};

// The order of the checks shows in the codes: "1A" breaks the naming rule and gives 638 before any
// lookup, "Z9" is a proper name that nobody bears and gives 537, and "c" exists with another genre
// and gives 596. Spaces around a name are ignored.
TEST(References, ResolveByGenreAndLevel) {
  FigureDonnees f;
  const std::string accesInterdit = "F";
  const CasReference cas[] = {
      {1, "A", 1, 0, fx::A},
      {1, "  A ", 1, 0, fx::A},
      {1, "", 1, 539, 0},
      {1, "   ", 1, 539, 0},
      {1, "Z9", 1, 537, 0, "Z9"},
      {1, "1A", 1, 638, 0},  // not a name at all: the rule, not "unknown"
      {1, "c", 1, 596, 0, "c (cercle)"},
      {5, "c", 1, 0, fx::c},
      {1, "F", 1, 0, fx::F},
      {1, "F", 0, 0, fx::F},
      {1, "F", 2, 600, 0, "F"},
      {1, "F", 4, 600, 0, "F"},
      {1, "G1", 2, 0, fx::G1},
      {1, "G1", 4, 437, fx::G1, "G1"},
      {14, "u", 1, 0, fx::u},       // a vector by its plain name
      {3, "AB", 1, 640, 0, "AB"},   // the line through A and B is not a reference
      {24, "Cy", 1, 0, fx::Cy},     // a cylinder where a cone is asked
      {23, "Co", 1, 0, fx::Co},
      {2, "[AB]", 1, 638, 0},
      {1, "o", 1, 0, 7},
      {7, "Rxyz", 1, 0, 1},
  };
  for (const CasReference& c : cas) {
    ParametreMessage1.affecte("?");
    TNumeroObjet n = 0;
    std::uint16_t resultat = 0;
    LitReferenceObjet(*f, c.genre, c.nom, c.niveau, n, resultat);
    EXPECT_EQ(resultat, c.resultat) << c.nom << " level " << int(c.niveau);
    // A result below the first error still comes with a valid number: G1 at level 4 gives reason
    // 437 together with its number.
    if (c.resultat < lecture::kPremiereErreur) {
      EXPECT_EQ(n, c.numero) << c.nom;
    }
    if (c.p1 != nullptr) {
      EXPECT_EQ(Param1(), c.p1) << c.nom;
    }
  }
}

// Both functions find the object in the same way, but TrouveObjetLibre also requires it to be free
// and answers 604 otherwise. The columns nomme and libre hold the two expected results for the
// same name.
TEST(References, AnyGenreAndFreeObjects) {
  FigureDonnees f;
  struct Cas {
    const char* nom;
    std::uint8_t niveau;
    std::uint16_t nomme;
    std::uint16_t libre;
    TNumeroObjet numero;
  };
  // AB alone is the last of the objects named by their points A and B.
  const Cas cas[] = {
      {"A", 1, 0, 0, fx::A},          {"AB", 1, 0, 604, fx::demiAB}, {"(BA)", 1, 0, 604, fx::AB},
      {"[AB]", 1, 0, 604, fx::segAB}, {"[AB)", 1, 0, 604, fx::demiAB}, {"zz", 1, 537, 537, 0},
      {"F", 1, 0, 0, fx::F},          {"F", 2, 600, 600, fx::F},    {"H", 1, 0, 604, fx::H},
      {"r", 4, 0, 0, fx::r},          {"m", 2, 0, 0, fx::m},        {"vec(u)", 1, 0, 604, fx::u},
  };
  for (const Cas& c : cas) {
    TNumeroObjet n = 0;
    std::uint16_t resultat = 0;
    TrouveObjetNomme(*f, c.nom, c.niveau, n, resultat);
    EXPECT_EQ(resultat, c.nomme) << c.nom;
    if (c.nomme == 0) {
      EXPECT_EQ(n, c.numero) << c.nom;
    }
    if (c.nomme != 0) {
      EXPECT_EQ(Param1(), c.nom);
    }
    // Has to be cleared between the calls, since the second would return at once on an error left
    // by the first.
    resultat = 0;
    TrouveObjetLibre(*f, c.nom, c.niveau, n, resultat);
    EXPECT_EQ(resultat, c.libre) << c.nom;
    if (c.libre != 0) {
      EXPECT_EQ(Param1(), c.nom);
    }
  }
}

// "zz" names nothing, so a function that went on reading would change the result, the number or
// the message.
TEST(References, NothingIsReadAfterAnError) {
  FigureDonnees f;
  // The readers are split over two loops because those here take a genre and the three below do
  // not; one braced list needs a single pointer type.
  for (auto lit : {&LitReferenceObjet, &ResoutNomObjet, &LitNomNouvelObjet}) {
    TNumeroObjet n = 99;
    std::uint16_t resultat = 537;
    ParametreMessage1.affecte("avant");
    lit(*f, 1, "zz", 4, n, resultat);
    EXPECT_EQ(resultat, 537);
    EXPECT_EQ(n, 99);
    EXPECT_EQ(Param1(), "avant");
  }
  for (auto lit : {&TrouveObjetNomme, &TrouveObjetLibre, &LitNomPoint}) {
    TNumeroObjet n = 99;
    std::uint16_t resultat = 600;
    lit(*f, "zz", 4, n, resultat);
    EXPECT_EQ(resultat, 600);
    EXPECT_EQ(n, 99);
  }
}

// numero is the number of an existing object when the name is already borne, since accepting it
// means redefining that object.
struct CasNouveau {
  std::uint8_t genre;
  const char* nom;
  std::uint8_t niveau;
  std::uint16_t resultat;
  int numero;  // -1: the object count + 1
  std::string p1;
};

// A free name gets the next number. A borne name is accepted for the same genre, or refused with
// 538 when the genre differs, the object is built in, or its state forbids the change at this
// level.
TEST(NewNames, ChecksAgainstTheObjectsThatBearTheName) {
  FigureDonnees f;
  // Added as a second line below the name and genre. The text is converted to the Windows code
  // page, in which the messages are compared.
  const std::string protege = std::string("\r\n") + std::string(platform::Ansi<"Objet protégé">());
  // For a forbidden object this line follows the bare name, without its genre: "F" and not "F
  // (point)".
  const std::string interdit = std::string("\r\n") + std::string(platform::Ansi<"Objet d'accès interdit">());
  const CasNouveau cas[] = {
      {1, "N", 4, 0, -1, ""},
      {1, "A", 1, 0, fx::A, ""},                        // a redefinition from a figure text
      {5, "A", 1, 538, fx::A, "A (point)"},             // a point cannot become a circle
      {1, "F", 1, 0, fx::F, ""},
      {1, "F", 2, 538, fx::F, "F" + interdit},
      {5, "F", 2, 538, fx::F, "F" + interdit},
      {1, "o", 1, 538, 7, "o (point)" + protege},        // built in
      {3, "ox", 1, 538, 8, "ox (droite)" + protege},
      {1, "H", 1, 0, fx::H, ""},                        // protection holds above level 1 only
      {1, "H", 2, 538, fx::H, "H (point)" + protege},
      {5, "AB", 1, 538, -1, "AB (droite)"},             // the line (AB) bears the name
      {1, "AB", 1, 640, -1, "AB"},                      // a point may not be named AB
      {24, "Cy", 2, 0, fx::Cy, ""},
      {12, "1x", 1, 638, -1, ""},
      {1, "", 1, 539, -1, ""},
  };
  for (const CasNouveau& c : cas) {
    TNumeroObjet n = 0;
    std::uint16_t resultat = 0;
    LitNomNouvelObjet(*f, c.genre, c.nom, c.niveau, n, resultat);
    EXPECT_EQ(resultat, c.resultat) << c.nom << " level " << int(c.niveau);
    if (c.numero >= 0) {
      EXPECT_EQ(n, c.numero) << c.nom;
    }
    // After a refusal for another reason the number is still the next free one; for an empty name,
    // code 539, no number is expected.
    if (c.numero < 0 && c.resultat != 539) {
      EXPECT_EQ(n, f->nbObjets + 1) << c.nom;
    }
    if (!c.p1.empty()) {
      EXPECT_EQ(Param1(), c.p1) << c.nom;
    }
  }
}

// H was refused with 538 at this level in the table above, with kProtege alone. Adding the second
// bit lifts the refusal for a redefinition.
TEST(NewNames, ProtectedExceptRedefinitionMayBeRedefined) {
  FigureDonnees f;
  f->EntreesObjets[fx::H].EtatObjet = etat::kProtege | etat::kProtegeSaufRedefinition;
  TNumeroObjet n = 0;
  std::uint16_t resultat = 0;
  LitNomNouvelObjet(*f, 1, "H", 2, n, resultat);
  EXPECT_EQ(resultat, 0);
  EXPECT_EQ(n, fx::H);
}

// At level 4 a redefinition needs a yes from the user. Both answers return the number of u, so the
// result alone tells a refusal from an acceptance.
TEST(NewNames, TheDialogAsksBeforeARedefinition) {
  FigureDonnees f;
  for (int reponse : {platform::IDNO, platform::IDYES}) {
    platform::headless::ClearMessageBoxes();
    // The answer must be queued before the call, because the box is opened and answered inside it.
    platform::headless::ScriptMessageBoxAnswers({reponse});
    TNumeroObjet n = 0;
    std::uint16_t resultat = 0;
    LitNomNouvelObjet(*f, 14, "u", 4, n, resultat);
    EXPECT_EQ(resultat, reponse == platform::IDNO ? lecture::kRefuse : 0);
    EXPECT_EQ(n, fx::u);
    const auto& boites = platform::headless::MessageBoxes();
    ASSERT_EQ(boites.size(), 1u);
    // The name typed was "u", but the question shows the vector in its written form.
    EXPECT_EQ(boites[0].text, std::string(platform::Ansi<"Voulez-vous redéfinir vec(u)? (O/N):">()));
    EXPECT_EQ(boites[0].title, "");
    EXPECT_EQ(boites[0].buttons, platform::MB_YESNO);
  }
  // A new object is not asked about.
  platform::headless::ClearMessageBoxes();
  TNumeroObjet n = 0;
  std::uint16_t resultat = 0;
  LitNomNouvelObjet(*f, 1, "N", 4, n, resultat);
  EXPECT_TRUE(platform::headless::MessageBoxes().empty());
}

TEST(NewNames, KindNamesAreCutTo80Characters) {
  // 78 characters plus " (" make exactly 80, so the genre and the closing parenthesis are both cut
  // off.
  std::string t(78, 'x');
  AjouteNomDeGenre(t, 1);
  EXPECT_EQ(t, std::string(78, 'x') + " (");
  t = "A";
  AjouteNomDeGenre(t, 26);
  EXPECT_EQ(t, std::string(platform::Ansi<"A (tronc de cône)">()));
}

}  // namespace
}  // namespace trigonel

/*
 * Gives the engine creation data that it must refuse and compares the message number, the message
 * parameter and the dialog line with what kRefus expects. The same table drives two passes: one
 * hands the text to PrepareDemandeCreation, the other fills a request by hand and runs
 * ExecuteDemandeCreation with a dialog's line record. Figures are built anew for each row, and a
 * fingerprint taken before the call is compared afterwards to show that a refusal leaves no trace.
 * Later tests take cases that do not fit a row: a yes/no question, a figure without a screen unit,
 * and the keyboard step. The headless platform records message boxes, so loops and repeated calls
 * clear them before counting.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "record/engine_messages.h"
#include "record/message_parameters.h"
#include "creation_fixture.h"
#include "figure_fingerprint.h"
#include "language/construction_schemas.h"
#include "language/creation_request.h"
#include "language/engine_startup.h"
#include "record/object_accessors.h"
#include "language/object_creation.h"
#include "record/object_entries.h"
#include "language/object_names.h"
#include "language/rollback_stack.h"
#include "platform/headless.h"
#include "platform/message_box.h"

namespace trigonel::test {
namespace {

class Verifications : public TestAvecMoteur {};

struct DonneeRefusee {
  const char* quoi;
  unsigned code;
  const char* donnees;
  // Both the value returned by the creation call and the number from which the expected box text
  // is built.
  std::uint16_t message;
  std::optional<std::string> parametre1;  // "#1" of the message, when it has one
  std::uint8_t ligne;                      // the dialog's error line; 0 when the text path alone applies
};

// Builds the parameter of a message that shows a name followed by its kind. The engine's own
// AjouteNomDeGenre appends the kind, so the row for message 581 holds no copy of that wording.
std::string NomEtGenre(const char* nom, std::uint8_t genre) {
  std::string t = nom;
  AjouteNomDeGenre(t, genre);
  return t;
}

// Every check the schemas make after reading, from a figure-text line.
const std::vector<DonneeRefusee> kRefus = {
    {"ratio 0 of a point's homothety", 30, "A;0;B;X", 545, std::nullopt, 2},
    {"homothety point taken to the centre", 31, "A;F;A;D;X", 545, std::nullopt, 3},
    {"homothety of a point from the centre", 31, "A;A;F;D;X", 574, std::nullopt, 2},
    {"ratio 0 of a homothety", 69, "A;0;X", 545, std::nullopt, 2},
    {"homothety taking a point to the centre", 70, "A;F;A;X", 545, std::nullopt, 3},
    {"homothety of the centre", 70, "A;A;F;X", 574, std::nullopt, 2},
    {"regular polygon of 41 sides", 208, "ox;B;41;X", 555, std::nullopt, 3},
    {"regular polygon of 2.5 sides", 208, "ox;B;2.5;X", 555, std::nullopt, 3},
    {"prism of 2 sides", 205, "U;ox;2;B;2;X", 555, std::nullopt, 4},
    {"pyramid of 41 sides", 206, "U;ox;2;B;41;X", 555, std::nullopt, 4},
    {"locus of 10 points", 58, "M;N2;10;X", 557, std::nullopt, 3},
    {"curve of 1001 points", 12, "PF;X^2;-1,1;1001;Cb", 557, std::nullopt, 3},
    {"parametric curve of 19 points", 26, "R;t;cos(t);sin(t);t;0,3;19;Cp", 557, std::nullopt, 5},
    {"sequence text not starting with its name", 149, "0;v(n)=2*n;u", 575, "u", 0},
    {"sequence of a two-letter name", 149, "0;u(n)=2*n;un", 595, std::nullopt, 0},
    {"sequence named n", 150, "0;1;n(n)=n(n-1)+1;n", 595, std::nullopt, 0},
    {"sequence first index -1", 149, "-1;u(n)=n;u", 614, "-1", 1},
    {"sequence first index 30001", 151, "30001;1;1;u(n)=u(n-1)+u(n-2);u", 614, "30001", 1},
    {"random assignment of a free real", 106, "x;Y;X", 579, "x", 0},
    {"iteration reproducing a command", 100, "c1;A;c1;Z;X", 656, std::nullopt, 1},
    {"iteration replacing a reproduced object", 100, "N2 A;A;N2;Z;X", 651, "A", 2},
    {"iteration reproducing an object built on neither list", 100, "N2 B;A;N2;Z;X", 652, "B", 1},
    {"iteration replacing an unused object", 100, "N2;A C;N2 N2;Z;X", 654, "C", 2},
    {"iteration lists of unequal lengths", 100, "N2;A B;N2;Z;X", 602, std::nullopt, 3},
    {"iteration replacement of another kind", 100, "N2 K;A;K;Z;X", 581, NomEtGenre("K", genres::kCercle), 2},
    {"iteration replacement outside the reproduced", 100, "N2;A;F;Z;X", 615, std::nullopt, 3},
    {"memorised position of an object that is not free", 105, "N2;Z;X", 604, "N2", 1},
    {"unit needed and not given", 89, "dist(A,B);X", 612, std::nullopt, 0},
    {"display of 7 decimals", 76, "U;AB;7;X", 624, "7", 2},
    {"display of -1 decimals", 96, "x;-1;X", 624, "-1", 2},
    {"display of 2.5 decimals", 97, "R;A;2.5;X", 624, "2.5", 2},
    {"equation display of 9 decimals", 98, "R;P;9;X", 624, "9", 2},
    {"repetition 0 times", 25, "c1;0;100;Z;X", 624, "0", 2},
    {"repetition with a delay of 49 ms", 25, "c1;3;49;Z;X", 624, "49", 3},
    {"face view in 51 steps", 59, "P;51;Z;X", 624, "51", 2},
    {"face view in a variable number of steps", 59, "P;x;Z;X", 624, "x", 2},
    {"oblique parameter 3", 190, "3;0;Z;X", 624, "3", 1},
    {"oblique parameter -2.5", 190, "0;-2.5;Z;X", 624, "-2.5", 2},
    {"opening coefficient 1.5", 121, "W;1.5;X", 624, "1.5", 2},
    {"plane equation without X, Y, Z", 61, "R;Y-Y=1;Pe", 659, std::nullopt, 1},
};

TEST_F(Verifications, EachCheckRefusesItsDataWithItsMessageAndChangesNothing) {
  for (const DonneeRefusee& c : kRefus) {
    SCOPED_TRACE(c.quoi);
    FigureDeCreation f;
    // Recorded boxes outlast the figure of a row. Without this the second row would count two
    // boxes and the test for exactly one would fail.
    platform::headless::ClearMessageBoxes();
    const EmpreinteFigure avant(*f);
    std::string nom;
    EXPECT_EQ(PrepareDemandeCreation(*f, c.donnees, 1, static_cast<std::uint16_t>(c.code), nom), c.message);
    // An empty optional means that the parameter is not compared for this row, not that it must be
    // empty.
    if (c.parametre1) {
      EXPECT_EQ(ParametreMessage1.texte(), *c.parametre1);
    }
    // A fatal assertion, because the next line indexes the first box. It ends the whole test, so
    // later rows are not tried after such a failure.
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].text, TexteMessageErreur(c.message));
    // PremiereDifference gives an empty string when the two fingerprints agree; otherwise its text
    // shows up in the failure.
    EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(avant), "");
    // A refusal must also leave the rollback stack empty, or a later restore would take back the
    // wrong state.
    EXPECT_EQ(NombreSauvegardes(), 0u);
  }
}

// The same data from the creation dialog put its caret on the line of the check.
TEST_F(Verifications, FromTheDialogTheCheckGivesItsLine) {
  for (const DonneeRefusee& c : kRefus) {
    if (c.ligne == 0) continue;
    SCOPED_TRACE(c.quoi);
    FigureDeCreation f;
    auto r = std::make_unique<TCreationRequest>();
    r->niveauAcces = 4;
    r->codeConstruction = static_cast<std::uint16_t>(c.code);
    // The code goes into the request twice, here cut to 8 bits. The table's largest code is 208,
    // so nothing is lost.
    r->entree.construction = static_cast<std::uint8_t>(c.code);
    r->donnees.affecte(c.donnees);
    TLignesDialogue lignes{1, 0, 0};
    // The save and the restore bracket the request because ExecuteDemandeCreation is called
    // directly. The results are read from r and lignes, which lie outside the figure and so
    // survive the restore.
    EmpileFigure(*f);
    ExecuteDemandeCreation(*f, *r, &lignes, 6);
    RestaureFigure(*f);
    EXPECT_EQ(r->resultat, c.message);
    EXPECT_EQ(lignes.ligneErreur, c.ligne);
  }
}

TEST_F(Verifications, ACommandOnAKeyInUseAsksFromTheDialogOnly) {
  FigureDeCreation f;
  const EmpreinteFigure avant(*f);
  std::string nom;
  // The answer is queued before the call that shows the box. IDNO turns the question into a
  // refusal, hence 534 and an unchanged figure.
  platform::headless::ScriptMessageBoxAnswers({platform::IDNO});
  EXPECT_EQ(PrepareDemandeCreation(*f, "Y;X", 4, constructions::kSortieModeTrace, nom), 534);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].buttons, platform::MB_YESNO);
  EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(avant), "");

  platform::headless::ClearMessageBoxes();
  // The same data at level 1 instead of 4 go through without a question. This accepted call comes
  // last, after the figure has been compared.
  EXPECT_EQ(PrepareDemandeCreation(*f, "Y;X", 1, constructions::kSortieModeTrace, nom), 0);
  EXPECT_TRUE(Boites().empty());
}

// A screen unit of 0 would divide the random start of a free point by 0.
TEST_F(Verifications, AFreePointInAFigureWithoutScreenUnitIsRefused) {
  FigureDeCreation f;
  // Set before the fingerprint is taken, so that the test's own change does not count as a
  // difference.
  f->vue.uxyzFenetre = 0;
  const EmpreinteFigure avant(*f);
  std::string nom;
  EXPECT_EQ(PrepareDemandeCreation(*f, "X", 1, constructions::kPointLibreEspace, nom), 624);
  EXPECT_EQ(ParametreMessage1.texte(), "0");
  EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(avant), "");
}

TEST_F(Verifications, TheKeyboardStepIsPositiveAndWholeForIntegerObjects) {
  FigureDeCreation f;
  std::string nom;
  ASSERT_EQ(PrepareDemandeCreation(*f, "X", 1, constructions::kEntierLibre, nom), 0);
  // A new object takes the highest number, so the count read right after the creation is its
  // number.
  const TNumeroObjet entier = f->nbObjets;
  const EmpreinteFigure avant(*f);
  // The items are the variable-step flag, the step and the loop flag. With the flag at 1, a step
  // of 0 gives 608, a step of 0.5 on an integer gives 609, and an expression gives 628.
  EXPECT_EQ(ModifieParametresPilotageDepuisLigne(*f, f.M, "1;0;1", 1), 608);
  EXPECT_EQ(ModifieParametresPilotageDepuisLigne(*f, entier, "1;0.5", 1), 609);
  EXPECT_EQ(ModifieParametresPilotageDepuisLigne(*f, entier, "1;x", 1), 628);
  ASSERT_EQ(Boites().size(), 3u);
  EXPECT_EQ(Boites()[1].text, TexteMessageErreur(609));
  EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(avant), "");

  // A fixed step may be an expression; the loop flag of a point on a segment reads inverted.
  EXPECT_EQ(ModifieParametresPilotageDepuisLigne(*f, f.M, "0;x/100;1", 1), 0);
  EXPECT_TRUE(EstPasFixe(f->EntreesObjets[f.M]));
  EXPECT_TRUE(EstPiloteEnBoucle(f->EntreesObjets[f.M]));
  // The expression is evaluated: x is 2 in this figure, so x/100 is stored as 0.02. The step sits
  // in real 5 of this point but in real 2 of the integer read below.
  EXPECT_NEAR(LitReelObjet(5, f.M, *f), 0.02, 1e-12);
  EXPECT_EQ(ModifieParametresPilotageDepuisLigne(*f, entier, "1;2;0", 1), 0);
  EXPECT_FALSE(EstPasFixe(f->EntreesObjets[entier]));
  EXPECT_TRUE(EstPiloteEnBoucle(f->EntreesObjets[entier]));
  EXPECT_EQ(LitReelObjet(2, entier, *f), 2);
}

}  // namespace
}  // namespace trigonel::test

/*
 * Checks what creation requests do to a figure's tables: room at the bounds, redefinition,
 * rollback, lists, default styles and placement. Requests mostly go through Cree, which hands one
 * parameter line to the engine and returns a message number, 0 for success; two tests fill a
 * TCreationRequest by hand to set or read more. A refusal is usually proved by taking an
 * EmpreinteFigure just before the request and comparing afterwards, an empty PremiereDifference
 * meaning that nothing changed. Message boxes, saved figures and the last random pair live outside
 * the figure, so tests clear the boxes before counting them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "record/engine_messages.h"
#include "record/message_parameters.h"
#include "creation_fixture.h"
#include "figure_fingerprint.h"
#include "record/construction_catalogue.h"
#include "language/construction_schemas.h"
#include "language/engine_startup.h"
#include "record/figure_capacity.h"
#include "record/object_accessors.h"
#include "language/object_creation.h"
#include "record/object_entries.h"
#include "language/rollback_stack.h"
#include "platform/headless.h"
#include "platform/message_box.h"

namespace trigonel::test {
namespace {

namespace c = constructions;

class Stockage : public TestAvecMoteur {
 protected:
  // The level decides how the request behaves: 1 stands for a figure-text line, 4 for the dialog,
  // which may ask for confirmation and applies the current colour, and 0 reuses the last random
  // pair. The name handed back through nom is dropped; tests find objects by name or as the last
  // entry, f->nbObjets.
  static std::uint16_t Cree(FigureDeCreation& f, std::string_view donnees, unsigned code, std::uint8_t niveau = 1) {
    std::string nom;
    return PrepareDemandeCreation(*f, donnees, niveau, static_cast<std::uint16_t>(code), nom);
  }
};

// A table brought to its bound minus what one creation needs takes that creation; one more
// unit of fill and the same creation is refused whole.
struct Borne {
  const char* table;
  std::uint16_t TFigure::*marque;  // the table's fill mark; nil for the object count
  // The highest fill allowed, itself included: a creation may end exactly on it.
  std::size_t borne;
  unsigned code;
  // Parameters separated by semicolons, the new object's name last.
  const char* donnees;
};

// Each row needs a construction that really appends to its table, which the test asserts. How much
// it appends is measured at run time, so a row holds no count to keep up to date.
const std::vector<Borne> kBornes = {
    {"objects", nullptr, kObjetsMax, c::kMilieu, "AB;X"},
    {"name characters", &TFigure::dernierCaractereNom, kCaracteresNomsMax, c::kMilieu, "AB;X12"},
    {"values", &TFigure::dernierReel, kReelsMax, c::kMilieu, "AB;X"},
    {"parents", &TFigure::dernierParent, kParentsMax, c::kMilieu, "AB;X"},
    {"parameter slots", &TFigure::dernierCreneau, kCreneauxMax, c::kPointCoordonnees, "R;1;2;3;X"},
    {"constants", &TFigure::derniereConstante, kConstantesMax, c::kCalculAlgebrique, "x+2*x*x-1.5;X"},
    {"parameter texts", &TFigure::derniereReference, kReferencesMax, c::kPointCoordonnees, "R;1;2;3;X"},
    {"code bytes", &TFigure::dernierOctetCode, kOctetsCodeMax, c::kCalculAlgebrique, "x+2;X"},
    {"locus points", &TFigure::dernierPointLieu, kPointsLieuxMax, c::kLieuPoint, "M;N2;50;X"},
};

// The fill of the table at 'rempli'; the object count with points of their own.
void Remplit(FigureDeCreation& f, const Borne& b, unsigned rempli) {
  // Only the mark moves. The entries it jumps over are not filled in, which is enough to use up
  // the room that a creation looks for.
  if (b.marque != nullptr) {
    (*f).*b.marque = static_cast<std::uint16_t>(rempli);
    return;
  }
  // The count cannot simply be raised like a mark, since every number up to it denotes an object.
  // The loop starts from the objects the fixture already holds and adds only those missing, named
  // V1, V2 and so on.
  for (unsigned k = 1; f->nbObjets < rempli; ++k)
    f.Ajoute(genres::kPoint, c::kPointLibreEspace, "V" + std::to_string(k), {0, 0, 0, 0.1});
}

// Each row uses separate figures: one to measure the need, one filled to the bound minus that
// need, one filled one unit further. A midpoint stores 3 values, so with bound - 3 in use it ends
// on the bound, and with bound - 2 it would pass it by one and must be refused.
TEST_F(Stockage, AtEachTableBoundOneMoreCreationIsRefusedWhole) {
  for (const Borne& b : kBornes) {
    SCOPED_TRACE(b.table);
    // Right as it stands for the object row, whose midpoint adds a single object; the other rows
    // overwrite it.
    unsigned besoin = 1;
    if (b.marque != nullptr) {
      // What the creation appends to the table, as it stores it.
      FigureDeCreation f;
      const std::uint16_t avant = (*f).*b.marque;
      ASSERT_EQ(Cree(f, b.donnees, b.code), 0);
      besoin = (*f).*b.marque - avant;
      // With a need of 0 the row would never put its table under pressure, and the fill below
      // would start at the bound itself.
      ASSERT_GT(besoin, 0u);
    }
    {
      FigureDeCreation f;
      Remplit(f, b, static_cast<unsigned>(b.borne - besoin));
      EXPECT_EQ(Cree(f, b.donnees, b.code), 0) << "exactly up to the bound";
      // The object row has no mark to read, so there only the result is checked.
      if (b.marque != nullptr) {
        EXPECT_EQ((*f).*b.marque, b.borne);
      }
    }
    // A new figure is needed because the previous one is now full. The fingerprint is taken after
    // filling, so that it shows only what the refused request changed.
    FigureDeCreation f;
    Remplit(f, b, static_cast<unsigned>(b.borne - besoin + 1));
    platform::headless::ClearMessageBoxes();
    const EmpreinteFigure avant(*f);
    EXPECT_EQ(Cree(f, b.donnees, b.code), message::kStructureSaturee);
    EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(avant), "");
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].text, TexteMessageErreur(message::kStructureSaturee));
  }
}

TEST_F(Stockage, AHundredAndFirstPointInAPolygonIsRefused) {
  FigureDeCreation f;
  // The hundred points are written straight into the tables, without names, so the creation check
  // meets the polygon for the first time with its hundredth point already there.
  for (int k = 0; k < 100; ++k) {
    f.Ajoute(genres::kPoint, c::kPointLibreDansPolygone, "", {0, 0, 0, 0.2, 0.2, 0.01}, {f.Q});
  }
  const EmpreinteFigure avant(*f);
  EXPECT_EQ(Cree(f, "Q;X", c::kPointLibreDansPolygone), message::kStructureSaturee);
  EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(avant), "");
}

// A redefinition first gives back the runs of the old definition.
TEST_F(Stockage, ARedefinitionNeedsOnlyWhatItAddsToTheOldRuns) {
  FigureDeCreation f;
  ASSERT_EQ(Cree(f, "AB;X", c::kMilieu), 0);
  const TNumeroObjet x = f->nbObjets;
  // The value table is declared full and the parent table left with one free place. Going from
  // midpoint to centre of gravity takes 3 values for the 3 given back, and 3 parents for 2, so
  // both marks end exactly on their bounds.
  f->dernierReel = kReelsMax;
  f->dernierParent = static_cast<std::uint16_t>(kParentsMax - 1);
  EXPECT_EQ(Cree(f, "ABC;X", c::kCentreGravite), 0) << "3 values for 3, one more parent";
  EXPECT_EQ(f->EntreesObjets[x].construction, c::kCentreGravite);
  EXPECT_EQ(f->dernierReel, kReelsMax);
  EXPECT_EQ(f->dernierParent, kParentsMax);
  const EmpreinteFigure avant(*f);
  // The point by coordinates needs 6 values where the old definition returns 3, so it would end 3
  // past the bound. The refusal must also undo the giving back of the old runs, which the
  // fingerprint shows.
  EXPECT_EQ(Cree(f, "R;1;2;3;X", c::kPointCoordonnees), message::kStructureSaturee) << "3 values more";
  EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(avant), "");
}

// A restore brings back the saved figure, undoing both creations at once; a forget drops the saved
// copy and leaves the figure alone. Each takes one save off the stack, hence the count of 0 at the
// end.
TEST_F(Stockage, PushCreateRestoreGivesTheRecordBackAndForgetKeepsTheObject) {
  FigureDeCreation f;
  const EmpreinteFigure avant(*f);
  EmpileFigure(*f);
  ASSERT_EQ(Cree(f, "AB;X", c::kPointLibreSurSegment), 0);
  ASSERT_EQ(Cree(f, "0;u(n)=2*n;u", c::kSuiteNonRecurrente), 0);
  RestaureFigure(*f);
  EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(avant), "");

  EmpileFigure(*f);
  ASSERT_EQ(Cree(f, "AB;X", c::kPointLibreSurSegment), 0);
  const EmpreinteFigure cree(*f);
  OublieFigure();
  EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(cree), "");
  EXPECT_NE(TrouveObjetDeGenre("X", genres::kPoint, *f), 0);
  EXPECT_EQ(NombreSauvegardes(), 0u);
}

TEST_F(Stockage, NestedPushesAroundCreationsRestoreInOrder) {
  FigureDeCreation f;
  std::vector<EmpreinteFigure> etats;
  const char* noms[] = {"X", "Y", "Z", "X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8", "X9"};
  for (const char* nom : noms) {
    etats.emplace_back(*f);
    EmpileFigure(*f);
    ASSERT_EQ(Cree(f, std::string("AB;") + nom, c::kPointLibreSurSegment), 0);
  }
  // The stack gives back the latest save first, so the fingerprints are read backwards: the first
  // restore returns to the state before X9, the twelfth to the one before X.
  for (auto e = etats.rbegin(); e != etats.rend(); ++e) {
    RestaureFigure(*f);
    EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(*e), "");
  }
}

// A redefinition that a later check refuses, from a figure-text line, is rolled back whole.
struct RedefinitionRefusee {
  const char* quoi;
  // These must all succeed, so that the refusal can come only from the redefinition.
  std::vector<std::pair<unsigned, const char*>> avant;  // creations that set the figure up
  unsigned code;
  const char* donnees;
  // The number returned, whose text must also be that of the single box shown.
  std::uint16_t message;
};

// Each redefinition would be acceptable for a new object; what refuses it is a loop or a dependent
// object. In the second row Y is built on X, so building X on Y would close a circle. In the locus
// row X drives Lx and must stay free, so it cannot become a midpoint. In the last row N2 built on
// F and G would no longer depend on A, which the iteration needs.
const std::vector<RedefinitionRefusee> kRedefinitions = {
    {"a number defined from itself", {{c::kCalculAlgebrique, "2;t"}}, c::kCalculAlgebrique, "t+1;t", 562},
    {"two points defined from each other",
     {{c::kMilieu, "AB;X"}, {c::kMilieu, "XB;Y"}},
     c::kMilieu,
     "YA;X",
     536},
    {"the pilot of a locus no longer free",
     {{c::kPointLibreSurSegment, "AB;X"}, {c::kMilieu, "XC;Y"}, {c::kLieuPoint, "X;Y;50;Lx"}},
     c::kMilieu,
     "AB;X",
     554},
    {"a graduated line no longer graduated",
     {{c::kDroiteMunieRepere, "A;vec(i);1;-5,5;d"}, {c::kPointAbscisseSurDroite, "d;2;X"}},
     c::kDroiteParallele,
     "B;ox;d",
     543},
    {"a plane with a frame no longer framed",
     {{c::kPlanMuniRepere, "A;vec(i);vec(j);Pf"}, {c::kPointCoordonneesDansPlan, "Pf;1;2;X"}},
     c::kPlanNommeTroisPoints,
     "ABC;Pf",
     564},
    {"a free point a command assigns no longer free",
     {{c::kPointLibreSurSegment, "AB;X"}, {c::kAffectationsAleatoires, "X;Z;Cm"}},
     c::kMilieu,
     "AB;X",
     546},
    {"a free point a command pilots no longer free",
     {{c::kPointLibreSurSegment, "AB;X"}, {c::kSelectionPilotage, "X;Z;Cm"}},
     c::kMilieu,
     "AB;X",
     546},
    {"a free real a repetition uses no longer free",
     {{c::kReelLibre, "t"}, {c::kAffectationsCalculees, "t;t+1;Z;Ca"}, {c::kRepetitionCommandes, "Ca;3;100;W;Cr"}},
     c::kCalculAlgebrique,
     "2;t",
     546},
    {"a free real a repetition counts with no longer free",
     {{c::kReelLibre, "t"}, {c::kRepetitionCommandes, "c1;t;100;W;Cr"}},
     c::kCalculAlgebrique,
     "2;t",
     653},
    {"an object an iteration reproduces no longer built on its lists",
     {{c::kCreationIterative, "N2;A;N2;Z;It"}},
     c::kMilieu,
     "FG;N2",
     653},
};

TEST_F(Stockage, ARefusedRedefinitionFromTextIsRolledBackWhole) {
  for (const RedefinitionRefusee& r : kRedefinitions) {
    SCOPED_TRACE(r.quoi);
    FigureDeCreation f;
    for (const auto& [code, donnees] : r.avant) ASSERT_EQ(Cree(f, donnees, code), 0) << donnees;
    platform::headless::ClearMessageBoxes();
    const EmpreinteFigure avant(*f);
    EXPECT_EQ(Cree(f, r.donnees, r.code), r.message);
    EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(avant), "");
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].text, TexteMessageErreur(r.message));
    // The refusal must leave no save behind, or a later restore would bring back the wrong figure.
    EXPECT_EQ(NombreSauvegardes(), 0u);
  }
}

// Objects are stored after those they are built on. The order starts as X, Y, Z; once X depends on
// Z it must become Z, X, Y, so Z takes X's old number and Y's parent has to follow X to its new
// one. In z, Z is at 1.5 and C at 3, which gives X 2.25.
TEST_F(Stockage, ARedefinitionMovesTheObjectAfterItsNewAntecedents) {
  FigureDeCreation f;
  ASSERT_EQ(Cree(f, "AB;X", c::kMilieu), 0);
  const TNumeroObjet x = f->nbObjets;
  ASSERT_EQ(Cree(f, "XC;Y", c::kMilieu), 0);
  ASSERT_EQ(Cree(f, "AC;Z", c::kMilieu), 0);
  ASSERT_EQ(Cree(f, "ZC;X", c::kMilieu), 0);
  // Numbers taken before the redefinition may now denote another object, so all three are looked
  // up again by name.
  const TNumeroObjet z = TrouveObjetDeGenre("Z", genres::kPoint, *f);
  const TNumeroObjet nx = TrouveObjetDeGenre("X", genres::kPoint, *f);
  const TNumeroObjet y = TrouveObjetDeGenre("Y", genres::kPoint, *f);
  EXPECT_EQ(z, x);
  EXPECT_LT(z, nx);
  EXPECT_LT(nx, y);
  EXPECT_EQ(LitParentObjet1(y, *f), nx);
  // X = (Z + C) / 2 with Z = (A + C) / 2, and Y = (X + C) / 2 recomputed from it.
  EXPECT_NEAR(LitReelObjet3(nx, *f), 2.25, 1e-12);
  EXPECT_NEAR(LitReelObjet3(y, *f), (2.25 + 3) / 2, 1e-12);
}

TEST_F(Stockage, ARedefinedPointKeepsItsLabelStyleAndFreePointPlace) {
  FigureDeCreation f;
  ASSERT_EQ(Cree(f, "X", c::kPointLibreEspace), 0);
  const TNumeroObjet x = f->nbObjets;
  const Reel6 x1 = LitReelObjet1(x, *f), x2 = LitReelObjet2(x, *f), x3 = LitReelObjet3(x, *f);
  // A value unlike the 0x400 a new point receives at level 1, so that any restyling would show.
  f->EntreesObjets[x].style.mot = 0x0203;
  ASSERT_EQ(Cree(f, "X", c::kPointLibreEspace), 0) << "a free point redefined as a free point stays put";
  EXPECT_EQ(LitReelObjet1(x, *f), x1);
  EXPECT_EQ(LitReelObjet2(x, *f), x2);
  EXPECT_EQ(LitReelObjet3(x, *f), x3);
  EXPECT_EQ(f->EntreesObjets[x].style.mot, 0x0203);

  ASSERT_EQ(Cree(f, "AB;X", c::kMilieu), 0);
  EXPECT_EQ(f->EntreesObjets[x].construction, c::kMilieu);
  EXPECT_EQ(f->EntreesObjets[x].style.mot, 0x0203);
  EXPECT_EQ(f->nbObjets, x);

  // Added directly because the text must hold a label after the name. The request below names only
  // L1, yet the whole text has to survive; lb stays valid since A, B and C already come before it.
  const TNumeroObjet lb = f.Ajoute(genres::kPoint, c::kMilieu, "L1 sommet", {0, 0, 0}, {f.A, f.C});
  ASSERT_EQ(Cree(f, "ABC;L1", c::kCentreGravite), 0);
  EXPECT_EQ(LitTexteObjet(lb, *f), "L1 sommet");
  EXPECT_EQ(LitNomObjet(lb, *f), "L1");
}

// The kind of object gives the base style, and only level 4 adds the current colour: 0x400 for a
// point, then 0x400 + 5 = 0x405.
TEST_F(Stockage, ANewObjectIsStyledByItsKindAndTheDialogColour) {
  FigureDeCreation f;
  f->couleurCourante = 5;
  ASSERT_EQ(Cree(f, "AB;X", c::kMilieu, 1), 0);
  EXPECT_EQ(f->EntreesObjets[f->nbObjets].style.mot, 0x400);
  ASSERT_EQ(Cree(f, "AB;Y", c::kMilieu, 4), 0);
  EXPECT_EQ(f->EntreesObjets[f->nbObjets].style.mot, 0x405);
  ASSERT_EQ(Cree(f, "ABC;Cx", c::kCercleCirconscrit, 1), 0);
  EXPECT_EQ(f->EntreesObjets[f->nbObjets].style, (TStyleWord{0x800, 1}));
  ASSERT_EQ(Cree(f, "M;N2;20;Lx", c::kLieuPoint, 1), 0);
  EXPECT_EQ(f->EntreesObjets[f->nbObjets].style, (TStyleWord{0, 1}));
  EXPECT_EQ(f->EntreesObjets[f->nbObjets].nbPointsLieu, 20);
}

// Unlike the other refusals here, a nonzero result does not mean an unchanged figure. AC and CD
// are created, the second AC stops the list with 559, and the count stays 2 higher.
TEST_F(Stockage, SegmentsOfAListStopAtTheFirstTwiceCreatedAndKeepTheOthers) {
  FigureDeCreation f;
  const unsigned avant = f->nbObjets;
  EXPECT_EQ(Cree(f, "AC CD AC", c::kSegment), 559);
  EXPECT_EQ(ParametreMessage1.texte(), "[AC]");
  EXPECT_EQ(f->nbObjets, avant + 2);
  EXPECT_EQ(Cree(f, "CA", c::kSegment), 559) << "an existing segment, either way round";
  EXPECT_EQ(f->nbObjets, avant + 2);
  EXPECT_EQ(Cree(f, "FG GH", c::kSegment), 0);
  EXPECT_EQ(f->nbObjets, avant + 4);
}

TEST_F(Stockage, ImagesOfAListArePairedWithTheirNames) {
  FigureDeCreation f;
  const unsigned avant = f->nbObjets;
  // Spaces and commas both separate the items of a list, and images are matched to names by
  // position: C1 is C moved by vec(i), so its z remains 3.
  ASSERT_EQ(Cree(f, "vec(i);A B,C;A1 B1 C1", c::kImageTranslationVecteur), 0);
  ASSERT_EQ(f->nbObjets, avant + 3);
  const TNumeroObjet c1 = TrouveObjetDeGenre("C1", genres::kPoint, *f);
  EXPECT_NEAR(LitReelObjet1(c1, *f), 1, 1e-12);
  EXPECT_NEAR(LitReelObjet3(c1, *f), 3, 1e-12);

  platform::headless::ClearMessageBoxes();
  const EmpreinteFigure figure(*f);
  // Three points for two names: the lengths are compared before anything is kept, so not even D1
  // is created.
  EXPECT_EQ(Cree(f, "A;D E F;D1 E1", c::kImageSymetrieCentrale), 602);
  EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(figure), "");
  ASSERT_EQ(Boites().size(), 1u);

  // From the dialog, the caret goes to the short list: the second here.
  auto r = std::make_unique<TCreationRequest>();
  r->niveauAcces = 4;
  // The construction is written both in the request and in its entry, and the two must agree.
  r->codeConstruction = c::kImageSymetrieCentrale;
  r->entree.construction = c::kImageSymetrieCentrale;
  r->donnees.affecte("A;D E F;D1 E1");
  TLignesDialogue lignes{1, 0, 0};
  ExecuteDemandeCreation(*f, *r, &lignes, 3);
  EXPECT_EQ(r->resultat, 602);
  EXPECT_EQ(lignes.ligneErreur, 3);
}

TEST_F(Stockage, TwoSolutionsFromTheDialogMakeTwoPoints) {
  FigureDeCreation f;
  auto r = std::make_unique<TCreationRequest>();
  r->niveauAcces = 4;
  r->codeConstruction = c::kIntersectionDroiteCercle;
  r->entree.construction = c::kIntersectionDroiteCercle;
  r->donnees.affecte("AF;K;X1 X2");
  ExecuteDemandeCreation(*f, *r);
  ASSERT_EQ(r->resultat, 0);
  const TNumeroObjet x1 = TrouveObjetDeGenre("X1", genres::kPoint, *f);
  const TNumeroObjet x2 = TrouveObjetDeGenre("X2", genres::kPoint, *f);
  ASSERT_NE(x1, 0);
  ASSERT_NE(x2, 0);
  // X1, the first name given, takes the first solution. The distance below is absolute, so it does
  // not depend on which point lies further along x.
  EXPECT_TRUE(EstPremiereSolution(f->EntreesObjets[x1]));
  EXPECT_FALSE(EstPremiereSolution(f->EntreesObjets[x2]));
  EXPECT_NEAR(std::fabs(LitReelObjet1(x1, *f) - LitReelObjet1(x2, *f)), 4, 1e-9);
}

TEST_F(Stockage, AnInvalidObjectIsAcceptedFromTextAndConfirmedFromTheDialog) {
  FigureDeCreation f;
  // The line (AB) lies in z = 0, parallel to the plane z = 2 of the fixture.
  EXPECT_EQ(Cree(f, "AB;P;X", c::kIntersectionDroitePlan, 1), 0);
  const TNumeroObjet x = f->nbObjets;
  EXPECT_TRUE(f->EntreesObjets[x].nonvalide);
  EXPECT_TRUE(Boites().empty());

  // With this setting at 1 the dialog asks a yes/no question, and the scripted answer decides: No
  // refuses with 534, Yes creates. The setting is changed before the fingerprint so that it cannot
  // count as a difference.
  f->nonValidesAutorises = 1;
  const EmpreinteFigure avant(*f);
  platform::headless::ScriptMessageBoxAnswers({platform::IDNO});
  EXPECT_EQ(Cree(f, "AB;P;Y", c::kIntersectionDroitePlan, 4), 534);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].buttons, platform::MB_YESNO);
  EXPECT_NE(Boites()[0].title.find('Y'), std::string::npos);
  EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(avant), "");

  // At 0 no question is put: a stop box appears and the request fails with the same 534, so no
  // answer is scripted.
  f->nonValidesAutorises = 0;
  platform::headless::ClearMessageBoxes();
  EXPECT_EQ(Cree(f, "AB;P;Y", c::kIntersectionDroitePlan, 4), 534);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].icon, platform::MB_ICONSTOP);

  f->nonValidesAutorises = 1;
  platform::headless::ScriptMessageBoxAnswers({platform::IDYES});
  EXPECT_EQ(Cree(f, "AB;P;Y", c::kIntersectionDroitePlan, 4), 0);
}

// Relies on the engine having just started, when the stored pair still holds 0. The level 1
// request then draws a new pair, and the two level 0 requests after it both read the same g1, raw
// for a real and rounded for an integer.
TEST_F(Stockage, ARequestOfLevelZeroTakesTheLastRandomPairAsItIs) {
  FigureDeCreation f;
  ASSERT_EQ(Cree(f, "X", c::kReelLibre, 0), 0) << "no request has drawn since the start";
  EXPECT_EQ(LitReelObjet1(f->nbObjets, *f), 0);
  ASSERT_EQ(Cree(f, "0,1;Y", c::kReelLibreIntervalle, 1), 0);
  const Reel6 g1 = TiragesDemandes().g1;
  ASSERT_EQ(Cree(f, "Z", c::kReelLibre, 0), 0);
  EXPECT_EQ(LitReelObjet1(f->nbObjets, *f), g1);
  ASSERT_EQ(Cree(f, "W1", c::kEntierLibre, 0), 0);
  EXPECT_EQ(LitReelObjet1(f->nbObjets, *f), std::round(g1));
}

// The first display goes to (2, 1). The next one's x is drawn, so the test checks only that it is
// a whole number from 2 to 701.
TEST_F(Stockage, DisplaysStartAtTheCornerThenAtRandomInTheDisplayZone) {
  FigureDeCreation f;
  ASSERT_EQ(Cree(f, "bonjour;T1", c::kTexte), 0);
  EXPECT_EQ(LitReelObjet1(f->nbObjets, *f), 2);
  EXPECT_EQ(LitReelObjet2(f->nbObjets, *f), 1);
  EXPECT_EQ(f->hauteurAffichages, 50);
  EXPECT_EQ(LitTexteObjet(f->nbObjets, *f), "T1 bonjour");
  ASSERT_EQ(Cree(f, "au revoir;T2", c::kTexte), 0);
  const Reel6 x = LitReelObjet1(f->nbObjets, *f);
  EXPECT_GE(x, 2);
  EXPECT_LT(x, 702);
  EXPECT_EQ(x, std::round(x));
  // Redefined, a display keeps its place.
  ASSERT_EQ(Cree(f, "adieu;T2", c::kTexte), 0);
  EXPECT_EQ(LitReelObjet1(f->nbObjets, *f), x);
}

// The same sequence line is accepted in a figure without u1, so the point u1 alone causes the
// refusal. The message parameters name the requested u first, then the existing u1, and the
// sequence already stored has to be removed.
TEST_F(Stockage, ANameClashFoundAfterStoringRefusesTheLineWhole) {
  FigureDeCreation f;
  ASSERT_EQ(Cree(f, "AB;u1", c::kMilieu), 0);
  const EmpreinteFigure avant(*f);
  EXPECT_EQ(Cree(f, "0;u(n)=2*n;u", c::kSuiteNonRecurrente), 576);
  EXPECT_EQ(ParametreMessage1.texte(), "u");
  EXPECT_EQ(ParametreMessage2.texte(), "u1");
  EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(avant), "");
}

}  // namespace
}  // namespace trigonel::test

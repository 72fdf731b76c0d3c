/*
 * Checks the stack of figure backups: EmpileFigure saves the record, RestaureFigure puts the
 * latest backup back and drops it, and OublieFigure drops it while keeping the edits. Each test
 * edits a figure between these calls and compares fingerprints of the record taken before and
 * after. The stack is shared by the whole process rather than held by a figure, so pushes and pops
 * must balance within a test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "record/polygon_point_records.h"
#include "record/solid_records.h"
#include "figure_fingerprint.h"
#include "figure_fixture.h"
#include "record/construction_catalogue.h"
#include "language/rollback_stack.h"

namespace trigonel {
namespace {

class RollbackStack : public ::testing::Test {
 protected:
  // A failed ASSERT leaves a test early with its backups still pushed, so the stack is emptied on
  // both sides of each test.
  void SetUp() override { VidePileSauvegardes(); }
  void TearDown() override { VidePileSauvegardes(); }

  // An edit touching each kind of storage: a new object, a changed value, locus points,
  // a comment, a view field and a trace selection.
  static void Modifie(test::FigureDeTest& f, int k) {
    const TNumeroObjet n = f.Ajoute(genres::kPoint, constructions::kPointLibreEspace, "P", {1.0 * k, 2, 3},
                                    {static_cast<TNumeroObjet>(7)});
    // Added to rather than assigned, so that successive edits pile up and each depth has a state
    // of its own.
    f->ValeursObjets[1] += 0.5;
    (*f->PointsLieux)[f->dernierPointLieu + 1] = TLocusPoint{1, static_cast<std::int16_t>(k), 2, 3};
    // Raised after the write above, which fills the slot just past the last point; the next edit
    // then takes the following slot.
    ++f->dernierPointLieu;
    f->commentaire = std::string("commentaire ") + static_cast<char>('a' + k % 26);
    f->vue.rotationFrontale += 0.25;
    f->selectionTrace.set(n);
    // A solid record and a point-in-polygon record in slots of their own.
    const auto slot = static_cast<std::size_t>(1 + k % 50);
    // The slot is 1 + k % 50, so the deepest nesting, k from 0 to 39, uses slots 1 to 40 without
    // reusing one.
    f->tableSolides->solides[slot].cree().convexe.nbSommets = static_cast<std::uint8_t>(k);
    f->tableSolides->occultants[slot] = 1;
    f->tablePointsPolygone->at(slot).cree().u = 0.5 * k;
  }
};

TEST_F(RollbackStack, PushEditRestoreGivesTheRecordBackInItsOwnBlocks) {
  test::FigureDeTest f;
  Modifie(f, 1);
  // Taken after a first edit, so that the saved state already holds optional records and a
  // comment, not just empty storage.
  const test::EmpreinteFigure avant(*f);
  // The addresses are kept because a restore must copy into the blocks the figure already owns;
  // replacing them would leave pointers held elsewhere dangling.
  const TTablePointsLieux* points = f->PointsLieux.get();
  const TSolidTable* solides = f->tableSolides.get();
  const TPointInPolygonTable* pointsPolygone = f->tablePointsPolygone.get();

  EmpileFigure(*f);
  Modifie(f, 2);
  Modifie(f, 3);
  // Guards the comparison below: a fingerprint blind to the edits would make it pass for nothing.
  ASSERT_FALSE(test::EmpreinteFigure(*f) == avant);
  RestaureFigure(*f);

  const test::EmpreinteFigure apres(*f);
  EXPECT_EQ(apres.PremiereDifference(avant), "");
  EXPECT_EQ(f->PointsLieux.get(), points);
  EXPECT_EQ(f->tableSolides.get(), solides);
  EXPECT_EQ(f->tablePointsPolygone.get(), pointsPolygone);
  EXPECT_EQ(NombreSauvegardes(), 0u);
}

TEST_F(RollbackStack, ACommentAddedAfterThePushIsGoneAfterTheRestore) {
  test::FigureDeTest f;
  ASSERT_FALSE(f->commentaire);
  EmpileFigure(*f);
  f->commentaire = "nouveau";
  f->paragrapheDiffere = "Fin de la figure";
  RestaureFigure(*f);
  EXPECT_FALSE(f->commentaire);
  EXPECT_FALSE(f->paragrapheDiffere);
}

TEST_F(RollbackStack, TheKeptTextOfAFailedLoadIsNeitherCopiedNorRestored) {
  test::FigureDeTest f;
  f->texteRefuse.cree()[0] = 'X';
  // The same block must remain after the restore, with the 'Y' written after the push and not the
  // earlier 'X'.
  const TBlocTexteFigure* texte = f->texteRefuse.get();
  EmpileFigure(*f);
  (*f->texteRefuse)[0] = 'Y';
  RestaureFigure(*f);
  ASSERT_EQ(f->texteRefuse.get(), texte);
  EXPECT_EQ((*f->texteRefuse)[0], 'Y');
}

TEST_F(RollbackStack, PushEditForgetKeepsTheEdit) {
  test::FigureDeTest f;
  EmpileFigure(*f);
  Modifie(f, 4);
  const test::EmpreinteFigure modifiee(*f);
  OublieFigure();
  EXPECT_EQ(NombreSauvegardes(), 0u);
  EXPECT_EQ(test::EmpreinteFigure(*f).PremiereDifference(modifiee), "");
  // The edit added one object to a figure without user objects, so the count equals the first user
  // number.
  EXPECT_EQ(f->nbObjets, kPremierObjetUtilisateur);
}

// More backups than the ten of the old fixed stack: every restore returns the state its own
// push saw, and a restore past the last push does nothing.
TEST_F(RollbackStack, NestedPushesRestoreInnermostFirstAtAnyDepth) {
  for (int profondeur : {3, 11, 40}) {
    SCOPED_TRACE(profondeur);
    test::FigureDeTest f;
    std::vector<test::EmpreinteFigure> etats;
    for (int k = 0; k < profondeur; ++k) {
      // Recorded before the push, so etats[k] is the state that backup k holds; the loop below
      // reads them backwards.
      etats.emplace_back(*f);
      EmpileFigure(*f);
      Modifie(f, k);
    }
    ASSERT_EQ(NombreSauvegardes(), static_cast<std::size_t>(profondeur));
    for (int k = profondeur - 1; k >= 0; --k) {
      RestaureFigure(*f);
      ASSERT_EQ(test::EmpreinteFigure(*f).PremiereDifference(etats[static_cast<std::size_t>(k)]), "")
          << "restore " << profondeur - k;
    }
    const test::EmpreinteFigure vide(*f);
    // The stack is empty by now, so neither call may touch the figure or take the count below
    // zero.
    RestaureFigure(*f);
    OublieFigure();
    EXPECT_EQ(test::EmpreinteFigure(*f).PremiereDifference(vide), "");
    EXPECT_EQ(NombreSauvegardes(), 0u);
  }
}

TEST_F(RollbackStack, AnInnerForgetLeavesTheOuterBackupInPlace) {
  test::FigureDeTest f;
  const test::EmpreinteFigure avant(*f);
  EmpileFigure(*f);
  Modifie(f, 1);
  EmpileFigure(*f);
  Modifie(f, 2);
  // Drops only the backup taken between the two edits. The second edit stays until the outer
  // restore undoes both.
  OublieFigure();
  RestaureFigure(*f);
  EXPECT_EQ(test::EmpreinteFigure(*f).PremiereDifference(avant), "");
}

}  // namespace
}  // namespace trigonel

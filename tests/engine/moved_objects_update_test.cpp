/*
 * Checks how much of a figure is rebuilt when objects move or a drawing setting changes. The
 * fixture builds a few linked points, a real and a text; the tests then mark models or drawables,
 * call one update function and look for marks that are gone. MetAJourApresDeplacement takes a set
 * of moved objects, RedessineObjetsModifies goes by a flag on each object, and REDESSINEBRUTAL
 * rebuilds all. Marks must be laid after the last rebuild, or they prove nothing. The later tests
 * cover saved free parameters, trace modes and thick lines.
 */
#include <gtest/gtest.h>

#include <array>

#include "draw/drawable_table.h"
#include "draw/drawing_models.h"
#include "draw/moved_objects_update.h"
#include "draw/redraw_paths.h"
#include "draw/trace_modes.h"
#include "draw/trace_records.h"
#include "figure_fixture.h"
#include "model_figure_fixture.h"
#include "compute/recomputation.h"
#include "record/construction_catalogue.h"

namespace trigonel {
namespace {

constexpr std::uint8_t kMarque = 77;

class MiseAJour : public test::FigureModeles {
 protected:
  void SetUp() override {
    FigureModeles::SetUp();
    a = Point("A", 0, 0, 0);
    Point("B", 4, 0, 0);
    Point("C", 0, 4, 0);
    Ligne("I milieu du segment [AB]");
    Ligne("J milieu du segment [IC]");
    Ligne("r réel libre");
    Ligne("Objet libre r, paramètre: 5");
    Ligne("t affichage du texte: r vaut val(r)");
    PREPAREDESSIN(*f);
  }
  // Points straight into the figure's value table: a write through it changes the object but
  // recomputes nothing, so dependants stay stale until an update runs.
  Reel6* Reels(const std::string& nom) { return &f->ValeursObjets[f->EntreesObjets[N(nom)].indiceReels]; }
  // Marks every model, so that a rebuilt one shows.
  void MarqueModeles() {
    for (unsigned n = kPremierObjetModele; n <= f->nbObjets; ++n)
      if (TDrawModel* m = ModeleObjet(*f, static_cast<TNumeroObjet>(n))) m->dansPlanIsole = kMarque;
  }
  // False also for an object without a model, so true proves both that a model exists and that its
  // mark is gone.
  bool Reconstruit(const std::string& nom) const {
    const TDrawModel* m = ModeleObjet(*f, N(nom));
    return m != nullptr && m->dansPlanIsole != kMarque;
  }

  TNumeroObjet a = 0;
};

TEST_F(MiseAJour, MovingAFreePointRecomputesItsDependantsInAscendingOrderAndRebuildsOnlyTheirModels) {
  MarqueModeles();
  Reel6* p = Reels("A");
  p[0] = p[1] = p[2] = 2;
  f->modifiee = 0;
  TEnsemble deplaces;
  deplaces.set(a);
  MetAJourApresDeplacement(*f, deplaces);
  // I = (A + B) / 2 with the new A, then J = (I + C) / 2 with the new I.
  const Reel6* i = Reels("I");
  const Reel6* j = Reels("J");
  // I = ((2 + 4) / 2, 2 / 2, 2 / 2) and J = ((3 + 0) / 2, (1 + 4) / 2, 1 / 2). Computed before I,
  // J would have used the old I (2, 0, 0) and given (1, 2, 0).
  EXPECT_DOUBLE_EQ(i[0], 3);
  EXPECT_DOUBLE_EQ(i[1], 1);
  EXPECT_DOUBLE_EQ(i[2], 1);
  EXPECT_DOUBLE_EQ(j[0], 1.5);
  EXPECT_DOUBLE_EQ(j[1], 2.5);
  EXPECT_DOUBLE_EQ(j[2], 0.5);
  EXPECT_EQ(f->modifiee, 1);
  EXPECT_TRUE(Reconstruit("A") && Reconstruit("I") && Reconstruit("J"));
  EXPECT_FALSE(Reconstruit("B") || Reconstruit("C"));
}

TEST_F(MiseAJour, TheBrutalPathRebuildsEveryModelAndTheMovedObjectsPathOnlyThoseThatFollowThePilot) {
  MarqueModeles();
  ModifieEtatObjet(etat::kDependDuPilote, true, f->EntreesObjets[N("C")]);
  ModifieEtatObjet(etat::kDependDuPilote, true, f->EntreesObjets[N("J")]);
  RedessineObjetsModifies(*f);
  EXPECT_TRUE(Reconstruit("C") && Reconstruit("J"));
  EXPECT_FALSE(Reconstruit("A") || Reconstruit("B") || Reconstruit("I"));
  MarqueModeles();
  REDESSINEBRUTAL(*f);
  for (const char* nom : {"A", "B", "C", "I", "J"}) EXPECT_TRUE(Reconstruit(nom)) << nom;
}

TEST_F(MiseAJour, AMovedOccluderPreparesTheSolidsAgainAndAMovedPointDoesNot) {
  Point("D", 0, 0, 4);
  Ligne("T polyèdre convexe de sommets ABCD");
  Ligne("Dessin de T: bleu foncé, opaque");
  PREPAREDESSIN(*f);
  ASSERT_EQ(f->nbSolidesOccultants, 1);
  // A stale count shows whether the occluders were prepared again.
  f->nbSolidesOccultants = 0;
  TEnsemble point;
  // r is a real on which T does not depend, so the stale 0 stays. D is a vertex of T, so moving it
  // moves the opaque solid too.
  point.set(N("r"));
  MetAJourApresDeplacement(*f, point);
  EXPECT_EQ(f->nbSolidesOccultants, 0);
  TEnsemble sommet;
  sommet.set(N("D"));
  MetAJourApresDeplacement(*f, sommet);
  EXPECT_EQ(f->nbSolidesOccultants, 1);

  f->nbSolidesOccultants = 0;
  // C is a vertex of T, but its flag alone does not count as a move of T: the 0 stays until T
  // itself carries the flag.
  ModifieEtatObjet(etat::kDependDuPilote, true, f->EntreesObjets[N("C")]);
  RedessineObjetsModifies(*f);
  EXPECT_EQ(f->nbSolidesOccultants, 0);
  ModifieEtatObjet(etat::kDependDuPilote, true, f->EntreesObjets[N("T")]);
  RedessineObjetsModifies(*f);
  EXPECT_EQ(f->nbSolidesOccultants, 1);
}

// Marks every drawable, so that a rebuilt one shows: a builder copies its object's style.
class MiseAJourDessins : public MiseAJour {
 protected:
  static constexpr std::uint16_t kStyleMarque = 0xFFFF;
  void MarqueDessins() {
    for (unsigned n = 7; n <= f->nbObjets; ++n)
      if (TDrawable* d = DessinObjet(*f, static_cast<TNumeroObjet>(n))) d->style.mot = kStyleMarque;
  }
  bool Refait(const std::string& nom) const {
    const TDrawable* d = DessinObjet(*f, N(nom));
    return d != nullptr && d->style.mot != kStyleMarque;
  }
};

TEST_F(MiseAJourDessins, OnlyTheMovedObjectsAndTheTextsThatReadValuesGetNewDrawablesUnlessAnOccluderMoved) {
  f->nomsPointsAffiches = 1;
  REDESSINEBRUTAL(*f);
  MarqueDessins();
  TEnsemble deplaces;
  deplaces.set(a);
  MetAJourApresDeplacement(*f, deplaces);
  // t reads r, which did not move, and is still made anew: a text that reads values does not wait
  // for its own real to be in the moved set.
  for (const char* nom : {"A", "I", "J", "t"}) EXPECT_TRUE(Refait(nom)) << nom;
  EXPECT_FALSE(Refait("B") || Refait("C"));

  Point("D", 0, 0, 4);
  Ligne("T polyèdre convexe de sommets ABCD");
  Ligne("Dessin de T: bleu foncé, opaque");
  // A, I and J lie on the far side of T, which hides them: dotted, they keep a drawable.
  f->cacheEnPointille = 1;
  REDESSINEBRUTAL(*f);
  MarqueDessins();
  TEnsemble sommet;
  // Only D moves, yet objects that do not depend on it must be redone too, since a solid that
  // hides can change what is seen of them.
  sommet.set(N("D"));
  MetAJourApresDeplacement(*f, sommet);
  for (const char* nom : {"A", "B", "C", "D", "I", "J", "T", "t"}) EXPECT_TRUE(Refait(nom)) << nom;

  MarqueDessins();
  REDESSINEBRUTAL(*f);
  for (const char* nom : {"A", "B", "C", "D", "I", "J", "T", "t"}) EXPECT_TRUE(Refait(nom)) << nom;
}

TEST_F(MiseAJourDessins, AMovedIsolatedPlaneGivesEveryObjectANewDrawable) {
  Ligne("P plan (ABC)");
  Ligne("Plan P isolé");
  f->nomsPointsAffiches = 1;
  REDESSINEBRUTAL(*f);
  ASSERT_TRUE(ILYAQUELQUECHOSEADESSINER(f));
  MarqueDessins();
  // C goes to (0, 4, 1), so the plane through A, B and C tilts about AB while B keeps its place.
  Reels("C")[2] = 1;
  TEnsemble deplaces;
  deplaces.set(N("C"));
  MetAJourApresDeplacement(*f, deplaces);
  ASSERT_NE(f->reappliquerPlanIsole, 0) << "the isolated plane follows its points";
  // B does not depend on C, but whether it lies in the plane may have changed.
  EXPECT_TRUE(Refait("B"));
}

TEST_F(MiseAJour, RedoingTheIsolationAfterAMoveMarksTheFigureModified) {
  Ligne("P plan (ABC)");
  Ligne("Plan P isolé");
  ModifieEtatObjet(etat::kDependDuPilote, true, f->EntreesObjets[N("C")]);
  ModifieEtatObjet(etat::kDependDuPilote, true, f->EntreesObjets[N("P")]);
  Reels("C")[2] = 1;
  // As a real move does, the plane through C follows it.
  RecalculeObjet(*f, N("P"));
  // Cleared after the construction lines and the recomputation, so that the 1 below comes from the
  // redraw.
  f->modifiee = 0;
  RedessineObjetsModifies(*f);
  ASSERT_NE(f->reappliquerPlanIsole, 0) << "C left the plane z = 0: the isolation is redone";
  EXPECT_EQ(f->modifiee, 1);
}

TEST_F(MiseAJour, FreeParametersReadInObjectOrderPutTheFigureBack) {
  TEnsemble objets;
  // r enters the set before A, yet A's 0, 0, 0 come out before r's 5. Writing back takes the same
  // set, so that each value returns to its own object.
  objets.set(N("r"));
  objets.set(a);
  std::array<Reel6, kParametresLibresMax> valeurs{};
  std::uint8_t nombre = 0;
  LitParametresLibres(*f, objets, valeurs, nombre);
  ASSERT_EQ(nombre, 4);
  EXPECT_EQ((std::array<Reel6, 4>{valeurs[0], valeurs[1], valeurs[2], valeurs[3]}), (std::array<Reel6, 4>{0, 0, 0, 5}));

  Reel6* p = Reels("A");
  p[0] = 9;
  Reels("r")[0] = -1;
  EcritParametresLibres(*f, objets, valeurs, false);
  EXPECT_DOUBLE_EQ(p[0], 0);
  EXPECT_DOUBLE_EQ(Reels("r")[0], 5);
  EXPECT_DOUBLE_EQ(Reels("I")[0], 2) << "the dependants are recomputed";
}

TEST(ParametresLibres, TheCountIsTheNumberOfValuesWrittenUpToForty) {
  namespace c = constructions;
  test::FigureDeTest f;
  TEnsemble objets;
  auto ajoute = [&](std::uint8_t genre, std::uint8_t code, std::initializer_list<Reel6> v) {
    objets.set(f.Ajoute(genre, code, "p", v));
  };
  // 12 points in space and two reals: 38 values.
  for (int i = 0; i < 12; ++i) ajoute(genres::kPoint, c::kPointLibreEspace, {1.0 * i, 0, 0});
  ajoute(genres::kReel, c::kReelLibre, {7});
  ajoute(genres::kReel, c::kReelLibre, {8});
  // Only objects in the set are read, so this copy lets the second part start again from 38 values
  // although the figure keeps all the objects added since.
  const TEnsemble debut = objets;
  // A point in a plane brings two more, to 40; nothing is read after it.
  ajoute(genres::kPoint, c::kPointLibreDansPlan, {0, 0, 0, 41, 42});
  ajoute(genres::kReel, c::kReelLibre, {99});
  std::array<Reel6, kParametresLibresMax> valeurs{};
  std::uint8_t nombre = 0;
  LitParametresLibres(*f, objets, valeurs, nombre);
  // 36 + 2 + 2 = 40: the plane point gives only its last two values, not the three before them,
  // and the 99 finds the table full.
  EXPECT_EQ(nombre, 40);
  EXPECT_DOUBLE_EQ(valeurs[36], 7);
  EXPECT_DOUBLE_EQ(valeurs[38], 41);
  EXPECT_DOUBLE_EQ(valeurs[39], 42);

  // A point in space at 38 does not fit: it is passed over and a real makes 39.
  objets = debut;
  ajoute(genres::kPoint, c::kPointLibreEspace, {5, 5, 5});
  ajoute(genres::kReel, c::kReelLibre, {10});
  valeurs.fill(0);
  LitParametresLibres(*f, objets, valeurs, nombre);
  EXPECT_EQ(nombre, 39);
  EXPECT_DOUBLE_EQ(valeurs[38], 10);
}

TEST_F(MiseAJour, TraceModesNeedASelectionAndLeavingThemClearsOnlyTheUserObjectsBits) {
  DemarreModeTrace(*f);
  EXPECT_EQ(f->modeTrace, 0);
  EXPECT_FALSE(f->tableTraces);
  SelectionTraceParParents(*f, N("I"));
  TEnsemble parents;
  parents.set(N("A"));
  parents.set(N("B"));
  EXPECT_EQ(f->selectionTrace, parents);
  EXPECT_EQ(f->modeTrace, 0) << "a selection does not start the mode";

  // Object 8 is added by hand to contrast with A: both get the trace bit, but leaving the mode
  // clears only A's.
  f->selectionTrace.set(8);
  DemarreModeTrace(*f);
  EXPECT_EQ(f->modeTrace, 1);
  EXPECT_TRUE(f->tableTraces);
  EXPECT_TRUE(EstTrace(f->EntreesObjets[N("A")].style));
  EXPECT_TRUE(EstTrace(f->EntreesObjets[8].style));
  EXPECT_FALSE(EstTrace(f->EntreesObjets[N("C")].style));

  QuitteModesTrace(*f);
  EXPECT_EQ(f->modeTrace, 0);
  EXPECT_FALSE(f->tableTraces);
  EXPECT_FALSE(EstTrace(f->EntreesObjets[N("A")].style));
  EXPECT_TRUE(EstTrace(f->EntreesObjets[8].style)) << "object 8 is not a user object";

  DemarreModeTraceALaDemande(*f);
  EXPECT_EQ(f->traceALaDemande, 1);
  EXPECT_TRUE(f->tableTraces);
  EXPECT_FALSE(EstTrace(f->EntreesObjets[N("A")].style)) << "nothing is marked on demand";
}

TEST_F(MiseAJour, ThickLinesToggleAndRebuildEverything) {
  MarqueModeles();
  // Set by hand so that the two toggles read 0, 1, 0. Nothing moves here, so B's new model comes
  // from the toggle alone.
  f->grosCaracteres = 0;
  BasculeTraitsEpais(*f);
  EXPECT_EQ(f->grosCaracteres, 1);
  EXPECT_TRUE(Reconstruit("B"));
  BasculeTraitsEpais(*f);
  EXPECT_EQ(f->grosCaracteres, 0);
}

}  // namespace
}  // namespace trigonel

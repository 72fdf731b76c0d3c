// Command objects run by their keys in a figure window on the manual clock: the order of the
// commands of one key, repetitions and their ticks, the stop of every timer, repetitions that
// outlive the renumbering of objects, iterative creation and its names, drawing by steps,
// traces, the oblique projection and the assignments of free objects.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/random.h"
#include "draw/view_changes.h"
#include "figure_window_fixture.h"
#include "language/command_execution.h"
#include "language/object_order.h"
#include "platform/timer.h"
#include "solids/solid_table.h"
#include "window/iterative_creation.h"
#include "window/repetition_timers.h"

namespace trigonel::test {
namespace {

using namespace platform;

// Rounded up from pi by about 2e-13, far below the 1e-9 tolerance of the rotation check.
constexpr Reel6 kPi = 3.14159265359;

// Fixture of the command tests. Touche calls the engine directly and skips the window's key
// messages, so its result can be checked; what the engine tells the window is read back from the
// messages recorded in recus. A test that clears recus sees only what came after.
class ObjetsCommandes : public FenetreDeFigure {
 protected:
  // Returns whether some command of the figure answered the key. The cast passes an unsigned code
  // whatever the sign of char on the platform.
  bool Touche(char touche) { return EXECUTECOMMANDESFIGURE(f, static_cast<std::uint8_t>(touche)); }
  // The wParam of each repetition message, in order of arrival since recus was last cleared. A
  // start and a stop read as two entries, so an unexpected extra notice also fails the comparison.
  std::vector<unsigned> EtatsRepetitions() const {
    std::vector<unsigned> etats;
    for (const MessageRecu& m : Recus(WM_ETATREPETITIONS)) etats.push_back(m.wParam);
    return etats;
  }
  // x counts the runs of c, which adds 1 to it.
  void Compteur() {
    // x starts at 0, so after n runs of c it holds n. The timer tests use it to count the ticks
    // that really ran a command.
    Lignes({"x réel libre", "Affecter la variable numérique x, valeur: 0", "c (touche K) valeur(s) de x+1 affectée(s) à x"});
  }
};

TEST_F(ObjetsCommandes, AKeyRunsItsCommandsInIncreasingObjectNumber) {
  // c3 sits on another key: if K ran it too, x would end at 100. c1 and c2 do not commute, so the
  // result also shows their order.
  Lignes({"x réel libre", "Affecter la variable numérique x, valeur: 1",
          "c1 (touche K) valeur(s) de x+1 affectée(s) à x", "c2 (touche K) valeur(s) de 2*x affectée(s) à x",
          "c3 (touche L) valeur(s) de 100 affectée(s) à x"});
  // Cleared after the lines are entered, so that the next checks tell a key without commands from
  // one that ran some.
  f->modifiee = 0;
  EXPECT_FALSE(Touche('Z'));
  EXPECT_EQ(f->modifiee, 0);
  EXPECT_TRUE(Touche('K'));
  EXPECT_EQ(f->modifiee, 1);
  // (1 + 1) x 2, not 2 x 1 + 1.
  EXPECT_EQ(Valeur("x", 1), 4);
  // Typed in the window, the key runs them too.
  Tape('K', 'k');
  // Starting from 4, the two commands give (4 + 1) x 2 = 10.
  EXPECT_EQ(Valeur("x", 1), 10);
}

TEST_F(ObjetsCommandes, MoreThanFortyOneCommandsOnOneKeyAllRun) {
  Compteur();
  // The lines are code page 1252 bytes. The literal is split after \xE9 because the e that follows
  // would be read as one more hexadecimal digit.
  for (int k = 0; k < 45; ++k)
    ASSERT_EQ(EXECUTELIGNEFIGURE(f, "d" + std::to_string(k) + " (touche K) valeur(s) de x+1 affect\xE9" "e(s) \xE0 x", 1), 0);
  Touche('K');
  // The 45 commands d0 to d44 and c itself each add 1 to 0. A command dropped from the run would
  // show as a smaller count.
  EXPECT_EQ(Valeur("x", 1), 46);
}

TEST_F(ObjetsCommandes, ViewCommandsTurnTheViewUnlessInvalid) {
  // The axis (0,a,0) depends on a, so that setting a to 0 later turns a valid rotation command
  // into an invalid one without editing it.
  Lignes({"a réel libre", "Affecter la variable numérique a, valeur: 1", "V (touche V) vue mémorisée",
          "Paramètres pour V: 0.1 0.2 0.3", "X (touche X) rotation absolue d'angle 30 (degré) dirigée par (0,a,0)"});
  Touche('V');
  EXPECT_EQ(f->vue.rotationVerticale, 0.1);
  EXPECT_EQ(f->vue.rotationHorizontale, 0.2);
  EXPECT_EQ(f->vue.rotationFrontale, 0.3);
  auto vue = [&] { return std::array<Reel6, 3>{f->vue.directionsVue[3], f->vue.directionsVue[4], f->vue.directionsVue[5]}; };
  // The cosine of the angle between two directions: their scalar product over both lengths, so
  // neither has to be a unit vector.
  auto cosinus = [](const std::array<Reel6, 3>& a, const std::array<Reel6, 3>& b) {
    return (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / std::hypot(a[0], a[1], a[2]) / std::hypot(b[0], b[1], b[2]);
  };
  // A turn about an axis of the screen plane moves the view direction by its angle.
  FixeVueEtEmpile(*f, 0, 0, 0);
  // Read after the view is reset to zero angles and before the key, since the command changes the
  // view in place.
  std::array<Reel6, 3> avant = vue();
  Touche('X');
  EXPECT_NEAR(cosinus(avant, vue()), std::cos(kPi / 6), 1e-9);
  // With a zero axis the command is invalid and does nothing.
  Lignes({"Affecter la variable numérique a, valeur: 0"});
  // An assertion, because with a command still valid the unchanged view below would prove nothing.
  ASSERT_NE(f->EntreesObjets[Numero("X")].nonvalide, 0);
  avant = vue();
  Touche('X');
  EXPECT_NEAR(cosinus(avant, vue()), 1, 1e-12);
}

TEST_F(ObjetsCommandes, ARepetitionOfThreeTicksRunsItsCommandsThreeTimesThenStops) {
  Compteur();
  Lignes({"r (touche R) répéter 3 fois: c (délai 100 ms)"});
  EXPECT_TRUE(Touche('R'));
  EXPECT_EQ(f->repetitionsEnCours, 1);
  EXPECT_EQ(EtatsRepetitions(), (std::vector<unsigned>{kRepetitionsEnCours}));
  // Ticks fall at 100, 200 and 300 ms after the start, so two have run at 250 ms. The next advance
  // goes well past the third, to show that nothing runs after it.
  headless::AdvanceClock(250);
  EXPECT_EQ(Valeur("x", 1), 2);
  headless::AdvanceClock(1000);
  EXPECT_EQ(Valeur("x", 1), 3);
  // Value 3 of a repetition is its count of ticks done. It stays readable after the stop.
  EXPECT_EQ(Valeur("r", 3), 3);
  EXPECT_EQ(f->repetitionsEnCours, 0);
  EXPECT_EQ(f->EntreesObjets[Numero("r")].minuterie, 0);
  EXPECT_EQ(EtatsRepetitions(), (std::vector<unsigned>{kRepetitionsEnCours, kRepetitionsArretees}));
  // The window received three timer messages and no more, so the timer itself was removed at the
  // last tick, not merely ignored.
  EXPECT_EQ(timersRecus, 3);

  // A new start counts from 0 again; its key, typed while it runs, stops it at once.
  recus.clear();
  EXPECT_TRUE(Touche('R'));
  // One tick, at 100 ms, fits in 150 ms: the count of r is 1 again while x goes on from 3 to 4.
  headless::AdvanceClock(150);
  EXPECT_EQ(Valeur("r", 3), 1);
  EXPECT_TRUE(Touche('R'));
  headless::AdvanceClock(1000);
  EXPECT_EQ(Valeur("x", 1), 4);
  EXPECT_EQ(EtatsRepetitions(), (std::vector<unsigned>{kRepetitionsEnCours, kRepetitionsArretees}));
}

TEST_F(ObjetsCommandes, TimerIdsThatAreNotRunningRepetitionsAreNotTheirs) {
  Compteur();
  Lignes({"r (touche R) répéter 3 fois: c (délai 100 ms)"});
  const unsigned r = Numero("r");
  // Three ids are turned down in turn: one past the last object, one of an object that is no
  // repetition, and one of a repetition that is not running.
  EXPECT_FALSE(TraiteTimerObjet(*f, f->nbObjets + 1));
  EXPECT_FALSE(TraiteTimerObjet(*f, Numero("c")));
  EXPECT_FALSE(TraiteTimerObjet(*f, r));  // stopped
  Touche('R');
  // Calling the handler by hand acts as a tick without moving the clock: c runs at once and x
  // becomes 1.
  EXPECT_TRUE(TraiteTimerObjet(*f, r));
  EXPECT_EQ(Valeur("x", 1), 1);
  // Without a window no repetition starts.
  Touche('R');
  // The running repetition was stopped by the key just before, so this press is a start, and it
  // finds no window to carry a timer. The window is put back before the fixture is torn down.
  f->fenetre = {};
  Touche('R');
  EXPECT_EQ(f->EntreesObjets[r].minuterie, 0);
  f->fenetre = fenetre;
}

TEST_F(ObjetsCommandes, StoppingEveryTimerStopsTheClockAndTheRepetitionsWithTheirNotices) {
  Compteur();
  Lignes({"r1 (touche R) répéter 5 fois: c (délai 100 ms)", "r2 (touche R) répéter 5 fois: c (délai 300 ms)"});
  SetTimer(fenetre, TIMER_HORLOGE, 100);
  f->horlogeActive = 1;
  Touche('R');
  // Two repetitions start on one key but the window is told once, when the number running leaves
  // 0.
  EXPECT_EQ(EtatsRepetitions(), (std::vector<unsigned>{kRepetitionsEnCours}));
  recus.clear();
  ARRETETOUSLESTIMERS(f);
  EXPECT_EQ(f->horlogeActive, 0);
  EXPECT_EQ(f->repetitionsEnCours, 0);
  // Stopping the clock and both repetitions together gives one command notice and one repetition
  // message, not one for each repetition.
  EXPECT_EQ(Commandes(), (std::vector<std::pair<unsigned, unsigned>>{{147, NOTIF_MOTEUR}}));
  EXPECT_EQ(EtatsRepetitions(), (std::vector<unsigned>{kRepetitionsArretees}));
  headless::AdvanceClock(2000);
  EXPECT_EQ(timersRecus, 0);
  EXPECT_EQ(Valeur("x", 1), 0);
  // Stopping one of two keeps the other running, and the window is told nothing.
  recus.clear();
  // Running the command of a repetition toggles it: r1 starts, r2 starts, then r1 stops before its
  // first tick.
  ExecuteCommande(*f, Numero("r1"));
  ExecuteCommande(*f, Numero("r2"));
  ExecuteCommande(*f, Numero("r1"));
  EXPECT_EQ(f->repetitionsEnCours, 1);
  EXPECT_EQ(EtatsRepetitions(), (std::vector<unsigned>{kRepetitionsEnCours}));
  headless::AdvanceClock(650);
  // Only r2 still runs. Its period is 300 ms, so it ticks at 300 and 600 ms within the 650.
  EXPECT_EQ(Valeur("x", 1), 2);
}

TEST_F(ObjetsCommandes, ARunningRepetitionKeepsItsTimerWhenObjectsBelowItGoOrMove) {
  Compteur();
  // y is made before r and z after it, so r can be renumbered downwards by a deletion and upwards
  // by a move.
  Lignes({"y réel libre", "r (touche R) répéter 10 fois: c (délai 100 ms)", "z réel libre"});
  Touche('R');
  headless::AdvanceClock(100);
  EXPECT_EQ(Valeur("x", 1), 1);

  // y goes: r is one number lower and so is its timer.
  const TNumeroObjet r = Numero("r");
  Lignes({"Supprimer y"});
  ASSERT_EQ(Numero("r"), r - 1);
  // A repetition's timer id is its object number, and the tick handler finds the object by that
  // id. The timer must therefore change with the number, or a tick would reach the wrong object.
  EXPECT_EQ(f->EntreesObjets[r - 1].minuterie, r - 1);
  headless::AdvanceClock(100);
  EXPECT_EQ(Valeur("x", 1), 2);

  // r moves past z, back to its first number.
  DeplaceObjet(*f, Numero("r"), Numero("z"));
  ASSERT_EQ(Numero("r"), r);
  EXPECT_EQ(f->EntreesObjets[r].minuterie, r);
  headless::AdvanceClock(100);
  EXPECT_EQ(Valeur("x", 1), 3);
  // The count of ticks went through both renumberings: one tick before them and one after each
  // make 3.
  EXPECT_EQ(Valeur("r", 3), 3);

  // The running repetition goes with the command it repeats: its timer with it.
  recus.clear();
  // r repeats c and cannot exist without it, so deleting c deletes r as well. A timer left behind
  // would tick for a number that may belong to another object.
  ASSERT_EQ(EXECUTELIGNEFIGURE(f, "Supprimer c", 1), 0);
  EXPECT_EQ(Numero("r"), 0);
  EXPECT_EQ(f->repetitionsEnCours, 0);
  EXPECT_EQ(EtatsRepetitions(), (std::vector<unsigned>{kRepetitionsArretees}));
  const int ticks = timersRecus;
  headless::AdvanceClock(1000);
  EXPECT_EQ(timersRecus, ticks);
}

// B is the midpoint of A and C; each generation takes the midpoint of the last copy and C.
class Iteration : public ObjetsCommandes {
 protected:
  void Figure(std::string_view modele) {
    const std::string m(modele);
    Lignes({"A point de coordonnées (0,0,0) dans le repère Rxyz", "C point de coordonnées (8,0,0) dans le repère Rxyz"});
    ASSERT_EQ(EXECUTELIGNEFIGURE(f, Utf8ToCp1252(m + " milieu du segment [AC]"), 1), 0);
    ASSERT_EQ(EXECUTELIGNEFIGURE(f, Utf8ToCp1252("I (touche I) itération: " + m + " en remplaçant A respectivement par " + m), 1), 0);
  }
};

TEST_F(Iteration, EachGenerationBuildsOnTheNewestCopy) {
  Figure("B");
  const unsigned avant = f->nbObjets;
  Touche('I');
  Touche('I');
  Touche('I');
  EXPECT_EQ(f->nbObjets, avant + 3);
  // B is at 4, and each copy is halfway from the last one to C: (4 + 8) / 2 = 6, then 7, then 7.5.
  const std::vector<std::pair<std::string, Reel6>> attendus = {{"B1", 6}, {"B2", 7}, {"B3", 7.5}};
  for (const auto& [nom, x] : attendus) {
    ASSERT_NE(Numero(nom), 0) << nom;
    EXPECT_DOUBLE_EQ(Valeur(nom, 1), x) << nom;
    EXPECT_EQ(f->EntreesObjets[Numero(nom)].nonvalide, 0) << nom;
  }
  // The command now lists the newest copy in place of B, and comes after it.
  const TNumeroObjet i = Numero("I");
  // An object comes after those it is built on, so the command has to move behind each new copy
  // that it takes as a parent.
  EXPECT_GT(i, Numero("B3"));
  // The parents are the pattern, the object replaced and its image. They start as B, A, B and
  // become B1, B, B1 after one generation, so after three they are B3, B2, B3. The next copy would
  // put B3 in place of B2.
  EXPECT_EQ(LitParentObjet(1, i, *f), Numero("B3"));
  EXPECT_EQ(LitParentObjet(2, i, *f), Numero("B2"));
  EXPECT_EQ(LitParentObjet(3, i, *f), Numero("B3"));
}

TEST_F(Iteration, ExpressionsOfTheCopiesNameTheImages) {
  // The copies must refer to the image in their text: s1 is s+1 and s2 is s1+1. Copies still
  // written with x would all equal 1.
  Lignes({"x réel libre", "Affecter la variable numérique x, valeur: 0", "s = x+1",
          "J (touche J) itération: s en remplaçant x respectivement par s"});
  Touche('J');
  Touche('J');
  EXPECT_EQ(Valeur("s", 1), 1);
  EXPECT_EQ(Valeur("s1", 1), 2);
  EXPECT_EQ(Valeur("s2", 1), 3);
  Lignes({"Affecter la variable numérique x, valeur: 10"});
  // The copies stay computed objects: with x at 10, s is 11, s1 is 12 and s2 is 13.
  EXPECT_EQ(Valeur("s2", 1), 13);
}

TEST_F(Iteration, CopiesTakeTheNextFreeNumberOfTheirName) {
  struct Cas {
    std::string modele;
    std::vector<std::string> existants;
    std::vector<std::string> copies;
  };
  // A number at the end of the name is counted on, so M9 gives M10. A name without one starts at
  // 1, an apostrophe being part of the stem. Names already in the figure are skipped: with B1 and
  // B3 present the copies are B2 and B4.
  const std::vector<Cas> cas = {
      {"B", {}, {"B1", "B2"}},
      {"M9", {}, {"M10", "M11"}},
      {"B", {"B1", "B3"}, {"B2", "B4"}},
      {"P'", {}, {"P'1", "P'2"}},
  };
  for (const Cas& c : cas) {
    // Each case needs an empty figure, or the copies of the case before would hold names and shift
    // the numbers.
    TearDown();
    SetUp();
    // The existing names are given to free variables, not points: a name is taken whatever the
    // type of its object.
    for (const std::string& n : c.existants)
      ASSERT_EQ(EXECUTELIGNEFIGURE(f, Utf8ToCp1252(n + " réel libre"), 1), 0);
    Figure(c.modele);
    Touche('I');
    Touche('I');
    for (const std::string& n : c.copies) EXPECT_NE(Numero(n), 0) << c.modele << " " << n;
  }
}

TEST(NomDeCopie, ANameIsCutToTenCharactersKeepingItsNumber) {
  // A plain test without the fixture, so it starts the engine and makes and destroys its own
  // figure. The figure is empty; the names in the last argument are the ones to avoid.
  InitialiseMoteur();
  std::string vide;
  TFigure* f = CREEFIGUREVUSANSFENETRE(vide);
  // The next number, 10, is one digit longer than 9. The stem loses a letter, ABCDEFGHI to
  // ABCDEFGH, so that the whole stays at ten characters.
  EXPECT_EQ(NomDeCopie(*f, "ABCDEFGHI9", false, {"ABCDEFGHI9"}), "ABCDEFGH10");
  EXPECT_EQ(NomDeCopie(*f, "ABCDEFGHIJ", false, {}), "ABCDEFGHI1");
  EXPECT_EQ(NomDeCopie(*f, "A", false, {"A1", "A2"}), "A3");
  DETRUITFIGUREVU(f);
}

TEST_F(Iteration, AGenerationThatWouldPassTwoHundredFiftyObjectsDoesNothing) {
  Figure("B");
  // Fills the figure with free variables up to one object below the limit: the first generation
  // just fits and the second does not.
  for (unsigned k = f->nbObjets; k < kObjetsMax - 1; ++k)
    ASSERT_EQ(EXECUTELIGNEFIGURE(f, "v" + std::to_string(k) + " r\xE9" "el libre", 1), 0);
  ASSERT_EQ(f->nbObjets, kObjetsMax - 1);
  Touche('I');
  EXPECT_EQ(f->nbObjets, kObjetsMax);
  EXPECT_NE(Numero("B1"), 0);
  // Read after the first generation, which renumbered the command.
  const TNumeroObjet i = Numero("I");
  const TNumeroObjet liste = LitParentObjet(1, i, *f);
  Touche('I');
  EXPECT_EQ(f->nbObjets, kObjetsMax);
  EXPECT_EQ(Numero("B2"), 0);
  // The refused generation leaves the command as it was, still pointing at the last copy, and
  // shows no message box.
  EXPECT_EQ(LitParentObjet(1, Numero("I"), *f), liste);
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(Iteration, ASolidOfThePatternTakesANewSlotUnlessNoneIsFree) {
  Figure("B");
  ASSERT_EQ(EXECUTELIGNEFIGURE(f, Utf8ToCp1252("w cercle de centre B et de rayon 1 dans le plan oxy (unité Uxyz)"), 1), 0);
  ASSERT_EQ(EXECUTELIGNEFIGURE(f, Utf8ToCp1252("J (touche J) itération: B,w en remplaçant A respectivement par B"), 1), 0);
  Touche('J');
  const TNumeroObjet k = Numero("w"), k1 = Numero("w1");
  ASSERT_NE(k1, 0);
  // The copy has a solid slot of its own. Sharing that of w would make two objects write to the
  // same solid.
  EXPECT_NE(f->EntreesObjets[k1].solide, 0);
  EXPECT_NE(f->EntreesObjets[k1].solide, f->EntreesObjets[k].solide);
  // The copy is built on B1 where the pattern is built on B, on the same plane otherwise.
  ASSERT_EQ(f->EntreesObjets[k1].nbParents, f->EntreesObjets[k].nbParents);
  for (unsigned j = 1; j <= f->EntreesObjets[k].nbParents; ++j) {
    const TNumeroObjet p = LitParentObjet(j, k, *f);
    EXPECT_EQ(LitParentObjet(j, k1, *f), p == Numero("B") ? Numero("B1") : p) << j;
  }
  EXPECT_EQ(f->EntreesObjets[k1].nonvalide, 0);

  // Circles are added until no slot of the solid table is left. The next generation then fails on
  // its circle.
  for (int i = 0; CompteSolidesLibres(*f->tableSolides) > 0; ++i)
    ASSERT_EQ(EXECUTELIGNEFIGURE(f, Utf8ToCp1252("c" + std::to_string(i) + " cercle de centre A et de rayon 1 dans le plan oxy (unité Uxyz)"), 1), 0);
  const unsigned avant = f->nbObjets;
  Touche('J');
  EXPECT_EQ(f->nbObjets, avant);
  // The point B2 needs no slot but is not made either: a generation is done whole or not at all.
  EXPECT_EQ(Numero("B2"), 0);
}

TEST_F(Iteration, NothingHappensInATraceMode) {
  Figure("B");
  const unsigned avant = f->nbObjets;
  // Set directly in the figure, so that no trace command takes part in the test.
  f->modeTrace = 1;
  Touche('I');
  EXPECT_EQ(f->nbObjets, avant);
}

TEST_F(Iteration, ARepetitionOfAnIterationSurvivesTheReorderingOfEachGeneration) {
  Figure("B");
  Lignes({"r (touche R) répéter 3 fois: I (délai 100 ms)"});
  Touche('R');
  headless::AdvanceClock(1000);
  EXPECT_DOUBLE_EQ(Valeur("B3", 1), 7.5);
  // The clock ran long enough for ten ticks, so the absence of B4 shows the stop after three.
  EXPECT_EQ(Numero("B4"), 0);
  EXPECT_EQ(f->repetitionsEnCours, 0);
  // Moving the timer from one number to the next is not reported as a stop and a start.
  EXPECT_EQ(EtatsRepetitions(), (std::vector<unsigned>{kRepetitionsEnCours, kRepetitionsArretees}));
}

TEST_F(ObjetsCommandes, DrawingBySteps) {
  Lignes({"A point de coordonnées (0,0,0) dans le repère Rxyz", "B point de coordonnées (1,0,0) dans le repère Rxyz",
          "C point de coordonnées (2,0,0) dans le repère Rxyz", "Gommer A", "Gommer B", "Gommer C",
          "E (touche E) dessin par étapes de A,B,C", "D (touche D) dessin en bloc de A,C"});
  // One character for each point in the order A, B, C: its name when drawn, a dash when hidden.
  // The three points are hidden by the lines above, so the first state is all dashes.
  auto dessines = [&] {
    std::string s;
    for (const char* n : {"A", "B", "C"}) s += EstDessine(f->EntreesObjets[Numero(n)].style) ? n : "-";
    return s;
  };
  // Each press draws one more object of the list. The press after the last hides them all, and the
  // following one starts over with A.
  const std::vector<std::string> attendus = {"A--", "AB-", "ABC", "---", "A--"};
  for (const std::string& a : attendus) {
    Touche('E');
    EXPECT_EQ(dessines(), a);
  }
  // By block, each listed object turns over.
  Touche('D');
  // A was drawn and C hidden, so both turn over; B is not in the list of D and stays as it was.
  EXPECT_EQ(dessines(), "--C");
  Touche('D');
  EXPECT_EQ(dessines(), "A--");
}

TEST_F(ObjetsCommandes, TracesOnlyStartWhenNoTraceModeIsOn) {
  Lignes({"A point de coordonnées (0,0,0) dans le repère Rxyz", "x réel libre",
          "T (touche T) garder la trace de A", "U (touche U) garder à la demande la trace de A",
          "S (touche S) quitter un mode trace"});
  Touche('T');
  EXPECT_EQ(f->modeTrace, 1);
  EXPECT_TRUE(f->selectionTrace.test(Numero("A")));
  EXPECT_EQ(f->selectionTrace.count(), 1u);
  // With the first mode on, neither a second T nor U has an effect: the mode has to be left by S
  // before another starts.
  Touche('T');
  Touche('U');
  EXPECT_EQ(f->traceALaDemande, 0);
  Touche('S');
  EXPECT_EQ(f->modeTrace, 0);
  Touche('S');
  Touche('U');
  EXPECT_EQ(f->traceALaDemande, 1);
  Touche('S');
  EXPECT_EQ(f->traceALaDemande, 0);
  // Each mode gives its own notice once when it starts and once when it ends. The T, U and S that
  // changed nothing gave none.
  EXPECT_EQ(Commandes(), (std::vector<std::pair<unsigned, unsigned>>{
                             {129, NOTIF_MOTEUR}, {129, NOTIF_MOTEUR}, {130, NOTIF_MOTEUR}, {130, NOTIF_MOTEUR}}));
}

TEST_F(ObjetsCommandes, ObliqueProjectionAndPilotSelection) {
  Lignes({"x réel libre", "P (touche P) projection oblique de paramètres 0.5, -0.25",
          "Q (touche Q) projection oblique de paramètres 0.25, 1", "O (touche O) projection oblique de paramètres 0, 0",
          "S (touche S) sélection de x pour pilotage au clavier"});
  Touche('O');  // already off
  Touche('P');
  EXPECT_EQ(f->vue.projectionOblique, 1);
  EXPECT_EQ(f->vue.parametresOblique, (std::array<Reel6, 2>{0.5, -0.25}));
  Touche('Q');
  EXPECT_EQ(f->vue.parametresOblique, (std::array<Reel6, 2>{0.25, 1}));
  Touche('O');
  EXPECT_EQ(f->vue.projectionOblique, 0);
  // Notices come when the projection goes on and when it goes off. Q only changed the parameters
  // of a projection already on, and the first O found it off.
  EXPECT_EQ(Commandes(), (std::vector<std::pair<unsigned, unsigned>>{{187, NOTIF_MOTEUR}, {187, NOTIF_MOTEUR}}));
  Touche('S');
  EXPECT_EQ(f->objetPilote, Numero("x"));
}

// A and C 8 apart on the x axis, P free on [AC].
class Affectations : public ObjetsCommandes {
 protected:
  // The base set-up comes first because the lines need its figure. Every test then starts with P
  // at parameter 0.25, hence x = 2, and y = 2.
  void SetUp() override {
    ObjetsCommandes::SetUp();
    Lignes({"A point de coordonnées (0,0,0) dans le repère Rxyz", "C point de coordonnées (8,0,0) dans le repère Rxyz",
            "P point libre sur le segment [AC]", "Objet libre P, paramètre: 0.25", "y réel libre",
            "Affecter la variable numérique y, valeur: 2"});
    f->exportationAutorisee = 1;
  }
  // The wParam of each movement message, which tells the kind of assignment that moved the figure.
  std::vector<unsigned> Mouvements() const {
    std::vector<unsigned> m;
    for (const MessageRecu& r : Recus(WM_MOUVEMENTFIGURE)) m.push_back(r.wParam);
    return m;
  }
};

TEST_F(Affectations, ComputedAssignmentsGoToTheirTargetsOrChangeNothing) {
  Lignes({"K (touche K) valeur(s) de C;y*3 affectée(s) à P;y", "L (touche L) valeur(s) de A;1/(y-6) affectée(s) à P;y"});
  Touche('K');
  // P receives the point C, which is parameter 1 of [AC], and y becomes 2 x 3 = 6.
  EXPECT_DOUBLE_EQ(Valeur("P", 4), 1);
  EXPECT_DOUBLE_EQ(Valeur("P", 1), 8);
  EXPECT_DOUBLE_EQ(Valeur("y", 1), 6);
  EXPECT_EQ(Mouvements(), (std::vector<unsigned>{mouvement::kAffectationsCalculees}));
  // 1/(y-6) cannot be computed: P stays at C.
  recus.clear();
  Touche('L');
  // The value for P, the point A, could be computed. P still does not move, so the values are all
  // worked out before the first is assigned.
  EXPECT_DOUBLE_EQ(Valeur("P", 4), 1);
  EXPECT_DOUBLE_EQ(Valeur("y", 1), 6);
  // The command itself stays valid: only this run had a value that could not be computed.
  EXPECT_EQ(f->EntreesObjets[Numero("L")].nonvalide, 0);
  EXPECT_TRUE(Mouvements().empty());
}

// A point at integer abscissa on (AC) (abscissa 1 at C) takes one value, like the other
// points on a line, before a variable made after it.
TEST_F(Affectations, APointAtIntegerAbscissaTakesItsOwnValue) {
  Lignes({"B point de coordonnées (24,0,0) dans le repère Rxyz",
          "E point libre d'abscisse entière dans le repère de la droite (AC)", "Objet libre E, paramètre: 0",
          "z réel libre", "Affecter la variable numérique z, valeur: 1",
          "K (touche K) valeur(s) de B;z+6 affectée(s) à E;z", "M (touche M) position mémorisée de E,z"});
  // B lies at abscissa 3 of (AC); z + 6 is 7.
  Touche('K');
  EXPECT_DOUBLE_EQ(Valeur("E", 4), 3);
  EXPECT_DOUBLE_EQ(Valeur("E", 1), 24);
  EXPECT_DOUBLE_EQ(Valeur("z", 1), 7);
  // The stored position is the one at the command's creation.
  Touche('M');
  EXPECT_DOUBLE_EQ(Valeur("E", 4), 0);
  EXPECT_DOUBLE_EQ(Valeur("E", 1), 0);
  EXPECT_DOUBLE_EQ(Valeur("z", 1), 1);
}

TEST_F(Affectations, StoredAssignmentsPutTheObjectsBack) {
  // The order of the lines matters: M stores P at 0.25 and y at 2 when it is created, and the two
  // lines after it move them away.
  Lignes({"M (touche M) position mémorisée de P,y", "Objet libre P, paramètre: 0.75",
          "Affecter la variable numérique y, valeur: 5"});
  Touche('M');
  EXPECT_DOUBLE_EQ(Valeur("P", 4), 0.25);
  EXPECT_DOUBLE_EQ(Valeur("P", 1), 2);
  EXPECT_DOUBLE_EQ(Valeur("y", 1), 2);
  EXPECT_EQ(Mouvements(), (std::vector<unsigned>{mouvement::kAffectationsMemorisees}));
}

TEST_F(Affectations, RandomAssignmentsLandInTheirRanges) {
  // The bounds of n are given in decreasing order on purpose; they still mean the integers from -3
  // to 7.
  Lignes({"c cercle de centre A et de rayon 2 dans le plan oxy (unité Uxyz)", "Q point libre sur le cercle c",
          "n entier libre de [7;-3]", "r réel libre de [0,5]", "s sphère de centre A et de rayon 1 (unité Uxyz)",
          "S point libre sur la sphère s", "H (touche H) affectation aléatoire de P,Q,n,r,S"});
  // A fixed seed makes the 200 draws the same at each run.
  common::FixeGraineAleatoire(30);
  std::set<Reel6> entiers;
  for (int k = 0; k < 200; ++k) {
    // Cleared in each round, so that the last check of the loop sees the messages of one press.
    recus.clear();
    Touche('H');
    const Reel6 p = Valeur("P", 4), q = Valeur("Q", 4), r = Valeur("r", 4);
    EXPECT_TRUE(p >= 0 && p < 1) << p;
    EXPECT_TRUE(q >= 0 && q < 2 * kPi) << q;
    // Value 4 of r is its position within the range as a fraction, not its value, hence a limit of
    // 1 for a range of length 5.
    EXPECT_TRUE(r >= 0 && r < 1) << r;
    // The coordinates follow the drawn parameter: the segment is 8 long and starts at the origin.
    EXPECT_DOUBLE_EQ(Valeur("P", 1), 8 * p);
    const Reel6 n = Valeur("n", 1);
    EXPECT_EQ(n, std::round(n));
    entiers.insert(n);
    const Reel6 longitude = Valeur("S", 4), latitude = Valeur("S", 5);
    EXPECT_TRUE(longitude >= -180 && longitude < 180) << longitude;
    EXPECT_TRUE(latitude >= -90 && latitude <= 90) << latitude;
    // Five objects are assigned but the window gets a single movement message for the press.
    EXPECT_EQ(Mouvements(), (std::vector<unsigned>{mouvement::kAffectationsAleatoires}));
  }
  // Every integer of [-3, 7] comes up, and nothing else.
  EXPECT_EQ(entiers, (std::set<Reel6>{-3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Affectations, ARandomAssignmentWithABoundPast30000ChangesNothing) {
  // n is made while m is 10, then m is raised: the bound is out of range when the command runs,
  // not when it is created.
  Lignes({"m réel libre", "Affecter la variable numérique m, valeur: 10", "n entier libre de [0;m]",
          "H (touche H) affectation aléatoire de P,n", "Affecter la variable numérique m, valeur: 40000"});
  common::FixeGraineAleatoire(7);
  Touche('H');
  // P comes before n in the list and its own draw would have succeeded. It keeps 0.25, so a bound
  // that is refused stops the whole assignment.
  EXPECT_DOUBLE_EQ(Valeur("P", 4), 0.25);
  EXPECT_TRUE(Mouvements().empty());
}

}  // namespace
}  // namespace trigonel::test

/*
 * Turns the view until a chosen plane faces the viewer, and checks the final direction, the time
 * taken and what is stored in the figure. ChoisitPlanDeFace reads "plane;steps" and stores both;
 * at level 1 it turns at once, while from the dialog it only posts a command, after which
 * MetPlanDeFace makes the turn from the stored values. IsolePlan shares the reading of planes and
 * can turn the view too. The headless platform supplies the clock and records message boxes, and a
 * spy window records commands, so durations and notifications are compared exactly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "command_window.h"
#include "computation_fixture.h"
#include "language/creation_dialog.h"
#include "draw/view_computation.h"
#include "language/face_plane_view.h"
#include "language/object_set_commands.h"
#include "language/text_execution.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "platform/window.h"

namespace trigonel {
namespace {

using Vecteur = std::array<Reel6, 3>;

class TurningTowardsAPlane : public ::testing::Test {
 protected:
  // The figure must point to the spy's window, since the tests read posted commands from there.
  // The platform state is global, hence the reset before and after each test.
  void SetUp() override {
    platform::headless::Reset();
    fenetre_ = espion_.Cree();
    f->fenetre = fenetre_;
    // Depth along x, the view direction along z.
    Vue({1, 0, 0});
  }
  void TearDown() override { platform::headless::Reset(); }

  // Rotations whose depth direction (cos a2 cos a1, -cos a2 sin a1, sin a2) is the unit vector.
  void Vue(const Vecteur& profondeur) {
    // Solves the formula above for the angles: y / x gives the first and z alone the second. For
    // (0.6, 0, -0.8) they are 0 and asin(-0.8), whose cosine restores x = 0.6. A vector longer
    // than 1 could put asin out of its range.
    f->vue.rotationVerticale = std::atan2(-profondeur[1], profondeur[0]);
    f->vue.rotationHorizontale = std::asin(profondeur[2]);
    f->vue.rotationFrontale = 0;
    // The directions read by Profondeur are derived from the angles, so they must be recomputed
    // after each change.
    CalculeVue(*f);
  }
  Vecteur Profondeur() const {
    const auto& v = f->vue.directionsVue;
    return {v[3], v[4], v[5]};
  }
  std::vector<std::pair<unsigned, unsigned>> Commandes() { return espion_.Commandes(); }
  // The recorded texts are in code page 1252; they are converted so that accented messages compare
  // equal to the UTF-8 literals of the tests.
  std::vector<std::string> Boites() const {
    std::vector<std::string> textes;
    for (const auto& b : platform::headless::MessageBoxes()) textes.push_back(platform::Cp1252ToUtf8(b.text));
    return textes;
  }

  test::FigureDeCalcul f;
  platform::Hwnd fenetre_;
  test::FenetreCommandes espion_;
};

void AttendVecteur(const Vecteur& a, const Vecteur& b) {
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], 1e-9) << k;
}

// P is the plane z = 2: its normal (0, 0, 1) is a quarter turn away from the depth x.
TEST_F(TurningTowardsAPlane, StepsArePacedByTheClockAndEndFacingThePlane) {
  struct Cas {
    unsigned etapes;
    std::uint16_t periode;
    std::uint32_t dureeMs;  // each step ends at the first hundredth later than its period
  };
  // The clock counts in steps of 10 ms, and a wait ends strictly after the period: 100 ms becomes
  // 110, and 55 becomes 60. Four steps of 60 give 240 ms, and fifty of 110 give 5500.
  for (const Cas& c : {Cas{1, 100, 110}, Cas{10, 100, 1100}, Cas{50, 100, 5500}, Cas{4, 55, 240}}) {
    SCOPED_TRACE(c.etapes);
    // The previous case ended facing P, and from there no turn would be left to time.
    Vue({1, 0, 0});
    f->periodeHorloge = c.periode;
    std::uint8_t ligne = 0;
    const std::uint32_t debut = platform::headless::Now();
    ASSERT_TRUE(ChoisitPlanDeFace(*f, 1, "P;" + std::to_string(c.etapes), ligne));
    EXPECT_EQ(platform::headless::Now() - debut, c.dureeMs);
    AttendVecteur(Profondeur(), {0, 0, 1});
    // A plane given by its own name takes the first place and leaves zeros in the others; one
    // given by three points fills all three.
    EXPECT_EQ(f->planFace, (std::array<TNumeroObjet, 3>{f.P, 0, 0}));
    EXPECT_EQ(f->etapesPlanFace, c.etapes);
    EXPECT_EQ(f->modifiee, 1);
  }
  EXPECT_TRUE(Boites().empty());
}

TEST_F(TurningTowardsAPlane, ANormalPointingAwayIsTurnedTheShorterWay) {
  // This depth makes an angle of about 143 degrees with the normal (0, 0, 1) but only 37 with its
  // opposite, so the view must end on (0, 0, -1). Either side of the plane counts as facing it.
  Vue({0.6, 0, -0.8});
  TourneVueVersNormale(*f, 0, 0, 1, 5);
  AttendVecteur(Profondeur(), {0, 0, -1});
}

TEST_F(TurningTowardsAPlane, APlaneAlreadyFacingIsRepaintedWithoutWaiting) {
  Vue({0, 0, 1});
  const std::uint32_t debut = platform::headless::Now();
  // The normal is only about 1e-7 radian off the depth, which counts as already facing, so the 50
  // steps are skipped. The view is not adjusted either: a y of 1e-7 would fail the 1e-9 tolerance
  // below.
  TourneVueVersNormale(*f, 0, 1e-7, 1, 50);
  EXPECT_EQ(platform::headless::Now(), debut);
  AttendVecteur(Profondeur(), {0, 0, 1});
  EXPECT_EQ(f->modifiee, 1);
}

TEST_F(TurningTowardsAPlane, AStepStartedJustBeforeMidnightEndsAtMidnight) {
  // Midnight is 5 hundredths away, where the time of day falls back to 0. The step ends there
  // after 50 ms instead of lasting the usual 110, so a wait cannot hang on a time that is never
  // reached.
  platform::headless::SetTimeOfDay(platform::kHundredthsPerDay - 5);
  const std::uint32_t debut = platform::headless::Now();
  TourneVueVersNormale(*f, 0, 0, 1, 1);
  EXPECT_EQ(platform::headless::Now() - debut, 50u);
  EXPECT_EQ(platform::TimeOfDayHundredths(), 0u);
}

TEST_F(TurningTowardsAPlane, FromTheDialogTheTurnIsLeftToTheWindow) {
  std::uint8_t ligne = 0;
  const std::uint32_t debut = platform::headless::Now();
  ASSERT_TRUE(ChoisitPlanDeFace(*f, kNiveauDialogue, "ABC;20", ligne));
  // Neither the clock nor the view has moved, yet the plane and the step count are already stored:
  // the posted command carries no data, and MetPlanDeFace depends on these fields.
  EXPECT_EQ(platform::headless::Now(), debut);
  AttendVecteur(Profondeur(), {1, 0, 0});
  EXPECT_EQ(f->planFace, (std::array<TNumeroObjet, 3>{f.A, f.B, f.C}));
  EXPECT_EQ(f->etapesPlanFace, 20);
  EXPECT_EQ(Commandes(), (std::vector<std::pair<unsigned, unsigned>>{{commande::kPlanDeFace, kNotifMoteur}}));
  // The window's command then makes the turn.
  MetPlanDeFace(*f);
  EXPECT_EQ(platform::headless::Now() - debut, 20u * 110u);
  // The normal of the plane through (1, 0, 0), (0, 2, 0), (0, 0, 3).
  const Reel6 n = std::sqrt(36.0 + 9 + 4);
  // The plane is 6x + 3y + 2z = 6 and n is 7. The normal already has a positive component along
  // the starting depth (1, 0, 0), so its sign is kept.
  AttendVecteur(Profondeur(), {6 / n, 3 / n, 2 / n});
}

TEST_F(TurningTowardsAPlane, AFacePlaneThatLostItsPlaneLeavesTheViewAlone) {
  // Written directly into the figure, because ChoisitPlanDeFace would refuse aligned points.
  // MetPlanDeFace must therefore check the plane again when it runs.
  f->planFace = {f.A, f.F, f.G};  // three points on the x axis
  f->etapesPlanFace = 5;
  const std::uint32_t debut = platform::headless::Now();
  MetPlanDeFace(*f);
  EXPECT_EQ(platform::headless::Now(), debut);
  AttendVecteur(Profondeur(), {1, 0, 0});
}

TEST_F(TurningTowardsAPlane, RefusalsNameTheirLineAndChangeNothing) {
  struct Cas {
    const char* donnees;
    std::uint8_t ligne;
    const char* message;
  };
  const Cas cas[] = {
      {"P;51", 2, "Valeur incorrecte: 51"},
      {"P;2.5", 2, "Valeur incorrecte: 2.5"},
      {"P;0", 2, "Valeur incorrecte: 0"},
      {"AFG;5", 1, "Le plan est non valide (points alignés)."},
      {"ZZ;5", 1, "ZZ ne convient pas pour un plan."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.donnees);
    // Each row starts from a clean state so that exactly one message is expected. The starting
    // step count 1 appears in no row, so a value stored despite the refusal would show.
    platform::headless::ClearMessageBoxes();
    f->planFace = {};
    f->etapesPlanFace = 1;
    std::uint8_t ligne = 0;
    EXPECT_FALSE(ChoisitPlanDeFace(*f, kNiveauDialogue, c.donnees, ligne));
    EXPECT_EQ(ligne, c.ligne);
    EXPECT_EQ(Boites(), std::vector<std::string>{c.message});
    EXPECT_EQ(f->planFace, (std::array<TNumeroObjet, 3>{}));
    EXPECT_EQ(f->etapesPlanFace, 1);
  }
  EXPECT_TRUE(Commandes().empty());
}

TEST_F(TurningTowardsAPlane, IsolatingAPlaneWithTheFaceFlagTurnsItInOneStep) {
  std::uint8_t ligne = 0;
  const std::uint32_t debut = platform::headless::Now();
  ASSERT_TRUE(IsolePlan(*f, kNiveauDialogue, "1;P", ligne));
  // Unlike ChoisitPlanDeFace, this call turns the view itself even at dialog level, in a single
  // step of 110 ms.
  EXPECT_EQ(platform::headless::Now() - debut, 110u);
  AttendVecteur(Profondeur(), {0, 0, 1});
  EXPECT_EQ(f->planIsole, (std::array<TNumeroObjet, 3>{f.P, 0, 0}));
  EXPECT_EQ(f->planIsoleActif, 1);
  EXPECT_EQ(f->limiterPlanIsole, 1);
  // The plane z = 2 is held as z - 2 = 0, with 1 for z and -2 as the constant. The last
  // coefficient repeats the constant in model units.
  EXPECT_EQ(f->coefficientsPlanIsole[2], 1);
  EXPECT_EQ(f->coefficientsPlanIsole[3], -2);
  EXPECT_EQ(f->coefficientsPlanIsole[4], -2 * f->vue.echelleModele);
  EXPECT_EQ(Commandes(), (std::vector<std::pair<unsigned, unsigned>>{{commande::kPlanIsole, kNotifMoteur}}));
}

TEST_F(TurningTowardsAPlane, IsolatingWithoutTheFaceFlagKeepsTheViewAndTheLimit) {
  // Both fields start at 1 to separate the two effects: a text without a flag keeps the limit but
  // clears planIsoleIllimite.
  f->limiterPlanIsole = 1;
  f->planIsoleIllimite = 1;
  std::uint8_t ligne = 0;
  ASSERT_TRUE(IsolePlan(*f, kNiveauDialogue, "ABC", ligne));
  AttendVecteur(Profondeur(), {1, 0, 0});
  EXPECT_EQ(f->limiterPlanIsole, 1);
  EXPECT_EQ(f->planIsoleIllimite, 0);
  EXPECT_EQ(f->planIsole, (std::array<TNumeroObjet, 3>{f.A, f.B, f.C}));
  // With the flag 0 the limit follows it, and the view still stays.
  ASSERT_TRUE(IsolePlan(*f, kNiveauDialogue, "0;P", ligne));
  EXPECT_EQ(f->limiterPlanIsole, 0);
  AttendVecteur(Profondeur(), {1, 0, 0});
  // Each accepted call posts its own command, whether or not a flag was given.
  EXPECT_EQ(Commandes().size(), 2u);
}

TEST_F(TurningTowardsAPlane, IsolatingAlignedPointsIsRefusedOnLineOne) {
  std::uint8_t ligne = 0;
  EXPECT_FALSE(IsolePlan(*f, kNiveauDialogue, "1;AFG", ligne));
  EXPECT_EQ(ligne, 1);
  // The plane is checked before anything is switched on, so a refusal leaves isolation off and
  // posts no command.
  EXPECT_EQ(f->planIsoleActif, 0);
  EXPECT_EQ(Boites(), std::vector<std::string>{"Le plan est non valide (points alignés)."});
  EXPECT_TRUE(Commandes().empty());
}

}  // namespace
}  // namespace trigonel

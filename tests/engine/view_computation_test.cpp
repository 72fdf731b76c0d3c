#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "draw/view_computation.h"
#include "record/reel.h"
#include "figure_fixture.h"
#include "platform/headless.h"

namespace trigonel {
namespace {

constexpr Reel6 kDegre = kPi / 180;

// Screen position of a figure point, by the view's rows (pixels per model unit) and origin.
struct Ecran {
  Reel6 x = 0;
  Reel6 y = 0;
};
Ecran Projette(const TFigure& f, Reel6 px, Reel6 py, Reel6 pz) {
  const auto& r = f.vue.lignesEcran;
  const Reel6 e = f.vue.echelleModele;
  return {f.vue.origineX + e * (r[0] * px + r[1] * py + r[2] * pz),
          f.vue.origineY + e * (r[3] * px + r[4] * py + r[5] * pz)};
}

class Vue : public ::testing::Test {
 protected:
  void Taille(std::int16_t w, std::int16_t h) {
    f->largeurLogique = w;
    f->hauteurLogique = h;
  }
  void Rotations(Reel6 a1, Reel6 a2, Reel6 a3) {
    f->vue.rotationVerticale = a1;
    f->vue.rotationHorizontale = a2;
    f->vue.rotationFrontale = a3;
  }
  void ExpectDirection(std::size_t debut, Reel6 x, Reel6 y, Reel6 z) {
    const auto& d = f->vue.directionsVue;
    EXPECT_NEAR(d[debut], x, 1e-12);
    EXPECT_NEAR(d[debut + 1], y, 1e-12);
    EXPECT_NEAR(d[debut + 2], z, 1e-12);
  }

  test::FigureDeTest f;
};

TEST_F(Vue, ResetSettingsOn640By480) {
  Taille(640, 480);
  CalculeVue(*f);
  const TView& v = f->vue;
  EXPECT_DOUBLE_EQ(v.demiEtendue, 50);
  EXPECT_DOUBLE_EQ(v.moinsDemiEtendue, -50);
  EXPECT_DOUBLE_EQ(v.echelleModele, 640);
  EXPECT_DOUBLE_EQ(v.pasHachures, 0.35);
  EXPECT_DOUBLE_EQ(v.pixelsParUnite, 48);
  EXPECT_DOUBLE_EQ(v.origineX, 320);
  EXPECT_DOUBLE_EQ(v.origineY, 240);
  // Both rows are k = 48 / 640 pixels per model unit long.
  const auto& r = v.lignesEcran;
  EXPECT_NEAR(std::hypot(r[0], r[1], r[2]), 0.075, 1e-15);
  EXPECT_NEAR(std::hypot(r[3], r[4], r[5]), 0.075, 1e-15);
}

TEST_F(Vue, PixelsPerUnitComeFromTheSmallerSide) {
  struct Cas {
    std::int16_t w, h;
    Reel6 pixels;
  };
  for (const Cas c : {Cas{640, 480, 48}, Cas{500, 500, 50}, Cas{400, 600, 40}}) {
    Taille(c.w, c.h);
    CalculeVue(*f);
    EXPECT_DOUBLE_EQ(f->vue.pixelsParUnite, c.pixels) << c.w << "x" << c.h;
  }
}

// The reset view turns the figure by -20 degrees about its vertical axis z, then lifts the
// eye by 25 degrees: z stays vertical and is shortened by cos 25, the x axis comes towards
// the viewer, down and to the left.
TEST_F(Vue, ResetRotationsSeenFromAbove) {
  Taille(640, 480);
  CalculeVue(*f);
  const Reel6 a1 = -20 * kDegre, a2 = 25 * kDegre;
  struct Cas {
    Reel6 px, py, pz, x, y;
  };
  const Cas cas[] = {
      {0, 0, 1, 320, 240 - 48 * std::cos(a2)},
      {1, 0, 0, 320 + 48 * std::sin(a1), 240 + 48 * std::cos(a1) * std::sin(a2)},
      {0, 1, 0, 320 + 48 * std::cos(a1), 240 - 48 * std::sin(a1) * std::sin(a2)},
  };
  for (const Cas& c : cas) {
    const Ecran e = Projette(*f, c.px, c.py, c.pz);
    EXPECT_NEAR(e.x, c.x, 1e-9) << c.px << c.py << c.pz;
    EXPECT_NEAR(e.y, c.y, 1e-9) << c.px << c.py << c.pz;
  }
  // The eye: along the turned x axis, raised by 25 degrees; with oblique 0 the projection is
  // made along it.
  const Reel6 dx = std::cos(a1) * std::cos(a2), dy = -std::sin(a1) * std::cos(a2), dz = std::sin(a2);
  ExpectDirection(3, dx, dy, dz);
  ExpectDirection(0, dx, dy, dz);
}

TEST_F(Vue, ObliqueProjectionShearsTheRowsAndTheProjectionDirection) {
  Taille(640, 480);
  Rotations(0, 0, 0);
  f->vue.projectionOblique = 1;
  f->vue.parametresOblique = {-0.3, -0.3};
  CalculeVue(*f);
  const Reel6 k = 0.075;
  const auto& r = f->vue.lignesEcran;
  const Reel6 attendu[6] = {-0.3 * k, k, 0, 0.3 * k, 0, -k};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(r[i], attendu[i], 1e-15) << i;
  // The eye still looks along x; the projection runs along (1, 0.3, 0.3), so every point of
  // that line through the origin is drawn on the origin.
  ExpectDirection(3, 1, 0, 0);
  const Reel6 n = std::sqrt(1.18);
  ExpectDirection(0, 1 / n, 0.3 / n, 0.3 / n);
  const Ecran e = Projette(*f, 2, 0.6, 0.6);
  EXPECT_NEAR(e.x, 320, 1e-9);
  EXPECT_NEAR(e.y, 240, 1e-9);

  f->vue.projectionOblique = 0;
  CalculeVue(*f);
  ExpectDirection(0, 1, 0, 0);
  EXPECT_NEAR(r[0], 0, 1e-15);
}

TEST_F(Vue, IsolatedPlaneConstantInModelUnits) {
  Taille(640, 480);
  f->planIsoleActif = 1;
  f->coefficientsPlanIsole = {0, 0, 1, 2, 0};
  CalculeVue(*f);
  EXPECT_DOUBLE_EQ(f->coefficientsPlanIsole[4], 2 * 640.0);
}

TEST_F(Vue, FarPointsOfAWideViewAreHeldToTheDeviceRange) {
  // An extent of 1000 units on 640 x 480: 480 * 1000 / 64000 = 7.5 pixels per model unit.
  Taille(640, 480);
  Rotations(0, 0, 0);
  f->vue.etendue = 1000;
  CalculeVue(*f);
  struct Cas {
    TPointModele p;
    std::int16_t x, y;
  };
  for (const Cas& c : {Cas{{0, 100, 0}, 1070, 240}, Cas{{0, 32000, 0}, 30000, 240},
                       Cas{{0, -32000, 32000}, -30000, -30000}}) {
    std::int16_t x = 0, y = 0;
    ProjettePointEcran(c.p, *f, x, y);
    EXPECT_EQ(x, c.x) << c.p.y << "," << c.p.z;
    EXPECT_EQ(y, c.y) << c.p.y << "," << c.p.z;
  }
}

TEST_F(Vue, ANonPositiveExtentOrRatioKeepsThePreviousView) {
  Taille(640, 480);
  CalculeVue(*f);
  const TView avant = f->vue;
  const Reel6 nan = std::numeric_limits<Reel6>::quiet_NaN();
  struct Cas {
    Reel6 etendue, rapport;
  };
  for (const Cas c : {Cas{0, 0.1}, Cas{-4, 0.1}, Cas{10, 0}, Cas{10, -0.2}, Cas{nan, 0.1}, Cas{10, nan}}) {
    f->vue.etendue = c.etendue;
    f->vue.uxyzFenetre = c.rapport;
    Taille(800, 600);
    CalculeVue(*f);
    EXPECT_EQ(f->vue.echelleModele, avant.echelleModele) << c.etendue << " " << c.rapport;
    EXPECT_EQ(f->vue.pixelsParUnite, avant.pixelsParUnite);
    EXPECT_EQ(f->vue.origineX, avant.origineX);
    EXPECT_EQ(f->vue.lignesEcran, avant.lignesEcran);
    EXPECT_EQ(f->vue.directionsVue, avant.directionsVue);
  }
  EXPECT_TRUE(platform::headless::MessageBoxes().empty());
}

}  // namespace
}  // namespace trigonel

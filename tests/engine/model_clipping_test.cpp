#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "draw/model_clipping.h"
#include "model_figure_fixture.h"

namespace trigonel::test {
namespace {

using P3 = std::array<Reel6, 3>;

// Random segments of each comparison; fewer under the sanitizers, which run them about 40 times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSegmentsAleatoires = 20000;
#else
constexpr int kSegmentsAleatoires = 100000;
#endif

// A half-space n . X <= c.
struct DemiEspace {
  P3 n;
  Reel6 c;
};

// Liang-Barsky (Cyrus-Beck) over the closed box |x_k| <= s and the half-spaces: the parameter
// range of P + t (Q - P), t in [0, 1], inside all of them; false when empty.
bool LiangBarsky(const P3& p, const P3& q, Reel6 s, Reel6& t0, Reel6& t1, const std::vector<DemiEspace>& autres = {}) {
  std::vector<DemiEspace> plans = autres;
  for (std::size_t k = 0; k < 3; ++k) {
    P3 n{};
    n[k] = 1;
    plans.push_back({n, s});
    n[k] = -1;
    plans.push_back({n, s});
  }
  t0 = 0;
  t1 = 1;
  for (const DemiEspace& h : plans) {
    Reel6 np = 0, nd = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      np += h.n[k] * p[k];
      nd += h.n[k] * (q[k] - p[k]);
    }
    // n . P + t n . D <= c
    if (nd == 0) {
      if (np > h.c) return false;
      continue;
    }
    const Reel6 r = (h.c - np) / nd;
    if (nd > 0) t1 = std::min(t1, r);
    else t0 = std::max(t0, r);
  }
  return t0 <= t1;
}

P3 Au(const P3& a, const P3& b, Reel6 t) { return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])}; }

class CoupeCube : public FigureModeles {
 protected:
  bool Coupe(const P3& a, const P3& b, TPointModele& debut, TPointModele& fin, TNumeroObjet convexe = 0) {
    bool vide = false;
    CoupeSegmentModele(*f, a[0], a[1], a[2], b[0], b[1], b[2], convexe, debut, fin, vide);
    return !vide;
  }
  TPointModele EnModele(const P3& p) const { return {M(p[0]), M(p[1]), M(p[2])}; }
  static bool Proche(const TPointModele& a, const TPointModele& b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1 && std::abs(a.z - b.z) <= 1;
  }
};

TEST(AxeDominant, LargestComponentWithItsTies) {
  struct Cas {
    Reel6 a, b, c;
    int axe;
  };
  const Cas cas[] = {{3, 1, 2, 1}, {-3, 1, 2, 1}, {1, -3, 2, 2}, {1, 2, -3, 3}, {2, 2, 1, 2},
                     {2, 1, 2, 1}, {1, 2, 2, 2}, {0, 0, 0, 2}, {2, 2, 2, 2}};
  for (const Cas& c : cas) EXPECT_EQ(AxeDominant(c.a, c.b, c.c), c.axe) << c.a << ' ' << c.b << ' ' << c.c;
}

TEST_F(CoupeCube, TouchingAndEdgeCases) {
  const Reel6 s = f->vue.demiEtendue;
  ASSERT_DOUBLE_EQ(s, 50);
  TPointModele d, e;
  // Touching the face x = -s from outside leaves nothing; lying on it leaves all of it.
  EXPECT_FALSE(Coupe({-60, 0, 0}, {-s, 1, 1}, d, e));
  EXPECT_FALSE(Coupe({s, 0, 0}, {60, 1, 1}, d, e));
  ASSERT_TRUE(Coupe({-s, -10, 0}, {-s, 10, 5}, d, e));
  EXPECT_EQ(d, (TPointModele{-32000, -6400, 0}));
  EXPECT_EQ(e, (TPointModele{-32000, 6400, 3200}));
  // Both ends inside: neither moved nor reordered.
  ASSERT_TRUE(Coupe({10, 0, 0}, {-10, 1, 2}, d, e));
  EXPECT_EQ(d, (TPointModele{6400, 0, 0}));
  EXPECT_EQ(e, (TPointModele{-6400, 640, 1280}));
  // Parallel to the y-z plane beyond x = s.
  EXPECT_FALSE(Coupe({51, -100, -100}, {51, 100, 100}, d, e));
  // Corner to corner across the cube: ends on the faces at +-32000.
  ASSERT_TRUE(Coupe({-100, -100, -100}, {100, 100, 100}, d, e));
  EXPECT_TRUE((d == TPointModele{-32000, -32000, -32000} && e == TPointModele{32000, 32000, 32000}) ||
              (e == TPointModele{-32000, -32000, -32000} && d == TPointModele{32000, 32000, 32000}));
  // A point-like segment outside, and one crossing a single face.
  EXPECT_FALSE(Coupe({0, 70, 0}, {0, 70, 0}, d, e));
  ASSERT_TRUE(Coupe({0, 0, 0}, {0, 0, 100}, d, e));
  EXPECT_TRUE((d == TPointModele{0, 0, 0} && e == TPointModele{0, 0, 32000}) ||
              (e == TPointModele{0, 0, 0} && d == TPointModele{0, 0, 32000}));
}

TEST_F(CoupeCube, AgreesWithLiangBarskyOnRandomSegments) {
  const Reel6 s = f->vue.demiEtendue;
  std::mt19937 alea(24);
  std::uniform_real_distribution<Reel6> large(-2 * s, 2 * s);
  std::uniform_int_distribution<int> forme(0, 9);
  unsigned compares = 0;
  for (int i = 0; i < kSegmentsAleatoires; ++i) {
    P3 a{large(alea), large(alea), large(alea)};
    P3 b{large(alea), large(alea), large(alea)};
    // Some segments parallel to a face, and some whose ends share a coordinate with a face.
    const int k = forme(alea);
    if (k < 3) b[static_cast<std::size_t>(k)] = a[static_cast<std::size_t>(k)];
    if (k == 3) a[0] = s;
    Reel6 t0 = 0, t1 = 0, u0 = 0, u1 = 0;
    const bool dedans = LiangBarsky(a, b, s * (1 - 1e-9), t0, t1);
    const bool autour = LiangBarsky(a, b, s * (1 + 1e-9), u0, u1);
    // A segment that only grazes the cube is decided by the cut's own rules.
    if (dedans != autour || (dedans && t1 - t0 < 1e-9)) continue;
    TPointModele d, e;
    const bool reste = Coupe(a, b, d, e);
    ASSERT_EQ(reste, dedans) << i;
    if (!reste) continue;
    LiangBarsky(a, b, s, t0, t1);
    const TPointModele mp = EnModele(Au(a, b, t0)), mq = EnModele(Au(a, b, t1));
    ASSERT_TRUE((Proche(d, mp) && Proche(e, mq)) || (Proche(d, mq) && Proche(e, mp)))
        << i << ": " << d << ' ' << e << " against " << mp << ' ' << mq;
    ++compares;
  }
  EXPECT_GT(compares, kSegmentsAleatoires * 3u / 10u);
}

// The tetrahedron x, y, z >= -40, x + y + z <= -20, which passes the cube's faces x, y, z = 50.
TEST_F(CoupeCube, AgreesWithLiangBarskyInsideALimitingConvex) {
  Point("A", -40, -40, -40);
  Point("B", 60, -40, -40);
  Point("C", -40, 60, -40);
  Point("D", -40, -40, 60);
  Ligne("K polyèdre convexe de sommets ABCD");
  const TNumeroObjet k = N("K");
  ASSERT_EQ(f->EntreesObjets[k].nonvalide, 0);
  const auto faces = [](Reel6 marge) {
    return std::vector<DemiEspace>{{{-1, 0, 0}, 40 + marge}, {{0, -1, 0}, 40 + marge}, {{0, 0, -1}, 40 + marge},
                                   {{1, 1, 1}, -20 + marge * std::sqrt(3.0)}};
  };
  const Reel6 s = f->vue.demiEtendue;
  std::mt19937 alea(2024);
  std::uniform_real_distribution<Reel6> large(-1.6 * s, 1.6 * s);
  unsigned compares = 0;
  for (int i = 0; i < kSegmentsAleatoires; ++i) {
    const P3 a{large(alea), large(alea), large(alea)};
    const P3 b{large(alea), large(alea), large(alea)};
    Reel6 t0 = 0, t1 = 0, u0 = 0, u1 = 0;
    // Segments that graze a face, or cross one almost along it, are left to the rules of the
    // solid's own section.
    const bool dedans = LiangBarsky(a, b, s * (1 - 1e-9), t0, t1, faces(-1e-4));
    const bool autour = LiangBarsky(a, b, s * (1 + 1e-9), u0, u1, faces(1e-4));
    if (dedans != autour) continue;
    if (dedans && (t1 - t0 < 1e-6 || EnModele(Au(a, b, t0)) != EnModele(Au(a, b, u0)) ||
                   EnModele(Au(a, b, t1)) != EnModele(Au(a, b, u1))))
      continue;
    TPointModele d, e;
    const bool reste = Coupe(a, b, d, e, k);
    ASSERT_EQ(reste, dedans) << i;
    if (!reste) continue;
    LiangBarsky(a, b, s, t0, t1, faces(0));
    const TPointModele mp = EnModele(Au(a, b, t0)), mq = EnModele(Au(a, b, t1));
    ASSERT_TRUE((Proche(d, mp) && Proche(e, mq)) || (Proche(d, mq) && Proche(e, mp)))
        << i << ": " << d << ' ' << e << " against " << mp << ' ' << mq;
    ++compares;
  }
  EXPECT_GT(compares, kSegmentsAleatoires / 10u);

  // An invalid limiting convex limits nothing.
  f->EntreesObjets[k].nonvalide = 1;
  TPointModele d, e;
  ASSERT_TRUE(Coupe({40, 40, 40}, {60, 40, 40}, d, e, k));
  EXPECT_EQ(std::min(d.x, e.x), 25600);
  EXPECT_EQ(std::max(d.x, e.x), 32000);
}

}  // namespace
}  // namespace trigonel::test

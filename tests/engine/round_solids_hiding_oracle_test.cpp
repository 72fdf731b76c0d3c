// What discs, spheres, cylinders, cones, truncated cones and nets hide, against an oracle
// that follows the line of sight from each point towards the viewer: a point is hidden when
// that ray passes at least a margin inside the solid (or, for the flat ones, crosses a face at
// least a margin behind it and within it), and visible when it keeps a margin away. Points in
// between are not judged. Random solids are seen from random views in every class of outline:
// end-on, side-on, obliquely with the apex projecting inside or outside the large base
// circle, the large base in front or behind.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "compute/recomputation.h"
#include "record/object_entries.h"
#include "record/solid_slots.h"
#include "round_solid_geometry.h"
#include "solid_figure_fixture.h"
#include "solids/round_solid_methods.h"

namespace trigonel {
namespace {

using namespace geometrie;

enum class Etat { kCache, kVisible, kDouteux };

constexpr double kEchelle = 500;
// The margin of the points judged, in model units; segments that graze a net's face plane
// are judged beyond its own threshold of 10 units over the segment plus 2.
constexpr double kMarge = 6;
constexpr double kMargePatron = 13;

V3 Vers(const TPointSolide& p) { return {p.x, p.y, p.z}; }

// Follows the ray from p along d through the ball (centre, rayon) that holds the solid,
// stepping by what the signed distance (a lower bound of the distance outside) allows.
Etat Rayon(V3 p, V3 d, const std::function<double(V3)>& distance, V3 centre, double rayon, double marge) {
  const V3 w = p - centre;
  const double b = Dot(w, d), c = Dot(w, w) - (rayon + marge) * (rayon + marge);
  const double disc = b * b - c;
  if (disc < 0) return Etat::kVisible;
  const double fin = -b + std::sqrt(disc);
  double l = std::max(0.0, -b - std::sqrt(disc));
  if (fin < 0) return Etat::kVisible;
  bool proche = false;
  while (l <= fin) {
    const double v = distance(p + l * d);
    if (v < -marge) return Etat::kCache;
    if (v <= marge) proche = true;
    l += std::max(v - marge, marge / 2);
  }
  return proche ? Etat::kDouteux : Etat::kVisible;
}

// A flat convex polygon (model units): hidden behind it, within it on the screen. Its margin
// on the screen is taken from the lines of its sides, as the engine's side planes take it, so
// that it reaches further out at a sharp corner of a face seen nearly edge-on.
Etat Face(V3 p, V3 d, const std::vector<V3>& sommets, V3 normale, double marge) {
  const V3 u = Unit(std::fabs(d.x) < 0.9 ? Cross(d, V3{1, 0, 0}) : Cross(d, V3{0, 1, 0}));
  const V3 v = Cross(d, u);
  double profondeur = Dot(normale, p - sommets[0]);
  if (Dot(normale, d) < 0) profondeur = -profondeur;
  const double x = Dot(u, p), y = Dot(v, p);
  const size_t n = sommets.size();
  std::vector<double> xs(n), ys(n);
  double aire = 0;
  for (size_t i = 0; i < n; ++i) {
    xs[i] = Dot(u, sommets[i]);
    ys[i] = Dot(v, sommets[i]);
  }
  for (size_t i = 0; i < n; ++i) aire += xs[i] * ys[(i + 1) % n] - xs[(i + 1) % n] * ys[i];
  if (profondeur > marge) return Etat::kVisible;
  if (std::fabs(aire) < 1e-9) return Etat::kDouteux;
  // The largest distance out of the lines of the sides, negative within all of them.
  double dehors = -std::numeric_limits<double>::max();
  for (size_t i = 0; i < n; ++i) {
    const double dx = xs[(i + 1) % n] - xs[i], dy = ys[(i + 1) % n] - ys[i];
    const double cote = ((x - xs[i]) * dy - (y - ys[i]) * dx) / std::hypot(dx, dy);
    dehors = std::max(dehors, aire > 0 ? cote : -cote);
  }
  if (dehors > marge) return Etat::kVisible;
  if (profondeur < -marge && dehors < -marge) return Etat::kCache;
  return Etat::kDouteux;
}

Etat Union(const std::vector<Etat>& etats) {
  bool douteux = false;
  for (const Etat e : etats) {
    if (e == Etat::kCache) return Etat::kCache;
    douteux = douteux || e == Etat::kDouteux;
  }
  return douteux ? Etat::kDouteux : Etat::kVisible;
}

// One solid as the test sees it: its oracle, the engine's point test and hidden intervals.
struct Occultant {
  std::string nom;
  std::function<Etat(V3 p, double marge)> oracle;
  std::function<bool(V3 p)> cache;
  std::function<std::vector<std::pair<double, double>>(THiddenIntervals&)> intervalles;
  double marge = kMarge;
  V3 centre;
  double rayon = 0;
};

// The one interval that a round solid hands over, if any.
template <typename Solide>
std::function<std::vector<std::pair<double, double>>(THiddenIntervals&)> UnIntervalle(
    bool (*intervalle)(THiddenIntervals&, Solide&), Solide& s) {
  return [intervalle, &s](THiddenIntervals& h) {
    std::vector<std::pair<double, double>> v;
    if (intervalle(h, s)) v.emplace_back(h.tDebut, h.tFin);
    return v;
  };
}

class OracleDesSolidesRonds : public FigureDeSolide {
 protected:
  void SetUp() override {
    FigureDeSolide::SetUp();
    Construit({{"A", 0, 0, 0}, {"B", 0, 0, 2}, {"C", 0, 0, 0}, {"Q", 1, 0, 0}, {"R", 0, 1, 0},
               {"G1", 0, 0, 0}, {"G2", 1, 0, 0}, {"G3", 1, 1, 0}, {"G4", 0, 1, 0},
               {"G5", 0, 0, 1}, {"G6", 1, 0, 1}, {"G7", 1, 1, 1}, {"G8", 0, 1, 1}},
              {"Y cylindre de rayon 1.3 et d'axe le segment [AB] (unité de longueur Uxyz)",
               "N cône de sommet A et de base de centre B et de rayon 1.7 (unité de longueur Uxyz)",
               "T tronc de cône de bases (A, 1.8) et (B, 0.7) (unité de longueur Uxyz)",
               "S sphère de centre C et de rayon 1.2 (unité de longueur Uxyz)",
               "K cercle de centre C et de rayon 1.5 dans le plan CQR (unité Uxyz)",
               "P polyèdre convexe de sommets G1G2G3G4G5G6G7G8",
               "F patron du polyèdre P, coefficient d'ouverture 0",
               "H patron du polyèdre P, coefficient d'ouverture 0.5",
               "O patron du polyèdre P, coefficient d'ouverture 1"});
    premierConstruit_ = DonneNumeroObjetNomme("Y", *figure_);
  }
  TSolid& Solide(const char* nom) { return *LitSolide(*figure_, DonneNumeroObjetNomme(nom, *figure_)); }
  void Place(const char* nom, V3 p) {
    const TObjectEntry& e = figure_->EntreesObjets[DonneNumeroObjetNomme(nom, *figure_)];
    figure_->ValeursObjets[e.indiceReels] = p.x;
    figure_->ValeursObjets[e.indiceReels + 1] = p.y;
    figure_->ValeursObjets[e.indiceReels + 2] = p.z;
  }
  void Recalcule() {
    for (TNumeroObjet n = premierConstruit_; n <= figure_->nbObjets; ++n) RecalculeObjet(*figure_, n);
  }
  void Vue(V3 d) {
    figure_->vue.directionsVue[0] = d.x;
    figure_->vue.directionsVue[1] = d.y;
    figure_->vue.directionsVue[2] = d.z;
    figure_->vue.echelleModele = kEchelle;
  }

  std::vector<Occultant> Occultants(V3 a, V3 b, V3 c, V3 q, V3 r, V3 d);

  TNumeroObjet premierConstruit_ = 0;
};

std::vector<Occultant> OracleDesSolidesRonds::Occultants(V3 a, V3 b, V3 c, V3 q, V3 r, V3 d) {
  std::vector<Occultant> liste;
  const double k = kEchelle;
  struct Forme {
    const char* nom;
    double rayonA, rayonB;
  };
  for (const Forme f : {Forme{"Y", 1.3, 1.3}, Forme{"N", 0, 1.7}, Forme{"T", 1.8, 0.7}}) {
    TRevolutionSolid& s = Solide(f.nom).revolution;
    PrepareRevolution(*figure_, s);
    const V3 ka = k * a, kb = k * b;
    const double ra = k * f.rayonA, rb = k * f.rayonB;
    Occultant o;
    o.nom = f.nom;
    o.centre = 0.5 * (ka + kb);
    o.rayon = std::sqrt(Dot(kb - ka, kb - ka) / 4 + std::max(ra, rb) * std::max(ra, rb));
    o.oracle = [=](V3 p, double marge) {
      // Within a unit of a base's plane a point counts as on that base, however far its
      // line of sight runs before meeting the plane: the engine's margin, not judged here.
      const V3 axe = Unit(kb - ka);
      const double axial = Dot(p - ka, axe);
      if (std::fabs(axial) < 1.5 || std::fabs(axial - Len(kb - ka)) < 1.5) return Etat::kDouteux;
      return Rayon(p, d, [&](V3 x) { return DistanceRevolution(x, ka, ra, kb, rb); }, o.centre, o.rayon, marge);
    };
    o.cache = [&s](V3 p) { return CacheParRevolution(p.x, p.y, p.z, s); };
    o.intervalles = UnIntervalle(IntervalleCacheParRevolution, s);
    liste.push_back(o);
  }
  {
    TSphereSolid& s = Solide("S").sphere;
    PrepareSphere(*figure_, s);
    Occultant o;
    o.nom = "S";
    o.centre = k * c;
    o.rayon = 1.2 * k;
    o.oracle = [=](V3 p, double marge) {
      return Rayon(p, d, [&](V3 x) { return DistanceBoule(x, o.centre, o.rayon); }, o.centre, o.rayon, marge);
    };
    o.cache = [&s](V3 p) { return CacheParSphere(p.x, p.y, p.z, s); };
    o.intervalles = UnIntervalle(IntervalleCacheParSphere, s);
    liste.push_back(o);
  }
  {
    TCircleSolid& s = Solide("K").cercle;
    PrepareCercle(*figure_, s);
    // The disc as a polygon of many sides would round its edge; it is judged by its plane.
    const V3 n = Unit(Cross(q - c, r - c));
    Occultant o;
    o.nom = "K";
    o.centre = k * c;
    o.oracle = [=](V3 p, double marge) {
      const double cosinus = Dot(n, d);
      if (std::fabs(cosinus) < 1e-3) return Etat::kDouteux;
      double profondeur = Dot(n, p - k * c);
      const V3 passage = p - (profondeur / cosinus) * d;
      if (cosinus < 0) profondeur = -profondeur;
      const double rho = Len(passage - k * c);
      if (profondeur > marge || rho > 1.5 * k + marge) return Etat::kVisible;
      if (profondeur < -marge && rho < 1.5 * k - marge) return Etat::kCache;
      return Etat::kDouteux;
    };
    o.cache = [&s](V3 p) { return CacheParCercle(p.x, p.y, p.z, s); };
    o.intervalles = UnIntervalle(IntervalleCacheParCercle, s);
    liste.push_back(o);
  }
  for (const char* nom : {"F", "H", "O"}) {
    TNetSolid& s = Solide(nom).patron;
    PreparePatron(*figure_, s);
    Occultant o;
    o.nom = nom;
    o.marge = kMargePatron;
    o.centre = 0.5 * V3{k, k, k};
    if (s.ferme) {
      // The closed net is the unit cube.
      o.rayon = std::sqrt(3.0) / 2 * k;
      o.oracle = [=](V3 p, double marge) {
        const auto distance = [&](V3 x) {
          return std::max({-x.x, x.x - k, -x.y, x.y - k, -x.z, x.z - k});
        };
        return Rayon(p, d, distance, o.centre, o.rayon, marge);
      };
    } else {
      o.oracle = [&s, d, k](V3 p, double marge) {
        std::vector<Etat> etats;
        for (unsigned f = 1; f <= s.nbFaces; ++f) {
          const TNetFace& face = s.faces[f];
          std::vector<V3> sommets;
          for (unsigned i = 1; i <= face.nbCotes; ++i) sommets.push_back(k * Vers(s.sommets[face.sommetsFace[i]]));
          etats.push_back(Face(p, d, sommets, {face.a, face.b, face.c}, marge));
        }
        return Union(etats);
      };
    }
    o.cache = [&s](V3 p) { return CacheParPatron(p.x, p.y, p.z, s); };
    o.intervalles = [&s](THiddenIntervals& h) {
      std::vector<std::pair<double, double>> v;
      double t0 = 0, t1 = 0;
      if (s.nbPlansVue == 0) return v;
      if (s.ferme) {
        if (CoupeParPlansPatron(h, s, 1, s.nbPlansVue, t0, t1)) v.emplace_back(t0, t1);
        return v;
      }
      for (unsigned f = 1; f <= s.nbFaces; ++f) {
        const TNetFace& face = s.faces[f];
        if (!face.tranche && CoupeParPlansPatron(h, s, face.premierPlan, face.premierPlan + face.nbCotes, t0, t1))
          v.emplace_back(t0, t1);
      }
      return v;
    };
    liste.push_back(o);
  }
  return liste;
}

TEST_F(OracleDesSolidesRonds, PointsAndSegmentsAgreeWithTheLineOfSight) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kEssais = 12;
#else
  constexpr int kEssais = 60;
#endif
  std::mt19937 aleatoire(2301);
  std::uniform_real_distribution<double> u(-1, 1);
  const auto hasard = [&] { return V3{u(aleatoire), u(aleatoire), u(aleatoire)}; };
  // Points judged hidden and visible, by solid.
  std::map<std::string, std::pair<int, int>> juges;
  for (int essai = 0; essai < kEssais; ++essai) {
    const V3 a = 1.5 * hasard();
    V3 b = a + 2.5 * hasard();
    if (Len(b - a) < 0.5) b = a + V3{0, 0, 1};
    const V3 c = 1.5 * hasard();
    const V3 q = c + hasard(), r = c + hasard();
    Place("A", a);
    Place("B", b);
    Place("C", c);
    Place("Q", q);
    Place("R", r);
    Recalcule();
    // The view, by class of outline of the solids on [AB].
    const V3 axe = Unit(b - a);
    const V3 travers = Unit(Cross(axe, hasard()));
    const double cote = essai % 2 == 0 ? 1 : -1;
    double angle = 0;
    switch (essai / 2 % 6) {
      case 0: angle = std::acos(u(aleatoire)); break;  // any
      case 1: angle = 0; break;                          // end-on
      case 2: angle = 3.14159265358979 / 2; break;       // side-on
      case 3: angle = 0.25 * (u(aleatoire) + 1); break;  // the cone's apex within its base
      case 4: angle = 0.7 + 0.4 * (u(aleatoire) + 1); break;  // the apex outside
      default: angle = essai % 4 < 2 ? 1e-4 : 3.14159265358979 / 2 - 1e-4; break;  // nearly end-on or side-on
    }
    const V3 d = Unit(cote * std::cos(angle) * axe + std::sin(angle) * travers);
    Vue(d);
    for (Occultant& o : Occultants(a, b, c, q, r, d)) {
      SCOPED_TRACE(o.nom + " trial " + std::to_string(essai));
      const double etendue = 2.5 * kEchelle;
      const auto point = [&] { return o.centre + etendue * hasard(); };
      for (int i = 0; i < 150; ++i) {
        const V3 p = point();
        const Etat e = o.oracle(p, kMarge);
        if (e == Etat::kDouteux) continue;
        ++(e == Etat::kCache ? juges[o.nom].first : juges[o.nom].second);
        ASSERT_EQ(o.cache(p), e == Etat::kCache) << "point " << p.x << " " << p.y << " " << p.z;
      }
      for (int i = 0; i < 40; ++i) {
        const V3 p0 = point(), p1 = point();
        THiddenIntervals h;
        h.origine = {p0.x, p0.y, p0.z};
        h.direction = {p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
        const auto parts = o.intervalles(h);
        for (int j = 0; j <= 40; ++j) {
          const double t = j / 40.0;
          const Etat e = o.oracle(p0 + t * (p1 - p0), o.marge);
          if (e == Etat::kDouteux) continue;
          bool dedans = false;
          for (const auto& [t0, t1] : parts) dedans = dedans || (t >= t0 - 1e-9 && t <= t1 + 1e-9);
          ASSERT_EQ(dedans, e == Etat::kCache) << "segment " << i << " at " << t << " from " << p0.x << " " << p0.y
                                               << " " << p0.z << " to " << p1.x << " " << p1.y << " " << p1.z;
        }
      }
    }
  }
  // The random cases judge many points of each solid, hidden and visible alike.
  EXPECT_EQ(juges.size(), 8u);
  for (const auto& [nom, compte] : juges) {
    EXPECT_GT(compte.first, kEssais) << nom;
    EXPECT_GT(compte.second, kEssais) << nom;
  }
}

}  // namespace
}  // namespace trigonel

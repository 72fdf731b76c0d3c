// What discs, spheres, cylinders, cones, truncated cones and nets hide, each solid alone with
// its own view fields, against the half-line oracle: a point is hidden when the half-line
// from it towards the viewer meets the solid shrunk by a margin, visible when it misses the
// solid grown by it, and not judged in between. Random solids on random axes are seen from
// views set by hand in every class of outline: end-on, side-on, nearly so, and obliquely
// with the apex projecting inside or outside the large base circle, the large base in front
// or behind; random points about them, and segments sampled along their length.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "compute/recomputation.h"
#include "line_of_sight_oracle.h"
#include "record/object_entries.h"
#include "record/solid_slots.h"
#include "solid_figure_fixture.h"
#include "solids/round_solid_methods.h"

namespace trigonel {
namespace {

using namespace oracle;

enum class Etat { kCache, kVisible, kDouteux };

constexpr Reel6 kEchelle = 500;
// The margins in model units, wider than every kind's own: six, and thirteen for nets,
// whose segment cut ignores a plane along which it changes by less than ten units when two
// units behind it.
constexpr Reel6 kBandeModele = 6;
constexpr Reel6 kBandePatron = 13;

// One solid as the test sees it: its oracle, the engine's point test and hidden pieces.
struct Occultant {
  std::string nom;
  Rencontre rencontre;
  const TSolid* solide = nullptr;
  std::function<bool(const TVecteur3& p)> cache;
  std::function<std::vector<std::pair<Reel6, Reel6>>(THiddenIntervals&)> pieces;
  TVecteur3 centre;  // figure units, about which the points are drawn
  Reel6 bande = kBandeModele;
};

// The hidden pieces of a segment behind the solid alone, from its break list.
template <typename Solide>
std::function<std::vector<std::pair<Reel6, Reel6>>(THiddenIntervals&)> PiecesCachees(
    void (*decoupe)(THiddenIntervals&, Solide&), Solide& s) {
  return [decoupe, &s](THiddenIntervals& h) {
    h.ruptures[0] = 0;
    h.ruptures[1] = 1;
    h.nbRuptures = 1;
    h.premierCache = 0;
    decoupe(h, s);
    std::vector<std::pair<Reel6, Reel6>> v;
    for (unsigned k = 1; k <= h.nbRuptures; ++k)
      if ((k % 2 == 1) == (h.premierCache != 0)) v.emplace_back(h.ruptures[k - 1], h.ruptures[k]);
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
  void Place(const char* nom, const TVecteur3& p) {
    const TObjectEntry& e = figure_->EntreesObjets[DonneNumeroObjetNomme(nom, *figure_)];
    figure_->ValeursObjets[e.indiceReels] = p.x;
    figure_->ValeursObjets[e.indiceReels + 1] = p.y;
    figure_->ValeursObjets[e.indiceReels + 2] = p.z;
  }
  void Recalcule() {
    for (TNumeroObjet n = premierConstruit_; n <= figure_->nbObjets; ++n) RecalculeObjet(*figure_, n);
  }
  void Vue(const TVecteur3& d) {
    figure_->vue.directionsVue[0] = d.x;
    figure_->vue.directionsVue[1] = d.y;
    figure_->vue.directionsVue[2] = d.z;
    figure_->vue.echelleModele = kEchelle;
  }
  std::vector<Occultant> Occultants(const TVecteur3& c, const TVecteur3& q, const TVecteur3& r);

  TNumeroObjet premierConstruit_ = 0;
};

std::vector<Occultant> OracleDesSolidesRonds::Occultants(const TVecteur3& c, const TVecteur3& q,
                                                         const TVecteur3& r) {
  std::vector<Occultant> liste;
  for (const char* nom : {"Y", "N", "T"}) {
    TRevolutionSolid& s = Solide(nom).revolution;
    PrepareRevolution(*figure_, s);
    liste.push_back({nom, RencontreRevolution(1.5 / kEchelle), &Solide(nom),
                     [&s](const TVecteur3& p) { return CacheParRevolution(p.x, p.y, p.z, s); },
                     PiecesCachees(DecoupeParRevolution, s), 0.5 * (s.centre1 + s.centre2)});
  }
  TSphereSolid& sphere = Solide("S").sphere;
  PrepareSphere(*figure_, sphere);
  liste.push_back({"S", RencontreSphere(c, 1.2), &Solide("S"),
                   [&sphere](const TVecteur3& p) { return CacheParSphere(p.x, p.y, p.z, sphere); },
                   PiecesCachees(DecoupeParSphere, sphere), c});
  TCircleSolid& disque = Solide("K").cercle;
  PrepareCercle(*figure_, disque);
  TVecteur3 normale = Vectoriel(q - c, r - c);
  Normalise(normale);
  liste.push_back({"K", RencontreDisque(c, normale, 1.5), &Solide("K"),
                   [&disque](const TVecteur3& p) { return CacheParCercle(p.x, p.y, p.z, disque); },
                   PiecesCachees(DecoupeParCercle, disque), c});
  for (const char* nom : {"F", "H", "O"}) {
    TNetSolid& s = Solide(nom).patron;
    PreparePatron(*figure_, s);
    liste.push_back({nom, s.ferme ? RencontreConvexe(PlansCube()) : RencontrePatron(), &Solide(nom),
                     [&s](const TVecteur3& p) { return CacheParPatron(p.x, p.y, p.z, s); },
                     PiecesCachees(DecoupeParPatron, s), {0.5, 0.5, 0.5}, kBandePatron});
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
  std::uniform_real_distribution<Reel6> u(-1, 1);
  const auto hasard = [&] { return TVecteur3{u(aleatoire), u(aleatoire), u(aleatoire)}; };
  // Points judged hidden and visible, by solid.
  std::map<std::string, std::pair<int, int>> juges;
  for (int essai = 0; essai < kEssais; ++essai) {
    const TVecteur3 a = 1.5 * hasard();
    TVecteur3 b = a + 2.5 * hasard();
    if (Norme(b - a) < 0.5) b = a + TVecteur3{0, 0, 1};
    const TVecteur3 c = 1.5 * hasard();
    const TVecteur3 q = c + hasard(), r = c + hasard();
    Place("A", a);
    Place("B", b);
    Place("C", c);
    Place("Q", q);
    Place("R", r);
    Recalcule();
    // The view, by class of outline of the solids on [AB].
    TVecteur3 axe = b - a, travers = Vectoriel(axe, hasard());
    Normalise(axe);
    Normalise(travers);
    const Reel6 cote = essai % 2 == 0 ? 1 : -1, demiTour = std::acos(-1.0);
    Reel6 angle = 0;
    switch (essai / 2 % 6) {
      case 0: angle = std::acos(u(aleatoire)); break;                         // any
      case 1: angle = 0; break;                                                 // end-on
      case 2: angle = demiTour / 2; break;                                      // side-on
      case 3: angle = 0.25 * (u(aleatoire) + 1); break;                         // the apex within the base
      case 4: angle = 0.7 + 0.4 * (u(aleatoire) + 1); break;                    // the apex outside it
      default: angle = essai % 4 < 2 ? 1e-4 : demiTour / 2 - 1e-4; break;       // nearly end-on or side-on
    }
    TVecteur3 d = cote * std::cos(angle) * axe + std::sin(angle) * travers;
    Normalise(d);
    Vue(d);
    for (const Occultant& o : Occultants(c, q, r)) {
      SCOPED_TRACE(o.nom + " trial " + std::to_string(essai));
      const auto etat = [&](const TVecteur3& modele, Reel6 bande) {
        const TVecteur3 p = (1 / kEchelle) * modele;
        const Reel6 marge = bande / kEchelle;
        if (o.rencontre(p, d, -marge, *o.solide)) return Etat::kCache;
        return o.rencontre(p, d, marge, *o.solide) ? Etat::kDouteux : Etat::kVisible;
      };
      const auto point = [&] { return kEchelle * (o.centre + 2.5 * hasard()); };
      for (int i = 0; i < 150; ++i) {
        const TVecteur3 p = point();
        const Etat e = etat(p, kBandeModele);
        if (e == Etat::kDouteux) continue;
        ++(e == Etat::kCache ? juges[o.nom].first : juges[o.nom].second);
        ASSERT_EQ(o.cache(p), e == Etat::kCache) << "point " << p.x << " " << p.y << " " << p.z;
      }
      for (int i = 0; i < 40; ++i) {
        const TVecteur3 p0 = point(), p1 = point();
        THiddenIntervals h;
        h.origine = {p0.x, p0.y, p0.z};
        h.direction = {p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
        const auto pieces = o.pieces(h);
        for (int j = 0; j <= 40; ++j) {
          const Reel6 t = j / 40.0;
          const Etat e = etat(p0 + t * (p1 - p0), o.bande);
          if (e == Etat::kDouteux) continue;
          bool dedans = false;
          for (const auto& [t0, t1] : pieces) dedans = dedans || (t >= t0 - 1e-9 && t <= t1 + 1e-9);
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

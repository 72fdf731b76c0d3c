// A scene of filled solids seen in the figure's first view: a cube, a cone in front of its
// left part, a hatched sphere half behind its right part, a net opened halfway, and segments
// behind and between them; with the half-line oracle that judges what hides each stroke.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "drawn_figure_fixture.h"
#include "line_of_sight_oracle.h"
#include "record/solid_slots.h"

namespace trigonel::test {

using namespace oracle;
using namespace vecteurs;

inline constexpr unsigned kStyleOpaqueScene = 32;
inline constexpr unsigned kStyleNonDessineScene = 37;
inline constexpr unsigned kStyleDessineScene = 38;
// Figure units: twenty model units at the model scale of 640.
inline constexpr Reel6 kBande = 20.0 / 640;

struct Occultant {
  Rencontre rencontre;
  const TSolid* solide;
};

class SceneDeSolides : public FigureDessinee {
 protected:
  void SetUp() override {
    FigureDessinee::SetUp();
    const auto& r = f->vue.lignesEcran;
    droite_ = {r[0], r[1], r[2]};
    haut_ = {-r[3], -r[4], -r[5]};
    Normalise(droite_);
    Normalise(haut_);
    vue_ = VersObservateur();

    const std::vector<TVecteur3> cube = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                         {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    const char* noms = "ABCDEFGH";
    for (std::size_t i = 0; i < 8; ++i) P(std::string(1, noms[i]), cube[i]);
    Ligne("K polyèdre convexe de sommets ABCDEFGH");
    // A cube of side 1 to the right, whose net is opened halfway.
    const TVecteur3 decale = 4.2 * droite_ - 0.5 * haut_;
    for (std::size_t i = 0; i < 8; ++i) P("Q" + std::to_string(i + 1), decale + 0.5 * cube[i]);
    Ligne("Q polyèdre convexe de sommets Q1Q2Q3Q4Q5Q6Q7Q8");
    Ligne("Dessin de Q: non dessiné");
    Ligne("N patron du polyèdre Q, coefficient d'ouverture 0.5");
    // The cone stands up in front of the cube's left part.
    // Its apex leans towards the viewer, so that its base is seen from behind.
    P("S1", -1.4 * droite_ + 1.2 * haut_ + 3 * vue_);
    P("B1", -1.4 * droite_ - 1.2 * haut_ + 2 * vue_);
    Ligne("V cône de sommet S1 et de base de centre B1 et de rayon 0.7 (unité de longueur Uxyz)");
    // The sphere's left part lies behind the cube.
    centreSphere_ = 1.7 * droite_ + 0.4 * haut_ - 2.5 * vue_;
    P("O", centreSphere_);
    Ligne("S sphère de centre O et de rayon 0.9 (unité de longueur Uxyz)");
    Ligne("Dessin de S: hachures horizontales");
    // Behind everything, and between the cube and the cone.
    P("U1", -5 * droite_ - 3 * vue_);
    P("U2", 5.5 * droite_ - 3 * vue_);
    P("W1", -3 * droite_ - 0.6 * haut_ + 1.2 * vue_);
    P("W2", 2.5 * droite_ - 0.6 * haut_ + 1.2 * vue_);
    Ligne("Segment [U1U2]");
    Ligne("Segment [W1W2]");
    // The sphere is filled by its hatching.
    for (const char* s : {"K", "N", "V"}) AppliqueCodeStyle(kStyleOpaqueScene, f->EntreesObjets[N(s)].style);
  }

  void P(const std::string& nom, const TVecteur3& p) { Point(nom, p.x, p.y, p.z); }

  Occultant Occ(const std::string& nom) {
    const TSolid* s = LitSolide(*f, N(nom));
    EXPECT_NE(s, nullptr) << nom;
    if (nom == "K") return {RencontreConvexe(PlansCube2()), s};
    if (nom == "S") return {RencontreSphere(centreSphere_, 0.9), s};
    if (nom == "N") return {RencontrePatron(), s};
    return {RencontreRevolution(1.5 / 640), s};
  }
  // The cube [-1, 1]^3.
  static std::vector<Plan> PlansCube2() {
    return {{{-1, 0, 0}, -1}, {{1, 0, 0}, -1}, {{0, -1, 0}, -1}, {{0, 1, 0}, -1}, {{0, 0, -1}, -1}, {{0, 0, 1}, -1}};
  }
  std::vector<Occultant> Sauf(const std::string& nom) {
    std::vector<Occultant> o;
    for (const char* s : {"K", "N", "V", "S"})
      if (nom != s) o.push_back(Occ(s));
    return o;
  }

  // Judges one point (figure units) said hidden or not.
  void Juge(const TVecteur3& p, bool cache, const std::vector<Occultant>& occultants, const std::string& quoi) {
    bool surementCache = false, peutEtreCache = false;
    for (const Occultant& o : occultants) {
      surementCache = surementCache || o.rencontre(p, vue_, -kBande, *o.solide);
      peutEtreCache = peutEtreCache || o.rencontre(p, vue_, kBande, *o.solide);
    }
    if (surementCache != peutEtreCache) return;
    ++(surementCache ? caches_ : visibles_);
    if (cache == surementCache) return;
    if (fautes_++ == 0) {
      std::ostringstream o;
      o << quoi << " at (" << p.x << ", " << p.y << ", " << p.z << "): drawn " << (cache ? "hidden" : "visible");
      premiereFaute_ = o.str();
    }
  }

  TVecteur3 Figure(const TPointModele& m) const {
    const Reel6 e = f->vue.echelleModele;
    return {m.x / e, m.y / e, m.z / e};
  }
  Reel6 EcranX(const TVecteur3& p) const {
    const auto& r = f->vue.lignesEcran;
    const Reel6 e = f->vue.echelleModele;
    return e * (p.x * r[0] + p.y * r[1] + p.z * r[2]) + f->vue.origineX;
  }
  Reel6 EcranY(const TVecteur3& p) const {
    const auto& r = f->vue.lignesEcran;
    const Reel6 e = f->vue.echelleModele;
    return e * (p.x * r[3] + p.y * r[4] + p.z * r[5]) + f->vue.origineY;
  }

  // Each piece of a straight stroke AB, sampled at its quarters.
  void JugeTrait(const TPointModele& ma, const TPointModele& mb, const THiddenParts& parties,
                 const std::vector<Occultant>& occultants, const std::string& quoi) {
    const TVecteur3 a = Figure(ma), b = Figure(mb);
    const Reel6 ax = EcranX(a), ay = EcranY(a), dx = EcranX(b) - ax, dy = EcranY(b) - ay;
    const Reel6 l2 = dx * dx + dy * dy;
    if (l2 < 1) return;
    for (unsigned k = 0; k < parties.nbMorceaux; ++k) {
      const Reel6 t0 = ((parties.x[k] - ax) * dx + (parties.y[k] - ay) * dy) / l2;
      const Reel6 t1 = ((parties.x[k + 1] - ax) * dx + (parties.y[k + 1] - ay) * dy) / l2;
      if (std::fabs(t1 - t0) * std::sqrt(l2) < 4) continue;
      const bool cache = (parties.premierCache != 0) == (k % 2 == 0);
      for (const Reel6 q : {0.25, 0.5, 0.75}) {
        const Reel6 t = t0 + q * (t1 - t0);
        Juge(a + t * (b - a), cache, occultants, quoi);
      }
    }
  }
  // Every packed point of a polyline made from model points in the same order.
  void JugePoints(const TPointsModele& modele, const TPointsDessin& points, const std::vector<Occultant>& occultants,
                  const std::string& quoi) {
    ASSERT_EQ(points.nombre(), modele.nombre()) << quoi;
    for (std::size_t i = 0; i < points.nombre(); ++i) {
      const TLocusPoint& m = modele[i];
      Juge(Figure({m.x, m.y, m.z}), EstPointCache(points[i]), occultants, quoi);
    }
  }

  TVecteur3 droite_, haut_, vue_, centreSphere_;
  int caches_ = 0, visibles_ = 0, fautes_ = 0;
  std::string premiereFaute_;
};

}  // namespace trigonel::test

#include "solids/revolution_solid.h"

#include <cmath>
#include <utility>

#include "compute/construction_geometry.h"
#include "record/invalidity_reasons.h"
#include "compute/solid_services.h"
#include "compute/vector_algebra.h"
#include "solids/solid_table.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"

namespace trigonel {

namespace {

namespace c = constructions;

inline constexpr Reel6 kRayonMin = 1e-10;
inline constexpr Reel6 kHauteurMin = 1e-10;
inline constexpr Reel6 kEcartCylindre = 1e-6;
inline constexpr Reel6 kTolerance = 1e-6;
inline constexpr Reel6 kRapportCone = 1.000001;

TPointSolide EnPoint(const TVecteur3& v) { return {v.x, v.y, v.z}; }
TPointSolide Fois(Reel6 k, const TPointSolide& p) { return {k * p.x, k * p.y, k * p.z}; }
Reel6 Scalaire(const TPointSolide& a, const TPointSolide& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A failing check leaves the fields written so far and marks the object; a passing one
// leaves it valid.
bool Verifie(TFigure& figure, TNumeroObjet n, bool echec, std::uint16_t motif) {
  TObjectEntry& e = figure.EntreesObjets[n];
  e.nonvalide = echec ? 1 : 0;
  if (echec) e.motif = motif;
  return !echec;
}

}  // namespace

const TRevolutionSolid* LitRevolution(const TFigure& figure, TNumeroObjet objet) {
  const TSolid* s = LitSolide(figure, objet);
  return s != nullptr && s->genre == genre_solide::kRevolution ? &s->revolution : nullptr;
}

void CalculeSolideRevolution(TFigure& figure, TNumeroObjet n) {
  TSolid* solide = LitSolide(figure, n);
  if (solide == nullptr || solide->genre != genre_solide::kRevolution)
    return MarqueNonValide(figure, n, motif::kNonPrecise);
  TRevolutionSolid& s = solide->revolution;
  const TNumeroObjet p1 = LitParentObjet1(n, figure);
  const TNumeroObjet p2 = LitParentObjet2(n, figure);
  TPointSolide c1 = EnPoint(LitPointObjet(figure, p1));
  TPointSolide c2 = EnPoint(LitPointObjet(figure, p2));
  Reel6 r1 = LitReelObjet1(n, figure);
  Reel6 r2 = r1;
  switch (figure.EntreesObjets[n].construction) {
    case c::kTroncDeCone: r2 = LitReelObjet2(n, figure); break;
    case c::kCone:
      // The apex is the first parent, the base centre the second.
      std::swap(c1, c2);
      r2 = 0;
      break;
    case c::kCylindre: break;
    default: return MarqueNonValide(figure, n, motif::kNonPrecise);
  }
  const Reel6 facteur = LitFacteurUnite(n, figure);
  r1 *= facteur;
  r2 *= facteur;
  if (r2 > r1) {
    std::swap(r1, r2);
    std::swap(c1, c2);
  }
  s.centre1 = c1;
  s.centre2 = c2;
  s.rayon1 = r1;
  s.rayon2 = r2;
  if (!Verifie(figure, n, r1 < kRayonMin, motif::kRayonNonPositif)) return;
  s.estCone = std::fabs(r2) < kRayonMin ? 1 : 0;
  if (s.estCone) s.rayon2 = r2 = 0;
  if (!Verifie(figure, n, r2 < 0, motif::kRayonNonPositif)) return;
  s.axe = {c1.x - c2.x, c1.y - c2.y, c1.z - c2.z};
  const Reel6 h = CalculeNorme(s.axe.x, s.axe.y, s.axe.z);
  s.hauteur = h;
  if (!Verifie(figure, n, h < kHauteurMin, motif::kHauteurNonPositive)) return;
  s.estCylindre = r1 - r2 < kEcartCylindre ? 1 : 0;
  if (s.estCylindre || s.estCone) {
    if (s.estCylindre) s.rayon2 = r2 = r1;
    s.distanceSommet1 = h;
    s.distanceSommet2 = 0;
    s.sommet = c2;
  } else {
    s.distanceSommet2 = r2 * h / (r1 - r2);
    s.distanceSommet1 = h + s.distanceSommet2;
    const Reel6 k = s.distanceSommet1 / h;
    s.sommet = {c1.x + (c2.x - c1.x) * k, c1.y + (c2.y - c1.y) * k, c1.z + (c2.z - c1.z) * k};
  }
  s.rayon1Carre = r1 * r1;
  s.rayon2Carre = r2 * r2;
  s.axeUnitaire = Fois(1 / h, s.axe);
  const TPointSolide& u = s.axeUnitaire;
  s.constanteBase1 = -Scalaire(u, c1);
  CalculeVecteurOrthogonal(u.x, u.y, u.z, s.radialV.x, s.radialV.y, s.radialV.z);
  const TPointSolide& v = s.radialV;
  s.constanteV = -Scalaire(v, c1);
  s.rayonV1 = Fois(r1, v);
  s.rayonV2 = Fois(r2, v);
  CalculeProduitVectoriel(u.x, u.y, u.z, v.x, v.y, v.z, s.radialW.x, s.radialW.y, s.radialW.z);
  const TPointSolide& w = s.radialW;
  s.constanteW = -Scalaire(w, c2);
  s.rayonW1 = Fois(r1, w);
  s.rayonW2 = Fois(r2, w);
  if (!s.estCylindre) {
    const Reel6 grand = s.distanceSommet1;
    s.cosDemiAngle = grand / std::sqrt(grand * grand + s.rayon1Carre);
    s.cosCarreDemiAngle = s.cosDemiAngle * s.cosDemiAngle;
  }
}

bool InterieurRevolution(Reel6 x, Reel6 y, Reel6 z, const TRevolutionSolid& s) {
  const TPointSolide p{x, y, z};
  const Reel6 axial = Scalaire(s.axeUnitaire, p) + s.constanteBase1;
  if (axial > kTolerance || axial < -s.hauteur - kTolerance) return false;
  const TPointSolide d{x - s.centre1.x, y - s.centre1.y, z - s.centre1.z};
  const Reel6 distanceCarree = Scalaire(d, d) - axial * axial;
  if (s.estCylindre) {
    const Reel6 r = s.rayon1 + kTolerance;
    return distanceCarree < r * r;
  }
  const Reel6 rapport = axial / s.distanceSommet1 + kRapportCone;
  return distanceCarree < rapport * rapport * s.rayon1Carre;
}

Reel6 AireRevolution(const TRevolutionSolid& s) {
  if (s.estCylindre) return 2 * kPi * s.rayon1 * (s.rayon1 + s.hauteur);
  if (s.estCone) return kPi * s.rayon1 * (s.rayon1 + s.distanceSommet1 / s.cosDemiAngle);
  return kPi * (s.rayon1Carre + s.rayon2Carre) + kPi * (s.rayon1 + s.rayon2) * s.hauteur / s.cosDemiAngle;
}

Reel6 VolumeRevolution(const TRevolutionSolid& s) {
  if (s.estCylindre) return kPi * s.rayon1Carre * s.hauteur;
  if (s.estCone) return kPi * s.rayon1Carre * s.distanceSommet1 / 3;
  return kPi * (s.distanceSommet1 * s.rayon1Carre - s.distanceSommet2 * s.rayon2Carre) / 3;
}

}  // namespace trigonel

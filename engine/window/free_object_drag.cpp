/*
 * Moves a free point with the mouse while keeping it on its support. SaisitObjetLibre picks the
 * point, and PrepareDeplacement reduces its support to a screen line or a plane in space, kept in
 * the mouse state's TTravailDeplacement. Each PasDeDeplacementLibre turns the mouse position into
 * the point's stored values through NouvellesValeurs, writes them, recalculates what depends on
 * the point and redraws. A space point glued to another goes through ColleAuPoint first. A step
 * relies on the data prepared by a successful grab.
 */
#include "window/free_object_drag.h"

#include <algorithm>
#include <cmath>

#include "compute/construction_geometry.h"
#include "compute/numeric_helpers.h"
#include "compute/points_in_polygons.h"
#include "compute/vector_algebra.h"
#include "compute/vector_arithmetic.h"
#include "draw/drawable_table.h"
#include "draw/drawables.h"
#include "draw/redraw_paths.h"
#include "language/free_object_assignment.h"
#include "platform/cursor.h"
#include "platform/window.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "record/solid_slots.h"
#include "window/keyboard_piloting.h"
#include "window/mouse_state.h"

namespace trigonel {

namespace {

namespace c = constructions;
using namespace vecteurs;

// In pixels, like the next two.
constexpr Reel6 kDistanceSaisie = 20;
constexpr Reel6 kPointsSuperposes = 4;
constexpr Reel6 kSupportTropCourt = 10;
// Pixels per unit of the line's parameter: when both axes are at or below this, the line is seen
// end on and the mouse cannot tell its points apart.
constexpr Reel6 kDroiteDeBout = 1e-4;
constexpr Reel6 kComposanteNulle = 1e-6;
// Compared with the cosine between a plane's unit normal and the view direction: 0.01 means the
// plane is within about 0.6 degrees of being seen edge on.
constexpr Reel6 kPlanDeProfil = 0.01;
constexpr Reel6 kCoteMinimal = 1e-10;
constexpr Reel6 kDeuxPi = 2 * 3.14159265359;

TNumeroObjet P(const TFigure& f, TNumeroObjet n, unsigned j) { return LitParentObjet(j, n, f); }

// The drawn point of an object with a point drawable.
bool PointDessine(const TFigure& f, TNumeroObjet n, std::int16_t& x, std::int16_t& y) {
  const auto* p = CorpsDessin<TDessinPoint>(DessinObjet(f, n));
  if (p == nullptr) return false;
  x = p->x;
  y = p->y;
  return true;
}

// The two points are both drawn and closer than the distance.
bool DessinesProches(const TFigure& f, TNumeroObjet a, TNumeroObjet b, Reel6 distance) {
  std::int16_t xa = 0, ya = 0, xb = 0, yb = 0;
  return PointDessine(f, a, xa, ya) && PointDessine(f, b, xb, yb) && CalculeDistancePixels(xa, ya, xb, yb) < distance;
}

// The unit vector of the view that points at the viewer.
TVecteur3 DirectionVue(const TFigure& f) {
  const auto& d = f.vue.directionsVue;
  return {d[3], d[4], d[5]};
}

// Screen position of a point of space, unrounded.
void Ecran(const TFigure& f, const TVecteur3& p, Reel6& x, Reel6& y) {
  const auto& r = f.vue.lignesEcran;
  const Reel6 e = f.vue.echelleModele;
  x = f.vue.origineX + e * (r[0] * p.x + r[1] * p.y + r[2] * p.z);
  y = f.vue.origineY + e * (r[3] * p.x + r[4] * p.y + r[5] * p.z);
}

bool HorsDemiEtendue(const TFigure& f, const TVecteur3& p) {
  return EstHorsDemiEtendue(p.x, f) || EstHorsDemiEtendue(p.y, f) || EstHorsDemiEtendue(p.z, f);
}

// The screen point lies inside the drawing area, clear of its border and of the display zone.
bool DansZoneDessin(const TFigure& f, Reel6 x, Reel6 y) {
  return x >= 2 && x <= f.largeurLogique - 2 && y >= f.hauteurAffichages + 2 && y <= f.hauteurLogique - 2;
}

// Where the free values of a kind start among the object's values, and how many there are.
unsigned PremiereValeur(std::uint8_t code) { return code == c::kPointLibreEspace ? 1 : 4; }
// Values sit in consecutive slots: a space point uses 1 to 3, an integer-coordinate point 4 to 6,
// a point in a plane 4 and 5, and a point on a line, circle or arc only 4.
unsigned NombreValeurs(std::uint8_t code) {
  switch (code) {
    case c::kPointLibreEspace:
    case c::kPointLibreCoordonneesEntieres: return 3;
    case c::kPointLibreDansPlan:
    case c::kPointLibreDansPolygone:
    case c::kPointLibreSurSphere: return 2;
    default: return 1;
  }
}

// Entries beyond the kind's count stay 0, so two readings of the same object can be compared as
// whole arrays.
std::array<Reel6, 3> LitValeurs(const TFigure& f, TNumeroObjet n) {
  const std::uint8_t code = f.EntreesObjets[n].construction;
  std::array<Reel6, 3> v{};
  for (unsigned k = 0; k < NombreValeurs(code); ++k) v[k] = LitReelObjet(PremiereValeur(code) + k, n, f);
  return v;
}

void EcritValeurs(TFigure& f, TNumeroObjet n, const std::array<Reel6, 3>& v) {
  const std::uint8_t code = f.EntreesObjets[n].construction;
  for (unsigned k = 0; k < NombreValeurs(code); ++k) EcritReelObjet(f, n, PremiereValeur(code) + k, v[k]);
}

// Circles and arcs are not counted here: they are solved through their plane, not through a screen
// line.
bool EstSurLigne(std::uint8_t code) {
  return code == c::kPointLibreSurSegment || code == c::kPointLibreSurDemiDroite || code == c::kPointLibreSurDroite ||
         code == c::kPointLibreAbscisseEntiere;
}

// A point on a line: the support's screen data and the parameter bounds that keep the point
// inside the view's half-extent.
bool PrepareLigne(const TFigure& f, TTravailDeplacement& t) {
  const TNumeroObjet n = t.objet;
  t.origineLigne = LitPointObjet(f, P(f, n, 1));
  CalculeVecteurObjets(P(f, n, 1), P(f, n, 2), t.vecteurLigne.x, t.vecteurLigne.y, t.vecteurLigne.z, f);
  Ecran(f, t.origineLigne, t.ecranOrigineX, t.ecranOrigineY);
  Reel6 x1 = 0, y1 = 0;
  // Projecting the origin and the origin plus one vector gives the pixel travel for a parameter
  // step of 1, from which the mouse position is turned back into a parameter.
  Ecran(f, t.origineLigne + t.vecteurLigne, x1, y1);
  t.ecranParUniteX = x1 - t.ecranOrigineX;
  t.ecranParUniteY = y1 - t.ecranOrigineY;
  if (std::fabs(t.ecranParUniteX) <= kDroiteDeBout && std::fabs(t.ecranParUniteY) <= kDroiteDeBout) return false;
  // The axis with the larger travel is used, which gives the finer reading and keeps the divisor
  // away from 0. For a travel of (3, -40) pixels, y is chosen and one pixel is worth 1/40 of a
  // unit instead of 1/3.
  t.axeY = std::fabs(t.ecranParUniteY) > std::fabs(t.ecranParUniteX) ? 1 : 0;
  t.borneMin = -1e10;
  t.borneMax = 1e10;
  const Reel6 h = f.vue.demiEtendue;
  const Reel6 a[3] = {t.origineLigne.x, t.origineLigne.y, t.origineLigne.z};
  const Reel6 u[3] = {t.vecteurLigne.x, t.vecteurLigne.y, t.vecteurLigne.z};
  for (int i = 0; i < 3; ++i) {
    // A component this small means the line runs along the slab between -h and h on this axis, so
    // it sets no bound and must not be divided by.
    if (std::fabs(u[i]) <= kComposanteNulle) continue;
    // The parameters at which the line crosses -h and h. With h = 10, a = 2 and u = 4 they are -3
    // and 2; a negative u swaps them, hence the min and max below. The three axes together leave
    // the interval inside the cube.
    const Reel6 t1 = (-h - a[i]) / u[i], t2 = (h - a[i]) / u[i];
    t.borneMin = std::max(t.borneMin, std::min(t1, t2));
    t.borneMax = std::min(t.borneMax, std::max(t1, t2));
  }
  return true;
}

// The plane through the point perpendicular to the view.
void PlanFaceAuSpectateur(const TFigure& f, const TVecteur3& point, TTravailDeplacement& t) {
  // The plane is kept as normale . X = decalage, the form PointSousSouris solves.
  t.normale = DirectionVue(f);
  t.decalage = Scalaire(t.normale, point);
}

// A point in a plane: the plane's unit normal and constant (normal . X + d = 0).
bool PlanSupport(const TFigure& f, TNumeroObjet n, TVecteur3& normale, Reel6& d) {
  if (f.EntreesObjets[n].construction == c::kPointLibreDansPolygone) {
    const TConvexSolid* polygone = LitConvexe(f, P(f, n, 1));
    if (polygone == nullptr) return false;
    const TConvexFace& face = polygone->faces[1];
    normale = {face.a, face.b, face.c};
    d = face.d;
  } else {
    bool degenere = false;
    CalculeEquationPlan(P(f, n, 1), P(f, n, 2), P(f, n, 3), normale.x, normale.y, normale.z, d, degenere, f);
    if (degenere) return false;
  }
  const Reel6 norme = Norme(normale);
  if (norme < kCoteMinimal) return false;
  // Normal and constant are divided by the same length, so the plane stays the same: (0, 3, 4)
  // with d = 10 becomes (0, 0.6, 0.8) with d = 2.
  normale = (1 / norme) * normale;
  d /= norme;
  return true;
}

// False means the point cannot be grabbed in this view. Apart from the line kinds, the cases that
// succeed leave a plane in normale and decalage; circle, arc and sphere add the centre and radius
// used to bring the mouse point back onto the curve or surface.
bool PrepareDeplacement(const TFigure& f, TTravailDeplacement& t) {
  const TNumeroObjet n = t.objet;
  const std::uint8_t code = f.EntreesObjets[n].construction;
  const TVecteur3 point = LitPointObjet(f, n);
  const TVecteur3 vue = DirectionVue(f);
  t.support = P(f, n, 1);
  t.projectionPlan = 0;
  switch (code) {
    // A point in space has no support plane, so it slides parallel to the screen and keeps its
    // present depth.
    case c::kPointLibreEspace:
    case c::kPointLibreCoordonneesEntieres: PlanFaceAuSpectateur(f, point, t); return true;
    case c::kPointLibreSurSegment:
    case c::kPointLibreSurDemiDroite:
    case c::kPointLibreSurDroite:
    case c::kPointLibreAbscisseEntiere: return PrepareLigne(f, t);
    case c::kPointLibreSurCercle: {
      const TCercleSolide cercle = LitCercleSolide(f, t.support);
      // Seen edge on, the circle's plane has no usable intersection with the line of sight through
      // the mouse.
      if (std::fabs(Scalaire(cercle.normale, vue)) <= kPlanDeProfil) return false;
      t.normale = cercle.normale;
      t.decalage = Scalaire(cercle.normale, cercle.centre);
      t.centre = cercle.centre;
      t.rayon = cercle.rayon;
      t.base1 = cercle.e1;
      t.base2 = cercle.e2;
      return true;
    }
    case c::kPointLibreSurArc: {
      const TNumeroObjet arc = t.support;
      // The arc's reals are read as: centre from 1, normal from 4, radius at 7, starting point
      // from 8, angular width at 11. base1 runs from the centre to the start, so angle 0 is the
      // start; base2 has the same length because the normal is a unit vector at right angles to
      // it.
      TVecteur3 normale = LitTroisReels(f, arc, 4);
      if (!Normalise(normale) || std::fabs(Scalaire(normale, vue)) <= kPlanDeProfil) return false;
      t.centre = LitTroisReels(f, arc, 1);
      t.normale = normale;
      t.decalage = Scalaire(normale, t.centre);
      t.rayon = LitReelObjet(7, arc, f);
      t.base1 = LitTroisReels(f, arc, 8) - t.centre;
      t.base2 = Vectoriel(normale, t.base1);
      t.largeurArc = LitReelObjet(11, arc, f);
      return true;
    }
    case c::kPointLibreDansPlan:
    case c::kPointLibreDansPolygone: {
      TVecteur3 normale;
      Reel6 d = 0;
      if (!PlanSupport(f, n, normale, d)) return false;
      // A plane seen almost edge on cannot be hit by the line of sight, so the mouse is followed
      // in a plane facing the viewer and NouvellesValeurs projects the result onto the support.
      // pointPlan lies on the support: normal . (-d normal) + d = 0.
      if (std::fabs(Scalaire(normale, vue)) < kPlanDeProfil) {
        t.projectionPlan = 1;
        t.normalePlan = normale;
        t.pointPlan = (-d) * normale;
        PlanFaceAuSpectateur(f, point, t);
      } else {
        t.normale = normale;
        // The sign changes because PlanSupport uses normal . X + d = 0 while decalage stands on
        // the other side of the equation.
        t.decalage = -d;
      }
      return true;
    }
    case c::kPointLibreSurSphere: {
      const TSphereSolide sphere = LitSphereSolide(f, t.support);
      t.centre = sphere.centre;
      t.rayon = sphere.rayon;
      PlanFaceAuSpectateur(f, sphere.centre, t);
      // One outline position matches a near and a far point of the sphere, so the side is fixed at
      // the grab and kept for the whole drag. The small tolerance counts a point on the outline as
      // near.
      t.hemisphere = Scalaire(vue, point - sphere.centre) > -kComposanteNulle ? 1 : 0;
      return true;
    }
    default: return false;
  }
}

// The point of the constraint's plane whose screen image is the mouse.
bool PointSousSouris(const TFigure& f, const TTravailDeplacement& t, Reel6 mx, Reel6 my, TVecteur3& q) {
  const auto& r = f.vue.lignesEcran;
  const Reel6 e = f.vue.echelleModele;
  // Written as a negated comparison so that a NaN scale is refused along with 0.
  if (!(std::fabs(e) > 0)) return false;
  bool resolu = false;
  // Three linear equations in q: its screen x, its screen y, and the constraint plane. The
  // coefficients are passed column by column, and the system has no solution when the plane is
  // seen edge on.
  ResoutSysteme3x3(r[0], r[3], t.normale.x, r[1], r[4], t.normale.y, r[2], r[5], t.normale.z,
                   (mx - f.vue.origineX) / e, (my - f.vue.origineY) / e, t.decalage, q.x, q.y, q.z, resolu);
  return resolu;
}

// The angle of w about the centre in the basis of radius vectors, in [0, 2 pi).
Reel6 AngleDansBase(const TVecteur3& w, const TVecteur3& u, const TVecteur3& v) {
  // atan2 returns values from -pi to pi and the lower half is shifted up: -pi/2 becomes 3 pi/2.
  // The basis vectors have equal length, so they need no normalising here.
  Reel6 a = std::atan2(Scalaire(w, v), Scalaire(w, u));
  if (a < 0) a += kDeuxPi;
  return a;
}

// The new values of the grabbed object for the mouse at (mx, my); false when the step cannot
// be made.
bool NouvellesValeurs(TFigure& f, TTravailDeplacement& t, Reel6 mx, Reel6 my) {
  const TNumeroObjet n = t.objet;
  const std::uint8_t code = f.EntreesObjets[n].construction;
  auto& v = t.nouvelles;
  if (EstSurLigne(code)) {
    const Reel6 m = t.axeY ? my : mx;
    const Reel6 m0 = t.axeY ? t.ecranOrigineY : t.ecranOrigineX;
    const Reel6 s = t.axeY ? t.ecranParUniteY : t.ecranParUniteX;
    // With the origin at pixel 100 and 50 pixels per unit, a mouse at 175 gives 1.5; on a segment
    // the next line brings this back to 1, its second point.
    Reel6 p = std::clamp((m - m0) / s, t.borneMin, t.borneMax);
    if (code == c::kPointLibreSurSegment) p = std::clamp(p, 0.0, 1.0);
    if (code == c::kPointLibreSurDemiDroite) p = std::max(p, 0.0);
    // Rounding comes after the clamp and can step past it: a borneMax of 2.6 can give 3, which the
    // half-extent test below then refuses.
    if (code == c::kPointLibreAbscisseEntiere) p = Round(p);
    v[0] = p;
    return !HorsDemiEtendue(f, t.origineLigne + p * t.vecteurLigne);
  }
  TVecteur3 q;
  if (!PointSousSouris(f, t, mx, my, q)) return false;
  std::uint16_t erreur = 0;
  switch (code) {
    case c::kPointLibreEspace: v = {q.x, q.y, q.z}; break;
    case c::kPointLibreCoordonneesEntieres: {
      AffecteObjetLibre(f, n, q.x, q.y, q.z, v, erreur);
      // q is computed again from the values in v, so the closing half-extent test judges the point
      // that will be stored, not the raw mouse point.
      ConvertitRepereVersEspace(f, t.support, v[0], v[1], v[2], q.x, q.y, q.z);
      break;
    }
    case c::kPointLibreSurCercle:
    case c::kPointLibreSurArc: {
      const TVecteur3 w = q - t.centre;
      if (Norme(w) < kCoteMinimal) return false;
      // For an arc of width 2, an angle of 3 is 1 past the end but 3.28 short of a full turn back
      // to the start, so it becomes 2; an angle of 6 becomes 0.
      Reel6 a = AngleDansBase(w, t.base1, t.base2);
      if (code == c::kPointLibreSurArc) {
        // Past its end the point stays on the nearer end of the arc.
        if (a > t.largeurArc) a = a - t.largeurArc < kDeuxPi - a ? t.largeurArc : 0;
        // An arc stores the fraction of its width, from 0 to 1, while a circle stores the angle
        // itself. An arc of almost no width gets 0 to avoid the division.
        v[0] = t.largeurArc > kCoteMinimal ? a / t.largeurArc : 0;
      } else {
        v[0] = a;
      }
      q = t.centre + std::cos(a) * t.base1 + std::sin(a) * t.base2;
      break;
    }
    case c::kPointLibreDansPlan:
    case c::kPointLibreDansPolygone:
      // The distance to the support plane is taken off along its unit normal, which completes the
      // edge-on case set up in PrepareDeplacement.
      if (t.projectionPlan != 0) q = q - Scalaire(q - t.pointPlan, t.normalePlan) * t.normalePlan;
      if (code == c::kPointLibreDansPlan) {
        AffecteObjetLibre(f, n, q.x, q.y, q.z, v, erreur);
      } else {
        // Must come before the coordinates are computed, so that they are taken after the return
        // into the polygon.
        RameneDansPolygone(f, n, q.x, q.y, q.z);
        CalculeCoordonneesPolygone(f, n, q.x, q.y, q.z, v[0], v[1]);
      }
      break;
    case c::kPointLibreSurSphere: {
      const TVecteur3 w = q - t.centre;
      // w lies in the plane through the centre that faces the viewer, so r against the radius
      // tells whether the mouse is inside the sphere's outline.
      const Reel6 r = Norme(w);
      if (r >= t.rayon) {
        // Outside the outline: onto the outline.
        if (r < kCoteMinimal) return false;
        q = t.centre + (t.rayon / r) * w;
      } else {
        // Pythagoras gives the depth of the surface over that plane: radius 5 and r = 3 give h =
        // 4, added towards the viewer for the near side and away for the far side.
        const Reel6 h = std::sqrt(t.rayon * t.rayon - r * r);
        q = q + (t.hemisphere != 0 ? h : -h) * DirectionVue(f);
      }
      AffecteObjetLibre(f, n, q.x, q.y, q.z, v, erreur);
      break;
    }
    default: return false;
  }
  return erreur == 0 && !HorsDemiEtendue(f, q);
}

// A point in space that sticks to another point, after its move: onto its target when the
// target is valid and on the drawing area, else where it was when it sat on the target.
// True when it went onto the target (the step is then complete).
bool ColleAuPoint(TFigure& f, TMouseState& s, bool surCibleAvant, const std::array<Reel6, 3>& avant) {
  TTravailDeplacement& t = s.deplacement;
  const TNumeroObjet n = t.objet;
  const TNumeroObjet cible = f.EntreesObjets[n].collage;
  const TVecteur3 pointCible = LitPointObjet(f, cible);
  Reel6 xc = 0, yc = 0;
  Ecran(f, pointCible, xc, yc);
  if (f.EntreesObjets[cible].nonvalide != 0 || !DansZoneDessin(f, xc, yc) || HorsDemiEtendue(f, pointCible)) {
    // The point sat on its target and the target cannot be followed, so the written step is
    // undone. The caller then recalculates and redraws from the old values.
    if (surCibleAvant) EcritValeurs(f, n, avant);
    return false;
  }
  EcritPointObjet(f, n, pointCible);
  RecalculeObjetsLiesAuPilote(f);
  // Tested after the recalculation because the target may itself depend on the dragged point: the
  // move can invalidate it or carry it away. The mouse's values then go back in and the caller
  // finishes an ordinary step.
  if (f.EntreesObjets[cible].nonvalide != 0 || !SontConfondus(f, n, cible)) {
    EcritValeurs(f, n, t.nouvelles);
    return false;
  }
  const auto x = ArronditBorne(xc), y = ArronditBorne(yc);
  platform::Point ecran{x, y};
  // The pointer is moved onto the target so that it stays with the point after the jump.
  if (platform::ClientToScreen(s.fenetre, &ecran)) platform::SetCursorPos(ecran.x, ecran.y);
  TEnsemble deplaces;
  for (unsigned k = 1; k <= f.nbObjets; ++k)
    if (DependDuPilote(f.EntreesObjets[k])) deplaces.set(k);
  PropageCollages(f, deplaces);
  RedessineObjetsModifies(f);
  // The target's pixel becomes the reference position, so a step at that same pixel is ignored by
  // PasDeDeplacementLibre.
  s.xAppui = x;
  s.yAppui = y;
  t.precedentes = LitValeurs(f, n);
  EXPORTEMOUVEMENT(f, mouvement::kSouris);
  return true;
}

}  // namespace

TNumeroObjet ChoisitObjetLibreProche(const TFigure& f, std::int16_t x, std::int16_t y) {
  TNumeroObjet choisi = 0;
  std::int16_t xc = 0, yc = 0;
  Reel6 dc = 0;
  for (unsigned k = kPremierObjetUtilisateur; k <= f.nbObjets; ++k) {
    const auto n = static_cast<TNumeroObjet>(k);
    const TObjectEntry& e = f.EntreesObjets[k];
    std::int16_t xk = 0, yk = 0;
    if (!EstObjetLibre(e) || EstLibreBloque(e) || !PointDessine(f, n, xk, yk)) continue;
    const Reel6 d = CalculeDistancePixels(x, y, xk, yk);
    if (d >= kDistanceSaisie) continue;
    // A support drawn too short to tell its points apart.
    if (e.construction == c::kPointLibreSurSegment && DessinesProches(f, P(f, n, 1), P(f, n, 2), kSupportTropCourt))
      continue;
    if (e.construction == c::kPointLibreSurArc) {
      const TNumeroObjet arc = P(f, n, 1);
      if (DessinesProches(f, P(f, arc, 3), P(f, arc, 4), kSupportTropCourt)) continue;
    }
    // A later point drawn within 4 pixels of the current choice replaces it even when slightly
    // farther from the press: with the choice 5 pixels away, a later point 6 pixels away and 2
    // from the choice wins. Otherwise only a strictly nearer point does.
    if (choisi == 0 || CalculeDistancePixels(xc, yc, xk, yk) < kPointsSuperposes || d < dc) {
      choisi = n;
      xc = xk;
      yc = yk;
      dc = d;
    }
  }
  return choisi;
}

bool SaisitObjetLibre(TFigure& f, TMessageFenetre& message) {
  TMouseState* s = f.etatSouris.get();
  // No grab during a right-button gesture, nor once the current gesture has been accepted.
  if (s == nullptr || s->gesteDroit != 0 || s->accepte != 0) return false;
  // The cast to a signed 16-bit value keeps coordinates left of or above the window negative:
  // 0xFFFB becomes -5.
  const auto x = static_cast<std::int16_t>(message.lParam & 0xFFFF);
  const auto y = static_cast<std::int16_t>((message.lParam >> 16) & 0xFFFF);
  const TNumeroObjet n = ChoisitObjetLibreProche(f, x, y);
  if (n == 0) return false;
  TTravailDeplacement& t = s->deplacement;
  t = TTravailDeplacement{};
  t.objet = n;
  // Prepared before the cursor, the gesture flags and the active object change, so a refusal
  // leaves those as they were.
  t.possible = PrepareDeplacement(f, t) ? 1 : 0;
  if (t.possible == 0) return false;
  platform::SetCursor(s->curseurs[curseur::kPincee]);
  s->objetSaisi = 1;
  s->accepte = 1;
  ChoisitObjetPilote(f, n);
  std::int16_t xp = 0, yp = 0;
  PointDessine(f, n, xp, yp);
  // The gesture starts at the point's own pixel, not at the press, which may be almost 20 pixels
  // away. With the pointer moved there too, the point does not jump on the first step.
  s->xAppui = s->xCourant = xp;
  s->yAppui = s->yCourant = yp;
  platform::Point ecran{xp, yp};
  if (platform::ClientToScreen(s->fenetre, &ecran)) platform::SetCursorPos(ecran.x, ecran.y);
  t.precedentes = LitValeurs(f, n);
  return true;
}

void PasDeDeplacementLibre(TFigure& f) {
  TMouseState* s = f.etatSouris.get();
  if (s == nullptr || s->objetSaisi == 0) return;
  TTravailDeplacement& t = s->deplacement;
  const Reel6 mx = s->xCourant, my = s->yCourant;
  if (f.cadrageBloque != 0 && !DansZoneDessin(f, mx, my)) return;
  if (s->xCourant == s->xAppui && s->yCourant == s->yAppui) return;
  // Different mouse positions can give the same values, for example past the end of a segment or
  // between two integers; nothing is then recalculated or redrawn.
  if (!NouvellesValeurs(f, t, mx, my) || t.nouvelles == t.precedentes) return;

  const TNumeroObjet n = t.objet;
  const TObjectEntry& e = f.EntreesObjets[n];
  const bool colle = e.construction == c::kPointLibreEspace && e.collage != 0;
  // Both this test and the reading of avant must precede EcritValeurs, which overwrites the
  // position they describe.
  const bool surCibleAvant = colle && f.EntreesObjets[e.collage].nonvalide == 0 && SontConfondus(f, n, e.collage);
  const std::array<Reel6, 3> avant = LitValeurs(f, n);
  EcritValeurs(f, n, t.nouvelles);
  if (colle && ColleAuPoint(f, *s, surCibleAvant, avant)) return;
  RecalculeObjetsLiesAuPilote(f);
  RedessineObjetsModifies(f);
  // Read back from the object instead of copied from nouvelles, because ColleAuPoint may have
  // restored the old values.
  t.precedentes = LitValeurs(f, n);
  s->xAppui = s->xCourant;
  s->yAppui = s->yCourant;
  // The recalculation may have changed the support, so its origin, screen travel and bounds are
  // refreshed for the next step.
  if (EstSurLigne(e.construction)) PrepareLigne(f, t);
  EXPORTEMOUVEMENT(f, mouvement::kSouris);
}

}  // namespace trigonel

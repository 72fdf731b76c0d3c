// Nets of convex polyhedra: the net computed from its polyhedron at an opening coefficient,
// and what it hides in the current view (model units).

#include <cmath>

#include "compute/construction_geometry.h"
#include "compute/function_library.h"
#include "compute/solid_services.h"
#include "record/invalidity_reasons.h"
#include "record/object_entries.h"
#include "record/solid_slots.h"
#include "solids/convex_solid_methods.h"
#include "solids/hidden_parts.h"
#include "solids/round_solid_methods.h"
#include "solids/solid_point_arithmetic.h"

namespace trigonel {

namespace {

using namespace points_solides;

inline constexpr Reel6 kCosinusTranche = 1e-4;
// Once PreparePatron has scaled the planes, a point is behind one only at a value of -1 or less,
// so a point lying on a face (value 0) is not hidden by it.
inline constexpr Reel6 kMargePoint = -1.0;
// Taken off a side plane's constant: a point one model unit outside the side gets 1 - 2 = -1 and
// still passes the -1 test, so a face hides slightly past its own outline.
inline constexpr Reel6 kDecalageCotes = 2.0;
inline constexpr Reel6 kMargeSegment = -2.0;

// x -> L x + c, with the rows of L and c as the net face's placement stores them.
struct Placement {
  // The default must stay the identity, because CopiePolyedre and the root face in Deplie store a
  // default Placement to mean "not moved".
  Reel6 l[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Reel6 c[3] = {0, 0, 0};

  // For directions such as normals, which turn with a face but must not take its translation.
  TPointSolide Lineaire(const TPointSolide& p) const {
    return {l[0][0] * p.x + l[0][1] * p.y + l[0][2] * p.z, l[1][0] * p.x + l[1][1] * p.y + l[1][2] * p.z,
            l[2][0] * p.x + l[2][1] * p.y + l[2][2] * p.z};
  }
  TPointSolide Applique(const TPointSolide& p) const { return Lineaire(p) + TPointSolide{c[0], c[1], c[2]}; }
};

Placement LitPlacement(const std::array<Reel6, 12>& m) {
  Placement p;
  for (int i = 0; i < 3; ++i) {
    // Each group of four holds the translation first, then the row: m[4] is c[1], and m[5] to m[7]
    // are l[1][0] to l[1][2]. EcritPlacement has to keep the same order.
    p.c[i] = m[4 * i];
    for (int j = 0; j < 3; ++j) p.l[i][j] = m[4 * i + 1 + j];
  }
  return p;
}

void EcritPlacement(const Placement& p, std::array<Reel6, 12>& m) {
  for (int i = 0; i < 3; ++i) {
    m[4 * i] = p.c[i];
    for (int j = 0; j < 3; ++j) m[4 * i + 1 + j] = p.l[i][j];
  }
}

// The right-handed turn by the angle about the line through p along the unit vector u.
Placement Rotation(const TPointSolide& p, const TPointSolide& u, Reel6 angle) {
  // The matrix built from these is cos I + (1 - cos) u uT + sin [u]x, a rotation only when u has
  // length 1; Deplie normalises the hinge for that reason.
  const Reel6 co = std::cos(angle), si = std::sin(angle), un = 1 - co;
  const Reel6 v[3] = {u.x, u.y, u.z};
  // The cross-product matrix of u.
  const Reel6 croix[3][3] = {{0, -u.z, u.y}, {u.z, 0, -u.x}, {-u.y, u.x, 0}};
  Placement r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.l[i][j] = (i == j ? co : 0) + un * v[i] * v[j] + si * croix[i][j];
  // Chosen so that p stays in place, L p + c = p. For a quarter turn about the z direction through
  // (1, 0, 0), L p is (0, 1, 0) and c is (1, -1, 0).
  const TPointSolide c = p - r.Lineaire(p);
  r.c[0] = c.x;
  r.c[1] = c.y;
  r.c[2] = c.z;
  return r;
}

// a after b: b's turn first, then a's placement.
Placement Compose(const Placement& a, const Placement& b) {
  Placement r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) r.l[i][j] = a.l[i][0] * b.l[0][j] + a.l[i][1] * b.l[1][j] + a.l[i][2] * b.l[2][j];
    r.c[i] = a.l[i][0] * b.c[0] + a.l[i][1] * b.c[1] + a.l[i][2] * b.c[2] + a.c[i];
  }
  return r;
}

TPointSolide Normale(const TConvexFace& f) { return {f.a, f.b, f.c}; }
TPointSolide Normale(const TNetFace& f) { return {f.a, f.b, f.c}; }

// Used at coefficient 0, where the net is the polyhedron itself: numbering and shared edges are
// kept, so an edge still knows its two faces and the solid can be treated as convex.
void CopiePolyedre(const TConvexSolid& q, TNetSolid& s) {
  s.nbSommets = q.nbSommets;
  s.nbAretes = q.nbAretes;
  for (unsigned v = 1; v <= q.nbSommets; ++v) s.sommets[v] = q.sommets[v];
  for (unsigned e = 1; e <= q.nbAretes; ++e) s.aretes[e] = q.aretes[e];
  for (unsigned f = 1; f <= q.nbFaces; ++f) {
    const TConvexFace& qf = q.faces[f];
    TNetFace& nf = s.faces[f];
    nf.nbCotes = qf.nbCotes;
    nf.sommetsFace = qf.sommetsFace;
    nf.a = qf.a;
    nf.b = qf.b;
    nf.c = qf.c;
    nf.d = qf.d;
    nf.angle = 0;
    EcritPlacement(Placement{}, nf.matrice);
  }
}

// One more edge of the open net; false when the net already has as many as it can hold.
bool AjouteArete(TNetSolid& s, unsigned s1, unsigned s2, unsigned face) {
  // Both face fields start as the owning face, so a border edge can be read like a shared one;
  // Deplie replaces face2 when another face is hinged on the edge.
  if (s.nbAretes >= kAretesConvexeMax) return false;
  const auto octet = [](unsigned v) { return static_cast<std::uint8_t>(v); };
  s.aretes[++s.nbAretes] = {octet(s1), octet(s2), octet(face), octet(face), 0};
  return true;
}

// Unfolds every face about its hinge: placements, planes and the renumbered vertices and
// edges in face order. A face's parent has a smaller number, so its placement is known.
bool Deplie(const TConvexSolid& q, TNetSolid& s, std::uint16_t& motif) {
  const unsigned nf = q.nbFaces;
  for (unsigned e = 2; e <= nf; ++e) {
    TNetFace& f = s.faces[e];
    const TConvexFace& qf = q.faces[e];
    // The angle between the two normals is what lays the face flat against its parent's plane, and
    // the coefficient takes a share of it: normals at 90 degrees with coefficient 0.5 give a turn
    // of 45. The hinge has to be the side from vertex 1 to vertex 2 of the face.
    f.angle = CalculeArcCos(Scalaire(Normale(q.faces[qf.faceMere]), Normale(qf))) * s.coefficient;
    const TPointSolide& p = q.sommets[qf.sommetsFace[1]];
    const TPointSolide u = Unitaire(q.sommets[qf.sommetsFace[2]] - p);
    EcritPlacement(Rotation(p, u, f.angle), f.matrice);
  }
  EcritPlacement(Placement{}, s.faces[1].matrice);
  s.faces[1].angle = 0;
  // Each matrix so far turns its face about the hinge's place on the closed polyhedron. Applying
  // the parent's full placement afterwards carries the hinge and the turned face along; ascending
  // order ensures that the parent's matrix is already complete.
  for (unsigned e = 2; e <= nf; ++e) {
    TNetFace& f = s.faces[e];
    if (f.faceMere != 1)
      EcritPlacement(Compose(LitPlacement(s.faces[f.faceMere].matrice), LitPlacement(f.matrice)), f.matrice);
  }
  const TConvexFace& q1 = q.faces[1];
  TNetFace& f1 = s.faces[1];
  f1.a = q1.a;
  f1.b = q1.b;
  f1.c = q1.c;
  f1.d = q1.d;
  for (unsigned e = 2; e <= nf; ++e) {
    TNetFace& f = s.faces[e];
    // A normal takes only the linear part. The constant d has to wait until the hinge vertices are
    // placed, in the loop below.
    const TPointSolide n = LitPlacement(f.matrice).Lineaire(Normale(q.faces[e]));
    f.a = n.x;
    f.b = n.y;
    f.c = n.z;
  }
  s.nbSommets = 0;
  for (unsigned p = 1; p <= q1.nbCotes; ++p) {
    s.sommets[++s.nbSommets] = q.sommets[q1.sommetsFace[p]];
    f1.sommetsFace[p] = s.nbSommets;
  }
  // The first vertex is repeated after the last, so side p always runs from entry p to entry p + 1
  // without a wrap-around test.
  f1.sommetsFace[q1.nbCotes + 1u] = f1.sommetsFace[1];
  s.nbAretes = 0;
  for (unsigned p = 1; p <= q1.nbCotes; ++p) AjouteArete(s, f1.sommetsFace[p], f1.sommetsFace[p + 1], 1);
  for (unsigned e = 2; e <= nf; ++e) {
    TNetFace& f = s.faces[e];
    const TConvexFace& qf = q.faces[e];
    const TNetFace& mere = s.faces[f.faceMere];
    const unsigned n = f.nbCotes;
    // Parent and child run along the shared side in opposite directions, hence the exchange. On
    // side 4 of a square parent, the child's vertex 1 is entry 5 (the repeated first vertex) and
    // its vertex 2 is entry 4.
    f.sommetsFace[1] = mere.sommetsFace[f.coteMere + 1u];
    f.sommetsFace[2] = mere.sommetsFace[f.coteMere];
    f.d = -Scalaire(Normale(f), s.sommets[f.sommetsFace[1]]);
    for (unsigned a = 1; a <= s.nbAretes; ++a) {
      TConvexEdge& arete = s.aretes[a];
      // The parent stored this side in its own direction, which is the child's vertex 2 to vertex
      // 1, so the comparison is reversed. The edge becomes shared instead of being added twice.
      if (arete.sommet1 == f.sommetsFace[2] && arete.sommet2 == f.sommetsFace[1]) {
        arete.face2 = static_cast<std::uint8_t>(e);
        break;
      }
    }
    const Placement placement = LitPlacement(f.matrice);
    // The hinge supplies two vertices and one side; a face of n sides adds n - 2 vertices and n -
    // 1 edges. A cube's net thus ends with 4 + 5 * 2 = 14 vertices and 4 + 5 * 3 = 19 edges.
    for (unsigned p = 2; p + 1 <= n; ++p) {
      // Edges outnumber vertices all along (each face after the first adds one edge more
      // than vertices), so the edge limit is always reached first.
      if (s.nbSommets >= kSommetsConvexeMax) {
        motif = motif::kTropDeSommetsPatron;
        return false;
      }
      s.sommets[++s.nbSommets] = placement.Applique(q.sommets[qf.sommetsFace[p + 1]]);
      f.sommetsFace[p + 1] = s.nbSommets;
      if (!AjouteArete(s, f.sommetsFace[p], f.sommetsFace[p + 1], e)) {
        motif = motif::kTropDAretes;
        return false;
      }
    }
    f.sommetsFace[n + 1] = f.sommetsFace[1];
    if (!AjouteArete(s, f.sommetsFace[n], f.sommetsFace[1], e)) {
      motif = motif::kTropDAretes;
      return false;
    }
  }
  return true;
}

TViewPlane* NouveauPlan(TNetSolid& s) {
  if (s.nbPlansVue >= kPlansVuePatronMax) return nullptr;
  return &s.plansVue[++s.nbPlansVue];
}

void PosePlan(TViewPlane& plan, const TPointSolide& n, Reel6 d) { plan = {n.x, n.y, n.z, d}; }

Reel6 Valeur(const TViewPlane& p, Reel6 x, Reel6 y, Reel6 z) { return p.a * x + p.b * y + p.c * z + p.d; }

// The range is inclusive and cut at nbPlansVue. With no plane in it the answer is true, which is
// why CacheParPatron first turns away a net without planes.
bool DerrierePlans(const TNetSolid& s, unsigned premier, unsigned dernier, Reel6 x, Reel6 y, Reel6 z) {
  for (unsigned k = premier; k <= dernier && k <= s.nbPlansVue; ++k)
    if (Valeur(s.plansVue[k], x, y, z) > kMargePoint) return false;
  return true;
}

}  // namespace

void CalculePatron(TFigure& figure, TNumeroObjet n) {
  TSolid* solide = LitSolide(figure, n);
  const TConvexSolid* q = LitConvexe(figure, LitParentObjet1(n, figure));
  if (solide == nullptr || solide->genre != genre_solide::kPatron || q == nullptr)
    return MarqueNonValide(figure, n, motif::kNonPrecise);
  TNetSolid& s = solide->patron;
  s.coefficient = LitReelObjet1(n, figure);
  // Both flags need the exact value: 0.999 is neither open nor closed and goes through the general
  // unfolding and the face-by-face hiding.
  s.ouvert = s.coefficient == 1.0 ? 1 : 0;
  s.ferme = s.coefficient == 0.0 ? 1 : 0;
  s.nbFaces = q->nbFaces;
  s.centre = q->centre;
  // Both ways of building the net leave faceMere and coteMere alone, and Deplie reads them along
  // with nbCotes, so they have to be in place first.
  for (unsigned f = 1; f <= q->nbFaces; ++f) {
    s.faces[f].faceMere = q->faces[f].faceMere;
    s.faces[f].coteMere = q->faces[f].coteMere;
    s.faces[f].nbCotes = q->faces[f].nbCotes;
  }
  if (s.ferme) return CopiePolyedre(*q, s);
  std::uint16_t motif = 0;
  if (!Deplie(*q, s, motif)) MarqueNonValide(figure, n, motif);
}

// Has to run after CalculePatron and again when the view changes, before the two hiding functions,
// which read only the planes and flags left by it.
void PreparePatron(TFigure& figure, TNetSolid& s) {
  const TPointSolide v = DirectionProjection(figure);
  const Reel6 echelle = figure.vue.echelleModele;
  s.nbPlansVue = 0;
  for (unsigned f = 1; f <= s.nbFaces; ++f) {
    TNetFace& face = s.faces[f];
    const Reel6 dot = Scalaire(Normale(face), v);
    face.avant = dot > kCosinusTranche ? 1 : 0;
    face.tranche = std::fabs(dot) <= kCosinusTranche ? 1 : 0;
  }
  for (unsigned e = 1; e <= s.nbAretes; ++e) {
    TConvexEdge& a = s.aretes[e];
    // One front face is enough. On a border edge of an open net both fields name the same face, so
    // that face alone decides.
    a.vue = s.faces[a.face1].avant || s.faces[a.face2].avant ? 1 : 0;
  }
  if (s.ferme) {
    // As a convex solid: the front faces, then the silhouette edges turned away from the centre.
    for (unsigned f = 1; f <= s.nbFaces; ++f) {
      const TNetFace& face = s.faces[f];
      if (!face.avant) continue;
      if (TViewPlane* p = NouveauPlan(s)) PosePlan(*p, Normale(face), face.d);
    }
    for (unsigned e = 1; e <= s.nbAretes; ++e) {
      const TConvexEdge& a = s.aretes[e];
      // Only an edge between a front face and one that is not front belongs to the silhouette.
      // Together with the front faces these planes bound one convex region, so a hidden point must
      // be behind all of them.
      if (s.faces[a.face1].avant == s.faces[a.face2].avant) continue;
      TViewPlane plan;
      if (!PlanSilhouette(s.sommets[a.sommet1], s.sommets[a.sommet2], v, s.centre, plan)) continue;
      if (TViewPlane* p = NouveauPlan(s)) *p = plan;
    }
  } else if (!(s.ouvert && s.faces[1].tranche)) {
    // Each face seen from either side: its plane turned towards the viewer, then its side
    // planes pointing out of it, moved out by two model units.
    for (unsigned f = 1; f <= s.nbFaces; ++f) {
      // A fully open net seen edge-on does not get this far: its faces share one plane, so face 1
      // answers for them all, and with no planes it hides nothing.
      TNetFace& face = s.faces[f];
      if (face.tranche) continue;
      const Reel6 signe = face.avant ? 1 : -1;
      TViewPlane* plan = NouveauPlan(s);
      if (plan == nullptr) break;
      PosePlan(*plan, signe * Normale(face), signe * face.d);
      // The face's own plane and its nbCotes side planes lie in one run, which the hiding
      // functions rebuild from this index: a first square face takes planes 1 to 5, the next 6 to
      // 10.
      face.premierPlan = s.nbPlansVue;
      for (unsigned k = 1; k <= face.nbCotes; ++k) {
        const TPointSolide& pk = s.sommets[face.sommetsFace[k]];
        // The cross product with the view direction makes the side plane contain the line of
        // sight, so the region behind the face keeps its outline at any depth.
        const TPointSolide n = Unitaire(Vectoriel(s.sommets[face.sommetsFace[k + 1]] - pk, v));
        if (TViewPlane* p = NouveauPlan(s))
          PosePlan(*p, signe * n, signe * -Scalaire(n, pk) - kDecalageCotes / echelle);
      }
    }
  }
  // The planes were built in figure units. Scaling points by echelle leaves normals unchanged and
  // multiplies only d; that is why the side offset was divided by it above: at scale 50, 2 / 50 =
  // 0.04 becomes 2 again.
  for (unsigned k = 1; k <= s.nbPlansVue; ++k) s.plansVue[k].d *= echelle;
}

bool CacheParPatron(Reel6 x, Reel6 y, Reel6 z, TNetSolid& s) {
  if (s.nbPlansVue == 0) return false;
  if (s.ferme) return DerrierePlans(s, 1, s.nbPlansVue, x, y, z);
  for (unsigned f = 1; f <= s.nbFaces; ++f) {
    const TNetFace& face = s.faces[f];
    // An open net is a set of separate sheets, so being behind one face's run of planes is enough,
    // unlike the closed case, where a single run covers the whole solid.
    if (!face.tranche && DerrierePlans(s, face.premierPlan, face.premierPlan + face.nbCotes, x, y, z)) return true;
  }
  return false;
}

void DecoupeParPatron(THiddenIntervals& h, TNetSolid& s) {
  if (s.nbPlansVue == 0) return;
  const auto coupe = [&](unsigned premier, unsigned dernier) {
    // The cut leaves its result in h.tDebut and h.tFin, where AjouteIntervalleCache reads it, so
    // each cut has to be merged before the next one overwrites it. Two faces may hide 0.1 to 0.3
    // and 0.6 to 0.8, which no single interval could hold.
    if (!CoupeSegmentParPlans(h, s.plansVue, premier, dernier, kMargeSegment, h.tDebut, h.tFin) ||
        h.tDebut >= h.tFin)
      return;
    AjouteIntervalleCache(h);
  };
  if (s.ferme) return coupe(1, s.nbPlansVue);
  // Each face that is not seen edge-on hides its own part of the segment.
  for (unsigned f = 1; f <= s.nbFaces; ++f) {
    const TNetFace& face = s.faces[f];
    if (!face.tranche) coupe(face.premierPlan, face.premierPlan + face.nbCotes);
  }
}

}  // namespace trigonel

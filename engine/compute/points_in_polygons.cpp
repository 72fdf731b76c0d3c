/*
 * Keeps a free point inside a convex polygon, either from its two frame parameters or by a random
 * draw. CalculePointPolygone fetches the point's record and the polygon's solid, chooses between
 * the two ways, and writes the result to both the record and the object. The record also keeps the
 * frame, its inverse rows and the cumulated triangle areas between calls, with trianglesValides
 * telling whether the triangles can be reused. RameneDansPolygone and CalculeCoordonneesPolygone
 * read that stored frame, so the point must have been computed before they are called. Records sit
 * in table slots numbered from 1, and 0 stands for no slot.
 */
#include "compute/points_in_polygons.h"

#include <cmath>

#include "common/random.h"
#include "compute/construction_geometry.h"
#include "record/invalidity_reasons.h"
#include "compute/vector_algebra.h"
#include "record/solid_slots.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"

namespace trigonel {

// The loops and range tests below use the first constant; changing one of the two alone stops the
// build.
static_assert(kSlotsPointsPolygone == kPointsPolygoneMax);

namespace {

// A point less than this beyond a side plane counts as inside, so rounding on an edge does not
// move it.
inline constexpr Reel6 kToleranceCote = 1e-6;

TPointSolide Plus(const TPointSolide& a, const TPointSolide& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
TPointSolide Moins(const TPointSolide& a, const TPointSolide& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
TPointSolide Fois(Reel6 k, const TPointSolide& a) { return {k * a.x, k * a.y, k * a.z}; }
Reel6 Applique(const TLigneRepere& l, const TPointSolide& p) { return l.a * p.x + l.b * p.y + l.c * p.z + l.d; }

// Vertex j of the polygon, in the order of its first face.
const TPointSolide& Sommet(const TConvexSolid& s, unsigned j) { return s.sommets[s.faces[1].sommetsFace[j]]; }

// The rows that give (u, v) from a point of the plane, inverted on the coordinate pair
// across which the plane is widest.
void InverseRepere(TPointInPolygon& r) {
  // The coordinate with the largest normal component is dropped, which keeps the determinant d as
  // far from zero as the plane allows. A normal of (0,0,1) keeps x and y.
  const Reel6 nx = std::fabs(r.normale.x), ny = std::fabs(r.normale.y), nz = std::fabs(r.normale.z);
  // Coordinates p and r of the pair, as indices 0 x, 1 y, 2 z.
  int ip = 1, ir = 2;
  if (nz > nx && nz > ny) {
    ip = 0, ir = 1;
  } else if (ny > nx) {
    ip = 0, ir = 2;
  }
  auto c = [](const TPointSolide& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; };
  const Reel6 e1p = c(r.e1, ip), e1r = c(r.e1, ir), e2p = c(r.e2, ip), e2r = c(r.e2, ir);
  const Reel6 op = c(r.origine, ip), orr = c(r.origine, ir);
  // ConstruitRepere refuses aligned vertices before coming here; otherwise d could be zero and the
  // rows below would divide by it.
  const Reel6 d = e1p * e2r - e1r * e2p;
  auto ligne = [&](Reel6 cp, Reel6 cr, Reel6 constante) {
    TLigneRepere l;
    Reel6* coefficients[3] = {&l.a, &l.b, &l.c};
    *coefficients[ip] = cp;
    *coefficients[ir] = cr;
    l.d = constante;
    return l;
  };
  // Cramer's rule for point = origin + u e1 + v e2 on the two kept coordinates. With origin (1,1),
  // e1 = (2,0) and e2 = (0,4), d is 8, u = 0.5 p - 0.5 and v = 0.25 r - 0.25, so (3,5) gives
  // (1,1).
  r.ligneU = ligne(e2r / d, -e2p / d, (e2p * orr - op * e2r) / d);
  r.ligneV = ligne(-e1r / d, e1p / d, (e1r * op - e1p * orr) / d);
}

// False when the first, second and last vertices are aligned: the frame has no inverse.
bool ConstruitRepere(TPointInPolygon& r, const TConvexSolid& s) {
  const TConvexFace& face = s.faces[1];
  const unsigned n = face.nbCotes;
  if (n < 3 || n > kCotesFaceMax) return false;
  r.nbCotes = static_cast<std::uint8_t>(n);
  r.normale = {face.a, face.b, face.c};
  r.constante = face.d;
  // The origin is vertex 1, e1 leads to vertex 2 and e2 to the last vertex. Parameters are
  // therefore relative to the polygon and follow it when it is deformed.
  r.origine = Sommet(s, 1);
  r.e1 = Moins(Sommet(s, 2), r.origine);
  r.e2 = Moins(Sommet(s, n), r.origine);
  TPointSolide m;
  CalculeProduitVectoriel(r.e1.x, r.e1.y, r.e1.z, r.e2.x, r.e2.y, r.e2.z, m.x, m.y, m.z);
  if (CalculeNorme(m.x, m.y, m.z) < SeuilNul) return false;
  InverseRepere(r);
  return true;
}

// A record that never had a frame builds one first.
bool ConstruitTriangles(TPointInPolygon& r, const TConvexSolid& s) {
  if ((s.agitation || r.nbCotes < 3) && !ConstruitRepere(r, s)) return false;
  const unsigned n = r.nbCotes;
  // The fan triangles are numbered 2 to m, triangle k joining vertices 1, k and k + 1. A pentagon
  // gives m = 4 and triangles 2, 3 and 4, so nbTriangles holds the last index and not the count.
  const unsigned m = n - 1;
  r.nbTriangles = static_cast<std::uint8_t>(m);
  // Vertices 2 and n are the ends of e1 and e2, so their parameters are known exactly without the
  // inverse rows.
  r.sommetsU[2] = 1, r.sommetsV[2] = 0;
  r.sommetsU[n] = 0, r.sommetsV[n] = 1;
  for (unsigned j = 3; j + 1 <= n; ++j) {
    r.sommetsU[j] = Applique(r.ligneU, Sommet(s, j));
    r.sommetsV[j] = Applique(r.ligneV, Sommet(s, j));
  }
  Reel6 total = 0;
  const TPointSolide& premier = Sommet(s, 1);
  r.travail2 = Moins(Sommet(s, 2), premier);
  for (unsigned k = 2; k <= m; ++k) {
    r.travail1 = r.travail2;
    r.travail2 = Moins(Sommet(s, k + 1), premier);
    TPointSolide w;
    CalculeProduitVectoriel(r.travail1.x, r.travail1.y, r.travail1.z, r.travail2.x, r.travail2.y, r.travail2.z, w.x,
                            w.y, w.z);
    // The norm is twice the triangle's area; the factor disappears when the running totals are
    // divided by the final one.
    total += CalculeNorme(w.x, w.y, w.z);
    r.fractions[k] = total;
  }
  r.aireTotale = total;
  // Turns the running totals into cumulated shares: areas 1 and 3 give 0.25 and 1. A null total
  // gives 1 everywhere, so the draw stops at triangle 2.
  for (unsigned k = 2; k <= m; ++k) r.fractions[k] = total > 0 ? r.fractions[k] / total : 1;
  r.trianglesValides = 1;
  return true;
}

// Writes the record and the object together, so that values 4 and 5, from which the next
// computation starts, match the position.
void EcritPoint(TFigure& figure, TNumeroObjet n, TPointInPolygon& r, const TPointSolide& p, Reel6 u, Reel6 v) {
  r.point = p;
  r.u = u;
  r.v = v;
  EcritPointObjet(figure, n, {p.x, p.y, p.z});
  EcritReelObjet(figure, n, 4, u);
  EcritReelObjet(figure, n, 5, v);
}

// A point uniformly distributed in the polygon: a fan triangle chosen in proportion to its
// area, then a uniform point of that triangle.
void PlaceAuHasard(TFigure& figure, TNumeroObjet n, TPointInPolygon& r, const TConvexSolid& s) {
  if (!r.trianglesValides && !ConstruitTriangles(r, s)) return MarqueNonValide(figure, n, motif::kSommetsAlignes);
  const unsigned m = r.nbTriangles;
  // The first triangle whose cumulated share reaches the draw is taken: with shares 0.25 and 1, a
  // draw of 0.6 selects k = 3. The search stops at m even if rounding leaves the last share below
  // the draw.
  const Reel6 tirage = common::ReelAleatoire();
  unsigned k = 2;
  while (k < m && r.fractions[k] < tirage) ++k;
  r.triangleCourant = static_cast<std::uint8_t>(k);
  Reel6 a = common::ReelAleatoire();
  Reel6 b = common::ReelAleatoire();
  // The pair covers a parallelogram, and its far half is folded back onto the triangle, which
  // keeps the draw uniform: (0.8, 0.6) becomes (0.2, 0.4).
  if (a + b > 1) a = 1 - a, b = 1 - b;
  r.fractions[0] = a;
  r.fractions[1] = b;
  const Reel6 u = a * r.sommetsU[k] + b * r.sommetsU[k + 1];
  const Reel6 v = a * r.sommetsV[k] + b * r.sommetsV[k + 1];
  EcritPoint(figure, n, r, Plus(r.origine, Plus(Fois(u, r.e1), Fois(v, r.e2))), u, v);
}

void RameneDansConvexe(const TConvexSolid& s, unsigned nbCotes, Reel6& x, Reel6& y, Reel6& z) {
  const TPointSolide& g = s.centre;
  for (unsigned i = 1; i <= nbCotes && i + 2 <= kFacesConvexeMax; ++i) {
    // The side planes start at face 3 of the solid, and a positive value lies outside.
    const TConvexFace& plan = s.faces[i + 2];
    const Reel6 cote = plan.a * x + plan.b * y + plan.c * z + plan.d;
    if (cote < kToleranceCote) continue;
    // q is how far inside the plane the centroid lies, so the weighted mean falls exactly on the
    // plane. With cote = 1 and q = 3 the point goes a quarter of the way to the centroid. A later
    // pull cannot take it back across a side already satisfied, since it heads for a point inside
    // all of them.
    const Reel6 q = -(plan.a * g.x + plan.b * g.y + plan.c * g.z + plan.d);
    x = (q * x + cote * g.x) / (q + cote);
    y = (q * y + cote * g.y) / (q + cote);
    z = (q * z + cote * g.z) / (q + cote);
  }
}

}  // namespace

void CreeTablePointsPolygone(TBloc<TPointInPolygonTable>& table) { table.cree(); }

void LibereTablePointsPolygone(TBloc<TPointInPolygonTable>& table) { table.libere(); }

void CopieTablePointsPolygone(const TBloc<TPointInPolygonTable>& source, TBloc<TPointInPolygonTable>& destination) {
  if (!source || !destination) return;
  for (std::size_t slot = 1; slot <= kSlotsPointsPolygone; ++slot) {
    TBloc<TPointInPolygon>& d = (*destination)[slot];
    d.libere();
    if (const TBloc<TPointInPolygon>& s = (*source)[slot]) d.cree() = *s;
  }
}

unsigned AjoutePointPolygone(TFigure& figure, std::uint8_t genre) {
  if (!figure.tablePointsPolygone) return 0;
  TPointInPolygonTable& table = *figure.tablePointsPolygone;
  for (unsigned slot = 1; slot <= kSlotsPointsPolygone; ++slot) {
    if (table[slot]) continue;
    TPointInPolygon& r = table[slot].cree();
    r.genre = genre;
    // Makes the first random draw build the triangles.
    r.trianglesValides = 0;
    return slot;
  }
  return 0;
}

void LiberePointPolygone(TFigure& figure, unsigned slot) {
  if (!figure.tablePointsPolygone || slot < 1 || slot > kSlotsPointsPolygone) return;
  (*figure.tablePointsPolygone)[slot].libere();
}

const TPointInPolygon* LitPointPolygone(const TFigure& figure, TNumeroObjet n) {
  if (!figure.tablePointsPolygone) return nullptr;
  const unsigned slot = figure.EntreesObjets[n].solide;
  if (slot < 1 || slot > kSlotsPointsPolygone) return nullptr;
  return (*figure.tablePointsPolygone)[slot].get();
}

TPointInPolygon* LitPointPolygone(TFigure& figure, TNumeroObjet n) {
  return const_cast<TPointInPolygon*>(LitPointPolygone(static_cast<const TFigure&>(figure), n));
}

void CalculePointPolygone(TFigure& figure, TNumeroObjet n) {
  TPointInPolygon* r = LitPointPolygone(figure, n);
  const TConvexSolid* s = LitConvexe(figure, LitParentObjet1(n, figure));
  // Every point in a polygon is created with its record, and every polygon with its own.
  if (r == nullptr || s == nullptr) return MarqueNonValide(figure, n, motif::kNonPrecise);
  // A polygon that has moved makes the stored areas and vertex parameters stale, so this must come
  // before the random branch.
  if (s->agitation) r->trianglesValides = 0;
  if (figure.miseAJourRestreinte && !figure.calculLieuEnCours && figure.objetsMisAJour.test(n))
    return PlaceAuHasard(figure, n, *r, *s);
  if (!figure.calculLieuEnCours) r->trianglesValides = 0;
  // The frame is rebuilt on this path before the parameters are used, so old u and v are read
  // against the polygon's present shape.
  if (!ConstruitRepere(*r, *s)) return MarqueNonValide(figure, n, motif::kSommetsAlignes);
  const Reel6 u0 = LitReelObjet4(n, figure), v0 = LitReelObjet5(n, figure);
  TPointSolide p = Plus(r->origine, Plus(Fois(u0, r->e1), Fois(v0, r->e2)));
  RameneDansConvexe(*s, r->nbCotes, p.x, p.y, p.z);
  // The parameters are worked out again from the corrected position; keeping u0 and v0 would leave
  // them outside the polygon whenever the point was pulled back.
  EcritPoint(figure, n, *r, p, Applique(r->ligneU, p), Applique(r->ligneV, p));
}

void RameneDansPolygone(const TFigure& figure, TNumeroObjet n, Reel6& x, Reel6& y, Reel6& z) {
  const TPointInPolygon* r = LitPointPolygone(figure, n);
  const TConvexSolid* s = LitConvexe(figure, LitParentObjet1(n, figure));
  if (r == nullptr || s == nullptr) return;
  RameneDansConvexe(*s, r->nbCotes, x, y, z);
}

void CalculeCoordonneesPolygone(const TFigure& figure, TNumeroObjet n, Reel6 x, Reel6 y, Reel6 z, Reel6& u,
                                Reel6& v) {
  const TPointInPolygon* r = LitPointPolygone(figure, n);
  if (r == nullptr) return;
  // x, y and z are local copies here, so the caller's point stays where it was.
  RameneDansPolygone(figure, n, x, y, z);
  u = Applique(r->ligneU, {x, y, z});
  v = Applique(r->ligneV, {x, y, z});
}

}  // namespace trigonel

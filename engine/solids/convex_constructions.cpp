// The computation of polyhedra and polygons: each construction fills the vertex list of the
// object's convex record from its parents, then the hull builder makes faces and edges of it.

#include <cmath>
#include <memory>
#include <string>

#include "compute/construction_geometry.h"
#include "record/invalidity_reasons.h"
#include "record/message_parameters.h"
#include "compute/object_computation.h"
#include "compute/solid_services.h"
#include "compute/vector_algebra.h"
#include "solids/convex_hull.h"
#include "solids/solid_table.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"

namespace trigonel {

namespace {

namespace c = constructions;

inline constexpr Reel6 kToleranceCoupe = 1e-6;
inline constexpr Reel6 kToleranceCotes = 1e-6;
inline constexpr unsigned kCotesRegulierMin = 3;
// A prism of 40 sides takes 80 vertices, which Regulier writes without the check in Ajoute, so
// kSommetsConvexeMax must stay at least twice this bound.
inline constexpr unsigned kCotesRegulierMax = 40;

struct TPlan {
  Reel6 a = 0, b = 0, c = 0, d = 0;
  Reel6 Valeur(const TPointSolide& p) const { return a * p.x + b * p.y + c * p.z + d; }
};

TPointSolide EnPoint(const TVecteur3& v) { return {v.x, v.y, v.z}; }

// What one construction does to the object: fills the record, or marks the object invalid.
class Construction {
 public:
  Construction(TFigure& f, TNumeroObjet n, TConvexSolid& s) : f_(f), n_(n), s_(s) {}

  TNumeroObjet Parent(unsigned j) const { return LitParentObjet(j, n_, f_); }
  const TConvexSolid* Source(unsigned j) const { return LitConvexe(f_, Parent(j)); }
  // Returns false so that a step can mark the object and stop in one statement; CalculeSolide then
  // leaves the hull builder out.
  bool Echoue(std::uint16_t motif) const {
    MarqueNonValide(f_, n_, motif);
    return false;
  }
  // Vertices are numbered from 1, so the count goes up before the write. A step that uses this
  // must first reset nbSommets, or the points land after those of the previous computation.
  bool Ajoute(const TPointSolide& p) {
    if (s_.nbSommets >= kSommetsConvexeMax) return Echoue(motif::kTropDeSommets);
    s_.sommets[++s_.nbSommets] = p;
    return true;
  }
  // The plane through three consecutive parents, j to j + 2; false when they do not define one.
  bool Plan(unsigned j, TPlan& plan) const {
    bool degenere = false;
    CalculeEquationPlan(Parent(j), Parent(j + 1), Parent(j + 2), plan.a, plan.b, plan.c, plan.d, degenere, f_);
    return !degenere;
  }

  // Where the edge p1 p2 meets the plane, each end weighted by the other end's distance. With fa =
  // -1 and fb = 3 the result is (3 p1 + p2) / 4, a quarter of the way from p1. The values must
  // have opposite signs and not both be zero.
  static TPointSolide Coupe(const TPointSolide& p1, const TPointSolide& p2, Reel6 fa, Reel6 fb) {
    fa = std::fabs(fa);
    fb = std::fabs(fb);
    const Reel6 t = fa + fb;
    return {(p2.x * fa + p1.x * fb) / t, (p2.y * fa + p1.y * fb) / t, (p2.z * fa + p1.z * fb) / t};
  }

  // Parent 1 is the solid to cut and parents 2 to 4 give the plane. The section's vertices are
  // collected in no particular order around it; the hull builder orders them afterwards.
  bool SectionParPlan() {
    TPlan plan;
    if (!Plan(2, plan)) return Echoue(motif::kPlanNonValide);
    const TConvexSolid* src = Source(1);
    if (src == nullptr) return Echoue(motif::kNonPrecise);
    s_.nbSommets = 0;
    TEnsembleSommets surPlan;
    for (unsigned v = 1; v <= src->nbSommets; ++v)
      if (std::fabs(plan.Valeur(src->sommets[v])) < kToleranceCoupe) {
        surPlan.set(v);
        if (!Ajoute(src->sommets[v])) return false;
      }
    for (unsigned e = 1; e <= src->nbAretes; ++e) {
      const TConvexEdge& arete = src->aretes[e];
      // An end on the plane is already in the record, so cutting this edge would add the same
      // point again. It also keeps both distances at 1e-6 or more, so Coupe never divides by zero.
      if (surPlan.test(arete.sommet1) || surPlan.test(arete.sommet2)) continue;
      const Reel6 fa = plan.Valeur(src->sommets[arete.sommet1]), fb = plan.Valeur(src->sommets[arete.sommet2]);
      if (fa * fb <= 0 && !Ajoute(Coupe(src->sommets[arete.sommet1], src->sommets[arete.sommet2], fa, fb)))
        return false;
    }
    // A plane that misses the solid, or touches it at one vertex or along one edge, gives 0, 1 or
    // 2 points.
    if (s_.nbSommets < 3) return Echoue(motif::kPolyedrePlanNonSecants);
    return true;
  }

  // Keeps the part of src on the negative side of the plane in the record; the reason
  // is the one for an empty part.
  bool GardeCote(const TConvexSolid& src, const TPlan& plan, std::uint16_t vide, bool& coupe) {
    // The record is overwritten from here on, so src must be another record than s_.
    s_.nbSommets = 0;
    // Set by a vertex clearly on the negative side. A solid that merely touches the plane keeps
    // some vertices but has no part there, and counts as empty.
    bool garde = false;
    coupe = false;
    for (unsigned v = 1; v <= src.nbSommets; ++v) {
      const Reel6 valeur = plan.Valeur(src.sommets[v]);
      // A value of 2e-6 drops the vertex, 0 keeps it, and -2e-6 keeps it and sets garde.
      if (valeur >= kToleranceCoupe) {
        coupe = true;
        continue;
      }
      if (valeur <= -kToleranceCoupe) garde = true;
      if (!Ajoute(src.sommets[v])) return false;
    }
    if (!garde) return Echoue(vide);
    // Nothing was dropped, so the record holds the vertices of src in the same order and no edge
    // crosses the plane.
    if (!coupe) return true;
    for (unsigned e = 1; e <= src.nbAretes; ++e) {
      const TConvexEdge& arete = src.aretes[e];
      const TPointSolide &p1 = src.sommets[arete.sommet1], &p2 = src.sommets[arete.sommet2];
      const Reel6 fa = plan.Valeur(p1), fb = plan.Valeur(p2);
      // Both ends must clear the tolerance: an end within it was kept above and already stands for
      // the crossing.
      const bool traverse = (fa <= -kToleranceCoupe && fb >= kToleranceCoupe) ||
                            (fb <= -kToleranceCoupe && fa >= kToleranceCoupe);
      if (traverse && !Ajoute(Coupe(p1, p2, fa, fb))) return false;
    }
    if (s_.nbSommets < 3) return Echoue(vide);
    return true;
  }

  // Parents 1 to 3 give the bounding plane, parent 4 a point of the half-space and parent 5 the
  // solid.
  bool DemiEspace() {
    TPlan plan;
    if (!Plan(1, plan)) return Echoue(motif::kPlanNonValide);
    const Reel6 sValeur = plan.Valeur(EnPoint(LitPointObjet(f_, Parent(4))));
    if (std::fabs(sValeur) < kToleranceCoupe) return Echoue(motif::kDemiEspaceNonDefini);
    // GardeCote keeps the negative side, so the plane is turned round when the point is on the
    // positive one: a value of 2 becomes -2.
    if (sValeur > 0) plan = {-plan.a, -plan.b, -plan.c, -plan.d};
    const TConvexSolid* src = Source(5);
    if (src == nullptr) return Echoue(motif::kNonPrecise);
    bool coupe = false;
    return GardeCote(*src, plan, motif::kPolyedreDemiEspaceNonSecants, coupe);
  }

  // Starts from the solid with more faces and cuts it by the face planes of the other in turn,
  // which takes fewer cuts. It relies on the hull builder's normals pointing outwards, so that the
  // inside of a face is its negative side.
  bool IntersectionPolyedres() {
    const TConvexSolid* p1 = Source(1);
    const TConvexSolid* p2 = Source(2);
    if (p1 == nullptr || p2 == nullptr) return Echoue(motif::kNonPrecise);
    const TConvexSolid& x = p1->nbFaces >= p2->nbFaces ? *p1 : *p2;
    const TConvexSolid& y = p1->nbFaces >= p2->nbFaces ? *p2 : *p1;
    auto travail = std::make_unique<TConvexSolid>(x);
    for (unsigned f = 1; f <= y.nbFaces; ++f) {
      const TConvexFace& face = y.faces[f];
      bool coupe = false;
      if (!GardeCote(*travail, {face.a, face.b, face.c, face.d}, motif::kPolyedresNonSecants, coupe)) return false;
      // The working copy still has the right vertices, faces and edges, and the record has the
      // same vertices.
      if (!coupe) continue;
      // The next cut reads the edges of the working copy, so they are rebuilt after a cut. After
      // the last face CalculeSolide does this itself.
      if (f < y.nbFaces) {
        bool echec = false;
        std::uint16_t raison = 0;
        EnveloppeConvexe(echec, raison, s_);
        if (echec) return Echoue(raison);
      }
      *travail = s_;
    }
    return true;
  }

  // Moves the vertices of parent 1 by the transformation in parent 2. Faces and edges are not
  // copied: the hull builder makes them again from the moved points.
  bool Image() {
    const TConvexSolid* src = Source(1);
    if (src == nullptr) return Echoue(motif::kNonPrecise);
    s_.nbSommets = src->nbSommets;
    for (unsigned v = 1; v <= src->nbSommets; ++v) {
      const TPointSolide& p = src->sommets[v];
      TPointSolide& q = s_.sommets[v];
      TransformePoint(f_, Parent(2), p.x, p.y, p.z, q.x, q.y, q.z);
    }
    return true;
  }

  // Parents 1 and 2 give the axis and parent 3 the first vertex of the regular base. Points are
  // written directly in their places, and nbSommets is set once their number is known.
  bool Regulier(std::uint8_t code) {
    using namespace vecteurs;
    TVecteur3 u;
    bool degenere = false;
    CalculeVecteurUnitaire(Parent(1), Parent(2), u.x, u.y, u.z, degenere, f_);
    if (degenere) return Echoue(motif::kPointsUtilisesConfondus);
    const bool polygone = code == c::kPolygoneRegulier;
    const Reel6 cotes = LitReelObjet(polygone ? 1 : 2, n_, f_);
    const Reel6 entier = std::round(cotes);
    // The bounds apply to the nearest integer, so that a count a hair below 3 is a triangle.
    if (entier < kCotesRegulierMin || entier > kCotesRegulierMax || std::fabs(cotes - entier) > kToleranceCotes)
      return Echoue(motif::kNombreSommetsIncorrect);
    const auto nb = static_cast<unsigned>(entier);
    // A pyramid or prism keeps place 1 for a vertex outside the base, so its base starts at 2.
    const unsigned premier = polygone ? 1 : 2;
    const TVecteur3 b = LitPointObjet(f_, Parent(3));
    const TVecteur3 a = LitPointObjet(f_, Parent(1));
    // The foot of the perpendicular from b to the axis; the projection is right because u has
    // length 1.
    const TVecteur3 centre = a + Scalaire(b - a, u) * u;
    const TVecteur3 r = b - centre;
    if (Norme(r) < kToleranceCoupe) return Echoue(motif::kPointSurAxe);
    // Perpendicular to r and of the same length, so cosine and sine multiples of the two stay on
    // the circle through b.
    const TVecteur3 w = Vectoriel(u, r);
    s_.sommets[premier] = EnPoint(b);
    for (unsigned k = 1; k < nb; ++k) {
      // The negative angle turns clockwise when u points at the viewer. For nb = 4 the vertices
      // after b are at -90, -180 and -270 degrees.
      const Reel6 theta = -2.0 * k * kPi / nb;
      s_.sommets[premier + k] = EnPoint(centre + std::cos(theta) * r + std::sin(theta) * w);
    }
    if (polygone) {
      s_.nbSommets = static_cast<std::uint8_t>(nb);
      return true;
    }
    // A negative height goes to the other side of the base; a zero one leaves all points in one
    // plane, which the hull builder refuses for a polyhedron.
    const TVecteur3 h = LitReelObjet(3, n_, f_) * u;
    auto plus = [&](const TPointSolide& p) { return TPointSolide{p.x + h.x, p.y + h.y, p.z + h.z}; };
    if (code == c::kPyramideReguliere) {
      s_.nbSommets = static_cast<std::uint8_t>(nb + 1);
      s_.sommets[1] = EnPoint(centre + h);
      return true;
    }
    s_.nbSommets = static_cast<std::uint8_t>(2 * nb);
    s_.sommets[1] = plus(s_.sommets[2]);
    // The top is numbered backwards. For nb = 4 the base is 2 to 5, with 1 above 2, 8 above 3, 7
    // above 4 and 6 above 5.
    for (unsigned i = 3; i <= nb + 1; ++i) s_.sommets[2 * nb + 3 - i] = plus(s_.sommets[i]);
    return true;
  }

  // Gathers point parents and the vertices of polyhedron or polygon parents; a parent of another
  // kind, or without a convex record, adds nothing.
  bool EnveloppePoints() {
    s_.nbSommets = 0;
    const unsigned parents = f_.EntreesObjets[n_].nbParents;
    for (unsigned j = 1; j <= parents; ++j) {
      const TNumeroObjet p = Parent(j);
      const std::uint8_t genre = f_.EntreesObjets[p].genre;
      if (genre == genres::kPoint) {
        if (!Ajoute(EnPoint(LitPointObjet(f_, p)))) return false;
      } else if (genre == genres::kPolyedre || genre == genres::kPolygone) {
        const TConvexSolid* src = LitConvexe(f_, p);
        if (src == nullptr) continue;
        // Checking the whole solid first means that Ajoute cannot fail in the loop below, where
        // its result is not read.
        if (src->nbSommets + s_.nbSommets > kSommetsConvexeMax) return Echoue(motif::kTropDeSommets);
        for (unsigned v = 1; v <= src->nbSommets; ++v) Ajoute(src->sommets[v]);
      }
    }
    if (s_.nbSommets < 3) return Echoue(motif::kSommetsAlignes);
    return true;
  }

  bool SommetsDonnes() {
    const unsigned parents = f_.EntreesObjets[n_].nbParents;
    if (parents > kSommetsConvexeMax) return Echoue(motif::kTropDeSommets);
    s_.nbSommets = static_cast<std::uint8_t>(parents);
    // Makes the hull builder refuse a vertex that is inside or on an edge, where it would
    // otherwise drop it.
    s_.sommetsImposes = 1;
    // Vertex j is parent j; RemplitParametresMessage depends on this to find names.
    for (unsigned j = 1; j <= parents; ++j) s_.sommets[j] = EnPoint(LitPointObjet(f_, Parent(j)));
    return true;
  }

 private:
  TFigure& f_;
  TNumeroObjet n_;
  TConvexSolid& s_;
};

// The names of the vertices of the message, when each vertex is the parent of that number.
void RemplitParametresMessage(const TFigure& f, TNumeroObjet n, const TConvexSolid& s, std::uint16_t raison) {
  // Number 0 stands for an unused place and gives an empty name. The builder renumbers vertices
  // only once it has succeeded, so after a failure the numbers still match the parents.
  auto nom = [&](unsigned v) { return v >= 1 ? LitNomObjet(LitParentObjet(v, n, f), f) : std::string(); };
  const auto& m = s.sommetsMessage;
  std::string p1, p2;
  switch (raison) {
    case motif::kSommetSurArete:
      p1 = nom(m[0]);
      p2 = nom(m[1]) + nom(m[2]);
      break;
    case motif::kSommetsConfondus:
      p1 = nom(m[0]);
      p2 = nom(m[1]);
      break;
    case motif::kSommetInterieurPolyedre:
      p1 = nom(m[0]);
      // A vertex joined to others belongs to the hull, so this lists the hull's vertices, such as
      // ABCD, and leaves out the inner one.
      for (unsigned v = 1; v <= s.nbSommets; ++v)
        if (s.voisins[v].any()) p2 += nom(v);
      break;
    case motif::kSommetInterieurPolygone:
    case motif::kSommetInterieurFace: {
      p1 = nom(m[0]);
      // For these two reasons the second number is a face, not a vertex.
      const TConvexFace& face = s.faces[m[1]];
      for (unsigned k = 1; k <= face.nbCotes; ++k) p2 += nom(face.sommetsFace[k]);
      break;
    }
    default: return;
  }
  if (p1.size() > kParametreMessageMax) p1.resize(kParametreMessageMax);
  if (p2.size() > kParametreMessageMax) p2.resize(kParametreMessageMax);
  ParametreMessage1.affecte(p1);
  ParametreMessage2.affecte(p2);
}

}  // namespace

// Runs in three steps: the construction fills the vertices, their mean becomes the centre, and the
// hull builder makes the faces. A failure at any step marks the object invalid and ends the
// computation.
void CalculeSolide(TFigure& figure, TNumeroObjet n) {
  TSolid* solide = LitSolide(figure, n);
  if (solide == nullptr || solide->genre != genre_solide::kConvexe) return MarqueNonValide(figure, n, motif::kNonPrecise);
  TConvexSolid& s = solide->convexe;
  // The figure keeps no flag for random moves of its free objects, so no polygon is marked
  // as computed during one.
  s.agitation = 0;
  // Cleared at each computation, since SommetsDonnes is the one construction that sets it.
  s.sommetsImposes = 0;
  Construction construction(figure, n, s);
  const std::uint8_t code = figure.EntreesObjets[n].construction;
  bool construit = false;
  switch (code) {
    case c::kPolygoneSommets:
    case c::kPolyedreSommets: construit = construction.SommetsDonnes(); break;
    case c::kSectionPolyedrePlan: construit = construction.SectionParPlan(); break;
    case c::kImagePolyedre:
    case c::kImagePolygone: construit = construction.Image(); break;
    case c::kIntersectionPolyedreDemiEspace: construit = construction.DemiEspace(); break;
    case c::kIntersectionDeuxPolyedres: construit = construction.IntersectionPolyedres(); break;
    case c::kPrismeRegulier:
    case c::kPyramideReguliere:
    case c::kPolygoneRegulier: construit = construction.Regulier(code); break;
    case c::kEnveloppeConvexePolyedre:
    case c::kEnveloppeConvexePolygone: construit = construction.EnveloppePoints(); break;
    default: return MarqueNonValide(figure, n, motif::kNonPrecise);
  }
  // The construction has already marked the object with its own reason.
  if (!construit) return;
  if (s.nbSommets == 0) return MarqueNonValide(figure, n, motif::kSommetsAlignes);
  TPointSolide centre;
  for (unsigned v = 1; v <= s.nbSommets; ++v) {
    centre.x += s.sommets[v].x;
    centre.y += s.sommets[v].y;
    centre.z += s.sommets[v].z;
  }
  // Taken before the hull builder drops any vertex, so inner points count too. A mean of the
  // points is still within their hull, which VolumeConvexe needs to add up pyramids from it.
  s.centre = {centre.x / s.nbSommets, centre.y / s.nbSommets, centre.z / s.nbSommets};
  bool echec = false;
  std::uint16_t raison = 0;
  if (figure.EntreesObjets[n].genre == genres::kPolygone)
    EnveloppePolygone(echec, raison, s);
  else
    EnveloppeConvexe(echec, raison, s);
  if (!echec) return;
  MarqueNonValide(figure, n, raison);
  // With other constructions a vertex number is not a parent number, so no names can be given.
  if (s.sommetsImposes) RemplitParametresMessage(figure, n, s, raison);
}

}  // namespace trigonel

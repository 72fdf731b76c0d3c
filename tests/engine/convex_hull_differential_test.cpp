// The hull builder on random point sets: against a brute-force enumeration of supporting
// planes (vertices, faces, orientation, volume, and the refusals of flat and aligned sets),
// and against the former builder, whose record it must write field for field.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "convex_hull_reference.h"
#include "solids/convex_hull.h"

namespace trigonel {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// Runs under the address sanitizer use fewer sets. The second test takes half of this number.
constexpr int kJeux = 300;
#else
constexpr int kJeux = 2000;
#endif

using Points = std::vector<TPointSolide>;

// A linear congruential generator modulo 2^64, relying on unsigned wrap-around. A given seed
// always yields the same sequence, so a failing set number can be run again.
struct Hasard {
  std::uint64_t etat;
  double Uniforme() {  // [0, 1)
    etat = etat * 6364136223846793005ull + 1442695040888963407ull;
    // The shift keeps the upper 53 bits and the divisor is 2^53, so the quotient is exact in a
    // double and stays below 1.
    return static_cast<double>(etat >> 11) / 9007199254740992.0;
  }
  double Entre(double a, double b) { return a + (b - a) * Uniforme(); }
  // Truncation gives 0 to n - 1: with n = 27, a draw of 0.999 gives 26. For n = 0 the result is 0.
  unsigned Entier(unsigned n) { return static_cast<unsigned>(Uniforme() * n); }  // [0, n)
};

// The kinds of sets; the name tells which failed.
enum Famille { kCube, kSphere, kPlat, kTranche, kDoubles, kAligne, kReseau, kFamilles };
// Indexed by Famille, so a new kind needs its name at the same position, ahead of the count
// kFamilles.
const char* const kNoms[kFamilles] = {"cube", "sphere", "flat", "slab", "duplicates", "aligned", "lattice"};

// Draws one set of the given kind, then scales and shifts it as it is added. The scale is at most
// 5, which bounds the small offsets used by the flat and aligned kinds.
Points Tire(Famille famille, unsigned n, Hasard& h) {
  Points p;
  const double echelle = h.Entre(0.5, 5), ox = h.Entre(-3, 3), oy = h.Entre(-3, 3), oz = h.Entre(-3, 3);
  auto ajoute = [&](double x, double y, double z) { p.push_back({ox + echelle * x, oy + echelle * y, oz + echelle * z}); };
  switch (famille) {
    case kCube:
    case kDoubles:
      for (unsigned k = 0; k < n; ++k) ajoute(h.Entre(-1, 1), h.Entre(-1, 1), h.Entre(-1, 1));
      if (famille == kDoubles)
        for (unsigned k = 0, copies = 1 + h.Entier(n / 3); k < copies; ++k) {
          // Takes a value already in the set, possibly an earlier copy, and puts it at a random
          // place; the + 1 lets it land at the end too. Since n is at least 4, n / 3 is at least 1
          // and one copy or more is added.
          const TPointSolide q = p[h.Entier(static_cast<unsigned>(p.size()))];
          p.insert(p.begin() + h.Entier(static_cast<unsigned>(p.size()) + 1), q);
        }
      break;
    case kSphere:
      for (unsigned k = 0; k < n; ++k) {
        // Drawing the height and the angle uniformly spreads the points evenly over the sphere.
        const double z = h.Entre(-1, 1), t = h.Entre(0, 6.283185307179586), r = std::sqrt(1 - z * z);
        ajoute(r * std::cos(t), r * std::sin(t), z);
      }
      break;
    case kPlat:
    case kTranche: {
      // Points of a tilted square, moved off its plane by 1e-9 or by up to a tenth.
      const double epaisseur = famille == kPlat ? 1e-9 : 0.1;
      // Two angles give perpendicular unit vectors u and v that span the tilted plane. The z
      // component of u is 0, which is why it is missing from the sums and from the cross product
      // below.
      const double a = h.Entre(0, 3), b = h.Entre(0, 3);
      const double ux = std::cos(a), uy = std::sin(a), vx = -std::sin(a) * std::cos(b), vy = std::cos(a) * std::cos(b),
                   vz = std::sin(b);
      const double nx = uy * vz, ny = -ux * vz, nz = ux * vy - uy * vx;
      for (unsigned k = 0; k < n; ++k) {
        const double s = h.Entre(-1, 1), t = h.Entre(-1, 1), e = h.Entre(-epaisseur, epaisseur);
        ajoute(s * ux + t * vx + e * nx, s * uy + t * vy + e * ny, t * vz + e * nz);
      }
      break;
    }
    case kAligne: {
      // dz stays at 0.2 or more, so the direction can never vanish. The jitter on x, 5e-10 at most
      // after scaling, keeps the cross products far below the 1e-6 that counts as aligned.
      const double dx = h.Entre(-1, 1), dy = h.Entre(-1, 1), dz = h.Entre(0.2, 1);
      for (unsigned k = 0; k < n; ++k) {
        const double t = h.Entre(-1, 1);
        ajoute(t * dx + h.Entre(-1e-10, 1e-10), t * dy, t * dz);
      }
      break;
    }
    case kReseau: {
      // Distinct points of the 3 x 3 x 3 grid: faces with points inside them and on their sides.
      std::array<unsigned, 27> ordre{};
      for (unsigned k = 0; k < 27; ++k) ordre[k] = k;
      // A Fisher-Yates shuffle, so the first n entries are distinct cells.
      for (unsigned k = 26; k > 0; --k) std::swap(ordre[k], ordre[h.Entier(k + 1)]);
      // Each number is read as three base-3 digits: 14 is 2 + 3 * 1 + 9 * 1 and gives (1, 0.5,
      // 0.5) before scaling. When n is over 27 the set has only 27 points.
      for (unsigned k = 0; k < std::min(n, 27u); ++k)
        ajoute(ordre[k] % 3 * 0.5, ordre[k] / 3 % 3 * 0.5, ordre[k] / 9 * 0.5);
      break;
    }
    default: break;
  }
  return p;
}

// Vertices are numbered from 1 in the record, so entry 0 stays unused. The count must fit in eight
// bits: the largest sets drawn here have 160 points plus at most 53 copies.
std::unique_ptr<TConvexSolid> Solide(const Points& p, bool polygone, bool imposes) {
  auto s = std::make_unique<TConvexSolid>();
  s->polygone = polygone ? 1 : 0;
  s->sommetsImposes = imposes ? 1 : 0;
  s->nbSommets = static_cast<std::uint8_t>(p.size());
  for (std::size_t k = 0; k < p.size(); ++k) s->sommets[k + 1] = p[k];
  return s;
}

// --- The brute-force hull ---------------------------------------------------------------

struct V {
  double x, y, z;
};
V Moins(const TPointSolide& a, const TPointSolide& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V Vectoriel(const V& a, const V& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Scalaire(const V& a, const V& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Takes a point as its position vector, so that n.p + d can be evaluated directly against a plane.
double Scalaire(const V& a, const TPointSolide& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Longueur(const V& a) { return std::sqrt(Scalaire(a, a)); }
// Exact equality is enough, because the builder and the enumeration both have to return input
// points with unchanged coordinates.
bool Egaux(const TPointSolide& a, const TPointSolide& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
// Orders by x, then y, then z, so that two vertex lists can be compared whatever order they were
// found in.
bool Avant(const TPointSolide& a, const TPointSolide& b) {
  return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z;
}

// The plane is n.p + d = 0 with n pointing outwards, so points inside the hull give a negative
// value.
struct FaceAttendue {
  V n;
  double d = 0;
  Points coins;  // counter-clockwise seen from outside
};

struct Enveloppe {
  std::uint16_t motif = 0;
  std::vector<FaceAttendue> faces;
  Points sommets;
  double volume = 0;
};

// Every triple of points whose plane leaves no point beyond 1e-7 is a face plane; the face
// is the convex polygon of the points within 1e-6 of it. A set whose best-spread triple leaves
// every point within 1e-6 of its plane is flat (462); one where no triple spans a plane of
// cross product 1e-6 is aligned (501).
Enveloppe ParEnumeration(const Points& donnees) {
  // Points closer than 1e-6 to one already kept are dropped, so a duplicated point counts once and
  // the first occurrence stands for it.
  Points p;
  for (const TPointSolide& q : donnees) {
    bool proche = false;
    for (const TPointSolide& r : p) proche = proche || Longueur(Moins(q, r)) < 1e-6;
    if (!proche) p.push_back(q);
  }
  Enveloppe e;
  const std::size_t n = p.size();
  double meilleur = 0;
  V normaleMeilleure{};
  std::size_t origine = 0;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      for (std::size_t k = j + 1; k < n; ++k) {
        const V c = Vectoriel(Moins(p[j], p[i]), Moins(p[k], p[i]));
        // The length of the cross product is twice the area of the triangle, so this keeps the
        // widest triple, whose normal is the least sensitive to rounding.
        if (Longueur(c) > meilleur) meilleur = Longueur(c), normaleMeilleure = c, origine = i;
      }
  // This has to come before the division below: with identical or aligned points the best length
  // can be 0.
  if (meilleur < 1e-6) {
    e.motif = 501;
    return e;
  }
  const V u{normaleMeilleure.x / meilleur, normaleMeilleure.y / meilleur, normaleMeilleure.z / meilleur};
  bool plat = true;
  for (const TPointSolide& q : p) plat = plat && std::fabs(Scalaire(u, Moins(q, p[origine]))) <= 1e-6;
  if (plat) {
    e.motif = 462;
    return e;
  }
  // Remembers which points lay on each face plane already taken. A lattice face with nine points
  // is found again by many of its triples, and the equal point set is what recognises it.
  std::vector<std::vector<bool>> dejaVues;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      for (std::size_t k = j + 1; k < n; ++k) {
        const V c = Vectoriel(Moins(p[j], p[i]), Moins(p[k], p[i]));
        const double l = Longueur(c);
        if (l < 1e-6) continue;
        V nrm{c.x / l, c.y / l, c.z / l};
        double d = -Scalaire(nrm, p[i]);
        // The highest and lowest signed distances to the plane decide the case: points on both
        // sides mean it cuts the set, and points only above mean the normal has to be flipped to
        // face outwards.
        double haut = -INFINITY, bas = INFINITY;
        for (const TPointSolide& q : p) {
          const double v = Scalaire(nrm, q) + d;
          haut = std::max(haut, v);
          bas = std::min(bas, v);
        }
        if (haut > 1e-7 && bas < -1e-7) continue;
        if (haut > 1e-7) nrm = {-nrm.x, -nrm.y, -nrm.z}, d = -d;
        std::vector<bool> surPlan(n);
        Points plan;
        for (std::size_t m = 0; m < n; ++m)
          if ((surPlan[m] = std::fabs(Scalaire(nrm, p[m]) + d) <= 1e-6)) plan.push_back(p[m]);
        if (std::find(dejaVues.begin(), dejaVues.end(), surPlan) != dejaVues.end()) continue;
        dejaVues.push_back(surPlan);
        // The polygon of the points of the plane, by a monotone chain in a right-handed
        // frame (e1, e2, n), so that counter-clockwise is seen from outside.
        const V a = std::fabs(nrm.x) < 0.9 ? V{1, 0, 0} : V{0, 1, 0};
        // The helper axis is x unless the normal is nearly along x, so the cross product stays
        // clear of zero before it is divided by its length.
        const V e1 = [&] {
          const V w = Vectoriel(a, nrm);
          return V{w.x / Longueur(w), w.y / Longueur(w), w.z / Longueur(w)};
        }();
        // The normal and e1 are perpendicular unit vectors, so this one already has length 1.
        const V e2 = Vectoriel(nrm, e1);
        std::sort(plan.begin(), plan.end(), [&](const TPointSolide& q, const TPointSolide& r) {
          const double sq = Scalaire(e1, q), sr = Scalaire(e1, r);
          return sq != sr ? sq < sr : Scalaire(e2, q) < Scalaire(e2, r);
        });
        // Positive when o, q, r turn left as seen from outside, negative when they turn right and
        // near zero when they are aligned.
        auto tourne = [&](const TPointSolide& o, const TPointSolide& q, const TPointSolide& r) {
          const V oq = Moins(q, o), orr = Moins(r, o);
          return Scalaire(e1, oq) * Scalaire(e2, orr) - Scalaire(e2, oq) * Scalaire(e1, orr);
        };
        Points chaine;
        // The first pass builds the lower chain and the second, over the reversed points, the
        // upper one. The base stops the second pass from removing points of the first. Each pass
        // drops its last point because the other pass starts with it. The square (0,0), (0,1),
        // (1,0), (1,1) gives (0,0), (1,0), then (1,1), (0,1).
        for (int passe = 0; passe < 2; ++passe) {
          const std::size_t base = chaine.size();
          for (const TPointSolide& q : plan) {
            // The small positive bound also removes points lying on a side, so only true corners
            // remain, as the lattice sets require.
            while (chaine.size() >= base + 2 && tourne(chaine[chaine.size() - 2], chaine.back(), q) <= 1e-9)
              chaine.pop_back();
            chaine.push_back(q);
          }
          chaine.pop_back();
          std::reverse(plan.begin(), plan.end());
        }
        e.faces.push_back({nrm, d, chaine});
        for (const TPointSolide& q : chaine) {
          bool connu = false;
          for (const TPointSolide& r : e.sommets) connu = connu || Egaux(q, r);
          if (!connu) e.sommets.push_back(q);
        }
      }
  // The volume as the sum of the cones from the origin over the faces.
  for (const FaceAttendue& f : e.faces) {
    // The area vector is summed over a fan of triangles from the first corner. The cones are
    // signed, so the origin may lie outside the hull. For the cube from 0 to 1, the faces at x =
    // 1, y = 1 and z = 1 give 1/3 each and the other three give 0.
    V aire{0, 0, 0};
    for (std::size_t k = 1; k + 1 < f.coins.size(); ++k) {
      const V c = Vectoriel(Moins(f.coins[k], f.coins[0]), Moins(f.coins[k + 1], f.coins[0]));
      aire = {aire.x + c.x / 2, aire.y + c.y / 2, aire.z + c.z / 2};
    }
    e.volume += Scalaire(aire, f.coins[0]) / 3;
  }
  std::sort(e.sommets.begin(), e.sommets.end(), Avant);
  return e;
}

// A refused set is compared by its reason alone. An ASSERT only leaves this function, which is why
// the calling test checks HasFailure afterwards.
void CompareAvecEnumeration(const TConvexSolid& s, bool echec, std::uint16_t motif, const Enveloppe& e) {
  if (e.motif != 0) {
    EXPECT_TRUE(echec);
    EXPECT_EQ(motif, e.motif);
    return;
  }
  ASSERT_FALSE(echec) << "reason " << motif;
  Points sommets(s.sommets.begin() + 1, s.sommets.begin() + 1 + s.nbSommets);
  std::sort(sommets.begin(), sommets.end(), Avant);
  ASSERT_EQ(sommets.size(), e.sommets.size());
  for (std::size_t k = 0; k < sommets.size(); ++k) EXPECT_TRUE(Egaux(sommets[k], e.sommets[k])) << "vertex " << k;
  ASSERT_EQ(s.nbFaces, e.faces.size());
  for (unsigned f = 1; f <= s.nbFaces; ++f) {
    const TConvexFace& face = s.faces[f];
    // Faces may come in any order, so each is paired by its plane. Normal and offset must both
    // agree, which also rejects a face turned inwards.
    const FaceAttendue* attendue = nullptr;
    for (const FaceAttendue& a : e.faces)
      if (std::fabs(a.n.x - face.a) < 1e-9 && std::fabs(a.n.y - face.b) < 1e-9 && std::fabs(a.n.z - face.c) < 1e-9 &&
          std::fabs(a.d - face.d) < 1e-9)
        attendue = &a;
    ASSERT_NE(attendue, nullptr) << "face " << f << " has no supporting plane of its own";
    ASSERT_EQ(face.nbCotes, attendue->coins.size()) << "face " << f;
    // The vertex list of a face is closed: the entry after the last side repeats the first.
    ASSERT_EQ(face.sommetsFace[face.nbCotes + 1u], face.sommetsFace[1]);
    // The same cycle, from the face's first vertex on.
    std::size_t debut = attendue->coins.size();
    for (std::size_t k = 0; k < attendue->coins.size(); ++k)
      if (Egaux(attendue->coins[k], s.sommets[face.sommetsFace[1]])) debut = k;
    // If the face's first vertex is not a corner of the expected polygon, the start keeps its
    // out-of-range value and the comparison stops here. Only the starting corner is free; the
    // direction of travel must match.
    ASSERT_LT(debut, attendue->coins.size()) << "face " << f;
    for (unsigned k = 0; k < face.nbCotes; ++k)
      EXPECT_TRUE(Egaux(s.sommets[face.sommetsFace[k + 1]], attendue->coins[(debut + k) % attendue->coins.size()]))
          << "face " << f << " entry " << k + 1;
  }
  // Works on a copy because the record is const. The centre is set to the mean of the vertices, a
  // point inside the hull, before the volume is asked for.
  TConvexSolid avecCentre = s;
  avecCentre.centre = {};
  for (unsigned v = 1; v <= s.nbSommets; ++v) {
    avecCentre.centre.x += s.sommets[v].x / s.nbSommets;
    avecCentre.centre.y += s.sommets[v].y / s.nbSommets;
    avecCentre.centre.z += s.sommets[v].z / s.nbSommets;
  }
  EXPECT_NEAR(VolumeConvexe(avecCentre), e.volume, 1e-9);
}

// --- Field for field ---------------------------------------------------------------------

bool MemesBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
// Comparing bits is stricter than ==: 0.0 and -0.0 count as different, and a NaN matches one with
// the same bits.
bool MemesPoints(const TPointSolide& a, const TPointSolide& b) {
  return MemesBits(a.x, b.x) && MemesBits(a.y, b.y) && MemesBits(a.z, b.z);
}

// The loops cover the arrays in full, not just up to the counts, so entry 0 and whatever a builder
// leaves beyond the last vertex, edge or face must agree too. The working tables at the end are
// held to the same rule.
void CompareEnregistrements(const TConvexSolid& a, const TConvexSolid& b) {
  EXPECT_EQ(a.nbSommets, b.nbSommets);
  EXPECT_EQ(a.nbAretes, b.nbAretes);
  EXPECT_EQ(a.nbFaces, b.nbFaces);
  for (std::size_t v = 0; v < a.sommets.size(); ++v) EXPECT_TRUE(MemesPoints(a.sommets[v], b.sommets[v])) << "vertex " << v;
  for (std::size_t k = 0; k < a.aretes.size(); ++k) {
    const TConvexEdge &x = a.aretes[k], &y = b.aretes[k];
    EXPECT_TRUE(x.sommet1 == y.sommet1 && x.sommet2 == y.sommet2 && x.face1 == y.face1 && x.face2 == y.face2 &&
                x.vue == y.vue)
        << "edge " << k;
  }
  for (std::size_t f = 0; f < a.faces.size(); ++f) {
    const TConvexFace &x = a.faces[f], &y = b.faces[f];
    EXPECT_TRUE(x.nbCotes == y.nbCotes && x.avant == y.avant && x.differee == y.differee &&
                x.sommetsFace == y.sommetsFace && MemesBits(x.a, y.a) && MemesBits(x.b, y.b) && MemesBits(x.c, y.c) &&
                MemesBits(x.d, y.d) && x.faceMere == y.faceMere && x.coteMere == y.coteMere)
        << "face " << f;
  }
  EXPECT_EQ(a.voisins, b.voisins);
  EXPECT_EQ(a.pairesFermees, b.pairesFermees);
  EXPECT_EQ(a.coteA, b.coteA);
  EXPECT_EQ(a.coteB, b.coteB);
  EXPECT_EQ(a.retires, b.retires);
  EXPECT_EQ(a.sommetsMessage, b.sommetsMessage);
  EXPECT_EQ(a.candidats, b.candidats);
  EXPECT_EQ(a.alignes, b.alignes);
  EXPECT_EQ(a.exclus, b.exclus);
}

// Builds the set with both builders and compares them; returns the new builder's record.
std::unique_ptr<TConvexSolid> DeuxBuilders(const Points& p, bool polygone, bool imposes, bool& echec,
                                          std::uint16_t& motif) {
  // Each builder gets its own record, since it works in place and overwrites the input points it
  // is given.
  auto nouveau = Solide(p, polygone, imposes);
  auto ancien = Solide(p, polygone, imposes);
  bool echecAncien = false;
  std::uint16_t motifAncien = 0;
  echec = false;
  motif = 0;
  if (polygone) {
    EnveloppePolygone(echec, motif, *nouveau);
    reference::EnveloppePolygoneReference(echecAncien, motifAncien, *ancien);
  } else {
    EnveloppeConvexe(echec, motif, *nouveau);
    reference::EnveloppeConvexeReference(echecAncien, motifAncien, *ancien);
  }
  EXPECT_EQ(echec, echecAncien);
  EXPECT_EQ(motif, motifAncien);
  CompareEnregistrements(*ancien, *nouveau);
  return nouveau;
}

TEST(EnveloppeAleatoire, MatchesTheEnumeratedHullAndTheFormerBuilder) {
  Hasard h{20261227};
  for (int jeu = 0; jeu < kJeux; ++jeu) {
    const auto famille = static_cast<Famille>(jeu % kFamilles);
    // From 4 to 30 points, few enough for the enumeration, which tests all points against the
    // plane of each triple.
    const unsigned n = 4 + h.Entier(27);
    const Points p = Tire(famille, n, h);
    SCOPED_TRACE(std::string(kNoms[famille]) + " set " + std::to_string(jeu) + " of " + std::to_string(p.size()) +
                 " points");
    bool echec = false;
    std::uint16_t motif = 0;
    const auto s = DeuxBuilders(p, false, false, echec, motif);
    CompareAvecEnumeration(*s, echec, motif, ParEnumeration(p));
    // Stops at the first failing set, so the output holds one trace instead of repeating the
    // failure for thousands of sets.
    if (HasFailure()) return;
  }
}

// Where the builders may stop half way: every point must be a vertex, polygons, and large sets.
TEST(EnveloppeAleatoire, WritesTheFormerBuildersRecordWhereverItStops) {
  Hasard h{4242};
  for (int jeu = 0; jeu < kJeux / 2; ++jeu) {
    // The kinds repeat every 7 sets, the polygon mode every 3 and the imposed vertices every 2.
    // These periods share no factor, so 42 sets in a row go through every combination.
    const auto famille = static_cast<Famille>(jeu % kFamilles);
    const bool polygone = jeu % 3 == 1;
    const bool imposes = jeu % 2 == 1;
    // One set in fifty has 60 to 160 points. Those set numbers are even, so the large sets never
    // come with imposed vertices.
    const unsigned n = jeu % 50 == 0 ? 60 + h.Entier(101) : 4 + h.Entier(27);
    // In polygon mode a cube set is replaced by a flat one, while the trace below still names the
    // original kind.
    const Points p = Tire(polygone && famille == kCube ? kPlat : famille, n, h);
    SCOPED_TRACE(std::string(kNoms[famille]) + " set " + std::to_string(jeu) + (polygone ? " polygon" : "") +
                 (imposes ? " all vertices" : ""));
    bool echec = false;
    std::uint16_t motif = 0;
    // No enumeration is made here; the comparison inside DeuxBuilders is the whole check, so the
    // returned record is dropped.
    DeuxBuilders(p, polygone, imposes, echec, motif);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace trigonel

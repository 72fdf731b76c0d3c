// The hull builder as it stood before its first-face search and its set scans were made
// faster, kept unchanged so that tests can check that the faster builder writes the same
// records.

#include "convex_hull_reference.h"

#include <cmath>
#include <utility>

#include "record/invalidity_reasons.h"
#include "compute/vector_algebra.h"

namespace trigonel::reference {

namespace {

// Builds the faces, edges and vertices of a convex solid or polygon inside the caller's
// TConvexSolid by wrapping planes around its points. ChoisitPremiereFace finds a supporting plane
// and one side of its face, and ConstruitFacePolygone walks round that face. For a solid,
// TraiteCotesFace then pivots a new plane about the sides that still lack a second face. The steps
// share sets kept in the record: candidats holds the points in the current plane, retires the
// dropped ones, pairesFermees the pairs already settled. Vertices, edges and faces count from 1,
// so 0 can mean none.
inline constexpr Reel6 kToleranceFace = 1e-6;
// Used when pivoting about a side: a point higher than this above the trial plane replaces it, and
// one within this distance either way joins the face.
inline constexpr Reel6 kTolerancePivot = 1e-7;

struct V3 {
  Reel6 x = 0, y = 0, z = 0;
};
V3 operator-(const V3& a, const V3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Reel6 Scal(const V3& a, const V3& b) { return CalculeProduitScalaire(a.x, a.y, a.z, b.x, b.y, b.z); }
V3 Vect(const V3& a, const V3& b) {
  V3 r;
  CalculeProduitVectoriel(a.x, a.y, a.z, b.x, b.y, b.z, r.x, r.y, r.z);
  return r;
}
Reel6 Norm(const V3& a) { return CalculeNorme(a.x, a.y, a.z); }
V3 Unit(V3 a) {
  NormaliseVecteur(a.x, a.y, a.z);
  return a;
}

// The smallest member of a set, 0 when it is empty.
unsigned Premier(const TEnsembleSommets& e, unsigned n) {
  for (unsigned v = 1; v <= n; ++v)
    if (e.test(v)) return v;
  return 0;
}

// One run of the builder over a record; every step returns at once once echec is set.
class Constructeur {
 public:
  Constructeur(bool& echec, std::uint16_t& motif, TConvexSolid& s) : echec_(echec), motif_(motif), s_(s) {}

  void Polyedre() {
    ChoisitPremiereFace();
    if (echec_) return;
    s_.nbFaces = 1;
    // TraiteCotesFace appends faces while this loop runs, and nbFaces is read again at each turn,
    // so new faces are visited too.
    for (unsigned i = 1; i <= s_.nbFaces; ++i) {
      TConvexFace& f = s_.faces[i];
      // A large face waits for the second loop, when its neighbours may already have closed some
      // of its sides. With 10 vertices a 5-sided face is deferred (10 >= 10), with 12 it is not
      // (10 < 12); face 1 has no faceMere and is never deferred.
      if (f.faceMere > 0 && 2u * f.nbCotes >= s_.nbSommets && f.nbCotes > 4) {
        f.differee = 1;
        continue;
      }
      TraiteCotesFace(i);
      if (echec_) return;
    }
    // Faces opened across the sides of a deferred face are processed in the same pass, so
    // that none is left with sides that no face was looked for across.
    const unsigned apresPremierePasse = s_.nbFaces;
    for (unsigned i = 2; i <= s_.nbFaces; ++i) {
      if (s_.faces[i].differee != 1 && i <= apresPremierePasse) continue;
      TraiteCotesFace(i);
      if (echec_) return;
    }
    // A vertex that is not retired and has no neighbour lies on no edge, so it is inside the
    // solid: an error when the vertices are imposed, otherwise just dropped.
    for (unsigned v = 1; v <= s_.nbSommets; ++v) {
      if (s_.retires.test(v) || s_.voisins[v].any()) continue;
      if (s_.sommetsImposes) return Echoue(motif::kSommetInterieurPolyedre, v);
      s_.retires.set(v);
    }
    // This must come last: it renumbers the vertices but leaves the sets with their old numbers.
    Compacte(s_.nbFaces);
  }

  void Polygone() {
    ChoisitPremiereFace();
    if (echec_) return;
    s_.nbFaces = 2;
    const TConvexFace& f1 = s_.faces[1];
    TConvexFace& f2 = s_.faces[2];
    f2 = f1;
    f2.a = -f1.a;
    f2.b = -f1.b;
    f2.c = -f1.c;
    f2.d = -f1.d;
    // Reading the closed list backwards keeps it closed and turns it counter-clockwise about the
    // opposite normal: 1 2 3 1 becomes 1 3 2 1.
    for (unsigned i = 1; i <= f1.nbCotes + 1u; ++i) f2.sommetsFace[i] = f1.sommetsFace[f1.nbCotes + 2u - i];
    for (unsigned e = 1; e <= s_.nbAretes; ++e) {
      s_.aretes[e].face2 = 2;
      s_.aretes[e].vue = 1;
    }
    const V3 n{f1.a, f1.b, f1.c};
    // Entries from 3 on receive the planes through the sides, perpendicular to the polygon with
    // normals pointing away from it; nbFaces stays 2. Edge i was added as side i of face 1, so its
    // sommet1 lies on the side being treated.
    for (unsigned i = 1; i <= s_.nbAretes && i + 2 <= kFacesConvexeMax; ++i) {
      const V3 cote = Unit(P(f1.sommetsFace[i + 1]) - P(f1.sommetsFace[i]));
      const V3 h = Vect(cote, n);
      TConvexFace& plan = s_.faces[i + 2];
      plan.a = h.x;
      plan.b = h.y;
      plan.c = h.z;
      plan.d = -Scal(h, P(s_.aretes[i].sommet1));
    }
  }

 private:
  V3 P(unsigned v) const { return {s_.sommets[v].x, s_.sommets[v].y, s_.sommets[v].z}; }
  // Repeated vertices and vertices on an edge are errors only for a solid with imposed vertices; a
  // polygon drops them silently.
  bool Imposes() const { return s_.sommetsImposes && !s_.polygone; }
  static Reel6 Valeur(const TConvexFace& f, const V3& p) { return f.a * p.x + f.b * p.y + f.c * p.z + f.d; }
  static void PoseNormale(TConvexFace& f, const V3& n, const V3& p) {
    f.a = n.x;
    f.b = n.y;
    f.c = n.z;
    f.d = -Scal(n, p);
  }

  // Vertex numbers are those before any renumbering. Without v1, sommetsMessage keeps what it
  // held.
  void Echoue(std::uint16_t m, unsigned v1 = 0, unsigned v2 = 0, unsigned v3 = 0) {
    echec_ = true;
    motif_ = m;
    if (v1 != 0) s_.sommetsMessage = {static_cast<std::uint8_t>(v1), static_cast<std::uint8_t>(v2),
                                      static_cast<std::uint8_t>(v3)};
  }

  // The larger vertex number is stored first, which lets CompleteArete find the edge with one
  // comparison. Both face numbers are f until a second face claims the edge.
  void AjouteArete(unsigned a, unsigned b, unsigned f) {
    if (a < b) std::swap(a, b);
    TConvexEdge& e = s_.aretes[++s_.nbAretes];
    e.sommet1 = static_cast<std::uint8_t>(a);
    e.sommet2 = static_cast<std::uint8_t>(b);
    e.face1 = e.face2 = static_cast<std::uint8_t>(f);
    e.vue = s_.polygone;
    s_.voisins[a].set(b);
    s_.voisins[b].set(a);
  }

  void CompleteArete(unsigned a, unsigned b, unsigned f) {
    if (a < b) std::swap(a, b);
    for (unsigned i = 1; i <= s_.nbAretes; ++i) {
      TConvexEdge& e = s_.aretes[i];
      if (e.sommet1 == a && e.sommet2 == b) {
        e.face2 = static_cast<std::uint8_t>(f);
        break;
      }
    }
    // Closed in both directions, since both faces of the edge are now known; TraiteCotesFace will
    // not look across it again.
    s_.pairesFermees[a].set(b);
    s_.pairesFermees[b].set(a);
  }

  void ChoisitPremiereFace() {
    const unsigned n = s_.nbSommets;
    TConvexFace& f1 = s_.faces[1];
    s_.retires.reset();
    s_.nbAretes = 0;
    f1.differee = f1.faceMere = f1.coteMere = 0;
    for (unsigned v = 1; v <= n; ++v) {
      s_.voisins[v].reset();
      s_.pairesFermees[v].reset();
      s_.pairesFermees[v].set(v);
    }
    if (!PlanSupport()) {
      if (!echec_) Echoue(motif::kSommetsAlignes);
      return;
    }
    // Points on the positive side mean the normal points inward, so the plane is reversed. On the
    // tetrahedron (0,0,0), (1,0,0), (0,1,0), (0,0,1) the first triple gives normal (0,0,1) with
    // the fourth point at +1, and the normal becomes (0,0,-1). PremierCote reuses coteA, so this
    // has to be done before it is called.
    if (s_.coteA) {
      f1.a = -f1.a;
      f1.b = -f1.b;
      f1.c = -f1.c;
      f1.d = -f1.d;
    }
    unsigned i = 0, j = 0;
    if (!PremierCote(i, j)) {
      if (!echec_) Echoue(motif::kSommetsAlignes);
      return;
    }
    // Stretches the side over the points aligned with it: one before i or after j becomes the new
    // end and the old end is retired, one in between is retired itself.
    for (unsigned m = 1; m <= n; ++m) {
      if (!s_.alignes.test(m)) continue;
      const V3 d = P(j) - P(i);
      if (Scal(d, P(m) - P(i)) < 0) {
        if (Imposes()) return Echoue(motif::kSommetSurArete, i, j, m);
        s_.retires.set(i);
        s_.candidats.reset(i);
        i = m;
      } else if (Scal(d, P(j) - P(m)) < 0) {
        s_.retires.set(j);
        if (Imposes()) return Echoue(motif::kSommetSurArete, j, i, m);
        s_.candidats.reset(j);
        j = m;
      } else {
        s_.retires.set(m);
        if (Imposes()) return Echoue(motif::kSommetSurArete, m, i, j);
        s_.candidats.reset(m);
      }
    }
    // The other candidates must lie on the negative side of side x normal for the face to run
    // counter-clockwise, so the ends are exchanged when they were found on the positive side.
    if (s_.coteA) std::swap(i, j);
    f1.sommetsFace[1] = static_cast<std::uint8_t>(i);
    f1.sommetsFace[2] = static_cast<std::uint8_t>(j);
    ConstruitFacePolygone(1);
    if (s_.polygone && !echec_) Compacte(1);
  }

  // Face 1's plane through the first triple that leaves every point on one side.
  bool PlanSupport() {
    const unsigned n = s_.nbSommets;
    TConvexFace& f1 = s_.faces[1];
    for (unsigned i = 1; i + 2 <= n; ++i) {
      if (s_.retires.test(i)) continue;
      for (unsigned j = i + 1; j + 1 <= n; ++j) {
        if (s_.retires.test(j)) continue;
        const V3 d = P(j) - P(i);
        if (Norm(d) < kToleranceFace) {
          if (Imposes()) {
            Echoue(motif::kSommetsConfondus, i, j);
            return false;
          }
          s_.retires.set(j);
          continue;
        }
        for (unsigned k = j + 1; k <= n; ++k) {
          if (s_.retires.test(k)) continue;
          const V3 normale = Vect(d, P(k) - P(i));
          const Reel6 longueur = Norm(normale);
          // Three aligned points give no plane, so the next k is tried. When no triple gives one,
          // the function returns false with echec unset and the caller reports the alignment.
          if (longueur < kToleranceFace) continue;
          PoseNormale(f1, {normale.x / longueur, normale.y / longueur, normale.z / longueur}, P(i));
          s_.coteA = s_.coteB = 0;
          s_.candidats.reset();
          s_.candidats.set(i).set(j).set(k);
          s_.exclus = s_.retires;
          s_.exclus.set(i).set(j).set(k);
          // Stops once points are found on both sides; candidats may then be incomplete, but the
          // triple is given up anyway.
          for (unsigned m = 1; m <= n && !(s_.coteA && s_.coteB); ++m) {
            if (s_.exclus.test(m)) continue;
            const Reel6 v = Valeur(f1, P(m));
            if (v > kToleranceFace)
              s_.coteA = 1;
            else if (v < -kToleranceFace)
              s_.coteB = 1;
            else
              s_.candidats.set(m);
          }
          if (s_.polygone && (s_.coteA || s_.coteB)) {
            Echoue(motif::kSommetsNonCoplanaires);
            return false;
          }
          if (!s_.polygone && !s_.coteA && !s_.coteB) {
            Echoue(motif::kSommetsCoplanaires);
            return false;
          }
          if (!(s_.coteA && s_.coteB)) return true;
        }
      }
    }
    return false;
  }

  // A side of face 1: a pair of candidates with every other candidate on one side of it.
  bool PremierCote(unsigned& i, unsigned& j) {
    const unsigned n = s_.nbSommets;
    const V3 normale{s_.faces[1].a, s_.faces[1].b, s_.faces[1].c};
    for (i = 1; i < n; ++i) {
      if (!s_.candidats.test(i)) continue;
      for (j = i + 1; j <= n; ++j) {
        if (!s_.candidats.test(j)) continue;
        const V3 d = P(j) - P(i);
        // PlanSupport stops at the first good triple, so repeated points can still be among the
        // candidates.
        if (Norm(d) < kToleranceFace) {
          if (Imposes()) {
            Echoue(motif::kSommetsConfondus, i, j);
            return false;
          }
          s_.retires.set(j);
          s_.candidats.reset(j);
          continue;
        }
        // This vector lies in the face's plane at right angles to the pair, so the sign of v tells
        // on which side of the line a candidate falls.
        const V3 e = Unit(Vect(d, normale));
        const Reel6 ed = -Scal(e, P(i));
        s_.alignes.reset();
        s_.coteA = s_.coteB = 0;
        for (unsigned m = 1; m <= n && !(s_.coteA && s_.coteB); ++m) {
          if (!s_.candidats.test(m) || m == i || m == j) continue;
          const Reel6 v = Scal(e, P(m)) + ed;
          if (v > kToleranceFace)
            s_.coteA = 1;
          else if (v < -kToleranceFace)
            s_.coteB = 1;
          else
            s_.alignes.set(m);
        }
        if (!(s_.coteA && s_.coteB)) return true;
      }
    }
    return false;
  }

  // Needs the plane, the first two vertices and candidats set beforehand. It goes from vertex to
  // vertex until it is back at the first, which is thus repeated in entry nbCotes + 1.
  void ConstruitFacePolygone(unsigned f) {
    TConvexFace& face = s_.faces[f];
    const unsigned premier = face.sommetsFace[1];
    unsigned prev = premier, cur = face.sommetsFace[2];
    face.nbCotes = 1;
    if (s_.nbAretes >= kAretesConvexeMax) return Echoue(motif::kTropDAretes);
    if (f == 1)
      AjouteArete(prev, cur, 1);
    else
      CompleteArete(prev, cur, f);
    const V3 n{face.a, face.b, face.c};
    while (cur != premier) {
      s_.candidats.reset(cur);
      TEnsembleSommets w = s_.candidats;
      w.reset(prev);
      // A known edge from cur to another candidate is already a side of this plane's face, so it
      // is followed and given its second face instead of being searched for.
      if (const unsigned suivant = Premier(w & s_.voisins[cur], s_.nbSommets); suivant != 0) {
        if (++face.nbCotes > kCotesFaceMax) return Echoue(motif::kTropDeCotes);
        face.sommetsFace[face.nbCotes + 1u] = static_cast<std::uint8_t>(suivant);
        CompleteArete(cur, suivant, f);
        prev = cur;
        cur = suivant;
        continue;
      }
      unsigned m = Premier(w, s_.nbSommets);
      // The face's points all lie in one plane and the first one is among them, so the
      // wrapping always has a point to go to; a record that breaks this is refused.
      if (m == 0) return Echoue(motif::kSommetsAlignes);
      bool recommence = true;
      while (recommence) {
        recommence = false;
        // h points out of the face across the line from cur to m. A point beyond that line becomes
        // the new m and the scan starts again from there, with the aligned points forgotten
        // because the line has changed.
        const V3 h = Unit(Vect(P(m) - P(cur), n));
        const Reel6 hd = -Scal(h, P(cur));
        s_.alignes.reset();
        for (unsigned k = m + 1; k <= s_.nbSommets; ++k) {
          if (!w.test(k)) continue;
          const Reel6 v = Scal(h, P(k)) + hd;
          if (v < -kToleranceFace) continue;
          if (v > kToleranceFace) {
            m = k;
            recommence = true;
            break;
          }
          // Of several points on the line the farthest ends the side. With m at distance 1 and k
          // at the same place, 1 > 1 is false, so the repeated point k goes into alignes.
          if (Norm(P(k) - P(cur)) > Norm(P(m) - P(cur))) {
            s_.alignes.set(m);
            m = k;
          } else {
            s_.alignes.set(k);
          }
        }
      }
      if (++face.nbCotes > kCotesFaceMax) return Echoue(motif::kTropDeCotes);
      face.sommetsFace[face.nbCotes + 1u] = static_cast<std::uint8_t>(m);
      if (s_.nbAretes >= kAretesConvexeMax) return Echoue(motif::kTropDAretes);
      AjouteArete(cur, m, f);
      prev = cur;
      cur = m;
      for (unsigned k = 1; k <= s_.nbSommets; ++k) {
        if (!s_.alignes.test(k)) continue;
        if (Imposes()) return Echoue(motif::kSommetSurArete, k, prev, cur);
        s_.retires.set(k);
        s_.candidats.reset(k);
      }
    }
    const unsigned nc = face.nbCotes;
    auto ferme = [&](unsigned p, unsigned q) {
      s_.pairesFermees[face.sommetsFace[p]].set(face.sommetsFace[q]);
      s_.pairesFermees[face.sommetsFace[q]].set(face.sommetsFace[p]);
    };
    // Marked in one direction only, since the neighbour runs along the same side the other way;
    // the reverse pair stays open until that face exists.
    for (unsigned c = 1; c <= nc; ++c) s_.pairesFermees[face.sommetsFace[c]].set(face.sommetsFace[c + 1]);
    if (nc > 3) {
      // Two vertices of a face that do not follow each other cannot form an edge, so the diagonals
      // are closed: 1-3 and 2-4 for four sides; 1-3, 1-4, 2-4, 2-5 and 3-5 for five.
      for (unsigned p = 3; p + 1 <= nc; ++p) ferme(1, p);
      for (unsigned p = 2; p + 2 <= nc; ++p)
        for (unsigned q = p + 2; q <= nc; ++q) ferme(p, q);
    }
    // The first vertex stayed a candidate so that the walk could close on it. Whatever is left
    // after its removal lies inside the face.
    s_.candidats.reset(premier);
    if (const unsigned k = Premier(s_.candidats, s_.nbSommets); k != 0) {
      // This tests sommetsImposes and not Imposes(), so polygons are refused as well. The second
      // number passed is the face, not a vertex.
      if (s_.sommetsImposes)
        return Echoue(s_.polygone ? motif::kSommetInterieurPolygone : motif::kSommetInterieurFace, k, f);
      s_.retires |= s_.candidats;
    }
  }

  void TraiteCotesFace(unsigned a) {
    const TConvexFace& face = s_.faces[a];
    s_.exclus = s_.retires;
    for (unsigned k = 1; k <= face.nbCotes; ++k) s_.exclus.set(face.sommetsFace[k]);
    for (unsigned k = 1; k <= face.nbCotes; ++k) {
      const unsigned u = face.sommetsFace[k], w = face.sommetsFace[k + 1];
      if (s_.pairesFermees[w].test(u)) continue;
      AjouteFaceVoisine(w, u, a, k);
      if (echec_) return;
    }
  }

  void AjouteFaceVoisine(unsigned w, unsigned u, unsigned a, unsigned k) {
    if (s_.nbFaces >= kFacesConvexeMax) return Echoue(motif::kTropDeFaces);
    const unsigned ig = ++s_.nbFaces;
    TConvexFace& g = s_.faces[ig];
    g = TConvexFace{};
    g.faceMere = static_cast<std::uint8_t>(a);
    g.coteMere = static_cast<std::uint8_t>(k);
    g.sommetsFace[1] = static_cast<std::uint8_t>(w);
    g.sommetsFace[2] = static_cast<std::uint8_t>(u);
    const V3 e = P(u) - P(w);
    unsigned m = 0;
    for (unsigned v = 1; v <= s_.nbSommets && m == 0; ++v)
      if (!s_.exclus.test(v)) m = v;
    // Every point set that passed the first face has a point off face a.
    if (m == 0) return Echoue(motif::kSommetsCoplanaires);
    // Each trial restarts candidats from the side and m. EssaiePlanFace returns either a larger m
    // or 0, so the loop ends.
    do {
      s_.candidats.reset();
      s_.candidats.set(w).set(u).set(m);
      m = EssaiePlanFace(ig, w, e, m);
    } while (m != 0 && !echec_);
  }

  unsigned EssaiePlanFace(unsigned ig, unsigned w, const V3& e, unsigned m) {
    TConvexFace& g = s_.faces[ig];
    // The new face starts w, u, the reverse of the side in the parent face, and this normal makes
    // the turn w, u, m counter-clockwise.
    PoseNormale(g, Unit(Vect(e, P(m) - P(w))), P(w));
    for (unsigned j = m + 1; j <= s_.nbSommets; ++j) {
      if (s_.exclus.test(j)) continue;
      const Reel6 v = Valeur(g, P(j));
      if (v > kTolerancePivot) return j;
      if (v > -kTolerancePivot) s_.candidats.set(j);
    }
    ConstruitFacePolygone(ig);
    return 0;
  }

  // Drops the vertices in retires, renumbering edges and the first faces' entries.
  void Compacte(unsigned faces) {
    if (s_.retires.none()) return;
    // Going downwards keeps the numbers still to be tested equal to those in retires. Dropping 3
    // out of 5 turns 4 and 5 into 3 and 4.
    for (unsigned v = s_.nbSommets; v >= 1; --v) {
      if (!s_.retires.test(v)) continue;
      for (unsigned k = v; k < s_.nbSommets; ++k) s_.sommets[k] = s_.sommets[k + 1];
      --s_.nbSommets;
      for (unsigned e = 1; e <= s_.nbAretes; ++e) {
        if (s_.aretes[e].sommet1 > v) --s_.aretes[e].sommet1;
        if (s_.aretes[e].sommet2 > v) --s_.aretes[e].sommet2;
      }
      for (unsigned f = 1; f <= faces; ++f) {
        TConvexFace& face = s_.faces[f];
        for (unsigned k = 1; k <= face.nbCotes + 1u; ++k)
          if (face.sommetsFace[k] > v) --face.sommetsFace[k];
      }
    }
  }

  bool& echec_;
  std::uint16_t& motif_;
  TConvexSolid& s_;
};

}  // namespace

// The caller fills the points, nbSommets, sommetsImposes and polygone first. On failure the record
// is left partly built; on success motif is not written.
void EnveloppeConvexeReference(bool& echec, std::uint16_t& motif, TConvexSolid& solide) {
  echec = false;
  Constructeur(echec, motif, solide).Polyedre();
}

// Needs polygone set in the record, otherwise points in one plane are refused as coplanar.
void EnveloppePolygoneReference(bool& echec, std::uint16_t& motif, TConvexSolid& solide) {
  echec = false;
  Constructeur(echec, motif, solide).Polygone();
}

}  // namespace trigonel::reference

#include "solids/convex_hull.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "record/invalidity_reasons.h"
#include "compute/vector_algebra.h"

namespace trigonel {

namespace {

inline constexpr Reel6 kToleranceFace = 1e-6;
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
V3 Point(const TPointSolide& p) { return {p.x, p.y, p.z}; }

// The members of a vertex set in increasing order, by the word scans of libstdc++'s bitset:
// the first member above v, 0 when there is none up to n.
unsigned Suivant(const TEnsembleSommets& e, unsigned v, unsigned n) {
  const std::size_t p = e._Find_next(v);
  return p <= n ? static_cast<unsigned>(p) : 0;
}
unsigned Premier(const TEnsembleSommets& e, unsigned n) { return Suivant(e, 0, n); }

// How a triple of points ends the search for the first face.
enum class Triplet { Degenere, DeuxCotes, Retenu };

// Points that no plane of the first-face search can pass through: each lies, with a ball
// around it, inside a tetrahedron of four points of the record. Any plane through a point of
// that ball leaves a vertex of the tetrahedron on each side; the ball's radius covers the
// 1e-6 of the search and the rounding of its planes (those of nearly aligned triples turn
// the most, bounded by 1e-9 L^3 for a record of diameter L), so such a triple always finds
// points on both sides, and the search can skip it without changing where it stops. The
// tetrahedra join a point near the middle to the triangles of the hull of the extreme points
// in 26 directions; a point that falls in none of them is simply searched as before.
class PointsInterieurs {
 public:
  explicit PointsInterieurs(const TConvexSolid& s) : s_(s), n_(s.nbSommets) {}
  // Builds the tetrahedra; false when none can be made (the search then runs in full).
  bool Prepare();
  bool Interieur(unsigned v) {
    if (etat_[v] == 0) etat_[v] = DansUnTetraedre(P(v)) ? 1 : 2;
    return etat_[v] == 1;
  }
  bool MilieuInterieur(unsigned a, unsigned b) {
    const TPointSolide& p = s_.sommets[a];
    const TPointSolide& q = s_.sommets[b];
    return DansUnTetraedre({(p.x + q.x) * 0.5, (p.y + q.y) * 0.5, (p.z + q.z) * 0.5});
  }

 private:
  // A face of a tetrahedron: the point x is at least `marge` inside when n . (x - a) >= marge.
  struct Plan {
    V3 n, a;
    Reel6 marge;
  };
  struct Tetraedre {
    std::array<Plan, 4> plans;
  };
  // A face of the hull of the extreme points, with the tetrahedra that join its triangles to
  // the middle point; its normal divided by the distance of the middle point to its plane.
  struct FaceTemoin {
    V3 n;
    unsigned premierTetraedre, nbTetraedres;
  };
  static constexpr unsigned kTemoinsMax = 26;
  static constexpr unsigned kTetraedresMax = 2 * kTemoinsMax;

  V3 P(unsigned v) const { return Point(s_.sommets[v]); }
  // No other point lies within 2e-6, so that the search never drops it.
  bool Isole(unsigned v) const;
  bool AjouteTetraedre(unsigned a, unsigned b, unsigned c);
  bool FaceDuTetraedre(unsigned a, unsigned b, unsigned c, unsigned oppose, Plan& plan) const;
  bool DansUnTetraedre(const V3& x) const;

  const TConvexSolid& s_;
  const unsigned n_;
  std::array<std::uint8_t, kSommetsConvexeMax + 1> etat_{};  // 0 not known, 1 inside, 2 not shown
  unsigned centre_ = 0;
  Reel6 rayon_ = 0;             // the ball's radius
  Reel6 erreurCube_ = 0;        // rounding of a tetrahedron's plane: erreurCube_ / |normal| + erreurLineaire_
  Reel6 erreurLineaire_ = 0;
  std::array<FaceTemoin, kFacesConvexeMax + 1> faces_;
  unsigned nbFaces_ = 0;
  std::array<Tetraedre, kTetraedresMax> tetraedres_;
  unsigned nbTetraedres_ = 0;
};

// One run of the builder over a record; every step returns at once once echec is set.
class Constructeur {
 public:
  Constructeur(bool& echec, std::uint16_t& motif, TConvexSolid& s) : echec_(echec), motif_(motif), s_(s) {}

  void Polyedre(bool recherchePlusRapide = true) {
    rapide_ = recherchePlusRapide;
    ChoisitPremiereFace();
    if (echec_) return;
    s_.nbFaces = 1;
    for (unsigned i = 1; i <= s_.nbFaces; ++i) {
      TConvexFace& f = s_.faces[i];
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
    for (unsigned v = 1; v <= s_.nbSommets; ++v) {
      if (s_.retires.test(v) || s_.voisins[v].any()) continue;
      if (s_.sommetsImposes) return Echoue(motif::kSommetInterieurPolyedre, v);
      s_.retires.set(v);
    }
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
    for (unsigned i = 1; i <= f1.nbCotes + 1u; ++i) f2.sommetsFace[i] = f1.sommetsFace[f1.nbCotes + 2u - i];
    for (unsigned e = 1; e <= s_.nbAretes; ++e) {
      s_.aretes[e].face2 = 2;
      s_.aretes[e].vue = 1;
    }
    const V3 n{f1.a, f1.b, f1.c};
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
  V3 P(unsigned v) const { return Point(s_.sommets[v]); }
  bool Imposes() const { return s_.sommetsImposes && !s_.polygone; }
  static Reel6 Valeur(const TConvexFace& f, const V3& p) { return f.a * p.x + f.b * p.y + f.c * p.z + f.d; }
  static void PoseNormale(TConvexFace& f, const V3& n, const V3& p) {
    f.a = n.x;
    f.b = n.y;
    f.c = n.z;
    f.d = -Scal(n, p);
  }

  void Echoue(std::uint16_t m, unsigned v1 = 0, unsigned v2 = 0, unsigned v3 = 0) {
    echec_ = true;
    motif_ = m;
    if (v1 != 0) s_.sommetsMessage = {static_cast<std::uint8_t>(v1), static_cast<std::uint8_t>(v2),
                                      static_cast<std::uint8_t>(v3)};
  }

  void AjouteArete(unsigned a, unsigned b, unsigned f) {
    if (a < b) std::swap(a, b);
    const unsigned numero = s_.nbAretes + 1u;
    (premiereArete_[a] == 0 ? premiereArete_[a] : areteSuivante_[derniereArete_[a]]) = static_cast<std::uint8_t>(numero);
    derniereArete_[a] = static_cast<std::uint8_t>(numero);
    areteSuivante_[numero] = 0;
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
    // The first edge of the two vertices, among those whose larger vertex is a.
    for (unsigned i = premiereArete_[a]; i != 0; i = areteSuivante_[i]) {
      TConvexEdge& e = s_.aretes[i];
      if (e.sommet2 == b) {
        e.face2 = static_cast<std::uint8_t>(f);
        break;
      }
    }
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
      premiereArete_[v] = 0;
    }
    bool abrege = false;
    bool trouve = PlanSupport(rapide_ && !s_.polygone, abrege);
    if (!trouve && abrege) {
      // A shortened search that fails runs again in full, so that the half-built record is
      // the one the full search leaves.
      echec_ = false;
      s_.retires.reset();
      trouve = PlanSupport(false, abrege);
    }
    if (!trouve) {
      if (!echec_) Echoue(motif::kSommetsAlignes);
      return;
    }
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
    for (unsigned m = Premier(s_.alignes, n); m != 0; m = Suivant(s_.alignes, m, n)) {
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
    if (s_.coteA) std::swap(i, j);
    f1.sommetsFace[1] = static_cast<std::uint8_t>(i);
    f1.sommetsFace[2] = static_cast<std::uint8_t>(j);
    ConstruitFacePolygone(1);
    if (s_.polygone && !echec_) Compacte(1);
  }

  // Two points closer than 1e-6, as the search measures them.
  bool Confondus(unsigned i, unsigned j) const { return Norm(P(j) - P(i)) < kToleranceFace; }

  // The side of the plane through i, j, k that each other point lies on, with the scan of the
  // search; the record is not written. DeuxCotes when points lie on both sides.
  Triplet EssaieTriplet(unsigned i, unsigned j, unsigned k) const {
    const V3 pi = P(i);
    const V3 normale = Vect(P(j) - pi, P(k) - pi);
    const Reel6 longueur = Norm(normale);
    if (longueur < kToleranceFace) return Triplet::Degenere;
    const V3 u{normale.x / longueur, normale.y / longueur, normale.z / longueur};
    const Reel6 d = -Scal(u, pi);
    bool dessus = false, dessous = false;
    for (unsigned m = 1; m <= s_.nbSommets; ++m) {
      if (m == i || m == j || m == k || s_.retires[m]) continue;
      const TPointSolide& p = s_.sommets[m];
      const Reel6 v = u.x * p.x + u.y * p.y + u.z * p.z + d;
      if (v > kToleranceFace)
        dessus = true;
      else if (v < -kToleranceFace)
        dessous = true;
      if (dessus && dessous) return Triplet::DeuxCotes;
    }
    return Triplet::Retenu;
  }

  // Face 1's plane through the first triple that leaves every point on one side. With
  // `rapide`, a triple is tried without writing the record, which only the triple that ends
  // the search is run on; and once n triples have found points on both sides, the triples
  // through a point shown to lie inside (PointsInterieurs) are skipped: each would find points
  // on both sides too. The pairs are still visited in order, so that close points are dropped
  // or refused as before. `abrege` tells that a triple was tried or skipped that way.
  bool PlanSupport(bool rapide, bool& abrege) {
    const unsigned n = s_.nbSommets;
    TConvexFace& f1 = s_.faces[1];
    abrege = false;
    std::optional<PointsInterieurs> interieurs;
    bool actif = false;
    // Past this many triples with points on both sides, proving points inside pays.
    unsigned essaisAvantPreuves = rapide ? n : 0;
    auto interieur = [&](unsigned v) {
      if (!actif) return false;
      const bool dedans = interieurs->Interieur(v);
      abrege = abrege || dedans;
      return dedans;
    };
    for (unsigned i = 1; i + 2 <= n; ++i) {
      if (s_.retires[i]) continue;
      const bool iInterieur = interieur(i);
      for (unsigned j = i + 1; j + 1 <= n; ++j) {
        if (s_.retires[j]) continue;
        const V3 d = P(j) - P(i);
        // 2e-6 on one axis makes a norm of 1e-6 or more: the square root is left out.
        if (std::fabs(d.x) < 2e-6 && std::fabs(d.y) < 2e-6 && std::fabs(d.z) < 2e-6 && Norm(d) < kToleranceFace) {
          if (Imposes()) {
            Echoue(motif::kSommetsConfondus, i, j);
            return false;
          }
          s_.retires.set(j);
          continue;
        }
        if (iInterieur || interieur(j)) continue;
        if (actif && interieurs->MilieuInterieur(i, j)) {
          abrege = true;
          continue;
        }
        for (unsigned k = j + 1; k <= n; ++k) {
          if (s_.retires[k] || interieur(k)) continue;
          if (rapide) {
            const Triplet t = EssaieTriplet(i, j, k);
            if (t == Triplet::Degenere) continue;
            if (t == Triplet::DeuxCotes) {
              abrege = true;
              if (essaisAvantPreuves > 0 && --essaisAvantPreuves == 0) actif = interieurs.emplace(s_).Prepare();
              continue;
            }
          }
          const V3 normale = Vect(d, P(k) - P(i));
          const Reel6 longueur = Norm(normale);
          if (longueur < kToleranceFace) continue;
          PoseNormale(f1, {normale.x / longueur, normale.y / longueur, normale.z / longueur}, P(i));
          s_.coteA = s_.coteB = 0;
          s_.candidats.reset();
          s_.candidats.set(i).set(j).set(k);
          s_.exclus = s_.retires;
          s_.exclus.set(i).set(j).set(k);
          for (unsigned m = 1; m <= n && !(s_.coteA && s_.coteB); ++m) {
            if (s_.exclus[m]) continue;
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
    for (i = Premier(s_.candidats, n - 1); i != 0; i = Suivant(s_.candidats, i, n - 1)) {
      for (j = Suivant(s_.candidats, i, n); j != 0; j = Suivant(s_.candidats, j, n)) {
        const V3 d = P(j) - P(i);
        if (Norm(d) < kToleranceFace) {
          if (Imposes()) {
            Echoue(motif::kSommetsConfondus, i, j);
            return false;
          }
          s_.retires.set(j);
          s_.candidats.reset(j);
          continue;
        }
        const V3 e = Unit(Vect(d, normale));
        const Reel6 ed = -Scal(e, P(i));
        s_.alignes.reset();
        s_.coteA = s_.coteB = 0;
        for (unsigned m = Premier(s_.candidats, n); m != 0 && !(s_.coteA && s_.coteB);
             m = Suivant(s_.candidats, m, n)) {
          if (m == i || m == j) continue;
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

  void ConstruitFacePolygone(unsigned f) {
    TConvexFace& face = s_.faces[f];
    const unsigned n = s_.nbSommets;
    const unsigned premier = face.sommetsFace[1];
    unsigned prev = premier, cur = face.sommetsFace[2];
    face.nbCotes = 1;
    if (s_.nbAretes >= kAretesConvexeMax) return Echoue(motif::kTropDAretes);
    if (f == 1)
      AjouteArete(prev, cur, 1);
    else
      CompleteArete(prev, cur, f);
    const V3 normale{face.a, face.b, face.c};
    while (cur != premier) {
      s_.candidats.reset(cur);
      TEnsembleSommets w = s_.candidats;
      w.reset(prev);
      if (const unsigned suivant = Premier(w & s_.voisins[cur], n); suivant != 0) {
        if (++face.nbCotes > kCotesFaceMax) return Echoue(motif::kTropDeCotes);
        face.sommetsFace[face.nbCotes + 1u] = static_cast<std::uint8_t>(suivant);
        CompleteArete(cur, suivant, f);
        prev = cur;
        cur = suivant;
        continue;
      }
      unsigned m = Premier(w, n);
      // The face's points all lie in one plane and the first one is among them, so the
      // wrapping always has a point to go to; a record that breaks this is refused.
      if (m == 0) return Echoue(motif::kSommetsAlignes);
      const V3 pc = P(cur);
      bool recommence = true;
      while (recommence) {
        recommence = false;
        const V3 h = Unit(Vect(P(m) - pc, normale));
        const Reel6 hd = -Scal(h, pc);
        s_.alignes.reset();
        for (unsigned k = Suivant(w, m, n); k != 0; k = Suivant(w, k, n)) {
          const Reel6 v = Scal(h, P(k)) + hd;
          if (v < -kToleranceFace) continue;
          if (v > kToleranceFace) {
            m = k;
            recommence = true;
            break;
          }
          if (Norm(P(k) - pc) > Norm(P(m) - pc)) {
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
      for (unsigned k = Premier(s_.alignes, n); k != 0; k = Suivant(s_.alignes, k, n)) {
        if (Imposes()) return Echoue(motif::kSommetSurArete, k, prev, cur);
        s_.retires.set(k);
        retiresModifies_ = true;
        s_.candidats.reset(k);
      }
    }
    const unsigned nc = face.nbCotes;
    auto ferme = [&](unsigned p, unsigned q) {
      s_.pairesFermees[face.sommetsFace[p]].set(face.sommetsFace[q]);
      s_.pairesFermees[face.sommetsFace[q]].set(face.sommetsFace[p]);
    };
    for (unsigned c = 1; c <= nc; ++c) s_.pairesFermees[face.sommetsFace[c]].set(face.sommetsFace[c + 1]);
    if (nc > 3) {
      for (unsigned p = 3; p + 1 <= nc; ++p) ferme(1, p);
      for (unsigned p = 2; p + 2 <= nc; ++p)
        for (unsigned q = p + 2; q <= nc; ++q) ferme(p, q);
    }
    s_.candidats.reset(premier);
    if (const unsigned k = Premier(s_.candidats, n); k != 0) {
      if (s_.sommetsImposes)
        return Echoue(s_.polygone ? motif::kSommetInterieurPolygone : motif::kSommetInterieurFace, k, f);
      s_.retires |= s_.candidats;
      retiresModifies_ = true;
    }
  }

  void TraiteCotesFace(unsigned a) {
    const TConvexFace& face = s_.faces[a];
    s_.exclus = s_.retires;
    for (unsigned k = 1; k <= face.nbCotes; ++k) s_.exclus.set(face.sommetsFace[k]);
    // exclus does not change while the sides of this face are processed; the scans read it
    // as bytes, rebuilt from retires only after a point was dropped.
    if (retiresModifies_) {
      for (unsigned v = 1; v <= s_.nbSommets; ++v) exclu_[v] = s_.retires[v] ? 1 : 0;
      retiresModifies_ = false;
    }
    std::array<std::uint8_t, kCotesFaceMax + 2> avant;
    for (unsigned k = 1; k <= face.nbCotes; ++k) {
      avant[k] = exclu_[face.sommetsFace[k]];
      exclu_[face.sommetsFace[k]] = 1;
    }
    for (unsigned k = 1; k <= face.nbCotes && !echec_; ++k) {
      const unsigned u = face.sommetsFace[k], w = face.sommetsFace[k + 1];
      if (s_.pairesFermees[w].test(u)) continue;
      AjouteFaceVoisine(w, u, a, k);
    }
    for (unsigned k = face.nbCotes; k >= 1; --k) exclu_[face.sommetsFace[k]] = avant[k];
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
    unsigned m = 1;
    while (m <= s_.nbSommets && exclu_[m]) ++m;
    // Every point set that passed the first face has a point off face a.
    if (m > s_.nbSommets) return Echoue(motif::kSommetsCoplanaires);
    do {
      s_.candidats.reset();
      s_.candidats.set(w).set(u).set(m);
      m = EssaiePlanFace(ig, w, e, m);
    } while (m != 0 && !echec_);
  }

  unsigned EssaiePlanFace(unsigned ig, unsigned w, const V3& e, unsigned m) {
    TConvexFace& g = s_.faces[ig];
    PoseNormale(g, Unit(Vect(e, P(m) - P(w))), P(w));
    const Reel6 a = g.a, b = g.b, c = g.c, d = g.d;
    const unsigned n = s_.nbSommets;
    const TPointSolide* const sommets = s_.sommets.data();
    const std::uint8_t* const exclu = exclu_.data();
    for (unsigned j = m + 1; j <= n; ++j) {
      if (exclu[j]) continue;
      const TPointSolide& p = sommets[j];
      const Reel6 v = a * p.x + b * p.y + c * p.z + d;
      if (v > kTolerancePivot) return j;
      if (v > -kTolerancePivot) s_.candidats[j] = true;
    }
    ConstruitFacePolygone(ig);
    return 0;
  }

  // Drops the vertices in retires, renumbering edges and the first faces' entries, as if each
  // dropped vertex were taken out in turn from the last one down: a number loses one for each
  // dropped vertex below it, and the places freed at the end keep what the moves left there.
  void Compacte(unsigned faces) {
    if (s_.retires.none()) return;
    const unsigned n = s_.nbSommets;
    std::array<std::uint8_t, 256> nouveau{};
    unsigned retires = 0;
    for (unsigned v = 0; v < nouveau.size(); ++v) {
      nouveau[v] = static_cast<std::uint8_t>(v - retires);
      if (v >= 1 && v <= n && s_.retires.test(v)) ++retires;
    }
    if (retires == 0) return;
    // Place n - r + 1 keeps the last point that is not among the r - 1 highest dropped ones.
    std::array<TPointSolide, kSommetsConvexeMax + 1> fin;
    for (unsigned r = 1, source = n, seuil = n + 1; r <= retires; ++r) {
      while (source >= seuil && s_.retires.test(source)) --source;
      fin[r] = s_.sommets[source];
      do --seuil;
      while (seuil >= 1 && !s_.retires.test(seuil));
    }
    unsigned place = 0;
    for (unsigned v = 1; v <= n; ++v)
      if (!s_.retires.test(v)) s_.sommets[++place] = s_.sommets[v];
    for (unsigned r = 1; r <= retires; ++r) s_.sommets[n - r + 1] = fin[r];
    s_.nbSommets = static_cast<std::uint8_t>(n - retires);
    for (unsigned e = 1; e <= s_.nbAretes; ++e) {
      s_.aretes[e].sommet1 = nouveau[s_.aretes[e].sommet1];
      s_.aretes[e].sommet2 = nouveau[s_.aretes[e].sommet2];
    }
    for (unsigned f = 1; f <= faces; ++f) {
      TConvexFace& face = s_.faces[f];
      for (unsigned k = 1; k <= face.nbCotes + 1u; ++k) face.sommetsFace[k] = nouveau[face.sommetsFace[k]];
    }
  }

  bool& echec_;
  std::uint16_t& motif_;
  TConvexSolid& s_;
  bool rapide_ = false;
  // The edges in order of creation, chained by their larger vertex.
  std::array<std::uint8_t, kSommetsConvexeMax + 1> premiereArete_, derniereArete_;
  std::array<std::uint8_t, kAretesConvexeMax + 1> areteSuivante_;
  // exclus as bytes while the sides of a face are processed, and whether points were dropped
  // since it was last made.
  std::array<std::uint8_t, kSommetsConvexeMax + 1> exclu_;
  bool retiresModifies_ = true;
};

bool PointsInterieurs::Isole(unsigned v) const {
  const TPointSolide& p = s_.sommets[v];
  for (unsigned w = 1; w <= n_; ++w) {
    if (w == v) continue;
    const TPointSolide& q = s_.sommets[w];
    // A distance of 1e-6 or more on one axis gives a norm of at least 1e-6.
    if (std::fabs(q.x - p.x) >= 2e-6 || std::fabs(q.y - p.y) >= 2e-6 || std::fabs(q.z - p.z) >= 2e-6) continue;
    if (Norm(Point(q) - Point(p)) < 2 * kToleranceFace) return false;
  }
  return true;
}

bool PointsInterieurs::Prepare() {
  if (n_ < 5) return false;
  // The extreme points in the directions of a cube's faces, edges and corners, each found
  // with the next best value in its direction: a gap of 4e-6 there keeps every other point
  // farther than 2e-6 from it. The same pass measures the record: its largest coordinate and
  // the box of its points.
  static constexpr std::array<std::array<int, 3>, kTemoinsMax / 2> kDirections = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, -1, 0}, {1, 0, 1}, {1, 0, -1}, {0, 1, 1}, {0, 1, -1},
       {1, 1, 1}, {1, 1, -1}, {1, -1, 1}, {1, -1, -1}}};
  struct Extreme {
    Reel6 valeur = -INFINITY, suivante = -INFINITY;
    unsigned sommet = 0;
    void Propose(Reel6 v, unsigned k) {
      if (v > valeur) {
        suivante = valeur;
        valeur = v;
        sommet = k;
      } else if (v > suivante) {
        suivante = v;
      }
    }
  };
  std::array<Extreme, kTemoinsMax> extremes{};
  V3 bas = P(1), haut = P(1);
  Reel6 grandeur = 0;
  for (unsigned v = 1; v <= n_; ++v) {
    const TPointSolide& p = s_.sommets[v];
    bas = {p.x < bas.x ? p.x : bas.x, p.y < bas.y ? p.y : bas.y, p.z < bas.z ? p.z : bas.z};
    haut = {p.x > haut.x ? p.x : haut.x, p.y > haut.y ? p.y : haut.y, p.z > haut.z ? p.z : haut.z};
    const Reel6 g = std::fabs(p.x) > std::fabs(p.y) ? std::fabs(p.x) : std::fabs(p.y);
    grandeur = grandeur > g ? grandeur : g;
    grandeur = grandeur > std::fabs(p.z) ? grandeur : std::fabs(p.z);
    for (std::size_t k = 0; k < kDirections.size(); ++k) {
      const Reel6 x = kDirections[k][0] * p.x + kDirections[k][1] * p.y + kDirections[k][2] * p.z;
      extremes[2 * k].Propose(x, v);
      extremes[2 * k + 1].Propose(-x, v);
    }
  }
  const Reel6 l = Norm(haut - bas) * (1 + 1e-12);
  if (!(l > 0) || !std::isfinite(l)) return false;
  // A plane of the search leaves the points of its triple within surPlan of it (the turn of
  // a nearly aligned triple, then the rounding of its constant), a middle point within
  // surPlanMilieu; a vertex at the ball's radius from such a point lies beyond 1e-6 and
  // beyond the triple's own points.
  const Reel6 surPlan = 1e-9 * l * l * l + 1e-15 * (l + grandeur);
  const Reel6 surPlanMilieu = surPlan + 1e-15 * grandeur;
  rayon_ = (kToleranceFace + surPlan + surPlanMilieu + 2e-15 * grandeur + 1e-12) * (1 + 1e-12);
  erreurCube_ = 3e-15 * l * l * l;
  erreurLineaire_ = 1e-15 * l;

  // Their hull, by the plain builder.
  TConvexSolid temoins;
  std::array<unsigned, kTemoinsMax + 1> numero{};
  for (const Extreme& e : extremes) {
    bool connu = false;
    for (unsigned k = 1; k <= temoins.nbSommets; ++k) connu = connu || numero[k] == e.sommet;
    if (connu || (e.valeur - e.suivante <= 4e-6 + 1e-14 * grandeur && !Isole(e.sommet))) continue;
    numero[++temoins.nbSommets] = e.sommet;
    temoins.sommets[temoins.nbSommets] = s_.sommets[e.sommet];
  }
  if (temoins.nbSommets < 4) return false;
  bool echec = false;
  std::uint16_t motif = 0;
  Constructeur(echec, motif, temoins).Polyedre(false);
  if (echec) return false;
  // The builder renumbered the vertices it kept.
  for (unsigned k = 1, garde = 0; k < numero.size(); ++k)
    if (k <= kTemoinsMax && !temoins.retires.test(k)) numero[++garde] = numero[k];

  // The point nearest the middle of the hull's vertices joins its triangles.
  V3 milieu;
  for (unsigned k = 1; k <= temoins.nbSommets; ++k) {
    const TPointSolide& p = temoins.sommets[k];
    milieu = {milieu.x + p.x, milieu.y + p.y, milieu.z + p.z};
  }
  milieu = {milieu.x / temoins.nbSommets, milieu.y / temoins.nbSommets, milieu.z / temoins.nbSommets};
  Reel6 plusPres = INFINITY;
  for (unsigned v = 1; v <= n_; ++v) {
    const V3 e = P(v) - milieu;
    const Reel6 d2 = Scal(e, e);
    if (d2 < plusPres && Isole(v)) plusPres = d2, centre_ = v;
  }
  if (centre_ == 0) return false;
  const V3 c = P(centre_);
  nbFaces_ = 0;
  nbTetraedres_ = 0;
  for (unsigned f = 1; f <= temoins.nbFaces; ++f) {
    const TConvexFace& face = temoins.faces[f];
    const V3 n{face.a, face.b, face.c};
    const Reel6 profondeur = -(face.a * c.x + face.b * c.y + face.c * c.z + face.d);
    if (!(profondeur > 0)) return false;
    FaceTemoin& t = faces_[++nbFaces_];
    t.n = {n.x / profondeur, n.y / profondeur, n.z / profondeur};
    t.nbTetraedres = 0;
    t.premierTetraedre = nbTetraedres_;
    for (unsigned k = 2; k + 1 <= face.nbCotes; ++k)
      if (AjouteTetraedre(numero[face.sommetsFace[1]], numero[face.sommetsFace[k]], numero[face.sommetsFace[k + 1]]))
        ++t.nbTetraedres;
  }
  return nbTetraedres_ > 0;
}

bool PointsInterieurs::FaceDuTetraedre(unsigned a, unsigned b, unsigned c, unsigned oppose, Plan& plan) const {
  const V3 pa = P(a);
  V3 n = Vect(P(b) - pa, P(c) - pa);
  const Reel6 longueur = Norm(n);
  if (!(longueur > 0)) return false;
  n = {n.x / longueur, n.y / longueur, n.z / longueur};
  const Reel6 erreur = erreurCube_ / longueur + erreurLineaire_;
  Reel6 cote = Scal(n, P(oppose) - pa);
  // A tetrahedron too flat to tell its inner side is not used.
  if (std::fabs(cote) <= 2 * erreur + rayon_) return false;
  if (cote < 0) n = {-n.x, -n.y, -n.z};
  plan = {n, pa, rayon_ + erreur};
  return true;
}

bool PointsInterieurs::AjouteTetraedre(unsigned a, unsigned b, unsigned c) {
  if (nbTetraedres_ >= kTetraedresMax) return false;
  Tetraedre& t = tetraedres_[nbTetraedres_];
  const unsigned o = centre_;
  if (!FaceDuTetraedre(a, b, c, o, t.plans[0]) || !FaceDuTetraedre(o, a, b, c, t.plans[1]) || !FaceDuTetraedre(o, b, c, a, t.plans[2]) ||
      !FaceDuTetraedre(o, c, a, b, t.plans[3]))
    return false;
  ++nbTetraedres_;
  return true;
}

bool PointsInterieurs::DansUnTetraedre(const V3& x) const {
  // The face of the hull that the half-line from the middle point through x crosses first.
  const V3 u = x - P(centre_);
  unsigned meilleure = 0;
  Reel6 maximum = 0;
  for (unsigned f = 1; f <= nbFaces_; ++f) {
    const Reel6 t = Scal(faces_[f].n, u);
    if (t > maximum) maximum = t, meilleure = f;
  }
  if (meilleure == 0) return false;
  const FaceTemoin& face = faces_[meilleure];
  for (unsigned k = 0; k < face.nbTetraedres; ++k) {
    const Tetraedre& t = tetraedres_[face.premierTetraedre + k];
    bool dedans = true;
    for (const Plan& plan : t.plans) dedans = dedans && Scal(plan.n, x - plan.a) >= plan.marge;
    if (dedans) return true;
  }
  return false;
}

}  // namespace

void EnveloppeConvexe(bool& echec, std::uint16_t& motif, TConvexSolid& solide) {
  echec = false;
  Constructeur(echec, motif, solide).Polyedre();
}

void EnveloppePolygone(bool& echec, std::uint16_t& motif, TConvexSolid& solide) {
  echec = false;
  Constructeur(echec, motif, solide).Polygone();
}

Reel6 AireFace(unsigned f, const TConvexSolid& s) {
  const TConvexFace& face = s.faces[f];
  if (face.nbCotes < 3) return 0;
  auto p = [&](unsigned k) {
    const TPointSolide& q = s.sommets[face.sommetsFace[k]];
    return V3{q.x, q.y, q.z};
  };
  Reel6 aire = 0;
  for (unsigned i = 2; i + 1 <= face.nbCotes; ++i) aire += Norm(Vect(p(i) - p(1), p(i + 1) - p(1)));
  return aire / 2.0;
}

Reel6 AireConvexe(const TConvexSolid& s) {
  if (s.polygone) return AireFace(1, s);
  Reel6 aire = 0;
  for (unsigned f = 1; f <= s.nbFaces; ++f) aire += AireFace(f, s);
  return aire;
}

Reel6 VolumeConvexe(const TConvexSolid& s) {
  Reel6 volume = 0;
  const TPointSolide& g = s.centre;
  for (unsigned f = 1; f <= s.nbFaces; ++f) {
    const TConvexFace& face = s.faces[f];
    volume += std::fabs(face.a * g.x + face.b * g.y + face.c * g.z + face.d) * AireFace(f, s);
  }
  return volume / 3.0;
}

Reel6 PerimetrePolygone(const TConvexSolid& s) {
  const TConvexFace& face = s.faces[1];
  Reel6 perimetre = 0;
  for (unsigned i = 1; i <= face.nbCotes; ++i) {
    const TPointSolide& a = s.sommets[face.sommetsFace[i]];
    const TPointSolide& b = s.sommets[face.sommetsFace[i + 1]];
    perimetre += CalculeNorme(b.x - a.x, b.y - a.y, b.z - a.z);
  }
  return perimetre;
}

}  // namespace trigonel

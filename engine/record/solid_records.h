#pragma once

// The solid records of the objects that have a body, and the figure's table of them. The
// convex kind (polyhedra and polygons) and the revolution kind (cylinders, cones and
// truncated cones) are held so far; the records of the other kinds join TSolid beside them.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

#include "common/numbers.h"
#include "record/owned_block.h"

namespace trigonel {

inline constexpr std::size_t kSolidesMax = 100;
inline constexpr std::size_t kSommetsConvexeMax = 160;
inline constexpr std::size_t kAretesConvexeMax = 160;
inline constexpr std::size_t kFacesConvexeMax = 80;
inline constexpr std::size_t kCotesFaceMax = 40;
// Every face of a full record in front, and a silhouette plane for each of its edges.
inline constexpr std::size_t kPlansVueMax = kFacesConvexeMax + kAretesConvexeMax;

// The kind byte that heads every solid record.
namespace genre_solide {
inline constexpr std::uint8_t kConvexe = 1;
inline constexpr std::uint8_t kSphere = 3;
inline constexpr std::uint8_t kCalotte = 4;
inline constexpr std::uint8_t kCercle = 5;
inline constexpr std::uint8_t kPatron = 6;
inline constexpr std::uint8_t kRevolution = 8;
}  // namespace genre_solide

struct TPointSolide {
  common::Reel6 x = 0;
  common::Reel6 y = 0;
  common::Reel6 z = 0;
};

using TEnsembleSommets = std::bitset<256>;

// A face: its vertices in order (entries 1..nbCotes, then entry 1 again) and its plane
// a x + b y + c z + d = 0, the unit normal outward, so that the solid's points give <= 0.
struct TConvexFace {
  std::uint8_t nbCotes = 0;
  std::uint8_t avant = 0;
  std::uint8_t differee = 0;
  std::array<std::uint8_t, kCotesFaceMax + 2> sommetsFace{};
  common::Reel6 a = 0;
  common::Reel6 b = 0;
  common::Reel6 c = 0;
  common::Reel6 d = 0;
  std::uint8_t faceMere = 0;
  std::uint8_t coteMere = 0;
};

struct TConvexEdge {
  std::uint8_t sommet1 = 0;
  std::uint8_t sommet2 = 0;
  std::uint8_t face1 = 0;
  std::uint8_t face2 = 0;
  std::uint8_t vue = 0;
};

struct TViewPlane {
  common::Reel6 a = 0;
  common::Reel6 b = 0;
  common::Reel6 c = 0;
  common::Reel6 d = 0;
};

// A convex polyhedron or polygon. A polygon has two faces, itself (face 1) and its reverse
// (face 2), and keeps the planes through its sides, perpendicular to it, in face slots 3 to
// nbAretes + 2 without counting them in nbFaces.
struct TConvexSolid {
  std::uint8_t genre = genre_solide::kConvexe;
  std::uint8_t polygone = 0;
  std::uint8_t sommetsImposes = 0;
  // Set when a polygon was computed during a random move of free objects (not a locus).
  std::uint8_t agitation = 0;
  std::uint8_t nbSommets = 0;
  std::uint8_t nbAretes = 0;
  std::uint8_t nbFaces = 0;
  std::array<TPointSolide, kSommetsConvexeMax + 1> sommets{};
  std::array<TConvexEdge, kAretesConvexeMax + 1> aretes{};
  std::array<TConvexFace, kFacesConvexeMax + 1> faces{};
  TPointSolide centre;
  std::array<TEnsembleSommets, kSommetsConvexeMax + 1> voisins{};
  std::array<TEnsembleSommets, kSommetsConvexeMax + 1> pairesFermees{};
  std::uint8_t coteA = 0;
  std::uint8_t coteB = 0;
  TEnsembleSommets retires;
  std::array<std::uint8_t, 3> sommetsMessage{};
  TEnsembleSommets candidats;
  TEnsembleSommets alignes;
  TEnsembleSommets exclus;
  std::uint8_t nbPlansVue = 0;
  std::array<TViewPlane, kPlansVueMax + 1> plansVue{};
};

// A cylinder, cone or truncated cone in one normal form, in figure units: the large base
// (centre1, rayon1) and the small base (centre2, rayon2 <= rayon1); a cone has rayon2 = 0
// and its apex in centre2. A plane is a unit normal n and a constant c, the value of X
// being n . X + c. The view-dependent part joins this record with the apparent outline.
struct TRevolutionSolid {
  std::uint8_t genre = genre_solide::kRevolution;
  std::uint8_t estCone = 0;
  std::uint8_t estCylindre = 0;
  TPointSolide centre1;
  TPointSolide centre2;
  // Apex of the full cone; centre2 for a cylinder or a cone.
  TPointSolide sommet;
  // Cosine of the half-angle at the apex and its square; cones and truncated cones only.
  common::Reel6 cosDemiAngle = 0;
  common::Reel6 cosCarreDemiAngle = 0;
  // centre1 - centre2.
  TPointSolide axe;
  // H: from centre1 to the apex along the axis; h: between the centres; H - h.
  common::Reel6 distanceSommet1 = 0;
  common::Reel6 hauteur = 0;
  common::Reel6 distanceSommet2 = 0;
  common::Reel6 rayon1 = 0;
  common::Reel6 rayon1Carre = 0;
  common::Reel6 rayon2 = 0;
  common::Reel6 rayon2Carre = 0;
  // u = axe / h, from the small base towards the large one; the large base's plane is
  // u . X + constanteBase1 = 0, and the solid's points have values from -h to 0.
  TPointSolide axeUnitaire;
  common::Reel6 constanteBase1 = 0;
  // v orthogonal to u, w = u x v, with the constants of the planes through the axis.
  TPointSolide radialV;
  common::Reel6 constanteV = 0;
  TPointSolide radialW;
  common::Reel6 constanteW = 0;
  // r1 v, r1 w, r2 v, r2 w: base circle k is centre_k + rayonVk cos t + rayonWk sin t.
  TPointSolide rayonV1;
  TPointSolide rayonW1;
  TPointSolide rayonV2;
  TPointSolide rayonW2;
};

// The records of spheres, discs and nets; their fields come with their computation.
struct TSphereSolid {
  std::uint8_t genre = genre_solide::kSphere;
};

struct TCircleSolid {
  std::uint8_t genre = genre_solide::kCercle;
};

struct TNetSolid {
  std::uint8_t genre = genre_solide::kPatron;
};

// The solid record of one object: its kind, then the record of that kind.
struct TSolid {
  std::uint8_t genre = 0;
  TConvexSolid convexe;
  TRevolutionSolid revolution;
  TSphereSolid sphere;
  TCircleSolid cercle;
  TNetSolid patron;
};

// Slots 1..100; an object's entry names its slot in `solide`, 0 for none.
struct TSolidTable {
  std::array<std::uint8_t, kSolidesMax + 1> occultants{};
  std::array<TBloc<TSolid>, kSolidesMax + 1> solides;
};

}  // namespace trigonel

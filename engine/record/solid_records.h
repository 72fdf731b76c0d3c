#pragma once

// The solid records of the objects that have a body, and the figure's table of them: convex
// polyhedra and polygons, cylinders, cones and truncated cones, spheres, discs and nets.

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
inline constexpr std::size_t kPlansVuePatronMax = 320;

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
// being n . X + c.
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

  // The view part, written for each view: directions in figure units, plane constants and
  // bounds in model units, the outline generators in figure units.
  // |u . D|, 0 side-on and 1 end-on, and its sine.
  common::Reel6 cosVue = 0;
  common::Reel6 sinVue = 0;
  std::uint8_t grandeBaseDevant = 0;
  // The outline is the large base's ellipse alone.
  std::uint8_t sansGeneratrices = 0;
  std::uint8_t vueDansAxe = 0;
  std::uint8_t vueDeProfil = 0;
  // u or -u, whichever has a non-negative component along D.
  TPointSolide axeVersVue;
  // Outline generators 1 and 2 (entries 1, 2): from the large base to the small base or apex.
  std::array<common::Reel6, 3> generatriceDebutX{};
  std::array<common::Reel6, 3> generatriceDebutY{};
  std::array<common::Reel6, 3> generatriceDebutZ{};
  std::array<common::Reel6, 3> generatriceFinX{};
  std::array<common::Reel6, 3> generatriceFinY{};
  std::array<common::Reel6, 3> generatriceFinZ{};
  // The plane through the axis and D; its normal e runs across the projected axis.
  TPointSolide transverse;
  common::Reel6 constanteTransverse = 0;
  // The plane through both outline generators, its normal towards the viewer.
  TPointSolide normaleSilhouette;
  common::Reel6 constanteSilhouette = 0;
  // The large base's plane in model units.
  TPointSolide axeModele;
  common::Reel6 constanteBase1Modele = 0;
  // The plane through centre1 whose normal f = e x D runs along the projected axis, from
  // the apex side towards centre1; the range of its value over the solid's projection and
  // its values at the two ends of outline generator 1.
  TPointSolide longitudinal;
  common::Reel6 constanteLongitudinale = 0;
  common::Reel6 niveauMin = 0;
  common::Reel6 niveauMax = 0;
  common::Reel6 niveauTangence1 = 0;
  common::Reel6 niveauTangence2 = 0;
  // The planes through each outline generator and D, negative inside the outline.
  TPointSolide normaleContour1;
  common::Reel6 constanteContour1 = 0;
  TPointSolide normaleContour2;
  common::Reel6 constanteContour2 = 0;
  // The plane through the axis with normal e x u turned towards the viewer.
  TPointSolide profondeur;
  common::Reel6 constanteProfondeur = 0;
  // D / (u . D): X - s projectionBase is where the line of sight through X meets the large
  // base's plane, s being X's axial value (not written side-on).
  TPointSolide projectionBase;
  // Radii and heights in model units, less one unit where named reduced.
  common::Reel6 rayon1Reduit = 0;
  common::Reel6 rayon1ReduitCarre = 0;
  common::Reel6 rayon2ReduitCarre = 0;
  common::Reel6 distanceSommetReduite = 0;
  common::Reel6 hauteurReduite = 0;
  common::Reel6 rayon1ModeleCarre = 0;
  common::Reel6 rayon2ModeleCarre = 0;
  common::Reel6 hauteurModele = 0;
  common::Reel6 distanceSommetModele = 0;
  TPointSolide centre1Modele;
  TPointSolide centre2Modele;
  // How the depth value changes per unit of the axial value along D (not written side-on).
  common::Reel6 pente = 0;

  // Working values of the queries, overwritten on every call: the values of the point or of
  // the segment's start against the view planes and their rates along the segment, the
  // quadratics of the swept base discs and of the double cone.
  struct TTravail {
    common::Reel6 a = 0, b = 0, m1 = 0, m2 = 0, s = 0, c = 0, g = 0;
    common::Reel6 da = 0, db = 0, dm1 = 0, dm2 = 0, ds = 0, dc = 0, dg = 0;
    common::Reel6 coefA = 0, coefB = 0, coefC = 0, discriminant = 0, racine1 = 0, racine2 = 0;
    common::Reel6 sigma = 0, longueur = 0, norme = 0, produit = 0, alpha = 0, beta = 0, gamma = 0;
    // The current step's crossing parameter falls within the segment's interval.
    std::uint8_t croisement = 0;
  } travail;
};

// A ball, in figure units, with its view fields in model units.
struct TSphereSolid {
  std::uint8_t genre = genre_solide::kSphere;
  TPointSolide centre;
  common::Reel6 rayon = 0;
  // D, and the constant of the plane through the centre perpendicular to it.
  TPointSolide directionVue;
  common::Reel6 constanteVue = 0;
  common::Reel6 rayonCarreModele = 0;
  TPointSolide centreModele;
  // Two screen axes orthogonal to D, with the constants of their planes through the centre.
  TPointSolide axeU;
  common::Reel6 constanteU = 0;
  TPointSolide axeV;
  common::Reel6 constanteV = 0;
  // The radius in model units less one unit, and its square.
  common::Reel6 rayonReduit = 0;
  common::Reel6 rayonReduitCarre = 0;
};

// A circle seen as a flat disc, in figure units, with its view fields in model units.
struct TCircleSolid {
  std::uint8_t genre = genre_solide::kCercle;
  TPointSolide centre;
  TPointSolide pointCercle;
  TPointSolide normale;
  // normale . P + constantePlan = 0 on the plane.
  common::Reel6 constantePlan = 0;
  common::Reel6 rayon = 0;
  // The radius vector to pointCercle, and normale x axeU.
  TPointSolide axeU;
  TPointSolide axeV;
  // The normal and constant turned towards the viewer, the constant in model units.
  TPointSolide normaleVue;
  common::Reel6 constanteVue = 0;
  common::Reel6 cosinusVue = 0;
  // The disc is not seen edge-on; it hides nothing otherwise, and the fields below are
  // written only when it is set.
  std::uint8_t vuDeFace = 0;
  // D divided by cosinusVue.
  TPointSolide directionVue;
  common::Reel6 rayonCarreModele = 0;
  TPointSolide centreModele;
};

// A face of a net: the polyhedron's face turned about its hinge with its parent face.
struct TNetFace {
  std::uint8_t nbCotes = 0;
  // Turning angle about the hinge, radians.
  common::Reel6 angle = 0;
  std::uint8_t avant = 0;
  // Net vertex numbers, entries 1..nbCotes, then entry 1 again.
  std::array<std::uint8_t, kCotesFaceMax + 2> sommetsFace{};
  // The face's plane in the net, its normal turned with the face.
  common::Reel6 a = 0;
  common::Reel6 b = 0;
  common::Reel6 c = 0;
  common::Reel6 d = 0;
  // The hinge face (0 for face 1) and its side that is the hinge.
  std::uint8_t faceMere = 0;
  std::uint8_t coteMere = 0;
  // The placement of the face: rows x, y, z of (constant, coefficients of x, y, z) mapping
  // polyhedron points to net points.
  std::array<common::Reel6, 12> matrice{};
  // The face's own plane in plansVue, followed by its side planes (open nets).
  std::uint16_t premierPlan = 0;
  // Seen edge-on in the current view.
  std::uint8_t tranche = 0;
};

// The net of a convex polyhedron: face 1 in place, every other face turned about the side it
// shares with its parent face by the angle between their normals times the coefficient.
struct TNetSolid {
  std::uint8_t genre = genre_solide::kPatron;
  std::uint8_t nbSommets = 0;
  std::uint8_t nbAretes = 0;
  std::uint8_t nbFaces = 0;
  std::array<TPointSolide, kSommetsConvexeMax + 1> sommets{};
  // A closed net keeps the polyhedron's edges; an open one stores each edge in the direction
  // of the face side that made it.
  std::array<TConvexEdge, kAretesConvexeMax + 1> aretes{};
  std::array<TNetFace, kFacesConvexeMax + 1> faces{};
  std::uint16_t nbPlansVue = 0;
  // Occluding planes of the current view, d in model units.
  std::array<TViewPlane, kPlansVuePatronMax + 1> plansVue{};
  // The polyhedron's centroid.
  TPointSolide centre;
  common::Reel6 coefficient = 0;
  // The coefficient is exactly 1 (flat) or exactly 0 (closed).
  std::uint8_t ouvert = 0;
  std::uint8_t ferme = 0;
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

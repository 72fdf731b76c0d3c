#include "solids/solid_table.h"

#include <algorithm>
#include <array>

#include "solids/convex_hull.h"
#include "solids/revolution_solid.h"
#include "solids/round_solid_methods.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"

namespace trigonel {

namespace {

inline constexpr Reel6 kToleranceInterieur = 1e-6;

namespace c = constructions;
constexpr std::array<unsigned, 24> kConstructionsSolides = {
    c::kSectionPolyedrePlan,  c::kCerclePlanCentreRayon,   c::kCerclePlanCentrePoint,
    c::kCercleCirconscrit,    c::kCercleInscrit,           c::kImagePolyedre,
    c::kCercleAxePoint,       c::kPolygoneSommets,         c::kSphere,
    c::kSectionSpherePlan,    c::kIntersectionPolyedreDemiEspace, c::kPatronPolyedre,
    c::kIntersectionDeuxPolyedres, c::kPolyedreSommets,    c::kCylindre,
    c::kCone,                 c::kTroncDeCone,             c::kImagePolygone,
    c::kIntersectionDeuxSpheres, c::kPrismeRegulier,       c::kPyramideReguliere,
    c::kEnveloppeConvexePolyedre, c::kPolygoneRegulier,    c::kEnveloppeConvexePolygone};

std::uint8_t GenreSolidePourObjet(std::uint8_t genre) {
  switch (genre) {
    case genres::kCercle: return genre_solide::kCercle;
    case genres::kPolyedre:
    case genres::kPolygone: return genre_solide::kConvexe;
    case genres::kSphere: return genre_solide::kSphere;
    case genres::kPatron: return genre_solide::kPatron;
    default: return genre_solide::kRevolution;
  }
}

}  // namespace

bool EstConstructionSolide(unsigned construction) {
  return std::find(kConstructionsSolides.begin(), kConstructionsSolides.end(), construction) !=
         kConstructionsSolides.end();
}

unsigned AlloueSolide(TFigure& figure, std::uint8_t genre) {
  if (!figure.tableSolides) return 0;
  for (unsigned slot = 1; slot <= kSolidesMax; ++slot) {
    TBloc<TSolid>& bloc = figure.tableSolides->solides[slot];
    if (bloc) continue;
    TSolid& s = bloc.cree();
    s.genre = GenreSolidePourObjet(genre);
    s.convexe.polygone = genre == genres::kPolygone ? 1 : 0;
    return slot;
  }
  return 0;
}

void LibereSolide(TFigure& figure, unsigned slot) {
  if (!figure.tableSolides || slot < 1 || slot > kSolidesMax) return;
  figure.tableSolides->solides[slot].libere();
}

bool InterieurConvexe(Reel6 x, Reel6 y, Reel6 z, const TConvexSolid& s) {
  std::size_t plans = s.nbFaces;
  if (s.polygone) plans += s.nbAretes;
  if (plans > kFacesConvexeMax) plans = kFacesConvexeMax;
  for (std::size_t f = 1; f <= plans; ++f) {
    const TConvexFace& face = s.faces[f];
    if (face.a * x + face.b * y + face.c * z + face.d > kToleranceInterieur) return false;
  }
  return true;
}

bool InterieurSolide(const TFigure& figure, TNumeroObjet objet, Reel6 x, Reel6 y, Reel6 z) {
  const TSolid* s = LitSolide(figure, objet);
  if (s == nullptr) return false;
  switch (s->genre) {
    case genre_solide::kConvexe: return InterieurConvexe(x, y, z, s->convexe);
    case genre_solide::kRevolution: return InterieurRevolution(x, y, z, s->revolution);
    default: return false;
  }
}

Reel6 AireSolide(const TFigure& figure, TNumeroObjet objet) {
  const TSolid* s = LitSolide(figure, objet);
  if (s == nullptr) return 0;
  switch (s->genre) {
    case genre_solide::kConvexe: return AireConvexe(s->convexe);
    case genre_solide::kRevolution: return AireRevolution(s->revolution);
    case genre_solide::kSphere: return AireSphere(s->sphere);
    case genre_solide::kCercle: return AireCercle(s->cercle);
    case genre_solide::kPatron: {
      const TConvexSolid* polyedre = LitConvexe(figure, LitParentObjet1(objet, figure));
      return polyedre != nullptr ? AireConvexe(*polyedre) : 0;
    }
    default: return 0;
  }
}

Reel6 VolumeSolide(const TFigure& figure, TNumeroObjet objet) {
  const TSolid* s = LitSolide(figure, objet);
  if (s == nullptr) return 0;
  switch (s->genre) {
    case genre_solide::kConvexe: return VolumeConvexe(s->convexe);
    case genre_solide::kRevolution: return VolumeRevolution(s->revolution);
    case genre_solide::kSphere: return VolumeSphere(s->sphere);
    default: return 0;
  }
}

}  // namespace trigonel

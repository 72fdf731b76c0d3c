/*
 * Finds the solid belonging to an object and tests whether a point lies inside it. The object's
 * entry holds a slot number from 1 to kSolidesMax, which leads to the solid in the figure's table.
 * A missing table, slot or solid gives null, and the inside test then answers false.
 */
#include "draw/solid_table.h"

namespace trigonel {

namespace {

inline constexpr Reel6 kToleranceInterieur = 1e-6;

}  // namespace

const TSolid* LitSolide(const TFigure& figure, TNumeroObjet objet) {
  if (!figure.tableSolides) return nullptr;
  const unsigned slot = figure.EntreesObjets[objet].solide;
  if (slot < 1 || slot > kSolidesMax) return nullptr;
  return figure.tableSolides->solides[slot].get();
}

TSolid* LitSolide(TFigure& figure, TNumeroObjet objet) {
  return const_cast<TSolid*>(LitSolide(static_cast<const TFigure&>(figure), objet));
}

const TConvexSolid* LitConvexe(const TFigure& figure, TNumeroObjet objet) {
  const TSolid* s = LitSolide(figure, objet);
  return s != nullptr && s->genre == genre_solide::kConvexe ? &s->convexe : nullptr;
}

void LibereSolide(TFigure& figure, unsigned slot) {
  if (!figure.tableSolides || slot < 1 || slot > kSolidesMax) return;
  figure.tableSolides->solides[slot].libere();
}

bool InterieurConvexe(Reel6 x, Reel6 y, Reel6 z, const TConvexSolid& s) {
  std::size_t plans = s.nbFaces;
  // A polygon's edge planes follow its face planes in the same array: 2 faces and 4 edges make
  // planes 1 to 6.
  if (s.polygone) plans += s.nbAretes;
  if (plans > kFacesConvexeMax) plans = kFacesConvexeMax;
  for (std::size_t f = 1; f <= plans; ++f) {
    const TConvexFace& face = s.faces[f];
    // Normals point outwards, so a point on a face, or within the tolerance beyond it, counts as
    // inside.
    if (face.a * x + face.b * y + face.c * z + face.d > kToleranceInterieur) return false;
  }
  return true;
}

bool InterieurSolide(const TFigure& figure, TNumeroObjet objet, Reel6 x, Reel6 y, Reel6 z) {
  const TSolid* s = LitSolide(figure, objet);
  if (s == nullptr) return false;
  switch (s->genre) {
    case genre_solide::kConvexe: return InterieurConvexe(x, y, z, s->convexe);
    default: return false;
  }
}

}  // namespace trigonel

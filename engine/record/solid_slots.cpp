/*
 * Finds an object's solid by the slot number in its entry, giving nullptr without a table or
 * outside slots 1 to kSolidesMax.
 */
#include "record/solid_slots.h"

namespace trigonel {

const TSolid* LitSolide(const TFigure& figure, TNumeroObjet objet) {
  if (!figure.tableSolides) return nullptr;
  const unsigned slot = figure.EntreesObjets[objet].solide;
  if (slot < 1 || slot > kSolidesMax) return nullptr;
  return figure.tableSolides->solides[slot].get();
}

TSolid* LitSolide(TFigure& figure, TNumeroObjet objet) {
  // The cast is allowed because the caller's figure is not const.
  return const_cast<TSolid*>(LitSolide(static_cast<const TFigure&>(figure), objet));
}

const TConvexSolid* LitConvexe(const TFigure& figure, TNumeroObjet objet) {
  const TSolid* s = LitSolide(figure, objet);
  return s != nullptr && s->genre == genre_solide::kConvexe ? &s->convexe : nullptr;
}

}  // namespace trigonel

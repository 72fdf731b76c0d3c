/*
 * Carries a change of free objects through to the screen: the set is widened to its dependants,
 * recomputed, widened again by points that stick to moved ones, then its models and drawings are
 * rebuilt and painted. The order matters, since each stage reads what the one before it left. Free
 * parameters can also be read or written as a flat list; both directions share one walk over the
 * objects, so a list read from a set goes back to the same places as long as the set, the objects
 * and the capacity are unchanged.
 */
#include "draw/moved_objects_update.h"

#include <array>
#include <string>

#include "compute/construction_geometry.h"
#include "compute/recomputation.h"
#include "draw/drawable_builders.h"
#include "draw/drawable_table.h"
#include "draw/drawing_rectangles.h"
#include "draw/figure_painting.h"
#include "draw/model_building.h"
#include "draw/object_dependants.h"
#include "draw/redraw_paths.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"
#include "solids/solid_dispatch.h"

namespace trigonel {

namespace {

// Calls f(object, place, first index in the list) for the set's objects 14..count whose values
// fit in the list, in ascending order, until the threshold is reached; returns the count used.
template <typename F>
std::size_t PourChaqueParametreLibre(const TFigure& figure, const TEnsemble& objets, std::size_t capacite, F&& f) {
  // Here k is both the number of values used and the list index of the next object's first value.
  std::size_t k = 0;
  for (std::size_t n = objets._Find_next(kPremierObjetUtilisateur - 1); n <= figure.nbObjets && n < objets.size();
       n = objets._Find_next(n)) {
    const TValeursMobiles place = ValeursMobiles(figure.EntreesObjets[n].construction);
    if (place.nombre == 0) continue;
    // An object that does not fit is passed over whole, and a smaller one after it may still be
    // taken: with 38 of 40 used, three values are skipped but a later single value goes in at
    // index 38 and brings the count to 39, which ends the walk.
    if (k + place.nombre <= capacite) {
      f(static_cast<TNumeroObjet>(n), place, k);
      k += place.nombre;
    }
    if (k >= kParametresLibresSeuil) break;
  }
  return k;
}

// True for a drawn object whose text contains "val(", that is, one whose display can change
// although none of its parents moved.
bool LitVal(const TFigure& figure, unsigned n) {
  return LitTexteApresNom(static_cast<TNumeroObjet>(n), figure).find("val(") != std::string::npos &&
         EstDessine(figure.EntreesObjets[n].style);
}

// Ascending order matters: an object comes after those it is built on, so its parents are already
// up to date when its turn comes.
void RecalculeEnsemble(TFigure& figure, const TEnsemble& objets) {
  for (std::size_t n = objets._Find_next(kPremierObjetUtilisateur - 1); n <= figure.nbObjets && n < objets.size();
       n = objets._Find_next(n))
    RecalculeObjet(figure, static_cast<TNumeroObjet>(n));
}

// A free point that must stick to a point that moved takes its place when it can.
void ColleAuxPoints(TFigure& figure, TEnsemble& objets) {
  for (unsigned i = kPremierObjetUtilisateur; i <= figure.nbObjets; ++i) {
    TObjectEntry& e = figure.EntreesObjets[i];
    const TNumeroObjet t = e.collage;
    const auto point = static_cast<TNumeroObjet>(i);
    // Only a free point in space whose target is in the set is considered. The set grows during
    // the loop, so a point stuck to a follower added earlier is also caught.
    if (e.construction != constructions::kPointLibreEspace || t == 0 || !objets.test(t)) continue;
    // An invalid target has no position to take, and a point already on its target needs no work.
    if (figure.EntreesObjets[t].nonvalide != 0 || SontConfondus(figure, point, t)) continue;
    Reel6* reels = &figure.ValeursObjets[e.indiceReels];
    // Kept so that the attempt can be undone if the point cannot reach its target.
    const std::array<Reel6, 3> gardes{reels[0], reels[1], reels[2]};
    TEnsemble suiveurs;
    suiveurs.set(i);
    AjouteDependants(figure, suiveurs);
    // Only the first two reals are taken from the target. Whether the point really lands on it is
    // known only after the recomputation, hence the second test of coincidence below.
    reels[0] = LitReelObjet1(t, figure);
    reels[1] = LitReelObjet2(t, figure);
    RecalculeEnsemble(figure, suiveurs);
    if (figure.EntreesObjets[t].nonvalide == 0 && SontConfondus(figure, point, t)) {
      // The followers join the set so that their models and drawings are rebuilt along with the
      // rest.
      objets |= suiveurs;
    } else {
      reels[0] = gardes[0];
      reels[1] = gardes[1];
      reels[2] = gardes[2];
      // The followers were computed from the attempted position, so they must be computed again
      // from the restored one.
      RecalculeEnsemble(figure, suiveurs);
    }
  }
}

}  // namespace

// The set is received by value and widened here, so the caller's own set does not change.
void MetAJourApresDeplacement(TFigure& figure, TEnsemble objets) {
  if (objets.none()) return;
  TFigure& f = figure;
  AjouteDependants(f, objets);
  // Such texts read values that no parent link records.
  for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n)
    if (!objets.test(n) && f.EntreesObjets[n].genre == genres::kAffichage && LitVal(f, n)) objets.set(n);
  RecalculeEnsemble(f, objets);
  // This must follow the recomputation, because the targets' new positions are read, and precede
  // the model rebuild, because it can add objects.
  ColleAuxPoints(f, objets);

  // The set holds user objects only, so the models of 7..13 stay as they are.
  ReconstruitModelesEnsemble(f, objets);
  const bool isolationRefaite = f.reappliquerPlanIsole != 0;

  // A moved occluder changes what hides what, and a moved isolated plane what lies in it:
  // every drawable then.
  if (f.occultantsChanges != 0 || isolationRefaite) {
    PrepareSolides(f);
    if (f.tableTraces) ProjetteTraces(f);
    for (unsigned n = kPremierObjetDessine; n <= f.nbObjets; ++n)
      if (EstDessinable(f.EntreesObjets[n])) ConstruitDessinObjet(f, static_cast<TNumeroObjet>(n));
    if (f.fenetre) PeintFigureDoubleTampon(f);
    else PeintFigure(f);
  } else {
    if (f.tableTraces) ProjetteDernieresTraces(f);
    // These points have not moved and only their text may differ, so they join after the
    // recomputation and the model rebuild, just in time for their drawings.
    for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n)
      if (!objets.test(n) && f.EntreesObjets[n].genre == genres::kPoint && LitVal(f, n)) objets.set(n);
    for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n)
      if (objets.test(n) && EstDessinable(f.EntreesObjets[n])) ConstruitDessinObjet(f, static_cast<TNumeroObjet>(n));
    CalculeRectanglesDessin(f);
    PeintFigureDoubleTampon(f);
  }
  f.modifiee = 1;
}

void EcritParametresLibres(TFigure& figure, const TEnsemble& objets, std::span<const Reel6> valeurs, bool redessine) {
  if (objets.none()) return;
  // The smaller of the two bounds is used, so a short list limits how many objects are served and
  // is not read past its end.
  const std::size_t capacite = std::min(valeurs.size(), kParametresLibresMax);
  PourChaqueParametreLibre(figure, objets, capacite, [&](TNumeroObjet n, TValeursMobiles place, std::size_t k) {
    const TObjectEntry& e = figure.EntreesObjets[n];
    // Places count from 1, hence the - 1 in the index; the test keeps a write within the object's
    // own reals.
    for (unsigned j = 0; j < place.nombre; ++j)
      if (place.premiere + j <= e.nbReels)
        figure.ValeursObjets[e.indiceReels + place.premiere + j - 1] = valeurs[k + j];
  });
  if (redessine) {
    MetAJourApresDeplacement(figure, objets);
    return;
  }
  // Without a redraw the dependants are still recomputed, so the figure's values agree with the
  // new parameters while models and drawings stay as they were.
  TEnsemble fermeture = objets;
  AjouteDependants(figure, fermeture);
  RecalculeEnsemble(figure, fermeture);
}

void LitParametresLibres(const TFigure& figure, const TEnsemble& objets, std::span<Reel6> valeurs,
                         std::uint8_t& nombre) {
  const std::size_t capacite = std::min(valeurs.size(), kParametresLibresMax);
  // The count cannot exceed the capacity, at most 40, so it fits in 8 bits.
  nombre = static_cast<std::uint8_t>(
      PourChaqueParametreLibre(figure, objets, capacite, [&](TNumeroObjet n, TValeursMobiles place, std::size_t k) {
        for (unsigned j = 0; j < place.nombre; ++j) valeurs[k + j] = LitReelObjet(place.premiere + j, n, figure);
      }));
}

void BasculeTraitsEpais(TFigure& figure) {
  // Pen widths are doubled while this flag is set, so the figure is redrawn after the change.
  figure.grosCaracteres = figure.grosCaracteres != 0 ? 0 : 1;
  REDESSINEBRUTAL(figure);
}

}  // namespace trigonel

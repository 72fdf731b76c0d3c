/*
 * Rebuilds the drawing models of the figure's objects, all of them or only those affected by a
 * change. ConstruitModeleObjet handles one object: it saves the old position in the trace, frees
 * the old model, has the builder for the type fill a new one and stores it only if something is to
 * be drawn. The partial rebuilds share Reconstruit, which updates the isolated plane first and
 * marks all models again at the end if the plane changed. Along the way occultantsChanges records
 * whether solids that hide others were affected.
 */
#include "draw/model_building.h"

#include "draw/drawables.h"
#include "draw/drawing_models.h"
#include "draw/isolated_plane.h"
#include "draw/model_builders.h"
#include "draw/trace_records.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "solids/solid_table.h"

namespace trigonel {

namespace {

// The origin o and the axes ox, oy, oz, drawn only with the frame Rxyz.
constexpr bool EstObjetDuRepere(TNumeroObjet n) { return n >= 7 && n <= 10; }

template <typename T, typename Constructeur>
void Construit(TFigure& figure, TNumeroObjet n, TDrawModel& modele, bool& nonDessine, Constructeur constructeur) {
  // The builder runs only if the allocated model really has the body type T that it fills.
  if (T* corps = CorpsModele<T>(&modele)) constructeur(figure, n, *corps, nonDessine);
}

void AppelleConstructeur(TFigure& figure, TNumeroObjet n, std::uint8_t genre, TDrawModel& m, bool& nonDessine) {
  switch (genre) {
    case genres::kPoint: Construit<TModelePoint>(figure, n, m, nonDessine, ModelisePoint); break;
    case genres::kSegment: Construit<TModeleSegment>(figure, n, m, nonDessine, ModeliseSegment); break;
    case genres::kDroite: Construit<TModeleSegment>(figure, n, m, nonDessine, ModeliseDroite); break;
    case kGenreDroiteGraduee:
      Construit<TModeleDroiteGraduee>(figure, n, m, nonDessine, ModeliseDroiteGraduee);
      break;
    case genres::kDemiDroite: Construit<TModeleSegment>(figure, n, m, nonDessine, ModeliseDemiDroite); break;
    case genres::kCourbe: Construit<TModeleListePoints>(figure, n, m, nonDessine, ModeliseCourbe); break;
    case genres::kCercle: Construit<TModeleListePoints>(figure, n, m, nonDessine, ModeliseCercle); break;
    case genres::kArc: Construit<TModeleListePoints>(figure, n, m, nonDessine, ModeliseArc); break;
    case genres::kSphere: Construit<TModeleSphere>(figure, n, m, nonDessine, ModeliseSphere); break;
    case genres::kCylindre:
    case genres::kCone:
    case genres::kTroncDeCone: Construit<TModeleRevolution>(figure, n, m, nonDessine, ModeliseRevolution); break;
    case genres::kPolyedre:
    case genres::kPolygone: Construit<TModeleFacettes>(figure, n, m, nonDessine, ModelisePolyedre); break;
    case genres::kPatron: Construit<TModeleFacettes>(figure, n, m, nonDessine, ModelisePatron); break;
    // A type without a builder counts as not drawn, so its new model is not stored.
    default: nonDessine = true; break;
  }
}

// A filled occluder whose model changes changes what hides what, unless a plane is isolated
// (no solid hides anything then) or the figure is drawn in wire frame.
bool ChangeOccultants(const TFigure& figure, const TObjectEntry& e) {
  return EstConstructionOccultante(e.construction) && figure.filDeFer == 0 && EstRempli(e.style) &&
         figure.planIsoleActif == 0;
}

bool EstModelable(const TObjectEntry& e) { return EstDessinable(e) && e.genre != genres::kAffichage; }

template <typename Test>
void Reconstruit(TFigure& figure, Test concerne) {
  // Lowered here so that the flag speaks of this rebuild alone; ConstruitModeles does not lower
  // it.
  figure.occultantsChanges = 0;
  // The plane must be current before the loop, since each new model is marked against it as soon
  // as it is built.
  if (figure.planIsoleActif != 0) ActualisePlanIsole(figure);
  for (unsigned n = kPremierObjetModele; n <= figure.nbObjets; ++n) {
    const TObjectEntry& e = figure.EntreesObjets[n];
    if (!EstModelable(e)) continue;
    // An object is also rebuilt when its limiting convex is concerned, because the cut moves even
    // if the object does not.
    if (concerne(static_cast<TNumeroObjet>(n)) || (e.convexe != 0 && concerne(e.convexe)))
      ConstruitModeleObjet(figure, static_cast<TNumeroObjet>(n));
  }
  // Models that were not rebuilt still carry marks for the previous plane.
  if (figure.reappliquerPlanIsole != 0) IsolePlanDansModeles(figure);
}

}  // namespace

bool EstConstructionOccultante(unsigned construction) { return EstConstructionSolide(construction); }

void ConstruitModeleObjet(TFigure& figure, TNumeroObjet n) {
  if (n < kPremierObjetModele || !figure.tableModeles) return;
  TObjectEntry& e = figure.EntreesObjets[n];
  if (!EstModelable(e)) return;
  // A reference to the table's slot, so freeing and storing below act on the table itself.
  TPointeurModele& entree = *figure.tableModeles->emplacement(n);
  const bool avaitModele = entree != nullptr;

  // The trace keeps the position before the change; on demand, one position a demand.
  if ((figure.modeTrace != 0 || figure.traceALaDemande != 0) && avaitModele && EstTrace(e.style)) {
    // This must come before LibereModele, while the old model is still in its slot.
    if (EstDessine(e.style)) AjouteTrace(figure, n);
    if (figure.traceALaDemande != 0) e.style.mot &= static_cast<std::uint16_t>(~style::kTrace);
  }
  // Tested before the returns below, so a solid that has just become invalid or hidden still
  // counts as a change.
  if (avaitModele && ChangeOccultants(figure, e)) figure.occultantsChanges = 1;
  // From here on, every early return leaves the slot empty and the object without a model.
  LibereModele(entree);

  if (e.nonvalide != 0 || !EstDessine(e.style)) return;
  if (EstObjetDuRepere(n) && !EstDessine(figure.EntreesObjets[1].style)) return;
  const std::uint8_t genre =
      e.genre == genres::kDroite && e.construction == constructions::kDroiteMunieRepere ? kGenreDroiteGraduee : e.genre;
  // A point without a mark shows nothing but its name; its trail would record nothing either.
  if (genre == genres::kPoint && !EstMarqueDessinee(e.style) && figure.nomsPointsAffiches == 0) return;

  TPointeurModele nouveau;
  AlloueModele(genre, nouveau);
  if (!nouveau) return;
  bool nonDessine = false;
  AppelleConstructeur(figure, n, genre, *nouveau, nonDessine);
  // A solid without a previous model counts only if it is now drawn; one that had a model counts
  // even if nothing of it remains.
  if ((avaitModele || !nonDessine) && ChangeOccultants(figure, e)) figure.occultantsChanges = 1;
  if (!nonDessine) entree = std::move(nouveau);
  // A fresh model has not been marked yet; if the slot stayed empty, the call returns without
  // effect.
  if (figure.planIsoleActif != 0) IsolePlanDansModele(figure, n);
}

void ConstruitModeles(TFigure& figure) {
  for (unsigned n = kPremierObjetModele; n <= figure.nbObjets; ++n)
    if (EstModelable(figure.EntreesObjets[n])) ConstruitModeleObjet(figure, static_cast<TNumeroObjet>(n));
}

void ReconstruitModelesModifies(TFigure& figure) {
  Reconstruit(figure, [&figure](TNumeroObjet n) { return DependDuPilote(figure.EntreesObjets[n]); });
}

// Dependants are not searched for: besides the members of the set, only objects limited by a
// member convex are rebuilt, so the set must already hold everything else that moved.
void ReconstruitModelesEnsemble(TFigure& figure, const TEnsemble& objets) {
  Reconstruit(figure, [&objets](TNumeroObjet n) { return objets.test(n); });
}

}  // namespace trigonel

/*
 * Runs the command objects bound to a key. EXECUTECOMMANDESFIGURE collects the commands of that
 * key, keeps track of their numbers while they run, and hands each one to ExecuteCommande, which
 * reads its reals or parents and calls the service for its construction. The drawing commands work
 * in a fixed order: styles first, then models and drawables, then one paint of the figure.
 */
#include "window/command_objects.h"

#include <vector>

#include "compute/recomputation.h"
#include "draw/drawable_builders.h"
#include "draw/model_building.h"
#include "draw/redraw_paths.h"
#include "draw/trace_modes.h"
#include "draw/view_changes.h"
#include "language/face_plane_view.h"
#include "language/figure_commands.h"
#include "language/object_order.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"
#include "window/command_assignments.h"
#include "window/figure_window_messages.h"
#include "window/iterative_creation.h"
#include "window/keyboard_piloting.h"
#include "window/repetition_timers.h"

namespace trigonel {

namespace {

using namespace constructions;
namespace c = commande;

constexpr unsigned kStyleCache = 37;
constexpr unsigned kStyleMontre = 38;

bool SansModeTrace(const TFigure& f) { return f.modeTrace == 0 && f.traceALaDemande == 0; }

// A list and not a set: drawing by steps depends on the order in which the command names its
// objects.
std::vector<TNumeroObjet> ObjetsListes(const TFigure& f, TNumeroObjet n) {
  std::vector<TNumeroObjet> liste;
  for (unsigned j = 1; j <= f.EntreesObjets[n].nbParents; ++j) liste.push_back(LitParentObjet(j, n, f));
  return liste;
}

// Shown or hidden; a curve that becomes shown is computed again, as curves are not kept
// up to date while hidden.
void MontreOuCache(TFigure& f, TNumeroObjet x, bool montre) {
  TObjectEntry& e = f.EntreesObjets[x];
  AppliqueCodeStyle(montre ? kStyleMontre : kStyleCache, e.style);
  if (montre && e.genre == genres::kCourbe) RecalculeObjet(f, x);
}

// A display has no model: only its drawable is rebuilt.
void Reconstruit(TFigure& f, TNumeroObjet x) {
  if (f.EntreesObjets[x].genre != genres::kAffichage) ConstruitModeleObjet(f, x);
  ConstruitDessinObjet(f, x);
}

void ChoisitTrace(TFigure& f, TNumeroObjet n, bool aLaDemande) {
  // A running trace mode keeps its selection; a new one is chosen only when both modes are off,
  // and before the mode starts.
  if (!SansModeTrace(f)) return;
  SelectionTraceParParents(f, n);
  if (aLaDemande)
    DemarreModeTraceALaDemande(f);
  else
    DemarreModeTrace(f);
  EnvoieCommandeFigure(f, aLaDemande ? c::kModeTraceALaDemande : c::kModeTrace);
}

void SortModeTrace(TFigure& f) {
  if (SansModeTrace(f)) return;
  // Read before the modes are left, as the flags tell which command has to be sent.
  const unsigned id = f.modeTrace != 0 ? c::kModeTrace : c::kModeTraceALaDemande;
  QuitteModesTrace(f);
  EnvoieCommandeFigure(f, id);
}

void ProjectionOblique(TFigure& f, Reel6 a, Reel6 b) {
  TView& v = f.vue;
  // Two zero parameters switch the oblique projection off. The projection command is sent when the
  // state flips, not when the parameters of an active projection change.
  if (a == 0 && b == 0) {
    if (v.projectionOblique == 0) return;
    v.projectionOblique = 0;
    TourneVueEtRepeint(f, 1, 0, 0, 0);
    EnvoieCommandeFigure(f, c::kProjection);
    return;
  }
  if (v.projectionOblique == 0) {
    v.projectionOblique = 1;
    EnvoieCommandeFigure(f, c::kProjection);
  }
  // Stored before the call below, whose turn of angle 0 leaves the orientation alone and repaints
  // the view with the new parameters.
  v.parametresOblique = {a, b};
  TourneVueEtRepeint(f, 1, 0, 0, 0);
}

}  // namespace

void DessinEnBloc(TFigure& f, TNumeroObjet n) {
  const std::vector<TNumeroObjet> liste = ObjetsListes(f, n);
  // The styles are all switched before the first rebuild, so that each model is built against the
  // final state of the others. A mixed list is inverted: of A shown and B hidden, A becomes hidden
  // and B shown.
  for (TNumeroObjet x : liste) MontreOuCache(f, x, !EstDessine(f.EntreesObjets[x].style));
  for (TNumeroObjet x : liste) Reconstruit(f, x);
  PeintFigureDoubleTampon(f);
}

void DessinParEtapes(TFigure& f, TNumeroObjet n) {
  // With A, B and C hidden, three runs show A, then B, then C, and the fourth hides them all. Each
  // run that finds a hidden object stops at the first one.
  const std::vector<TNumeroObjet> liste = ObjetsListes(f, n);
  for (TNumeroObjet x : liste)
    if (!EstDessine(f.EntreesObjets[x].style)) {
      MontreOuCache(f, x, true);
      Reconstruit(f, x);
      PeintFigureDoubleTampon(f);
      return;
    }
  for (TNumeroObjet x : liste) MontreOuCache(f, x, false);
  for (TNumeroObjet x : liste) Reconstruit(f, x);
  PeintFigureDoubleTampon(f);
}

void ExecuteCommande(TFigure& f, TNumeroObjet n) {
  if (n < kPremierObjetUtilisateur || n > f.nbObjets) return;
  const TObjectEntry& e = f.EntreesObjets[n];
  if (e.genre != genres::kCommande) return;
  const bool valide = e.nonvalide == 0;
  // Reals are read when a case asks for them, so a command without reals, or one found invalid,
  // does not read them.
  auto v = [&f, n](unsigned k) { return LitReelObjet(k, n, f); };
  switch (e.construction) {
    case kRepetitionCommandes: BasculeRepetition(f, n); break;
    case kRotationAbsolue:
      if (valide) TourneVueEtMemorise(f, v(1), v(2), v(3), v(4));
      break;
    case kVueMemorisee: FixeVueEtEmpile(f, v(1), v(2), v(3)); break;
    case kVueDeFacePlan:
      if (!valide) break;
      TourneVueVersNormale(f, v(1), v(2), v(3), static_cast<std::uint8_t>(Round(v(4))));
      EmpileVue(f);
      break;
    case kRotationRelative:
      // A null angle would leave the view as it is, and pushing it would add a useless entry to
      // the stack of views.
      if (!valide || v(4) == 0) break;
      TourneVueAutourAxeEcran(f, v(1), v(2), v(3), v(4));
      EmpileVue(f);
      break;
    case kCreationIterative: GenerationIterative(f, n); break;
    case kDessinEnBloc: DessinEnBloc(f, n); break;
    case kDessinParEtapes: DessinParEtapes(f, n); break;
    case kTrace: ChoisitTrace(f, n, false); break;
    case kTraceALaDemande: ChoisitTrace(f, n, true); break;
    case kAffectationsCalculees: AffectationsCalculees(f, n); break;
    case kAffectationsMemorisees: AffectationsMemorisees(f, n); break;
    case kAffectationsAleatoires: AffectationsAleatoires(f, n); break;
    case kSelectionPilotage: ChoisitObjetPilote(f, LitParentObjet1(n, f)); break;
    case kSortieModeTrace: SortModeTrace(f); break;
    case kProjectionObliqueParametree:
      if (valide) ProjectionOblique(f, v(1), v(2));
      break;
    default: break;
  }
}

bool EXECUTECOMMANDESFIGURE(TFigure& f, std::uint8_t touche) {
  std::vector<TNumeroObjet> commandes;
  for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n) {
    const TObjectEntry& e = f.EntreesObjets[n];
    if (e.genre == genres::kCommande && LitToucheCommande(e) == touche) commandes.push_back(static_cast<TNumeroObjet>(n));
  }
  // False tells the caller that no command has this key; the figure is then not marked as
  // modified.
  if (commandes.empty()) return false;
  f.modifiee = 1;
  // A command may move the others (an iterative creation reorders the objects).
  const TNumerosSuivis suivis(f, std::move(commandes));
  // ExecuteCommande checks range and kind again, so a number that no longer designates a command
  // is passed over.
  for (TNumeroObjet n : suivis.numeros()) ExecuteCommande(f, n);
  return true;
}

bool EXECUTECOMMANDESFIGURE(TFigure* figure, std::uint8_t touche) {
  return figure != nullptr && EXECUTECOMMANDESFIGURE(*figure, touche);
}

}  // namespace trigonel

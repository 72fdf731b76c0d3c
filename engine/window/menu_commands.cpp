/*
 * Carries out one menu command on a figure and, while the figure is being logged, writes lines
 * about it to the action log. ExecuteCommandeMenu takes the command id and the object set from the
 * message, Execute picks the action in one switch, and JournalCommande words the log line
 * afterwards. Commands on a selection mostly go through OperationEnsemble, which takes the undo
 * snapshot before it touches an object. The names of objects to delete have to be gathered before
 * Execute runs, because the log line is written once they are gone.
 */
#include "window/menu_commands.h"

#include <string>

#include "common/message_boxes.h"
#include "compute/recomputation.h"
#include "draw/moved_objects_update.h"
#include "draw/redraw_paths.h"
#include "draw/view_changes.h"
#include "draw/trace_modes.h"
#include "language/face_plane_view.h"
#include "language/figure_commands.h"
#include "language/object_set_commands.h"
#include "language/undo_ring.h"
#include "platform/cp1252.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "window/key_commands.h"
#include "window/keyboard_piloting.h"

namespace trigonel {

namespace {

namespace c = commande;

constexpr std::string_view kCommandeInconnue = platform::Ansi<"Commande non encore implémentée dans DEdoror">();

// Lines of the action log (the program's string table, but for the phrase "Annuler").
constexpr unsigned kJournalAnnuler = 2277;
constexpr unsigned kJournalReduction = 6072;
constexpr unsigned kJournalAgrandissement = 6073;
constexpr unsigned kJournalPilote = 6076;
constexpr unsigned kJournalTrace = 6077;
constexpr unsigned kJournalCadrageInitial = 6079;
constexpr unsigned kJournalLettres = 6080;
constexpr unsigned kJournalSuppression = 6084;
constexpr unsigned kJournalAutre = 6088;

// The objects of the set in the range get the change, after an undo snapshot; false, with
// nothing done, for a missing or empty set.
template <typename F>
bool OperationEnsemble(TFigure& f, const TEnsemble* ensemble, unsigned premier, F&& change) {
  // Leaving here for an empty set keeps a command that changes nothing from adding an undo
  // snapshot or marking the figure as modified.
  if (ensemble == nullptr || ensemble->none()) return false;
  METAUFRIGOInterne(f, f);
  f.modifiee = 1;
  // Members below premier or above nbObjets are passed over. With premier 7, the set {3, 9}
  // changes object 9 alone. The true below tells that the set had members, not that one lay in the
  // range.
  for (unsigned n = premier; n <= f.nbObjets; ++n)
    if (ensemble->test(n)) change(static_cast<TNumeroObjet>(n), f.EntreesObjets[n]);
  return true;
}

// A state bit of each member set or cleared; blocking or forbidding the pilot leaves no pilot.
bool ChangeEtat(TFigure& f, const TEnsemble* ensemble, unsigned premier, std::uint16_t bit, bool actif) {
  return OperationEnsemble(f, ensemble, premier, [&](TNumeroObjet n, TObjectEntry& e) {
    ModifieEtatObjet(bit, actif, e);
    // Only switching one of these two bits on drops the pilot. Clearing them, or changing
    // kVariante, leaves objetPilote as it is.
    if (actif && n == f.objetPilote && (bit == etat::kBloque || bit == etat::kAccesInterdit)) f.objetPilote = 0;
  });
}

// Joins the names with ", " in ascending object order, so two members give "A, B". Objects below
// kPremierObjetUtilisateur are left out, and a missing set gives an empty text.
std::string NomsSupprimes(const TFigure& f, const TEnsemble* ensemble) {
  std::string noms;
  if (ensemble == nullptr) return noms;
  for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n) {
    if (!ensemble->test(n)) continue;
    if (!noms.empty()) noms += ", ";
    noms += LitNomObjet(static_cast<TNumeroObjet>(n), f);
  }
  return noms;
}

// The result becomes that of ExecuteCommandeMenu and also decides whether the general log line is
// written. The set may be null, so each selection command tests it before reading it.
bool Execute(TFigure& f, unsigned id, const TEnsemble* ensemble) {
  const Reel6 zoom = Clavier().FacteurZoom;
  const auto& initiales = f.vue.rotationsInitiales;
  switch (id) {
    case c::kAgrandir: return ChangeEchelleVue(f, zoom);
    // Reducing uses the inverse of the enlarging factor, so the two commands undo each other: a
    // factor of 1.25 is answered by 0.8. The factor must not be zero.
    case c::kReduire: return ChangeEchelleVue(f, 1 / zoom);
    case c::kGrosCaracteres:
      BasculeTraitsEpais(f);
      f.modifiee = 1;
      return true;
    case c::kLimiterImage:
      f.doubleCadreActif = f.doubleCadreActif != 0 ? 0 : 1;
      f.modifiee = 1;
      PeintFigureDoubleTampon(f);
      return true;
    case c::kSelectionTrace:
      // A missing set is refused, but an empty one is accepted and empties the trace selection.
      if (ensemble == nullptr) return false;
      f.selectionTrace = *ensemble;
      f.modifiee = 1;
      return true;
    case c::kModeTrace:
      f.modifiee = 1;
      // The command is a toggle. Both trace modes are left through the same QuitteModesTrace,
      // while each has its own start.
      if (f.modeTrace != 0)
        QuitteModesTrace(f);
      else
        DemarreModeTrace(f);
      return true;
    case c::kModeTraceALaDemande:
      f.modifiee = 1;
      if (f.traceALaDemande != 0)
        QuitteModesTrace(f);
      else
        DemarreModeTraceALaDemande(f);
      return true;
    case c::kPiloterClavier:
      if (ensemble == nullptr) return false;
      f.modifiee = 1;
      // An empty set is a valid request here: it means that no object is piloted any more. With
      // several members, just the first one found becomes the pilot.
      if (ensemble->none()) {
        f.objetPilote = 0;
      } else {
        const auto pilote = static_cast<TNumeroObjet>(common::TrouvePremierElement(*ensemble));
        f.objetPilote = pilote;
        ChoisitObjetPilote(f, pilote);
      }
      return true;
    case c::kSupprimer: return ensemble != nullptr && SupprimeObjetsEnsemble(f, *ensemble);
    case c::kInterdirePiloter:
    case c::kAutoriserPiloter:
      // Each pair of opposite commands shares a branch, and the comparison with the id turns the
      // command into the on or off value of the bit.
      return ChangeEtat(f, ensemble, kPremierObjetUtilisateur, etat::kBloque, id == c::kInterdirePiloter);
    case c::kBouclerPilotage:
    case c::kDebouclerPilotage:
      return ChangeEtat(f, ensemble, kPremierObjetUtilisateur, etat::kVariante, id == c::kBouclerPilotage);
    case c::kAutoriserAcces:
    // The range starts at 1 instead of kPremierObjetUtilisateur, so access can also be changed for
    // the objects that come before the user's own.
    case c::kInterdireAcces: return ChangeEtat(f, ensemble, 1, etat::kAccesInterdit, id == c::kInterdireAcces);
    case c::kProteger:
    case c::kDeproteger: return ensemble != nullptr && ProtegeObjetsEnsemble(f, *ensemble, id == c::kProteger);
    case c::kAnnuler: return AnnuleFigure(f);
    case c::kAnnulerAnnuler: return AnnuleAnnulation(f);
    case c::kNePasLimiterDessins:
      return OperationEnsemble(f, ensemble, 7, [&](TNumeroObjet n, TObjectEntry& e) {
        e.convexe = 0;
        // Only curves are recomputed at once, after convexe is cleared, so that the curve no
        // longer depends on the convex that limited it.
        if (e.genre == genres::kCourbe) RecalculeObjet(f, n);
      });
    case c::kVueInitiale:
      f.modifiee = 1;
      FixeVueEtEmpile(f, initiales[0], initiales[1], initiales[2]);
      return true;
    case c::kNomsPoints: return BasculeNomsPoints(f);
    case c::kFilDeFer:
    case c::kPartiesCachees: {
      // The reference selects which of the two options is flipped, so the toggle and the redraw
      // are written once for both commands.
      std::uint8_t& option = id == c::kFilDeFer ? f.filDeFer : f.cacheEnPointille;
      option = option != 0 ? 0 : 1;
      f.modifiee = 1;
      RedessineDepuisModeles(f);
      return true;
    }
    case c::kRepereRxyz: return BasculeRepereRxyz(f);
    case c::kSeparerNoms: return SepareNomsPoints(f);
    case c::kVueOyz: FixeVueEtEmpile(f, 0, 0, 0); return true;
    case c::kVueOxy: FixeVueEtEmpile(f, 0, kPi / 2, kPi / 2); return true;
    case c::kVueOzx: FixeVueEtEmpile(f, -kPi / 2, 0, 0); return true;
    case c::kVuePrecedente: return VuePrecedente(f);
    case c::kVueSuivante: return VueSuivante(f);
    case c::kProjection:
      f.vue.projectionOblique = f.vue.projectionOblique != 0 ? 0 : 1;
      f.modifiee = 1;
      // The last argument is a turn of zero: the view keeps its orientation and is repainted with
      // the new projection.
      TourneVueEtRepeint(f, 1, 0, 0, 0);
      return true;
    case c::kPlanIsole: QuittePlanIsole(f); return true;
    case c::kPlanDeFace: MetPlanDeFace(f); return true;
    default: common::AfficheBoite(kCommandeInconnue, ""); return false;
  }
}

// The commands named here are logged whether they succeeded or not; fait counts only for the
// others. It runs after Execute, so the pilot's name is that of the newly chosen object.
void JournalCommande(TFigure& f, unsigned id, bool fait, const std::string& supprimes) {
  switch (id) {
    case c::kAnnuler:
    case c::kAnnulerAnnuler: JournalAction(f, kJournalAnnuler); break;
    case c::kAgrandir: JournalAction(f, kJournalAgrandissement); break;
    case c::kReduire: JournalAction(f, kJournalReduction); break;
    case c::kPiloterClavier: JournalAction(f, kJournalPilote, LitNomObjet(f.objetPilote, f)); break;
    case c::kModeTrace:
    case c::kModeTraceALaDemande: JournalAction(f, kJournalTrace); break;
    case c::kVueInitiale: JournalAction(f, kJournalCadrageInitial); break;
    case c::kNomsPoints: JournalAction(f, kJournalLettres); break;
    case c::kSupprimer: JournalAction(f, kJournalSuppression, supprimes); break;
    default:
      if (fait) JournalAction(f, kJournalAutre);
      break;
  }
}

}  // namespace

bool ExecuteCommandeMenu(TFigure& figure, TMessageFenetre& message) {
  // Read once before the command, so that the opening and the closing log calls agree even if the
  // command changes the figure's state.
  const bool journal = figure.pilotageActif != 0;
  if (journal) JournalPilotage(figure);
  const unsigned id = message.wParam;
  // An lParam of 0 becomes a null pointer, which the selection commands take as a missing set.
  const auto* ensemble = reinterpret_cast<const TEnsemble*>(message.lParam);
  const std::string supprimes = journal && id == commande::kSupprimer ? NomsSupprimes(figure, ensemble) : std::string();
  const bool fait = Execute(figure, id, ensemble);
  if (journal) JournalCommande(figure, id, fait, supprimes);
  return fait;
}

}  // namespace trigonel

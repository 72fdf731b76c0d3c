/*
 * Turns a movement schedule into a set of objects, refreshes the figure after a move and notes the
 * moved free objects in a result. The set from ObjetsDuPlan has the form RecalculeApresDeplacement
 * takes; NoteObjetsDeplaces reads the figure's present values, so it belongs after the move.
 */
#include "motion/moved_objects.h"

#include "compute/recomputation.h"
#include "draw/moved_objects_update.h"
#include "draw/object_dependants.h"
#include "record/object_entries.h"

namespace trigonel {

TEnsemble ObjetsDuPlan(const TPlanMouvement& plan) {
  TEnsemble objets;
  for (unsigned e = 0; e < plan.nombre && e < kObjetsAMouvoirMax; ++e) objets.set(plan.entrees[e].objet);
  return objets;
}

void RecalculeApresDeplacement(TFigure& figure, const TEnsemble& deplaces, bool visible) {
  if (visible) {
    MetAJourApresDeplacement(figure, deplaces);
    return;
  }
  TEnsemble aRecalculer = deplaces;
  AjouteDependants(figure, aRecalculer);
  for (unsigned n = kPremierObjetUtilisateur; n <= figure.nbObjets; ++n)
    if (aRecalculer.test(n)) RecalculeObjet(figure, static_cast<TNumeroObjet>(n));
}

void NoteObjetsDeplaces(const TFigure& figure, const TListeAMouvoir& liste, TResultat& r) {
  r.Responsables.reset();
  r.Reserve2 = 0;
  for (unsigned k = 0; k < liste.nombre && k < kObjetsAMouvoirMax; ++k) {
    const TNumeroObjet n = DonneNumeroObjetNomme(liste.noms[k], figure);
    // A name that matches no object gives 0 and is skipped, as is an object that is not free.
    if (n != 0 && EstObjetLibre(figure.EntreesObjets[n])) r.Responsables.set(n);
  }
  r.NombreResponsables = static_cast<std::uint8_t>(r.Responsables.count());
  LitParametresLibres(figure, r.Responsables, r.Valeurs, r.NombreValeurs);
}

}  // namespace trigonel

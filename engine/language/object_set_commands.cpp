/*
 * Deletes or protects a set of objects while keeping the numbering free of gaps. A deletion first
 * closes the set under dependants, then drops limiting convexes that go away and removes the
 * members from the highest number down. The menu deletion checks protection and stores an undo
 * snapshot before changing anything, and redraws afterwards; the figure-text deletion leaves
 * redrawing to its caller.
 */
#include "language/object_set_commands.h"

#include "draw/redraw_paths.h"
#include "record/engine_messages.h"
#include "record/message_parameters.h"
#include "record/construction_catalogue.h"
#include "language/line_support.h"
#include "record/object_entries.h"
#include "language/object_order.h"
#include "language/undo_ring.h"

namespace trigonel {

namespace {

// The first drawable object whose limiting convex can be a user object.
constexpr TNumeroObjet kPremierDessinable = 7;
// The first object a refusal may name.
constexpr TNumeroObjet kPremierNommeRefus = 8;

// A plan is given by three object numbers, so losing one of them makes the triple useless and
// callers clear it whole.
bool NommeObjet(const std::array<TNumeroObjet, 3>& plan, TNumeroObjet n) {
  return plan[0] == n || plan[1] == n || plan[2] == n;
}

// The set is closed under dependants: limiting convexes that go away are dropped, then the
// members go from the highest down, so that each deletion leaves the lower numbers alone.
void SupprimeEnsembleFerme(TFigure& figure, const TEnsemble& objets) {
  for (unsigned i = kPremierDessinable; i <= figure.nbObjets; ++i) {
    TObjectEntry& e = figure.EntreesObjets[i];
    if (EstDessinable(e) && e.convexe != 0 && objets.test(e.convexe)) e.convexe = 0;
  }
  for (unsigned n = figure.nbObjets; n >= kPremierObjetUtilisateur; --n)
    if (objets.test(n)) SupprimeObjet(figure, static_cast<TNumeroObjet>(n));
  if (!ContientAffichage(figure)) figure.hauteurAffichages = 0;
}

}  // namespace

// Objects added for a low number are already in the set when higher ones are tested, so a chain of
// later and later dependants is caught in one pass.
bool EtendSuppressionAuxDependants(TFigure& figure, TEnsemble& objets) {
  for (unsigned i = kPremierObjetUtilisateur; i <= figure.nbObjets; ++i) {
    if (objets.test(i)) continue;
    const TEnsemble rencontre = CalculeAntecedents(figure, static_cast<TNumeroObjet>(i)) & objets;
    if (rencontre.none()) continue;
    const TObjectEntry& e = figure.EntreesObjets[i];
    if (EstProtege(e) || EstProtegeSaufRedefinition(e)) {
      // The message names the lowest object of the set on which the protected one rests, not the
      // protected one itself; the name is empty if none from 8 up qualifies.
      unsigned premier = kPremierNommeRefus;
      while (premier < kEntreesObjets && !rencontre.test(premier)) ++premier;
      ParametreMessage1.affecte(premier < kEntreesObjets ? LitNomAffiche(static_cast<TNumeroObjet>(premier), figure)
                                                         : std::string());
      AfficheMessageErreur(kSuppressionObjetProtege);
      return false;
    }
    objets.set(i);
  }
  return true;
}

void SupprimeObjet(TFigure& figure, TNumeroObjet n) {
  if (n < kPremierObjetUtilisateur || n > figure.nbObjets) return;
  // Done before renumbering, while n still denotes the deleted object in both triples.
  if (NommeObjet(figure.planFace, n)) figure.planFace = {};
  if (NommeObjet(figure.planIsole, n)) {
    figure.planIsole = {};
    if (figure.planIsoleActif != 0) {
      figure.planIsoleActif = 0;
      PosteCommandeFigure(figure, commande::kPlanIsole);
    }
  }
  // Has to run while the entry is still in place under its old number.
  LibereDonneesObjet(figure, n);
  TRenumerotation nouveau;
  // Deleting 20 keeps 19, sends 20 to 0 and turns 21 into 20. References are rewritten with this
  // map before the entries themselves move down.
  for (unsigned x = 0; x < nouveau.size(); ++x)
    nouveau[x] = x < n ? static_cast<TNumeroObjet>(x) : x == n ? 0 : static_cast<TNumeroObjet>(x - 1);
  RenumeroteReferences(figure, nouveau);
  MarqueStructureChangee(figure);
  for (unsigned x = n; x < figure.nbObjets; ++x) figure.EntreesObjets[x] = figure.EntreesObjets[x + 1];
  // The last entry was copied down, so its old place is emptied before the count drops.
  figure.EntreesObjets[figure.nbObjets] = TObjectEntry{};
  --figure.nbObjets;
}

bool SupprimeObjetsEnsemble(TFigure& figure, const TEnsemble& objets) {
  if (objets.none()) return false;
  TEnsemble ensemble = objets;
  // Works on a copy, so a refusal leaves the caller's set alone, and it comes before the snapshot,
  // so a refused deletion stores none.
  if (!EtendSuppressionAuxDependants(figure, ensemble)) return false;
  if (!METAUFRIGOInterne(figure, figure)) return false;
  SupprimeEnsembleFerme(figure, ensemble);
  REDESSINEBRUTAL(figure);
  figure.modifiee = 1;
  return true;
}

bool ProtegeObjetsEnsemble(TFigure& figure, const TEnsemble& objets, bool protege) {
  if (objets.none()) return false;
  // The protection goes on even without a snapshot.
  METAUFRIGOInterne(figure, figure);
  figure.modifiee = 1;
  for (unsigned n = 1; n <= figure.nbObjets; ++n)
    if (objets.test(n)) ModifieEtatObjet(etat::kProtege, protege, figure.EntreesObjets[n]);
  return true;
}

// Callers must redraw if the figure is on screen.
void SupprimeObjetsListe(TFigure& figure, const TEnsemble& objets) {
  if (objets.none()) return;
  TEnsemble ensemble = objets;
  AjouteDependants(figure, ensemble);
  SupprimeEnsembleFerme(figure, ensemble);
}

}  // namespace trigonel

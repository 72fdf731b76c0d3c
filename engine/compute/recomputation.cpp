/*
 * Recomputes one object of a figure from its antecedents. Each computation first inherits
 * invalidity, then runs the function for the object's genre or construction family, and finally
 * makes sure that a failure carries a reason. CalculeObjet does this for ordinary objects, while
 * RecalculeObjet also checks the number and builds loci. Validity is read from the antecedents'
 * present flags, so they must be up to date before the objects that depend on them.
 */
#include "compute/recomputation.h"

#include <array>
#include <initializer_list>

#include "compute/construction_families.h"
#include "compute/expression_interpreter.h"
#include "record/invalidity_reasons.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"

namespace trigonel {

namespace {

struct GroupeFamille {
  TFamille famille;
  std::initializer_list<std::uint8_t> codes;
};

// Turns the lists of codes by family into a table indexed by code, so that finding a family is a
// single array access.
constexpr std::array<TFamille, 256> TableFamilles() {
  using F = TFamille;
  const GroupeFamille groupes[] = {
      {F::kPoint, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 28,
                   29, 30, 31, 32, 33, 35, 36, 37, 52, 72, 112, 153, 182, 186, 196, 197, 200}},
      // lines; curves and the arc; circles; polygons
      {F::kLigneCourbeCercle, {38, 39, 40, 42, 43, 44, 46, 73, 111, 176, 185, 12, 26, 57, 48, 49, 50, 51, 55,
                               118, 204, 34, 60, 203, 208, 209}},
      {F::kPlan, {41, 61, 62, 63, 91, 183, 184, 198, 199}},
      {F::kRepereUniteVecteur, {92, 93, 94, 95, 89}},
      {F::kNombreLibreSuite, {74, 75, 149, 150, 151}},
      {F::kTransformation, {64, 65, 66, 67, 68, 69, 70, 71, 152, 179}},
      {F::kMesure, {77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 177, 178, 202}},
      {F::kAffichage, {76, 96, 97, 98}},
      {F::kCommande, {25, 45, 59, 99, 190}},
      {F::kSolide, {54, 117, 120, 121, 122, 173, 181, 191, 195, 201, 205, 206, 207}},
      {F::kLieu, {58}},
      {F::kSansCalcul, {47, 53, 90, 100, 101, 102, 103, 104, 105, 106, 113, 114, 115, 116, 119, 210}},
  };
  std::array<TFamille, 256> table{};
  // A code placed in two groups would silently take the family of the later one, so each must stay
  // in one list.
  for (const GroupeFamille& g : groupes)
    for (const std::uint8_t code : g.codes) table[code] = g.famille;
  return table;
}

constexpr std::array<TFamille, 256> kFamilles = TableFamilles();

// Every invalid object names a reason: a computation that gave none gets 432.
void GarantitMotif(TObjectEntry& e) {
  // Has to run after the computation, since it fills in a reason only for an object already marked
  // invalid and keeps any recognised reason.
  if (e.nonvalide && !motif::EstMotif(e.motif)) e.motif = motif::kNonPrecise;
}

// Inheritance first; true when the object inherits invalidity (reason 437).
bool HeriteEtArrete(TFigure& figure, TNumeroObjet n) {
  TObjectEntry& e = figure.EntreesObjets[n];
  // The reason of an earlier failure must not outlive it.
  e.motif = 0;
  HeriteNonValidite(figure, n);
  if (!e.nonvalide) return false;
  e.motif = motif::kAntecedentNonValide;
  return true;
}

void CalculeSelonFamille(TFigure& figure, TNumeroObjet n) {
  TObjectEntry& e = figure.EntreesObjets[n];
  // Points are recognised by genre before their code is looked at, which is why the point family
  // has nothing to do in the switch.
  if (e.genre == genres::kPoint) return CalculePoint(figure, n);
  // These two leave before the switch and so also skip the refresh at the end.
  if (e.construction == constructions::kSegment || e.construction == constructions::kFonctionNumerique) return;
  switch (FamilleDeConstruction(e.construction)) {
    case TFamille::kLigneCourbeCercle: CalculeObjetsParticuliers(figure, n); break;
    case TFamille::kPlan: CalculePlan(figure, n); break;
    case TFamille::kRepereUniteVecteur: CalculeRepereUniteVecteur(figure, n); break;
    case TFamille::kNombreLibreSuite: CalculeNombreLibreOuSuite(figure, n); break;
    case TFamille::kTransformation: CalculeTransformation(figure, n); break;
    case TFamille::kMesure: CalculeMesure(figure, n); break;
    case TFamille::kAffichage: CalculeAffichage(figure, n); break;
    case TFamille::kCommande: CalculeCommande(figure, n); break;
    case TFamille::kSolide: CalculeSolideObjet(figure, n); break;
    // A locus is built through RecalculeObjet only.
    case TFamille::kLieu:
    case TFamille::kPoint:
    case TFamille::kSansCalcul:
    case TFamille::kAucune: break;
  }
  // The keyboard step of free numbers. Not for an invalid object: a successful evaluation
  // of the step would clear its invalidity.
  if (EstObjetLibre(e) && !e.nonvalide) RafraichitObjetLibre(figure, n);
}

}  // namespace

// Accepts numbers wider than a byte; anything from 256 up gives kAucune instead of reading past
// the table.
TFamille FamilleDeConstruction(unsigned code) { return code < kFamilles.size() ? kFamilles[code] : TFamille::kAucune; }

// Sets the flag from the antecedents alone, with one exception: a locus whose parent 1 is invalid
// is still allowed to be computed.
void HeriteNonValidite(TFigure& figure, TNumeroObjet n) {
  TObjectEntry& e = figure.EntreesObjets[n];
  // Cleared first so that an object becomes valid again once its antecedents have recovered; a
  // failure of its own is found again by the computation that follows.
  e.nonvalide = 0;
  const TListeObjets antecedents = ListeAntecedents(figure, n);
  for (unsigned i = 0; i < antecedents.nombre; ++i)
    if (figure.EntreesObjets[antecedents.objets[i]].nonvalide) {
      e.nonvalide = 1;
      break;
    }
  // The locus itself decides over the whole interval whether its point is ever valid.
  if (e.nonvalide && e.construction == constructions::kLieuPoint &&
      figure.EntreesObjets[LitParentObjet1(n, figure)].nonvalide)
    e.nonvalide = 0;
}

void CalculeObjet(TFigure& figure, TNumeroObjet n) {
  // An object that inherits invalidity is not computed, so its values stay those of the last
  // computation.
  if (HeriteEtArrete(figure, n)) return;
  CalculeSelonFamille(figure, n);
  GarantitMotif(figure.EntreesObjets[n]);
}

void RecalculeObjet(TFigure& figure, TNumeroObjet n) {
  // Number 0 and numbers past the last object are ignored without any error.
  if (n == 0 || n > figure.nbObjets) return;
  if (figure.EntreesObjets[n].construction != constructions::kLieuPoint) return CalculeObjet(figure, n);
  // CalculeObjet would do nothing for a locus, so the same steps are repeated here around
  // ConstruitLieu.
  if (HeriteEtArrete(figure, n)) return;
  ConstruitLieu(figure, n);
  GarantitMotif(figure.EntreesObjets[n]);
}

void RecalculeCourbes(TFigure& figure) {
  for (unsigned i = kPremierObjetUtilisateur; i <= figure.nbObjets; ++i) {
    const std::uint8_t code = figure.EntreesObjets[i].construction;
    // Goes through RecalculeObjet because loci are among the selected codes and CalculeObjet does
    // not build them.
    if (code == constructions::kGrapheFonction || code == constructions::kCourbeParametree ||
        code == constructions::kLieuPoint)
      RecalculeObjet(figure, static_cast<TNumeroObjet>(i));
  }
}

Reel6 ValeurParametre(TFigure& figure, TNumeroObjet n, unsigned p, unsigned k) {
  return EvalueParametreObjet(figure, n, static_cast<int>(p), static_cast<int>(k));
}

void RafraichitObjetLibre(TFigure& figure, TNumeroObjet n) {
  const TObjectEntry& e = figure.EntreesObjets[n];
  if (e.nbParametres == 0 || e.nbReels == 0) return;
  // The last parameter is evaluated into the last value, which is why an object lacking either one
  // is left alone above.
  ValeurParametre(figure, n, e.nbParametres, e.nbReels);
}

}  // namespace trigonel

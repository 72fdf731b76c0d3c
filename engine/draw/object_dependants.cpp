#include "draw/object_dependants.h"

#include "record/object_entries.h"

namespace trigonel {

namespace {

// Whether one of the antecedents of object n (CalculeAntecedents) is in the set, read in place:
// the pass runs for every line that moves a free object, over every object of the figure.
bool AUnAntecedentDans(const TFigure& figure, unsigned n, const TEnsemble& objets) {
  const TObjectEntry& e = figure.EntreesObjets[n];
  if (e.unite != 0 && objets.test(e.unite)) return true;
  for (unsigned j = 0; j < e.nbParents; ++j) {
    const std::size_t i = e.indiceParents + j;
    const TNumeroObjet p = i >= 1 && i <= kParentsMax ? figure.ParentsObjets[i] : 0;
    if (p != 0 && objets.test(p)) return true;
  }
  for (unsigned p = 0; p < e.nbParametres; ++p) {
    const unsigned k = e.indiceParametres + p;
    if (k < 1 || k > kCreneauxMax) continue;
    const TParameterSlot& slot = figure.CreneauxParametres[k];
    if (slot.longueurCode == 0) continue;
    const std::size_t debut = slot.indiceCode;
    if (debut + 1 > kOctetsCodeMax) continue;
    const unsigned nombre = figure.CodesExpressions[debut + 1];
    for (unsigned v = 0; v < nombre && debut + 3 + v <= kOctetsCodeMax; ++v) {
      const TNumeroObjet x = figure.CodesExpressions[debut + 3 + v];
      if (x != 0 && objets.test(x)) return true;
    }
  }
  return false;
}

}  // namespace

void AjouteDependants(const TFigure& figure, TEnsemble& objets) {
  for (unsigned i = kPremierObjetUtilisateur; i <= figure.nbObjets; ++i)
    if (!objets.test(i) && AUnAntecedentDans(figure, i, objets)) objets.set(i);
}

}  // namespace trigonel

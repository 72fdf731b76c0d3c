#include "draw/object_dependants.h"

#include "record/object_entries.h"

namespace trigonel {

void AjouteDependants(const TFigure& figure, TEnsemble& objets) {
  // Each object's antecedents are tested against the set in place, without building their
  // set: the pass runs for every line that moves a free object, over the whole figure.
  for (unsigned i = kPremierObjetUtilisateur; i <= figure.nbObjets; ++i)
    if (!objets.test(i) &&
        PourChaqueAntecedent(figure, static_cast<TNumeroObjet>(i), [&objets](TNumeroObjet x) { return x != 0 && objets.test(x); }))
      objets.set(i);
}

}  // namespace trigonel

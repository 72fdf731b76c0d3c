#include "draw/object_dependants.h"

#include "record/object_entries.h"

namespace trigonel {

void AjouteDependants(const TFigure& figure, TEnsemble& objets) {
  for (unsigned i = kPremierObjetUtilisateur; i <= figure.nbObjets; ++i)
    if (!objets.test(i) && (CalculeAntecedents(figure, static_cast<TNumeroObjet>(i)) & objets).any()) objets.set(i);
}

}  // namespace trigonel

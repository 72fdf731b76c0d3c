#include "draw/object_dependants.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "record/object_entries.h"

namespace trigonel {

namespace {

void AjouteDependantsDepuis(const TFigure& figure, TEnsemble& objets, unsigned premier) {
  // Each object's antecedents are tested against the set in place, without building their
  // set: the pass runs for every line that moves a free object.
  for (unsigned i = premier; i <= figure.nbObjets; ++i)
    if (!objets.test(i) &&
        PourChaqueAntecedent(figure, static_cast<TNumeroObjet>(i), [&objets](TNumeroObjet x) { return x != 0 && objets.test(x); }))
      objets.set(i);
}

}  // namespace

void AjouteDependants(const TFigure& figure, TEnsemble& objets) {
  // An object comes after every object it is built on, so the pass starts after the first
  // member of the set: a free object moved late in a large figure has few objects to test.
  const std::size_t premierMembre = objets._Find_first();
  if (premierMembre >= objets.size()) return;
  const unsigned premier = std::max<unsigned>(kPremierObjetUtilisateur, static_cast<unsigned>(premierMembre) + 1);
#ifndef NDEBUG
  TEnsemble complet = objets;
  AjouteDependantsDepuis(figure, complet, kPremierObjetUtilisateur);
#endif
  AjouteDependantsDepuis(figure, objets, premier);
#ifndef NDEBUG
  // An object built on a later one shows here.
  if (complet != objets) {
    std::fprintf(stderr, "trigonel: an object comes before one it is built on\n");
    std::abort();
  }
#endif
}

}  // namespace trigonel

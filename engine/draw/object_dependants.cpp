#include "draw/object_dependants.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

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
  // Through the lists of the objects built on each member, the members taken in ascending
  // order so that the objects added are followed in turn: a line that moves one free
  // object then costs its dependants, not the figure. An object before one it is built on
  // keeps the pass over the objects.
  std::span<const TNumeroObjet> dependants;
  if (DependantsDirects(figure, static_cast<TNumeroObjet>(premierMembre), dependants)) {
    for (std::size_t m = premierMembre; m < objets.size(); m = objets._Find_next(m)) {
      DependantsDirects(figure, static_cast<TNumeroObjet>(m), dependants);
      for (const TNumeroObjet d : dependants) objets.set(d);
    }
  } else {
    AjouteDependantsDepuis(figure, objets, premier);
  }
#ifndef NDEBUG
  // An object built on a later one shows here.
  if (complet != objets) {
    std::fprintf(stderr, "trigonel: an object comes before one it is built on\n");
    std::abort();
  }
#endif
}

}  // namespace trigonel

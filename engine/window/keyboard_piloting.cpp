#include "window/keyboard_piloting.h"

#include "compute/recomputation.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"

namespace trigonel {

namespace {

// The first of the direction key codes 2 (up) .. 7 (Page Down).
constexpr unsigned kPremiereDirection = 2;
constexpr unsigned kDerniereDirection = 7;

bool EstMarque(const TFigure& figure, TNumeroObjet n) {
  return n != 0 && n <= figure.nbObjets && DependDuPilote(figure.EntreesObjets[n]);
}

}  // namespace

void MarqueObjetsLiesAuPilote(TFigure& figure) {
  for (unsigned n = kPremierObjetUtilisateur; n <= figure.nbObjets; ++n)
    ModifieEtatObjet(etat::kDependDuPilote, false, figure.EntreesObjets[n]);
  const TNumeroObjet pilote = figure.objetPilote;
  if (pilote == 0 || pilote > figure.nbObjets) return;
  ModifieEtatObjet(etat::kDependDuPilote, true, figure.EntreesObjets[pilote]);
  TEnsemble marques;
  marques.set(pilote);
  for (unsigned n = pilote + 1u; n <= figure.nbObjets; ++n) {
    const auto numero = static_cast<TNumeroObjet>(n);
    TObjectEntry& e = figure.EntreesObjets[n];
    if (e.construction == constructions::kLieuPoint && LitParentObjet2(numero, figure) == pilote) continue;
    if ((CalculeAntecedents(figure, numero) & marques).none()) continue;
    ModifieEtatObjet(etat::kDependDuPilote, true, e);
    marques.set(n);
  }
}

void ChoisitObjetPilote(TFigure& figure, TNumeroObjet objet) {
  if (objet == 0 || objet > figure.nbObjets || figure.EntreesObjets[objet].nonvalide != 0) return;
  figure.objetPilote = objet;
  MarqueObjetsLiesAuPilote(figure);
  for (unsigned d = kPremiereDirection; d <= kDerniereDirection; ++d)
    figure.directionsPilote[d] = static_cast<std::uint8_t>(d);
}

void RecalculeObjetsLiesAuPilote(TFigure& figure) {
  const unsigned debut = figure.objetPilote == 0 ? 1u : figure.objetPilote;
  for (unsigned n = debut; n <= figure.nbObjets; ++n) {
    const auto numero = static_cast<TNumeroObjet>(n);
    if (EstMarque(figure, numero) && figure.EntreesObjets[n].genre != genres::kCourbe) RecalculeObjet(figure, numero);
  }
  for (unsigned n = 7; n <= figure.nbObjets; ++n) {
    const auto numero = static_cast<TNumeroObjet>(n);
    const TObjectEntry& e = figure.EntreesObjets[n];
    if (e.genre == genres::kCourbe && (EstMarque(figure, numero) || EstMarque(figure, e.convexe)))
      RecalculeObjet(figure, numero);
  }
}

}  // namespace trigonel

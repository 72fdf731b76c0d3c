// Stand-ins for services of units that the engine does not hold yet (see pending_services.h).
// Each one does the part that lives in the figure record and leaves models, painting and the
// figure menu to its unit.

#include "stand_ins/pending_services.h"

#include <cctype>
#include <cmath>

#include "compute/recomputation.h"
#include "draw/view_computation.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"
#include "language/line_support.h"

namespace trigonel {

namespace {

constexpr unsigned kStyleDessine = 38;
constexpr unsigned kStyleNonDessine = 37;

// The set and every object from 14 on whose antecedents meet it, recomputed in ascending order.
void RecalculeEnsembleEtDependants(TFigure& figure, TEnsemble objets) {
  for (unsigned n = kPremierObjetUtilisateur; n <= figure.nbObjets; ++n) {
    const auto numero = static_cast<TNumeroObjet>(n);
    if (!objets.test(n) && (CalculeAntecedents(figure, numero) & objets).none()) continue;
    objets.set(n);
    RecalculeObjet(figure, numero);
  }
}

// A menu path: numbers joined by '-'.
bool EstCheminOption(std::string_view chemin) {
  if (chemin.empty() || chemin.size() > 10) return false;
  bool chiffreAvant = false;
  for (char c : chemin) {
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
      chiffreAvant = true;
    } else if (c == '-' && chiffreAvant) {
      chiffreAvant = false;
    } else {
      return false;
    }
  }
  return chiffreAvant;
}

}  // namespace

void REDESSINEBRUTAL(TFigure&) {}
void IsolePlanDansModeles(TFigure&) {}
void PREPAREDESSIN(TFigure&) {}
void PeintFigureDoubleTampon(TFigure&) {}
void ConstruitDessinObjet(TFigure&, TNumeroObjet) {}

bool TourneVueEtRepeint(TFigure& figure, Reel6, Reel6, Reel6, Reel6) {
  figure.modifiee = 1;
  return true;
}

void TourneVueAutourAxeEcran(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle) {
  // The viewer turns the opposite way to the figure it sees turn.
  const Reel6 c = std::cos(-angle), s = std::sin(-angle);
  auto tourne = [&](Reel6* v) {
    const Reel6 px = v[0], py = v[1], pz = v[2];
    const Reel6 scalaire = x * px + y * py + z * pz;
    const Reel6 cx = y * pz - z * py, cy = z * px - x * pz, cz = x * py - y * px;
    v[0] = px * c + cx * s + x * scalaire * (1 - c);
    v[1] = py * c + cy * s + y * scalaire * (1 - c);
    v[2] = pz * c + cz * s + z * scalaire * (1 - c);
  };
  if (angle != 0) {
    tourne(&figure.vue.directionsVue[0]);
    tourne(&figure.vue.directionsVue[3]);
    tourne(&figure.vue.lignesEcran[0]);
    tourne(&figure.vue.lignesEcran[3]);
  }
  TourneVueEtRepeint(figure, 1, 0, 0, 0);
}

void EmpileVue(TFigure&) {}
void RedessineDepuisModeles(TFigure&) {}

void EXPORTEMOUVEMENT(TFigure&, std::uint8_t) {}

bool BasculeRepereRxyz(TFigure& figure) {
  if (!figure.optionsAutorisees.test(kOptionRepereRxyz)) return false;
  TStyleWord& s = figure.EntreesObjets[1].style;
  AppliqueCodeStyle(EstDessine(s) ? kStyleNonDessine : kStyleDessine, s);
  figure.modifiee = 1;
  PosteCommandeFigure(figure, kOptionRepereRxyz);
  return true;
}

void DemarreModeTrace(TFigure& figure) {
  if (figure.modeTrace != 0 || figure.selectionTrace.none()) return;
  figure.modeTrace = 1;
  for (unsigned n = 1; n <= figure.nbObjets; ++n)
    if (figure.selectionTrace.test(n)) figure.EntreesObjets[n].style.mot |= style::kTrace;
}

void DemarreModeTraceALaDemande(TFigure& figure) {
  if (figure.traceALaDemande != 0 || figure.selectionTrace.none()) return;
  figure.traceALaDemande = 1;
}

void QuitteModesTrace(TFigure& figure) {
  if (figure.modeTrace == 0 && figure.traceALaDemande == 0) return;
  figure.modeTrace = 0;
  figure.traceALaDemande = 0;
  for (unsigned n = kPremierObjetUtilisateur; n <= figure.nbObjets; ++n)
    figure.EntreesObjets[n].style.mot &= static_cast<std::uint16_t>(~style::kTrace);
}

void FixeRotationsEtExporte(TFigure& figure, Reel6 verticale, Reel6 horizontale, Reel6 frontale) {
  figure.vue.rotationVerticale = verticale;
  figure.vue.rotationHorizontale = horizontale;
  figure.vue.rotationFrontale = frontale;
  CalculeVue(figure);
}

void EcritParametresLibres(TFigure& figure, const TEnsemble& objets, std::span<const Reel6> valeurs, bool) {
  std::size_t k = 0;
  for (unsigned n = 1; n <= figure.nbObjets; ++n) {
    if (!objets.test(n)) continue;
    const TObjectEntry& e = figure.EntreesObjets[n];
    unsigned premier = 4;
    unsigned nombre = 1;
    switch (e.construction) {
      case constructions::kPointLibreEspace: premier = 1; nombre = 3; break;
      case constructions::kPointLibreCoordonneesEntieres: nombre = 3; break;
      case constructions::kPointLibreDansPlan:
      case constructions::kPointLibreDansPolygone:
      case constructions::kPointLibreSurSphere: nombre = 2; break;
      case constructions::kReelLibre:
      case constructions::kEntierLibre: premier = 1; break;
      default: break;
    }
    for (unsigned j = 0; j < nombre && k < valeurs.size() && premier + j <= e.nbReels; ++j)
      figure.ValeursObjets[e.indiceReels + premier + j - 1] = valeurs[k++];
  }
  RecalculeEnsembleEtDependants(figure, objets);
}

void RetireOption(std::string_view chemin, TEnsemble&, std::uint16_t& erreur) {
  erreur = EstCheminOption(chemin) ? 0 : message_ligne::kOptionIncorrecte;
}

void AjouteOption(std::string_view chemin, TEnsemble&, std::uint16_t& erreur) {
  erreur = EstCheminOption(chemin) ? 0 : message_ligne::kOptionIncorrecte;
}

void MarqueObjetsLiesAuPilote(TFigure& figure) {
  TEnsemble lies;
  if (figure.objetPilote != 0) lies.set(figure.objetPilote);
  for (unsigned n = 1; n <= figure.nbObjets; ++n) {
    TObjectEntry& e = figure.EntreesObjets[n];
    const bool lie = lies.test(n) || (figure.objetPilote != 0 &&
                                      (CalculeAntecedents(figure, static_cast<TNumeroObjet>(n)) & lies).any());
    if (lie) lies.set(n);
    ModifieEtatObjet(etat::kDependDuPilote, lie, e);
  }
}

void ExecuteCommande(TFigure&, TNumeroObjet) {}

bool EXECUTECOMMANDESFIGURE(TFigure& figure, std::uint8_t) {
  figure.modifiee = 1;
  return true;
}

}  // namespace trigonel

// Stand-ins for services of units that the engine does not hold yet (see pending_services.h).
// Each one does the part that lives in the figure record and leaves models, painting and the
// figure menu to its unit.

#include "stand_ins/pending_services.h"

#include <algorithm>
#include <cmath>

#include "compute/recomputation.h"
#include "draw/drawable_table.h"
#include "draw/drawables.h"
#include "draw/view_computation.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"
#include "compute/vector_algebra.h"
#include "language/figure_commands.h"
#include "language/figure_lifecycle.h"
#include "language/line_support.h"
#include "language/object_order.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "window/figure_window_messages.h"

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

// The first parameter value and the number of values of a free object, by its construction.
void PlaceParametresLibres(unsigned construction, unsigned& premier, unsigned& nombre) {
  premier = 4;
  nombre = 1;
  switch (construction) {
    case constructions::kPointLibreEspace: premier = 1; nombre = 3; break;
    case constructions::kPointLibreCoordonneesEntieres: nombre = 3; break;
    case constructions::kPointLibreDansPlan:
    case constructions::kPointLibreDansPolygone:
    case constructions::kPointLibreSurSphere: nombre = 2; break;
    case constructions::kReelLibre:
    case constructions::kEntierLibre: premier = 1; break;
    default: break;
  }
}

}  // namespace

void REDESSINEBRUTAL(TFigure&) {}
void IsolePlanDansModeles(TFigure&) {}
void PREPAREDESSIN(TFigure&) {}
void PeintFigureDoubleTampon(TFigure&) {}
void ConstruitDessinObjet(TFigure&, TNumeroObjet) {}
void ConstruitModeleObjet(TFigure&, TNumeroObjet) {}
void COPIEFIGURE(TFigure*, bool) {}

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
    unsigned premier = 0, nombre = 0;
    PlaceParametresLibres(e.construction, premier, nombre);
    for (unsigned j = 0; j < nombre && k < valeurs.size() && premier + j <= e.nbReels; ++j)
      figure.ValeursObjets[e.indiceReels + premier + j - 1] = valeurs[k++];
  }
  RecalculeEnsembleEtDependants(figure, objets);
}

void LitParametresLibres(const TFigure& figure, const TEnsemble& objets, std::span<Reel6> valeurs,
                         std::uint8_t& nombre) {
  constexpr std::size_t kValeursMax = 39;
  std::size_t k = 0;
  for (unsigned n = kPremierObjetUtilisateur; n <= figure.nbObjets && k < kValeursMax; ++n) {
    if (!objets.test(n) || !EstObjetLibre(figure.EntreesObjets[n])) continue;
    unsigned premier = 0, compte = 0;
    PlaceParametresLibres(figure.EntreesObjets[n].construction, premier, compte);
    if (k + compte > valeurs.size()) break;
    for (unsigned j = 0; j < compte; ++j) valeurs[k++] = LitReelObjet(premier + j, static_cast<TNumeroObjet>(n), figure);
  }
  nombre = static_cast<std::uint8_t>(k < kValeursMax ? k : kValeursMax);
}

void MetAJourApresDeplacement(TFigure& figure, TEnsemble objets) {
  if (objets.none()) return;
  RecalculeEnsembleEtDependants(figure, objets);
  figure.modifiee = 1;
}

bool TourneVueEtMemorise(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle) {
  if (angle == 0) return false;
  TView& v = figure.vue;
  Reel6 a1 = v.rotationVerticale, a2 = v.rotationHorizontale, a3 = v.rotationFrontale;
  TourneAngles(x, y, z, angle, a1, a2, a3);
  FixeRotationsEtExporte(figure, a1, a2, a3);
  figure.modifiee = 1;
  return true;
}

void FixeVueEtEmpile(TFigure& figure, Reel6 verticale, Reel6 horizontale, Reel6 frontale) {
  FixeRotationsEtExporte(figure, verticale, horizontale, frontale);
  figure.modifiee = 1;
}

bool VuePrecedente(TFigure&) { return false; }
bool VueSuivante(TFigure&) { return false; }

bool DeplaceOrigine(TFigure& figure, Reel6 dx, Reel6 dy) {
  if (figure.cadrageBloque != 0 || figure.largeurLogique <= 0 || figure.hauteurLogique <= 0) return false;
  TView& v = figure.vue;
  const Reel6 x = v.positionOrigineX + dx / figure.largeurLogique;
  const Reel6 y = v.positionOrigineY + dy / figure.hauteurLogique;
  if (x < 0 || x > 1 || y < 0 || y > 1) return false;
  v.positionOrigineX = x;
  v.positionOrigineY = y;
  CalculeVue(figure);
  figure.modifiee = 1;
  return true;
}

bool ChangeEchelleVue(TFigure& figure, Reel6 facteur) {
  if (figure.modeTrace != 0 || figure.traceALaDemande != 0 || figure.cadrageBloque != 0) return false;
  figure.vue.uxyzFenetre *= facteur;
  CalculeVue(figure);
  figure.modifiee = 1;
  return true;
}

bool BasculeNomsPoints(TFigure& figure) {
  if (!figure.optionsAutorisees.test(commande::kNomsPoints)) return false;
  figure.nomsPointsAffiches = figure.nomsPointsAffiches != 0 ? 0 : 1;
  EnvoieCommandeFigure(figure, commande::kNomsPoints);
  figure.modifiee = 1;
  return true;
}

bool SepareNomsPoints(TFigure&) { return false; }

void BasculeTraitsEpais(TFigure& figure) { figure.grosCaracteres = figure.grosCaracteres != 0 ? 0 : 1; }

void RecalculeApresNouveauCadre(TFigure& figure) {
  platform::Rect r;
  if (!figure.fenetre || !platform::GetClientRect(figure.fenetre, &r)) return;
  const int largeur = r.right - r.left, hauteur = r.bottom - r.top;
  if (largeur == 0 || hauteur == 0 || (largeur == figure.largeurLogique && hauteur == figure.hauteurLogique)) return;
  figure.rectangleClient = r;
  figure.largeurLogique = static_cast<std::int16_t>(largeur);
  figure.hauteurLogique = static_cast<std::int16_t>(hauteur);
  CalculeVue(figure);
}

void MarqueObjetsTraces(TFigure& figure) {
  for (unsigned n = 1; n <= figure.nbObjets; ++n)
    if (figure.selectionTrace.test(n)) figure.EntreesObjets[n].style.mot |= style::kTrace;
}

void RedessineObjetsModifies(TFigure& figure) { figure.modifiee = 1; }

void SABLIER(platform::Hwnd) {}
void FINSABLIER(platform::Hwnd) {}

void TourneVue(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle) {
  TView& v = figure.vue;
  TourneAngles(x, y, z, angle, v.rotationVerticale, v.rotationHorizontale, v.rotationFrontale);
  CalculeVue(figure);
}

void ExporteRotations(TFigure&) {}

void RedimensionneAffichage(TFigure& figure, TNumeroObjet affichage, std::int16_t x, std::int16_t y) {
  auto* a = CorpsDessin<TDessinAffichage>(DessinObjet(figure, affichage));
  if (a == nullptr) return;
  const int nx = std::max(2, std::min<int>(x, figure.largeurLogique - a->largeur));
  const int ny = std::max(1, std::min<int>(y, figure.hauteurAffichages - a->hauteur));
  if (nx == a->x && ny == a->y) return;
  a->x = static_cast<std::int16_t>(nx);
  a->y = static_cast<std::int16_t>(ny);
  figure.modifiee = 1;
}

void FixeHauteurZoneAffichages(TFigure& figure, std::int16_t hauteur) {
  const int h = std::max(3, std::min<int>(hauteur, figure.hauteurLogique - 5));
  if (h == figure.hauteurAffichages) return;
  figure.hauteurAffichages = static_cast<std::int16_t>(h);
  figure.modifiee = 1;
}

void DeplaceCoteCadreImage(TFigure& figure, std::int16_t x, std::int16_t y, std::uint8_t cote) {
  const Reel6 w = figure.largeurLogique, h = figure.hauteurLogique;
  if (w <= 0 || h <= 0 || cote < 1 || cote > 4) return;
  const bool vertical = cote == 1 || cote == 3;
  const Reel6 v = vertical ? std::clamp<Reel6>(y, 2, h - 2) : std::clamp<Reel6>(x, 2, w - 2);
  std::array<Reel6, 4> c = figure.doubleCadre;
  const std::size_t k = cote == 1 ? 1 : cote == 2 ? 0 : cote == 3 ? 3 : 2;
  c[k] = v / (vertical ? h : w);
  if ((c[2] - c[0]) * w < 20 || (c[3] - c[1]) * h < 20) return;
  figure.doubleCadre = c;
  figure.modifiee = 1;
}

void ExecuteCommande(TFigure&, TNumeroObjet) {}

bool EXECUTECOMMANDESFIGURE(TFigure& figure, std::uint8_t) {
  figure.modifiee = 1;
  return true;
}

bool TraiteTimerObjet(TFigure& figure, unsigned minuterie) {
  return minuterie <= figure.nbObjets && figure.EntreesObjets[minuterie].construction == constructions::kRepetitionCommandes;
}

void ARRETETOUSLESTIMERS(TFigure* figure) {
  if (figure == nullptr) return;
  TFigure& f = *figure;
  if (f.horlogeActive != 0 && f.fenetre) {
    platform::KillTimer(f.fenetre, kTimerHorloge);
    f.horlogeActive = 0;
    EnvoieCommandeFigure(f, commande::kHorloge);
  }
  if (f.repetitionsEnCours == 0) return;
  for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n) {
    TObjectEntry& e = f.EntreesObjets[n];
    if (e.construction != constructions::kRepetitionCommandes || e.minuterie == 0) continue;
    if (f.fenetre) platform::KillTimer(f.fenetre, e.minuterie);
    e.minuterie = 0;
  }
  f.repetitionsEnCours = 0;
  VideMessagesFenetre(f, platform::WM_TIMER);
  EnvoieMessageFigure(f, WM_ETATREPETITIONS, kRepetitionsArretees, 0);
}

}  // namespace trigonel

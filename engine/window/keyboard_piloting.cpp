/*
 * Moves the figure's pilot object by one keyboard step and carries the move to what depends on it.
 * PasPilotageObjet converts the stored step into the unit of the moved value, PasClavier works out
 * which value changes and its new content, and PiloteClavier writes it, updates the figure and
 * exports the move. Dependence marks, set when a pilot is chosen, say which objects are
 * recomputed. Points that stick to another object follow it afterwards, and go back where they
 * were when they cannot stay on it.
 */
#include "window/keyboard_piloting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "compute/construction_geometry.h"
#include "compute/recomputation.h"
#include "draw/moved_objects_update.h"
#include "draw/object_dependants.h"
#include "draw/redraw_paths.h"
#include "platform/types.h"
#include "record/construction_catalogue.h"
#include "record/engine_state.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"
#include "window/figure_window_messages.h"
#include "window/key_commands.h"

namespace trigonel {

namespace {

// The first of the direction key codes 2 (up) .. 7 (Page Down).
constexpr unsigned kPremiereDirection = 2;
constexpr unsigned kDerniereDirection = 7;

// Accepts 0 and numbers past the end as not marked, so a link can be passed without a test.
bool EstMarque(const TFigure& figure, TNumeroObjet n) {
  return n != 0 && n <= figure.nbObjets && DependDuPilote(figure.EntreesObjets[n]);
}

namespace c = constructions;

// Below this size a divisor counts as zero.
constexpr Reel6 kSeuilDiviseur = 1e-10;
constexpr Reel6 kPasMin = 1e-6;
constexpr Reel6 kPasMax = 1e6;
constexpr Reel6 kPasEntierMax = 1e8;
// Margin under 0 for rounding: a place just below zero is taken as 0 and not as a step past the
// end.
constexpr Reel6 kSousZero = -1e-10;
constexpr Reel6 kLatitudeMax = 90;
constexpr Reel6 kLongitudeMax = 180;
constexpr Reel6 kTolEchelle = 1e-6;
constexpr Reel6 kPasRotationParDefaut = 5;
// The rotation steps offered, in degrees. ChangePasRotationClavier moves by one rung, so the
// values must stay in increasing order.
constexpr std::array<Reel6, 13> kEchelleRotation = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 30, 45, 90};

// A support of no size gives a step of 0 rather than an infinite one.
Reel6 Divise(Reel6 s, Reel6 d) { return std::fabs(d) < kSeuilDiviseur ? 0 : s / d; }

// Kinds whose step is a whole number, at least 1.
bool EstPasEntier(std::uint8_t construction) {
  return construction == c::kPointLibreCoordonneesEntieres || construction == c::kEntierLibreIntervalle ||
         construction == c::kPointLibreAbscisseEntiere || construction == c::kEntierLibre;
}

// Right and Page Up count as upward, like Up. Free points in space treat the Page keys apart.
constexpr bool Monte(std::uint8_t direction) {
  return direction == touche::kHaut || direction == touche::kDroite || direction == touche::kPageHaut;
}

// One value of the pilot and what it becomes.
struct TPas {
  // valeur is the 1-based number of the object's real to write.
  unsigned valeur = 0;
  Reel6 nouvelle = 0;
};

// A parameter within [0, 1] (segment, arc) or above 0 (half-line): the step stops at the end
// it reaches and is refused at it.
std::optional<TPas> PasBorne(Reel6 t, bool monte, Reel6 d, bool borneHaute) {
  // With a step of 0.1, 0.95 goes to 1, and the next step up is refused. A half-line has no upper
  // end, so only its lower end stops it.
  if (monte) {
    if (borneHaute && t >= 1) return std::nullopt;
    return TPas{4, borneHaute ? std::min<Reel6>(t + d, 1) : t + d};
  }
  if (t <= 0) return std::nullopt;
  return TPas{4, std::max<Reel6>(t - d, 0)};
}

// A real in an interval: t is its place in the interval, 0 to 1; a looped one wraps round.
std::optional<TPas> PasReelIntervalle(Reel6 t, bool monte, Reel6 d, bool boucle) {
  if (monte) {
    if (t >= 1 && !boucle) return std::nullopt;
    // Looped, 0.95 plus 0.1 gives 1.05 and so 0.05. A single length of the interval is taken off,
    // and exactly 1 stays 1.
    Reel6 u = t + d;
    if (u > 1) u = boucle ? u - 1 : 1;
    return TPas{4, u};
  }
  if (t <= 0 && !boucle) return std::nullopt;
  Reel6 u = t - d;
  // Looped, 0.05 minus 0.1 gives -0.05 and so 0.95. A result between -1e-10 and 0 is rounding and
  // becomes 0; without this case it would jump to the top of the interval.
  if (u < kSousZero)
    u = boucle ? u + 1 : 0;
  else if (u < 0)
    u = 0;
  return TPas{4, u};
}

// An integer in the interval [a, b] moves by d integers from a towards b (up) or back; a
// looped one wraps round among the integers of the interval.
std::optional<TPas> PasEntierIntervalle(const TFigure& f, TNumeroObjet n, bool monte, Reel6 d, bool boucle) {
  const Reel6 a = LitReelObjet2(n, f), b = LitReelObjet3(n, f);
  // An interval of no length would make the division at the end impossible.
  if (std::fabs(d) > kPasEntierMax || a == b) return std::nullopt;
  // The integers of the interval, whichever bound is larger: 0.5 and 4.2 give 1 to 4, so nombre is
  // 4. Bounds 1.2 and 1.8 give 2 and 1, so nombre is 0 and the step is refused.
  const Reel6 premier = std::ceil(std::min(a, b)), dernier = std::floor(std::max(a, b));
  const Reel6 nombre = dernier - premier + 1;
  if (nombre < 1) return std::nullopt;
  const bool croissant = b > a;
  const Reel6 m = LitReelObjet1(n, f);
  // Rank of the present integer counted from the a side, so that up goes towards b even when b is
  // the smaller bound. A value outside the interval counts as the nearest end.
  const Reel6 place = std::clamp<Reel6>(croissant ? m - premier : dernier - m, 0, nombre - 1);
  if (!boucle && (monte ? place >= nombre - 1 : place <= 0)) return std::nullopt;
  Reel6 p = monte ? place + d : place - d;
  if (p < 0 || p > nombre - 1) {
    if (!boucle) {
      p = std::clamp<Reel6>(p, 0, nombre - 1);
    } else {
      // With a single integer there is nowhere to wrap to.
      if (nombre < 2) return std::nullopt;
      // fmod keeps the sign of p, hence the correction. With 4 integers, rank 5 becomes 1, and
      // rank -1 stays -1 and becomes 3.
      p = std::fmod(p, nombre);
      if (p < 0) p += nombre;
    }
  }
  const Reel6 entier = croissant ? premier + p : dernier - p;
  // The result is stored as a place in the interval, not as the integer: between 0.5 and 4.2,
  // integer 2 gives 1.5 / 3.7, about 0.405.
  return TPas{4, (entier - a) / (b - a)};
}

// Longitude (value 4) and latitude (value 5) in degrees; nothing turns about a pole.
std::optional<TPas> PasSphere(const TFigure& f, TNumeroObjet n, std::uint8_t direction, Reel6 d) {
  const Reel6 longitude = LitReelObjet4(n, f), latitude = LitReelObjet5(n, f);
  switch (direction) {
    case touche::kHaut:
      // Latitude stops at the poles and is refused once there, while longitude wraps round: 175
      // plus 10 gives 185, written -175. The Page keys do nothing on a sphere.
      if (latitude >= kLatitudeMax) return std::nullopt;
      return TPas{5, std::min(latitude + d, kLatitudeMax)};
    case touche::kBas:
      if (latitude <= -kLatitudeMax) return std::nullopt;
      return TPas{5, std::max(latitude - d, -kLatitudeMax)};
    case touche::kDroite:
    case touche::kGauche: {
      if (std::fabs(latitude) >= kLatitudeMax) return std::nullopt;
      Reel6 l = direction == touche::kDroite ? longitude + d : longitude - d;
      if (l > kLongitudeMax) l -= 2 * kLongitudeMax;
      if (l < -kLongitudeMax) l += 2 * kLongitudeMax;
      return TPas{4, l};
    }
    default: return std::nullopt;
  }
}

// The value the step changes, by the pilot's kind, or nothing when the step is refused.
std::optional<TPas> PasClavier(const TFigure& f, TNumeroObjet n, std::uint8_t direction, Reel6 d) {
  const TObjectEntry& e = f.EntreesObjets[n];
  const bool monte = Monte(direction);
  const Reel6 t = LitReelObjet4(n, f);
  switch (e.construction) {
    case c::kPointLibreEspace:
    case c::kPointLibreCoordonneesEntieres: {
      // Up and down move along z, right and left along y, Page Up towards -x.
      const unsigned premiere = e.construction == c::kPointLibreEspace ? 1 : 4;
      const unsigned axe = direction <= touche::kBas ? 2 : direction <= touche::kGauche ? 1 : 0;
      // Monte counts Page Up as upward, but along x it is Page Down that adds; the test turns this
      // pair round.
      const bool plus = direction == touche::kPageBas || (direction != touche::kPageHaut && monte);
      const unsigned k = premiere + axe;
      return TPas{k, LitReelObjet(k, n, f) + (plus ? d : -d)};
    }
    case c::kPointLibreSurSegment:
    case c::kPointLibreSurArc: return PasBorne(t, monte, d, true);
    case c::kPointLibreSurDemiDroite: return PasBorne(t, monte, d, false);
    case c::kPointLibreSurDroite:
    case c::kPointLibreSurCercle:
    // These supports have no end, so the parameter is never held or refused.
    case c::kPointLibreAbscisseEntiere: return TPas{4, monte ? t + d : t - d};
    case c::kPointLibreDansPlan:
    case c::kPointLibreDansPolygone: {
      // A plane has two directions: up and down change value 5, right and left value 4, and the
      // Page keys are refused.
      if (direction >= touche::kPageHaut) return std::nullopt;
      const unsigned k = direction <= touche::kBas ? 5 : 4;
      return TPas{k, LitReelObjet(k, n, f) + (monte ? d : -d)};
    }
    case c::kPointLibreSurSphere: return PasSphere(f, n, direction, d);
    case c::kReelLibreIntervalle: return PasReelIntervalle(t, monte, d, EstPiloteEnBoucle(e));
    case c::kEntierLibreIntervalle: return PasEntierIntervalle(f, n, monte, d, EstPiloteEnBoucle(e));
    case c::kReelLibre:
    case c::kEntierLibre: return TPas{1, LitReelObjet1(n, f) + (monte ? d : -d)};
    default: return std::nullopt;
  }
}

// Each direction stands for itself, so reading the table gives back the key pressed.
void ReinitialiseDirections(TFigure& figure) {
  for (unsigned d = kPremiereDirection; d <= kDerniereDirection; ++d)
    figure.directionsPilote[d] = static_cast<std::uint8_t>(d);
}

TEnsemble ObjetsLiesAuPilote(const TFigure& figure) {
  TEnsemble objets;
  for (unsigned n = 1; n <= figure.nbObjets; ++n)
    if (DependDuPilote(figure.EntreesObjets[n])) objets.set(n);
  return objets;
}

// Increasing order matters: an object is computed after those with lower numbers that it is built
// on.
void RecalculeEnsemble(TFigure& figure, const TEnsemble& objets) {
  for (unsigned n = kPremierObjetUtilisateur; n <= figure.nbObjets; ++n)
    if (objets.test(n)) RecalculeObjet(figure, static_cast<TNumeroObjet>(n));
}

// A point in space that sticks to another point: after the step it goes onto its target when
// it can, else back where it was.
void DeplacePointColle(TFigure& f, TNumeroObjet n, const TPas& pas) {
  // The target may itself depend on the point, so the step is made first and the target's new
  // place read after it. If the target does not move with the point, the point simply ends on it.
  const TNumeroObjet cible = f.EntreesObjets[n].collage;
  const TVecteur3 depart = LitPointObjet(f, n);
  const bool surCible = f.EntreesObjets[cible].nonvalide == 0 && SontConfondus(f, n, cible);
  auto revient = [&] {
    EcritPointObjet(f, n, depart);
    RecalculeObjetsLiesAuPilote(f);
  };
  EcritReelObjet(f, n, pas.valeur, pas.nouvelle);
  RecalculeObjetsLiesAuPilote(f);
  // With no valid target to join, a point that was on it goes back, but one that was already away
  // keeps its step.
  if (f.EntreesObjets[cible].nonvalide != 0) {
    if (surCible) revient();
  } else {
    EcritPointObjet(f, n, LitPointObjet(f, cible));
    // Joining the target moves the point again and may move the target too, so they are compared
    // once more. Only a point that is really on its target passes the move on to the points stuck
    // to moved objects.
    RecalculeObjetsLiesAuPilote(f);
    if (f.EntreesObjets[cible].nonvalide == 0 && SontConfondus(f, n, cible)) {
      TEnsemble deplaces = ObjetsLiesAuPilote(f);
      PropageCollages(f, deplaces);
    } else {
      revient();
    }
  }
  RedessineObjetsModifies(f);
}

}  // namespace

Reel6 PasPilotageObjet(const TFigure& figure, TNumeroObjet objet) {
  const TObjectEntry& e = figure.EntreesObjets[objet];
  const Reel6 s = e.nbReels == 0 ? 0 : LitReelObjet(e.nbReels, objet, figure);
  const bool autre = EstPasAutreReference(e);
  const TNumeroObjet support = LitParentObjet1(objet, figure);
  // A lambda, so that the distance is computed just for the kinds placed between two parents.
  const auto longueurSupport = [&] { return CalculeDistanceObjets(support, LitParentObjet2(objet, figure), figure); };
  switch (e.construction) {
    case c::kPointLibreCoordonneesEntieres:
    case c::kEntierLibreIntervalle:
    case c::kPointLibreAbscisseEntiere: return std::max<Reel6>(Round(s), 1);
    case c::kPointLibreSurSegment: return autre ? Divise(s, longueurSupport()) : s;
    case c::kPointLibreSurDemiDroite:
    case c::kPointLibreSurDroite: return autre ? s : Divise(s, longueurSupport());
    // Unflagged, the step on a circle is a fraction of a turn: 0.01 gives about 0.0628 radian.
    case c::kPointLibreSurCercle: return autre ? Divise(s, LitReelObjet(7, support, figure)) : 2 * kPi * s;
    case c::kPointLibreSurArc:
      return autre ? Divise(s, LitReelObjet(7, support, figure) * LitReelObjet(11, support, figure)) : s;
    // The moved value is a place from 0 to 1, so the step is divided by the width: 0.5 in an
    // interval from 2 to 12 gives 0.05.
    case c::kReelLibreIntervalle: return Divise(s, std::fabs(LitReelObjet3(objet, figure) - LitReelObjet2(objet, figure)));
    case c::kEntierLibre: return Round(s);
    case c::kPointLibreSurSphere: return autre ? Divise(s, LitReelObjet4(support, figure)) * 180 / kPi : s;
    default: return s;
  }
}

// False means that nothing was written: no valid pilot, a code that is not a direction, or a step
// refused at an end.
bool PiloteClavier(TFigure& figure, std::uint8_t direction) {
  const TNumeroObjet n = figure.objetPilote;
  if (n == 0 || n > figure.nbObjets || figure.EntreesObjets[n].nonvalide != 0) return false;
  if (direction < kPremiereDirection || direction > kDerniereDirection) return false;
  ReinitialiseDirections(figure);
  const TObjectEntry& e = figure.EntreesObjets[n];
  const std::optional<TPas> pas = PasClavier(figure, n, figure.directionsPilote[direction], PasPilotageObjet(figure, n));
  // The object's reals are one run in a table shared by the figure, so a value number past its
  // count would write into another run.
  if (!pas || pas->valeur > e.nbReels) return false;
  if (e.construction == c::kPointLibreEspace && e.collage != 0 && e.collage <= figure.nbObjets) {
    DeplacePointColle(figure, n, *pas);
  } else {
    EcritReelObjet(figure, n, pas->valeur, pas->nouvelle);
    TEnsemble pilote;
    pilote.set(n);
    MetAJourApresDeplacement(figure, pilote);
    figure.modifiee = 1;
  }
  // Sent last, so that the other figures read values that are already up to date.
  EXPORTEMOUVEMENT(figure, mouvement::kClavier);
  return true;
}

bool ChangePasPilotage(TFigure& figure, Reel6 facteur) {
  const TNumeroObjet n = figure.objetPilote;
  if (n == 0 || n > figure.nbObjets) return false;
  const TObjectEntry& e = figure.EntreesObjets[n];
  if (EstPasFixe(e) || e.nbReels == 0) return false;
  const Reel6 ancien = LitReelObjet(e.nbReels, n, figure);
  Reel6 nouveau = ancien * facteur;
  // Written as a negation so that a NaN is refused too. A step of 0 stays 0 when multiplied and is
  // refused as too small.
  if (!(std::fabs(nouveau) >= kPasMin && std::fabs(nouveau) <= kPasMax)) return false;
  // Rounding can cancel the change: halving a step of 1 gives 1 again, and the next test then
  // reports that nothing changed.
  if (EstPasEntier(e.construction)) nouveau = std::max<Reel6>(Round(nouveau), 1);
  if (nouveau == ancien) return false;
  EcritReelObjet(figure, n, e.nbReels, nouveau);
  return true;
}

bool ChangePasRotationClavier(TFigure& figure, std::uint8_t k) {
  Reel6& pas = figure.vue.pasRotationClavier;
  // Compared with a tolerance, since a decimal such as 0.1 is not exact in floating point.
  const auto barreau = std::find_if(kEchelleRotation.begin(), kEchelleRotation.end(),
                                    [&](Reel6 v) { return std::fabs(v - pas) < kTolEchelle; });
  if (barreau == kEchelleRotation.end()) {
    // A step that is on no rung goes to 5 degrees whichever key was pressed; from there '+' gives
    // 10 and '-' gives 2.
    pas = kPasRotationParDefaut;
  } else {
    auto i = static_cast<std::size_t>(barreau - kEchelleRotation.begin());
    // At either end of the scale the step stays as it is, yet the call still returns true.
    if (k == touche::kCtrlPlus && i + 1 < kEchelleRotation.size()) ++i;
    if (k == touche::kCtrlMoins && i > 0) --i;
    pas = kEchelleRotation[i];
  }
  figure.modifiee = 1;
  return true;
}

// deplaces grows during the pass, so chains are followed upwards: if 10 moved, 12 sticks to 10 and
// 15 sticks to 12, then 12 joins the set before 15 is reached. The pilot is skipped, because its
// own sticking is settled by DeplacePointColle.
void PropageCollages(TFigure& figure, TEnsemble& deplaces) {
  for (unsigned i = kPremierObjetUtilisateur; i <= figure.nbObjets; ++i) {
    const auto point = static_cast<TNumeroObjet>(i);
    const TObjectEntry& e = figure.EntreesObjets[i];
    const TNumeroObjet cible = e.collage;
    if (point == figure.objetPilote || e.construction != c::kPointLibreEspace || cible == 0 || !deplaces.test(cible))
      continue;
    // An invalid target has no place to go to, and a point already on its target needs no work.
    if (figure.EntreesObjets[cible].nonvalide != 0 || SontConfondus(figure, point, cible)) continue;
    const TVecteur3 garde = LitPointObjet(figure, point);
    TEnsemble suiveurs;
    suiveurs.set(i);
    // The point and what depends on it form the set to recompute, both for the attempt and for
    // going back.
    AjouteDependants(figure, suiveurs);
    EcritPointObjet(figure, point, LitPointObjet(figure, cible));
    RecalculeEnsemble(figure, suiveurs);
    // The target may have moved or become invalid with its follower. The point then returns to its
    // former place and is not reported as moved.
    if (figure.EntreesObjets[cible].nonvalide == 0 && SontConfondus(figure, point, cible)) {
      deplaces |= suiveurs;
    } else {
      EcritPointObjet(figure, point, garde);
      RecalculeEnsemble(figure, suiveurs);
    }
  }
}

// The host is told first; then the other open figures that accept imports and are not busy receive
// the values. Their free reals are matched by name with the reals of this figure, and those
// without a namesake keep their value.
void EXPORTEMOUVEMENT(TFigure& figure, std::uint8_t origine) {
  if (figure.exportationAutorisee == 0) return;
  EnvoieMessageFigure(figure, WM_MOUVEMENTFIGURE, origine, platform::MakeLong(figure.objetPilote, 0));
  const TFigureRegistry& registre = Moteur().registre;
  for (std::size_t i = 0; i < registre.nombre; ++i) {
    TFigure* autre = registre.figures[i];
    if (autre == nullptr || autre == &figure || autre->importationActive == 0 || EstOccupee(*autre)) continue;
    TEnsemble recus;
    for (unsigned n = kPremierObjetUtilisateur; n <= autre->nbObjets; ++n) {
      TObjectEntry& e = autre->EntreesObjets[n];
      if (e.construction != c::kReelLibre) continue;
      const auto variable = static_cast<TNumeroObjet>(n);
      const TNumeroObjet source = TrouveObjetDeGenre(LitNomObjet(variable, *autre), genres::kReel, figure);
      if (source == 0) continue;
      EcritReelObjet(*autre, variable, 1, LitReelObjet1(source, figure));
      // The invalid state and its reason are passed on as well, but only valid values set off an
      // update of the receiving figure.
      e.nonvalide = figure.EntreesObjets[source].nonvalide;
      e.motif = figure.EntreesObjets[source].motif;
      if (e.nonvalide == 0) recus.set(n);
    }
    if (recus.any()) MetAJourApresDeplacement(*autre, recus);
  }
}

void EXPORTEMOUVEMENT(TFigure* figure, std::uint8_t origine) {
  if (figure != nullptr) EXPORTEMOUVEMENT(*figure, origine);
}

// Old marks are removed first, so without a valid pilot no user object stays marked. The search
// then starts just after the pilot, since what depends on it has a higher number.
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
    // A point locus whose second parent is the pilot is left unmarked, so moving the pilot does
    // not recompute it on that account.
    if (e.construction == constructions::kLieuPoint && LitParentObjet2(numero, figure) == pilote) continue;
    if ((CalculeAntecedents(figure, numero) & marques).none()) continue;
    ModifieEtatObjet(etat::kDependDuPilote, true, e);
    marques.set(n);
  }
}

// A refused object leaves the former pilot and its marks in place. The marks depend on the
// numbering, so they must be renewed when objects are added or reordered.
void ChoisitObjetPilote(TFigure& figure, TNumeroObjet objet) {
  if (objet == 0 || objet > figure.nbObjets || figure.EntreesObjets[objet].nonvalide != 0) return;
  figure.objetPilote = objet;
  MarqueObjetsLiesAuPilote(figure);
  ReinitialiseDirections(figure);
}

// Curves wait for the second pass, so that the object named in their convexe field is already
// recomputed. They are included when that object is marked, even if they are not marked
// themselves.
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

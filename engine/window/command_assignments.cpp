/*
 * Gives new values to the free objects listed by a command, from targets, from reals stored in the
 * command or from random draws. Calculated assignments gather their values first and write them
 * together at the end; the other two write into the objects one by one and then have the figure
 * updated for the whole set. Each path that completes exports the movement under its own origin,
 * while a refusal returns before that export.
 */
#include "window/command_assignments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "common/random.h"
#include "compute/construction_geometry.h"
#include "compute/expression_interpreter.h"
#include "draw/moved_objects_update.h"
#include "language/free_object_assignment.h"
#include "language/pilot_marks.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

using namespace constructions;

// With both bounds within this limit the width is at most 60000, so the count of integers to draw
// from, 60001 at most, fits an int.
constexpr Reel6 kBorneIntervalleMax = 30000;

TEnsemble ObjetsListes(const TFigure& f, TNumeroObjet n) {
  TEnsemble objets;
  for (unsigned j = 1; j <= f.EntreesObjets[n].nbParents; ++j) objets.set(LitParentObjet(j, n, f));
  // Number 0 stands for no object and must not reach the update.
  objets.reset(0);
  return objets;
}

// The bounds of an integer interval, in increasing order.
std::pair<Reel6, Reel6> Bornes(const TFigure& f, TNumeroObjet x) {
  const Reel6 a = LitReelObjet(2, x, f), b = LitReelObjet(3, x, f);
  return a <= b ? std::pair{a, b} : std::pair{b, a};
}

}  // namespace

void AffectationsCalculees(TFigure& f, TNumeroObjet n) {
  const TObjectEntry& e = f.EntreesObjets[n];
  // Each free object counts once as a parent and once through its target, which is either another
  // parent (a point) or a parameter (an expression). Three free objects of which one is a point
  // give 4 parents and 2 parameters, hence 6 / 2 = 3 assignments; the target points then start at
  // parent 4.
  const unsigned affectations = (e.nbParents + e.nbParametres) / 2u;
  // Each free object with its target: a point of the list, or an expression of the command.
  struct TCible {
    TNumeroObjet objet = 0;
    TNumeroObjet point = 0;
    unsigned expression = 0;
  };
  std::vector<TCible> cibles;
  unsigned point = affectations + 1, expression = 1;
  for (unsigned j = 1; j <= affectations; ++j) {
    TCible c{LitParentObjet(j, n, f)};
    if (f.EntreesObjets[c.objet].genre == genres::kPoint)
      c.point = LitParentObjet(point++, n, f);
    else
      c.expression = expression++;
    cibles.push_back(c);
  }
  // Pairing follows the order of the command, so the sort comes after it. The values go out as one
  // flat list beside a set of objects, hence the increasing numbers. Stability keeps the first
  // assignment of an object listed twice ahead of the later ones, which the loop skips.
  std::stable_sort(cibles.begin(), cibles.end(), [](const TCible& a, const TCible& b) { return a.objet < b.objet; });
  TEnsemble objets;
  std::vector<Reel6> valeurs;
  for (const TCible& c : cibles) {
    if (c.objet == 0 || objets.test(c.objet)) continue;
    Reel6 x = 0, y = 0, z = 0;
    if (c.point != 0) {
      x = LitReelObjet(1, c.point, f);
      y = LitReelObjet(2, c.point, f);
      z = LitReelObjet(3, c.point, f);
    } else {
      const auto k = static_cast<int>(c.expression);
      x = EvalueParametreObjet(f, n, k, k);
      if (f.EntreesObjets[n].nonvalide != 0) {
        // A failed expression marks the command itself invalid; the mark is removed so that the
        // command can run again, and nothing has been written yet.
        f.EntreesObjets[n].nonvalide = 0;
        return;
      }
    }
    std::array<Reel6, kValeursLibresMax> parametres{};
    std::uint16_t erreur = 0;
    AffecteObjetLibre(f, c.objet, x, y, z, parametres, erreur);
    if (erreur != 0) return;
    objets.set(c.objet);
    // Just the values this construction moves are appended, so that the next object's values
    // follow directly in the list.
    const unsigned nombre = std::min<unsigned>(ValeursMobiles(f.EntreesObjets[c.objet].construction).nombre,
                                               kValeursLibresMax);
    valeurs.insert(valeurs.end(), parametres.begin(), parametres.begin() + nombre);
  }
  EcritParametresLibres(f, objets, valeurs, true);
  EXPORTEMOUVEMENT(f, mouvement::kAffectationsCalculees);
}

void AffectationsMemorisees(TFigure& f, TNumeroObjet n) {
  const TObjectEntry& e = f.EntreesObjets[n];
  unsigned k = 1;
  TEnsemble objets;
  for (unsigned j = 1; j <= e.nbParents; ++j) {
    const TNumeroObjet x = LitParentObjet(j, n, f);
    const TValeursMobiles v = ValeursMobiles(f.EntreesObjets[x].construction);
    // k runs on across the objects: one with two moving values takes reals 1 and 2, the next
    // starts at real 3. When the reals run out, the remaining values stay as they are.
    for (unsigned i = 0; i < v.nombre && k <= e.nbReels; ++i) EcritReelObjet(f, x, v.premiere + i, LitReelObjet(k++, n, f));
    objets.set(x);
  }
  objets.reset(0);
  MetAJourApresDeplacement(f, objets);
  EXPORTEMOUVEMENT(f, mouvement::kAffectationsMemorisees);
}

void AffectationsAleatoires(TFigure& f, TNumeroObjet n) {
  const TEnsemble objets = ObjetsListes(f, n);
  const unsigned nombre = f.EntreesObjets[n].nbParents;
  // Every bound is checked before any value is drawn, so that a refusal changes nothing.
  for (unsigned j = 1; j <= nombre; ++j) {
    const TNumeroObjet x = LitParentObjet(j, n, f);
    if (f.EntreesObjets[x].construction != kEntierLibreIntervalle) continue;
    const auto [bas, haut] = Bornes(f, x);
    if (std::fabs(bas) > kBorneIntervalleMax || std::fabs(haut) > kBorneIntervalleMax) return;
  }
  for (unsigned j = 1; j <= nombre; ++j) {
    const TNumeroObjet x = LitParentObjet(j, n, f);
    switch (f.EntreesObjets[x].construction) {
      case kPointLibreSurSegment:
      case kPointLibreSurDemiDroite:
      case kPointLibreSurDroite:
      case kPointLibreSurArc:
      case kReelLibreIntervalle: EcritReelObjet(f, x, 4, common::ReelAleatoire()); break;
      case kPointLibreSurCercle: EcritReelObjet(f, x, 4, 2 * kPi * common::ReelAleatoire()); break;
      case kEntierLibreIntervalle: {
        const auto [bas, haut] = Bornes(f, x);
        const Reel6 ecart = haut - bas;
        // The stored value is the position in the interval as a fraction of its width. Between 2
        // and 6 the width is 4, five integers are possible, and a draw of 3 is stored as 0.75,
        // which stands for 5. Equal bounds would divide by zero, hence the 0.
        EcritReelObjet(f, x, 4, ecart == 0 ? 0 : common::EntierAleatoire(static_cast<int>(Round(ecart)) + 1) / ecart);
        break;
      }
      case kPointLibreAbscisseEntiere: EcritReelObjet(f, x, 4, Round(3 * common::ReelAleatoire() - 3)); break;
      case kPointLibreSurSphere: {
        // Longitude and latitude of a point spread uniformly over the sphere.
        EcritReelObjet(f, x, 4, 180 * (2 * common::ReelAleatoire() - 1));
        // The arc cosine evens out the density, as a uniform latitude would crowd points near the
        // poles. Draws of 0, 0.5 and 1 give latitudes 90, 0 and -90.
        EcritReelObjet(f, x, 5, std::acos(2 * common::ReelAleatoire() - 1) * 180 / kPi - 90);
        break;
      }
      default: break;
    }
  }
  // A point in a polygon among the moved objects is placed at random by its recomputation.
  f.objetsMisAJour = objets;
  // Set for the duration of this update and cleared right after it, with the set of objects, so
  // that later updates do not run as restricted ones.
  f.miseAJourRestreinte = 1;
  MetAJourApresDeplacement(f, objets);
  f.miseAJourRestreinte = 0;
  f.objetsMisAJour.reset();
  EXPORTEMOUVEMENT(f, mouvement::kAffectationsAleatoires);
}

}  // namespace trigonel

/*
 * Sends each operation on a solid to the method for its kind, chosen by a switch on the genre byte
 * of the record. PrepareSolides builds the list of occluders and readies them, and the point and
 * segment queries then walk that list, so it has to run before them. The inside, section, area and
 * volume functions do without the list and go straight from an object number to its record. List
 * positions and slots both start at 1, which leaves 0 free to mean none.
 */
#include "solids/solid_dispatch.h"

#include "compute/construction_geometry.h"
#include "record/object_accessors.h"
#include "record/solid_slots.h"
#include "solids/convex_hull.h"
#include "solids/convex_solid_methods.h"
#include "solids/hidden_intervals.h"
#include "solids/revolution_solid.h"
#include "solids/round_solid_methods.h"
#include "solids/solid_table.h"

namespace trigonel {

namespace {

// The record of a slot of the occluder list; nullptr for a free slot.
TSolid* SolideDuCreneau(const TFigure& figure, unsigned slot) {
  // Slots run from 1 to kSolidesMax; the range test turns away 0, which AlloueSolide returns on
  // failure, before the table is indexed.
  if (!figure.tableSolides || slot < 1 || slot > kSolidesMax) return nullptr;
  return figure.tableSolides->solides[slot].get();
}

// The solid's queries may keep working values in its record, which the figure owns apart
// from its entries.
TSolid* SolideDeLObjet(const TFigure& figure, TNumeroObjet objet) {
  return const_cast<TSolid*>(LitSolide(figure, objet));
}

// A genre without a case is passed over here, and the next two switches then let it hide no point
// and cut no segment. A new occluding kind therefore needs a case in all three.
void PrepareSolide(TFigure& figure, TSolid& s) {
  switch (s.genre) {
    case genre_solide::kConvexe: PrepareConvexe(figure, s.convexe); break;
    case genre_solide::kSphere: PrepareSphere(figure, s.sphere); break;
    case genre_solide::kCercle: PrepareCercle(figure, s.cercle); break;
    case genre_solide::kPatron: PreparePatron(figure, s.patron); break;
    case genre_solide::kRevolution: PrepareRevolution(figure, s.revolution); break;
    default: break;
  }
}

bool CacheParSolide(Reel6 x, Reel6 y, Reel6 z, TSolid& s) {
  switch (s.genre) {
    case genre_solide::kConvexe: return CacheParConvexe(x, y, z, s.convexe);
    case genre_solide::kSphere: return CacheParSphere(x, y, z, s.sphere);
    case genre_solide::kCercle: return CacheParCercle(x, y, z, s.cercle);
    case genre_solide::kPatron: return CacheParPatron(x, y, z, s.patron);
    case genre_solide::kRevolution: return CacheParRevolution(x, y, z, s.revolution);
    default: return false;
  }
}

void DecoupeParSolide(THiddenIntervals& h, TSolid& s) {
  switch (s.genre) {
    case genre_solide::kConvexe: DecoupeParConvexe(h, s.convexe); break;
    case genre_solide::kSphere: DecoupeParSphere(h, s.sphere); break;
    case genre_solide::kCercle: DecoupeParCercle(h, s.cercle); break;
    case genre_solide::kPatron: DecoupeParPatron(h, s.patron); break;
    case genre_solide::kRevolution: DecoupeParRevolution(h, s.revolution); break;
    default: break;
  }
}

// True once the segment lies outside the window, or is hidden from its start with a single break
// recorded; the loop over the occluders then stops early.
bool EstDecide(const THiddenIntervals& h) { return h.horsFenetre || (h.premierCache && h.nbRuptures == 1); }

// The limiting number is tested against 0 and nbObjets before it indexes EntreesObjets. With
// nbObjets at 40, a convexe of 55 counts as no limit and the solid still hides, whereas a valid
// object 12 there keeps it off the list.
bool EstOccultant(const TFigure& figure, const TObjectEntry& e) {
  if (!EstConstructionSolide(e.construction) || e.nonvalide || !EstDessine(e.style) || !EstRempli(e.style))
    return false;
  // Refusing a free slot here is what lets PrepareSolides dereference the listed records without a
  // test.
  if (SolideDuCreneau(figure, e.solide) == nullptr) return false;
  // A solid drawn only inside a valid convex hides nothing.
  return e.convexe == 0 || e.convexe > figure.nbObjets || figure.EntreesObjets[e.convexe].nonvalide != 0;
}

}  // namespace

void PrepareSolides(TFigure& figure) {
  // Reset ahead of the early return, so that in wire-frame mode the queries find an empty list
  // rather than that of the previous view.
  figure.nbSolidesOccultants = 0;
  if (figure.filDeFer || figure.planIsoleActif || !figure.tableSolides) return;
  TSolidTable& table = *figure.tableSolides;
  for (unsigned n = kPremierObjetUtilisateur; n <= figure.nbObjets && figure.nbSolidesOccultants < kSolidesMax; ++n) {
    const TObjectEntry& e = figure.EntreesObjets[n];
    // The count is raised before it is used as index, so position 0 is never filled. If the first
    // two objects that qualify own slots 3 and 1, occultants[1] is 3 and occultants[2] is 1.
    if (EstOccultant(figure, e)) table.occultants[++figure.nbSolidesOccultants] = e.solide;
  }
  for (unsigned k = 1; k <= figure.nbSolidesOccultants; ++k)
    PrepareSolide(figure, *table.solides[table.occultants[k]]);
}

unsigned PositionOccultant(const TFigure& figure, unsigned slot) {
  if (!figure.tableSolides) return 0;
  // Counting down to 1 ends the loop when the unsigned k reaches 0, before it could wrap; an empty
  // list skips the loop.
  for (unsigned k = figure.nbSolidesOccultants; k >= 1; --k)
    if (figure.tableSolides->occultants[k] == slot) return k;
  return 0;
}

bool CacheParSolides(const TFigure& figure, const TPointModele& p) {
  return CacheParAutresSolides(figure, p.x, p.y, p.z, 0);
}

bool CacheParAutresSolides(const TFigure& figure, Reel6 x, Reel6 y, Reel6 z, unsigned positionSautee) {
  if (!figure.tableSolides) return false;
  // Stops at the first solid that hides the point. positionSautee is a place in the list, as
  // PositionOccultant returns it, not a slot number.
  for (unsigned k = 1; k <= figure.nbSolidesOccultants; ++k) {
    if (k == positionSautee) continue;
    TSolid* s = SolideDuCreneau(figure, figure.tableSolides->occultants[k]);
    if (s != nullptr && CacheParSolide(x, y, z, *s)) return true;
  }
  return false;
}

void DecoupeIntervallesParSolides(const TFigure& figure, THiddenIntervals& h, unsigned positionSautee) {
  if (!figure.tableSolides) return;
  // The test comes before each solid, the first included, so a segment already decided on entry is
  // not cut at all.
  for (unsigned k = 1; k <= figure.nbSolidesOccultants && !EstDecide(h); ++k) {
    if (k == positionSautee) continue;
    TSolid* s = SolideDuCreneau(figure, figure.tableSolides->occultants[k]);
    if (s != nullptr) DecoupeParSolide(h, *s);
  }
}

void DecoupeParSolides(const TFigure& figure, const TPointModele& a, const TPointModele& b, THiddenParts& parties) {
  THiddenIntervals h;
  // The order matters: the intervals must be set up from AB before the solids cut them, and only
  // the finished intervals are converted into pieces.
  InitialiseIntervallesCaches(figure, a, b, h);
  DecoupeIntervallesParSolides(figure, h, 0);
  ConvertitPartiesCachees(figure, parties, h);
}

bool InterieurSolide(const TFigure& figure, TNumeroObjet objet, Reel6 x, Reel6 y, Reel6 z) {
  TSolid* s = SolideDeLObjet(figure, objet);
  if (s == nullptr) return false;
  switch (s->genre) {
    case genre_solide::kConvexe: return InterieurConvexe(x, y, z, s->convexe);
    case genre_solide::kSphere: return InterieurSphere(x, y, z, s->sphere);
    case genre_solide::kCercle: return InterieurCercle(x, y, z, s->cercle);
    case genre_solide::kRevolution: return InterieurRevolution(x, y, z, s->revolution);
    default: return false;
  }
}

void IntersectionSolide(TFigure& figure, TNumeroObjet objet, Reel6& x1, Reel6& y1, Reel6& z1, Reel6& x2,
                        Reel6& y2, Reel6& z2, bool& vide) {
  TSolid* s = LitSolide(figure, objet);
  // Nothing is written to vide on this path, so a caller that reads it afterwards must have set it
  // beforehand.
  if (s == nullptr) return;
  switch (s->genre) {
    case genre_solide::kConvexe: IntersectionConvexe(x1, y1, z1, x2, y2, z2, vide, s->convexe); break;
    case genre_solide::kSphere: IntersectionSphere(figure, x1, y1, z1, x2, y2, z2, vide, s->sphere); break;
    case genre_solide::kCercle: IntersectionCercle(figure, x1, y1, z1, x2, y2, z2, vide, s->cercle); break;
    case genre_solide::kRevolution:
      IntersectionRevolution(figure, x1, y1, z1, x2, y2, z2, vide, s->revolution);
      break;
    default: break;
  }
}

Reel6 AireSolide(const TFigure& figure, TNumeroObjet objet) {
  const TSolid* s = LitSolide(figure, objet);
  if (s == nullptr) return 0;
  switch (s->genre) {
    case genre_solide::kConvexe: return AireConvexe(s->convexe);
    case genre_solide::kRevolution: return AireRevolution(s->revolution);
    case genre_solide::kSphere: return AireSphere(s->sphere);
    case genre_solide::kCercle: return AireCercle(s->cercle);
    // A net has the same faces as the polyhedron it unfolds, so its area is read from the convex
    // record of its first parent, or is 0 when there is none.
    case genre_solide::kPatron: {
      const TConvexSolid* polyedre = LitConvexe(figure, LitParentObjet1(objet, figure));
      return polyedre != nullptr ? AireConvexe(*polyedre) : 0;
    }
    default: return 0;
  }
}

Reel6 VolumeSolide(const TFigure& figure, TNumeroObjet objet) {
  const TSolid* s = LitSolide(figure, objet);
  if (s == nullptr) return 0;
  switch (s->genre) {
    case genre_solide::kConvexe: return VolumeConvexe(s->convexe);
    case genre_solide::kRevolution: return VolumeRevolution(s->revolution);
    case genre_solide::kSphere: return VolumeSphere(s->sphere);
    // Discs and nets end here with volume 0; a net does not take over the volume of its polyhedron
    // as it does the area.
    default: return 0;
  }
}

}  // namespace trigonel

// The screen forms of the recorded traces, for the present view and occluders.

#include <algorithm>
#include <cstddef>

#include "draw/drawable_builders.h"
#include "draw/drawable_table.h"
#include "draw/view_computation.h"
#include "record/object_entries.h"
#include "solids/solid_dispatch.h"

namespace trigonel {

namespace {

void ProjettePointTrace(const TFigure& figure, bool testCache, TTracePoint& p) {
  ProjettePointEcran(p.point, figure, p.ecranX, p.ecranY);
  // Without the test the point is stored as visible, whatever stands in front of it.
  p.cache = testCache && CacheParSolides(figure, p.point) ? 1 : 0;
}

// Points need the test against the solids only when hidden ones are to be left out. Wireframe
// ignores occlusion and the dotted mode paints hidden points too, so the costly test is skipped in
// both.
bool TestCachePoints(const TFigure& figure) { return figure.filDeFer == 0 && figure.cacheEnPointille == 0; }

// Element i (from 0) of the record.
void ProjetteElement(const TFigure& figure, TNumeroObjet n, TTraceRecord& t, std::size_t i, bool testCache) {
  switch (t.genreTrace) {
    case genre_trace::kPoints:
      if (t.points) ProjettePointTrace(figure, testCache, (*t.points)[i]);
      break;
    case genre_trace::kSegments:
      if (t.segments) {
        TTraceSegment& s = (*t.segments)[i];
        DecoupeParSolides(figure, s.debut, s.fin, s.partiesCachees);
      }
      break;
    case genre_trace::kCourbes:
      // A curve or polygon slot is still empty until its first recording, hence the second test.
      if (t.courbes && (*t.courbes)[i]) ConstruitDessinTraceCourbe(figure, n, *(*t.courbes)[i]);
      break;
    case genre_trace::kPolygones:
      if (t.polygones && (*t.polygones)[i]) ConstruitDessinTracePolygone(figure, n, *(*t.polygones)[i]);
      break;
    default: break;
  }
}

}  // namespace

void ProjetteTraces(TFigure& figure) {
  if (!figure.tableTraces) return;
  const bool testCache = TestCachePoints(figure);
  for (unsigned n = kPremierObjetDessine; n <= 255; ++n) {
    const auto numero = static_cast<TNumeroObjet>(n);
    TTraceRecord* t = TraceObjet(figure, numero);
    if (t == nullptr) continue;
    // An unknown trace kind has capacity 0, so none of its elements is visited.
    const std::size_t nombre = std::min<std::size_t>(t->nombreElements, CapaciteTrace(t->genreTrace));
    for (std::size_t i = 0; i < nombre; ++i) ProjetteElement(figure, numero, *t, i, testCache);
  }
}

void ProjetteDernieresTraces(TFigure& figure) {
  if (!figure.tableTraces) return;
  // With no occluding solid every point is visible, and the test is dropped altogether.
  const bool testCache = TestCachePoints(figure) && figure.nbSolidesOccultants != 0;
  for (unsigned n = kPremierObjetDessine; n <= 255; ++n) {
    const auto numero = static_cast<TNumeroObjet>(n);
    TTraceRecord* t = TraceObjet(figure, numero);
    // A last element of 0 means an empty ring; the bound keeps the index below inside the array,
    // so segment 800 gives index 799.
    if (t == nullptr || t->nouvelElement == 0 || t->dernierElement == 0 ||
        t->dernierElement > CapaciteTrace(t->genreTrace))
      continue;
    ProjetteElement(figure, numero, *t, t->dernierElement - 1u, testCache);
  }
}

void ConstruitDessinTraceCourbe(const TFigure& figure, TNumeroObjet n, TTraceCurve& courbe) {
  TDessinPolyligne& d = courbe.dessin;
  EcritEnteteDessin(figure, n, genre_dessin::kPolyligne, d);
  d.hachuresDisque.libere();
  // The curve painter does not look at the isolated plane, so a curve outside it is kept off the
  // picture by an empty point list.
  if (figure.planIsoleActif != 0 && courbe.modele.dansPlanIsole == 0) {
    d.points.efface();
    return;
  }
  EmpaquetteCourbe(figure, courbe.modele.points, d.points);
}

void ConstruitDessinTracePolygone(const TFigure& figure, TNumeroObjet n, TTracePolygon& polygone) {
  TDessinFacettes& d = polygone.dessin;
  d.style = figure.EntreesObjets[n].style;
  // The drawing is reused from one projection to the next; without this the edges of the former
  // view would stay in the list.
  d.aretes.efface();
  d.hachures.efface();
  const bool isole = figure.planIsoleActif != 0;
  if (isole && polygone.uneAreteDansPlan == 0) return;
  for (const TAreteModele& a : polygone.aretes) {
    TAreteDessinee* arete = d.aretes.ajoute();
    // When the list gives no further place, the polygon keeps the edges already added.
    if (arete == nullptr) return;
    arete->omise = a.nonDessinee != 0 || (isole && a.dansPlan == 0) ? 1 : 0;
    // An omitted edge keeps its entry but its parts are not computed; the painter skips it by the
    // same flag.
    if (arete->omise == 0) DecoupeTrait(figure, a.debut, a.fin, 0, false, arete->parties);
  }
}

}  // namespace trigonel

/*
 * Paints the recorded trails of the user objects into the figure's device context. PeintTraces
 * selects a surface pen for each traced object and passes its record to the painter of its trace
 * kind, which may change the pen. The painters read the screen forms stored in the elements and
 * project nothing themselves, so the traces must have been projected for the present view first.
 */
#include "draw/trace_painting.h"

#include "draw/drawable_painters.h"
#include "draw/drawable_table.h"
#include "draw/drawing_state.h"
#include "draw/painting_primitives.h"
#include "draw/pens_and_colours.h"
#include "draw/trace_records.h"
#include "record/object_entries.h"

namespace trigonel {

namespace {

// The elements 1..nombreElements of a ring, oldest slot first.
template <typename T, std::size_t N, typename F>
void PourChaqueElement(const TTraceRecord& trace, const TBloc<std::array<T, N>>& bloc, F&& f) {
  if (!bloc) return;
  // Slot order is no longer age order once the ring has wrapped: after the 101st curve, index 0
  // holds the newest one.
  const std::size_t n = std::min<std::size_t>(trace.nombreElements, N);
  for (std::size_t i = 0; i < n; ++i) f((*bloc)[i]);
}

void PeintTracePoints(TFigure& f, const TTraceRecord& trace, const TStyleWord& style, platform::ColorRef couleur) {
  const platform::Hdc dc = f.dcPeinture;
  ChoisitPlumePleine(f, static_cast<std::int16_t>(LitTailleMarque(style)), couleur);
  const bool planIsole = f.planIsoleActif != 0;
  const bool tous = SansOccultation(f) || f.cacheEnPointille != 0;
  PourChaqueElement(trace, trace.points, [&](const TTracePoint& p) {
    // With an isolated plane, only membership of that plane decides. Otherwise a hidden point is
    // left out unless occlusion is off or hidden parts are shown dotted.
    if (planIsole ? p.dansPlan != 0 : (tous || p.cache == 0)) DessinePoint(dc, p.ecranX, p.ecranY);
  });
  RestaurePlume(f);
}

void PeintTraceSegments(TFigure& f, const TTraceRecord& trace, platform::ColorRef couleur) {
  const platform::Hdc dc = f.dcPeinture;
  const bool planIsole = f.planIsoleActif != 0;
  PourChaqueElement(trace, trace.segments, [&](const TTraceSegment& s) {
    // The visible parts use the pen PeintTraces selected, so they come before the dotted pen
    // replaces it.
    if (!planIsole || s.dansPlan != 0) DessinePartiesVisibles(dc, s.partiesCachees);
  });
  if (planIsole || !CachesEnPointille(f)) return;
  ChoisitPlumePointillee(couleur, f);
  PourChaqueElement(trace, trace.segments, [&](const TTraceSegment& s) { DessinePartiesCachees(dc, s.partiesCachees); });
}

void PeintTraceCourbes(TFigure& f, const TTraceRecord& trace, const TStyleWord& style, platform::ColorRef couleur) {
  const platform::Hdc dc = f.dcPeinture;
  const bool filtre = !SansOccultation(f);
  const bool pointille = f.cacheEnPointille != 0;
  const bool nonLies = EstPointsNonLies(style);
  // Unlinked points are drawn one by one with the current pen, which therefore needs the line
  // width of the style; the linked branch passes the colour along instead.
  if (nonLies) ChoisitPlumePleine(f, LargeurTrait(f, style), couleur);
  PourChaqueElement(trace, trace.courbes, [&](const TBloc<TTraceCurve>& element) {
    if (!element) return;
    const TPointsDessin& points = element->dessin.points;
    if (!nonLies) {
      DessineListeTraits(dc, points.elements(), couleur, filtre, pointille);
      return;
    }
    for (const TPackedPoint& p : points)
      if (!filtre || pointille || !EstPointCache(p)) DessinePointCompacte(dc, p);
  });
}

void PeintTracePolygones(TFigure& f, const TTraceRecord& trace, const TStyleWord& style, platform::ColorRef couleur) {
  const platform::Hdc dc = f.dcPeinture;
  auto aretes = [&](bool caches) {
    PourChaqueElement(trace, trace.polygones, [&](const TBloc<TTracePolygon>& element) {
      if (!element) return;
      for (const TAreteDessinee& a : element->dessin.aretes) {
        if (a.omise != 0) continue;
        if (caches) DessinePartiesCachees(dc, a.parties);
        else DessinePartiesVisibles(dc, a.parties);
      }
    });
  };
  // Hidden parts go first here, so the surface pen has to be selected again before the visible
  // edges are drawn over them.
  if (CachesEnPointille(f)) {
    ChoisitPlumePointillee(couleur, f);
    aretes(true);
    ChoisitPlumeSurface(f, style, couleur);
  }
  aretes(false);
}

}  // namespace

void PeintTraces(TFigure& figure) {
  TFigure& f = figure;
  if (!f.tableTraces || !f.dcPeinture || !f.tableDessins) return;
  for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n) {
    const TTraceRecord* trace = TraceObjet(f, static_cast<TNumeroObjet>(n));
    if (trace == nullptr) continue;
    const TStyleWord& style = f.EntreesObjets[n].style;
    // In monochrome, colour index 0 replaces the colour of the style.
    const platform::ColorRef couleur =
        CouleurObjet(f, f.monochrome != 0 ? 0 : static_cast<std::uint8_t>(LitCouleurStyle(style)));
    EtatDessin().rectangleCoupure = f.tableDessins->zoneFigure;
    ChoisitPlumeSurface(f, style, couleur);
    switch (trace->genreTrace) {
      case genre_trace::kPoints: PeintTracePoints(f, *trace, style, couleur); break;
      case genre_trace::kSegments: PeintTraceSegments(f, *trace, couleur); break;
      case genre_trace::kCourbes: PeintTraceCourbes(f, *trace, style, couleur); break;
      case genre_trace::kPolygones: PeintTracePolygones(f, *trace, style, couleur); break;
      default: break;
    }
    // Also ends the dotted pen that the segment painter leaves selected.
    RestaurePlume(f);
  }
}

}  // namespace trigonel

/*
 * Switches the two trace modes on and off and keeps the trace selection they start from. Starting
 * a mode needs a non-empty selection and gives the figure a fresh trace table; quitting clears
 * both flags, the traced bits and the table, then repaints. Only the continuous mode marks the
 * selected objects as traced.
 */
#include "draw/trace_modes.h"

#include "draw/redraw_paths.h"
#include "draw/trace_records.h"
#include "record/object_entries.h"

namespace trigonel {

void DemarreModeTrace(TFigure& figure) {
  if (figure.modeTrace != 0 || figure.selectionTrace.none()) return;
  figure.modeTrace = 1;
  AlloueTraces(figure.tableTraces);
  // From now on every model rebuild of a traced object first leaves its old model in its trace.
  MarqueObjetsTraces(figure);
}

void DemarreModeTraceALaDemande(TFigure& figure) {
  if (figure.traceALaDemande != 0 || figure.selectionTrace.none()) return;
  figure.traceALaDemande = 1;
  AlloueTraces(figure.tableTraces);
}

void QuitteModesTrace(TFigure& figure) {
  if (figure.modeTrace == 0 && figure.traceALaDemande == 0) return;
  figure.modeTrace = 0;
  figure.traceALaDemande = 0;
  for (unsigned n = kPremierObjetUtilisateur; n <= figure.nbObjets; ++n)
    figure.EntreesObjets[n].style.mot &= static_cast<std::uint16_t>(~style::kTrace);
  LibereTraces(figure.tableTraces);
  RepeintFigure(figure);
}

void MarqueObjetsTraces(TFigure& figure) {
  if (figure.selectionTrace.none()) return;
  for (unsigned n = 1; n <= figure.nbObjets; ++n)
    if (figure.selectionTrace.test(n)) figure.EntreesObjets[n].style.mot |= style::kTrace;
}

void SelectionTraceParParents(TFigure& figure, TNumeroObjet objet) {
  // The parents replace the selection as a whole; an object without parents leaves it empty, and
  // then neither mode will start.
  TEnsemble parents;
  const TObjectEntry& e = figure.EntreesObjets[objet];
  for (unsigned j = 1; j <= e.nbParents; ++j)
    if (const TNumeroObjet p = LitParentObjet(j, objet, figure); p != 0) parents.set(p);
  figure.selectionTrace = parents;
}

}  // namespace trigonel

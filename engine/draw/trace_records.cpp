/*
 * Owns the trace table of a figure and records old models in it. Each object has a slot that stays
 * empty until its first recording, when a ring is allocated for the trace kind of its type.
 * AjouteTrace copies the values out of the current model, so it must run before that model is
 * rebuilt; the screen forms are left for the projection to write. Tables are copied deeply, so two
 * figures share no record.
 */
#include "draw/trace_records.h"

#include <memory>
#include <utility>

#include "record/construction_catalogue.h"
#include "record/object_entries.h"

namespace trigonel {

std::uint8_t GenreTraceDuType(std::uint8_t genre) {
  switch (genre) {
    case genres::kPoint: return genre_trace::kPoints;
    // Lines and half-lines are recorded by two ends, as segments are.
    case genres::kSegment:
    case genres::kDroite:
    case genres::kDemiDroite: return genre_trace::kSegments;
    case genres::kCercle:
    case genres::kArc:
    case genres::kCourbe: return genre_trace::kCourbes;
    case genres::kPolyedre:
    case genres::kPolygone: return genre_trace::kPolygones;
    default: return 0;
  }
}

std::size_t CapaciteTrace(std::uint8_t genreTrace) {
  switch (genreTrace) {
    case genre_trace::kPoints: return kTracePointsMax;
    case genre_trace::kSegments: return kTraceSegmentsMax;
    case genre_trace::kCourbes: return kTraceCourbesMax;
    case genre_trace::kPolygones: return kTracePolygonesMax;
    default: return 0;
  }
}

void AlloueTraceObjet(std::uint8_t genre, TBloc<TTraceRecord>& trace) {
  LibereTraceObjet(trace);
  const std::uint8_t genreTrace = GenreTraceDuType(genre);
  if (genreTrace == 0) return;
  TTraceRecord& t = trace.cree();
  t.genreTrace = genreTrace;
  // Only this array exists in the record, so genreTrace must not change afterwards: AjouteTrace
  // dereferences the array of that kind without testing it.
  switch (genreTrace) {
    case genre_trace::kPoints: t.points.cree(); break;
    case genre_trace::kSegments: t.segments.cree(); break;
    case genre_trace::kCourbes: t.courbes.cree(); break;
    default: t.polygones.cree(); break;
  }
}

void LibereTraceObjet(TBloc<TTraceRecord>& trace) { trace.libere(); }

void CopieTraceObjet(const TTraceRecord* source, TBloc<TTraceRecord>& destination) {
  // A null source leaves the slot as it was; CopieTraces starts from a fresh table, so there the
  // slot stays empty.
  if (source == nullptr) return;
  destination.adopte(std::make_unique<TTraceRecord>(*source));
}

TBloc<TTraceRecord>* TTraceTable::emplacement(TNumeroObjet n) {
  // The array starts at the first object with a model: object 7 is at index 0 and object 255 at
  // index 248.
  return n < kPremierObjetModele ? nullptr : &traces[n - kPremierObjetModele];
}

TTraceRecord* TTraceTable::trace(TNumeroObjet n) const {
  return n < kPremierObjetModele ? nullptr : traces[n - kPremierObjetModele].get();
}

void LibereBloc(TTraceTable* table) { delete table; }

// The figure record's copy (a duplicated figure, a backup) copies its trace table here.
TPointeurBloc<TTraceTable> CopieBloc(const TTraceTable& table) {
  TBlocExterne<TTraceTable> copie;
  CopieTraces(&table, copie);
  return copie.prend();
}

void AlloueTraces(TBlocExterne<TTraceTable>& table) {
  LibereTraces(table);
  // Made with new, to match the delete in LibereBloc.
  table.adopte(TPointeurBloc<TTraceTable>(std::make_unique<TTraceTable>().release()));
}

void LibereTraces(TBlocExterne<TTraceTable>& table) { table.libere(); }

void CopieTraces(const TTraceTable* source, TBlocExterne<TTraceTable>& destination) {
  if (source == nullptr) return;
  // Built apart, so that a table copied onto itself is read before it is freed.
  TBlocExterne<TTraceTable> copie;
  AlloueTraces(copie);
  for (std::size_t i = 0; i < source->traces.size(); ++i) CopieTraceObjet(source->traces[i].get(), copie->traces[i]);
  destination = std::move(copie);
}

TTraceRecord* TraceObjet(const TFigure& figure, TNumeroObjet n) {
  return figure.tableTraces ? figure.tableTraces->trace(n) : nullptr;
}

void AjouteTrace(TFigure& figure, TNumeroObjet n) {
  const TDrawModel* m = ModeleObjet(figure, n);
  if (m == nullptr) return;
  // A recording made without a table creates one, so a caller need not have started a mode.
  if (!figure.tableTraces) AlloueTraces(figure.tableTraces);
  TBloc<TTraceRecord>& emplacement = *figure.tableTraces->emplacement(n);
  const TObjectEntry& e = figure.EntreesObjets[n];
  if (!emplacement) AlloueTraceObjet(e.genre, emplacement);
  // Still empty when the type leaves no trace.
  if (!emplacement) return;
  TTraceRecord& t = *emplacement;
  // A point whose mark is not drawn adds nothing, and its ring and newest-element flag stay
  // unchanged.
  if (t.genreTrace == genre_trace::kPoints && !EstMarqueDessinee(e.style)) return;

  const std::size_t capacite = CapaciteTrace(t.genreTrace);
  // The count grows up to the capacity, then only the last number moves. For curves, the 100th
  // recording gives count 100 and last 100; the 101st keeps count 100 and sets last to 1,
  // overwriting index 0.
  if (t.nombreElements < capacite) {
    ++t.nombreElements;
    t.dernierElement = t.nombreElements;
  } else {
    t.dernierElement = t.dernierElement == t.nombreElements ? 1 : t.dernierElement + 1;
  }
  const std::size_t i = t.dernierElement - 1u;

  switch (t.genreTrace) {
    case genre_trace::kPoints:
      if (const auto* p = CorpsModele<TModelePoint>(m)) {
        TTracePoint& element = (*t.points)[i];
        element.point = p->point;
        element.dansPlan = m->dansPlanIsole;
      }
      break;
    case genre_trace::kSegments: {
      // A graduated line's model begins with the same two ends.
      TTraceSegment& element = (*t.segments)[i];
      if (const auto* s = CorpsModele<TModeleSegment>(m)) {
        element.debut = s->debut;
        element.fin = s->fin;
      } else if (const auto* g = CorpsModele<TModeleDroiteGraduee>(m)) {
        element.debut = g->debut;
        element.fin = g->fin;
      }
      element.dansPlan = m->dansPlanIsole;
      break;
    }
    case genre_trace::kCourbes:
      if (const auto* c = CorpsModele<TModeleListePoints>(m)) {
        TBloc<TTraceCurve>& bloc = (*t.courbes)[i];
        // After a wrap the block of the overwritten curve is reused; its drawing stays that of the
        // old curve until the next projection.
        if (!bloc) bloc.cree();
        bloc->modele.dansPlanIsole = m->dansPlanIsole;
        bloc->modele.points = c->points;
        bloc->dansPlan = m->dansPlanIsole;
      }
      break;
    default:
      if (const auto* f = CorpsModele<TModeleFacettes>(m)) {
        TBloc<TTracePolygon>& bloc = (*t.polygones)[i];
        if (!bloc) bloc.cree();
        TTracePolygon& element = *bloc;
        element.genreElement = genre_trace::kPolygones;
        element.dansPlan = m->dansPlanIsole;
        element.estPlan = f->estPlan;
        // A reused block still holds the edges of the polygon it replaces.
        element.aretes.efface();
        for (const TAreteModele& a : f->aretes) {
          TAreteModele* copie = element.aretes.ajoute();
          copie->nonDessinee = a.nonDessinee;
          copie->debut = a.debut;
          copie->fin = a.fin;
        }
      }
      break;
  }
  t.nouvelElement = 1;
}

}  // namespace trigonel

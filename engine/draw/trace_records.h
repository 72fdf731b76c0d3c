#pragma once

// Trace records: for each traced object, a ring of the models it had before each of its
// changes, so that the painting shows its trail. The model dispatcher appends the old model;
// the trace projection writes the screen parts of the elements.

#include <array>
#include <cstddef>
#include <cstdint>

#include "draw/drawables.h"
#include "draw/drawing_models.h"
#include "record/figure_record.h"
#include "record/owned_block.h"
#include "solids/hidden_parts.h"

namespace trigonel {

namespace genre_trace {
inline constexpr std::uint8_t kPoints = 1;
inline constexpr std::uint8_t kSegments = 2;
inline constexpr std::uint8_t kCourbes = 3;
inline constexpr std::uint8_t kPolygones = 11;
}  // namespace genre_trace

inline constexpr std::size_t kTracePointsMax = 5000;
inline constexpr std::size_t kTraceSegmentsMax = 800;
inline constexpr std::size_t kTraceCourbesMax = 100;
inline constexpr std::size_t kTracePolygonesMax = 100;

struct TTracePoint {
  TPointModele point;
  std::uint8_t cache = 0;
  std::uint8_t dansPlan = 0;
  std::int16_t ecranX = 0;
  std::int16_t ecranY = 0;
};

struct TTraceSegment {
  TPointModele debut;
  TPointModele fin;
  std::uint8_t dansPlan = 0;
  THiddenParts partiesCachees;
};

// The point list of a curve's model when it was recorded.
struct TImageCourbe {
  std::uint8_t dansPlanIsole = 0;
  TPointsModele points;
};

struct TTraceCurve {
  std::uint8_t dansPlan = 0;
  TImageCourbe modele;
  TDessinPolyligne dessin;
};

// The edges of a polygon or polyhedron when it was recorded; its hatching is not kept.
struct TTracePolygon {
  std::uint8_t dansPlan = 0;
  std::uint8_t estPlan = 0;
  std::uint8_t genreElement = genre_trace::kPolygones;
  std::uint8_t uneAreteDansPlan = 0;
  TListeBornee<TAreteModele, kAretesModeleMax> aretes;
  TDessinFacettes dessin;
};

// One ring; only the element array of its kind is allocated. Elements are numbered from 1:
// element i is at index i - 1.
struct TTraceRecord {
  std::uint16_t nombreElements = 0;
  std::uint16_t dernierElement = 0;
  std::uint8_t genreTrace = 0;
  // Set by every append; the projection of the newest elements reads it.
  std::uint8_t nouvelElement = 0;
  TBloc<std::array<TTracePoint, kTracePointsMax>> points;
  TBloc<std::array<TTraceSegment, kTraceSegmentsMax>> segments;
  // Allocated once a ring slot is first used, and kept when the ring wraps.
  TBloc<std::array<TBloc<TTraceCurve>, kTraceCourbesMax>> courbes;
  TBloc<std::array<TBloc<TTracePolygon>, kTracePolygonesMax>> polygones;
};

// The trace kind of an object type, 0 for a type that leaves no trace.
std::uint8_t GenreTraceDuType(std::uint8_t genre);
std::size_t CapaciteTrace(std::uint8_t genreTrace);

// Frees an existing record, then allocates an empty one of the type's trace kind; a type
// without a trace kind gets none.
void AlloueTraceObjet(std::uint8_t genre, TBloc<TTraceRecord>& trace);
void LibereTraceObjet(TBloc<TTraceRecord>& trace);
void CopieTraceObjet(const TTraceRecord* source, TBloc<TTraceRecord>& destination);

struct TTraceTable {
  // Objects 7..255.
  std::array<TBloc<TTraceRecord>, kModelesMax> traces;

  // The slot of object n, null below 7.
  TBloc<TTraceRecord>* emplacement(TNumeroObjet n);
  TTraceRecord* trace(TNumeroObjet n) const;
};

void AlloueTraces(TBlocExterne<TTraceTable>& table);
void LibereTraces(TBlocExterne<TTraceTable>& table);
// A deep copy of a non-null source in place of the destination; a null source leaves the
// destination as it is.
void CopieTraces(const TTraceTable* source, TBlocExterne<TTraceTable>& destination);

// The figure's trace record of object n, null without one.
TTraceRecord* TraceObjet(const TFigure& figure, TNumeroObjet n);

// Appends the object's current model as the newest element of its ring, overwriting the
// oldest once the ring is full.
void AjouteTrace(TFigure& figure, TNumeroObjet n);

}  // namespace trigonel

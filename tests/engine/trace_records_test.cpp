/*
 * Drives the trace rings by rebuilding the model of one object again and again. A rebuild first
 * puts the outgoing model into the ring of a traced object and then makes the new one, so the ring
 * runs one position behind and the first build records nothing. Recording needs a mode set in the
 * figure and the trace mark in the object's style. The helpers write straight into the tables, so
 * nothing is rebuilt until a test calls ConstruitModeleObjet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "draw/trace_records.h"
#include "model_figure_fixture.h"

namespace trigonel::test {
namespace {

class Traces : public FigureModeles {
 protected:
  void Trace(TNumeroObjet n) { f->EntreesObjets[n].style.mot |= style::kTrace; }
  // Changes x alone, the first of the object's reals. The model keeps the old position until the
  // next rebuild.
  void Deplace(TNumeroObjet n, Reel6 x) { f->ValeursObjets[f->EntreesObjets[n].indiceReels] = x; }
  const TTraceRecord* Anneau(TNumeroObjet n) const { return TraceObjet(*f, n); }
};

TEST_F(Traces, APointRingKeepsTheOldPositionsAndWrapsAt5000) {
  const TNumeroObjet a = Point("A", 0, 0, 0);
  f->modeTrace = 1;
  Trace(a);
  ConstruitModeleObjet(*f, a);
  // The model built at x = 0.001 i goes into the ring at the next change.
  for (int i = 1; i <= 5001; ++i) {
    Deplace(a, 0.001 * i);
    ConstruitModeleObjet(*f, a);
  }
  // Positions 0 to 5000 were recorded, one more than the ring holds. The last, x = 5.0, replaced
  // the first in slot 0, and dernierElement, which counts from 1, is back at 1.
  const TTraceRecord* t = Anneau(a);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->genreTrace, genre_trace::kPoints);
  EXPECT_EQ(t->nombreElements, 5000);
  EXPECT_EQ(t->dernierElement, 1);
  EXPECT_EQ(t->nouvelElement, 1);
  EXPECT_EQ((*t->points)[0].point.x, M(5.0));  // position 5000, over the oldest
  EXPECT_EQ((*t->points)[1].point.x, M(0.001));
  EXPECT_EQ((*t->points)[4999].point.x, M(4.999));
  // The current model is the newest position, not in the ring.
  EXPECT_EQ(CorpsModele<TModelePoint>(ModeleObjet(*f, a))->point.x, M(5.001));
}

TEST_F(Traces, SegmentCurveAndPolygonRingsWrapAtTheirCapacities) {
  Point("A", 0, 0, 0);
  Point("B", 1, 0, 0);
  Point("C", 0, 1, 0);
  Ligne("Segment [AB]");
  Ligne("c cercle de centre A et de rayon 1 dans le plan oxy (unité Uxyz)");
  Ligne("K polygone convexe de sommets ABC");
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    unsigned capacite;
  };
  const Cas cas[] = {{"[AB]", genre_trace::kSegments, 800}, {"c", genre_trace::kCourbes, 100},
                     {"K", genre_trace::kPolygones, 100}};
  f->modeTrace = 1;
  for (const Cas& c : cas) {
    const TNumeroObjet n = N(c.nom);
    Trace(n);
    ConstruitModeleObjet(*f, n);
    // The build before the loop had no earlier model to record, so these fill the ring exactly.
    // The two that follow wrap round to element 2, while the count stays at the capacity.
    for (unsigned i = 0; i < c.capacite; ++i) ConstruitModeleObjet(*f, n);
    const TTraceRecord* t = Anneau(n);
    ASSERT_NE(t, nullptr) << c.nom;
    EXPECT_EQ(t->genreTrace, c.genre) << c.nom;
    EXPECT_EQ(t->nombreElements, c.capacite) << c.nom;
    EXPECT_EQ(t->dernierElement, c.capacite) << c.nom;
    ConstruitModeleObjet(*f, n);
    ConstruitModeleObjet(*f, n);
    EXPECT_EQ(t->nombreElements, c.capacite) << c.nom;
    EXPECT_EQ(t->dernierElement, 2) << c.nom;
  }
  // The elements hold the recorded shapes: the circle's points and the triangle's edges.
  const TTraceRecord* cercle = Anneau(N("c"));
  EXPECT_EQ((*cercle->courbes)[0]->modele.points.nombre(), 51u);
  const TTraceRecord* k = Anneau(N("K"));
  EXPECT_EQ((*k->polygones)[99]->aretes.nombre(), 3u);
}

TEST_F(Traces, OnDemandRecordsOnePositionADemand) {
  const TNumeroObjet a = Point("A", 1, 0, 0);
  f->traceALaDemande = 1;
  Trace(a);
  ConstruitModeleObjet(*f, a);
  Deplace(a, 2);
  ConstruitModeleObjet(*f, a);
  // Recording x = 1 uses up the demand by clearing the trace mark. The next rebuild therefore does
  // not record x = 2, and a new demand has to set the mark again.
  EXPECT_FALSE(EstTrace(f->EntreesObjets[a].style));
  Deplace(a, 3);
  ConstruitModeleObjet(*f, a);
  const TTraceRecord* t = Anneau(a);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->nombreElements, 1);
  EXPECT_EQ((*t->points)[0].point.x, M(1));
}

TEST_F(Traces, AnObjectThatTurnsInvalidLeavesItsLastPositionAndLosesItsModel) {
  const TNumeroObjet a = Point("A", 1, 0, 0);
  f->modeTrace = 1;
  Trace(a);
  ConstruitModeleObjet(*f, a);
  // The flag is set by hand, and the old model still counts: it is recorded before the object is
  // found to have nothing to show.
  f->EntreesObjets[a].nonvalide = 1;
  ConstruitModeleObjet(*f, a);
  EXPECT_EQ(ModeleObjet(*f, a), nullptr);
  ASSERT_NE(Anneau(a), nullptr);
  EXPECT_EQ(Anneau(a)->nombreElements, 1);
  EXPECT_EQ((*Anneau(a)->points)[0].point.x, M(1));
  // With no model left, the next rebuild records nothing.
  ConstruitModeleObjet(*f, a);
  EXPECT_EQ(Anneau(a)->nombreElements, 1);
}

TEST_F(Traces, APointWithoutItsMarkLeavesAnEmptyRing) {
  const TNumeroObjet a = Point("A", 1, 0, 0);
  Ligne("Dessin de A: marque non dessinée");
  f->modeTrace = 1;
  Trace(a);
  // Names hidden: nothing of A is drawn, so it has no model and nothing to record.
  f->nomsPointsAffiches = 0;
  ConstruitModeleObjet(*f, a);
  EXPECT_EQ(ModeleObjet(*f, a), nullptr);
  ConstruitModeleObjet(*f, a);
  EXPECT_EQ(Anneau(a), nullptr);
  // Names shown: A has a model, and its ring stays empty.
  f->nomsPointsAffiches = 1;
  ConstruitModeleObjet(*f, a);
  ASSERT_NE(ModeleObjet(*f, a), nullptr);
  ConstruitModeleObjet(*f, a);
  // A ring that exists with no elements is a different state from no ring, so readers must check
  // the count as well as the pointer.
  const TTraceRecord* t = Anneau(a);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->nombreElements, 0);
  EXPECT_EQ(t->nouvelElement, 0);
}

TEST_F(Traces, CopiesOwnTheirRingsAndElements) {
  Point("A", 0, 0, 0);
  Ligne("c cercle de centre A et de rayon 1 dans le plan oxy (unité Uxyz)");
  const TNumeroObjet c = N("c");
  f->modeTrace = 1;
  Trace(c);
  // Three builds leave two recorded circles.
  for (int i = 0; i < 3; ++i) ConstruitModeleObjet(*f, c);
  auto copie = std::make_unique<TFigure>(*f);
  const TTraceRecord* t = TraceObjet(*copie, c);
  ASSERT_NE(t, nullptr);
  EXPECT_NE(t, Anneau(c));
  EXPECT_NE((*t->courbes)[0].get(), (*Anneau(c)->courbes)[0].get());
  // Freeing the source shows that the copy shares nothing with it: shared elements would be gone
  // from the checks below.
  LibereTraces(f->tableTraces);
  EXPECT_EQ(t->nombreElements, 2);
  EXPECT_EQ((*t->courbes)[1]->modele.points.nombre(), 51u);
  // A null source leaves the destination as it is.
  CopieTraces(nullptr, copie->tableTraces);
  EXPECT_TRUE(copie->tableTraces);
  // A table copied onto itself keeps its rings.
  CopieTraces(copie->tableTraces.get(), copie->tableTraces);
  // Here the source is also the destination, so freeing the destination before reading the source
  // would lose the rings.
  ASSERT_NE(TraceObjet(*copie, c), nullptr);
  EXPECT_EQ(TraceObjet(*copie, c)->nombreElements, 2);
  EXPECT_EQ((*TraceObjet(*copie, c)->courbes)[1]->modele.points.nombre(), 51u);
}

}  // namespace
}  // namespace trigonel::test

#pragma once

// The predicates of the answer tests, one per test code, over a list that the argument
// check built; ExecuteTest dispatches on the code. Each predicate decides on the valid
// objects only, answers undetermined when some object is invalid, and holds when it cannot
// decide (an invalid or degenerate reference), negated codes included.

#include <cstdint>

#include "motion/test_arguments.h"
#include "motion/test_primitives.h"
#include "record/figure_record.h"

namespace trigonel {

// Starts a test request: its "Cas douteux" box (codes 32 and 33) is shown at most once,
// however many configurations the request tests.
void DebuteRequeteTest();

// Runs the predicate of the code, with negation for the negated codes; a code without a
// predicate leaves the verdict as it was.
void ExecuteTest(const TFigure& figure, std::uint8_t code, const TListeTest& liste, TVerdict& verdict);

// Points: on a line, segment or half-line (codes 1-3), circle or arc (4, 5), aligned (6),
// coinciding (7), pairwise coinciding (8), midpoint (9), images (10), in a plane (11), on a
// sphere (12).
void TestePointsSurDroite(const TFigure& f, const TListeTest& l, std::uint8_t code, bool negation, TVerdict& v);
void TestePointsSurCercle(const TFigure& f, const TListeTest& l, bool arc, bool negation, TVerdict& v);
void TestePointsAlignes(const TFigure& f, const TListeTest& l, bool negation, TVerdict& v);
void TestePointsConfondus(const TFigure& f, const TListeTest& l, bool negation, TVerdict& v);
void TestePointsConfondusDeuxADeux(const TFigure& f, const TListeTest& l, TVerdict& v);
void TesteMilieu(const TFigure& f, const TListeTest& l, bool negation, TVerdict& v);
void TesteImages(const TFigure& f, const TListeTest& l, TVerdict& v);
void TestePointsDansPlan(const TFigure& f, const TListeTest& l, bool negation, TVerdict& v);
void TestePointsSurSphere(const TFigure& f, const TListeTest& l, TVerdict& v);

// Lines and planes: parallel (22), orthogonal (23), coinciding lines, half-lines and
// segments (24-26), lines and a plane (27-29), secant (30) and coplanar (31) lines,
// coinciding (36) and parallel (37) planes.
void TesteDroitesParalleles(const TFigure& f, const TListeTest& l, bool negation, TVerdict& v);
void TesteDroitesOrthogonales(const TFigure& f, const TListeTest& l, bool negation, TVerdict& v);
void TesteDroitesConfondues(const TFigure& f, const TListeTest& l, TVerdict& v);
void TesteDemiDroitesConfondues(const TFigure& f, const TListeTest& l, TVerdict& v);
void TesteSegmentsEgaux(const TFigure& f, const TListeTest& l, TVerdict& v);
void TesteDroitesEtPlan(const TFigure& f, const TListeTest& l, std::uint8_t code, TVerdict& v);
void TesteDroitesSecantes(const TFigure& f, const TListeTest& l, TVerdict& v);
void TesteDroitesCoplanaires(const TFigure& f, const TListeTest& l, TVerdict& v);
void TestePlansConfondus(const TFigure& f, const TListeTest& l, TVerdict& v);
void TestePlansParalleles(const TFigure& f, const TListeTest& l, TVerdict& v);

// Circles, spheres, solids, transformations, frames and numbers (codes 41-71).
void TesteCerclesConfondus(const TFigure& f, const TListeTest& l, TVerdict& v);
void TesteCerclesDansPlan(const TFigure& f, const TListeTest& l, TVerdict& v);
void TesteCerclesSurSphere(const TFigure& f, const TListeTest& l, TVerdict& v);
void TesteSpheresConfondues(const TFigure& f, const TListeTest& l, TVerdict& v);
void TesteTroncsConfondus(const TFigure& f, const TListeTest& l, TVerdict& v);
void TestePolygones(const TFigure& f, const TListeTest& l, bool inclus, TVerdict& v);
void TesteDouzeValeursEgales(const TFigure& f, const TListeTest& l, TVerdict& v);
void TesteNombresEgaux(const TFigure& f, const TListeTest& l, TVerdict& v);
void TesteNombreAuPlus(const TFigure& f, const TListeTest& l, TVerdict& v);
void TesteNombresOrdonnes(const TFigure& f, const TListeTest& l, TVerdict& v);

}  // namespace trigonel

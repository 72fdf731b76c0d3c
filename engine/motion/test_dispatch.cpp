/*
 * Turns a test code into one predicate call, through a single switch that keeps no state. The
 * figure and the verdict go straight through, and the predicate writes its answer into the
 * caller's verdict. Where a question has a positive and a negated form, both reach the same
 * predicate and differ by a flag. Variants of one relation share a predicate too, told apart by
 * the code itself or by another flag.
 */
#include <utility>

#include "motion/test_predicates.h"

namespace trigonel {

void ExecuteTest(const TFigure& f, std::uint8_t code, const TListeTest& l, TVerdict& v) {
  namespace t = code_test;
  switch (code) {
    case t::kPointsSurDroite:
    case t::kPointsSurSegment:
    case t::kPointsSurDemiDroite: return TestePointsSurDroite(f, l, code, false, v);
    // The negated code is replaced by its positive one and the negation travels in the flag, so
    // from here the predicate receives only the three positive codes.
    case t::kPointsHorsDroite: return TestePointsSurDroite(f, l, t::kPointsSurDroite, true, v);
    case t::kPointsHorsSegment: return TestePointsSurDroite(f, l, t::kPointsSurSegment, true, v);
    case t::kPointsHorsDemiDroite: return TestePointsSurDroite(f, l, t::kPointsSurDemiDroite, true, v);
    // Two adjacent flags, arc first and negation second. Swapping them would still compile, but
    // the code for points off a circle would then run the test for points on an arc.
    case t::kPointsSurCercle: return TestePointsSurCercle(f, l, false, false, v);
    case t::kPointsHorsCercle: return TestePointsSurCercle(f, l, false, true, v);
    case t::kPointsSurArc: return TestePointsSurCercle(f, l, true, false, v);
    case t::kPointsHorsArc: return TestePointsSurCercle(f, l, true, true, v);
    case t::kPointsAlignes: return TestePointsAlignes(f, l, false, v);
    case t::kPointsNonAlignes: return TestePointsAlignes(f, l, true, v);
    case t::kPointsConfondus: return TestePointsConfondus(f, l, false, v);
    case t::kPointsNonConfondus: return TestePointsConfondus(f, l, true, v);
    case t::kPointsConfondusDeuxADeux: return TestePointsConfondusDeuxADeux(f, l, v);
    case t::kMilieu: return TesteMilieu(f, l, false, v);
    case t::kPasMilieu: return TesteMilieu(f, l, true, v);
    case t::kImagesParTransformation: return TesteImages(f, l, v);
    case t::kPointsDansPlan: return TestePointsDansPlan(f, l, false, v);
    case t::kPointsHorsPlan: return TestePointsDansPlan(f, l, true, v);
    case t::kPointsSurSphere: return TestePointsSurSphere(f, l, v);
    case t::kDroitesParalleles: return TesteDroitesParalleles(f, l, false, v);
    case t::kDroitesNonParalleles: return TesteDroitesParalleles(f, l, true, v);
    case t::kDroitesOrthogonales: return TesteDroitesOrthogonales(f, l, false, v);
    case t::kDroitesNonOrthogonales: return TesteDroitesOrthogonales(f, l, true, v);
    case t::kDroitesConfondues: return TesteDroitesConfondues(f, l, v);
    case t::kDemiDroitesConfondues: return TesteDemiDroitesConfondues(f, l, v);
    case t::kSegmentsEgaux: return TesteSegmentsEgaux(f, l, v);
    // The code is passed on unchanged because nothing else in the call says which of the three
    // relations is asked.
    case t::kDroitesDansPlan:
    case t::kDroitesParallelesAuPlan:
    case t::kDroitesPerpendiculairesAuPlan: return TesteDroitesEtPlan(f, l, code, v);
    case t::kDroitesSecantes: return TesteDroitesSecantes(f, l, v);
    case t::kDroitesCoplanaires: return TesteDroitesCoplanaires(f, l, v);
    case t::kPlansConfondus: return TestePlansConfondus(f, l, v);
    case t::kPlansParalleles: return TestePlansParalleles(f, l, v);
    case t::kCerclesConfondus: return TesteCerclesConfondus(f, l, v);
    case t::kCerclesDansPlan: return TesteCerclesDansPlan(f, l, v);
    case t::kCerclesSurSphere: return TesteCerclesSurSphere(f, l, v);
    case t::kSpheresConfondues: return TesteSpheresConfondues(f, l, v);
    case t::kTroncsDeConeConfondus: return TesteTroncsConfondus(f, l, v);
    case t::kPolygonesEgaux: return TestePolygones(f, l, false, v);
    // The flag is inclus here, not a negation as in most calls above: true selects the inclusion
    // variant.
    case t::kPolygoneDansSommetsAutre: return TestePolygones(f, l, true, v);
    case t::kTransformationsEgales:
    case t::kReperesEgaux: return TesteDouzeValeursEgales(f, l, v);
    case t::kNombresEgaux: return TesteNombresEgaux(f, l, v);
    case t::kNombreAuPlus: return TesteNombreAuPlus(f, l, v);
    // At least is answered as at most with the operands exchanged: for operands 7 and 4, asking
    // whether 7 is at least 4 becomes asking whether 4 is at most 7. The list is const, hence the
    // local copy. Objects and constants are exchanged together so that each constant stays with
    // its entry.
    case t::kNombreAuMoins: {
      TListeTest inverse = l;
      std::swap(inverse.objets[1], inverse.objets[2]);
      std::swap(inverse.constantes[1], inverse.constantes[2]);
      return TesteNombreAuPlus(f, inverse, v);
    }
    case t::kNombresOrdonnes: return TesteNombresOrdonnes(f, l, v);
    // No error is raised for an unknown code; a freshly built verdict then reads as false and not
    // doubtful.
    default: return;
  }
}

}  // namespace trigonel

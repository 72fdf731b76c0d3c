/*
 * Decides which objects, edges, faces and trace elements lie in the isolated plane and writes the
 * answer as flags into their models and traces. ActualisePlanIsole keeps the plane's coefficients
 * on the figure in step with its defining objects and suspends the isolation when they give no
 * plane. The marking functions then test points or face planes against those coefficients, so the
 * plane must be brought up to date before anything is marked. Four coefficients serve to compare
 * planes; a fifth holds the constant scaled to model units, for testing points.
 */
#include "draw/isolated_plane.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>

#include "compute/vector_algebra.h"
#include "draw/drawing_models.h"
#include "draw/trace_records.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/solid_slots.h"

namespace trigonel {

namespace {

constexpr Reel6 kEcartPlanModele = 10.0;
// Smaller differences count as rounding and do not cause the models to be marked again.
constexpr Reel6 kEcartChangement = 1e-10;

// 81 codes.
constexpr std::array<std::array<unsigned, 2>, 20> kPlagesPlanIsole = {{{1, 24},    {26, 40},   {42, 44},   {46, 52},
                                                                        {54, 55},   {57, 58},   {60, 60},   {72, 73},
                                                                        {111, 112}, {118, 118}, {120, 122}, {153, 153},
                                                                        {173, 173}, {176, 176}, {181, 182}, {185, 186},
                                                                        {191, 191}, {195, 197}, {200, 200}, {203, 209}}};

// Both ends of a range are included: {26, 40} sets fifteen codes, {60, 60} a single one. A code
// above 255 would make set throw while the statics are being built.
std::bitset<256> TableConstructionsPlanIsole() {
  std::bitset<256> t;
  for (const auto& p : kPlagesPlanIsole)
    for (unsigned c = p[0]; c <= p[1]; ++c) t.set(c);
  return t;
}

const std::bitset<256> kConstructionsPlanIsole = TableConstructionsPlanIsole();

bool DansPlan(const TFigure& f, const TLocusPoint& p) { return EstDansPlanIsole(f, p.x, p.y, p.z); }

bool DansPlan(const TFigure& f, const TPointModele& a, const TPointModele& b) {
  return EstDansPlanIsole(f, a) && EstDansPlanIsole(f, b);
}

template <typename Liste>
bool ListeDansPlan(const TFigure& f, const Liste& points) {
  // Without this test an empty list would pass as lying in the plane. A single point outside
  // rejects the whole list.
  if (points.vide()) return false;
  for (const TLocusPoint& p : points)
    if (!DansPlan(f, p)) return false;
  return true;
}

bool MemePlanQueIsole(const TFigure& f, Reel6 a, Reel6 b, Reel6 c, Reel6 d) {
  const auto& k = f.coefficientsPlanIsole;
  // Plane equations are compared with the unscaled constant k[3]; k[4] is only for points in model
  // units.
  return SontMemePlan(a, b, c, d, k[0], k[1], k[2], k[3]);
}

// The plane of face i of the object's convex record or net.
bool PlanFace(const TFigure& f, TNumeroObjet n, std::size_t i, Reel6& a, Reel6& b, Reel6& c, Reel6& d) {
  // Faces are numbered from 1, and the caller must not pass 0, since only the upper bound is
  // tested. On false the four outputs are left as they were.
  const TSolid* s = LitSolide(f, n);
  if (s == nullptr) return false;
  if (s->genre == genre_solide::kConvexe && i <= s->convexe.nbFaces) {
    const TConvexFace& face = s->convexe.faces[i];
    a = face.a, b = face.b, c = face.c, d = face.d;
    return true;
  }
  if (s->genre == genre_solide::kPatron && i <= s->patron.nbFaces) {
    const TNetFace& face = s->patron.faces[i];
    a = face.a, b = face.b, c = face.c, d = face.d;
    return true;
  }
  return false;
}

void MarqueFacettes(const TFigure& f, TNumeroObjet n, TModeleFacettes& m) {
  m.dansPlanIsole = 0;
  for (TAreteModele& arete : m.aretes) {
    // Edges that are not drawn neither get a mark nor count for the object, which is in the plane
    // as soon as one drawn edge is.
    if (arete.nonDessinee != 0) continue;
    arete.dansPlan = DansPlan(f, arete.debut, arete.fin) ? 1 : 0;
    if (arete.dansPlan != 0) m.dansPlanIsole = 1;
  }
  if (!EstHachure(f.EntreesObjets[n].style)) return;
  for (std::size_t i = 1; i <= m.nombreFacesHachees; ++i) {
    // The hatch blocks are stored from 0 while the faces are numbered from 1. A hatched face is
    // judged by its plane, not by its edges, and does not raise the object's own flag.
    THatchBlock* bloc = m.hachuresFaces[i - 1].get();
    if (bloc == nullptr) continue;
    Reel6 a = 0, b = 0, c = 0, d = 0;
    bloc->dansPlan = PlanFace(f, n, i, a, b, c, d) && MemePlanQueIsole(f, a, b, c, d) ? 1 : 0;
  }
}

void MarqueRevolution(const TFigure& f, TNumeroObjet n, TModeleRevolution& m) {
  m.base1DansPlan = m.base2DansPlan = 0;
  const TSolid* s = LitSolide(f, n);
  if (s != nullptr && s->genre == genre_solide::kRevolution) {
    const TRevolutionSolid& r = s->revolution;
    const TPointSolide& u = r.axeUnitaire;
    // Both bases have the axis as normal and differ only in their constant: -2 with a height of 5
    // gives -2 and 3. The lateral surface takes no part, and without a revolution record both
    // marks stay 0.
    m.base1DansPlan = MemePlanQueIsole(f, u.x, u.y, u.z, r.constanteBase1) ? 1 : 0;
    m.base2DansPlan = MemePlanQueIsole(f, u.x, u.y, u.z, r.constanteBase1 + r.hauteur) ? 1 : 0;
  }
  m.dansPlanIsole = m.base1DansPlan != 0 || m.base2DansPlan != 0 ? 1 : 0;
}

void MarquePolygoneTrace(const TFigure& f, TTracePolygon& p) {
  p.uneAreteDansPlan = 0;
  for (TAreteModele& arete : p.aretes) {
    if (arete.nonDessinee != 0) continue;
    arete.dansPlan = DansPlan(f, arete.debut, arete.fin) ? 1 : 0;
    if (arete.dansPlan != 0) p.uneAreteDansPlan = 1;
  }
}

void MarqueTrace(const TFigure& f, TTraceRecord& t) {
  // The count is limited to the capacity of this kind of trace, so the indexing below stays within
  // its table.
  const std::size_t nombre = std::min<std::size_t>(t.nombreElements, CapaciteTrace(t.genreTrace));
  for (std::size_t i = 0; i < nombre; ++i) {
    switch (t.genreTrace) {
      case genre_trace::kPoints:
        if (t.points) {
          TTracePoint& p = (*t.points)[i];
          p.dansPlan = EstDansPlanIsole(f, p.point) ? 1 : 0;
        }
        break;
      case genre_trace::kSegments:
        if (t.segments) {
          TTraceSegment& s = (*t.segments)[i];
          s.dansPlan = DansPlan(f, s.debut, s.fin) ? 1 : 0;
        }
        break;
      case genre_trace::kCourbes:
        // Curves and polygons are held through a pointer for each element, so both the table and
        // the element are tested.
        if (t.courbes && (*t.courbes)[i]) {
          TImageCourbe& image = (*t.courbes)[i]->modele;
          image.dansPlanIsole = ListeDansPlan(f, image.points) ? 1 : 0;
        }
        break;
      case genre_trace::kPolygones:
        if (t.polygones && (*t.polygones)[i]) MarquePolygoneTrace(f, *(*t.polygones)[i]);
        break;
      default: break;
    }
  }
}

}  // namespace

bool EstConstructionPlanIsole(unsigned construction) {
  // The size is tested first because bitset::test throws on a code past its end.
  return construction < kConstructionsPlanIsole.size() && kConstructionsPlanIsole.test(construction);
}

bool EstDansPlanIsole(const TFigure& figure, Reel6 x, Reel6 y, Reel6 z) {
  if (figure.planIsoleIllimite != 0) return false;
  const auto& k = figure.coefficientsPlanIsole;
  // For a normal of length 1 this is the distance to the plane. With k = {0, 0, 1, -2, -2000}, z =
  // 2006 gives 6 and is inside, while z = 2010 gives 10 and is outside.
  return std::fabs(k[0] * x + k[1] * y + k[2] * z + k[4]) < kEcartPlanModele;
}

bool EstDansPlanIsole(const TFigure& figure, const TPointModele& p) { return EstDansPlanIsole(figure, p.x, p.y, p.z); }

void ActualisePlanIsole(TFigure& figure) {
  // Lowered on every call, so the flag tells only what this call changed.
  figure.reappliquerPlanIsole = 0;
  if (figure.planIsoleActif == 0) return;
  const auto& plan = figure.planIsole;
  // The number is checked against 0 and nbObjets before it is used as an index.
  auto invalide = [&figure](TNumeroObjet n) { return n == 0 || n > figure.nbObjets || figure.EntreesObjets[n].nonvalide != 0; };
  // A zero plan[1] means that the first object alone defines the plane; otherwise all three must
  // be valid.
  bool nonValide = invalide(plan[0]) || (plan[1] != 0 && (invalide(plan[1]) || invalide(plan[2])));
  Reel6 a = 0, b = 0, c = 0, d = 0;
  if (!nonValide) {
    bool degenere = false;
    CalculeEquationPlan(plan[0], plan[1], plan[2], a, b, c, d, degenere, figure);
    nonValide = degenere;
  }
  auto& k = figure.coefficientsPlanIsole;
  if (nonValide) {
    // The redo flag is raised only on passing into suspension, not on each call while it lasts.
    // The old coefficients stay but are not used meanwhile.
    if (figure.planIsoleIllimite == 0) {
      figure.planIsoleIllimite = 1;
      figure.reappliquerPlanIsole = 1;
    }
    return;
  }
  // Resuming asks for a redo even if the plane is the same, because the suspension lowered the
  // marks.
  if (figure.planIsoleIllimite != 0) {
    figure.planIsoleIllimite = 0;
    figure.reappliquerPlanIsole = 1;
    k = {a, b, c, d, d * figure.vue.echelleModele};
    return;
  }
  // The same plane computed with its normal the other way round is no change.
  const std::array<Reel6, 3> nouvelle = {a, b, c};
  for (std::size_t i = 0; i < 3; ++i) {
    // Old {0, 0, 1, -2} against new {0, 0, -1, 2}: the third component is large and its sign
    // differs, so the new plane is turned round and equals the old. A unit normal has a component
    // of at least 0.577, so 0.5 finds one and ignores near-zero components, whose sign may be mere
    // rounding.
    if (std::fabs(nouvelle[i]) > 0.5 && nouvelle[i] * k[i] < 0) {
      a = -a, b = -b, c = -c, d = -d;
      break;
    }
  }
  const bool change = std::fabs(k[0] - a) > kEcartChangement || std::fabs(k[1] - b) > kEcartChangement ||
                      std::fabs(k[2] - c) > kEcartChangement || std::fabs(k[3] - d) > kEcartChangement;
  figure.reappliquerPlanIsole = change ? 1 : 0;
  // A drift below the threshold is not stored, so slow movement adds up against the last stored
  // plane until it counts as a change.
  if (change) k = {a, b, c, d, d * figure.vue.echelleModele};
}

void IsolePlanDansModele(TFigure& figure, TNumeroObjet n) {
  if (figure.planIsoleActif == 0 || n < kPremierObjetModele || n > figure.nbObjets) return;
  TDrawModel* modele = ModeleObjet(figure, n);
  if (modele == nullptr || !EstConstructionPlanIsole(figure.EntreesObjets[n].construction)) return;
  if (figure.planIsoleIllimite != 0) {
    modele->dansPlanIsole = 0;
    return;
  }
  // The model's own type picks the branch; a type without one keeps its marks as they are.
  if (auto* m = CorpsModele<TModelePoint>(modele)) {
    m->dansPlanIsole = EstDansPlanIsole(figure, m->point) ? 1 : 0;
  } else if (auto* s = CorpsModele<TModeleSegment>(modele)) {
    s->dansPlanIsole = DansPlan(figure, s->debut, s->fin) ? 1 : 0;
  } else if (auto* g = CorpsModele<TModeleDroiteGraduee>(modele)) {
    g->dansPlanIsole = DansPlan(figure, g->debut, g->fin) ? 1 : 0;
  } else if (auto* l = CorpsModele<TModeleListePoints>(modele)) {
    l->dansPlanIsole = ListeDansPlan(figure, l->points) ? 1 : 0;
  } else if (auto* fa = CorpsModele<TModeleFacettes>(modele)) {
    MarqueFacettes(figure, n, *fa);
  } else if (auto* r = CorpsModele<TModeleRevolution>(modele)) {
    MarqueRevolution(figure, n, *r);
  }
}

// There is no test here that a plane is isolated. During a suspension EstDansPlanIsole answers
// false, so the elements tested are marked as outside.
void IsolePlanDansTraces(TFigure& figure) {
  if (!figure.tableTraces) return;
  for (unsigned n = kPremierObjetModele; n <= figure.nbObjets; ++n) {
    TTraceRecord* t = TraceObjet(figure, static_cast<TNumeroObjet>(n));
    if (t != nullptr && EstConstructionPlanIsole(figure.EntreesObjets[n].construction)) MarqueTrace(figure, *t);
  }
}

void IsolePlanDansModeles(TFigure& figure) {
  if (figure.planIsoleActif == 0) return;
  for (unsigned n = kPremierObjetModele; n <= figure.nbObjets; ++n)
    if (EstConstructionPlanIsole(figure.EntreesObjets[n].construction))
      IsolePlanDansModele(figure, static_cast<TNumeroObjet>(n));
  IsolePlanDansTraces(figure);
}

}  // namespace trigonel

// The drawables of the objects that are solids themselves: polygons and polyhedra, nets,
// spheres, cylinders and cones. Such an object may be an occluder of the view: its strokes are
// cut by the other occluders only, and what its own surface hides is decided from its view data
// (seen edges, front faces, the centre plane of a sphere, the outline plane of a revolution
// solid). One that is not an occluder is prepared for the view here, since nothing else does.

#include <algorithm>
#include <cstddef>

#include "compute/solid_services.h"
#include "compute/vector_algebra.h"
#include "draw/drawable_builders.h"
#include "draw/model_clipping.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"
#include "record/solid_slots.h"
#include "solids/convex_solid_methods.h"
#include "solids/round_solid_methods.h"
#include "solids/solid_dispatch.h"

namespace trigonel {

namespace {

unsigned PositionPropre(const TFigure& figure, TNumeroObjet n) {
  return PositionOccultant(figure, figure.EntreesObjets[n].solide);
}

bool PlanIsole(const TFigure& figure) { return figure.planIsoleActif != 0; }

// The edges to draw: those the model kept and, while a plane is isolated, that lie in it.
void ListeAretes(const TFigure& figure, const TModeleFacettes& m, TDessinFacettes& d) {
  d.aretes.efface();
  d.hachures.efface();
  for (const TAreteModele& a : m.aretes) {
    TAreteDessinee* arete = d.aretes.ajoute();
    if (arete == nullptr) return;
    arete->omise = a.nonDessinee != 0 || (PlanIsole(figure) && a.dansPlan == 0) ? 1 : 0;
  }
}

// The hatch block of face f (from 1) when it has lines and, while a plane is isolated, lies
// in the plane.
const THatchBlock* BlocHachuresRetenu(const TFigure& figure, const TModeleFacettes& m, std::size_t f) {
  if (f < 1 || f > m.nombreFacesHachees) return nullptr;
  const THatchBlock* bloc = m.hachuresFaces[f - 1].get();
  if (bloc == nullptr || bloc->nombreTraits() == 0) return nullptr;
  if (PlanIsole(figure) && bloc->dansPlan == 0) return nullptr;
  return bloc;
}

void AjouteHachures(const TFigure& figure, const THatchBlock& bloc, unsigned positionSautee, TDessinFacettes& d) {
  TBloc<THatchStrokes>* place = d.hachures.ajoute();
  if (place != nullptr) DecoupeHachures(figure, bloc, positionSautee, place->cree());
}

bool HachuresDessinees(const TFigure& figure, const TDrawable& d) {
  return figure.filDeFer == 0 && EstHachure(d.style);
}

TLocusPoint PointLieu(Reel6 x, Reel6 y, Reel6 z, bool nouveauTrait, const TFigure& figure) {
  TLocusPoint p;
  p.drapeaux = nouveauTrait ? 1 : 0;
  p.x = ConvertitEnModeleBorne(x, figure);
  p.y = ConvertitEnModeleBorne(y, figure);
  p.z = ConvertitEnModeleBorne(z, figure);
  return p;
}

Reel6 Plan(const TPointSolide& normale, Reel6 constante, Reel6 x, Reel6 y, Reel6 z) {
  return normale.x * x + normale.y * y + normale.z * z + constante;
}

// One base circle of a revolution solid; a filled solid hides its own far base where it lies
// more than a model unit behind the plane of the outline generators.
void EmpaquetteBase(const TFigure& figure, const TObjectEntry& e, const TRevolutionSolid& r, bool baseDerriere,
                    unsigned p, const TPointsModele& cercle, TPointsDessin& points) {
  points.efface();
  const bool sansTest = figure.filDeFer != 0 || PlanIsole(figure);
  const bool cachePropre = !sansTest && baseDerriere && EstRempli(e.style) && r.sansGeneratrices == 0;
  bool precedentCache = true;
  for (const TLocusPoint& q : cercle) {
    const bool cache =
        !sansTest && ((cachePropre && Plan(r.normaleSilhouette, r.constanteSilhouette, q.x, q.y, q.z) < -1) ||
                      CacheParAutresSolides(figure, q.x, q.y, q.z, p));
    TPackedPoint packe;
    EmpaquettePoint(figure, q, (q.drapeaux & 1) != 0 || cache || precedentCache, cache, packe);
    precedentCache = cache;
    if (!points.ajoute(packe)) return;
  }
}

void ConstruitDessinFacettes(TFigure& figure, TNumeroObjet n, TDrawable& dessin,
                             void (*decoupe)(TFigure&, TNumeroObjet, TDessinFacettes&)) {
  auto* d = CorpsDessin<TDessinFacettes>(&dessin);
  const auto* m = CorpsModele<TModeleFacettes>(ModeleObjet(figure, n));
  if (d == nullptr) return;
  EcritEnteteDessin(figure, n, genre_dessin::kFacettes, *d);
  if (m == nullptr) return;
  ListeAretes(figure, *m, *d);
  decoupe(figure, n, *d);
}

}  // namespace

void DecoupeAretesPolyedre(TFigure& figure, TNumeroObjet n, TDessinFacettes& d) {
  const auto* m = CorpsModele<TModeleFacettes>(ModeleObjet(figure, n));
  TSolid* s = LitSolide(figure, n);
  if (m == nullptr || s == nullptr || s->genre != genre_solide::kConvexe) return;
  TConvexSolid& c = s->convexe;
  const unsigned p = PositionPropre(figure, n);
  for (std::size_t i = 0; i < d.aretes.nombre() && i < m->aretes.nombre(); ++i) {
    TAreteDessinee& arete = d.aretes[i];
    if (arete.omise != 0) continue;
    // A back edge of an occluding solid is hidden by the solid itself.
    const bool arriere = !PlanIsole(figure) && p != 0 && i + 1 <= c.nbAretes && c.aretes[i + 1].vue == 0;
    DecoupeTrait(figure, m->aretes[i].debut, m->aretes[i].fin, p, arriere, arete.parties);
  }

  if (!HachuresDessinees(figure, d)) return;
  if (c.polygone != 0) {
    if (const THatchBlock* bloc = BlocHachuresRetenu(figure, *m, 1)) AjouteHachures(figure, *bloc, p, d);
    return;
  }
  if (p == 0 && !PlanIsole(figure)) PrepareConvexe(figure, c);
  for (std::size_t f = 1; f <= c.nbFaces; ++f) {
    if (c.faces[f].avant == 0 && !PlanIsole(figure)) continue;
    if (const THatchBlock* bloc = BlocHachuresRetenu(figure, *m, f)) AjouteHachures(figure, *bloc, p, d);
  }
}

void DecoupeAretesPatron(TFigure& figure, TNumeroObjet n, TDessinFacettes& d) {
  const auto* m = CorpsModele<TModeleFacettes>(ModeleObjet(figure, n));
  TSolid* s = LitSolide(figure, n);
  if (m == nullptr || s == nullptr || s->genre != genre_solide::kPatron) return;
  TNetSolid& net = s->patron;
  const unsigned p = PositionPropre(figure, n);
  const bool ferme = net.ferme != 0;
  // A closed net hides its unseen edges like a polyhedron; a partly opened one hides its own
  // unseen edges where its faces do; a flat one hides none of its own strokes.
  const bool sansSoi = ferme || net.ouvert != 0;
  for (std::size_t i = 0; i < d.aretes.nombre() && i < m->aretes.nombre(); ++i) {
    TAreteDessinee& arete = d.aretes[i];
    if (arete.omise != 0) continue;
    const bool vue = i + 1 <= net.nbAretes && net.aretes[i + 1].vue != 0;
    const bool arriere = p != 0 && ferme && !vue;
    DecoupeTrait(figure, m->aretes[i].debut, m->aretes[i].fin, sansSoi || vue ? p : 0, arriere, arete.parties);
  }

  if (!HachuresDessinees(figure, d)) return;
  if (p == 0 && ferme && !PlanIsole(figure)) PreparePatron(figure, net);
  for (std::size_t f = 1; f <= net.nbFaces; ++f) {
    const bool avant = net.faces[f].avant != 0;
    if (ferme && !avant && !PlanIsole(figure)) continue;
    if (const THatchBlock* bloc = BlocHachuresRetenu(figure, *m, f))
      AjouteHachures(figure, *bloc, sansSoi || avant ? p : 0, d);
  }
}

void ConstruitDessinPolyedre(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool&) {
  ConstruitDessinFacettes(figure, n, dessin, DecoupeAretesPolyedre);
}

void ConstruitDessinPatron(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool&) {
  ConstruitDessinFacettes(figure, n, dessin, DecoupeAretesPatron);
}

void CacheHachuresSphere(TFigure& figure, TNumeroObjet n, TDessinSphere& d) {
  const auto* m = CorpsModele<TModeleSphere>(ModeleObjet(figure, n));
  TSolid* s = LitSolide(figure, n);
  if (m == nullptr || !m->paralleles || s == nullptr || s->genre != genre_solide::kSphere) return;
  TSphereSolid& sphere = s->sphere;
  const unsigned p = PositionPropre(figure, n);
  if (p == 0) PrepareSphere(figure, sphere);
  // The one and only occluder hides nothing of its own front half but itself.
  const bool seul = p != 0 && figure.nbSolidesOccultants == 1;
  TSphereHatchPoints& points = d.pointsHachures.cree();
  const TParallelBlock& bloc = *m->paralleles;
  const int nombre = std::min<int>(bloc.nombreParalleles, static_cast<int>(kParallelesMax));
  for (int j = -nombre; j <= nombre; ++j) {
    bool coupure = true;
    for (const TLocusPoint& q : bloc.parallele(j)) {
      if (Plan(sphere.directionVue, sphere.constanteVue, q.x, q.y, q.z) <= -1) {
        coupure = true;
        continue;
      }
      const bool cache = !seul && CacheParAutresSolides(figure, q.x, q.y, q.z, p);
      TPackedPoint packe;
      EmpaquettePoint(figure, q, (q.drapeaux & 1) != 0 || cache || coupure, cache, packe);
      coupure = cache;
      if (!points.points.ajoute(packe)) return;
    }
  }
}

void ConstruitDessinSphere(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool& abandon) {
  auto* d = CorpsDessin<TDessinSphere>(&dessin);
  const auto* m = CorpsModele<TModeleSphere>(ModeleObjet(figure, n));
  const TSolid* s = LitSolide(figure, n);
  if (d == nullptr) return;
  EcritEnteteDessin(figure, n, genre_dessin::kSphere, *d);
  if (m == nullptr || s == nullptr || s->genre != genre_solide::kSphere) return;
  const TPointSolide& centre = s->sphere.centre;

  // The outline in parallel projection: the great circle at right angles to the projection.
  const auto& dv = figure.vue.directionsVue;
  Reel6 ux = 0, uy = 0, uz = 0, vx = 0, vy = 0, vz = 0;
  CalculeVecteurOrthogonal(dv[0], dv[1], dv[2], ux, uy, uz);
  CalculeProduitVectoriel(dv[0], dv[1], dv[2], ux, uy, uz, vx, vy, vz);
  const TNumeroObjet convexe = ConvexeLimitant(figure, figure.EntreesObjets[n]);

  TPointsModele contour;
  bool nouveauTrait = true;
  const std::size_t nombre = std::min<std::size_t>(m->nombrePoints, kPasSphereMax);
  for (std::size_t i = 0; i <= nombre; ++i) {
    const Reel6 x = centre.x + m->cosinus[i] * ux + m->sinus[i] * vx;
    const Reel6 y = centre.y + m->cosinus[i] * uy + m->sinus[i] * vy;
    const Reel6 z = centre.z + m->cosinus[i] * uz + m->sinus[i] * vz;
    if (EstHorsDemiEtendue(x, figure) || EstHorsDemiEtendue(y, figure) || EstHorsDemiEtendue(z, figure) ||
        (convexe != 0 && !InterieurSolide(figure, convexe, x, y, z))) {
      nouveauTrait = true;
      continue;
    }
    if (contour.pleine()) {
      abandon = true;
      return;
    }
    contour.ajoute(PointLieu(x, y, z, nouveauTrait, figure));
    nouveauTrait = false;
  }
  EmpaquetteCourbe(figure, contour, d->points);
  if (HachuresDessinees(figure, *d)) CacheHachuresSphere(figure, n, *d);
}

void ConstruitPartiesRevolution(TFigure& figure, TNumeroObjet n, TDessinRevolution& d) {
  const auto* m = CorpsModele<TModeleRevolution>(ModeleObjet(figure, n));
  const TSolid* s = LitSolide(figure, n);
  if (m == nullptr || s == nullptr || s->genre != genre_solide::kRevolution) return;
  const TRevolutionSolid& r = s->revolution;
  const TObjectEntry& e = figure.EntreesObjets[n];
  const unsigned p = PositionPropre(figure, n);
  const bool isole = PlanIsole(figure);

  for (std::size_t i = 0; i < 2; ++i)
    if (d.generatriceOmise[i] == 0)
      DecoupeTrait(figure, m->debutsGeneratrices[i], m->finsGeneratrices[i], p, false, d.generatrices[i]);

  d.pointsBase1.efface();
  d.pointsBase2.efface();
  if (!isole || m->base1DansPlan != 0)
    EmpaquetteBase(figure, e, r, r.grandeBaseDevant == 0, p, m->cercle1, d.pointsBase1);
  if (r.estCone == 0 && (!isole || m->base2DansPlan != 0))
    EmpaquetteBase(figure, e, r, r.grandeBaseDevant != 0, p, m->cercle2, d.pointsBase2);

  if (figure.filDeFer != 0 || !m->hachures) return;
  const auto& blocs = *m->hachures;
  const bool famille1 = isole ? m->base1DansPlan != 0 : r.grandeBaseDevant != 0 && r.vueDeProfil == 0;
  const bool famille2 =
      isole ? m->base2DansPlan != 0 : r.estCone == 0 && r.vueDeProfil == 0 && r.grandeBaseDevant == 0;
  // Seen along its axis from the large base, the solid shows no lateral surface.
  const bool famille3 = !isole && !(r.grandeBaseDevant != 0 && r.sansGeneratrices != 0);
  if (famille1 && blocs[0].nombreTraits() > 0) DecoupeHachures(figure, blocs[0], p, d.hachures[0].cree());
  if (famille2 && blocs[1].nombreTraits() > 0) DecoupeHachures(figure, blocs[1], p, d.hachures[1].cree());
  if (famille3 && blocs[2].nombreTraits() > 0) {
    THatchStrokes& traits = d.hachures[2].cree();
    for (std::size_t j = 0; j < blocs[2].nombreTraits(); ++j) {
      const TPointModele& a = blocs[2].debuts[j];
      // Only the generators on the viewer's side of the outline plane.
      if (r.sansGeneratrices == 0 && Plan(r.normaleSilhouette, r.constanteSilhouette, a.x, a.y, a.z) < 1) continue;
      THiddenParts* parties = traits.traits.ajoute();
      if (parties == nullptr) break;
      DecoupeTrait(figure, a, blocs[2].fins[j], p, false, *parties);
    }
  }
}

void ConstruitDessinRevolution(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool&) {
  auto* d = CorpsDessin<TDessinRevolution>(&dessin);
  auto* m = CorpsModele<TModeleRevolution>(ModeleObjet(figure, n));
  TSolid* s = LitSolide(figure, n);
  if (d == nullptr) return;
  EcritEnteteDessin(figure, n, genre_dessin::kRevolution, *d);
  if (m == nullptr || s == nullptr || s->genre != genre_solide::kRevolution) return;
  TRevolutionSolid& r = s->revolution;
  // An occluder was prepared with the occluders; any other solid is prepared here, so that its
  // outline belongs to this view.
  if (PositionPropre(figure, n) == 0) PrepareRevolution(figure, r);
  d->generatriceOmise = {1, 1};
  if (!PlanIsole(figure) && r.sansGeneratrices == 0) {
    const TNumeroObjet convexe = ConvexeLimitant(figure, figure.EntreesObjets[n]);
    for (std::size_t i = 0; i < 2; ++i) {
      bool vide = false;
      CoupeSegmentModele(figure, r.generatriceDebutX[i + 1], r.generatriceDebutY[i + 1], r.generatriceDebutZ[i + 1],
                         r.generatriceFinX[i + 1], r.generatriceFinY[i + 1], r.generatriceFinZ[i + 1], convexe,
                         m->debutsGeneratrices[i], m->finsGeneratrices[i], vide);
      d->generatriceOmise[i] = vide ? 1 : 0;
    }
  }
  ConstruitPartiesRevolution(figure, n, *d);
}

}  // namespace trigonel

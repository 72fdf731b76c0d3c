// Models of cylinders, cones and truncated cones: the two base circles and, for a hatched
// fill, the chords of the base discs and generators of the lateral surface. The outline
// generators depend on the view and are written by the drawable builder.

#include <algorithm>
#include <cmath>

#include "compute/numeric_helpers.h"
#include "compute/vector_arithmetic.h"
#include "draw/model_builders.h"
#include "draw/model_clipping.h"
#include "draw/model_shapes.h"
#include "record/object_entries.h"
#include "record/solid_slots.h"

namespace trigonel {

using namespace vecteurs;

namespace {

constexpr Reel6 kTraitsDisqueMax = 50;
constexpr int kGeneratricesMin = 10;
constexpr int kGeneratricesMax = 50;

TVecteur3 Vecteur(const TPointSolide& p) { return {p.x, p.y, p.z}; }

// False when the base needs no step or more than 10000: nothing of the solid is drawn then.
bool ModeliseBase(const TFigure& figure, const TVecteur3& centre, const TVecteur3& v, const TVecteur3& w, Reel6 rayon,
                  TNumeroObjet convexe, TPointsModele& cercle) {
  const int n = PasCercle(figure, rayon);
  if (n > kPasCercleRefuse || n < 1) return false;
  const int pas = std::clamp(n, kPasCercleMin, kPasCercleMax);
  AjoutePolyligneCirculaire(figure, centre, v, w, pas, 2 * kPi / pas, convexe, cercle);
  return true;
}

void HachureDisque(TFigure& figure, const TVecteur3& centre, Reel6 r, const TVecteur3& g, const TVecteur3& t,
                   TNumeroObjet convexe, THatchBlock& bloc) {
  Reel6 h = figure.vue.pasHachures;
  if (2 * r / h > kTraitsDisqueMax) h = 2 * r / kTraitsDisqueMax;
  int k = static_cast<int>(2 * r / h);
  if (k * h >= 2 * r) --k;
  AjouteCordesDisque(figure, centre, r, g, t, h, k, convexe, bloc);
}

void Hachure(TFigure& figure, const TObjectEntry& e, const TRevolutionSolid& s, TModeleRevolution& modele) {
  const TNumeroObjet convexe = ConvexeLimitant(figure, e);
  auto& blocs = modele.hachures.cree();
  TVecteur3 m1 = Vecteur(s.rayonV1);
  TVecteur3 m2 = Vecteur(s.rayonW1);
  if (!Normalise(m1) || !Normalise(m2)) return;
  const TVecteur3 g = DirectionHachures(LitCodeRemplissage(e.style), m1, m2);
  const TVecteur3 t = Vectoriel(Vecteur(s.axeUnitaire), g);
  const TVecteur3 c1 = Vecteur(s.centre1);
  const TVecteur3 c2 = Vecteur(s.centre2);

  HachureDisque(figure, c1, s.rayon1, g, t, convexe, blocs[0]);

  const int m = std::clamp<int>(ArronditBorne(2 * kPi * s.rayon1 / figure.vue.pasHachures), kGeneratricesMin,
                                kGeneratricesMax);
  for (int i = 1; i <= m; ++i) {
    const Reel6 angle = i * 2 * kPi / m;
    const TVecteur3 a = c1 + std::cos(angle) * Vecteur(s.rayonV1) + std::sin(angle) * Vecteur(s.rayonW1);
    const TVecteur3 b = c2 + std::cos(angle) * Vecteur(s.rayonV2) + std::sin(angle) * Vecteur(s.rayonW2);
    TPointModele debut, fin;
    bool vide = false;
    CoupeSegmentModele(figure, a.x, a.y, a.z, b.x, b.y, b.z, convexe, debut, fin, vide);
    if (!vide) blocs[2].ajoute(debut, fin);
  }

  if (s.estCone == 0) HachureDisque(figure, c2, s.rayon2, g, t, convexe, blocs[1]);
}

}  // namespace

void ModeliseRevolution(TFigure& figure, TNumeroObjet n, TModeleRevolution& modele, bool& nonDessine) {
  const TSolid* solide = LitSolide(figure, n);
  if (solide == nullptr || solide->genre != genre_solide::kRevolution) {
    nonDessine = true;
    return;
  }
  const TRevolutionSolid& s = solide->revolution;
  const TObjectEntry& e = figure.EntreesObjets[n];
  const TNumeroObjet convexe = ConvexeLimitant(figure, e);
  if (!ModeliseBase(figure, Vecteur(s.centre1), Vecteur(s.rayonV1), Vecteur(s.rayonW1), s.rayon1, convexe,
                    modele.cercle1)) {
    nonDessine = true;
    return;
  }
  if (s.estCone == 0 && !ModeliseBase(figure, Vecteur(s.centre2), Vecteur(s.rayonV2), Vecteur(s.rayonW2), s.rayon2,
                                      convexe, modele.cercle2)) {
    // A top base too small for one step is drawn as its centre, so the solid keeps its top.
    const TVecteur3 c2 = Vecteur(s.centre2);
    if (EstPointRetenu(figure, c2.x, c2.y, c2.z, convexe))
      modele.cercle2.ajoute(PointTraitEnModele(c2.x, c2.y, c2.z, true, figure));
  }
  if (EstHachure(e.style)) Hachure(figure, e, s, modele);
}

}  // namespace trigonel

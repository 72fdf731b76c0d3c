// Models of polyhedra, polygons and nets: every edge cut to the cube and the limiting convex,
// and the hatch lines of every face of a hatched fill.

#include <algorithm>
#include <array>
#include <cmath>

#include "compute/vector_arithmetic.h"
#include "draw/model_builders.h"
#include "draw/model_clipping.h"
#include "draw/model_shapes.h"
#include "record/object_entries.h"
#include "record/solid_slots.h"

namespace trigonel {

using namespace vecteurs;

namespace {

constexpr Reel6 kNiveauxFaceMax = 50;

TVecteur3 Sommet(const TPointSolide& p) { return {p.x, p.y, p.z}; }

// The vertex numbers of a face's boundary from its lowest vertex to its highest one, going one
// way round.
struct TChaine {
  std::array<std::uint8_t, kCotesFaceMax + 1> sommets{};
  std::size_t longueur = 0;
  std::size_t position = 0;
  // The current edge: its lower end, that end's level and the step a level unit along it,
  // worked out once the chain reaches the edge.
  bool areteConnue = false;
  TVecteur3 debut;
  Reel6 niveauDebut = 0;
  TVecteur3 pente;
};

TChaine ChaineFace(std::size_t bas, std::size_t haut, std::size_t nc, int sens) {
  TChaine c;
  std::size_t j = bas;
  c.sommets[c.longueur++] = static_cast<std::uint8_t>(j);
  while (j != haut && c.longueur < c.sommets.size()) {
    j = sens < 0 ? (j == 1 ? nc : j - 1) : (j == nc ? 1 : j + 1);
    c.sommets[c.longueur++] = static_cast<std::uint8_t>(j);
  }
  return c;
}

// The point of level L on the chain's edge that spans it; false once the chain has no such edge.
bool PointDeNiveau(TChaine& chaine, const std::array<Reel6, kCotesFaceMax + 1>& niveau,
                   const std::array<TVecteur3, kCotesFaceMax + 1>& sommets, Reel6 l, TVecteur3& p) {
  while (chaine.position + 1 < chaine.longueur && niveau[chaine.sommets[chaine.position + 1]] < l) {
    ++chaine.position;
    chaine.areteConnue = false;
  }
  if (chaine.position + 1 >= chaine.longueur) return false;
  if (!chaine.areteConnue) {
    const std::size_t ja = chaine.sommets[chaine.position];
    const std::size_t jb = chaine.sommets[chaine.position + 1];
    chaine.debut = sommets[ja];
    chaine.niveauDebut = niveau[ja];
    chaine.pente = (1 / (niveau[jb] - niveau[ja])) * (sommets[jb] - sommets[ja]);
    chaine.areteConnue = true;
  }
  p = chaine.debut + (l - chaine.niveauDebut) * chaine.pente;
  return true;
}

// Lines where planes at right angles to w cut the face, at the view's spacing (or the face's
// range over 50 when that is wider), strictly between its lowest and highest vertices.
template <typename Solide>
void HachureFace(TFigure& figure, const Solide& s, std::size_t f, unsigned code, TNumeroObjet convexe,
                 THatchBlock& bloc) {
  const auto& face = s.faces[f];
  const std::size_t nc = std::min<std::size_t>(face.nbCotes, kCotesFaceMax);
  if (nc < 2) return;
  std::array<TVecteur3, kCotesFaceMax + 1> sommets{};
  for (std::size_t j = 1; j <= nc; ++j) sommets[j] = Sommet(s.sommets[face.sommetsFace[j]]);
  TVecteur3 u = sommets[2] - sommets[1];
  if (!Normalise(u)) return;
  const TVecteur3 v = Vectoriel({face.a, face.b, face.c}, u);
  const TVecteur3 w = DirectionHachures(code, u, v);

  std::array<Reel6, kCotesFaceMax + 1> niveau{};
  std::size_t bas = 1, haut = 1;
  for (std::size_t j = 1; j <= nc; ++j) {
    niveau[j] = Scalaire(w, sommets[j]);
    if (niveau[j] < niveau[bas]) bas = j;
    if (niveau[j] > niveau[haut]) haut = j;
  }
  const Reel6 base = niveau[bas];
  for (std::size_t j = 1; j <= nc; ++j) niveau[j] -= base;
  const Reel6 etendue = niveau[haut];

  Reel6 h = figure.vue.pasHachures;
  if (etendue / h > kNiveauxFaceMax) h = etendue / kNiveauxFaceMax;
  int k = static_cast<int>(etendue / h);
  if (k == 0) return;
  if (k * h >= etendue) --k;

  TChaine chaine1 = ChaineFace(bas, haut, nc, -1);
  TChaine chaine2 = ChaineFace(bas, haut, nc, +1);
  for (int j = 1; j <= k; ++j) {
    const Reel6 l = j * h;
    TVecteur3 p1, p2;
    if (!PointDeNiveau(chaine1, niveau, sommets, l, p1) || !PointDeNiveau(chaine2, niveau, sommets, l, p2))
      return;
    TPointModele debut, fin;
    bool vide = false;
    CoupeSegmentModele(figure, p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, convexe, debut, fin, vide);
    if (!vide && !bloc.ajoute(debut, fin)) return;
  }
}

template <typename Solide>
void ModeliseFacettes(TFigure& figure, TNumeroObjet n, const Solide& s, bool seulementFace1, TModeleFacettes& modele) {
  const TObjectEntry& e = figure.EntreesObjets[n];
  if (EstRempli(e.style) && figure.planIsoleActif == 0) figure.occultantsChanges = 1;
  modele.nombreFacesHachees = 0;
  const TNumeroObjet convexe = ConvexeLimitant(figure, e);

  const std::size_t nbAretes = std::min<std::size_t>(s.nbAretes, kAretesModeleMax);
  for (std::size_t i = 1; i <= nbAretes; ++i) {
    const TPointSolide& a = s.sommets[s.aretes[i].sommet1];
    const TPointSolide& b = s.sommets[s.aretes[i].sommet2];
    TAreteModele& arete = *modele.aretes.ajoute();
    bool vide = false;
    CoupeSegmentModele(figure, a.x, a.y, a.z, b.x, b.y, b.z, convexe, arete.debut, arete.fin, vide);
    arete.nonDessinee = vide ? 1 : 0;
  }

  if (!EstHachure(e.style)) return;
  const std::size_t faces = std::min<std::size_t>(seulementFace1 ? 1 : s.nbFaces, kFacesHachureesMax);
  modele.nombreFacesHachees = static_cast<std::uint8_t>(faces);
  const unsigned code = LitCodeRemplissage(e.style);
  for (std::size_t f = 1; f <= faces; ++f) HachureFace(figure, s, f, code, convexe, modele.hachuresFaces[f - 1].cree());
}

}  // namespace

void ModelisePolyedre(TFigure& figure, TNumeroObjet n, TModeleFacettes& modele, bool&) {
  const TConvexSolid* s = LitConvexe(figure, n);
  if (s == nullptr) return;
  modele.estPlan = s->polygone;
  ModeliseFacettes(figure, n, *s, s->polygone != 0, modele);
}

void ModelisePatron(TFigure& figure, TNumeroObjet n, TModeleFacettes& modele, bool&) {
  const TSolid* s = LitSolide(figure, n);
  if (s == nullptr || s->genre != genre_solide::kPatron) return;
  ModeliseFacettes(figure, n, s->patron, false, modele);
}

}  // namespace trigonel

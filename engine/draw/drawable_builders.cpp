/*
 * Turns the models of objects, held in figure coordinates, into drawables in screen coordinates.
 * ConstruitDessinObjet decides whether an object has a drawable at all, allocates one for its
 * genre, hands it to the matching builder and stores the result in the figure's table; a builder
 * gives up by setting abandon, which leaves the entry empty. Lines, hatches and curves are cut
 * against the occluding solids on the way, while displays are composed from names, stored reals
 * and evaluated text. Models, the view and the occluding solids must be up to date before a
 * drawable is built, since the builders only read them.
 */
#include "draw/drawable_builders.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "compute/axis_arc_plane_equation.h"
#include "compute/display_values.h"
#include "compute/numeric_helpers.h"
#include "draw/drawable_table.h"
#include "draw/isolated_plane.h"
#include "draw/point_names.h"
#include "draw/view_computation.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "scribano/scribano.h"
#include "solids/hidden_intervals.h"
#include "solids/solid_dispatch.h"

namespace trigonel {

namespace {

constexpr std::string_view kVal = "val(";
// Stands in for the value of an invalid display, which is still drawn.
constexpr std::string_view kValeurInconnue = " *";
constexpr int kDecimalesMax = 11;

// The axes ox, oy, oz.
constexpr TNumeroObjet kAxeOx = 8;
constexpr TNumeroObjet kAxeOz = 10;

TPointModele PointDe(const TLocusPoint& p) { return {p.x, p.y, p.z}; }

// Several genres share a builder, which finds the details in the model. The graduated line is a
// drawing genre chosen by ConstruitDessinObjet, and an unlisted genre abandons the drawable.
void AppelleConstructeur(TFigure& figure, TNumeroObjet n, std::uint8_t genre, TDrawable& d, bool& abandon) {
  switch (genre) {
    case genres::kPoint: ConstruitDessinPoint(figure, n, d, abandon); break;
    case genres::kSegment:
    case genres::kDroite:
    case genres::kDemiDroite: ConstruitDessinSegment(figure, n, d, abandon); break;
    case kGenreDroiteGraduee: ConstruitDessinDroiteGraduee(figure, n, d, abandon); break;
    case genres::kCercle:
    case genres::kArc:
    case genres::kCourbe: ConstruitDessinCourbe(figure, n, d, abandon); break;
    case genres::kAffichage: ConstruitDessinAffichage(figure, n, d, abandon); break;
    case genres::kPolyedre:
    case genres::kPolygone: ConstruitDessinPolyedre(figure, n, d, abandon); break;
    case genres::kPatron: ConstruitDessinPatron(figure, n, d, abandon); break;
    case genres::kSphere: ConstruitDessinSphere(figure, n, d, abandon); break;
    case genres::kCylindre:
    case genres::kCone:
    case genres::kTroncDeCone: ConstruitDessinRevolution(figure, n, d, abandon); break;
    default: abandon = true; break;
  }
}

// A point that is drawn but has neither a visible mark nor displayed names would show nothing, so
// it gets no drawable unless it is traced.
bool GardeDessin(const TFigure& figure, const TObjectEntry& e) {
  if (e.genre != genres::kPoint) return EstDessine(e.style);
  return EstTrace(e.style) ||
         (EstDessine(e.style) && (figure.nomsPointsAffiches != 0 || EstMarqueDessinee(e.style)));
}

// Decimals of a display held within 0..11 before they become an integer: a display's values
// may be anything a script computed.
int DecimalesAffichage(Reel6 v) {
  // Written as a negation so that NaN also gives 0; both bounds are tested before lround, which
  // could not represent a huge value. 2.6 gives 3.
  if (!(v > 0)) return 0;
  if (v >= kDecimalesMax) return kDecimalesMax;
  return static_cast<int>(std::lround(v));
}

// The product stays real until the final rounding, so no fraction is lost to an integer division:
// 10 at 26/8 is 32.5 before it is rounded.
std::int16_t AgranditMesure(std::int16_t v, int numerateur, int denominateur) {
  return ArronditBorne(static_cast<Reel6>(v) * numerateur / denominateur);
}

void MesureTexte(const TFigure& figure, std::string_view texte, std::int16_t& haut, std::int16_t& bas,
                 std::int16_t& largeur) {
  // An empty text measures 0 in all three directions, so a display without a head or without a
  // value still gets a usable box.
  haut = bas = largeur = 0;
  if (texte.empty()) return;
  std::uint8_t ok = 0;
  scribano::ENCOMBREMENTEXPG(texte, haut, bas, largeur, ok);
  if (figure.grosCaracteres == 0) return;
  // Large characters are 3.25 times as wide and 3 times as high, so width and height need separate
  // ratios.
  largeur = AgranditMesure(largeur, 26, 8);
  bas = AgranditMesure(bas, 45, 15);
  haut = AgranditMesure(haut, 45, 15);
}

// The fixed head of a text display and its tail from the first "val(" on; a "val(" inside a
// formula cuts at the backslash that opens the formula, which the tail must keep whole.
void CoupeTexteAffichage(const std::string& texte, std::string& tete, std::string& queue) {
  std::size_t k = texte.find(kVal);
  if (k == std::string::npos) {
    tete = texte;
    queue.clear();
    return;
  }
  // An odd number of backslashes before the "val(" means a formula is still open there. In
  // "L=\val(a)\" the count is 1, so the cut moves back to that backslash: the head is "L=" and the
  // tail "\val(a)\".
  if (std::count(texte.begin(), texte.begin() + static_cast<std::ptrdiff_t>(k), '\\') % 2 != 0)
    k = texte.rfind('\\', k);
  tete = texte.substr(0, k);
  queue = texte.substr(k);
}

// Only the tail goes through evaluation; the head is stored as written. A failed evaluation sets
// abandon but the remaining fields are still filled, and the caller then discards the drawable.
void ConstruitTexteAffichage(TFigure& figure, TNumeroObjet n, TDessinAffichage& d, bool& abandon) {
  std::string tete, valeur;
  CoupeTexteAffichage(LitTexteApresNom(n, figure), tete, valeur);
  d.tete.affecte(tete);
  MesureTexte(figure, d.tete.texte(), d.hautTete, d.basTete, d.largeurTete);
  if (!valeur.empty()) {
    bool mauvais = false;
    RemplaceValDansTexte(figure, valeur, mauvais);
    if (mauvais) abandon = true;
  }
  d.valeur.affecte(valeur);
  MesureTexte(figure, d.valeur.texte(), d.hautValeur, d.basValeur, d.largeurValeur);
  d.largeur = ArronditBorne(static_cast<Reel6>(d.largeurTete) + d.largeurValeur);
  // The two pieces sit side by side: widths add up, while the common box runs from the smaller top
  // to the larger bottom.
  d.haut = std::min(d.hautTete, d.hautValeur);
  d.hauteur = ArronditBorne(static_cast<Reel6>(std::max(d.basTete, d.basValeur)) - d.haut);
}

std::string NomParent(unsigned j, TNumeroObjet n, const TFigure& figure) {
  const TNumeroObjet p = LitParentObjet(j, n, figure);
  return p != 0 ? LitNomObjet(p, figure) : std::string();
}

// The position rounded and kept inside the window and the display zone, worked out in reals so
// that no value of a display overflows the screen coordinates.
void PlaceAffichage(const TFigure& figure, Reel6 x, Reel6 y, TDessinAffichage& d) {
  // NaN and infinities go to 0 first, because the comparisons below would let a NaN through.
  x = std::isfinite(x) ? std::round(x) : 0;
  y = std::isfinite(y) ? std::round(y) : 0;
  const Reel6 largeur = figure.largeurLogique;
  const Reel6 hauteur = figure.hauteurAffichages;
  // The right and lower limits come first, so in a window too small for both limits the left and
  // upper ones win. In a width of 800, x = 795 becomes 790.
  if (x + 10 > largeur) x = largeur - 10;
  if (x < 0) x = 0;
  if (y + 14 > hauteur) y = hauteur - 14;
  if (y < 1) y = 1;
  d.x = ArronditBorne(x);
  d.y = ArronditBorne(y);
}

}  // namespace

void EcritEnteteDessin(const TFigure& figure, TNumeroObjet n, std::uint8_t genre, TDrawable& dessin) {
  dessin.style = figure.EntreesObjets[n].style;
  dessin.genreDessin = genre;
}

// The first three screen coefficients give x and the next three, in ProjetteReelY, give y. The
// result is left unrounded for the packing step.
Reel6 ProjetteReelX(const TFigure& figure, Reel6 x, Reel6 y, Reel6 z) {
  const auto& r = figure.vue.lignesEcran;
  return x * r[0] + y * r[1] + z * r[2] + figure.vue.origineX;
}

Reel6 ProjetteReelY(const TFigure& figure, Reel6 x, Reel6 y, Reel6 z) {
  const auto& r = figure.vue.lignesEcran;
  return x * r[3] + y * r[4] + z * r[5] + figure.vue.origineY;
}

void EmpaquettePoint(const TFigure& figure, const TLocusPoint& p, bool nouveauTrait, bool cache, TPackedPoint& q) {
  // EmpaquetteCourbe passes a q it has not filled, so the coordinates are packed before the hidden
  // mark is added.
  CompactePoint(ProjetteReelX(figure, p.x, p.y, p.z), ProjetteReelY(figure, p.x, p.y, p.z), nouveauTrait, q);
  MarquePointCache(cache, q);
}

// Each chord is cut on its own into visible and hidden parts. When the drawable has no room left
// the remaining chords are left out, and those already cut are kept.
void DecoupeHachures(const TFigure& figure, const THatchBlock& bloc, unsigned positionSautee, THatchStrokes& traits) {
  for (std::size_t j = 0; j < bloc.nombreTraits(); ++j) {
    THiddenParts* parties = traits.traits.ajoute();
    if (parties == nullptr) return;
    DecoupeTrait(figure, bloc.debuts[j], bloc.fins[j], positionSautee, false, *parties);
  }
}

void DecoupeTrait(const TFigure& figure, const TPointModele& a, const TPointModele& b, unsigned positionSautee,
                  bool entierementCache, THiddenParts& parties) {
  THiddenIntervals h;
  InitialiseIntervallesCaches(figure, a, b, h);
  // A stroke known to be hidden throughout needs no search among the solids: marking its first
  // part as hidden is enough, with no interval added.
  if (entierementCache) h.premierCache = 1;
  else DecoupeIntervallesParSolides(figure, h, positionSautee);
  ConvertitPartiesCachees(figure, parties, h);
}

// With occluding solids, two points are joined only when both are visible. For visible, visible,
// hidden, visible, visible, the points after the first are joined, new, new, joined.
void EmpaquetteCourbe(const TFigure& figure, const TPointsModele& modele, TPointsDessin& points) {
  points.efface();
  const bool sansTest = figure.filDeFer != 0 || figure.nbSolidesOccultants == 0;
  // Starting as if a hidden point came before makes the first point open a stroke even when the
  // model did not flag it.
  bool precedentCache = true;
  for (const TLocusPoint& p : modele) {
    const bool rupture = (p.drapeaux & 1) != 0;
    const bool cache = !sansTest && CacheParSolides(figure, PointDe(p));
    TPackedPoint q;
    EmpaquettePoint(figure, p, sansTest ? rupture : (rupture || cache || precedentCache), cache, q);
    precedentCache = cache;
    // A full list ends the curve here, keeping the points already packed.
    if (!points.ajoute(q)) return;
  }
}

void ConstruitDessinObjet(TFigure& figure, TNumeroObjet n) {
  if (n < kPremierObjetDessine || n > figure.nbObjets || !figure.tableDessins) return;
  const TObjectEntry& e = figure.EntreesObjets[n];
  // Leaves the table entry untouched, unlike the later refusals, which release the drawable
  // already there.
  if (!EstDessinable(e)) return;
  TPointeurDessin& entree = *figure.tableDessins->emplacement(n);
  const bool affichage = e.genre == genres::kAffichage;
  // An invalid display goes on, because it must show its names with the unknown value.
  if (e.nonvalide != 0 && !affichage) return LibereDessinObjet(entree);
  // The object's entry keeps the genre of an ordinary line; the switch happens here because both
  // the allocation and the choice of builder depend on it.
  const std::uint8_t genre =
      e.genre == genres::kDroite && e.construction == constructions::kDroiteMunieRepere ? kGenreDroiteGraduee : e.genre;
  if (!GardeDessin(figure, e)) return LibereDessinObjet(entree);
  const TDrawModel* modele = ModeleObjet(figure, n);
  if (!affichage) {
    if (modele == nullptr) return LibereDessinObjet(entree);
    // With an isolated plane active, an object other than a display survives only if the plane is
    // limited, its construction is accepted there and its model is marked as lying in the plane.
    if (figure.planIsoleActif != 0 && (figure.planIsoleIllimite != 0 || !EstConstructionPlanIsole(e.construction) ||
                                       modele->dansPlanIsole == 0))
      return LibereDessinObjet(entree);
  }

  // Built aside and moved in at the end, so the table never holds a half-filled drawable; an
  // abandoned one replaces the old entry with null.
  TPointeurDessin nouveau;
  AlloueDessinObjet(genre, nouveau);
  bool abandon = false;
  AppelleConstructeur(figure, n, genre, *nouveau, abandon);
  if (abandon) nouveau.reset();
  entree = std::move(nouveau);
}

void ConstruitDessinPoint(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool& abandon) {
  auto* d = CorpsDessin<TDessinPoint>(&dessin);
  const auto* m = CorpsModele<TModelePoint>(ModeleObjet(figure, n));
  if (d == nullptr || m == nullptr) {
    abandon = true;
    return;
  }
  EcritEnteteDessin(figure, n, genre_dessin::kPoint, *d);
  // Hidden points are dropped only when hidden parts are not drawn at all. In wire frame or with
  // dotted hidden lines they are kept, so a point behind a solid still appears.
  if (EstHorsClient(ProjettePointX(m->point, figure), ProjettePointY(m->point, figure), figure) ||
      (figure.filDeFer == 0 && figure.cacheEnPointille == 0 && CacheParSolides(figure, m->point))) {
    abandon = true;
    return;
  }
  ProjettePointEcran(m->point, figure, d->x, d->y);
  std::string texte = LitTexteApresNom(n, figure);
  // A text stored after the name takes the place of the name, and only such a text has its "val("
  // parts evaluated. The flag records which of the two was used.
  const bool remplace = !texte.empty();
  if (!remplace) texte = LitNomObjet(n, figure);
  if (remplace && texte.find(kVal) != std::string::npos) {
    bool mauvais = false;
    RemplaceValDansTexte(figure, texte, mauvais);
    if (mauvais) {
      abandon = true;
      return;
    }
  }
  d->texte.affecte(texte);
  d->texteRemplace = remplace ? 1 : 0;
  // Comes last, because PlaceNomPoint receives only the figure and d, where the position and the
  // text must already be set.
  if (EstNomDessine(d->style) && figure.nomsPointsAffiches != 0) PlaceNomPoint(figure, *d);
}

void ConstruitDessinSegment(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool&) {
  auto* d = CorpsDessin<TDessinTrait>(&dessin);
  const auto* m = CorpsModele<TModeleSegment>(ModeleObjet(figure, n));
  if (d == nullptr) return;
  EcritEnteteDessin(figure, n, genre_dessin::kTrait, *d);
  if (m != nullptr) DecoupeParSolides(figure, m->debut, m->fin, d->parties);
}

void ConstruitDessinDroiteGraduee(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool&) {
  auto* d = CorpsDessin<TDessinDroiteGraduee>(&dessin);
  const auto* m = CorpsModele<TModeleDroiteGraduee>(ModeleObjet(figure, n));
  if (d == nullptr) return;
  EcritEnteteDessin(figure, n, genre_dessin::kDroiteGraduee, *d);
  if (m == nullptr) return;
  DecoupeParSolides(figure, m->debut, m->fin, d->parties);
  d->graduations.efface();
  for (const TPointModele& g : m->graduations) {
    TGraduation* t = d->graduations.ajoute();
    // Graduations past the bound are left out, but the line and its letter are still completed.
    if (t == nullptr) break;
    t->cachee = CacheParSolides(figure, g) ? 1 : 0;
    ProjettePointEcran(g, figure, t->x, t->y);
  }
  if (n < kAxeOx || n > kAxeOz) {
    d->lettre = ' ';
    return;
  }
  // Objects 8, 9 and 10 give 'x', 'y' and 'z'.
  d->lettre = static_cast<char>('x' + (n - kAxeOx));
  // The letter follows the visibility of the axis end it labels, whatever the rest of the axis
  // does.
  d->lettreVisible = CacheParSolides(figure, m->fin) ? 0 : 1;
  const Reel6 xf = ProjettePointX(m->fin, figure);
  const Reel6 yf = ProjettePointY(m->fin, figure);
  std::int16_t w = 0, h = 0;
  RectangleNomPoint(std::string_view(&d->lettre, 1), w, h);
  // Away from the window's centre.
  d->xLettre = ArronditBorne(xf > figure.largeurLogique / 2 ? xf + 2 : xf - w - 2);
  d->yLettre = ArronditBorne(yf > figure.hauteurLogique / 2 ? yf + 2 : yf - h - 2);
}

void ConstruitDessinCourbe(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool&) {
  auto* d = CorpsDessin<TDessinPolyligne>(&dessin);
  const auto* m = CorpsModele<TModeleListePoints>(ModeleObjet(figure, n));
  if (d == nullptr) return;
  EcritEnteteDessin(figure, n, genre_dessin::kPolyligne, *d);
  if (m == nullptr) return;
  EmpaquetteCourbe(figure, m->points, d->points);
  // Only a circle or curve with a solid attached has chords to cut; the outline itself is already
  // packed.
  if (figure.EntreesObjets[n].solide != 0) DecoupeHachuresDisque(figure, n, *m, *d);
}

void DecoupeHachuresDisque(const TFigure& figure, TNumeroObjet n, const TModeleListePoints& modele,
                           TDessinPolyligne& dessin) {
  if (figure.filDeFer != 0 || !modele.hachures) return;
  // The position of the circle's own solid travels with the chords down to the interval search,
  // which needs it to treat that solid apart from the others.
  const unsigned p = PositionOccultant(figure, figure.EntreesObjets[n].solide);
  DecoupeHachures(figure, *modele.hachures, p, dessin.hachuresDisque.cree());
}

// Reals 1 and 2 hold the position, real 3 the decimals and, for lengths and coordinates, real 4
// onward the values. The fields are reset before the switch, so each case writes just what it
// uses.
void ConstruitDessinAffichage(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool& abandon) {
  auto* d = CorpsDessin<TDessinAffichage>(&dessin);
  if (d == nullptr) return;
  EcritEnteteDessin(figure, n, genre_dessin::kAffichage, *d);
  const TObjectEntry& e = figure.EntreesObjets[n];
  // A text does not use this count, so its real 3 is not read.
  const int decimales = e.construction == constructions::kTexte ? 0 : DecimalesAffichage(LitReelObjet3(n, figure));
  const bool valide = e.nonvalide == 0;
  auto nombre = [decimales](Reel6 v) { return common::ChaineDeReelExposant(v, decimales); };
  // The reference name is that of parent 1, left empty when the figure has no accessible user
  // frame.
  auto reference = [&]() {
    return EstSansRepereUtilisateur(figure) ? std::string() : NomParent(1, n, figure);
  };
  d->nom1.efface();
  d->nom2.efface();
  d->nom3.efface();
  d->nomReference.efface();
  d->tete.efface();
  d->valeur.affecte(kValeurInconnue);
  switch (e.construction) {
    case constructions::kAffichageScalaire:
      d->nom1.affecte(NomParent(1, n, figure));
      // The number is read from the parent object itself, so this display holds no copy of it.
      if (valide) d->valeur.affecte(nombre(LitReelObjet1(LitParentObjet1(n, figure), figure)));
      break;
    case constructions::kAffichageLongueurSegment:
      d->nom1.affecte(NomParent(1, n, figure));
      d->nom2.affecte(NomParent(2, n, figure));
      if (!EstSansUniteAccessible(figure) && e.unite != 0) d->nomReference.affecte(LitNomObjet(e.unite, figure));
      if (valide) d->valeur.affecte(nombre(LitReelObjet4(n, figure)));
      break;
    case constructions::kAffichageCoordonnees:
      d->nomReference.affecte(reference());
      if (valide)
        d->valeur.affecte("(" + nombre(LitReelObjet4(n, figure)) + "," + nombre(LitReelObjet5(n, figure)) + "," +
                          nombre(LitReelObjet6(n, figure)) + ")");
      // Parent 1 is the reference frame, so the point's name comes from parent 2.
      d->nom1.affecte(NomParent(2, n, figure));
      break;
    case constructions::kAffichageEquationPlan:
      d->nom1.affecte(NomParent(2, n, figure));
      // A plane is named either by one parent or by three; a null parent 3 tells the first case.
      if (LitParentObjet(3, n, figure) != 0) {
        d->nom2.affecte(NomParent(3, n, figure));
        d->nom3.affecte(NomParent(4, n, figure));
      }
      d->nomReference.affecte(reference());
      if (valide) d->valeur.affecte(ConstruitTexteEquationPlan(figure, n));
      break;
    // Overwrites the unknown value even when the text has no "val(", in which case the value
    // becomes empty.
    case constructions::kTexte: ConstruitTexteAffichage(figure, n, *d, abandon); break;
    default: break;
  }
  PlaceAffichage(figure, LitReelObjet1(n, figure), LitReelObjet2(n, figure), *d);
}

}  // namespace trigonel

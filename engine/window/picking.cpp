/*
 * Decides which objects a click may name and which of them is drawn nearest to the mouse.
 * CONSTRUITSELECTION turns an input kind into a set of object numbers by filtering the figure's
 * entries, and ObjetProche writes that set into the picking state shared by the figures. The
 * distance helpers then read the set back from there, so it must be built before they run.
 * Distances are in pixels and are compared with SeuilDesignation, which stays 0 until
 * CalculeSeuilDesignation has run.
 */
#include "window/picking.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>

#include "compute/numeric_helpers.h"
#include "draw/drawable_table.h"
#include "draw/drawables.h"
#include "language/creation_dialog.h"
#include "platform/desktop.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

namespace g = genres;

constexpr Reel6 kPartDuBureau = 0.03;
// Lies well above the picking threshold, so a drawable with no measurable piece is never chosen: 3
// % of a desktop reaches 1000 only beyond 33000 pixels of width.
constexpr Reel6 kDistanceDepart = 1000;
// With a point at 20 pixels the distance to beat becomes 0.4 * 20 = 8, and the 0.95 below lowers
// it to 7.6 for another kind.
constexpr Reel6 kRapportPoint = 0.4;
// A later kind must be more than 5 % nearer than the best so far, so near ties go to the kind
// searched first.
constexpr Reel6 kRapportAutres = 0.95;
// Divisors of the threshold under which the search stops early: with a threshold of 58, a point
// under 14.5 pixels or another object under 3.625.
constexpr Reel6 kArretPoint = 4;
constexpr Reel6 kArretAutres = 16;

using TCodes = std::initializer_list<unsigned>;

// The construction codes of a set, as a set.
TEnsemble Codes(TCodes codes, TCodes intervalles = {}) {
  TEnsemble e;
  for (unsigned c : codes) e.set(c);
  // The intervals are flattened pairs with both bounds included: {1, 24, 26, 40} sets 1 to 24 and
  // 26 to 40. A last bound without a partner is ignored.
  for (auto it = intervalles.begin(); it != intervalles.end() && it + 1 != intervalles.end(); it += 2)
    for (unsigned c = *it; c <= *(it + 1); ++c) e.set(c);
  return e;
}

// Convexes that limit drawings.
const TEnsemble& ConvexesLimitants() {
  static const TEnsemble c = Codes({34, 48, 49, 50, 51, 54, 55, 60, 117, 118, 120, 122, 173, 181, 191, 195, 203, 204,
                                    205, 206, 207, 208, 209});
  return c;
}
// Objects that take a fill.
const TEnsemble& Remplissables() {
  static const TEnsemble c = [] {
    // Works on a copy, so that adding 121 leaves the limiting convexes as they are.
    TEnsemble e = ConvexesLimitants();
    e.set(121);
    return e;
  }();
  return c;
}
// Objects whose trace can be kept.
const TEnsemble& Tracables() {
  static const TEnsemble c = Codes({42, 43, 44, 54, 55, 57, 58, 60, 72, 73, 111, 112, 118, 120, 122, 153, 173, 176,
                                    182, 185, 186, 196, 197, 200},
                                   {1, 24, 26, 40, 46, 52, 203, 209});
  return c;
}
const TEnsemble& CodesC3() {
  static const TEnsemble c =
      Codes({52, 54, 60, 72, 112, 120, 122, 153, 173, 182, 186, 196, 197, 200, 203}, {1, 11, 13, 24, 27, 37, 205, 209});
  return c;
}
const TEnsemble& CodesC4() {
  static const TEnsemble c = [] {
    TEnsemble e = CodesC3();
    // These codes are all in CodesC3, so this set is strictly smaller; an addition to CodesC3 also
    // arrives here unless it is listed.
    for (unsigned k : {54, 120, 122, 173, 205, 206, 207}) e.reset(k);
    return e;
  }();
  return c;
}

// Every object from `premier` to the count that passes the test.
template <typename F>
TEnsemble Objets(const TFigure& f, unsigned premier, F&& garde) {
  // Numbers start at 1 and the count itself is included; a `premier` above the count gives an
  // empty set.
  TEnsemble e;
  for (unsigned n = premier; n <= f.nbObjets; ++n)
    if (garde(f.EntreesObjets[n], static_cast<TNumeroObjet>(n))) e.set(n);
  return e;
}

// Starts at object 1, so it also takes the objects numbered below kPremierObjetUtilisateur, which
// the cases starting at `u` leave out.
TEnsemble Genres(const TFigure& f, std::initializer_list<std::uint8_t> genres) {
  return Objets(f, 1, [&](const TObjectEntry& e, TNumeroObjet) {
    return std::find(genres.begin(), genres.end(), e.genre) != genres.end();
  });
}

// Tests how an object was constructed rather than its genre, which tells apart objects of one
// genre built in different ways.
TEnsemble CodesDans(const TFigure& f, unsigned premier, const TEnsemble& codes) {
  return Objets(f, premier, [&](const TObjectEntry& e, TNumeroObjet) { return codes.test(e.construction); });
}

bool Libre(const TObjectEntry& e) { return EstObjetLibre(e); }
bool Bloque(const TObjectEntry& e) { return EstLibreBloque(e); }
bool Code(const TObjectEntry& e, TCodes codes) {
  return std::find(codes.begin(), codes.end(), e.construction) != codes.end();
}

// Maps an input kind to its rule. Most rules ignore forbidden access because CONSTRUITSELECTION
// removes those objects afterwards; a direct caller would still see them.
TEnsemble SelectionDuGenre(const TFigure& f, std::uint16_t genre) {
  constexpr unsigned u = kPremierObjetUtilisateur;
  using E = const TObjectEntry&;
  using N = TNumeroObjet;
  switch (genre) {
    case 1: return Genres(f, {g::kPoint});
    case 3: return Genres(f, {g::kCercle});
    case 4: return Genres(f, {g::kArc});
    case 5: return Genres(f, {g::kRepere});
    case 7:
    case 27: return CodesDans(f, u, ConvexesLimitants());
    case 8: return Genres(f, {g::kPoint, g::kPlan});
    case 9: return Objets(f, 1, [](E e, N) { return Code(e, {4, 7, 8, 74, 75}); });
    case 10: return Genres(f, {g::kPoint, g::kSegment});
    case 11: return Genres(f, {g::kPoint, g::kDemiDroite});
    case 12: return Genres(f, {g::kPoint, g::kDroite});
    case 13: return Genres(f, {g::kPoint, g::kSegment, g::kDroite, g::kDemiDroite});
    case 14: return Genres(f, {g::kTransformation});
    case 15: return Genres(f, {g::kReel});
    // Takes whatever is drawable, not just displays; ObjetProche also uses this kind when the
    // figure is not busy.
    case kSaisieAffichage: return Objets(f, kPremierObjetDessine, [](E e, N) { return EstDessinable(e); });
    case 18:
      // The code alone is not enough: an object that depends on no user object is left out.
      return Objets(f, u, [&f](E e, N n) { return Tracables().test(e.construction) && DependDObjetUtilisateur(f, n); });
    case 19: return Objets(f, u, [](E e, N) { return !EstProtege(e); });
    case 20: return Objets(f, u, [](E e, N) { return !EstProtege(e) && e.construction != 46 && e.construction != 47; });
    case 21:
      return Objets(f, 1, [](E e, N) { return e.genre == g::kPoint || (e.genre == g::kDroite && e.construction == 111); });
    case 22: return Genres(f, {g::kSuite});
    case 23:
      return Objets(f, 1, [](E e, N) { return e.genre == g::kPoint || (e.genre == g::kPlan && e.construction == 91); });
    case 24: return Genres(f, {g::kPolyedre});
    case 25: return Genres(f, {g::kSphere});
    case 26:
      return Objets(f, u, [](E e, N) { return Code(e, {54, 117, 120, 121, 122, 173, 181, 191, 195, 205, 206, 207}); });
    case 28: return Genres(f, {g::kPolygone});
    case 29: return CodesDans(f, 1, CodesC3());
    case 30: return CodesDans(f, 1, CodesC4());
    case 51: return Objets(f, 7, [](E e, N) { return !EstProtege(e) && EstDessinable(e); });
    case 52:
      return Objets(f, u, [](E e, N) {
        return !EstProtege(e) && EstDessinable(e) && e.genre != g::kPoint && e.genre != g::kRepere &&
               e.genre != g::kAffichage;
      });
    case 53:
      return Objets(f, u, [](E e, N) {
        return !EstProtege(e) && EstDessinable(e) &&
               (e.genre == g::kSegment || e.genre == g::kDroite || e.genre == g::kDemiDroite || e.genre == g::kCourbe);
      });
    // Starts at 2, so object 1 is never offered here even when it is an unprotected point.
    case 54: return Objets(f, 2, [](E e, N) { return !EstProtege(e) && e.genre == g::kPoint; });
    case 58: return Objets(f, 7, [](E e, N) { return !EstProtege(e) && e.genre == g::kRepere; });
    case 65: return Objets(f, 1, [](E e, N) { return !EstProtege(e) && Remplissables().test(e.construction); });
    case 69:
      // An invalid point is refused as well as a blocked one; case 70, for reals, makes no
      // validity test.
      return Objets(f, u, [](E e, N) { return Libre(e) && e.genre == g::kPoint && e.nonvalide == 0 && !Bloque(e); });
    case 70: return Objets(f, u, [](E e, N) { return Libre(e) && e.genre == g::kReel && !Bloque(e); });
    case 71: return Objets(f, u, [](E e, N) { return Libre(e) && !Bloque(e); });
    case 73: return Objets(f, 7, [](E e, N) { return EstProtege(e); });
    case 74: return Objets(f, 7, [](E e, N) { return !EstProtege(e); });
    case 75: return Objets(f, u, [](E e, N) { return Bloque(e) && !EstAccesInterdit(e) && !EstProtege(e); });
    case 76:
      return Objets(f, u, [](E e, N) { return Libre(e) && !Bloque(e) && !EstAccesInterdit(e) && !EstProtege(e); });
    case 77: return Objets(f, 1, [](E e, N) { return !EstAccesInterdit(e); });
    case 78: return Objets(f, 1, [](E e, N) { return EstAccesInterdit(e); });
    case 79: return Genres(f, {g::kFonction});
    case 85: return Genres(f, {g::kVecteur});
    case 86: return Genres(f, {g::kUnite});
    // The reverse of the usual drawing test: it keeps drawable objects whose style says they are
    // not drawn.
    case 87: return Objets(f, 7, [](E e, N) { return EstDessinable(e) && !EstProtege(e) && !EstDessine(e.style); });
    case 92: return Objets(f, 7, [](E e, N) { return !EstProtege(e) && e.construction == 111; });
    case 93: return Objets(f, 7, [](E e, N) { return e.convexe != 0; });
    case 94: return {};
    case 95: return Genres(f, {g::kPoint, g::kReel, g::kFonction, g::kVecteur, g::kSuite});
    case 96: return Objets(f, u, [](E e, N) { return !EstAccesInterdit(e) && !EstProtegeRappelLimite(e); });
    case 97: return Genres(f, {g::kCommande});
    case 98:
    case 99: {
      // Both kinds take the same two constructions and differ only in the looping flag: 98 wants
      // it set, 99 wants it clear.
      const bool enBoucle = genre == 98;
      return Objets(f, u, [enBoucle](E e, N) {
        return Code(e, {74, 75}) && !EstAccesInterdit(e) && !EstProtege(e) && EstPiloteEnBoucle(e) == enBoucle;
      });
    }
    case 100:
    // Blocked free objects are included, unlike in case 71.
    case 102: return Objets(f, u, [](E e, N) { return Libre(e); });
    case 101: return Objets(f, u, [](E e, N) { return Code(e, {4, 7, 8, 74, 75, 182, 200}); });
    case 103:
      return Objets(f, 7, [](E e, N) {
        return !EstProtege(e) && EstDessinable(e) && e.genre != g::kAffichage && e.convexe == 0;
      });
    default: {
      // An unlisted kind, 0 included, allows every number but 0. Bits above the figure's count are
      // set too, so a walk over the set must stop at nbObjets, as the loops below do.
      TEnsemble tous;
      tous.set();
      tous.reset(0);
      return tous;
    }
  }
}

// The figure's drawable of an eligible object of one of the genres, numbers 7 to the count.
template <typename F>
void PourChaqueDessin(const TFigure& f, std::span<const std::uint8_t> genres, unsigned premier, F&& traite) {
  // Held by reference: the set is the one left by the last selection, and `traite` must not
  // rebuild it during the walk.
  const TEnsemble& eligibles = Designation().EnsembleDesignable;
  for (unsigned n = std::max(premier, unsigned{kPremierObjetDessine}); n <= f.nbObjets; ++n) {
    if (!eligibles.test(n)) continue;
    const std::uint8_t genre = f.EntreesObjets[n].genre;
    if (std::find(genres.begin(), genres.end(), genre) == genres.end()) continue;
    // An eligible object may have no drawable at the moment; it is then skipped.
    if (const TDrawable* d = DessinObjet(f, static_cast<TNumeroObjet>(n))) traite(static_cast<TNumeroObjet>(n), *d);
  }
}

// The smallest distance from the mouse to the pieces of a stroke, the hidden ones only when
// they are drawn.
void DistanceParties(const THiddenParts& p, bool caches, Reel6 x, Reel6 y, Reel6& d) {
  // n pieces join n + 1 points, from index 0 to n. The clamp keeps the reads within the piece
  // limit.
  const unsigned n = std::min<unsigned>(p.nbMorceaux, kMorceauxMax);
  for (unsigned k = 1; k <= n; ++k) {
    // Visible and hidden pieces alternate. With premierCache at 0, pieces 2, 4 and so on are
    // hidden; otherwise pieces 1, 3 and so on are.
    const bool cache = (k % 2 == 1) == (p.premierCache != 0);
    if (cache && !caches) continue;
    // d is only ever lowered, so a caller can pass the same variable through several strokes and
    // obtain the overall minimum.
    d = std::min(d, DistancePointSegmentEcran(x, y, p.x[k - 1], p.y[k - 1], p.x[k], p.y[k]));
  }
}

void DistanceListe(const TPointsDessin& points, bool caches, Reel6 x, Reel6 y, Reel6& d) {
  // Starts at the second point, since a segment needs two; a list of none or one leaves d
  // unchanged.
  for (std::size_t i = 1; i < points.nombre(); ++i) {
    const TPackedPoint& a = points[i - 1];
    const TPackedPoint& b = points[i];
    // The flags of the arriving point describe the segment: a stroke start means that nothing is
    // drawn from the previous point, so that gap must not be pickable.
    if (EstDebutTrait(b) || (EstPointCache(b) && !caches)) continue;
    d = std::min(d, DistancePointSegmentEcran(x, y, a.x, a.y, b.x, b.y));
  }
}

// The distance from the mouse to the segments of a drawable, starting from 1000.
Reel6 DistanceDessin(const TDrawable& dessin, bool caches, Reel6 x, Reel6 y) {
  // The body types are tried in turn. A drawable of another type, such as a point or a display,
  // keeps the starting distance and so is not picked by this route.
  Reel6 d = kDistanceDepart;
  if (const auto* t = CorpsDessin<TDessinTrait>(&dessin)) {
    DistanceParties(t->parties, caches, x, y, d);
  } else if (const auto* t = CorpsDessin<TDessinDroiteGraduee>(&dessin)) {
    DistanceParties(t->parties, caches, x, y, d);
  } else if (const auto* p = CorpsDessin<TDessinPolyligne>(&dessin)) {
    DistanceListe(p->points, caches, x, y, d);
  } else if (const auto* p = CorpsDessin<TDessinFacettes>(&dessin)) {
    for (const TAreteDessinee& a : p->aretes)
      if (a.omise == 0) DistanceParties(a.parties, caches, x, y, d);
  } else if (const auto* s = CorpsDessin<TDessinSphere>(&dessin)) {
    DistanceListe(s->points, caches, x, y, d);
  } else if (const auto* r = CorpsDessin<TDessinRevolution>(&dessin)) {
    // A solid of revolution is measured on its two base curves and on the generatrices not marked
    // as omitted; its interior does not count.
    DistanceListe(r->pointsBase1, caches, x, y, d);
    DistanceListe(r->pointsBase2, caches, x, y, d);
    for (std::size_t i = 0; i < r->generatrices.size(); ++i)
      if (r->generatriceOmise[i] == 0) DistanceParties(r->generatrices[i], caches, x, y, d);
  }
  return d;
}

// The nearest eligible object of the genres below the threshold, the lower number on equal
// distances; 0 for none.
TNumeroObjet PlusProche(const TFigure& f, std::span<const std::uint8_t> genres, Reel6 x, Reel6 y, Reel6 seuil,
                        Reel6& distance) {
  // Hidden parts can be picked in wireframe or when they are drawn dashed, that is, when the user
  // can see them.
  const bool caches = f.filDeFer != 0 || f.cacheEnPointille != 0;
  TNumeroObjet choisi = 0;
  // Starting at the threshold makes it an exclusive limit. When nothing is found, `distance` comes
  // back equal to the threshold, so the caller must test the number first.
  distance = seuil;
  PourChaqueDessin(f, genres, kPremierObjetDessine, [&](TNumeroObjet n, const TDrawable& dessin) {
    const Reel6 d = DistanceDessin(dessin, caches, x, y);
    if (d < distance) {
      distance = d;
      choisi = n;
    }
  });
  return choisi;
}

}  // namespace

TNumeroObjet AffichageSous(const TFigure& f, int x, int y, const TEnsemble* eligibles) {
  // The descending unsigned counter ends properly only because kPremierObjetUtilisateur is above
  // 0.
  for (unsigned n = f.nbObjets; n >= kPremierObjetUtilisateur; --n) {
    if ((eligibles != nullptr && !eligibles->test(n)) || f.EntreesObjets[n].genre != g::kAffichage) continue;
    const auto* a = CorpsDessin<TDessinAffichage>(DessinObjet(f, static_cast<TNumeroObjet>(n)));
    // Edges do not count: a rectangle at x = 10 with width 50 takes mouse positions 11 to 59.
    if (a != nullptr && a->x < x && x < a->x + a->largeur && a->y < y && y < a->y + a->hauteur)
      return static_cast<TNumeroObjet>(n);
  }
  return 0;
}

TEtatDesignation& Designation() {
  // Built on the first call with a threshold of 0 and an empty set.
  static TEtatDesignation etat;
  return etat;
}

void CalculeSeuilDesignation() {
  const int largeur = platform::GetSystemMetrics(platform::SM_CXSCREEN);
  // A desktop 1920 pixels wide gives 0.03 * 1920 = 57.6, rounded to 58.
  Designation().SeuilDesignation = static_cast<std::int16_t>(Round(kPartDuBureau * largeur));
}

void InitialiseUniteDesignation() {
  CalculeSeuilDesignation();
  Designation().EnsembleDesignable.reset();
}

Reel6 DistancePointSegmentEcran(Reel6 x, Reel6 y, Reel6 x1, Reel6 y1, Reel6 x2, Reel6 y2) {
  const Reel6 dx = x2 - x1, dy = y2 - y1;
  const Reel6 l2 = dx * dx + dy * dy;
  // Position of the perpendicular's foot along the segment, 0 at the first end and 1 at the
  // second. A segment of zero length would divide by zero, so it counts as its first end. From (0,
  // 0) to (10, 0), the mouse at (4, 3) gives t = 0.4 and distance 3; at (13, 4) t = 1.3, and the
  // distance to the second end is 5.
  const Reel6 t = l2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / l2 : 0;
  if (t <= 0) return CalculeHypotenuse(x - x1, y - y1);
  if (t >= 1) return CalculeHypotenuse(x - x2, y - y2);
  return CalculeHypotenuse(x - (x1 + t * dx), y - (y1 + t * dy));
}

void CONSTRUITSELECTION(TFigure* figure, std::uint16_t genre, std::bitset<256>& ensemble) {
  // Emptied before the null test, so a null figure yields an empty set rather than the caller's
  // old one.
  ensemble.reset();
  if (figure == nullptr) return;
  const TFigure& f = *figure;
  ensemble = SelectionDuGenre(f, genre);
  // These two kinds keep objects of forbidden access: kind 78 consists of exactly those, and the
  // filter below would empty it.
  if (genre == kSaisieAffichage || genre == 78) return;
  for (unsigned n = 1; n < ensemble.size(); ++n)
    if (ensemble.test(n) && EstAccesInterdit(f.EntreesObjets[n])) ensemble.reset(n);
}

std::uint16_t SELECTIONSELONSTYLE(TFigure* figure) {
  // A null figure counts as style 0 and ends, like the styles not listed here, with kind 51: the
  // unprotected drawable objects.
  const unsigned s = figure == nullptr ? 0 : figure->styleCourant;
  if (s >= 16 && s <= 22) return 54;
  if (s >= 23 && s <= 26) return 52;
  if (s >= 27 && s <= 29) return 92;
  if (s == 30) return 58;
  if (s >= 31 && s <= 36) return 65;
  if (s == 38) return 87;
  return 51;
}

// Goes through the choice of the eligible set, the display strip, the points and then the other
// kinds, returning as soon as one stage settles the answer.
void ObjetProche(TFigure& f, std::int16_t x, std::int16_t y, TNumeroObjet& objet) {
  TEtatDesignation& etat = Designation();
  objet = 0;
  const Reel6 seuil = etat.SeuilDesignation;
  // Twice the threshold lets the first find through when no point was found: 0.95 * 2 = 1.9
  // thresholds, while a find is always under one.
  Reel6 meilleure = 2 * seuil;

  if (f.occupe != 0) {
    switch (f.modeClic) {
      case mode_clic::kLigneDialogue: {
        // The modulo keeps the line index inside the dialogue's array. Without a dialogue the kind
        // is 0, which allows every object whose access is not forbidden.
        const std::uint16_t genre = f.dialogue ? f.dialogue->lignes[f.dialogue->ligneCourante % kLignesDialogue].genreDonnee : 0;
        CONSTRUITSELECTION(&f, genre, etat.EnsembleDesignable);
        break;
      }
      case mode_clic::kStyle: CONSTRUITSELECTION(&f, SELECTIONSELONSTYLE(&f), etat.EnsembleDesignable); break;
      case mode_clic::kAffichages: CONSTRUITSELECTION(&f, kSaisieAffichage, etat.EnsembleDesignable); break;
      // Another click mode keeps the set of the previous selection, whichever figure it was built
      // for.
      default: break;
    }
  } else {
    CONSTRUITSELECTION(&f, kSaisieAffichage, etat.EnsembleDesignable);
  }

  // Inside the strip at the top of the window only displays are considered; a miss there returns 0
  // without searching the drawing underneath.
  if (f.hauteurAffichages > 0 && y < f.hauteurAffichages) {
    objet = AffichageSous(f, x, y, &etat.EnsembleDesignable);
    return;
  }

  // Points first: a point near the mouse wins unless another kind is much nearer.
  Reel6 dPoint = seuil;
  constexpr std::uint8_t kPoints[] = {g::kPoint};
  PourChaqueDessin(f, kPoints, kPremierObjetDessine, [&](TNumeroObjet n, const TDrawable& dessin) {
    const auto* p = CorpsDessin<TDessinPoint>(&dessin);
    if (p == nullptr) return;
    const Reel6 d = CalculeDistancePixels(x, y, p->x, p->y);
    if (d < dPoint) {
      dPoint = d;
      objet = n;
    }
  });
  if (objet != 0) {
    // Replaces the true distance by a smaller one, which gives the point its advantage over the
    // other kinds.
    meilleure = kRapportPoint * dPoint;
    if (dPoint < seuil / kArretPoint) return;
  }

  // The other kinds in their order; the round solids are looked at together.
  struct TGenresCherches {
    std::array<std::uint8_t, 3> genres;
    std::size_t nombre;
  };
  // The order is a priority, since an earlier kind wins near ties. The three round solids share
  // one entry, so the nearest of them wins whatever its genre.
  static constexpr TGenresCherches kGenres[] = {
      {{g::kSegment}, 1}, {{g::kDemiDroite}, 1}, {{g::kDroite}, 1}, {{g::kPolygone}, 1}, {{g::kPolyedre}, 1},
      {{g::kPatron}, 1},  {{g::kArc}, 1},        {{g::kCercle}, 1}, {{g::kCourbe}, 1},   {{g::kCalotte}, 1},
      {{g::kSphere}, 1},  {{g::kCylindre, g::kCone, g::kTroncDeCone}, 3}};
  for (const TGenresCherches& cherches : kGenres) {
    Reel6 d = 0;
    const TNumeroObjet trouve =
        PlusProche(f, std::span<const std::uint8_t>(cherches.genres.data(), cherches.nombre), x, y, seuil, d);
    if (trouve == 0) continue;
    // After a segment found at 10 pixels, a circle must be nearer than 9.5 to replace it.
    if (d < kRapportAutres * meilleure) {
      objet = trouve;
      meilleure = d;
    }
    // Tests the distance just found, even if it did not replace the earlier object. A point still
    // held here always gives way to such a find: its bar is at least 0.095 of the threshold,
    // against 0.0625.
    if (d < seuil / kArretAutres) return;
  }
}

}  // namespace trigonel

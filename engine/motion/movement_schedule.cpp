// The lists of free objects to move, the movement schedule and its random draws.

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/random.h"
#include "common/text_editing.h"
#include "compute/construction_geometry.h"
#include "language/definition_lists.h"
#include "language/free_object_assignment.h"
#include "language/object_names.h"
#include "motion/free_object_motion.h"
#include "record/construction_catalogue.h"
#include "record/invalidity_reasons.h"
#include "record/object_entries.h"

namespace trigonel {

namespace {

// What moves in a free object: its moving values (0-based offsets), their draw kinds and
// the interpolation type toward a target.
struct TValeursMouvantes {
  // Bounds the two arrays below: slots from nombre on have no meaning.
  std::uint8_t nombre = 0;
  std::array<std::uint8_t, kValeursMouvantesMax> decalages{};
  std::array<std::uint8_t, kValeursMouvantesMax> modes{};
  std::uint8_t interpolation = 0;
};

// Empty (nombre 0) for an object that is not free.
TValeursMouvantes ValeursMouvantes(std::uint8_t construction) {
  namespace c = constructions;
  namespace t = tirage;
  namespace i = interpolation;
  // Values 0 to 2 of a point are the coordinates that LitCible reads. Only the free point in space
  // moves them directly; the other points move parameters kept from offset 3 on, from which their
  // coordinates follow.
  switch (construction) {
    case c::kPointLibreEspace: return {3, {0, 1, 2}, {t::kCentre50, t::kCentre50, t::kCentre50}, i::kLineaire};
    case c::kPointLibreCoordonneesEntieres:
      return {3, {3, 4, 5}, {t::kEntier50, t::kEntier50, t::kEntier50}, i::kEntier};
    case c::kPointLibreSurSegment:
    case c::kPointLibreSurArc:
    case c::kEntierLibreIntervalle:
    case c::kReelLibreIntervalle: return {1, {3}, {t::kFraction}, i::kFraction};
    case c::kPointLibreSurDemiDroite: return {1, {3}, {t::kPositif50}, i::kPositif};
    case c::kPointLibreSurDroite: return {1, {3}, {t::kCentre50}, i::kLineaire};
    case c::kPointLibreSurCercle: return {1, {3}, {t::kAngle}, i::kAngle};
    case c::kPointLibreDansPlan: return {2, {3, 4}, {t::kCentre50, t::kCentre50}, i::kLineaire};
    case c::kPointLibreAbscisseEntiere: return {1, {3}, {t::kEntier50}, i::kEntier};
    case c::kReelLibre: return {1, {0}, {t::kCentre50}, i::kLineaire};
    case c::kEntierLibre: return {1, {0}, {t::kEntier50}, i::kEntier};
    case c::kPointLibreDansPolygone: return {2, {3, 4}, {t::kFraction, t::kFraction}, i::kFraction};
    case c::kPointLibreSurSphere: return {2, {3, 4}, {t::kLongitude, t::kLatitude}, i::kSphere};
    default: return {};
  }
}

bool EstVariable(std::uint8_t construction) {
  namespace c = constructions;
  return construction == c::kEntierLibreIntervalle || construction == c::kReelLibreIntervalle ||
         construction == c::kReelLibre || construction == c::kEntierLibre;
}

// The objects whose single-object animation may take its pause from their kind.
bool PrendPauseSelonCode(std::uint8_t construction) {
  namespace c = constructions;
  switch (construction) {
    case c::kPointLibreEspace:
    case c::kPointLibreSurSegment:
    case c::kPointLibreSurDemiDroite:
    case c::kPointLibreSurDroite:
    case c::kPointLibreSurCercle:
    case c::kPointLibreSurArc:
    case c::kPointLibreDansPlan:
    case c::kPointLibreDansPolygone:
    case c::kPointLibreSurSphere: return true;
    default: return false;
  }
}

// The position the target text asks of the object: a point's coordinates, or for a
// variable the value of a number object or of an expression (as x, with y = z = 1).
bool LitCible(TFigure& figure, std::uint8_t construction, const std::string& texte, Reel6& x, Reel6& y, Reel6& z) {
  constexpr std::uint8_t kNiveau = 1;
  std::uint16_t erreur = 0;
  TNumeroObjet n = 0;
  if (!EstVariable(construction)) {
    LitNomPoint(figure, texte, kNiveau, n, erreur);
    // A named point that exists but is not valid is still accepted, and its stored coordinates are
    // used. Any other error, or no object at all, refuses the target.
    if ((erreur != 0 && erreur != motif::kAntecedentNonValide) || n == 0) return false;
    x = LitReelObjet1(n, figure);
    y = LitReelObjet2(n, figure);
    z = LitReelObjet3(n, figure);
    return true;
  }
  y = z = 1;
  LitReferenceObjet(figure, genres::kReel, texte, kNiveau, n, erreur);
  // The text is tried first as the name of a number object. Failure here is not final: the error
  // is cleared below and the same text is evaluated as an expression.
  if ((erreur == 0 || erreur == motif::kAntecedentNonValide) && n != 0) {
    x = LitReelObjet1(n, figure);
    return true;
  }
  TListeValeurs valeurs;
  erreur = 0;
  LitListeValeurs(figure, texte, kNiveau, valeurs, erreur);
  if (erreur != 0 || valeurs.nombre == 0) return false;
  // The list counts from 1, and values after the first are ignored.
  x = valeurs.valeurs[1];
  return true;
}

// From s toward s + ecart in n equal steps.
void PositionsLineaires(Reel6 s, Reel6 ecart, std::uint8_t n, std::array<Reel6, kPositionsMax>& positions,
                        std::uint8_t& compte) {
  // The start is not among the positions but the target is: s = 0, ecart = 10 and n = 4 give 2.5,
  // 5, 7.5 and 10. With n = 0 there are no positions, which also avoids the division.
  compte = 0;
  if (n == 0) return;
  const Reel6 pas = ecart / n;
  for (unsigned k = 1; k <= n && k <= kPositionsMax; ++k) positions[k - 1] = s + k * pas;
  compte = static_cast<std::uint8_t>(n < kPositionsMax ? n : kPositionsMax);
}

// The way round an angle goes: up to one turn added or taken off the difference.
Reel6 EcartAngulaire(Reel6 s, Reel6 t, Reel6 tour, std::uint8_t sensPositif) {
  // With a turn of 360, going from 10 to 350 in the negative sense gives 340 - 360 = -20, and from
  // 350 to 10 in the positive sense -340 + 360 = 20. A sensPositif other than 0 or 1 keeps the
  // plain difference.
  Reel6 ecart = t - s;
  if (sensPositif == 1 && ecart < 0) ecart += tour;
  if (sensPositif == 0 && ecart > 0) ecart -= tour;
  return ecart;
}

void PositionsEntieres(Reel6 s, Reel6 t, std::uint8_t n, std::array<Reel6, kPositionsMax>& positions,
                       std::uint8_t& compte) {
  compte = 0;
  // The distance in whole units, without its sign; signe carries the direction. When it is zero
  // the count stays 0 and the value does not move.
  const Reel6 m = std::fabs(Round(t - s));
  if (m == 0 || n == 0) return;
  const Reel6 signe = t > s ? 1 : -1;
  const unsigned etapes = n < kPositionsMax ? n : kPositionsMax;
  // With no more units than steps, each step moves by one unit and the count falls below the
  // number asked: from 2 to 5 in 10 steps gives 3, 4, 5 and a count of 3.
  if (m <= etapes) {
    for (unsigned k = 1; k <= m; ++k) positions[k - 1] = s + k * signe;
    compte = static_cast<std::uint8_t>(m);
    return;
  }
  // Otherwise the steps are equal whole numbers and the last one takes up the remainder: from 0 to
  // 10 in 4 steps, u = 2 gives 2, 4, 6, then 10.
  const Reel6 u = signe * QuotientEntier(etapes, m);
  for (unsigned k = 1; k < etapes; ++k) positions[k - 1] = s + k * u;
  // Written as t itself, since etapes times u generally falls short of it.
  positions[etapes - 1] = t;
  compte = static_cast<std::uint8_t>(etapes);
}

}  // namespace

int PlaceDansListe(const TListeAMouvoir& liste, std::string_view nom) {
  // kSansListe is a marker, not a count, so it must be caught before nombre is used to bound the
  // search.
  if (liste.nombre == kSansListe) return -1;
  const unsigned n = liste.nombre < kObjetsAMouvoirMax ? liste.nombre : kObjetsAMouvoirMax;
  for (unsigned k = 0; k < n; ++k)
    if (liste.noms[k] == nom) return static_cast<int>(k);
  return -1;
}

// Splits the text into names, then walks the figure and keeps the free objects so named. The list
// therefore follows object numbers, not the text: "B" before "A" comes out as A, B when A has the
// lower number. Names that are unknown or not free are dropped.
void ChoisitObjetsAMouvoir(const TFigure& figure, std::string_view texte, TListeAMouvoir& liste) {
  std::array<std::string, kObjetsAMouvoirMax> elements;
  unsigned nombreElements = 0;
  std::string reste(texte);
  std::string element;
  do {
    common::ExtraitElementListe(element, reste);
    if (element.empty()) {
      // One empty element abandons the whole list. DeplaceObjetsLibres then considers every free
      // object, whereas a list with a count of 0 moves none.
      liste.nombre = kSansListe;
      return;
    }
    if (nombreElements < kObjetsAMouvoirMax) elements[nombreElements++] = element;
  } while (!reste.empty());
  unsigned nombre = 0;
  for (unsigned i = kObjetsPredefinis; i <= figure.nbObjets; ++i) {
    const auto n = static_cast<TNumeroObjet>(i);
    if (!EstObjetLibre(figure.EntreesObjets[i])) continue;
    const std::string nom = LitNomObjet(n, figure);
    // The search goes on after a match, so a name written twice in the text takes two places in
    // the list.
    for (unsigned k = 0; k < nombreElements && nombre < kObjetsAMouvoirMax; ++k)
      if (elements[k] == nom) liste.noms[nombre++] = elements[k];
  }
  liste.nombre = static_cast<std::uint8_t>(nombre);
}

void ListeObjetsLibresNonFixes(const TFigure& figure, std::string_view exclus, TListeAMouvoir& liste) {
  TEnsemble fixes;
  std::string reste(exclus);
  std::string element;
  while (!reste.empty()) {
    common::ExtraitElementListe(element, reste);
    // A name that matches no object is ignored; an empty text excludes nothing.
    if (const TNumeroObjet n = DonneNumeroObjetNomme(element, figure); n != 0) fixes.set(n);
  }
  unsigned nombre = 0;
  for (unsigned i = kObjetsPredefinis; i <= figure.nbObjets && nombre < kObjetsAMouvoirMax; ++i)
    if (!fixes.test(i) && EstObjetLibre(figure.EntreesObjets[i]))
      liste.noms[nombre++] = LitNomObjet(static_cast<TNumeroObjet>(i), figure);
  liste.nombre = static_cast<std::uint8_t>(nombre);
}

// The divisor comes first: QuotientEntier(4, 10) is 2. A divisor below 1 gives 0 instead of
// dividing.
Reel6 QuotientEntier(Reel6 a, Reel6 b) { return a >= 1 ? std::floor(b / a) : 0; }

std::uint8_t PauseSelonCode(std::uint8_t, std::uint8_t pause) { return pause; }

void InterpolePositions(const TFigure& figure, std::uint8_t type, const std::array<Reel6, kValeursMouvantesMax>& cibles,
                        std::uint8_t etapes, std::uint8_t sensPositif, TEntreeMouvement& entree) {
  for (unsigned r = 0; r < entree.nombre && r < kValeursMouvantesMax; ++r) {
    // Offsets count from 0 but LitReelObjet counts values from 1. The path starts at the value the
    // figure holds when this is called.
    const Reel6 s = LitReelObjet(entree.decalages[r] + 1u, entree.objet, figure);
    const Reel6 t = cibles[r];
    // In an entry with positions, modes no longer holds a draw kind but the number of positions
    // computed for value r. Such an entry must not be passed to TireParametresAleatoires.
    std::uint8_t& compte = entree.modes[r];
    switch (type) {
      case interpolation::kAngle:
        PositionsLineaires(s, EcartAngulaire(s, t, 2 * kPi, sensPositif), etapes, entree.positions[r], compte);
        break;
      case interpolation::kSphere:
        // Value 0 is the longitude, with a turn of 360 degrees, and value 1 the latitude, with a
        // span of 180; ValeursMouvantes lists them in this order.
        PositionsLineaires(s, EcartAngulaire(s, t, r == 0 ? 360 : 180, sensPositif), etapes, entree.positions[r],
                           compte);
        break;
      case interpolation::kEntier: PositionsEntieres(s, t, etapes, entree.positions[r], compte); break;
      default: PositionsLineaires(s, t - s, etapes, entree.positions[r], compte); break;
    }
  }
}

// Fills one entry for each free object concerned, in ascending order. Without targets the entries
// carry draw kinds for TireParametresAleatoires; with targets they carry the successive positions
// from the present values to those that reach the target.
void DeplaceObjetsLibres(TFigure& figure, const TListeAMouvoir& liste, Reel6 reel, TPlanMouvement& plan,
                         TPositionsFinales& cibles, std::uint8_t& pause) {
  unsigned entrees = 0;
  for (unsigned i = kObjetsPredefinis; i <= figure.nbObjets && entrees < kObjetsAMouvoirMax; ++i) {
    const auto n = static_cast<TNumeroObjet>(i);
    int j = -1;
    if (liste.nombre != kSansListe) {
      j = PlaceDansListe(liste, LitNomObjet(n, figure));
      if (j < 0) continue;
    }
    const std::uint8_t construction = figure.EntreesObjets[i].construction;
    const TValeursMouvantes v = ValeursMouvantes(construction);
    // Objects that are not free are passed over before an entry is taken, so the entries stay
    // contiguous.
    if (v.nombre == 0) continue;
    TEntreeMouvement& entree = plan.entrees[entrees++];
    entree.objet = n;
    entree.nombre = v.nombre;
    entree.decalages = v.decalages;
    if (cibles.presentes == 0) {
      entree.modes = v.modes;
      continue;
    }
    // Without a list there is no target text for the object: nothing can be read.
    const std::string texte = j >= 0 ? cibles.cibles[static_cast<unsigned>(j)] : std::string();
    Reel6 x = 0, y = 0, z = 0;
    std::array<Reel6, kValeursLibresMax> valeurs{};
    std::uint16_t erreur = 0;
    // LitCible gives a position, and AffecteObjetLibre turns it into the object's own free values,
    // such as an angle on a circle; the interpolation works on these.
    if (LitCible(figure, construction, texte, x, y, z)) AffecteObjetLibre(figure, n, x, y, z, valeurs, erreur);
    else erreur = kAffectationImpossible;
    if (erreur != 0) {
      // One unusable target cancels the whole movement. The caller sees it by presentes falling to
      // 0; plan.nombre has not been updated at this point, so it does not count the entries just
      // filled.
      cibles.presentes = 0;
      return;
    }
    if (PrendPauseSelonCode(construction) && liste.nombre == 1 && reel != 0)
      pause = PauseSelonCode(construction, pause);
    InterpolePositions(figure, v.interpolation, valeurs, cibles.etapes,
                       j >= 0 ? cibles.sensPositif[static_cast<unsigned>(j)] : 0, entree);
  }
  plan.nombre = static_cast<std::uint8_t>(entrees);
}

void TireParametresAleatoires(TFigure& figure, const TPlanMouvement& plan) {
  for (unsigned e = 0; e < plan.nombre && e < kObjetsAMouvoirMax; ++e) {
    const TEntreeMouvement& entree = plan.entrees[e];
    for (unsigned r = 0; r < entree.nombre && r < kValeursMouvantesMax; ++r) {
      const Reel6 x = common::ReelAleatoire();
      Reel6 valeur = x;
      // For x = 0.25 the draws give -25 for kCentre50, 0.25 for kFraction, about -1.571 for
      // kAngle, 12.5 for kPositif50, -90 for kLongitude and -45 for kLatitude. kEntier50 leaves x
      // unused and makes a draw of its own.
      switch (entree.modes[r]) {
        case tirage::kCentre50: valeur = x * 100 - 50; break;
        case tirage::kFraction: valeur = x; break;
        case tirage::kAngle: valeur = x * 6.2831854 - 3.1415927; break;
        case tirage::kEntier50: valeur = common::EntierAleatoire(100) - 50; break;
        case tirage::kPositif50: valeur = x * 50; break;
        case tirage::kLongitude: valeur = x * 360 - 180; break;
        case tirage::kLatitude: valeur = x * 180 - 90; break;
        default: break;
      }
      // Only the object's own parameter is written here; RecalculeApresDeplacement then brings the
      // figure into line with it.
      EcritReelObjet(figure, entree.objet, entree.decalages[r] + 1u, valeur);
    }
  }
}

}  // namespace trigonel

/*
 * Works on the figure record: edits style and state words, computes vectors and planes from object
 * values, finds objects by name, and converts coordinates for the model, the screen and packed
 * points. Two indexes, one of names and one of direct dependants, are built on first use and kept
 * in the figure. Each carries the generation number it was built for, and a lookup rebuilds it
 * when that number or the object count differs from the figure's. Code that changes names or links
 * must therefore call the matching Marque function before the next lookup.
 */
#include "record/object_entries.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "record/construction_catalogue.h"

namespace trigonel {

namespace {

// An absolute threshold: a vector shorter than this is treated as null and is not divided by its
// norm.
constexpr Reel6 kNormeNulle = 1e-10;

constexpr std::uint16_t kBits9a11 = style::kMarque | style::kBit11;
// These three are the values 1, 2 and 3 of one two-bit field, not separate flags: 0x0600 is the
// other two combined. They are written with Remplace, since adding bits to an old value could give
// a different mark.
constexpr std::uint16_t kMarqueFine = 0x0200;
constexpr std::uint16_t kMarqueNormale = 0x0400;
constexpr std::uint16_t kMarqueEpaisse = 0x0600;

void Pose(std::uint16_t& mot, std::uint16_t bits) { mot = static_cast<std::uint16_t>(mot | bits); }
void Efface(std::uint16_t& mot, std::uint16_t bits) { mot = static_cast<std::uint16_t>(mot & ~bits); }
// Only the mask is cleared, but all of bits is added, so bits must lie within the mask or it
// disturbs neighbouring fields.
void Remplace(std::uint16_t& mot, std::uint16_t masque, std::uint16_t bits) {
  mot = static_cast<std::uint16_t>((mot & ~masque) | bits);
}

void FixeRemplissage(std::uint16_t& mot, unsigned type) {
  Remplace(mot, style::kRemplissage, static_cast<std::uint16_t>(type << 4));
}

// Left, above-left, above, above-right, right, below-right, below, below-left, left...
void PositionNomSuivante(std::uint16_t& mot) {
  // The four flags are read before any change, and each call changes exactly one of them. From
  // above-left, clearing the left flag gives above; from above, setting the right flag gives
  // above-right. With no flag set the cycle starts at left.
  const bool dessus = (mot & style::kNomAuDessus) != 0;
  const bool dessous = (mot & style::kNomAuDessous) != 0;
  const bool gauche = (mot & style::kNomAGauche) != 0;
  const bool droite = (mot & style::kNomADroite) != 0;
  if (dessus) {
    if (gauche) Efface(mot, style::kNomAGauche);
    else if (droite) Efface(mot, style::kNomAuDessus);
    else Pose(mot, style::kNomADroite);
  } else if (dessous) {
    if (gauche) Efface(mot, style::kNomAuDessous);
    else if (droite) Efface(mot, style::kNomADroite);
    else Pose(mot, style::kNomAGauche);
  } else {
    if (gauche) Pose(mot, style::kNomAuDessus);
    else if (droite) Pose(mot, style::kNomAuDessous);
    else Pose(mot, style::kNomAGauche);
  }
}

Reel6 Valeur(TNumeroObjet n, unsigned k, const TFigure& figure) { return LitReelObjet(k, n, figure); }

Reel6 Norme(Reel6 x, Reel6 y, Reel6 z) { return std::sqrt(x * x + y * y + z * z); }

std::int32_t Arrondi32(Reel6 v) {
  constexpr Reel6 kMax = std::numeric_limits<std::int32_t>::max();
  constexpr Reel6 kMin = std::numeric_limits<std::int32_t>::min();
  // The comparison is negated so that NaN also ends here and yields the largest integer; a plain v
  // >= kMax would let it reach the cast, which is undefined for NaN. Values in range round halves
  // away from zero: 2.5 gives 3 and -2.5 gives -3.
  if (!(v < kMax)) return std::numeric_limits<std::int32_t>::max();
  if (!(v > kMin)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::round(v));
}

}  // namespace

// Inverse of commands 31 to 36 in AppliqueCodeStyle. The order is not regular: types 2 and 3
// answer to 35 and 36, types 4 and 5 to 33 and 34. The fallback 0 is no fill command; given back
// to AppliqueCodeStyle it would select colour 0.
unsigned LitCodeRemplissage(const TStyleWord& s) {
  switch (LitTypeRemplissage(s)) {
    case 0: return 31;
    case 1: return 32;
    case 2: return 35;
    case 3: return 36;
    case 4: return 33;
    case 5: return 34;
    default: return 0;
  }
}

// On a curve kTirete does not mean a dashed pen, so curves get 0 whatever the bit says.
unsigned DonneStylePlume(const TStyleWord& s) {
  return (s.mot & style::kTirete) != 0 && s.courbe == 0 ? 1 : 0;
}

unsigned DonneEpaisseurTrait(const TStyleWord& s) {
  if ((s.mot & style::kEpais) == 0) return 1;
  // For a curve, kTirete cancels the thickness that kEpais would give.
  if (s.courbe != 0 && (s.mot & style::kTirete) != 0) return 1;
  return 2;
}

bool EstDessinable(const TObjectEntry& e) { return AProprieteConstruction(e.construction, kDessinable); }

void ModifieEtatObjet(std::uint16_t bits, bool active, TObjectEntry& e) {
  if (active) Pose(e.EtatObjet, bits);
  else Efface(e.EtatObjet, bits);
  // The equality matters: the weaker protection is dropped both when kProtege is set and when it
  // is cleared, but not when kProtege comes combined with other bits in one call.
  if (bits == etat::kProtege) Efface(e.EtatObjet, etat::kProtegeSaufRedefinition);
}

// Commands 0 to 15 are the colour itself, and higher ones edit other fields of the word. Bit 11
// serves marks (16 to 21), curves (23 to 26) and graduations (27 to 30) alike, so a command meant
// for one kind of object can alter what the bit says for another. Commands above 38 change
// nothing.
void AppliqueCodeStyle(unsigned commande, TStyleWord& s) {
  std::uint16_t& m = s.mot;
  const bool courbe = s.courbe != 0;
  if (commande <= 15) {
    Remplace(m, style::kCouleur, static_cast<std::uint16_t>(commande));
    return;
  }
  switch (commande) {
    case 16: Efface(m, kBits9a11); break;
    case 17: Remplace(m, kBits9a11, kMarqueNormale); break;
    case 18: Remplace(m, kBits9a11, kMarqueEpaisse); break;
    case 19: Remplace(m, kBits9a11, kMarqueFine | style::kBit11); break;
    case 20: Remplace(m, kBits9a11, kMarqueNormale | style::kBit11); break;
    case 21: Remplace(m, kBits9a11, kMarqueEpaisse | style::kBit11); break;
    case 22: PositionNomSuivante(m); break;
    // Curves keep their line style in bit 11 and kEpais: 23 sets bit 11 alone, 24 sets both, 25
    // neither and 26 kEpais alone. Other objects use kTirete and kEpais as two independent flags.
    case 23:
      Efface(m, style::kTirete | style::kEpais);
      if (courbe) Pose(m, style::kBit11);
      break;
    case 24:
      Remplace(m, style::kTirete | style::kEpais, style::kEpais);
      if (courbe) Pose(m, style::kBit11);
      break;
    case 25:
      if (courbe) Efface(m, style::kTirete | style::kEpais | style::kBit11);
      else Remplace(m, style::kTirete | style::kEpais, style::kTirete);
      break;
    case 26:
      if (courbe) Remplace(m, style::kTirete | style::kEpais | style::kBit11, style::kEpais);
      else Pose(m, style::kTirete | style::kEpais);
      break;
    case 27: Remplace(m, style::kNonGradue | style::kBit11 | style::kMarquesNumeriques, style::kNonGradue); break;
    case 28: Efface(m, style::kNonGradue | style::kBit11 | style::kMarquesNumeriques); break;
    case 29:
      Pose(m, style::kMarquesNumeriques);
      // Without bit 11 the graduation is switched back on along with the numbers, as after command
      // 27. When bit 11 is set, as command 30 leaves it, kNonGradue stays.
      if ((m & style::kBit11) == 0) Efface(m, style::kNonGradue);
      break;
    case 30: Pose(m, style::kNonGradue | style::kBit11); break;
    case 31: FixeRemplissage(m, 0); break;
    case 32: FixeRemplissage(m, 1); break;
    case 33: FixeRemplissage(m, 4); break;
    case 34: FixeRemplissage(m, 5); break;
    case 35:
      FixeRemplissage(m, 2);
      // This fill type also clears kNomADroite, which the other five leave alone.
      Efface(m, style::kNomADroite);
      break;
    case 36: FixeRemplissage(m, 3); break;
    case 37: Pose(m, style::kNonDessine); break;
    case 38: Efface(m, style::kNonDessine); break;
    default: break;
  }
}

// The key replaces the entire style word, so colour, marks and flags held there are lost.
void MetToucheCommande(std::uint8_t touche, TObjectEntry& e) { e.style.mot = touche; }

std::string DonneTexteTouche(const TObjectEntry& e) {
  const std::uint8_t t = LitToucheCommande(e);
  if (t == kToucheEspace) return "ESPACE";
  // Relies on consecutive codes for the control keys: kToucheCtrlA + 2 gives "CTRL-C".
  if (t >= kToucheCtrlA && t <= kToucheCtrlZ) return std::string("CTRL-") + static_cast<char>('A' + (t - kToucheCtrlA));
  if (t == kToucheMain) return "MAIN";
  if (t == kToucheAucune) return "AUCUNE";
  return std::string(1, static_cast<char>(t));
}

// With two objects, the result is the difference of their first three values, b minus a. With b =
// 0, a must itself carry a vector: a vector object has it from value 1, a line from value 4, or
// from 7 when it was built with kDroiteMunieRepere.
void CalculeVecteurObjets(TNumeroObjet a, TNumeroObjet b, Reel6& x, Reel6& y, Reel6& z, const TFigure& figure) {
  if (b != 0) {
    x = Valeur(b, 1, figure) - Valeur(a, 1, figure);
    y = Valeur(b, 2, figure) - Valeur(a, 2, figure);
    z = Valeur(b, 3, figure) - Valeur(a, 3, figure);
    return;
  }
  const TObjectEntry& e = figure.EntreesObjets[a];
  unsigned premier = 0;
  if (e.genre == genres::kVecteur) premier = 1;
  else if (e.genre == genres::kDroite) premier = e.construction == constructions::kDroiteMunieRepere ? 7 : 4;
  // For another genre the outputs are left as they came in. Callers therefore start them at zero,
  // as CalculeDistanceObjets does, and get a null vector.
  if (premier == 0) return;
  x = Valeur(a, premier, figure);
  y = Valeur(a, premier + 1, figure);
  z = Valeur(a, premier + 2, figure);
}

Reel6 CalculeDistanceObjets(TNumeroObjet a, TNumeroObjet b, const TFigure& figure) {
  Reel6 x = 0, y = 0, z = 0;
  CalculeVecteurObjets(a, b, x, y, z, figure);
  return Norme(x, y, z);
}

void CalculeVecteurUnitaire(TNumeroObjet a, TNumeroObjet b, Reel6& x, Reel6& y, Reel6& z, bool& degenere,
                            const TFigure& figure) {
  CalculeVecteurObjets(a, b, x, y, z, figure);
  const Reel6 norme = Norme(x, y, z);
  // When degenere is true, x, y and z still hold the undivided components, so the flag has to be
  // checked before they are used as a direction.
  degenere = norme < kNormeNulle;
  if (degenere) return;
  x /= norme;
  y /= norme;
  z /= norme;
}

void CalculeNormalePlan(TNumeroObjet a, TNumeroObjet b, TNumeroObjet c, Reel6& x, Reel6& y, Reel6& z,
                        bool& degenere, const TFigure& figure) {
  degenere = false;
  // With b = 0, a is read as a plane and its first three values are returned as stored, neither
  // normalised nor tested.
  if (b == 0) {
    x = Valeur(a, 1, figure);
    y = Valeur(a, 2, figure);
    z = Valeur(a, 3, figure);
    return;
  }
  Reel6 ux = 0, uy = 0, uz = 0, vx = 0, vy = 0, vz = 0;
  CalculeVecteurObjets(a, b, ux, uy, uz, figure);
  CalculeVecteurObjets(a, c, vx, vy, vz, figure);
  // Cross product of ab and ac, so exchanging b and c reverses the normal. For a = (0,0,0), b =
  // (1,0,0) and c = (0,1,0) it gives (0,0,1). Aligned or coinciding points give a norm near zero,
  // reported as degenerate.
  x = uy * vz - uz * vy;
  y = uz * vx - ux * vz;
  z = ux * vy - uy * vx;
  const Reel6 norme = Norme(x, y, z);
  degenere = norme < kNormeNulle;
  if (degenere) return;
  x /= norme;
  y /= norme;
  z /= norme;
}

void CalculeEquationPlan(TNumeroObjet a, TNumeroObjet b, TNumeroObjet c, Reel6& x, Reel6& y, Reel6& z, Reel6& d,
                         bool& degenere, const TFigure& figure) {
  CalculeNormalePlan(a, b, c, x, y, z, degenere, figure);
  if (b == 0) {
    d = Valeur(a, 4, figure);
    return;
  }
  // Chosen so that x*X + y*Y + z*Z + d is zero at a: with a = (0,0,2) and normal (0,0,1), d is -2.
  // It is computed for a degenerate plane too, where it has no use.
  d = -(x * Valeur(a, 1, figure) + y * Valeur(a, 2, figure) + z * Valeur(a, 3, figure));
}

std::string LitTexteApresNom(TNumeroObjet n, const TFigure& figure) {
  if (n == 0 || n > figure.nbObjets) return {};
  const std::uint8_t genre = figure.EntreesObjets[n].genre;
  if (genre != genres::kPoint && genre != genres::kAffichage) return {};
  const std::string_view texte = LitTexteObjet(n, figure);
  const std::size_t blanc = texte.find(' ');
  // A text without a blank is a name alone. For "A centre du cercle" the result is "centre du
  // cercle", later blanks included.
  if (blanc == std::string_view::npos) return {};
  return CoupeNom(std::string(texte.substr(blanc + 1)));
}

std::string LitNomEcrit(TNumeroObjet n, const TFigure& figure) {
  if (n != 0 && n <= figure.nbObjets) {
    // The cut comes after the brackets are added, so a joined name of 79 or 80 characters loses
    // its closing bracket.
    switch (figure.EntreesObjets[n].construction) {
      case constructions::kDroiteDeuxPoints: return CoupeNom("(" + LitNomObjet(n, figure) + ")");
      case constructions::kDemiDroite: return CoupeNom("[" + LitNomObjet(n, figure) + ")");
      case constructions::kSegment: return CoupeNom("[" + LitNomObjet(n, figure) + "]");
      default: break;
    }
  }
  return LitNomAffiche(n, figure);
}

// Makes no check of n, which must be a valid object named by its points. The tests against n end
// the recursion, as in LitNomObjet.
std::string LitNomInverse(TNumeroObjet n, const TFigure& figure) {
  const TNumeroObjet a = LitParentObjet1(n, figure);
  const TNumeroObjet b = LitParentObjet2(n, figure);
  std::string nom;
  if (b < n) nom += LitNomObjet(b, figure);
  if (a < n) nom += LitNomObjet(a, figure);
  return CoupeNom(std::move(nom));
}

TNumeroObjet TrouveObjetCrochets(std::string_view nom, const TFigure& figure) {
  // Three characters leave at least one between the brackets. The limit of 10 counts the brackets,
  // which leaves eight for the points' names.
  if (nom.size() < 3 || nom.size() > kNomRechercheMax) return 0;
  const char ouvre = nom.front();
  const char ferme = nom.back();
  if ((ouvre != '(' && ouvre != '[') || (ferme != ')' && ferme != ']')) return 0;
  const std::string_view interieur = nom.substr(1, nom.size() - 2);
  for (unsigned i = 1; i <= figure.nbObjets; ++i) {
    const auto n = static_cast<TNumeroObjet>(i);
    const std::uint8_t code = figure.EntreesObjets[n].construction;
    if (!EstNommeParSesPoints(code)) continue;
    const bool direct = LitNomObjet(n, figure) == interieur;
    const bool inverse = LitNomInverse(n, figure) == interieur;
    // A line or segment matches in either order of its points. A half-line has an origin, so
    // "[AB)" needs the stored order and "(BA]" the reversed one. The scan goes upwards and the
    // first match wins, unlike the searches for names without brackets, which prefer the last.
    if (ouvre == '(' && ferme == ')' && code == constructions::kDroiteDeuxPoints && (direct || inverse)) return n;
    if (ouvre == '[' && ferme == ']' && code == constructions::kSegment && (direct || inverse)) return n;
    if (ouvre == '[' && ferme == ')' && code == constructions::kDemiDroite && direct) return n;
    if (ouvre == '(' && ferme == ']' && code == constructions::kDemiDroite && inverse) return n;
  }
  return 0;
}

// The objects of one names generation: for each first word of a text, the last object named
// by its text that has it; and the vectors and the objects named by their points, which are
// tested one by one, last first. The table holds object numbers and reads the words from the
// texts, so that texts moving in NomsObjets leave it valid.
constexpr std::size_t kPlacesIndexNoms = 1024;  // a power of two, four times the objects

struct TIndexNoms {
  std::uint64_t generation = 0;
  TNumeroObjet nbObjets = 0;
  std::array<TNumeroObjet, kPlacesIndexNoms> parTexte{};  // open addressing, 0 for a free place
  // Held in descending order, which CherchePourIndex needs to stop early.
  std::vector<TNumeroObjet> autres;
};

// Defined after the full type, so that delete also runs the destructor of the vector inside.
void LibereBloc(TIndexNoms* index) { delete index; }

namespace {

bool NommeParSonTexte(const TObjectEntry& e) { return e.genre != genres::kVecteur && !EstNommeParSesPoints(e.construction); }

std::string_view PremierMot(TNumeroObjet n, const TFigure& figure) {
  const std::string_view texte = LitTexteObjet(n, figure);
  // Without a blank, find returns npos and substr keeps the whole text. The view points into
  // NomsObjets and lasts only while the texts stay in place.
  return texte.substr(0, texte.find(' '));
}

// FNV-1a over the bytes, with high bits folded into the low ones that the mask keeps. The cast to
// unsigned char stops accented characters from being sign-extended.
std::size_t HacheNom(std::string_view nom) {
  std::uint32_t h = 2166136261u;
  for (const char c : nom) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return (h ^ (h >> 15)) & (kPlacesIndexNoms - 1);
}

// The place of the name: the one that holds it, or the free place where it would go.
TNumeroObjet& PlaceNom(std::array<TNumeroObjet, kPlacesIndexNoms>& table, std::string_view nom, const TFigure& figure) {
  // Linear probing that wraps at the end of the table. It ends only because the table always keeps
  // free places. Entries are never removed singly, which would break the chains of colliding
  // names.
  std::size_t h = HacheNom(nom);
  while (table[h] != 0 && PremierMot(table[h], figure) != nom) h = (h + 1) & (kPlacesIndexNoms - 1);
  return table[h];
}

bool IndexNomsAJour(const TIndexNoms* index, const TFigure& figure) {
  return index != nullptr && index->generation == figure.generationNoms && index->nbObjets == figure.nbObjets;
}

// Takes a const figure but may rebuild the index stored in it, so even a lookup writes to the
// figure. A current index is returned untouched; a stale one is refilled in its existing block.
TIndexNoms& IndexNoms(const TFigure& figure) {
  TIndexNoms* index = figure.indexNoms.get();
  if (IndexNomsAJour(index, figure)) return *index;
  if (index == nullptr) {
    figure.indexNoms.adopte(TPointeurBloc<TIndexNoms>(new TIndexNoms));
    index = figure.indexNoms.get();
  }
  index->parTexte.fill(0);
  index->autres.clear();
  for (unsigned i = 1; i <= figure.nbObjets; ++i) {
    const auto n = static_cast<TNumeroObjet>(i);
    if (!NommeParSonTexte(figure.EntreesObjets[n])) {
      index->autres.push_back(n);
      continue;
    }
    const std::string_view mot = PremierMot(n, figure);
    // Objects are inserted in ascending order and an equal word lands on the same place, so the
    // last object with the word stays. Objects without a name are left out.
    if (!mot.empty()) PlaceNom(index->parTexte, mot, figure) = n;
  }
  std::reverse(index->autres.begin(), index->autres.end());
  // Stamped after the filling, so an index interrupted by a failed allocation does not pass for
  // current.
  index->generation = figure.generationNoms;
  index->nbObjets = figure.nbObjets;
  return *index;
}

// A name without blanks through the index, as the search below finds it.
TNumeroObjet CherchePourIndex(std::string_view nom, const TFigure& figure) {
  TIndexNoms& index = IndexNoms(figure);
  const TNumeroObjet parTexte = PlaceNom(index.parTexte, nom, figure);
  TNumeroObjet quelconque = 0;
  for (const TNumeroObjet n : index.autres) {
    // Past this point only objects older than the text match remain, and none of them can beat it.
    if (n < parTexte) break;
    if (!NomAfficheEst(n, figure, nom)) continue;
    if (!EstNommeParSesPoints(figure.EntreesObjets[n].construction)) return n;
    // An object named by its points is only a fallback, even when it is newer. If segment 25 and
    // text-named object 20 are both called AB, 25 is kept here, the loop ends and 20 is returned.
    if (quelconque == 0) quelconque = n;
  }
  return parTexte != 0 ? parTexte : quelconque;
}

TNumeroObjet CherchePasAPas(std::string_view nom, const TFigure& figure) {
  TNumeroObjet quelconque = 0;
  // Most objects are named by their text: for a name without blanks their test is inline.
  const bool simple = !nom.empty() && nom.find(' ') == std::string_view::npos;
  // Runs downwards and returns the first match not named by its points, otherwise the highest one
  // that is. The index must give the same answer, which debug builds verify.
  for (unsigned i = figure.nbObjets; i >= 1; --i) {
    const auto n = static_cast<TNumeroObjet>(i);
    const TObjectEntry& e = figure.EntreesObjets[n];
    const bool egal = simple && e.genre != genres::kVecteur && !EstNommeParSesPoints(e.construction)
                          ? TexteCommenceParNom(LitTexteObjet(n, figure), nom)
                          : NomAfficheEst(n, figure, nom);
    if (!egal) continue;
    if (!EstNommeParSesPoints(figure.EntreesObjets[n].construction)) return n;
    if (quelconque == 0) quelconque = n;
  }
  return quelconque;
}

}  // namespace

// Only the first 10 characters count, and the comparison with object names is then exact:
// "longueurABC" looks for "longueurAB". An empty name is a real search and can return the last
// nameless object. A name opening with a bracket goes to the bracket search alone, with no second
// try.
TNumeroObjet DonneNumeroObjetNomme(std::string_view nom, const TFigure& figure) {
  nom = nom.substr(0, kNomRechercheMax);
  if (!nom.empty() && (nom.front() == '(' || nom.front() == '[')) return TrouveObjetCrochets(nom, figure);
  // Names are looked up by every line that names objects: a name without blanks goes through
  // the index, so that a line's time does not grow with the figure.
  if (nom.empty() || nom.find(' ') != std::string_view::npos) return CherchePasAPas(nom, figure);
  const TNumeroObjet n = CherchePourIndex(nom, figure);
#ifndef NDEBUG
  // A change of names that left the generation alone shows here.
  if (n != CherchePasAPas(nom, figure)) {
    std::fprintf(stderr, "trigonel: the names index is stale\n");
    std::abort();
  }
#endif
  return n;
}

bool EstSansRepereUtilisateur(const TFigure& figure) {
  // Starting at kPremierObjetUtilisateur leaves the figure's built-in objects out of the answer.
  for (unsigned n = kPremierObjetUtilisateur; n <= figure.nbObjets; ++n)
    if (figure.EntreesObjets[n].genre == genres::kRepere) return false;
  return true;
}

bool EstSansUniteAccessible(const TFigure& figure) {
  for (unsigned n = kPremierObjetUtilisateur; n <= figure.nbObjets; ++n) {
    const TObjectEntry& e = figure.EntreesObjets[n];
    // A unit with forbidden access counts as absent, so the search goes on past it.
    if (e.genre == genres::kUnite && !EstAccesInterdit(e)) return false;
  }
  return true;
}

TEnsemble CalculeAntecedents(const TFigure& figure, TNumeroObjet n) {
  TEnsemble a;
  PourChaqueAntecedent(figure, n, [&a](TNumeroObjet x) {
    a.set(x);
    return false;
  });
  // Zero stands for no object, so it is removed once all antecedents are collected. The set also
  // merges an antecedent met twice.
  a.reset(0);
  return a;
}

// The list is ascending and without duplicates. Numbers equal to or above n are dropped, so an
// object never appears in its own list.
TListeObjets ListeAntecedents(const TFigure& figure, TNumeroObjet n) {
  const TEnsemble a = CalculeAntecedents(figure, n);
  TListeObjets liste;
  // Over the set bits only: the list is made for every object computed.
  for (std::size_t i = a._Find_first(); i < n; i = a._Find_next(i))
    liste.objets[liste.nombre++] = static_cast<TNumeroObjet>(i);
  return liste;
}

bool DependDObjetUtilisateur(const TFigure& figure, TNumeroObjet n) {
  // A free object answers true at once; otherwise one antecedent at or above
  // kPremierObjetUtilisateur is enough.
  if (EstObjetLibre(figure.EntreesObjets[n])) return true;
  const TEnsemble a = CalculeAntecedents(figure, n);
  for (unsigned i = kPremierObjetUtilisateur; i < a.size(); ++i)
    if (a.test(i)) return true;
  return false;
}

std::int32_t ConvertitEnModele(Reel6 v, const TFigure& figure) { return Arrondi32(v * figure.vue.echelleModele); }

std::int16_t ConvertitEnModeleBorne(Reel6 v, const TFigure& figure) {
  const std::int32_t m = ConvertitEnModele(v, figure);
  // The value is already rounded and limited to 32 bits, so this second limit makes the narrowing
  // exact: 40000 becomes 32767. NaN also ends at 32767, through Arrondi32.
  return static_cast<std::int16_t>(m > 32767 ? 32767 : m < -32768 ? -32768 : m);
}

bool EstHorsDemiEtendue(Reel6 v, const TFigure& figure) {
  // Values equal to a limit count as inside, and so does NaN, for which both comparisons are
  // false.
  return v > figure.vue.demiEtendue || v < figure.vue.moinsDemiEtendue;
}

std::int32_t ProjettePointX(const TPointModele& p, const TFigure& figure) {
  const auto& r = figure.vue.lignesEcran;
  // The origin is added before the single rounding, so the two parts do not each add an error. The
  // first three coefficients give x and the next three give y.
  return Arrondi32(p.x * r[0] + p.y * r[1] + p.z * r[2] + figure.vue.origineX);
}

std::int32_t ProjettePointY(const TPointModele& p, const TFigure& figure) {
  const auto& r = figure.vue.lignesEcran;
  return Arrondi32(p.x * r[3] + p.y * r[4] + p.z * r[5] + figure.vue.origineY);
}

bool EstHorsClient(std::int32_t x, std::int32_t y, const TFigure& figure) {
  // All four edges count as inside, including x equal to the width and y equal to the height.
  return x < 0 || x > figure.largeurLogique || y < 0 || y > figure.hauteurLogique;
}

bool EstHorsPlanIsole(Reel6 x, Reel6 y, Reel6 z, const TFigure& figure) {
  // An unlimited plane excludes no point, so its coefficients are not read.
  if (figure.planIsoleIllimite != 0) return false;
  const auto& c = figure.coefficientsPlanIsole;
  return std::fabs(c[0] * x + c[1] * y + c[2] * z + c[4]) > 10.0;
}

namespace {

// Within the range of 16-bit integers, so the cast after rounding cannot overflow.
constexpr Reel6 kLimitePointCompacte = 30000.0;

// The coordinate rounded within +-30000 and the eighth of a pixel it was rounded by.
std::int16_t CompacteCoordonnee(Reel6 v, unsigned& huitieme) {
  const Reel6 borne = std::clamp(v, -kLimitePointCompacte, kLimitePointCompacte);
  const Reel6 arrondi = std::round(borne);
  huitieme = 0;
  if (std::fabs(v) < kLimitePointCompacte) {
    // The remainder lies between -0.5 and 0.5 and is cut into eight steps. For 12.3 the integer is
    // 12 and 0.8 * 8 gives step 6. The clamp is needed for -2.5, which rounds to -3, leaves 0.5
    // and would give step 8, too large for three bits.
    const Reel6 e = std::trunc((v - arrondi + 0.5) * 8);
    huitieme = static_cast<unsigned>(std::clamp(e, 0.0, 7.0));
  }
  return static_cast<std::int16_t>(arrondi);
}

}  // namespace

// Packs the flags as bit 0 for a new stroke, bit 1 for hidden, bits 2 to 4 for the x step and 5 to
// 7 for the y step. Bit 1 starts clear, so MarquePointCache has to come after this call. NaN is
// stored as 0, since neither clamping nor the cast can handle it.
void CompactePoint(Reel6 x, Reel6 y, bool nouveauTrait, TPackedPoint& point) {
  unsigned hx = 0, hy = 0;
  point.x = CompacteCoordonnee(std::isnan(x) ? 0.0 : x, hx);
  point.y = CompacteCoordonnee(std::isnan(y) ? 0.0 : y, hy);
  point.drapeaux = static_cast<std::uint8_t>(hy * 32 + hx * 4 + (nouveauTrait ? 1 : 0));
}

Reel6 LitXPointCompacte(const TPackedPoint& point) {
  // 0.4375 is half a pixel less a sixteenth, which puts the result in the middle of its step. The
  // 12.3 packed as 12 and step 6 comes back as 12.3125, and the error stays within a sixteenth of
  // a pixel for values inside the limit.
  return point.x + ((point.drapeaux >> 2) & 7) / 8.0 - 0.4375;
}

Reel6 LitYPointCompacte(const TPackedPoint& point) {
  return point.y + ((point.drapeaux >> 5) & 7) / 8.0 - 0.4375;
}

void MarquePointCache(bool cache, TPackedPoint& point) {
  // Touches bit 1 alone, so position steps and the stroke flag survive.
  if (cache) point.drapeaux = static_cast<std::uint8_t>(point.drapeaux | 2);
  else point.drapeaux = static_cast<std::uint8_t>(point.drapeaux & ~2);
}

namespace {
// One counter for every figure: a figure restored from a backup, or a figure that took
// another's record, never meets a generation that plans or an index were made for elsewhere.
std::uint64_t derniereGeneration = 0;
}  // namespace

// Gives both generations new numbers, which makes the two indexes stale at once. They are rebuilt
// at their next use, not here.
void MarqueStructureChangee(TFigure& figure) {
  figure.generationStructure = ++derniereGeneration;
  figure.generationNoms = ++derniereGeneration;
}

// The objects built directly on each object, for one structure generation: those of object x
// from debut[x] to debut[x + 1] in `dependants`, ascending. Made only while every object
// comes after the objects it is built on.
struct TIndexDependants {
  std::uint64_t generation = 0;
  TNumeroObjet nbObjets = 0;
  bool ordonne = true;
  // One entry more than there are objects, so that debut[x + 1] exists as the end of the last
  // list.
  std::array<std::uint16_t, kEntreesObjets + 1> debut{};
  std::vector<TNumeroObjet> dependants;
};

void LibereBloc(TIndexDependants* index) { delete index; }

namespace {

bool IndexDependantsAJour(const TIndexDependants* index, const TFigure& figure) {
  return index != nullptr && index->generation == figure.generationStructure && index->nbObjets == figure.nbObjets;
}

const TIndexDependants& IndexDependants(const TFigure& figure) {
  TIndexDependants* index = figure.indexDependants.get();
  if (IndexDependantsAJour(index, figure)) return *index;
  if (index == nullptr) {
    figure.indexDependants.adopte(TPointeurBloc<TIndexDependants>(new TIndexDependants));
    index = figure.indexDependants.get();
  }
  // Counted, then placed: the lists come out ascending.
  std::array<std::uint16_t, kEntreesObjets + 1> compte{};
  index->ordonne = true;
  // Only user objects are listed as dependants, though the objects they depend on may be built-in
  // ones.
  for (unsigned i = kPremierObjetUtilisateur; i <= figure.nbObjets; ++i)
    PourChaqueAntecedent(figure, static_cast<TNumeroObjet>(i), [&](TNumeroObjet x) {
      if (x == 0) return false;
      // A link to the object itself or a later one clears the flag for the whole index, and
      // DependantsDirects then refuses every request.
      if (x >= i) index->ordonne = false;
      ++compte[x];
      return false;
    });
  index->debut[0] = 0;
  // Running sums turn counts into starting positions: if list 20 starts at 5 and holds two
  // objects, list 21 starts at 7. The final sum is the total size of dependants.
  for (std::size_t x = 0; x < kEntreesObjets; ++x) index->debut[x + 1] = static_cast<std::uint16_t>(index->debut[x] + compte[x]);
  index->dependants.resize(index->debut[kEntreesObjets]);
  std::array<std::uint16_t, kEntreesObjets> place{};
  // A working copy of the starts, advanced as each list fills, so debut itself stays intact. The
  // final entry is only an end and is not copied.
  std::copy(index->debut.begin(), index->debut.end() - 1, place.begin());
  for (unsigned i = kPremierObjetUtilisateur; i <= figure.nbObjets; ++i)
    PourChaqueAntecedent(figure, static_cast<TNumeroObjet>(i), [&](TNumeroObjet x) {
      // Has to skip exactly what the counting pass skipped, or a list would run into the next one.
      if (x != 0) index->dependants[place[x]++] = static_cast<TNumeroObjet>(i);
      return false;
    });
  index->generation = figure.generationStructure;
  index->nbObjets = figure.nbObjets;
  return *index;
}

}  // namespace

bool DependantsDirects(const TFigure& figure, TNumeroObjet x, std::span<const TNumeroObjet>& dependants) {
  const TIndexDependants& index = IndexDependants(figure);
  // On false the output span is left unchanged and the caller must find the dependants another
  // way. On true the span points into the index and holds only until the next rebuild.
  if (!index.ordonne) return false;
  dependants = std::span<const TNumeroObjet>(index.dependants).subspan(index.debut[x], index.debut[x + 1] - index.debut[x]);
  return true;
}

// For a change to texts alone, with no change of links. By passing nomsGardes the caller promises
// that the names are unchanged, and the names index is then kept.
void MarqueTexteObjetChange(TFigure& figure, bool nomsGardes) {
  TIndexNoms* noms = figure.indexNoms.get();
  TIndexDependants* dependants = figure.indexDependants.get();
  // Both checks must come before MarqueStructureChangee, after which neither index would match. An
  // index that was already stale is not restamped, since that would pass old contents off as
  // current.
  const bool nomsAJour = nomsGardes && IndexNomsAJour(noms, figure);
  const bool dependantsAJour = IndexDependantsAJour(dependants, figure);
  MarqueStructureChangee(figure);
  // The index reads the names from the texts, and a text holds no link to other objects.
  if (nomsAJour) noms->generation = figure.generationNoms;
  // Independent of nomsGardes: even a renamed object keeps its links.
  if (dependantsAJour) dependants->generation = figure.generationStructure;
}

// Leaves generationNoms alone, so the names index survives while the dependants index is rebuilt
// at its next use.
void MarqueExpressionsChangees(TFigure& figure) { figure.generationStructure = ++derniereGeneration; }

}  // namespace trigonel

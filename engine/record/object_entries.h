#pragma once

// Object entries: style and state words, style commands, values, parents, names,
// antecedents, view helpers and packed screen points. The accessors the tutor program
// also reads are in object_accessors.h.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "record/figure_record.h"
#include "record/object_accessors.h"

namespace trigonel {

// Style readers.
constexpr unsigned LitCouleurStyle(const TStyleWord& s) { return s.mot & style::kCouleur; }
constexpr unsigned LitTypeRemplissage(const TStyleWord& s) { return (s.mot & style::kRemplissage) >> 4; }
constexpr bool EstRempli(const TStyleWord& s) { return LitTypeRemplissage(s) != 0; }
constexpr bool EstHachure(const TStyleWord& s) { return LitTypeRemplissage(s) > 1; }
// The style command that gives the word's fill kind.
unsigned LitCodeRemplissage(const TStyleWord& s);
// Windows pen style: 1 dashed, 0 solid.
unsigned DonneStylePlume(const TStyleWord& s);
unsigned DonneEpaisseurTrait(const TStyleWord& s);
constexpr unsigned LitTailleMarque(const TStyleWord& s) { return (s.mot & style::kMarque) >> 9; }
constexpr bool EstMarqueDessinee(const TStyleWord& s) { return LitTailleMarque(s) != 0; }
constexpr bool EstMarqueFine(const TStyleWord& s) { return LitTailleMarque(s) == 1; }
constexpr bool EstMarqueEpaisse(const TStyleWord& s) { return LitTailleMarque(s) == 3; }
constexpr bool EstGradue(const TStyleWord& s) { return (s.mot & style::kNonGradue) == 0; }
constexpr bool EstNumerote(const TStyleWord& s) { return (s.mot & style::kMarquesNumeriques) != 0; }
constexpr bool EstQuadrille(const TStyleWord& s) { return (s.mot & style::kBit11) != 0; }
constexpr bool EstNomDessine(const TStyleWord& s) { return (s.mot & style::kBit11) == 0; }
constexpr bool EstPointsNonLies(const TStyleWord& s) { return (s.mot & style::kBit11) == 0; }
constexpr bool EstTrace(const TStyleWord& s) { return (s.mot & style::kTrace) != 0; }
constexpr bool EstNomAuDessus(const TStyleWord& s) { return (s.mot & style::kNomAuDessus) != 0; }
constexpr bool EstNomAuDessous(const TStyleWord& s) { return (s.mot & style::kNomAuDessous) != 0; }
constexpr bool EstNomAGauche(const TStyleWord& s) { return (s.mot & style::kNomAGauche) != 0; }
constexpr bool EstNomADroite(const TStyleWord& s) { return (s.mot & style::kNomADroite) != 0; }

// State readers.
constexpr bool EstEnDegres(const TObjectEntry& e) { return (e.EtatObjet & etat::kEnDegres) != 0; }
constexpr bool EstPremiereSolution(const TObjectEntry& e) { return (e.EtatObjet & etat::kVariante) != 0; }
constexpr bool EstPiloteEnBoucle(const TObjectEntry& e) { return (e.EtatObjet & etat::kVariante) != 0; }
constexpr bool EstPasAutreReference(const TObjectEntry& e) { return (e.EtatObjet & etat::kVariante) != 0; }
constexpr bool EstPasFixe(const TObjectEntry& e) { return (e.EtatObjet & etat::kPasFixe) != 0; }
constexpr bool DependDuPilote(const TObjectEntry& e) { return (e.EtatObjet & etat::kDependDuPilote) != 0; }
bool EstDessinable(const TObjectEntry& e);

// Writers.
// Sets or clears the bits; protecting or unprotecting (exactly bit 2) also clears bit 64.
void ModifieEtatObjet(std::uint16_t bits, bool active, TObjectEntry& e);
// Style commands 0-38; any other command changes nothing.
void AppliqueCodeStyle(unsigned commande, TStyleWord& s);

// Keys of command objects, held in the style word.
inline constexpr std::uint8_t kToucheEspace = 32;
inline constexpr std::uint8_t kToucheCtrlA = 129;
inline constexpr std::uint8_t kToucheCtrlZ = 154;
inline constexpr std::uint8_t kToucheMain = 227;
inline constexpr std::uint8_t kToucheAucune = 255;
void MetToucheCommande(std::uint8_t touche, TObjectEntry& e);
constexpr std::uint8_t LitToucheCommande(const TObjectEntry& e) { return static_cast<std::uint8_t>(e.style.mot & 0xFF); }
std::string DonneTexteTouche(const TObjectEntry& e);

// Values, parents and parameter slots; k, j and p are not checked against the object's
// counts, an index outside the table reads 0.
// Inline, as LitFacteurUnite: the expression interpreter reads them at every run.
inline Reel6 LitReelObjet(unsigned k, TNumeroObjet n, const TFigure& figure) {
  const std::size_t i = figure.EntreesObjets[n].indiceReels + k - 1;
  return i >= 1 && i <= kReelsMax ? figure.ValeursObjets[i] : 0.0;
}
inline Reel6 LitReelObjet1(TNumeroObjet n, const TFigure& f) { return LitReelObjet(1, n, f); }
inline Reel6 LitReelObjet2(TNumeroObjet n, const TFigure& f) { return LitReelObjet(2, n, f); }
inline Reel6 LitReelObjet3(TNumeroObjet n, const TFigure& f) { return LitReelObjet(3, n, f); }
inline Reel6 LitReelObjet4(TNumeroObjet n, const TFigure& f) { return LitReelObjet(4, n, f); }
inline Reel6 LitReelObjet5(TNumeroObjet n, const TFigure& f) { return LitReelObjet(5, n, f); }
inline Reel6 LitReelObjet6(TNumeroObjet n, const TFigure& f) { return LitReelObjet(6, n, f); }
inline Reel6 LitReelObjet7(TNumeroObjet n, const TFigure& f) { return LitReelObjet(7, n, f); }
inline Reel6 LitReelObjet8(TNumeroObjet n, const TFigure& f) { return LitReelObjet(8, n, f); }
inline Reel6 LitReelObjet9(TNumeroObjet n, const TFigure& f) { return LitReelObjet(9, n, f); }
inline Reel6 LitReelObjet10(TNumeroObjet n, const TFigure& f) { return LitReelObjet(10, n, f); }
inline Reel6 LitReelObjet11(TNumeroObjet n, const TFigure& f) { return LitReelObjet(11, n, f); }
inline Reel6 LitReelObjet12(TNumeroObjet n, const TFigure& f) { return LitReelObjet(12, n, f); }
inline TNumeroObjet LitParentObjet3(TNumeroObjet n, const TFigure& f) { return LitParentObjet(3, n, f); }
inline TNumeroObjet LitParentObjet4(TNumeroObjet n, const TFigure& f) { return LitParentObjet(4, n, f); }
inline TNumeroObjet LitParentObjet5(TNumeroObjet n, const TFigure& f) { return LitParentObjet(5, n, f); }
constexpr unsigned LitIndiceParametre(unsigned p, TNumeroObjet n, const TFigure& f) {
  return f.EntreesObjets[n].indiceParametres + p - 1;
}
constexpr unsigned LitIndiceParametre1(TNumeroObjet n, const TFigure& f) { return LitIndiceParametre(1, n, f); }
constexpr unsigned LitIndiceParametre2(TNumeroObjet n, const TFigure& f) { return LitIndiceParametre(2, n, f); }
constexpr unsigned LitIndiceParametre3(TNumeroObjet n, const TFigure& f) { return LitIndiceParametre(3, n, f); }
constexpr unsigned LitIndiceParametre4(TNumeroObjet n, const TFigure& f) { return LitIndiceParametre(4, n, f); }
// Calls f(x) for each antecedent x of object n, 0 included, as CalculeAntecedents gathers them:
// its unit, its parents, the variables of its parameters' codes; stops at the first that f
// answers true, and returns whether one did.
template <typename F>
bool PourChaqueAntecedent(const TFigure& figure, TNumeroObjet n, F&& f) {
  const TObjectEntry& e = figure.EntreesObjets[n];
  if (f(e.unite)) return true;
  for (unsigned j = 0; j < e.nbParents; ++j) {
    const std::size_t i = e.indiceParents + j;
    if (f(i >= 1 && i <= kParentsMax ? figure.ParentsObjets[i] : TNumeroObjet{0})) return true;
  }
  for (unsigned p = 0; p < e.nbParametres; ++p) {
    const unsigned k = e.indiceParametres + p;
    if (k < 1 || k > kCreneauxMax) continue;
    const TParameterSlot& slot = figure.CreneauxParametres[k];
    if (slot.longueurCode == 0) continue;
    const std::size_t debut = slot.indiceCode;
    if (debut + 1 > kOctetsCodeMax) continue;
    const unsigned nombre = figure.CodesExpressions[debut + 1];
    for (unsigned v = 0; v < nombre && debut + 3 + v <= kOctetsCodeMax; ++v)
      if (f(figure.CodesExpressions[debut + 3 + v])) return true;
  }
  return false;
}
// Value 1 of the object's length unit, 1.0 without one.
inline Reel6 LitFacteurUnite(TNumeroObjet n, const TFigure& figure) {
  const TNumeroObjet u = figure.EntreesObjets[n].unite;
  return u == 0 ? 1.0 : LitReelObjet1(u, figure);
}

// Vectors and planes. A second object 0 means "a itself": a vector or line for the
// vector, a plane for the normal and the equation.
void CalculeVecteurObjets(TNumeroObjet a, TNumeroObjet b, Reel6& x, Reel6& y, Reel6& z, const TFigure& figure);
Reel6 CalculeDistanceObjets(TNumeroObjet a, TNumeroObjet b, const TFigure& figure);
void CalculeVecteurUnitaire(TNumeroObjet a, TNumeroObjet b, Reel6& x, Reel6& y, Reel6& z, bool& degenere,
                            const TFigure& figure);
void CalculeNormalePlan(TNumeroObjet a, TNumeroObjet b, TNumeroObjet c, Reel6& x, Reel6& y, Reel6& z,
                        bool& degenere, const TFigure& figure);
void CalculeEquationPlan(TNumeroObjet a, TNumeroObjet b, TNumeroObjet c, Reel6& x, Reel6& y, Reel6& z, Reel6& d,
                         bool& degenere, const TFigure& figure);

// The user objects 14..nbObjets built directly on x (its unit, parents or the objects its
// expressions name), ascending, for the figure's structure as it stands; false when an
// object comes before one it is built on, where no such list is kept.
bool DependantsDirects(const TFigure& figure, TNumeroObjet x, std::span<const TNumeroObjet>& dependants);

// Names.
std::string LitTexteApresNom(TNumeroObjet n, const TFigure& figure);
// As the figure text writes it: (AB), [AB), [AB] for the objects named by two points.
std::string LitNomEcrit(TNumeroObjet n, const TFigure& figure);
// The names of parents 2 and 1 joined.
std::string LitNomInverse(TNumeroObjet n, const TFigure& figure);
TNumeroObjet TrouveObjetCrochets(std::string_view nom, const TFigure& figure);
TNumeroObjet DonneNumeroObjetNomme(std::string_view nom, const TFigure& figure);

// Figure-wide queries.
bool EstSansRepereUtilisateur(const TFigure& figure);
bool EstSansUniteAccessible(const TFigure& figure);

// Antecedents: the unit, the parents and the objects the parameters' code names.
TEnsemble CalculeAntecedents(const TFigure& figure, TNumeroObjet n);
struct TListeObjets {
  unsigned nombre = 0;
  std::array<TNumeroObjet, kEntreesObjets> objets{};
};
// The antecedents below n, ascending.
TListeObjets ListeAntecedents(const TFigure& figure, TNumeroObjet n);
bool DependDObjetUtilisateur(const TFigure& figure, TNumeroObjet n);

// View helpers.
std::int32_t ConvertitEnModele(Reel6 v, const TFigure& figure);
// The model coordinate held to the 16-bit range of a locus point.
std::int16_t ConvertitEnModeleBorne(Reel6 v, const TFigure& figure);
bool EstHorsDemiEtendue(Reel6 v, const TFigure& figure);
struct TPointModele {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t z = 0;
  friend constexpr bool operator==(const TPointModele&, const TPointModele&) = default;
};
std::int32_t ProjettePointX(const TPointModele& p, const TFigure& figure);
std::int32_t ProjettePointY(const TPointModele& p, const TFigure& figure);
bool EstHorsClient(std::int32_t x, std::int32_t y, const TFigure& figure);
bool EstHorsPlanIsole(Reel6 x, Reel6 y, Reel6 z, const TFigure& figure);

// A screen point of a drawn polyline, with eighths of a pixel kept in the flag byte.
struct TPackedPoint {
  std::uint8_t drapeaux = 0;  // bit 0 new stroke, bit 1 hidden, bits 2-4 x eighth, 5-7 y eighth
  std::int16_t x = 0;
  std::int16_t y = 0;
  friend constexpr bool operator==(const TPackedPoint&, const TPackedPoint&) = default;
};
void CompactePoint(Reel6 x, Reel6 y, bool nouveauTrait, TPackedPoint& point);
Reel6 LitXPointCompacte(const TPackedPoint& point);
Reel6 LitYPointCompacte(const TPackedPoint& point);
constexpr bool EstDebutTrait(const TPackedPoint& p) { return (p.drapeaux & 1) != 0; }
constexpr bool EstPointCache(const TPackedPoint& p) { return (p.drapeaux & 2) != 0; }
void MarquePointCache(bool cache, TPackedPoint& point);

}  // namespace trigonel

#pragma once

// Lists in definition data: object lists and sets, point runs, vertices, hull lists, pairs
// of points, weighted points, assigned values and intervals. Every reader does nothing when
// handed a result of 533 or more; a failing item stops its list, the items read before it
// staying in the output.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "language/creation_request.h"
#include "language/datum_reader.h"
#include "record/figure_record.h"

namespace trigonel {

inline constexpr std::size_t kPointsSuiteMax = 40;
inline constexpr std::size_t kValeursListeMax = 40;

// Object lists: items separated by blanks or commas, read by name.
void LitListeObjets(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& liste,
                    std::uint16_t& resultat);
// No object twice (655).
void LitListeObjetsDistincts(const TFigure& figure, std::string_view texte, std::uint8_t niveau,
                             TListeNumeros& liste, std::uint16_t& resultat);
// Distinct and free (604).
void LitListeObjetsLibres(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& liste,
                          std::uint16_t& resultat);
// Commands only (596).
void LitListeCommandes(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& liste,
                       std::uint16_t& resultat);
// Distinct objects that may leave traces (643).
void LitListeTracables(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& liste,
                       std::uint16_t& resultat);
// Above level 1, forbidden (600) and protected (606) objects are refused item by item.
void LitListeObjetsModifiables(const TFigure& figure, std::string_view texte, std::uint8_t niveau,
                               TListeNumeros& liste, std::uint16_t& resultat);
// Modifiable and drawable (619).
void LitListeDessinables(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& liste,
                         std::uint16_t& resultat);
// Modifiable, and no half-line or segment (667).
void LitListeRenommables(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& liste,
                         std::uint16_t& resultat);
// Distinct objects in increasing order of number.
void LitListeObjetsOrdonnee(const TFigure& figure, std::string_view texte, std::uint8_t niveau,
                            TListeNumeros& liste, std::uint16_t& resultat);
// The set is emptied and receives the objects.
void LitEnsembleObjets(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TEnsemble& ensemble,
                       std::uint16_t& resultat);

// Point names written together (AB'C1), at most 40; empty gives 539.
void LitSuitePoints(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& points,
                    std::uint16_t& resultat);
// 3 to 40 vertices, none twice (555, 599); a polyhedron needs 4.
void LitSommetsPolygone(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& points,
                        std::uint16_t& resultat);
void LitSommetsPolyedre(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& points,
                        std::uint16_t& resultat);
// Objects and runs of points of a convex hull: points and polygons (polygone set), or also
// polyhedra.
void LitListePointsEtObjets(const TFigure& figure, std::string_view texte, bool polygone, std::uint8_t niveau,
                            TListeNumeros& liste, std::uint16_t& resultat);
// Pairs of points of the constructions 38, 46 and 47, one object a pair; the count becomes
// the number of pairs.
void LitListeCouples(const TFigure& figure, std::uint8_t construction, std::string_view texte, std::uint8_t niveau,
                     TListeNumeros& points, std::uint16_t& resultat);

// Numbers: at most 40 values, each item computed at the context (an access level).
struct TListeValeurs {
  std::uint8_t nombre = 0;
  std::array<Reel6, kValeursListeMax + 1> valeurs{};  // 1..40
};
void LitListeValeurs(TFigure& figure, std::string_view texte, std::uint8_t contexte, TListeValeurs& valeurs,
                     std::uint16_t& resultat);

// The weighted points (A, a) (B, b) ... of a barycentre, taken off the request's data.
void LitListeBarycentre(TLectureDonnees& lecture);
// The values assigned to the free objects already in the request's list.
void LitValeursAffectees(TLectureDonnees& lecture);
// Two bounds into expressions[b], [b+1] and their constant values into reels[c], [c+1],
// always in increasing order when both are constants.
void LitIntervalle(TLectureDonnees& lecture, std::string_view texte, unsigned b, unsigned c);

// Display mark-up of the creation dialog. A vector name: \vec(X);s:X\ .
void BaliseVecteur(std::string& texte, std::uint16_t& resultat);
// Weighted points: each (P, w) as " (\P;s:P\," and the weight's formula, then ")".
void BaliseListeBarycentre(TFigure& figure, std::string& texte, std::uint16_t& resultat);
// Points as " \P;s:P\", other items as their formulas.
void BaliseListePointsExpressions(TFigure& figure, std::string& texte, std::uint16_t& resultat);
// Every item as its formula.
void NormaliseListeExpressions(TFigure& figure, std::string& texte, std::uint16_t& resultat);

// Separators of object lists: commas become blanks, runs of blanks one blank, no leading
// blank and one blank at the end.
std::string NormaliseSeparateurs(std::string_view texte);
// The same, with only the commas outside parentheses becoming blanks.
std::string NormaliseSeparateursExpressions(std::string_view texte);

}  // namespace trigonel

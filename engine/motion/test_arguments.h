#pragma once

// The argument check of an answer test: the names of a request become the object numbers
// and constants of a TListeTest, or the request is refused with a box that says why.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "record/figure_record.h"

namespace trigonel {

// Test codes; a negated code runs the predicate of its positive code with negation.
namespace code_test {
inline constexpr std::uint8_t kPointsSurDroite = 1;
inline constexpr std::uint8_t kPointsSurSegment = 2;
inline constexpr std::uint8_t kPointsSurDemiDroite = 3;
inline constexpr std::uint8_t kPointsSurCercle = 4;
inline constexpr std::uint8_t kPointsSurArc = 5;
inline constexpr std::uint8_t kPointsAlignes = 6;
inline constexpr std::uint8_t kPointsConfondus = 7;
inline constexpr std::uint8_t kPointsConfondusDeuxADeux = 8;
inline constexpr std::uint8_t kMilieu = 9;
inline constexpr std::uint8_t kImagesParTransformation = 10;
inline constexpr std::uint8_t kPointsDansPlan = 11;
inline constexpr std::uint8_t kPointsSurSphere = 12;
inline constexpr std::uint8_t kPointsHorsDroite = 13;
inline constexpr std::uint8_t kPointsHorsSegment = 14;
inline constexpr std::uint8_t kPointsHorsDemiDroite = 15;
inline constexpr std::uint8_t kPointsHorsCercle = 16;
inline constexpr std::uint8_t kPointsHorsArc = 17;
inline constexpr std::uint8_t kPointsNonAlignes = 18;
inline constexpr std::uint8_t kPointsNonConfondus = 19;
inline constexpr std::uint8_t kPasMilieu = 20;
inline constexpr std::uint8_t kPointsHorsPlan = 21;
inline constexpr std::uint8_t kDroitesParalleles = 22;
inline constexpr std::uint8_t kDroitesOrthogonales = 23;
inline constexpr std::uint8_t kDroitesConfondues = 24;
inline constexpr std::uint8_t kDemiDroitesConfondues = 25;
inline constexpr std::uint8_t kSegmentsEgaux = 26;
inline constexpr std::uint8_t kDroitesDansPlan = 27;
inline constexpr std::uint8_t kDroitesParallelesAuPlan = 28;
inline constexpr std::uint8_t kDroitesPerpendiculairesAuPlan = 29;
inline constexpr std::uint8_t kDroitesSecantes = 30;
inline constexpr std::uint8_t kDroitesCoplanaires = 31;
inline constexpr std::uint8_t kDroitesNonParalleles = 32;
inline constexpr std::uint8_t kDroitesNonOrthogonales = 33;
inline constexpr std::uint8_t kPlansConfondus = 36;
inline constexpr std::uint8_t kPlansParalleles = 37;
inline constexpr std::uint8_t kCerclesConfondus = 41;
inline constexpr std::uint8_t kCerclesDansPlan = 42;
inline constexpr std::uint8_t kCerclesSurSphere = 43;
inline constexpr std::uint8_t kSpheresConfondues = 51;
inline constexpr std::uint8_t kTroncsDeConeConfondus = 52;
inline constexpr std::uint8_t kPolygonesEgaux = 55;
inline constexpr std::uint8_t kPolygoneDansSommetsAutre = 56;
inline constexpr std::uint8_t kTransformationsEgales = 59;
inline constexpr std::uint8_t kNombresEgaux = 61;
inline constexpr std::uint8_t kNombreAuPlus = 62;
inline constexpr std::uint8_t kNombreAuMoins = 63;
inline constexpr std::uint8_t kNombresOrdonnes = 64;
inline constexpr std::uint8_t kReperesEgaux = 71;
}  // namespace code_test

// Entries of the list: a point or object takes one, a line, half-line or segment two (a line
// object and 0, or two points), a plane three (a plane object and 0, 0, or three points).
// Ten planes take the most.
inline constexpr std::size_t kEntreesTestMax = 3 * 10;
inline constexpr TNumeroObjet kSansObjet = 255;
inline constexpr Reel6 kSansConstante = 255.0;

struct TListeTest {
  // Entries 1..nombre; element 0 is not used.
  std::array<TNumeroObjet, kEntreesTestMax + 1> objets;
  // Items 1..3 of the number tests that are written as decimal numbers.
  std::array<Reel6, 4> constantes;
  std::uint8_t nombre = 0;

  TListeTest() {
    objets.fill(kSansObjet);
    constantes.fill(kSansConstante);
  }
};

// The items of the names (at most 10, split at ';', the first of each bracket and
// parenthesis deleted) looked up at access level 1 and stored by the code. False when the
// request is refused: more than 10 names, silently; anything else after a box naming the
// failing item. A code without a predicate passes with its items unread.
bool VerifieArgumentsTest(const TFigure& figure, std::uint8_t code, std::string_view noms, TListeTest& liste);

// The text is a decimal number (sign, digits, one point, exponent) and nothing else.
bool LitNombreDecimal(std::string_view texte, Reel6& valeur);

}  // namespace trigonel

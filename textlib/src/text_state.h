#pragma once

// The one font and colour state of the library, shared by every caller.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/types.h"

namespace scribano {

// A logical font description, field for field what font creation needs.
struct FontDescription {
  std::int16_t height = 0;
  std::int16_t width = 0;
  std::int16_t escapement = 0;
  std::int16_t orientation = 0;
  std::int16_t weight = 0;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  std::array<char, 32> faceName{};

  constexpr std::string_view Face() const {
    std::size_t n = 0;
    while (n < faceName.size() && faceName[n] != '\0') ++n;
    return std::string_view(faceName.data(), n);
  }
  constexpr void SetFace(std::string_view face) {
    faceName.fill('\0');
    for (std::size_t i = 0; i < face.size() && i + 1 < faceName.size(); ++i) faceName[i] = face[i];
  }
  friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

// A logical brush description: the work record of the filled shapes.
struct BrushDescription {
  std::uint16_t style = 0;
  platform::ColorRef color = 0;
  std::int16_t hatch = 0;
};

inline constexpr std::int16_t kPoidsNormal = 400;
inline constexpr std::int16_t kPoidsGras = 700;
inline constexpr std::uint8_t kPrecisionTrueType = 4;
inline constexpr std::uint8_t kQualitePreuve = 2;
inline constexpr std::uint8_t kPasFixe = 1;
inline constexpr std::uint8_t kPasVariable = 2;
inline constexpr std::uint16_t kBrosseSolide = 0;
inline constexpr std::uint16_t kBrosseCreuse = 1;

inline constexpr std::uint8_t kTailleMax = 4;
inline constexpr std::uint8_t kTypeNormal = 0;
inline constexpr std::uint8_t kTypeItalique = 1;
inline constexpr std::uint8_t kTypeGras = 2;
inline constexpr std::uint8_t kTypeGrasItalique = 3;
inline constexpr std::uint8_t kTypeSouligne = 4;
inline constexpr std::uint8_t kTypeItaliqueSouligne = 5;
inline constexpr std::uint8_t kTypeGrasSouligne = 6;
inline constexpr std::uint8_t kTypeBarre = 7;
inline constexpr std::uint8_t kTypeSymbole = 8;

struct TTextState {
  FontDescription police;
  std::uint8_t largeurCellule = 0;
  std::uint8_t hauteurLigne = 0;
  // The size last set. Reading it back from the font height cannot tell the Symbol face at
  // size 2 (height 20, width 12) from size 3, so the size is kept as state.
  std::uint8_t taille = 0;
  FontDescription policeSauvee;
  std::uint8_t largeurSauvee = 0;
  std::uint8_t hauteurSauvee = 0;
  std::uint8_t tailleSauvee = 0;
  std::uint8_t couleurTexte = 0;
  BrushDescription brosse;
};

// The library's state.
TTextState& EtatTexte();

// The font and colour module's start: also brings the state back to its start-up value.
void InitialisePoliceEtCouleur();

// Escapement, orientation, weight, flags, character set, precisions, quality, fixed pitch
// and face "Courier New"; height and width are left to the size.
constexpr void AppliqueStyleNormal(FontDescription& police) {
  police.escapement = 0;
  police.orientation = 0;
  police.weight = kPoidsNormal;
  police.italic = 0;
  police.underline = 0;
  police.strikeOut = 0;
  police.charSet = 0;
  police.outPrecision = kPrecisionTrueType;
  police.clipPrecision = 0;
  police.quality = kQualitePreuve;
  police.pitchAndFamily = kPasFixe;
  police.SetFace("Courier New");
}

}  // namespace scribano

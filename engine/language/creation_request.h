#pragma once

// The creation request: one request to create, redefine or change an object, filled by the
// definition-data readers and stored by the creation code.

#include <array>
#include <cstdint>

#include "common/text_editing.h"
#include "compute/compiled_expression.h"
#include "record/figure_record.h"
#include "record/short_string.h"

namespace trigonel {

inline constexpr std::size_t kExpressionsRequete = 10;
inline constexpr std::size_t kReelsRequete = 40;

// A count and object numbers 1..count (at most 250); element 0 is not used.
struct TListeNumeros {
  std::uint8_t nombre = 0;
  std::array<TNumeroObjet, kObjetsMax + 1> numeros{};

  constexpr TNumeroObjet& operator[](std::size_t i) { return numeros[i]; }
  constexpr const TNumeroObjet& operator[](std::size_t i) const { return numeros[i]; }
  friend constexpr bool operator==(const TListeNumeros&, const TListeNumeros&) = default;
};

struct TCreationRequest {
  // Set when the data use a length that needs a length unit, and when they name one.
  std::uint8_t uniteRequise = 0;
  std::uint8_t uniteLue = 0;
  // 1 for a request made from a figure-text line, 0 from the creation dialog.
  std::uint8_t depuisTexte = 0;
  std::uint16_t codeConstruction = 0;
  // 0, a reason (432-509), 534 refused, or the id of an engine message.
  std::uint16_t resultat = 0;
  std::uint8_t niveauAcces = 0;
  // The answers joined by ';'; a ';' inside one answer travels as the character 255.
  TChaine<common::kLongueurTexte> donnees;
  // Expressions compiled by the list readers (weighted points, assigned values).
  std::uint8_t nbExpressions = 0;
  // The numeric parameters in parameter order, 1..10; element 0 is not used.
  std::array<TCompiledExpression, kExpressionsRequete + 1> expressions{};
  // The image of the new or redefined object's entry.
  TObjectEntry entree;
  TChaine<10> nomNouvelObjet;
  TChaine<80> texteAffichage;
  TChaine<80> texteNom;
  // The object's values, 1..40; element 0 is not used.
  std::array<Reel6, kReelsRequete + 1> reels{};
  // nbObjets + 1 for a new object, the old number for a redefinition.
  TNumeroObjet numeroObjet = 0;
  // Parents of a construction with a variable number of parents, or pairs of points.
  TListeNumeros liste;
};

}  // namespace trigonel

#pragma once

// Names of objects in definition data: the rules for a new name, and the resolution of a
// written name into an object of the figure at an access level.
//
// Every operation that takes a result word does nothing when it is handed 533 or more, and
// fills the message parameters before it sets a message id.

#include <cstdint>
#include <string>
#include <string_view>

#include "record/figure_record.h"

namespace trigonel {

// Access levels of requests and lines; 0 reads like 1.
namespace niveau {
inline constexpr std::uint8_t kFichier = 1;      // figure files, undo snapshots, host lines
inline constexpr std::uint8_t kTexteHote = 2;    // a text a host gives to replace or draw a figure
inline constexpr std::uint8_t kDialogue = 4;     // the creation dialog
}  // namespace niveau

// Object names are at most this long; a written name counts its first kNomRechercheMax characters.
inline constexpr std::size_t kLongueurNomMax = 4;

// Equal genres, or two of cylinder, cone and truncated cone.
bool GenresCompatibles(std::uint8_t a, std::uint8_t b);

// The name rules for a new object of that genre: 637, 638, 640, 641, 642, 644 or 595.
void ControleNomObjet(std::uint8_t genre, std::string_view nom, std::uint16_t& resultat);
bool VerifieNomObjet(std::uint8_t genre, std::string_view nom);
// True when the upper-cased name holds a reserved function or operator word; the word goes
// to the second message parameter.
bool ContientNomReserve(std::string_view nom);
// vec(X) becomes X; anything else gives 584.
void RetireVec(std::string& texte, std::uint16_t& resultat);

// The common resolver: the object so named, or the object count + 1 for a name no suitable
// object bears (then checked as a new name of the genre).
void ResoutNomObjet(const TFigure& figure, std::uint8_t genre, std::string_view nom, std::uint8_t niveau,
                    TNumeroObjet& numero, std::uint16_t& resultat);
// An existing object of a compatible genre; 537 for an unknown name, 437 for an invalid one
// in the creation dialog.
void LitReferenceObjet(const TFigure& figure, std::uint8_t genre, std::string_view nom, std::uint8_t niveau,
                       TNumeroObjet& numero, std::uint16_t& resultat);
void LitNomPoint(const TFigure& figure, std::string_view nom, std::uint8_t niveau, TNumeroObjet& numero,
                 std::uint16_t& resultat);
// An existing object of any genre, lines and segments named by their points included.
void TrouveObjetNomme(const TFigure& figure, std::string_view nom, std::uint8_t niveau, TNumeroObjet& numero,
                      std::uint16_t& resultat);
// The same, and the object must be free (604).
void TrouveObjetLibre(const TFigure& figure, std::string_view nom, std::uint8_t niveau, TNumeroObjet& numero,
                      std::uint16_t& resultat);

// The name of the object being defined: its number (the existing one for a redefinition),
// with the checks against the objects already bearing it; at level 4 a redefinition is
// confirmed by a question (534 when refused).
void LitNomNouvelObjet(const TFigure& figure, std::uint8_t genre, std::string_view nom, std::uint8_t niveau,
                       TNumeroObjet& numero, std::uint16_t& resultat);
// No object of an incompatible genre bears the name (538).
void VerifieNomUnique(const TFigure& figure, std::uint8_t genre, std::string_view nom, std::uint16_t& resultat);

// Appends " (kind name)"; the text is cut to 80 characters.
void AjouteNomDeGenre(std::string& texte, std::uint8_t genre);

// A task-modal Yes/No box with an empty title; true for Yes.
bool QuestionOuiNon(std::string_view question);

}  // namespace trigonel

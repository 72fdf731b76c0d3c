#pragma once

// The commands answered from the creation dialog: creations and redefinitions through a
// creation request, and the commands that change settings, names or values; each runs
// inside a rollback backup and leaves an undo snapshot of the figure as it was before.

#include <cstdint>
#include <string>
#include <string_view>

#include "record/expression_messages.h"
#include "language/creation_dialog.h"
#include "language/figure_commands.h"
#include "record/figure_record.h"

namespace trigonel {

// Messages of the dialog commands.
namespace message_dialogue {
using message::kNomInconnu;
using message::kAccesInterdit;
using message::kPasModifiable;
using message::kUniteNecessaire;
using message::kLibreBloque;
using message::kValeurIncorrecte;
inline constexpr std::uint16_t kImpressionImpossible = 648;
inline constexpr std::uint16_t kLargeurTropGrande = 649;
inline constexpr std::uint16_t kHauteurTropGrande = 650;
inline constexpr std::uint16_t kAffichageCadre = 657;
using message::kPasConvexe;
inline constexpr std::uint16_t kRappelLimite = 663;
inline constexpr std::uint16_t kProjectionOrthogonale = 669;
// Words of the dialogs' choice lines.
inline constexpr std::uint16_t kOui = 4754;
inline constexpr std::uint16_t kNon = 4755;
inline constexpr std::uint16_t kLargeurImage = 4756;
inline constexpr std::uint16_t kLongueurCercle = 4757;
inline constexpr std::uint16_t kLongueurArc = 4758;
inline constexpr std::uint16_t kLongueurSegment = 4759;
inline constexpr std::uint16_t kUniteUxyz = 4760;
inline constexpr std::uint16_t kUniteDe = 4761;
inline constexpr std::uint16_t kBoucle = 4762;
inline constexpr std::uint16_t kNonBoucle = 4763;
}  // namespace message_dialogue

// The answers of the dialog joined by ';', each ';' inside an answer masked. For a yes/no
// extra line, line 0 stops taking part.
std::string DonneesDialogue(TCreationDialog& dialogue);

// The creation or redefinition of the pending construction command from the data.
bool CreeDepuisDialogue(TFigure& figure, std::string_view donnees);
// Command 137: the convex, ';', the objects whose drawing it limits.
bool LimiteDessins(TFigure& figure, std::string_view donnees);
// Commands 108, 109 and 110: the assignment of a free object.
bool AffecteDepuisDialogue(TFigure& figure, std::string_view donnees, std::uint8_t niveau);
// The printed image fits the page; a box says why when it does not.
bool VerifieTailleImpression(TFigure& figure, std::string_view donnees);

}  // namespace trigonel

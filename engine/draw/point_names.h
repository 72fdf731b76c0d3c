#pragma once

// The labels of points: their size, their place around the point and their writing, on
// screen and on paper.

#include <cstdint>
#include <string_view>

#include "draw/drawables.h"
#include "record/figure_record.h"
#include "platform/types.h"

namespace trigonel {

// The fonts of labels and displays written big (the thick-lines option): sizes 4 and 3 of the
// text library, in its type 2.
inline constexpr std::uint8_t kTailleGrandTexte = 4;
inline constexpr std::uint8_t kTailleMoyenTexte = 3;
inline constexpr std::uint8_t kTypeGrosTexte = 2;

// The size in pixels of a plain name's label in the text library's present cell. A prime
// after the first letter takes no cell; the rest of the name is an index half a line lower.
void RectangleNomPoint(std::string_view nom, std::int16_t& largeur, std::int16_t& hauteur);

// Writes a label with its top left at (x, y): a replacement text as mixed text and formulas
// (in the big font while the big-text flag is set), a plain name with its index lowered.
void EcritNom(platform::Hdc dc, std::int32_t x, std::int32_t y, std::string_view texte, bool remplace, bool gros);
// On screen, or scaled while printing; nothing when the label's corner is outside the clip.
void EcritNomPoint(platform::Hdc dc, std::int16_t xNom, std::int16_t yNom, std::string_view texte, bool remplace,
                   bool gros);
// On paper and in a copy the label keeps its screen distance from the scaled point.
void EcritNomPointImpression(platform::Hdc dc, std::int16_t x, std::int16_t y, std::int16_t xNom, std::int16_t yNom,
                             std::string_view texte, bool remplace, bool gros);

// The size of a point drawable's label: a plain name by RectangleNomPoint, a replacement text
// by its formula size, enlarged by the big fonts' cells while the thick-lines option is on.
void TailleNomPoint(const TFigure& figure, const TDessinPoint& point, std::int32_t& largeur, std::int32_t& hauteur);

// Places the label of a point drawable by the name-place bits of its style, away from the
// window's centre when none is set.
void PlaceNomPoint(const TFigure& figure, TDessinPoint& point);

}  // namespace trigonel

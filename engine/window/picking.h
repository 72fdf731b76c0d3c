#pragma once

// Which objects a click may name, and the object nearest to the mouse among them.

#include <cstdint>

#include "record/figure_record.h"

namespace trigonel {

// Click modes of the figure (TFigure::modeClic).
namespace mode_clic {
inline constexpr std::uint8_t kLigneDialogue = 1;
inline constexpr std::uint8_t kStyle = 2;
inline constexpr std::uint8_t kAffichages = 3;
}  // namespace mode_clic

// The input kind of displays.
inline constexpr std::uint16_t kSaisieAffichage = 17;

// The picking state of the engine, one for all figures.
struct TEtatDesignation {
  // Picking distance in pixels: 3 % of the desktop width when the library loads.
  std::int16_t SeuilDesignation = 0;
  // The objects the last picking allowed.
  TEnsemble EnsembleDesignable;
};
TEtatDesignation& Designation();

// SeuilDesignation from the desktop's width now.
void CalculeSeuilDesignation();
// The picking state of a freshly loaded library.
void InitialiseUniteDesignation();

// The object drawn nearest to the client point among those the click may name; 0 for none.
void ObjetProche(TFigure& figure, std::int16_t x, std::int16_t y, TNumeroObjet& objet);

// The display (among the eligible ones, when a set is given) whose drawable's rectangle holds
// the point strictly inside, the highest number first; 0 for none.
TNumeroObjet AffichageSous(const TFigure& figure, int x, int y, const TEnsemble* eligibles = nullptr);

// The screen distance from (x, y) to the segment, to the nearer end when the foot of the
// perpendicular falls outside it.
Reel6 DistancePointSegmentEcran(Reel6 x, Reel6 y, Reel6 x1, Reel6 y1, Reel6 x2, Reel6 y2);

}  // namespace trigonel

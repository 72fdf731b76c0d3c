#pragma once

// How a figure's picture is rebuilt and repainted. The picture is built in four stages,
// always in this order: models, occluders, the isolated plane, drawables. The redraw paths
// differ in which stages they rerun before painting; the repaint of a window goes through a
// memory bitmap copied to the window at once, so that it never flickers.

#include <cstdint>

#include "record/figure_record.h"
#include "platform/types.h"

namespace trigonel {

// The four stages, without painting.
void PREPAREDESSIN(TFigure& figure);
// Every model and drawable freed and built again, then the figure repainted.
void REDESSINEBRUTAL(TFigure& figure);

// The drawables of objects 7..count, after the clip rectangles.
void ConstruitDessins(TFigure& figure);
// The same with the clip rectangles as they are.
void ReconstruitDessins(TFigure& figure);
// Nothing for a figure without a window.
void PeintFigureDoubleTampon(TFigure& figure);
// Frees the memory bitmap that the double-buffered paints keep (a figure without a window has none).
void LibereTamponPeinture(TFigure& figure);
void RepeintFigure(TFigure& figure);
// The occluders and the drawables from the models as they are (after a style change).
void RedessineDepuisModeles(TFigure& figure);
// After a drag or a piloting step: the models of the moving objects, then as few drawables as
// the change allows.
void RedessineObjetsModifies(TFigure& figure);

// Moves a display inside the display zone, its top left at (x, y).
void RedimensionneAffichage(TFigure& figure, TNumeroObjet affichage, std::int16_t x, std::int16_t y);
// At least 3, at most the client height less 5.
void FixeHauteurZoneAffichages(TFigure& figure, std::int16_t hauteur);

// The sides of the image double frame.
inline constexpr std::uint8_t kCoteHaut = 1;
inline constexpr std::uint8_t kCoteGauche = 2;
inline constexpr std::uint8_t kCoteBas = 3;
inline constexpr std::uint8_t kCoteDroit = 4;
// Moves one side to the mouse position; a frame left narrower than 20 pixels is refused.
void DeplaceCoteCadreImage(TFigure& figure, std::int16_t x, std::int16_t y, std::uint8_t cote);

}  // namespace trigonel

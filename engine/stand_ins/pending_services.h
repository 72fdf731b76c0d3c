#pragma once

// Services that the figure-text lines call in the drawing, window, deletion and naming
// units. Those units are not in the engine yet; pending_services.cpp holds a
// stand-in for each, doing what can be done without its unit (state fields, values,
// recomputation, models) and nothing that needs it (occluders, drawables, painting, the
// figure menu). Each stand-in goes away when its unit defines the service.

#include <array>
#include <cstdint>
#include <span>

#include "record/reel.h"
#include "record/figure_record.h"
#include "platform/types.h"
#include "trigonel/trigonel.h"

namespace trigonel {

// Drawing.
bool TourneVueEtRepeint(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle);
// Turns the view by the angle about the axis and repaints. Until the view is computed from its
// rotations, the stand-in turns the depth and view directions and the screen rows themselves,
// taking the axis in figure coordinates.
void TourneVueAutourAxeEcran(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle);
// Stores the present view in the view history.
void EmpileVue(TFigure& figure);
// Switches the drawn state of the frame Rxyz when its option is allowed; false otherwise.
bool BasculeRepereRxyz(TFigure& figure);
void FixeRotationsEtExporte(TFigure& figure, Reel6 verticale, Reel6 horizontale, Reel6 frontale);

// Views. The stand-ins keep no view history: a history step finds nothing.
// False for a zero angle; else the view turns about the figure's axis and is stored.
bool TourneVueEtMemorise(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle);
void FixeVueEtEmpile(TFigure& figure, Reel6 verticale, Reel6 horizontale, Reel6 frontale);
bool VuePrecedente(TFigure& figure);
bool VueSuivante(TFigure& figure);
// Shifts the view origin by pixels; false when framing is locked or the origin would leave
// the window.
bool DeplaceOrigine(TFigure& figure, Reel6 dx, Reel6 dy);
// Multiplies the length unit; false in a trace mode or when framing is locked.
bool ChangeEchelleVue(TFigure& figure, Reel6 facteur);
// F4: the point names shown or hidden when the option is allowed; false otherwise.
bool BasculeNomsPoints(TFigure& figure);
// F5: point labels moved apart. The stand-in has no labels to move.
bool SepareNomsPoints(TFigure& figure);
// The window's new client size taken as the frame and the view recomputed; no repaint.
void RecalculeApresNouveauCadre(TFigure& figure);

// Composes the view's rotation with a turn about the axis, given in screen axes (depth,
// right, up), and recomputes the view; no repaint.
void TourneVue(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle);
// Gives the figure's rotations to the other open figures that import them. The stand-in
// gives them to none.
void ExporteRotations(TFigure& figure);

inline constexpr unsigned kOptionRepereRxyz = 128;

}  // namespace trigonel

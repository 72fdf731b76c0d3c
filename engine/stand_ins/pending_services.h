#pragma once

// Services that the figure-text lines call in the drawing, window, deletion and naming
// units. Those units are not in the engine yet; pending_services.cpp holds a
// stand-in for each, doing what can be done without its unit (state fields, values,
// recomputation) and nothing that needs it (models, painting, the figure menu). Each
// stand-in goes away when its unit defines the service.

#include <array>
#include <cstdint>
#include <span>

#include "record/reel.h"
#include "record/figure_record.h"
#include "platform/types.h"
#include "trigonel/trigonel.h"

namespace trigonel {

// Drawing.
void REDESSINEBRUTAL(TFigure& figure);
bool TourneVueEtRepeint(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle);
// Turns the view by the angle about the axis and repaints. Until the view is computed from its
// rotations, the stand-in turns the depth and view directions and the screen rows themselves,
// taking the axis in figure coordinates.
void TourneVueAutourAxeEcran(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle);
// Stores the present view in the view history.
void EmpileVue(TFigure& figure);
// Rebuilds the drawables from the existing models and repaints.
void RedessineDepuisModeles(TFigure& figure);
// Switches the drawn state of the frame Rxyz when its option is allowed; false otherwise.
bool BasculeRepereRxyz(TFigure& figure);
void DemarreModeTrace(TFigure& figure);
void DemarreModeTraceALaDemande(TFigure& figure);
void QuitteModesTrace(TFigure& figure);
void FixeRotationsEtExporte(TFigure& figure, Reel6 verticale, Reel6 horizontale, Reel6 frontale);
void IsolePlanDansModeles(TFigure& figure);
void PREPAREDESSIN(TFigure& figure);
void PeintFigureDoubleTampon(TFigure& figure);
void ConstruitDessinObjet(TFigure& figure, TNumeroObjet n);
// Rebuilds one object's drawing model and raises occultantsChanges when the model of an
// occluding solid changed. The stand-in builds nothing and raises nothing.
void ConstruitModeleObjet(TFigure& figure, TNumeroObjet n);
// Puts a metafile picture of the figure on the clipboard, at the adjusted copy's size when
// asked. The stand-in copies nothing.
void COPIEFIGURE(TFigure* figure, bool ajustee);
// Stores the values of the free objects of the set, in set order, then recomputes their
// dependants (and redraws when asked).
void EcritParametresLibres(TFigure& figure, const TEnsemble& objets, std::span<const Reel6> valeurs, bool redessine);
// The parameter values of the free objects of the set in that same order, at most 39, and
// their number.
void LitParametresLibres(const TFigure& figure, const TEnsemble& objets, std::span<Reel6> valeurs,
                         std::uint8_t& nombre);
// Closes the set over its dependants, recomputes them in ascending order and marks the
// figure modified; until the drawing models exist, nothing is redrawn.
void MetAJourApresDeplacement(TFigure& figure, TEnsemble objets);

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
void BasculeTraitsEpais(TFigure& figure);
// The window's new client size taken as the frame and the view recomputed; no repaint.
void RecalculeApresNouveauCadre(TFigure& figure);
// The traced bit on the objects of the trace selection.
void MarqueObjetsTraces(TFigure& figure);
// After a piloting step: the changed objects redrawn, the figure marked modified.
void RedessineObjetsModifies(TFigure& figure);
// The hourglass around a long operation.
void SABLIER(platform::Hwnd fenetre);
void FINSABLIER(platform::Hwnd fenetre);

// Composes the view's rotation with a turn about the axis, given in screen axes (depth,
// right, up), and recomputes the view; no repaint.
void TourneVue(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle);
// Gives the figure's rotations to the other open figures that import them. The stand-in
// gives them to none.
void ExporteRotations(TFigure& figure);

// Display zone and image frame.
// Moves the display's drawable to (x, y), within [2, width - display width] and
// [1, zone height - display height]; the figure is marked modified when it moved.
void RedimensionneAffichage(TFigure& figure, TNumeroObjet affichage, std::int16_t x, std::int16_t y);
// The display-zone height, within 3 .. client height - 5; marked modified when it changed.
void FixeHauteurZoneAffichages(TFigure& figure, std::int16_t hauteur);
// One side (1 top, 2 left, 3 bottom, 4 right) of the image frame to the mouse, kept 2 pixels
// inside the window; a frame left narrower or lower than 20 pixels is refused.
void DeplaceCoteCadreImage(TFigure& figure, std::int16_t x, std::int16_t y, std::uint8_t cote);

// Figure window: the command objects.
inline constexpr unsigned kOptionRepereRxyz = 128;
void ExecuteCommande(TFigure& figure, TNumeroObjet n);
bool EXECUTECOMMANDESFIGURE(TFigure& figure, std::uint8_t touche);
// One tick of a repetition: true when the timer is a repetition command's. The stand-in
// runs none of its commands.
bool TraiteTimerObjet(TFigure& figure, unsigned minuterie);

}  // namespace trigonel

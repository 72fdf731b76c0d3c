#pragma once

// Changes of a figure's view: rotations (and their export to the figures that import them),
// the history of the views the user chose, the shift of the origin, the zoom, a new window
// size, and the toggles and placing of point names. Each change recomputes the view and
// rebuilds what it invalidates: a rotation keeps the models, a zoom rebuilds everything.

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/numbers.h"
#include "record/figure_record.h"
#include "platform/types.h"
#include "trigonel/trigonel.h"

namespace trigonel {

inline constexpr std::size_t kVuesMemoriseesMax = 1000;
// Dropped at once when a full history takes one more view.
inline constexpr std::size_t kVuesOubliees = 100;

// The stored rotations; view k (1..nombre) is vues[k - 1]. courante is the view shown after a
// step back or forth, else the newest; 0 only while the history is empty.
struct TViewHistory {
  std::uint16_t courante = 0;
  std::uint16_t nombre = 0;
  std::array<std::array<Reel6, 3>, kVuesMemoriseesMax> vues{};
};

// Sets the rotations (radians), rebuilds the drawables from the models and repaints.
void FixeRotations(TFigure& figure, Reel6 verticale, Reel6 horizontale, Reel6 frontale);
// Gives the figure's rotations to every other open figure that imports them, when it
// exports; those figures do not pass them on.
void ExporteRotations(const TFigure& figure);
void FixeRotationsEtExporte(TFigure& figure, Reel6 verticale, Reel6 horizontale, Reel6 frontale);
// A standard, initial or stored view, kept in the history.
void FixeVueEtEmpile(TFigure& figure, Reel6 verticale, Reel6 horizontale, Reel6 frontale);

// Composes the view with the rotation of the angle about an axis of the screen frame (x the
// depth towards the viewer, y the screen's right, z its up), and rebuilds the drawables from
// the models; no repaint.
void TourneVue(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle);
// The same, repainted, marked modified and exported; always true.
bool TourneVueEtRepeint(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle);
// False, and nothing changed, for a zero angle; else the turn is also stored as a view.
bool TourneVueEtMemorise(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle);
// The figure turns about an axis of its own: the axis is carried into the screen frame through
// the present view first.
void TourneVueAutourAxeEcran(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle);

// An empty history in place of the present one.
void AlloueHistoriqueVues(TFigure& figure);
// The present rotations become the newest view; the views after the current one are
// forgotten, and a full history first drops its oldest 100.
void EmpileVue(TFigure& figure);
// F11 and F12: false at either end of the history, or without one.
bool VuePrecedente(TFigure& figure);
bool VueSuivante(TFigure& figure);

// Shifts the origin by pixels; false when framing is locked or the origin would leave the
// window.
bool DeplaceOrigine(TFigure& figure, Reel6 dx, Reel6 dy);
// Multiplies the length unit; false in a trace mode or when framing is locked.
bool ChangeEchelleVue(TFigure& figure, Reel6 facteur);
// The view and the curves recomputed, then everything rebuilt and repainted.
void RecalculeVueEtRedessine(TFigure& figure);
// The window's new client size, then models, occluders and drawables; no repaint. In "Mode
// trace" the models are kept, so that a resize adds nothing to the traces.
void RecalculeApresNouveauCadre(TFigure& figure);

// F4 and F6: false when the option is not allowed.
bool BasculeNomsPoints(TFigure& figure);
bool BasculeRepereRxyz(TFigure& figure);
// F5: moves point labels so that they do not overlap, earlier points first; false when the
// option is not allowed, names are hidden, a trace mode is on or no label was placed.
bool SepareNomsPoints(TFigure& figure);

}  // namespace trigonel

#pragma once

// The mouse in a figure window: a gesture runs from a button press to its release. A left
// press grabs a free object, moves a side of the image frame, the display-zone separator or
// a display; a right press turns the view, or pans it with Shift or Ctrl held. While a
// gesture runs the figure window holds the capture and shows the gesture's cursor.

#include <cstdint>

#include "record/figure_record.h"
#include "trigonel/trigonel.h"

namespace trigonel {

struct TMouseState;

// The engine's mouse state, one for all figures.
struct TEtatSouris {
  // A display is being moved, and its number.
  bool AffichageDeplace = false;
  TNumeroObjet NumeroAffichageDeplace = 0;
};
TEtatSouris& Souris();

// The handlers of WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_RBUTTONDOWN; WM_RBUTTONUP
// ends whatever gesture runs.
void TraiteAppuiGauche(TFigure& figure, TMessageFenetre& message);
void TraiteMouvementSouris(TFigure& figure, TMessageFenetre& message);
void TraiteRelacheGauche(TFigure& figure, TMessageFenetre& message);
void TraiteAppuiDroit(TFigure& figure, TMessageFenetre& message);
void LibereEtatSouris(TFigure& figure);

// A new gesture record (ending the previous one): its cursors loaded, the pilot of before
// remembered, the mouse captured.
TMouseState& CreeEtatSouris(TFigure& figure);
bool GesteSourisEnCours(const TFigure& figure);

// One step of a view rotation from the last point (px, py) to the mouse (mx, my) in a drawing
// area of that size: the axis in screen axes (depth, right, up) and the angle in radians. With
// the face plane held facing the viewer the turn is about the depth, from the view origin
// (ox, oy). False when the mouse moved less than one pixel.
struct TRotationSouris {
  Reel6 x = 0;
  Reel6 y = 0;
  Reel6 z = 0;
  Reel6 angle = 0;
};
bool CalculeRotationSouris(Reel6 px, Reel6 py, Reel6 mx, Reel6 my, Reel6 largeur, Reel6 hauteur, bool planDeFace,
                           Reel6 ox, Reel6 oy, TRotationSouris& rotation);

}  // namespace trigonel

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
void IsolePlanDansModeles(TFigure& figure);
// Marks the object's model as lying in the isolated plane or not. The stand-in marks nothing.
void IsolePlanDansModele(TFigure& figure, TNumeroObjet n);
// Follows the isolated plane's defining objects and raises the isolation-redo flag when the
// plane moved. The stand-in only clears that flag.
void ActualisePlanIsole(TFigure& figure);
void ConstruitDessinObjet(TFigure& figure, TNumeroObjet n);
// The screen forms of every recorded trace element, and of the newest of each trace. The
// stand-ins project nothing.
void ProjetteTraces(TFigure& figure);
void ProjetteDernieresTraces(TFigure& figure);

// Figure window: the mouse. The stand-ins start no gesture.
void TraiteAppuiGauche(TFigure& figure, TMessageFenetre& message);
void TraiteMouvementSouris(TFigure& figure, TMessageFenetre& message);
void TraiteRelacheGauche(TFigure& figure, TMessageFenetre& message);
void TraiteAppuiDroit(TFigure& figure, TMessageFenetre& message);
void LibereEtatSouris(TFigure& figure);
bool GesteSourisEnCours(const TFigure& figure);

// Figure window: the command objects.
void ExecuteCommande(TFigure& figure, TNumeroObjet n);
bool EXECUTECOMMANDESFIGURE(TFigure& figure, std::uint8_t touche);
// One tick of a repetition: true when the timer is a repetition command's. The stand-in
// runs none of its commands.
bool TraiteTimerObjet(TFigure& figure, unsigned minuterie);

}  // namespace trigonel

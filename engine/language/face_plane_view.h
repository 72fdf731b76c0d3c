#pragma once

// Turning the view towards a plane, in equal steps paced by the figure's clock period, and
// the isolation of a plane, so that only what lies in it is drawn.

#include <cstdint>
#include <string_view>

#include "record/reel.h"
#include "language/figure_commands.h"
#include "record/figure_record.h"

namespace trigonel {

inline constexpr std::uint16_t kPlanNonValide = 476;
inline constexpr std::uint8_t kEtapesPlanFaceMax = 50;

// Turns the view so that the direction (x, y, z) faces the viewer, in `etapes` equal steps,
// each followed by a wait of one clock period on the platform clock.
void TourneVueVersNormale(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, std::uint8_t etapes);

// Waits until the time of day is later than the previous step's time plus the clock period,
// or earlier than it (midnight passed); the time read last becomes the previous step's time,
// in milliseconds since midnight.
void AttendFinPas(const TFigure& figure, std::uint32_t& precedent);

// Turns the face plane towards the viewer in etapesPlanFace steps and stores the new view.
// A face plane that no longer defines a plane leaves the view as it is.
void MetPlanDeFace(TFigure& figure);

// The plane (a plane object or three points), ';', the step count 1..50. False, with the
// error shown and the error line set, when refused. From the dialog (level 4) the turn is
// left to the figure window.
bool ChoisitPlanDeFace(TFigure& figure, std::uint8_t niveau, std::string_view donnees, std::uint8_t& ligneErreur);

// An optional face flag ('0;' or '1;'), then the plane. False, with the error shown and the
// error line set, when refused.
bool IsolePlan(TFigure& figure, std::uint8_t niveau, std::string_view donnees, std::uint8_t& ligneErreur);

}  // namespace trigonel

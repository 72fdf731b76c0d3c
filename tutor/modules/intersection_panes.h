#pragma once

#include "common/numbers.h"
#include "platform/types.h"

// The panes, hint zone and pages of the intersections module. Each pane function draws into
// the pane's device context in the exercise window's coordinates and returns the pane's
// rectangle; the module records them and sets its own fields and menu items.
namespace velmaris {
struct TPageSet;
}

namespace velmaris::intersections {

// Pane 2: the three statement lines of the situation in a rounded frame.
platform::Rect DessineEnonce(platform::Hdc dc, int situation);
// Pane 3: the instructions, whose red words zone 1 covers.
platform::Rect DessineConsignes(platform::Hdc dc);
// Pane 4: the reminder to press SUITE.
platform::Rect DessineRappelSuite(platform::Hdc dc);
// Pane 5: the description of the activity, at the first visit.
platform::Rect DessineDescription(platform::Hdc dc);
// Pane 6, after an exact answer. varianteAcceptee: the answer check accepted the variant of
// situations 13 and 32, and the lines on the roof theorem are left out. The situations whose
// figure has no free point draw two lines only and have an empty rectangle.
platform::Rect DessineApresSucces(platform::Hdc dc, int situation, bool varianteAcceptee);

// Zone 1, the hint on naming: its hot rectangle, its popup's rectangle and the popup's picture
// (in the popup's coordinates).
platform::Rect RectangleSensibleZone();
platform::Rect RectangleSurgissantZone();
void DessineZone(platform::Hdc dc);

// The rules page of the situation (0: none chosen, the page stays empty); the page's top row
// becomes 0.
void DessineRegleSituation(int situation, platform::Hdc dc, common::Reel6& hautPage);
// The help page of the situation; the page's top row becomes 0.
void DessinePageAide(int situation, platform::Hdc dc, common::Reel6& hautPage);
// The page sets of the rules and help windows with their page recorded.
void RemplitJeuPagesRegle(TPageSet& jeu, int situation);
void RemplitJeuPagesAide(TPageSet& jeu, int situation);

}  // namespace velmaris::intersections

#pragma once

#include "common/numbers.h"
#include "platform/types.h"

// The panes, hint zones and pages of the other-constructions module. Each pane function draws
// into the pane's device context in the exercise window's coordinates and returns the pane's
// rectangle; the module records them and sets its own fields, zones and menu items.
namespace velmaris {
struct TPageSet;
}

namespace velmaris::autres_constructions {

// Pane 2: the three statement lines of the situation in a rounded frame; the module builds
// the situation's zone 2, 3 or 4 with it.
platform::Rect DessineEnonce(platform::Hdc dc, int situation);
// Pane 3: the instructions; the module builds zone 1 with it for situations 1..5 and 15.
platform::Rect DessineConsignes(platform::Hdc dc);
// Pane 4: the reminder to press SUITE.
platform::Rect DessineRappelSuite(platform::Hdc dc);
// Pane 5: the description of the activity, at the first visit.
platform::Rect DessineDescription(platform::Hdc dc);
// Pane 6, after an exact answer: which points are free again and how to move them.
platform::Rect DessineApresSucces(platform::Hdc dc, int situation);

// Hint zones 1..4: the hot rectangle, the popup's rectangle and the popup's picture (in the
// popup's coordinates); empty rectangles and nothing drawn for another number.
platform::Rect RectangleSensibleZone(int zone);
platform::Rect RectangleSurgissantZone(int zone);
void DessineZone(platform::Hdc dc, int zone);

// The rules page of the situation (another value: the page stays empty); the page's top row
// becomes 0.
void DessineRegleSituation(int situation, platform::Hdc dc, common::Reel6& hautPage);
// The help page of the situation; the page's top row becomes 0.
void DessinePageAide(int situation, platform::Hdc dc, common::Reel6& hautPage);
// The page sets of the rules and help windows with their page recorded.
void RemplitJeuPagesRegle(TPageSet& jeu, int situation);
void RemplitJeuPagesAide(TPageSet& jeu, int situation);

}  // namespace velmaris::autres_constructions

#pragma once

#include <functional>

#include "common/numbers.h"
#include "platform/types.h"

// The one-page sets of the modules' help, rules and write-up windows.
namespace velmaris {

struct TPageSet;

// Draws a page into its metafile and sets the page's top row.
using DessinePage = std::function<void(platform::Hdc dc, common::Reel6& hautPage)>;

// A help page: under the statement, 80 cells wide and 10 lines high, in a scrolling view.
void RemplitJeuPagesAide(TPageSet& jeu, const DessinePage& dessine);
// A rules or write-up page: 70 cells wide and 22 lines high, no scrolling.
void RemplitJeuPagesRegle(TPageSet& jeu, const DessinePage& dessine);

}  // namespace velmaris

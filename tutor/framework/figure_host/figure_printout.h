#pragma once

#include <string>
#include <string_view>

#include "framework/base/printing.h"

namespace velmaris {

class TFigureHostWindow;

// The printout of a figure window: the window paints its figure into the printer's context,
// stretched so that its client area fills the printable page in both directions.
class TFigurePrintout : public TPrintout {
 public:
  // title: the figure's file name; an empty one prints under " ". Cut to 30 characters.
  TFigurePrintout(std::string_view titre, TFigureHostWindow& fenetre);

  void ChangeTitreImpression(std::string_view titre);

  bool HasNextPage(int page) override { return page == 1; }
  void PrintPage(int page) override;

  TFigureHostWindow& Fenetre;
  // The page is mapped onto the window's client area.
  bool Echelle = true;
};

}  // namespace velmaris

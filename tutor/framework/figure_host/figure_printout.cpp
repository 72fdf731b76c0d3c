/*
 * Has the engine repaint a figure into the printer's context. PrintPage maps the page onto the
 * window's client pixels, so the engine draws with its screen coordinates.
 */
#include "framework/figure_host/figure_printout.h"

#include "framework/figure_host/figure_host_window.h"
#include "platform/gdi.h"
#include "platform/window.h"
#include "trigonel/trigonel.h"

namespace velmaris {
namespace {

constexpr std::size_t kTitreMax = 30;

std::string TitreImpression(std::string_view titre) {
  if (titre.empty()) return " ";
  return std::string(titre.substr(0, std::min(titre.size(), kTitreMax)));
}

}  // namespace

TFigurePrintout::TFigurePrintout(std::string_view titre, TFigureHostWindow& fenetre)
    : TPrintout(TitreImpression(titre)), Fenetre(fenetre) {}

void TFigurePrintout::ChangeTitreImpression(std::string_view titre) { Titre = TitreImpression(titre); }

void TFigurePrintout::PrintPage(int) {
  if (!Fenetre.figure || !Dc) return;
  // The saved level lets RestoreDC undo the mapping mode, the extents and the clip together once
  // the figure is drawn.
  const int niveau = platform::SaveDC(Dc);
  if (Echelle) {
    platform::Rect client;
    platform::GetClientRect(Fenetre.hwnd(), &client);
    platform::SetMapMode(Dc, platform::MM_ANISOTROPIC);
    platform::SetViewportExt(Dc, TaillePage.x, TaillePage.y);
    // Each extent is at least 1: a client area of no width or height would otherwise give a zero
    // extent to scale by.
    platform::SetWindowExt(Dc, std::max(1, client.right - client.left), std::max(1, client.bottom - client.top));
    platform::IntersectClipRect(Dc, client.left, client.top, client.right, client.bottom);
  }
  trigonel::REPEINTFIGUREVU(Fenetre.figure, Dc);
  platform::RestoreDC(Dc, niveau);
}

}  // namespace velmaris

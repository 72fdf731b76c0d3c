/*
 * Draws rectangles, segments, filled blocks and a brace on a GDI context. The public functions for
 * rectangles and blocks choose square or rounded corners and pass the work to DrawOutlined or
 * DrawFilled, while the segment and the brace manage their own pen. Coordinates are pixels, except
 * for ACCOLADE, which takes columns and lines and scales them by the current cell size. These
 * routines finish with the stock black pen selected, not the pen they found, and a filled block
 * also replaces the brush description in the shared text state.
 */
#include <array>

#include "common/colours.h"
#include "drawing_helpers.h"
#include "platform/gdi.h"
#include "scribano/scribano.h"
#include "text_state.h"

namespace scribano {
namespace {

// Width and height in pixels of the ellipse that rounds a corner, so the corner radius is 8.
constexpr int kCoinArrondi = 16;

enum class Outline { Square, Rounded };

void DrawOutlined(platform::Hdc dc, double x1, double y1, double x2, double y2,
                  std::uint8_t epaisseur, std::uint8_t couleur, Outline forme) {
  const int modeAvant = platform::SetBkMode(dc, platform::TRANSPARENT);
  const platform::Hpen plume =
      platform::CreatePen(platform::PS_SOLID, epaisseur, common::CouleurRVB(couleur));
  platform::SelectObject(dc, plume);
  // The hollow brush leaves what is already inside the frame visible. It is still selected when
  // the function returns, so a caller that needs another brush must select it again.
  platform::SelectObject(dc, platform::GetStockObject(platform::HOLLOW_BRUSH));
  if (forme == Outline::Rounded)
    platform::RoundRect(dc, Arrondi(x1), Arrondi(y1), Arrondi(x2), Arrondi(y2), kCoinArrondi,
                        kCoinArrondi);
  else
    platform::Rectangle(dc, Arrondi(x1), Arrondi(y1), Arrondi(x2), Arrondi(y2));
  // GDI does not delete a pen that is selected in a context, so the stock pen has to take its
  // place before DeleteObject.
  platform::SelectObject(dc, platform::GetStockObject(platform::BLACK_PEN));
  platform::DeleteObject(plume);
  platform::SetBkMode(dc, modeAvant);
}

void DrawFilled(platform::Hdc dc, double x1, double y1, double x2, double y2,
                std::uint8_t couleur, Outline forme) {
  const platform::ColorRef rgb = common::CouleurRVB(couleur);
  const int modeAvant = platform::SetBkMode(dc, platform::OPAQUE);
  const platform::ColorRef fondAvant = platform::SetBkColor(dc, rgb);
  // This is a reference into the library's shared state: the solid brush written here remains
  // described there after the block is drawn, even though the handle made from it is deleted
  // below.
  BrushDescription& brosse = EtatTexte().brosse;
  brosse = BrushDescription{kBrosseSolide, rgb, 0};
  const platform::Hbrush creee = platform::CreateBrushIndirect(ToLogBrush(brosse));
  // Kept so that the caller's brush can be selected again at the end, which DrawOutlined does not
  // do.
  const platform::Hgdiobj brosseAvant = platform::SelectObject(dc, creee);
  // With the null pen the shape covers its interior only.
  platform::SelectObject(dc, platform::GetStockObject(platform::NULL_PEN));
  if (forme == Outline::Rounded)
    platform::RoundRect(dc, Arrondi(x1), Arrondi(y1), Arrondi(x2), Arrondi(y2), kCoinArrondi,
                        kCoinArrondi);
  else
    platform::Rectangle(dc, Arrondi(x1), Arrondi(y1), Arrondi(x2), Arrondi(y2));
  platform::SelectObject(dc, platform::GetStockObject(platform::BLACK_PEN));
  platform::SetBkMode(dc, modeAvant);
  platform::SetBkColor(dc, fondAvant);
  // The earlier brush must go back before the deletion, since the created one is still in use by
  // the context until then.
  platform::SelectObject(dc, brosseAvant);
  platform::DeleteObject(creee);
}

}  // namespace

void DESSINERECTANGLE(platform::Hdc dc, double x1, double y1, double x2, double y2,
                      std::uint8_t epaisseur, std::uint8_t couleur) {
  DrawOutlined(dc, x1, y1, x2, y2, epaisseur, couleur, Outline::Square);
}

void DESSINEROUNDRECTANGLE(platform::Hdc dc, double x1, double y1, double x2, double y2,
                           std::uint8_t epaisseur, std::uint8_t couleur) {
  DrawOutlined(dc, x1, y1, x2, y2, epaisseur, couleur, Outline::Rounded);
}

// The background mode is left alone here, as a solid pen has no gaps for the background to fill.
void DESSINESEGMENT(platform::Hdc dc, double x1, double y1, double x2, double y2,
                    std::uint8_t epaisseur, std::uint8_t couleur) {
  const platform::Hpen plume =
      platform::CreatePen(platform::PS_SOLID, epaisseur, common::CouleurRVB(couleur));
  platform::SelectObject(dc, plume);
  platform::MoveTo(dc, Arrondi(x1), Arrondi(y1));
  platform::LineTo(dc, Arrondi(x2), Arrondi(y2));
  platform::SelectObject(dc, platform::GetStockObject(platform::BLACK_PEN));
  platform::DeleteObject(plume);
}

void DESSINEPAVE(platform::Hdc dc, double x1, double y1, double x2, double y2,
                 std::uint8_t couleur) {
  DrawFilled(dc, x1, y1, x2, y2, couleur, Outline::Square);
}

void DESSINEROUNDPAVE(platform::Hdc dc, double x1, double y1, double x2, double y2,
                      std::uint8_t couleur) {
  DrawFilled(dc, x1, y1, x2, y2, couleur, Outline::Rounded);
}

void ACCOLADE(platform::Hdc dc, double colonne, double ligne, double hauteur,
              std::uint8_t couleur) {
  // One step is a sixteenth of the brace's height, and it serves across as well as down, so a
  // taller brace is also wider. With lines of 15 pixels and a hauteur of 4, u is 60 / 16 = 3.75
  // pixels, and the middle point, 8 steps down, lies 30 pixels below the top.
  const double u = HAUT() * hauteur / 16.0;
  const double x = LARG() * colonne;
  const double y = HAUT() * ligne;
  // The brace as (steps of u across, steps of u down) from its top-left corner.
  static constexpr std::array<std::array<int, 2>, 11> kForme = {{
      {1, 0}, {0, 2}, {0, 4}, {1, 6}, {1, 7}, {0, 8}, {1, 9}, {1, 10}, {0, 12}, {0, 14}, {1, 16},
  }};
  std::array<platform::Point, kForme.size()> points;
  // Each point is rounded from the exact origin, so rounding errors do not add up along the brace.
  for (std::size_t k = 0; k < kForme.size(); ++k)
    points[k] = platform::Point{Arrondi(x + kForme[k][0] * u), Arrondi(y + kForme[k][1] * u)};
  const int modeAvant = platform::SetBkMode(dc, platform::TRANSPARENT);
  const platform::Hpen plume = platform::CreatePen(platform::PS_SOLID, 1, common::CouleurRVB(couleur));
  platform::SelectObject(dc, plume);
  platform::Polyline(dc, points.data(), static_cast<int>(points.size()));
  platform::SelectObject(dc, platform::GetStockObject(platform::BLACK_PEN));
  platform::DeleteObject(plume);
  platform::SetBkMode(dc, modeAvant);
}

}  // namespace scribano

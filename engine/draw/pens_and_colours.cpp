/*
 * Maps an object's colour to the background and manages the one pen selected in the figure's
 * painting context. Each choice of pen goes through a single routine that selects the new pen and
 * deletes the one it replaces, if that was created here. A flag in the figure records this
 * ownership, and the final restore must run while the same context is still in place, so that the
 * last pen is released.
 */
#include "draw/pens_and_colours.h"

#include "common/colours.h"
#include "draw/drawing_state.h"
#include "platform/gdi.h"
#include "record/object_entries.h"

namespace trigonel {

namespace {

constexpr std::uint8_t kNoir = 0;
constexpr std::uint8_t kBlanc = 15;

int Elargit(const TFigure& figure, int largeur) { return figure.grosCaracteres != 0 ? 2 * largeur : largeur; }

void SelectionnePlume(TFigure& figure, platform::Hpen plume) {
  if (!plume) return;
  // Selection comes before deletion because GDI does not delete a pen that is still selected in a
  // context.
  const platform::Hgdiobj remplacee = platform::SelectObject(figure.dcPeinture, plume);
  if (!remplacee) {
    // No context took it: nothing would ever delete it.
    platform::DeleteObject(plume);
    return;
  }
  // The first pen replaced belongs to the context, not to this code, so it is only deselected;
  // later ones were created here and are deleted.
  if (figure.plumeCreee != 0) platform::DeleteObject(remplacee);
  figure.plumeCreee = 1;
}

void ChoisitPlumeDuStyle(TFigure& figure, const TStyleWord& style, platform::ColorRef couleur) {
  const int type = DonneStylePlume(style) == 1 ? platform::PS_DASH : platform::PS_SOLID;
  const int largeur = Elargit(figure, static_cast<int>(DonneEpaisseurTrait(style)));
  SelectionnePlume(figure, platform::CreatePen(type, largeur, couleur));
}

}  // namespace

platform::ColorRef CouleurObjet(const TFigure& figure, std::uint8_t couleur) {
  if (figure.fondBlanc == 0) {
    // The else matters: without it, black turned to white would be turned back at once.
    if (couleur == kNoir) couleur = kBlanc;
    else if (couleur == kBlanc) couleur = kNoir;
  }
  return common::CouleurRVB(couleur);
}

void ChoisitPlumeStyle(TFigure& figure, const TStyleWord& style, platform::ColorRef couleur) {
  ChoisitPlumeDuStyle(figure, style, couleur);
}

void ChoisitPlumeSurface(TFigure& figure, const TStyleWord& style, platform::ColorRef couleur) {
  ChoisitPlumeDuStyle(figure, style, couleur);
}

void ChoisitPlumePleine(TFigure& figure, std::int16_t largeur, platform::ColorRef couleur) {
  SelectionnePlume(figure, platform::CreatePen(platform::PS_SOLID, Elargit(figure, largeur), couleur));
}

void ChoisitPlumePointillee(platform::ColorRef couleur, TFigure& figure) {
  // While the scale is active the present pen stays selected, and hidden pieces are dashed with it
  // stroke by stroke.
  if (EtatDessin().echelleImpressionActive != 0) return;
  // The width stays 1 even with thick lines, since CreatePen gives a solid line for a wider dotted
  // pen.
  SelectionnePlume(figure, platform::CreatePen(platform::PS_DOT, 1, couleur));
}

void RestaurePlume(TFigure& figure) {
  if (figure.plumeCreee == 0) return;
  figure.plumeCreee = 0;
  // A stock pen takes the place of the created one, which is then free to be deleted; stock
  // objects need no deletion.
  const platform::Hgdiobj remplacee =
      platform::SelectObject(figure.dcPeinture, platform::GetStockObject(platform::BLACK_PEN));
  platform::DeleteObject(remplacee);
}

}  // namespace trigonel

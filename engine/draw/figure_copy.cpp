// The copy of a figure to the clipboard: the figure recorded into a metafile picture whose
// extents, in hundredths of a millimetre, give it its size in other programs.

#include "compute/numeric_helpers.h"
#include "draw/drawable_table.h"
#include "draw/drawing_rectangles.h"
#include "draw/drawing_state.h"
#include "draw/figure_painting.h"
#include "record/engine_messages.h"
#include "record/message_parameters.h"
#include "common/numbers.h"
#include "platform/clipboard.h"
#include "platform/gdi.h"
#include "platform/metafile.h"
#include "platform/paint.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

constexpr Reel6 kCentiemesParPouce = 2540.0;
constexpr std::uint16_t kValeurIncorrecte = 624;

int Arrondi(Reel6 v) { return static_cast<int>(Round(v)); }

}  // namespace

// Measures the image in pixels, derives the scale from the wanted size, records the painting into
// a metafile, then restores the window rectangles. With ajustee 0 the picture keeps its screen
// size.
void COPIEFIGURE(TFigure* figure, std::uint8_t ajustee) {
  if (figure == nullptr || !figure->tableDessins) return;
  TFigure& f = *figure;
  const Reel6 mm = f.mmCopie;
  // A second character 'U' makes mm the length of one figure unit; otherwise it is the width of
  // the whole picture.
  const bool unite = f.parametresCopie.texte().size() > 1 && f.parametresCopie.texte()[1] == 'U';
  if (ajustee != 0 && mm <= 0) {
    // The copy dialog lets a size of 0 or less through: it would give no picture at all.
    ParametreMessage1.affecte(common::ChaineDeReel(mm));
    AfficheMessageErreur(kValeurIncorrecte);
    return;
  }

  const platform::Hdc ecran = platform::GetDC(platform::Hwnd{});
  const int ppp = platform::GetDeviceCaps(ecran, platform::LOGPIXELSX);
  platform::ReleaseDC(platform::Hwnd{}, ecran);
  // Hundredths of a millimetre per pixel: 2540 / 96 is about 26.46.
  const Reel6 k = kCentiemesParPouce / (ppp > 0 ? ppp : 96);

  if (!platform::OpenClipboard(f.fenetre)) return;
  platform::EmptyClipboard();

  TEtatDessin& etat = EtatDessin();
  const platform::Hdc dc = platform::CreateMetaFile();
  f.dcPeinture = dc;
  platform::SetMapMode(dc, platform::MM_ANISOTROPIC);
  // Must precede CalculeCadreImage, which applies the double frame only while printing or copying;
  // the width it finds is needed for the scale below.
  f.copieEnCours = 1;
  CalculeCadreImage(f);
  platform::SelectObject(dc, platform::GetStockObject(platform::DEVICE_DEFAULT_FONT));
  etat.echelleImpressionActive = 1;

  const Reel6 largeur = etat.largeurImage;
  const Reel6 hauteur = etat.hauteurImage;
  const Reel6 ppu = f.vue.pixelsParUnite;
  Reel6 s = 1.0;
  // For 800 pixels at 96 dots an inch and mm 100, s = 10000 / (800 * 26.46), about 0.472, so the
  // window is 378 logical units wide.
  if (ajustee != 0) s = unite ? (mm * 100) / (ppu * k) : (mm * 100) / (largeur * k);
  etat.echelleImpression = s;
  CalculeRectanglesDessin(f);
  f.monochrome = f.parametresCopie.texte().substr(0, 1) == "N" ? 1 : 0;
  platform::SetWindowOrg(dc, Arrondi(etat.gaucheImage * s), Arrondi(etat.hautImage * s));
  platform::SetWindowExt(dc, Arrondi(largeur * s), Arrondi(hauteur * s));

  PeintFigure(f);

  etat.echelleImpressionActive = 0;
  // With the flag cleared, the zones return to window pixels; the double frame may still apply, as
  // copieEnCours is reset only afterwards.
  CalculeRectanglesDessin(f);
  f.copieEnCours = 0;
  f.monochrome = 0;

  platform::MetaFilePict image;
  image.mm = platform::MM_ANISOTROPIC;
  if (ajustee == 0) {
    image.x_ext = ArronditBorne(largeur * k);
    image.y_ext = ArronditBorne(hauteur * k);
  } else if (unite) {
    // 800 pixels at 40 pixels a unit are 20 units; with mm 10 the extent is 20000, or 200 mm.
    image.x_ext = ArronditBorne(largeur * mm * 100 / ppu);
    image.y_ext = ArronditBorne(hauteur * mm * 100 / ppu);
  } else {
    image.x_ext = ArronditBorne(mm * 100);
    image.y_ext = ArronditBorne(hauteur / largeur * mm * 100);
  }
  image.metafile = platform::CloseMetaFile(dc);
  f.dcPeinture = platform::Hdc{};
  platform::SetClipboardMetaFilePict(image);
  platform::CloseClipboard();
  // Now that copieEnCours is 0, this brings back the full window frame for screen painting.
  CalculeRectanglesDessin(f);
}

}  // namespace trigonel

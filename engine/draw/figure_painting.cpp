/*
 * Paints a whole figure into the device context it holds, back to front: background, displays,
 * traces, lines and surfaces, points, then frame and separator. PeintFigure forces the display
 * zone height and the background for the length of one paint and puts both back at its end. The
 * print scale lives in the shared drawing state: PrepareImpression sets it for a paint,
 * CalculeEchelleImpression for the check of the displays that PBAVECAFFICHAGES makes before a
 * print. REPEINTFIGUREVU lends the figure a context for a single paint.
 */
#include "draw/figure_painting.h"

#include <array>

#include "compute/numeric_helpers.h"
#include "draw/drawable_painters.h"
#include "draw/drawable_table.h"
#include "draw/drawing_rectangles.h"
#include "draw/pens_and_colours.h"
#include "draw/trace_painting.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"
#include "platform/gdi.h"
#include "scribano/scribano.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

constexpr std::uint8_t kNoir = 0;
constexpr std::uint8_t kBlanc = 15;
// Displays past the fiftieth are left out of the check, whose array has this fixed size.
constexpr std::size_t kAffichagesVerifiesMax = 50;
// The printed image's margin, a fraction of the page.
constexpr Reel6 kMargeImpression = 0.05;
// Device pixels a logical unit of a print.
constexpr Reel6 kPixelsParUniteImpression = 3.0;

bool EstAffichageDessine(const TFigure& f, unsigned n) {
  const TObjectEntry& e = f.EntreesObjets[n];
  return e.genre == genres::kAffichage && EstDessine(e.style);
}

int Arrondi(Reel6 v) { return static_cast<int>(Round(v)); }

// Pixels of the device per millimetre, and the millimetres of one screen pixel or one unit.
Reel6 EchellePage(int horzres, int horzsize, const TFigure& f, Reel6 largeurReference) {
  const Reel6 mm = f.mmImpression;
  // The size is tested before the second character is read, so a shorter text falls back to the
  // reference width.
  const bool unite = f.parametresImpression.texte().size() > 1 && f.parametresImpression.texte()[1] == 'U';
  // With 4800 pixels over 200 mm there are 24 pixels per mm; an image 600 pixels wide to be
  // printed at 150 mm gives 0.25 mm per screen pixel, so the scale is 24 * 0.25 / 3 = 2. The 600
  // pixels then become 1200 units, or 3600 device pixels, which is 150 mm.
  const Reel6 pixelsParMm = static_cast<Reel6>(horzres) / static_cast<Reel6>(horzsize);
  return pixelsParMm * (mm / (unite ? f.vue.pixelsParUnite : largeurReference)) / kPixelsParUniteImpression;
}

// Only the white branch applies the scale s, since PeintFigure forces the white background for a
// print.
void PeintFond(platform::Hdc dc, bool blanc, Reel6 y, Reel6 largeur, Reel6 hauteur, Reel6 s) {
  if (blanc) scribano::DESSINEPAVE(dc, 0, y, (largeur + 1) * s, (hauteur + 1) * s, kBlanc);
  else scribano::DESSINEPAVE(dc, 0, y, largeur + 1, hauteur + 1, kNoir);
}

}  // namespace

bool ExisteAffichageDessine(const TFigure& figure) {
  for (unsigned n = kPremierObjetDessine; n <= figure.nbObjets; ++n)
    if (EstAffichageDessine(figure, n)) return true;
  return false;
}

void PeintFigure(TFigure& figure) {
  TFigure& f = figure;
  const platform::Hdc dc = f.dcPeinture;
  // This return comes before any field is changed, so nothing needs restoring.
  if (!dc || !f.tableDessins) return;
  platform::SetBkMode(dc, platform::TRANSPARENT);
  TEtatDessin& etat = EtatDessin();

  // Both are overwritten below: the zone drops to 0 when no display is drawn, and a copy or a
  // print forces white.
  const std::int16_t zoneGardee = f.hauteurAffichages;
  const std::uint8_t fondGarde = f.fondBlanc;
  if (!ExisteAffichageDessine(f)) f.hauteurAffichages = 0;
  // While the history is active, objects created after its current step are not painted.
  const unsigned dernier = f.historiqueActif != 0 ? f.etapeHistorique : f.nbObjets;
  if (f.copieEnCours != 0) f.fondBlanc = 1;
  const bool impression = f.impressionEnCours != 0;
  if (impression) {
    f.fondBlanc = 1;
    // A zone of 1 to 4 counts as none in a print: z becomes 0, and neither displays nor separator
    // are painted.
    if (f.hauteurAffichages >= 1 && f.hauteurAffichages <= 4) f.hauteurAffichages = 0;
    etat.echelleImpressionActive = 1;
    PrepareImpression(f);
    CalculeRectanglesDessin(f);
    // On an empty text substr(0, 1) gives an empty text instead of failing, and monochrome is then
    // 0.
    f.monochrome = f.parametresImpression.texte().substr(0, 1) == "N" ? 1 : 0;
  }
  // PBAVECAFFICHAGES leaves its scale behind with the active flag cleared, so the scale goes back
  // to 1 before anything is drawn.
  if (etat.echelleImpressionActive == 0) etat.echelleImpression = 1.0;
  etat.rectangleCoupure = f.tableDessins->cadreImage;

  // The background of this paint, which the separator takes again at the end.
  const bool blanc = f.fondBlanc != 0;
  const Reel6 s = etat.echelleImpression;
  const Reel6 w = f.largeurLogique;
  const Reel6 h = f.hauteurLogique;
  const std::int16_t z = f.hauteurAffichages;
  PeintFond(dc, blanc, 0, w, h, s);

  // Displays come first so that the second fill, from z - 1 down, wipes their overflow without
  // erasing traces or objects, which are painted later.
  if (z > 0) {
    for (unsigned n = kPremierObjetUtilisateur; n <= dernier; ++n)
      if (f.EntreesObjets[n].genre == genres::kAffichage && DessinObjet(f, static_cast<TNumeroObjet>(n)) != nullptr)
        PeintDessinObjet(f, static_cast<TNumeroObjet>(n));
    // Displays running past their zone are cut off.
    PeintFond(dc, blanc, z - 1, w, h, s);
  }
  scribano::SETFONTTAILLEETTYPE(0, 0);

  // Traces go under the current objects, so an object stays visible over its own trail.
  if (f.tableTraces) PeintTraces(f);
  for (unsigned n = kPremierObjetDessine; n <= dernier; ++n) {
    const std::uint8_t genre = f.EntreesObjets[n].genre;
    if (genre != genres::kPoint && genre != genres::kAffichage && DessinObjet(f, static_cast<TNumeroObjet>(n)) != nullptr)
      PeintDessinObjet(f, static_cast<TNumeroObjet>(n));
  }
  // Points last, above every line and surface.
  for (unsigned n = kPremierObjetDessine; n <= dernier; ++n)
    if (f.EntreesObjets[n].genre == genres::kPoint && DessinObjet(f, static_cast<TNumeroObjet>(n)) != nullptr)
      PeintDessinObjet(f, static_cast<TNumeroObjet>(n));

  RestaurePlume(f);
  etat.rectangleCoupure = f.tableDessins->cadreImage;
  // The handle is cleared only if DeleteObject succeeds; otherwise it is kept for the second
  // attempt after the frame, which clears it whatever the answer.
  if (f.objetGdiPeinture && platform::DeleteObject(f.objetGdiPeinture)) f.objetGdiPeinture = platform::Hgdiobj{};

  if (f.copieEnCours == 0 && !impression && f.doubleCadreActif != 0) {
    // With the null brush GDI draws outlines without filling them, so the frame leaves the
    // painting visible.
    platform::SelectObject(dc, platform::GetStockObject(platform::NULL_BRUSH));
    platform::SelectObject(dc, platform::GetStockObject(blanc ? platform::BLACK_PEN : platform::WHITE_PEN));
    PeintCadreImage(f);
  }
  if (f.objetGdiPeinture) {
    platform::DeleteObject(f.objetGdiPeinture);
    f.objetGdiPeinture = platform::Hgdiobj{};
  }

  // The flags are cleared here so that the next paint is an ordinary one; the local impression
  // still tells the last step that this was a print.
  if (impression) {
    const TRectangle& r = f.tableDessins->cadreImage;
    scribano::DESSINERECTANGLE(dc, r.gauche, r.haut, r.droite, r.bas, 1, kNoir);
    f.monochrome = 0;
    f.impressionEnCours = 0;
    etat.echelleImpressionActive = 0;
  }
  RestaurePlume(f);

  // The separator is a band in the background colour with a line on each edge: z = 40 gives lines
  // at y = 39 and y = 41.
  if (z > 0) {
    const std::uint8_t trait = blanc ? kNoir : kBlanc;
    if (blanc) {
      scribano::DESSINEPAVE(dc, 0, z - 1, (w + 1) * s, z + 1, kBlanc);
      scribano::DESSINESEGMENT(dc, 0, z - 1, w * s, z - 1, 1, trait);
      scribano::DESSINESEGMENT(dc, 0, z + 1, w * s, z + 1, 1, trait);
    } else {
      scribano::DESSINEPAVE(dc, 0, z - 1, w + 1, z + 1, kNoir);
      scribano::DESSINESEGMENT(dc, 0, z - 1, w, z - 1, 1, trait);
      scribano::DESSINESEGMENT(dc, 0, z + 1, w, z + 1, 1, trait);
    }
  }

  f.hauteurAffichages = zoneGardee;
  f.fondBlanc = fondGarde;
  // With the display zone back, the screen's clip rectangles are those of the next paints.
  if (impression) CalculeRectanglesDessin(f);
}

void REPEINTFIGUREVU(TFigure* figure, platform::Hdc dc) {
  if (figure == nullptr) return;
  figure->dcPeinture = dc;
  platform::SetBkMode(dc, platform::TRANSPARENT);
  PeintFigure(*figure);
  // With the context cleared, a later PeintFigure returns at once unless it is given a new one.
  figure->dcPeinture = platform::Hdc{};
}

void PrepareImpression(TFigure& figure) {
  const platform::Hdc dc = figure.dcPeinture;
  const int horzsize = platform::GetDeviceCaps(dc, platform::HORZSIZE);
  const int horzres = platform::GetDeviceCaps(dc, platform::HORZRES);
  const int vertres = platform::GetDeviceCaps(dc, platform::VERTRES);
  CalculeCadreImage(figure);
  TEtatDessin& etat = EtatDessin();
  // A device that gives no size in millimetres prints at the screen's scale.
  etat.echelleImpression =
      horzsize == 0 ? 1.0 : EchellePage(horzres, horzsize, figure, static_cast<Reel6>(etat.largeurImage));
  const Reel6 s = etat.echelleImpression;

  platform::Point etendue{figure.largeurLogique, figure.hauteurLogique};
  // A context already in anisotropic mode keeps its own window extent as the base of the mapping.
  if (platform::GetMapMode(dc) == platform::MM_ANISOTROPIC) etendue = platform::GetWindowExt(dc);
  // The mode must be set before the extents, which GDI ignores in its fixed modes. The viewport is
  // then three times the window: an extent of 600 at scale 2 gives 1200 units on 3600 pixels.
  platform::SetMapMode(dc, platform::MM_ANISOTROPIC);
  platform::SetWindowExt(dc, Arrondi(etendue.x * s), Arrondi(etendue.y * s));
  platform::SetViewportExt(dc, Arrondi(kPixelsParUniteImpression * etendue.x * s),
                           Arrondi(kPixelsParUniteImpression * etendue.y * s));
  platform::SetWindowOrg(dc, Arrondi(etat.gaucheImage * s), Arrondi(etat.hautImage * s));
  // This adds to the viewport origin already set, so repeating it on one context would shift the
  // image again.
  platform::OffsetViewportOrg(dc, Arrondi(horzres * kMargeImpression), Arrondi(vertres * kMargeImpression));

  const platform::Point origine = platform::GetViewportOrg(dc);
  const platform::Point vue = platform::GetViewportExt(dc);
  // Clip regions are in device units, hence the viewport's corners and not the window's.
  // SelectClipRgn works on a copy, so the region can be deleted at once.
  const platform::Hgdiobj region =
      platform::CreateRectRgn(origine.x, origine.y, origine.x + vue.x, origine.y + vue.y);
  if (region) {
    platform::SelectClipRgn(dc, region);
    platform::DeleteObject(region);
  }
}

void CalculeEchelleImpression(platform::Hdc imprimante, TFigure& figure) {
  TEtatDessin& etat = EtatDessin();
  const int horzsize = platform::GetDeviceCaps(imprimante, platform::HORZSIZE);
  if (horzsize == 0) {
    etat.echelleImpression = 1.0;
    return;
  }
  // The caller must lower this flag once its check is done. The reference here is the logical
  // width, where PrepareImpression takes the image's width.
  etat.echelleImpressionActive = 1;
  etat.echelleImpression = EchellePage(platform::GetDeviceCaps(imprimante, platform::HORZRES), horzsize, figure,
                                       static_cast<Reel6>(figure.largeurLogique));
}

void RectangleAffichage(TRectangle& rectangle, std::int16_t x, std::int16_t y, std::int16_t largeur) {
  // Only the left edge is scaled. At scale 2, x = 30 with a width of 80 gives 60 to 140.
  rectangle.gauche = ArronditBorne(x * EtatDessin().echelleImpression);
  rectangle.haut = y;
  rectangle.droite = ArronditBorne(static_cast<Reel6>(rectangle.gauche) + largeur);
  rectangle.bas = ArronditBorne(static_cast<Reel6>(y) + scribano::HAUT() - 1);
}

std::uint8_t PBAVECAFFICHAGES(TFigure* figure, platform::Hdc imprimante) {
  if (figure == nullptr) return kAffichagesCorrects;
  TFigure& f = *figure;
  std::array<const TDessinAffichage*, kAffichagesVerifiesMax> affichages{};
  std::size_t nombre = 0;
  for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets && nombre < affichages.size(); ++n) {
    if (!EstAffichageDessine(f, n)) continue;
    if (const auto* d = CorpsDessin<TDessinAffichage>(DessinObjet(f, static_cast<TNumeroObjet>(n))))
      affichages[nombre++] = d;
  }
  // Overlap needs a pair, so the answer is given before the shared scale is touched.
  if (nombre < 2) return kAffichagesCorrects;

  CalculeEchelleImpression(imprimante, f);
  // The lowest y that leaves room for one line: a zone of 40 and a line height of 16 give 24, so y
  // = 24 passes and y = 25 does not.
  const int basZone = f.hauteurAffichages - scribano::HAUT();
  std::uint8_t resultat = kAffichagesCorrects;
  for (std::size_t i = 0; i + 1 < nombre && resultat == kAffichagesCorrects; ++i) {
    for (std::size_t j = i + 1; j < nombre; ++j) {
      const TDessinAffichage& a = *affichages[i];
      const TDessinAffichage& b = *affichages[j];
      if (a.y > basZone || b.y > basZone) {
        resultat = kZoneAffichagesTropBasse;
        break;
      }
      TRectangle ra, rb;
      RectangleAffichage(ra, a.x, a.y, a.largeur);
      RectangleAffichage(rb, b.x, b.y, b.largeur);
      // The comparisons are strict, so rectangles that merely touch, such as 60 to 140 and 140 to
      // 200, do not overlap. The first problem found ends both loops.
      if (std::max(ra.gauche, rb.gauche) < std::min(ra.droite, rb.droite) &&
          std::max(ra.haut, rb.haut) < std::min(ra.bas, rb.bas)) {
        resultat = kAffichagesTropSerres;
        break;
      }
    }
  }
  EtatDessin().echelleImpressionActive = 0;
  return resultat;
}

}  // namespace trigonel

/*
 * Rebuilds the picture of a figure from whichever stage a change has reached, then paints it.
 * REDESSINEBRUTAL frees everything and reruns all the stages, while the lighter paths keep the
 * models or most drawables. Painting a window goes through PeintFigureDoubleTampon, which lends
 * PeintFigure a device context in dcPeinture and clears it afterwards. The functions that move a
 * display, the display zone or the image frame clamp the request first and return early when
 * nothing changes.
 */
#include "draw/redraw_paths.h"

#include <string>

#include "compute/numeric_helpers.h"
#include "draw/drawable_builders.h"
#include "draw/drawable_table.h"
#include "draw/drawing_models.h"
#include "draw/drawing_rectangles.h"
#include "draw/drawing_state.h"
#include "draw/figure_painting.h"
#include "draw/isolated_plane.h"
#include "draw/model_building.h"
#include "record/object_entries.h"
#include "solids/solid_dispatch.h"
#include "platform/cursor.h"
#include "platform/gdi.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

constexpr std::int16_t kEcartBasZone = 5;
constexpr std::int16_t kZoneMin = 3;
constexpr std::int16_t kCadreMin = 20;
constexpr std::int16_t kMargeCadre = 2;

void ConstruitDessinsObjets(TFigure& figure) {
  for (unsigned n = kPremierObjetDessine; n <= figure.nbObjets; ++n) ConstruitDessinObjet(figure, static_cast<TNumeroObjet>(n));
}

// Every object that has a drawing gets a new drawable.
void ReconstruitDessinsDessinables(TFigure& figure) {
  for (unsigned n = kPremierObjetDessine; n <= figure.nbObjets; ++n)
    if (EstDessinable(figure.EntreesObjets[n])) ConstruitDessinObjet(figure, static_cast<TNumeroObjet>(n));
}

// PeintFigureDoubleTampon returns without painting when there is no window, so such a figure goes
// straight to PeintFigure.
void Repeint(TFigure& figure) {
  if (figure.fenetre) PeintFigureDoubleTampon(figure);
  else PeintFigure(figure);
}

// A plain substring search: a longer word ending in val( also matches, which costs no more than a
// needless rebuild.
bool ContientVal(const std::string& texte) { return texte.find("val(") != std::string::npos; }

}  // namespace

bool ILYAQUELQUECHOSEADESSINER(TFigure* figure) {
  if (figure == nullptr || figure->nbObjets < kPremierObjetDessine) return false;
  for (unsigned n = kPremierObjetDessine; n <= figure->nbObjets; ++n)
    if (DessinObjet(*figure, static_cast<TNumeroObjet>(n)) != nullptr) return true;
  return false;
}

// The flag is not a counter: a nested call does nothing, and the first FINSABLIER ends the wait
// for all of them.
void SABLIER(platform::Hwnd fenetre) {
  TEtatDessin& etat = EtatDessin();
  if (!fenetre || etat.sablierActif != 0) return;
  etat.curseurGarde = platform::SetCursor(platform::LoadCursor(platform::IDC_WAIT));
  platform::SetCapture(fenetre);
  etat.sablierActif = 1;
}

void FINSABLIER(platform::Hwnd fenetre) {
  TEtatDessin& etat = EtatDessin();
  if (etat.sablierActif == 0) return;
  if (etat.curseurGarde) {
    platform::SetCursor(etat.curseurGarde);
    etat.curseurGarde = platform::Hcursor{};
  } else {
    platform::SetCursor(platform::LoadCursor(platform::IDC_ARROW));
  }
  // Input typed during the long operation is dropped. The platform's drop leaves the paint
  // requests of invalid windows, which PeekMessage would hand out again and again.
  platform::RemoveQueuedMessages(fenetre);
  platform::ReleaseCapture();
  etat.sablierActif = 0;
}

// The drawable builders read the models, the prepared occluders and the isolated-plane marks, so
// they come last. Run earlier, they would cut strokes against the solids of the previous view.
void PREPAREDESSIN(TFigure& figure) {
  ConstruitModeles(figure);
  PrepareSolides(figure);
  IsolePlanDansModeles(figure);
  ConstruitDessins(figure);
}

void PREPAREDESSIN(TFigure* figure) {
  if (figure != nullptr) PREPAREDESSIN(*figure);
}

// Either table may be absent; the stages then run without anything being freed first.
void REDESSINEBRUTAL(TFigure& figure) {
  if (figure.tableModeles)
    for (unsigned n = kPremierObjetModele; n <= figure.nbObjets; ++n)
      LibereModele(*figure.tableModeles->emplacement(static_cast<TNumeroObjet>(n)));
  if (figure.tableDessins)
    for (TPointeurDessin& dessin : figure.tableDessins->dessins) LibereDessinObjet(dessin);
  PREPAREDESSIN(figure);
  Repeint(figure);
}

void REDESSINEBRUTAL(TFigure* figure) {
  if (figure != nullptr) REDESSINEBRUTAL(*figure);
}

void ConstruitDessins(TFigure& figure) {
  CalculeRectanglesDessin(figure);
  ReconstruitDessins(figure);
}

void ReconstruitDessins(TFigure& figure) {
  if (figure.tableTraces) ProjetteTraces(figure);
  ConstruitDessinsObjets(figure);
}

void LibereTamponPeinture(TFigure& figure) {
  if (const platform::Hbitmap image = figure.tamponPeinture.prend()) platform::DeleteObject(image);
}

void PeintFigureDoubleTampon(TFigure& figure) {
  if (!figure.fenetre) {
    LibereTamponPeinture(figure);
    return;
  }
  const int w = figure.largeurLogique;
  const int h = figure.hauteurLogique;
  const platform::Hdc ecran = platform::GetDC(platform::Hwnd{});
  // The bitmap of the last paint serves again while the client keeps its size: every paint
  // covers it whole with the background, and a drag repaints many times a second.
  platform::BitmapInfo taille;
  platform::Hbitmap image = figure.tamponPeinture.get();
  if (!image || !platform::GetObject(image, &taille) || taille.width != w || taille.height != h) {
    LibereTamponPeinture(figure);
    // The bitmap is made from the screen context because a new memory context holds a monochrome
    // bitmap, and one made compatible with it would have no colours.
    image = platform::CreateCompatibleBitmap(ecran, w, h);
    figure.tamponPeinture.adopte(image);
  }
  const platform::Hdc memoire = platform::CreateCompatibleDC(ecran);
  platform::ReleaseDC(platform::Hwnd{}, ecran);
  platform::Hgdiobj gardee;
  if (image && memoire) gardee = platform::SelectObject(memoire, image);
  // Asking the context which bitmap it holds covers a failed creation and a failed selection in
  // one test.
  const bool tampon = image && memoire && platform::GetCurrentObject(memoire, platform::OBJ_BITMAP) == image;

  const platform::Hdc fenetre = platform::GetDC(figure.fenetre);
  if (!tampon) {
    // Without a memory bitmap the window is painted directly: a flicker rather than nothing.
    figure.dcPeinture = fenetre;
    PeintFigure(figure);
  } else {
    figure.dcPeinture = memoire;
    PeintFigure(figure);
    figure.dcPeinture = fenetre;
    platform::BitBlt(fenetre, 0, 0, w, h, memoire, 0, 0, platform::SRCCOPY);
    // The kept bitmap must leave the memory context before that context is deleted, so that the
    // next paint can select it again or delete it.
    if (gardee) platform::SelectObject(memoire, gardee);
  }
  platform::ReleaseDC(figure.fenetre, fenetre);
  figure.dcPeinture = platform::Hdc{};
  if (memoire) platform::DeleteDC(memoire);
}

void RepeintFigure(TFigure& figure) { PeintFigureDoubleTampon(figure); }

void RedessineDepuisModeles(TFigure& figure) {
  PrepareSolides(figure);
  ReconstruitDessins(figure);
  Repeint(figure);
}

// Chooses among three paths once the models of the moved objects are rebuilt. Reapplying an
// isolated plane, or a change of occluders with no plane isolated, rebuilds every drawable object,
// because a stroke of an object that did not move may now be hidden or shown. Otherwise only the
// objects that depend on the pilot are rebuilt, with those whose text contains val(.
void RedessineObjetsModifies(TFigure& figure) {
  ReconstruitModelesModifies(figure);
  const bool planIsole = figure.planIsoleActif != 0;
  if (planIsole && figure.reappliquerPlanIsole != 0) {
    if (figure.tableTraces) ProjetteTraces(figure);
    ReconstruitDessinsDessinables(figure);
    PeintFigureDoubleTampon(figure);
    // The objects moved: the figure must be saved again, as on the other paths.
    figure.modifiee = 1;
    return;
  }
  if (figure.occultantsChanges != 0 && !planIsole) {
    PrepareSolides(figure);
    if (figure.tableTraces) ProjetteTraces(figure);
    ReconstruitDessinsDessinables(figure);
    PeintFigureDoubleTampon(figure);
    figure.modifiee = 1;
    return;
  }
  if (figure.tableTraces) ProjetteDernieresTraces(figure);
  for (unsigned n = kPremierObjetDessine; n <= figure.nbObjets; ++n) {
    const TObjectEntry& e = figure.EntreesObjets[n];
    if (!EstDessinable(e)) continue;
    const auto numero = static_cast<TNumeroObjet>(n);
    // A drawn object whose text contains val( is rebuilt even when it does not depend on the pilot
    // itself, or it would keep its old text.
    if (DependDuPilote(e) || (EstDessine(e.style) && ContientVal(LitTexteApresNom(numero, figure))))
      ConstruitDessinObjet(figure, numero);
  }
  PeintFigureDoubleTampon(figure);
  figure.modifiee = 1;
}

// Shifts the existing drawable in place, so nothing is rebuilt before the repaint. In a window 800
// wide, a display 120 wide asked for at x = 750 lands at 680. The sums are in 32 bits, so a large
// 16-bit position cannot overflow.
void RedimensionneAffichage(TFigure& figure, TNumeroObjet affichage, std::int16_t x, std::int16_t y) {
  auto* d = CorpsDessin<TDessinAffichage>(DessinObjet(figure, affichage));
  if (d == nullptr) return;
  std::int32_t nx = x, ny = y;
  if (nx + d->largeur > figure.largeurLogique) nx = figure.largeurLogique - d->largeur;
  if (ny + d->hauteur > figure.hauteurAffichages) ny = figure.hauteurAffichages - d->hauteur;
  // The lower limits come last and win: a display wider than the window starts at 2 and runs past
  // the right side.
  if (nx < 2) nx = 2;
  if (ny < 1) ny = 1;
  if (nx == d->x && ny == d->y) return;
  figure.modifiee = 1;
  d->x = ArronditBorne(nx);
  d->y = ArronditBorne(ny);
  PeintFigureDoubleTampon(figure);
}

// With a client height of 600, a request for 598 gives 595. In a client less than 8 high the
// minimum wins over the bottom gap.
void FixeHauteurZoneAffichages(TFigure& figure, std::int16_t hauteur) {
  std::int32_t h = hauteur;
  if (h + kEcartBasZone > figure.hauteurLogique) h = figure.hauteurLogique - kEcartBasZone;
  if (h < kZoneMin) h = kZoneMin;
  if (h == figure.hauteurAffichages) return;
  figure.modifiee = 1;
  figure.hauteurAffichages = static_cast<std::int16_t>(h);
  // The full redraw is used because it also recomputes the clip rectangles.
  REDESSINEBRUTAL(figure);
}

// The frame is stored as fractions of the client size in the order left, top, right, bottom, and
// is worked on here in pixels: 0.25 of a width of 800 is 200.
void DeplaceCoteCadreImage(TFigure& figure, std::int16_t x, std::int16_t y, std::uint8_t cote) {
  const Reel6 w = figure.largeurLogique;
  const Reel6 h = figure.hauteurLogique;
  auto& fractions = figure.doubleCadre;
  std::int32_t gauche = ArronditBorne(w * fractions[0]);
  std::int32_t haut = ArronditBorne(h * fractions[1]);
  std::int32_t droite = ArronditBorne(w * fractions[2]);
  std::int32_t bas = ArronditBorne(h * fractions[3]);

  std::int32_t* bord = nullptr;
  std::int32_t valeur = 0;
  switch (cote) {
    case kCoteHaut: bord = &haut; valeur = y; break;
    case kCoteGauche: bord = &gauche; valeur = x; break;
    case kCoteBas: bord = &bas; valeur = y; break;
    case kCoteDroit: bord = &droite; valeur = x; break;
    default: return;
  }
  if (*bord == valeur) return;
  *bord = valeur;

  // A side dragged past the opposite one takes its role: with left 200 and right 600, dragging
  // left to 650 gives 600 and 650.
  if (gauche > droite) std::swap(gauche, droite);
  if (haut > bas) std::swap(haut, bas);
  if (gauche < kMargeCadre) gauche = kMargeCadre;
  if (haut < kMargeCadre) haut = kMargeCadre;
  if (droite > figure.largeurLogique) droite = figure.largeurLogique - kMargeCadre;
  if (bas > figure.hauteurLogique) bas = figure.hauteurLogique - kMargeCadre;
  // The fractions are still untouched here, so a refused move leaves the old frame. Passing this
  // test also means a client at least 22 pixels each way, so the divisions below never meet a zero
  // size.
  if (droite - gauche < kCadreMin || bas - haut < kCadreMin) return;

  // Fractions are kept to the nearest hundredth, so the side may settle a few pixels from the
  // mouse: 301 of 800 is stored as 0.38, which is 304.
  auto centiemes = [](std::int32_t v, Reel6 taille) { return Round(100 * v / taille) / 100; };
  fractions[0] = centiemes(gauche, w);
  fractions[1] = centiemes(haut, h);
  fractions[2] = centiemes(droite, w);
  fractions[3] = centiemes(bas, h);
  figure.modifiee = 1;
  REDESSINEBRUTAL(figure);
}

}  // namespace trigonel

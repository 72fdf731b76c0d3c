/*
 * Applies every change of view to a figure: rotations, shift of the origin, scale and window size,
 * along with the view history and the display of names and frame. A change writes the view's
 * fields, recomputes the view, rebuilds what depends on it, then repaints and marks the figure as
 * modified. Rotations leave the models alone, whereas scale and size changes go further back.
 * Rotations can also be passed on to other registered figures, and the history stores the three
 * angles only.
 */
#include "draw/view_changes.h"

#include <algorithm>

#include "compute/numeric_helpers.h"
#include "compute/recomputation.h"
#include "compute/vector_algebra.h"
#include "draw/bounded_list.h"
#include "draw/drawable_table.h"
#include "draw/figure_painting.h"
#include "draw/model_building.h"
#include "draw/point_names.h"
#include "draw/redraw_paths.h"
#include "draw/view_computation.h"
#include "record/construction_catalogue.h"
#include "record/engine_state.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "solids/solid_dispatch.h"
#include "draw/drawable_builders.h"
#include "platform/window.h"

namespace trigonel {

namespace {

constexpr unsigned kOptionNomsPoints = 126;
constexpr unsigned kOptionRepere = 128;
constexpr unsigned kOptionSeparerNoms = 132;
constexpr unsigned kStyleCache = 37;
constexpr unsigned kStyleMontre = 38;
// The origin o and the axes ox, oy, oz: drawn only while the frame Rxyz is.
constexpr TNumeroObjet kOrigine = 7;
constexpr TNumeroObjet kAxeOz = 10;
constexpr TNumeroObjet kRepere = 1;

// A figure without a window is painted directly, without the double buffer.
void Repeint(TFigure& figure) {
  if (figure.fenetre) PeintFigureDoubleTampon(figure);
  else PeintFigure(figure);
}

// The host only updates the command's check mark: the change is made.
void NotifieCommande(const TFigure& figure, unsigned id) {
  if (figure.fenetre)
    platform::SendMessage(figure.fenetre, platform::WM_COMMAND, id, platform::MakeLong(0, NOTIF_MOTEUR));
}

// After a change of the view that leaves the models as they are. Displays keep their drawables
// and their places; a shift of the origin leaves the viewing direction, and so the occluders.
void ReconstruitApresChangementVue(TFigure& figure, bool direction) {
  // The view comes first, since the occluders and the drawables are both computed from it.
  CalculeVue(figure);
  if (direction) PrepareSolides(figure);
  if (figure.tableDessins)
    for (unsigned n = kPremierObjetDessine; n <= figure.nbObjets; ++n)
      if (figure.EntreesObjets[n].genre != genres::kAffichage)
        LibereDessinObjet(*figure.tableDessins->emplacement(static_cast<TNumeroObjet>(n)));
  ReconstruitDessins(figure);
}

// Recalling a stored view goes through here and not through FixeVueEtEmpile: pushing it again
// would cut off the views ahead of it.
void Applique(TFigure& figure, const std::array<Reel6, 3>& vue) { FixeRotationsEtExporte(figure, vue[0], vue[1], vue[2]); }

}  // namespace

void LibereBloc(TViewHistory* historique) { delete historique; }

TPointeurBloc<TViewHistory> CopieBloc(const TViewHistory& historique) {
  // The history holds plain values, so its copy constructor is enough for a duplicated figure.
  return TPointeurBloc<TViewHistory>(new TViewHistory(historique));
}

void FixeRotations(TFigure& figure, Reel6 verticale, Reel6 horizontale, Reel6 frontale) {
  TView& v = figure.vue;
  v.rotationVerticale = verticale;
  v.rotationHorizontale = horizontale;
  v.rotationFrontale = frontale;
  ReconstruitApresChangementVue(figure, true);
  RepeintFigure(figure);
  figure.modifiee = 1;
}

void ExporteRotations(const TFigure& figure) {
  if (figure.exportationRotations == 0) return;
  const TView& v = figure.vue;
  const TFigureRegistry& registre = Moteur().registre;
  for (std::size_t i = 0; i < registre.nombre; ++i) {
    TFigure* autre = registre.figures[i];
    if (autre == nullptr || autre == &figure || autre->importationRotations == 0) continue;
    // Receivers get FixeRotations, which does not export in turn; two figures that both export and
    // import would otherwise call each other without end. Their own history is not extended.
    FixeRotations(*autre, v.rotationVerticale, v.rotationHorizontale, v.rotationFrontale);
  }
}

void FixeRotationsEtExporte(TFigure& figure, Reel6 verticale, Reel6 horizontale, Reel6 frontale) {
  // The figure is changed first because the export reads the angles back from its view.
  FixeRotations(figure, verticale, horizontale, frontale);
  ExporteRotations(figure);
}

void FixeVueEtEmpile(TFigure& figure, Reel6 verticale, Reel6 horizontale, Reel6 frontale) {
  FixeRotationsEtExporte(figure, verticale, horizontale, frontale);
  EmpileVue(figure);
}

// Rebuilds the drawables only; repainting, marking as modified and exporting are left to the
// caller, as TourneVueEtRepeint does.
void TourneVue(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle) {
  TView& v = figure.vue;
  TourneAngles(x, y, z, angle, v.rotationVerticale, v.rotationHorizontale, v.rotationFrontale);
  ReconstruitApresChangementVue(figure, true);
}

bool TourneVueEtRepeint(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle) {
  TourneVue(figure, x, y, z, angle);
  RepeintFigure(figure);
  figure.modifiee = 1;
  ExporteRotations(figure);
  return true;
}

bool TourneVueEtMemorise(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle) {
  // A zero turn is refused so that it adds no duplicate view to the history.
  if (angle == 0) return false;
  TourneVueEtRepeint(figure, x, y, z, angle);
  EmpileVue(figure);
  return true;
}

void TourneVueAutourAxeEcran(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle) {
  const TView& v = figure.vue;
  Matrice3 m;
  ConstruitMatriceRotation(v.rotationVerticale, v.rotationHorizontale, v.rotationFrontale, m);
  // The given axis is carried through the matrix of the present view before the turn: (0, 0, 1)
  // becomes (m7, m8, m9). The matrix must be built from the angles as they are before
  // TourneVueEtRepeint changes them.
  TourneVueEtRepeint(figure, x * m.m1 + y * m.m4 + z * m.m7, x * m.m2 + y * m.m5 + z * m.m8,
                     x * m.m3 + y * m.m6 + z * m.m9, angle);
}

void AlloueHistoriqueVues(TFigure& figure) {
  figure.historiqueVues.libere();
  figure.historiqueVues.adopte(TPointeurBloc<TViewHistory>(new TViewHistory()));
}

void EmpileVue(TFigure& figure) {
  if (!figure.historiqueVues) AlloueHistoriqueVues(figure);
  TViewHistory& h = *figure.historiqueVues;
  // A full history drops its oldest kVuesOubliees views in one go, so the shift is not repeated at
  // each push. The rest moves to the front and the new view is stored right after it.
  if (h.courante >= kVuesMemoriseesMax) {
    std::copy(h.vues.begin() + kVuesOubliees, h.vues.end(), h.vues.begin());
    h.courante = static_cast<std::uint16_t>(kVuesMemoriseesMax - kVuesOubliees);
  }
  ++h.courante;
  // Pushing after a step back discards the views ahead: with 5 views and the third current, the
  // new one becomes number 4 and the count falls to 4.
  h.nombre = h.courante;
  const TView& v = figure.vue;
  h.vues[h.courante - 1] = {v.rotationVerticale, v.rotationHorizontale, v.rotationFrontale};
}

bool VuePrecedente(TFigure& figure) {
  TViewHistory* h = figure.historiqueVues.get();
  // Views are numbered from 1 and number n is at index n - 1, so at view 1 there is nothing
  // earlier.
  if (h == nullptr || h->courante <= 1) return false;
  --h->courante;
  Applique(figure, h->vues[h->courante - 1]);
  return true;
}

bool VueSuivante(TFigure& figure) {
  TViewHistory* h = figure.historiqueVues.get();
  // Views ahead exist only after a step back, when courante is below nombre.
  if (h == nullptr || h->courante >= h->nombre) return false;
  ++h->courante;
  Applique(figure, h->vues[h->courante - 1]);
  return true;
}

bool DeplaceOrigine(TFigure& figure, Reel6 dx, Reel6 dy) {
  // A figure always has a client size; the test only keeps the division safe.
  if (figure.cadrageBloque != 0 || figure.largeurLogique <= 0 || figure.hauteurLogique <= 0) return false;
  TView& v = figure.vue;
  // The origin is stored as a fraction of the picture, so it keeps its relative place when the
  // size changes: at 0.5 in a width of 800, a shift of 80 gives 0.6.
  const Reel6 x = v.positionOrigineX + dx / figure.largeurLogique;
  const Reel6 y = v.positionOrigineY + dy / figure.hauteurLogique;
  // A shift that would take the origin out of the picture is refused whole, not clamped, and the
  // view keeps its former position.
  if (x > 1.0 || x < 0.0 || y < 0.0 || y > 1.0) return false;
  v.positionOrigineX = x;
  v.positionOrigineY = y;
  ReconstruitApresChangementVue(figure, false);
  RepeintFigure(figure);
  figure.modifiee = 1;
  return true;
}

bool ChangeEchelleVue(TFigure& figure, Reel6 facteur) {
  if (figure.modeTrace != 0 || figure.traceALaDemande != 0 || figure.cadrageBloque != 0) return false;
  // Factors accumulate by multiplication: 2 followed by 0.5 restores the former scale.
  figure.vue.uxyzFenetre *= facteur;
  RecalculeVueEtRedessine(figure);
  figure.modifiee = 1;
  return true;
}

void RecalculeVueEtRedessine(TFigure& figure) {
  CalculeVue(figure);
  // Unlike a rotation, this recomputes the curves, after the view and before the redraw that shows
  // them.
  RecalculeCourbes(figure);
  REDESSINEBRUTAL(figure);
}

void CALCULEAVECNOUVEAUCADRE(TFigure* figure) {
  if (figure == nullptr || !figure->fenetre) return;
  platform::Rect r;
  if (!platform::GetClientRect(figure->fenetre, &r)) return;
  // Stored before the tests below, so it follows the window even when the size is unchanged or
  // zero.
  figure->rectangleClient = r;
  const int largeur = r.right - r.left;
  const int hauteur = r.bottom - r.top;
  // A zero size, as for a minimized window, keeps the former logical size, which DeplaceOrigine
  // divides by.
  if (largeur == 0 || hauteur == 0 || (largeur == figure->largeurLogique && hauteur == figure->hauteurLogique)) return;
  figure->largeurLogique = static_cast<std::int16_t>(largeur);
  figure->hauteurLogique = static_cast<std::int16_t>(hauteur);
  CalculeVue(*figure);
}

void RecalculeApresNouveauCadre(TFigure& figure) {
  CALCULEAVECNOUVEAUCADRE(&figure);
  // While the continuous mode alone is on, the models are kept: rebuilding them would append the
  // present position of each traced object to its trail although nothing has moved.
  if (figure.modeTrace == 0 || figure.traceALaDemande != 0) {
    ConstruitModeles(figure);
    PrepareSolides(figure);
  }
  // The drawables' rebuild projects the traces again for the new size.
  ConstruitDessins(figure);
}

void CHANGETAILLE(TFigure* figure, const platform::Rect& rectangle) {
  if (figure == nullptr) return;
  // Only the size of the rectangle is used; the window goes to the corner of its parent and is not
  // repainted by the move. The new client size is read back from the window in the next call, so
  // the move must come first.
  if (figure->fenetre)
    platform::MoveWindow(figure->fenetre, 0, 0, rectangle.right - rectangle.left, rectangle.bottom - rectangle.top,
                         false);
  RecalculeApresNouveauCadre(*figure);
}

bool BasculeNomsPoints(TFigure& figure) {
  if (!figure.optionsAutorisees.test(kOptionNomsPoints)) return false;
  figure.nomsPointsAffiches = figure.nomsPointsAffiches != 0 ? 0 : 1;
  for (unsigned n = kPremierObjetDessine; n <= figure.nbObjets; ++n) {
    const TObjectEntry& e = figure.EntreesObjets[n];
    // Only drawn points whose own style shows the name can look different after the switch. The
    // model is rebuilt before the drawable, which is made from it.
    if (e.genre != genres::kPoint || !EstDessine(e.style) || !EstNomDessine(e.style)) continue;
    const auto numero = static_cast<TNumeroObjet>(n);
    ConstruitModeleObjet(figure, numero);
    ConstruitDessinObjet(figure, numero);
  }
  RepeintFigure(figure);
  NotifieCommande(figure, kOptionNomsPoints);
  figure.modifiee = 1;
  return true;
}

bool BasculeRepereRxyz(TFigure& figure) {
  if (!figure.optionsAutorisees.test(kOptionRepere)) return false;
  TStyleWord& s = figure.EntreesObjets[kRepere].style;
  // Only the style of the frame changes; the origin and the axes keep theirs, and objects 7 to 10
  // are rebuilt to follow it.
  AppliqueCodeStyle(EstDessine(s) ? kStyleCache : kStyleMontre, s);
  for (TNumeroObjet n = kOrigine; n <= kAxeOz; ++n) {
    ConstruitModeleObjet(figure, n);
    ConstruitDessinObjet(figure, n);
  }
  figure.modifiee = 1;
  RepeintFigure(figure);
  NotifieCommande(figure, kOptionRepere);
  return true;
}

// Places the names in object order, each avoiding the places already taken, so a lower-numbered
// point has priority. True means that at least one name was handled, even if none had to move.
bool SepareNomsPoints(TFigure& figure) {
  if (!figure.optionsAutorisees.test(kOptionSeparerNoms)) return false;
  if (figure.nomsPointsAffiches == 0 || figure.modeTrace != 0 || figure.traceALaDemande != 0) return false;
  // More places than there are user objects.
  TListeBornee<platform::Rect, 250> places;
  bool separe = false;
  for (unsigned n = kPremierObjetUtilisateur; n <= figure.nbObjets; ++n) {
    const TObjectEntry& e = figure.EntreesObjets[n];
    // Null for an object whose drawable is missing or is not a point.
    auto* point = CorpsDessin<TDessinPoint>(DessinObjet(figure, static_cast<TNumeroObjet>(n)));
    if (point == nullptr || e.genre != genres::kPoint || !EstNomDessine(e.style)) continue;
    separe = true;
    figure.modifiee = 1;
    std::int32_t w = 0, h = 0;
    TailleNomPoint(figure, *point, w, h);
    // Takes the place unless libre is set and it overlaps an earlier name; names that merely share
    // an edge do not overlap. Every place taken is recorded, including a forced one, so later
    // names avoid it too.
    auto place = [&](std::int32_t x, std::int32_t y, bool libre) {
      const platform::Rect r{x, y, x + w, y + h};
      platform::Rect commun;
      if (libre && std::any_of(places.begin(), places.end(),
                               [&](const platform::Rect& p) { return platform::IntersectRect(&commun, &r, &p); }))
        return false;
      places.ajoute(r);
      point->xNom = ArronditBorne(x);
      point->yNom = ArronditBorne(y);
      return true;
    };
    const std::int32_t x = point->xNom, y = point->yNom;
    // The mirrored place on the other side of the point. With the point at y 100 and a name 12
    // high, a name at 80 goes to 102 and one at 104 goes to 86.
    const std::int32_t yAutre = y < point->y ? point->y + 2 : point->y - h - 2;
    const std::int32_t xAutre = x < point->x ? point->x + 2 : point->x - w - 3;
    // Tries the present place, then the vertical mirror, then the horizontal one. The diagonal
    // place is taken even if occupied, so every name ends with a position.
    if (!place(x, y, true) && !place(x, yAutre, true) && !place(xAutre, y, true)) place(xAutre, yAutre, false);
  }
  // The new positions are already in the drawables, so painting is enough and nothing is rebuilt
  // here.
  Repeint(figure);
  return separe;
}

}  // namespace trigonel

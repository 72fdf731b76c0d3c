/*
 * Turns mouse presses, moves and releases into gestures: dragging a free object, a display, the
 * separator or a side of the image frame, and turning or shifting the view. An accepted press
 * leaves a TMouseState in figure.etatSouris, whose flags tell TraiteMouvementSouris what to do
 * with each move. LibereEtatSouris ends the gesture and gives the figure back the pilot it had
 * before. While a record exists, further presses are ignored, so a figure has one gesture at a
 * time. The display being dragged is kept apart, in the record that Souris() shares between
 * figures.
 */
#include "window/mouse_gestures.h"

#include <cmath>
#include <memory>
#include <string>

#include "common/numbers.h"
#include "common/resource_texts.h"
#include "compute/function_library.h"
#include "compute/numeric_helpers.h"
#include "draw/drawable_table.h"
#include "draw/drawables.h"
#include "draw/redraw_paths.h"
#include "draw/view_changes.h"
#include "language/engine_startup.h"
#include "language/pilot_marks.h"
#include "platform/cursor.h"
#include "platform/window.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "window/after_creation_dialog.h"
#include "window/free_object_drag.h"
#include "window/gesture_cursors.h"
#include "window/key_commands.h"
#include "window/mouse_state.h"
#include "window/picking.h"

namespace trigonel {

namespace {

constexpr Reel6 kFacteurAngle = 3.0;
constexpr Reel6 kExposantAngle = 1.3;
constexpr Reel6 kAngleMinimal = 0.01;
constexpr Reel6 kRapportAxe = 5;
// A rotation step is repainted only when the pointer has not run further than this ahead.
constexpr Reel6 kRetardMaximal = 20;
constexpr unsigned kJournalSaisie = 6081;
constexpr unsigned kJournalRelache = 6082;
constexpr unsigned kJournalPasLibre = 6083;

// The cast to a signed 16-bit value matters while the mouse is captured: a pointer left of the
// window gives a negative x, so 0xFFFE reads as -2 and not 65534.
std::int16_t XSouris(const TMessageFenetre& m) { return static_cast<std::int16_t>(m.lParam & 0xFFFF); }
std::int16_t YSouris(const TMessageFenetre& m) { return static_cast<std::int16_t>((m.lParam >> 16) & 0xFFFF); }

void MontreCurseur(const TMouseState& s, std::size_t curseur) { platform::SetCursor(s.curseurs[curseur]); }

// The three-decimal text of a value cut towards zero.
std::string TroisDecimales(Reel6 v) { return common::ChaineDeReel(std::trunc(v * 1000) / 1000); }

// The point's name and its first two values, for the action log.
std::string ParametresJournal(const TFigure& f, TNumeroObjet n) {
  return LitNomObjet(n, f) + ";" + TroisDecimales(LitReelObjet1(n, f)) + ";" + TroisDecimales(LitReelObjet2(n, f));
}

// A side of the image frame under the press: 1 top, 2 left, 3 bottom, 4 right; 0 none.
std::uint8_t CoteCadreSous(const TFigure& f, int x, int y) {
  // The frame is stored as fractions of the logical size. With a width of 800 and doubleCadre[0]
  // at 0.25, the left side lies at 200 and can be grabbed from x = 198 to 204, two pixels outside
  // and four inside.
  const Reel6 w = f.largeurLogique, h = f.hauteurLogique;
  const Reel6 gauche = Round(w * f.doubleCadre[0]), haut = Round(h * f.doubleCadre[1]);
  const Reel6 droite = Round(w * f.doubleCadre[2]), bas = Round(h * f.doubleCadre[3]);
  const bool dansLargeur = gauche - 2 < x && x < droite + 2;
  const bool dansHauteur = haut - 2 < y && y < bas + 2;
  // Top and bottom are tested before left and right, so a press on a corner takes the horizontal
  // side.
  if (haut - 2 <= y && y <= haut + 4 && dansLargeur) return 1;
  if (bas - 4 <= y && y <= bas + 2 && dansLargeur) return 3;
  if (gauche - 2 <= x && x <= gauche + 4 && dansHauteur) return 2;
  if (droite - 4 <= x && x <= droite + 2 && dansHauteur) return 4;
  return 0;
}

bool SaisitCoteCadre(TFigure& f, TMouseState& s, int x, int y) {
  if (f.doubleCadreActif == 0) return false;
  const std::uint8_t cote = CoteCadreSous(f, x, y);
  if (cote == 0) return false;
  s.deplaceCote = 1;
  s.cote = cote;
  platform::SetCursor(platform::LoadCursor(cote == 1 || cote == 3 ? platform::IDC_SIZENS : platform::IDC_SIZEWE));
  return true;
}

bool SaisitSeparateur(const TFigure& f, TMouseState& s, int y) {
  // A height of 0 means that there is no separator to grab. Otherwise it is caught within two
  // pixels on either side.
  const int h = f.hauteurAffichages;
  if (h == 0 || y < h - 2 || y > h + 2) return false;
  s.deplaceSeparateur = 1;
  platform::SetCursor(platform::LoadCursor(platform::IDC_SIZENS));
  return true;
}

bool SaisitAffichage(const TFigure& f, TMouseState& s, int x, int y) {
  const TNumeroObjet n = AffichageSous(f, x, y);
  const auto* a = CorpsDessin<TDessinAffichage>(DessinObjet(f, n));
  if (n == 0 || a == nullptr) return false;
  Souris().AffichageDeplace = true;
  Souris().NumeroAffichageDeplace = n;
  // The distance from the display's position to the pointer is kept so that the display does not
  // jump. Pressed at x = 130 on a display at 100, it keeps 30, and a move to 150 puts it at 120.
  s.decalageX = static_cast<std::int16_t>(x - a->x);
  s.decalageY = static_cast<std::int16_t>(y - a->y);
  return true;
}

void TourneVueSouris(TFigure& f, TMouseState& s) {
  TRotationSouris r;
  // A move too short to give a direction returns without shifting the press point, so small moves
  // add up until they are long enough.
  if (!CalculeRotationSouris(s.xAppui, s.yAppui, s.xCourant, s.yCourant, f.largeurLogique, f.hauteurLogique,
                             f.planFaceMaintenu != 0, f.vue.origineX, f.vue.origineY, r))
    return;
  TourneVue(f, r.x, r.y, r.z, r.angle);
  platform::Point curseur;
  // The real pointer position is compared with that of the message being handled. If either system
  // call fails, the step is painted as usual.
  if (s.gesteDroit != 0 && platform::GetCursorPos(&curseur) && platform::ScreenToClient(s.fenetre, &curseur) &&
      CalculeHypotenuse(curseur.x - s.xCourant, curseur.y - s.yCourant) > kRetardMaximal) {
    // More moves are queued: the painting waits for them, but the turn just made counts from
    // here, so that the next step does not turn the same way again.
    s.xAppui = s.xCourant;
    s.yAppui = s.yCourant;
    return;
  }
  PeintFigureDoubleTampon(f);
  // Steps whose painting was put off have already returned, so only painted views are stacked and
  // exported.
  EmpileVue(f);
  s.xAppui = s.xCourant;
  s.yAppui = s.yCourant;
  ExporteRotations(f);
}

void DeplaceVueSouris(TFigure& f, TMouseState& s) {
  const Reel6 dx = s.xCourant - s.xAppui, dy = s.yCourant - s.yAppui;
  // The press point follows the pointer, so each call shifts by the newest part alone: x going 10,
  // 12, 15 shifts by 2 and then 3.
  s.xAppui = s.xCourant;
  s.yAppui = s.yCourant;
  DeplaceOrigine(f, dx, dy);
}

}  // namespace

// Takes ownership of the record, which is freed on return, after its cursors. Null is accepted,
// and the capture is released only if this gesture's window still holds it.
void LibereBloc(TMouseState* etat) {
  if (etat == nullptr) return;
  const std::unique_ptr<TMouseState> libere(etat);
  if (etat->fenetre && platform::GetCapture() == etat->fenetre) platform::ReleaseCapture();
  for (platform::Hcursor c : etat->curseurs) {
    if (!c) continue;
    // A cursor must not be destroyed while it is in use, so the arrow replaces it first.
    if (platform::GetCursor() == c) platform::SetCursor(platform::LoadCursor(platform::IDC_ARROW));
    platform::DestroyCursor(c);
  }
}

// One record serves the whole program, whatever the number of figures; it is created at the first
// call.
TEtatSouris& Souris() {
  static TEtatSouris etat;
  return etat;
}

void InitialiseUniteSouris() {
  Souris() = TEtatSouris{};
  InitialiseUniteDesignation();
}

bool GesteSourisEnCours(const TFigure& figure) { return static_cast<bool>(figure.etatSouris); }

TMouseState& CreeEtatSouris(TFigure& figure) {
  // Any earlier gesture ends first, which restores its saved pilot before piloteAvant is read
  // below.
  LibereEtatSouris(figure);
  TPointeurBloc<TMouseState> etat(new TMouseState());
  etat->curseurs[curseur::kTournante] = ChargeCurseurMoteur("mainTournante");
  etat->curseurs[curseur::kMain] = ChargeCurseurMoteur("main");
  etat->curseurs[curseur::kPincee] = ChargeCurseurMoteur("mainPincee");
  etat->curseurs[curseur::kPlateTournante] = ChargeCurseurMoteur("mainPlateTournante");
  etat->piloteAvant = figure.objetPilote;
  etat->fenetre = figure.fenetre;
  // With the capture, moves and the release still reach this window when the pointer leaves it.
  if (figure.fenetre) platform::SetCapture(figure.fenetre);
  // The reference is taken before ownership moves to the figure. The record itself stays where it
  // is, so the reference holds until LibereEtatSouris.
  TMouseState& s = *etat;
  figure.etatSouris.adopte(std::move(etat));
  return s;
}

void LibereEtatSouris(TFigure& figure) {
  TMouseState* s = figure.etatSouris.get();
  if (s == nullptr) return;
  Souris().AffichageDeplace = false;
  figure.objetPilote = s->piloteAvant;
  // The marks may still be those of the object dragged, so they are rebuilt for the restored
  // pilot. Without a pilot there is nothing to mark.
  if (figure.objetPilote != 0) MarqueObjetsLiesAuPilote(figure);
  platform::SetCursor(platform::LoadCursor(platform::IDC_ARROW));
  // Freeing the record releases the capture and destroys its cursors.
  figure.etatSouris.prend();
}

bool CalculeRotationSouris(Reel6 px, Reel6 py, Reel6 mx, Reel6 my, Reel6 largeur, Reel6 hauteur, bool planDeFace,
                           Reel6 ox, Reel6 oy, TRotationSouris& r) {
  // With a face plane held, the view turns about the x axis by the angle seen from the origin
  // between the press and the pointer. From (10, 0) to (0, 10) around (0, 0) the angle is pi/2 and
  // r.x is -1. Within one pixel of the origin the direction is too uncertain, and the result is
  // false.
  if (planDeFace) {
    Reel6 ux = mx - ox, uy = my - oy, vx = px - ox, vy = py - oy;
    const Reel6 nu = CalculeHypotenuse(ux, uy), nv = CalculeHypotenuse(vx, vy);
    if (nu < 1 || nv < 1) return false;
    ux /= nu, uy /= nu, vx /= nv, vy /= nv;
    r.angle = CalculeArcCos(ux * vx + uy * vy);
    if (r.angle < kAngleMinimal) r.angle /= 10;
    r.x = vx * uy - vy * ux > 0 ? -1 : 1;
    r.y = r.z = 0;
    return true;
  }
  const Reel6 dx = mx - px, dy = my - py;
  const Reel6 d = CalculeHypotenuse(dx, dy);
  if (d < 1) return false;
  // The exponent above 1 makes short moves turn less than in proportion. In an 800 by 600 figure,
  // whose diagonal is 1000, a move of 100 gives 3 * 0.1^1.3, about 0.15, and a move of 10 only
  // about 0.0075.
  r.angle = kFacteurAngle * std::pow(d / CalculeHypotenuse(largeur, hauteur), kExposantAngle);
  r.x = 0;
  r.y = dy / d;
  r.z = dx / d;
  // A nearly vertical or horizontal move is snapped to a single axis: dx = 3 and dy = 20 have a
  // ratio of 6.7, above 5, so r.y is 1 and r.z is 0. Testing for zero first avoids the division,
  // and d >= 1 rules out both being zero.
  if (dx == 0 || std::fabs(dy / dx) > kRapportAxe) {
    r.y = dy > 0 ? 1 : -1;
    r.z = 0;
  } else if (dy == 0 || std::fabs(dx / dy) > kRapportAxe) {
    r.y = 0;
    r.z = dx > 0 ? 1 : -1;
  }
  return true;
}

void TraiteAppuiGauche(TFigure& figure, TMessageFenetre& message) {
  if (figure.etatSouris) return;
  TMouseState& s = CreeEtatSouris(figure);
  const std::int16_t x = XSouris(message), y = YSouris(message);
  s.xAppui = s.xCourant = x;
  s.yAppui = s.yCourant = y;
  // The first taker wins, the free object before the frame, the separator and the display. The
  // record has to exist already because the takers write what they hold into it.
  const bool pris = SaisitObjetLibre(figure, message) || SaisitCoteCadre(figure, s, x, y) ||
                    SaisitSeparateur(figure, s, y) || SaisitAffichage(figure, s, x, y);
  if (!pris) {
    LibereEtatSouris(figure);
    return;
  }
  // Left-button moves and the left release act only on an accepted record. A right-button gesture
  // leaves this at 0, so a left release does not end it.
  s.accepte = 1;
  std::uint8_t point = 0;
  if (figure.pilotageActif != 0 && OBJETCLIQUE(&figure, message, point) &&
      figure.EntreesObjets[point].genre == genres::kPoint) {
    JournalPilotage(figure);
    std::string ligne = common::LigneMessageParametre(kJournalSaisie, ParametresJournal(figure, point), 0);
    // A point that is not free is logged too, with an extra remark.
    if (!EstObjetLibre(figure.EntreesObjets[point])) ligne += " " + common::ChaineRessource(kJournalPasLibre);
    SAUVEACTION(&figure, ligne);
  }
}

void TraiteMouvementSouris(TFigure& figure, TMessageFenetre& message) {
  TMouseState* s = figure.etatSouris.get();
  if (s == nullptr) return;
  s->xCourant = XSouris(message);
  s->yCourant = YSouris(message);
  figure.modifiee = 1;
  // The view flags come from a right press and are tested first. Dragging with the left button
  // also waits until the figure is no longer busy, though the pointer position has been noted.
  if (s->rotationVue != 0) {
    TourneVueSouris(figure, *s);
  } else if (s->translationVue != 0) {
    DeplaceVueSouris(figure, *s);
  } else if (s->accepte != 0 && figure.occupe == 0) {
    if (Souris().AffichageDeplace)
      RedimensionneAffichage(figure, Souris().NumeroAffichageDeplace, static_cast<std::int16_t>(s->xCourant - s->decalageX),
                             static_cast<std::int16_t>(s->yCourant - s->decalageY));
    else if (s->deplaceSeparateur != 0)
      FixeHauteurZoneAffichages(figure, s->yCourant);
    else if (s->deplaceCote != 0)
      DeplaceCoteCadreImage(figure, s->xCourant, s->yCourant, s->cote);
    else
      PasDeDeplacementLibre(figure);
  }
}

void TraiteRelacheGauche(TFigure& figure, TMessageFenetre& message) {
  TMouseState* s = figure.etatSouris.get();
  if (s == nullptr || s->accepte == 0) return;
  if (Souris().AffichageDeplace) {
    const TNumeroObjet n = Souris().NumeroAffichageDeplace;
    // The position reached by the drawn display is copied into the object's first two values, so
    // the object itself keeps it.
    if (const auto* a = CorpsDessin<TDessinAffichage>(DessinObjet(figure, n))) {
      EcritReelObjet(figure, n, 1, a->x);
      EcritReelObjet(figure, n, 2, a->y);
    }
  } else if (s->objetSaisi != 0) {
    s->accepte = 0;
    if (figure.occupe == 0) {
      // One last step is made at the release position, so the object ends where the button was let
      // go. The log line has to come before LibereEtatSouris, which puts the former pilot back.
      s->xCourant = XSouris(message);
      s->yCourant = YSouris(message);
      PasDeDeplacementLibre(figure);
      if (figure.pilotageActif != 0 && figure.objetPilote != 0)
        JournalAction(figure, kJournalRelache, ParametresJournal(figure, figure.objetPilote));
    }
  }
  LibereEtatSouris(figure);
}

void TraiteAppuiDroit(TFigure& figure, TMessageFenetre& message) {
  if (figure.etatSouris) return;
  TMouseState& s = CreeEtatSouris(figure);
  const TEtatClavier& clavier = Clavier();
  const bool modificateur = clavier.ToucheMajEnfoncee || clavier.ToucheCtrlEnfoncee;
  // Shift or Ctrl asks for a shift of the view, which cadrageBloque forbids; without them the
  // gesture is a rotation, which needs changementVueAutorise. A forbidden kToucheMain stops both.
  // The record was created above, so a refusal has to release it.
  if (figure.touchesInterdites.test(kToucheMain) || (figure.cadrageBloque != 0 && modificateur) ||
      (figure.changementVueAutorise == 0 && !modificateur)) {
    LibereEtatSouris(figure);
    return;
  }
  if (modificateur) s.translationVue = 1;
  else s.rotationVue = 1;
  s.gesteDroit = 1;
  s.xAppui = s.xCourant = XSouris(message);
  s.yAppui = s.yCourant = YSouris(message);
  if (modificateur) MontreCurseur(s, curseur::kMain);
  else MontreCurseur(s, figure.planFaceMaintenu != 0 ? curseur::kPlateTournante : curseur::kTournante);
}

// The object number is reset first, so the caller reads 0 both for a null figure and for a click
// on nothing.
bool OBJETCLIQUE(TFigure* figure, TMessageFenetre& message, std::uint8_t& objet) {
  objet = 0;
  if (figure == nullptr) return false;
  ObjetProche(*figure, XSouris(message), YSouris(message), objet);
  return objet != 0;
}

void CHANGESTYLECLIQUE(TFigure* figure, TMessageFenetre& message) {
  if (figure == nullptr) return;
  // The click mode changes even when the click then finds no object or a protected one, whose
  // style is left alone.
  figure->modeClic = mode_clic::kStyle;
  std::uint8_t k = 0;
  if (!OBJETCLIQUE(figure, message, k) || EstProtege(figure->EntreesObjets[k])) return;
  ModifieStyleObjet(*figure, k);
}

}  // namespace trigonel

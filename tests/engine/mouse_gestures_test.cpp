// The mouse gestures of a figure window, driven by mouse messages: which left gesture a press
// starts, the capture, cursors and pilot of a gesture, view rotation and panning, restyling the
// object under a click.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "mouse_fixture.h"
#include "draw/view_changes.h"
#include "window/keyboard_piloting.h"
#include "window/mouse_gestures.h"
#include "window/mouse_state.h"

namespace trigonel::test {
namespace {

class Gestes : public FigureSouris {
 protected:
  // May be null, so a test that is not sure a gesture has begun checks it before reading.
  const TMouseState* Etat() const { return f->etatSouris.get(); }
};

TEST_F(Gestes, ALeftPressTriesTheFreeObjectThenTheFrameTheSeparatorAndADisplay) {
  // A sits on the separator line y = 100, inside the display's rectangle; the image frame's
  // left side runs along x = 64 (0.1 x 640).
  Lignes({"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 2.9166666666666665",
          "Af affichage du texte: un"});
  // The separator's y is this height. A's z puts it on the same line: 240 - 48 x 2.91667 = 100.
  f->hauteurAffichages = 100;
  f->doubleCadreActif = 1;
  DessinePoints();
  auto& zone = Dessin<TDessinAffichage>(Numero("Af"), genres::kAffichage);
  // The rectangle covers x 300 to 500 and y 80 to 120, so it holds both A at (320, 100) and a
  // stretch of the separator.
  zone.x = 300, zone.y = 80, zone.largeur = 200, zone.hauteur = 40;
  ASSERT_EQ(CorpsDessin<TDessinPoint>(DessinObjet(*f, Numero("A")))->y, 100);
  enum Geste { kAucun, kObjet, kCote, kSeparateur, kAffichage };
  struct Cas {
    const char* quoi;
    int x, y;
    Geste attendu;
  };
  // Each point lies within reach of several targets, so the gesture seen tells the priority:
  // object, frame side, separator, display. At x = 339 A is 19 px away and wins; at 350 it is 30
  // px away and the separator takes the press.
  const std::vector<Cas> cas = {
      {"19 px from A, on the separator and in the display", 339, 100, kObjet},
      {"on the separator, in the display, A 30 px away", 350, 100, kSeparateur},
      {"in the display, off the separator", 450, 90, kAffichage},
      {"the frame's left side on the separator", 65, 100, kCote},
      {"nothing there", 200, 300, kAucun},
  };
  for (const Cas& c : cas) {
    Souris(platform::WM_LBUTTONDOWN, c.x, c.y);
    Geste vu = kAucun;
    if (const TMouseState* s = Etat()) {
      // A display drag is recorded in the global mouse record, not in the figure's state. The name
      // is qualified because the fixture's own Souris methods hide it.
      vu = s->objetSaisi ? kObjet : s->deplaceCote ? kCote : s->deplaceSeparateur ? kSeparateur
           : trigonel::Souris().AffichageDeplace                           ? kAffichage
                                                                   : kAucun;
      EXPECT_EQ(s->accepte, 1) << c.quoi;
    }
    EXPECT_EQ(vu, c.attendu) << c.quoi;
    // A grabbed point is released where the pointer jumped, so that it stays in place.
    const bool saisi = Etat() != nullptr && Etat()->objetSaisi != 0;
    Souris(platform::WM_LBUTTONUP, saisi ? Etat()->xAppui : c.x, saisi ? Etat()->yAppui : c.y);
    EXPECT_FALSE(GesteSourisEnCours(*f)) << c.quoi;
  }
}

TEST_F(Gestes, TheSeparatorAndADisplayFollowTheMouse) {
  Lignes({"Af affichage du texte: un"});
  f->hauteurAffichages = 100;
  const TNumeroObjet af = Numero("Af");
  // The press is one pixel below the line at 100, yet the height ends at 150, not 149: the
  // separator takes the mouse's y without keeping the grab offset.
  GlisseGauche(200, 101, {{200, 140}, {200, 150}});
  EXPECT_EQ(f->hauteurAffichages, 150);
  // The new zone redrew the figure; the display is placed by hand again.
  auto& zone = Dessin<TDessinAffichage>(af, genres::kAffichage);
  zone.x = 300, zone.y = 20, zone.largeur = 100, zone.hauteur = 30;
  // Grabbed 10 px right of and 5 px below its corner, moved by (-50, +20).
  GlisseGauche(310, 25, {{280, 35}, {260, 45}});
  // Looked up again instead of using zone, whose drawable a redraw may have replaced.
  const auto* place = CorpsDessin<TDessinAffichage>(DessinObjet(*f, af));
  ASSERT_NE(place, nullptr);
  // A display keeps its grab offset, unlike the separator: 300 - 50 = 250 and 20 + 20 = 40.
  EXPECT_EQ(place->x, 250);
  EXPECT_EQ(place->y, 40);
  EXPECT_EQ(Valeur("Af", 1), 250) << "the release writes the corner into the display";
  EXPECT_EQ(Valeur("Af", 2), 40);
}

TEST_F(Gestes, AGestureHoldsTheCaptureAndItsCursorAndGivesThePilotBack) {
  Lignes({"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0", "B point libre dans l'espace",
          "Objet libre B, paramètres: 0, 3, 3"});
  DessinePoints();
  ChoisitObjetPilote(*f, Numero("B"));
  const platform::Hcursor fleche = platform::LoadCursor(platform::IDC_ARROW);

  // A is drawn at (320, 240), so this press is slightly off it and the jump of the pointer can be
  // seen.
  Souris(platform::WM_LBUTTONDOWN, 322, 241);
  ASSERT_TRUE(GesteSourisEnCours(*f));
  EXPECT_EQ(platform::GetCapture(), fenetre);
  EXPECT_EQ(platform::GetCursor(), Etat()->curseurs[curseur::kPincee]);
  EXPECT_EQ(f->objetPilote, Numero("A")) << "the grabbed point is the pilot for the gesture";
  platform::Point pointeur;
  platform::GetCursorPos(&pointeur);
  EXPECT_EQ(pointeur, (platform::Point{100 + 320, 50 + 240})) << "the pointer jumps onto the drawn point";

  // Keys and a second press do nothing while the gesture runs.
  const Reel6 z = Valeur("B", 3);
  // The key is only posted; the pump inside the next Souris call delivers it, while the gesture is
  // still running.
  platform::PostMessage(fenetre, platform::WM_KEYDOWN, platform::VK_UP, 0);
  Souris(platform::WM_RBUTTONDOWN, 500, 400);
  // B was the pilot before the press, so an unchanged z shows that the key did not move it.
  EXPECT_EQ(Valeur("B", 3), z);
  EXPECT_EQ(Etat()->objetSaisi, 1);
  EXPECT_EQ(Etat()->rotationVue, 0);

  // Released over another window: the capture still brings the release here.
  Souris(platform::WM_LBUTTONUP, 900, 700);
  EXPECT_FALSE(GesteSourisEnCours(*f));
  EXPECT_EQ(platform::GetCapture(), platform::Hwnd());
  EXPECT_EQ(platform::GetCursor(), fleche);
  EXPECT_EQ(f->objetPilote, Numero("B"));
  EXPECT_TRUE(DependDuPilote(f->EntreesObjets[Numero("B")])) << "B's followers are marked again";

  // A right release ends a left drag too, and a right press shows the turning hand.
  Souris(platform::WM_LBUTTONDOWN, 320, 240);
  Souris(platform::WM_RBUTTONUP, 320, 240);
  EXPECT_FALSE(GesteSourisEnCours(*f));
  Souris(platform::WM_RBUTTONDOWN, 320, 240);
  ASSERT_TRUE(GesteSourisEnCours(*f));
  EXPECT_EQ(platform::GetCursor(), Etat()->curseurs[curseur::kTournante]);
  Souris(platform::WM_RBUTTONUP, 320, 240);
  EXPECT_EQ(platform::GetCursor(), fleche);
}

TEST_F(Gestes, TheRotationAngleAndAxisOfAStep) {
  struct Cas {
    const char* quoi;
    Reel6 px, py, mx, my;
    bool planDeFace;
    bool tourne;
    Reel6 x, y, z, angle;
  };
  // 800 is the diagonal of a 640 x 480 window, and the angle grows faster than the distance.
  const Reel6 a100 = 3 * std::pow(100.0 / 800.0, 1.3);
  // Outside the face plane a move of (dx, dy) turns about the unit axis (0, dy, dx) / length: (60,
  // 80) gives (0, 0.8, 0.6). When one part is more than five times the other, the axis snaps to it
  // but the angle keeps the full length. In the face plane the turn is the angle between both
  // positions seen from the origin (320, 240), and it is refused when the mouse is almost on that
  // origin.
  const std::vector<Cas> cas = {
      {"100 px right in 640 x 480: 3 (100/800)^1.3", 100, 100, 200, 100, false, true, 0, 0, 1, a100},
      {"100 px left", 200, 100, 100, 100, false, true, 0, 0, -1, a100},
      {"100 px down", 100, 100, 100, 200, false, true, 0, 1, 0, a100},
      {"mostly up: |dy| > 5 |dx|", 100, 200, 110, 100, false, true, 0, -1, 0, 3 * std::pow(std::hypot(10.0, 100.0) / 800, 1.3)},
      {"mostly right: |dx| > 5 |dy|", 100, 100, 200, 110, false, true, 0, 0, 1, 3 * std::pow(std::hypot(100.0, 10.0) / 800, 1.3)},
      {"a diagonal keeps its axis", 100, 100, 160, 180, false, true, 0, 0.8, 0.6, 3 * std::pow(100.0 / 800, 1.3)},
      {"below one pixel", 100, 100, 100.5, 100.5, false, false, 0, 0, 0, 0},
      {"face plane: a quarter turn about the origin", 420, 240, 320, 140, true, true, 1, 0, 0, 3.14159265359 / 2},
      {"face plane: the other way", 320, 140, 420, 240, true, true, -1, 0, 0, 3.14159265359 / 2},
      {"face plane: a tiny angle is divided by 10", 420, 240, 420, 240.5, true, true, -1, 0, 0, std::atan(0.5 / 100) / 10},
      {"face plane: the mouse on the origin", 420, 240, 320.5, 240, true, false, 0, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    TRotationSouris r;
    ASSERT_EQ(CalculeRotationSouris(c.px, c.py, c.mx, c.my, 640, 480, c.planDeFace, 320, 240, r), c.tourne) << c.quoi;
    // A refused step has no angle or axis to compare.
    if (!c.tourne) continue;
    EXPECT_NEAR(r.angle, c.angle, 1e-9) << c.quoi;
    EXPECT_NEAR(r.x, c.x, 1e-12) << c.quoi;
    EXPECT_NEAR(r.y, c.y, 1e-12) << c.quoi;
    EXPECT_NEAR(r.z, c.z, 1e-12) << c.quoi;
  }
  EXPECT_NEAR(a100, 0.201, 5e-4);
}

TEST_F(Gestes, ARightDragTurnsTheViewAndNeverOverTurnsWhenMovesQueueUp) {
  // The same turns made on a copy: 50 px right twice.
  auto attendue = std::make_unique<TFigure>(*f);
  // The two steps must be made separately: because of the power 1.3, two turns of 50 px add up to
  // about 0.163 while a single one of 100 px gives 0.201.
  const Reel6 a50 = 3 * std::pow(50.0 / 800.0, 1.3);
  TourneVue(*attendue, 0, 0, 1, a50);
  TourneVue(*attendue, 0, 0, 1, a50);

  Souris(platform::WM_RBUTTONDOWN, 100, 100);
  // The pointer is already 150 px further: the step is not painted, but it counts.
  Souris(platform::WM_MOUSEMOVE, 150, 100, 300, 100);
  // This step starts from the last message's position, 150, and not from the pointer's 300, so it
  // is again 50 px.
  Souris(platform::WM_MOUSEMOVE, 200, 100);
  Souris(platform::WM_RBUTTONUP, 200, 100);
  // Equal angles show that the unpainted step was applied once, neither lost nor doubled.
  EXPECT_NEAR(f->vue.rotationVerticale, attendue->vue.rotationVerticale, 1e-12);
  EXPECT_NEAR(f->vue.rotationHorizontale, attendue->vue.rotationHorizontale, 1e-12);
  EXPECT_NEAR(f->vue.rotationFrontale, attendue->vue.rotationFrontale, 1e-12);
  EXPECT_EQ(f->modifiee, 1);
}

TEST_F(Gestes, PanningShiftsTheOriginUnlessFramingIsLocked) {
  // With Control held, a right drag pans instead of turning.
  platform::headless::SetKeyDown(platform::VK_CONTROL, true);
  Souris(platform::WM_RBUTTONDOWN, 100, 100);
  EXPECT_EQ(platform::GetCursor(), Etat()->curseurs[curseur::kMain]);
  Souris(platform::WM_MOUSEMOVE, 110, 105);
  Souris(platform::WM_MOUSEMOVE, 130, 120);
  Souris(platform::WM_RBUTTONUP, 130, 120);
  // The origin is kept as a fraction of the window, 0.5 being its middle. The whole drag counts,
  // from 100 to 130 across and 100 to 120 down, whatever the steps between.
  EXPECT_NEAR(f->vue.positionOrigineX, 0.5 + 30.0 / 640, 1e-12);
  EXPECT_NEAR(f->vue.positionOrigineY, 0.5 + 20.0 / 480, 1e-12);

  f->cadrageBloque = 1;
  const TView avant = f->vue;
  Souris(platform::WM_RBUTTONDOWN, 100, 100);
  EXPECT_FALSE(GesteSourisEnCours(*f));
  Souris(platform::WM_MOUSEMOVE, 200, 200);
  EXPECT_EQ(f->vue.positionOrigineX, avant.positionOrigineX);
  // The refused pan must not fall back to a rotation either.
  EXPECT_EQ(f->vue.rotationVerticale, avant.rotationVerticale);
  platform::headless::SetKeyDown(platform::VK_CONTROL, false);
}

TEST_F(Gestes, ARightPressIsRefusedByTheHandKeyOrAFigureWithoutViewChanges) {
  struct Cas {
    bool mainInterdite;
    bool vuesPermises;
    bool maj;
    bool geste;
  };
  // The forbidden hand key refuses the press even where view changes are allowed. A figure that
  // does not allow them refuses it too, unless Shift is held.
  for (const Cas c : {Cas{true, true, false, false}, Cas{false, false, false, false}, Cas{false, false, true, true},
                      Cas{false, true, false, true}}) {
    f->touchesInterdites.reset();
    if (c.mainInterdite) f->touchesInterdites.set(kToucheMain);
    f->changementVueAutorise = c.vuesPermises ? 1 : 0;
    platform::headless::SetKeyDown(platform::VK_SHIFT, c.maj);
    Souris(platform::WM_RBUTTONDOWN, 100, 100);
    EXPECT_EQ(GesteSourisEnCours(*f), c.geste) << c.mainInterdite << c.vuesPermises << c.maj;
    // Ends the gesture if one began, so that the next case starts with none.
    Souris(platform::WM_RBUTTONUP, 100, 100);
  }
  platform::headless::SetKeyDown(platform::VK_SHIFT, false);
}

TEST_F(Gestes, AClickRestylesTheObjectUnderItUnlessItIsProtected) {
  Lignes({"A point libre dans l'espace", "B point libre dans l'espace"});
  DessinePoint(Numero("A"), 100, 100);
  DessinePoint(Numero("B"), 300, 100);
  f->EntreesObjets[Numero("B")].EtatObjet |= etat::kProtege;
  f->styleCourant = 5;  // colour 5
  // Cleared after the setup so that the final check speaks of the clicks alone.
  f->modifiee = 0;
  // The three clicks fall on A, on protected B and on empty ground; only A may change.
  for (int x : {100, 300, 500}) {
    // The message is handed straight to the function, so no gesture of the window takes part.
    TMessageFenetre m{fenetre, platform::WM_LBUTTONDOWN, 0, Point(x, 100), 0};
    CHANGESTYLECLIQUE(f, m);
  }
  EXPECT_EQ(f->modeClic, 2);
  EXPECT_EQ(LitCouleurStyle(f->EntreesObjets[Numero("A")].style), 5u);
  EXPECT_NE(LitCouleurStyle(f->EntreesObjets[Numero("B")].style), 5u);
  EXPECT_EQ(f->modifiee, 1);
}

}  // namespace
}  // namespace trigonel::test

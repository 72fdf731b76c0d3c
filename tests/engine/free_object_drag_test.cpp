// Dragging free points with the mouse: which point a press grabs, and where each kind of
// support lets it go. The view puts (x, y, z) at (320 + 48 y, 240 - 48 z), x toward the viewer.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "compute/construction_geometry.h"
#include "mouse_fixture.h"
#include "window/free_object_drag.h"
#include "window/mouse_gestures.h"

namespace trigonel::test {
namespace {

// Adds to the mouse fixture a check of where an object ended up and a way to ask what a press
// takes hold of.
class Glisse : public FigureSouris {
 protected:
  void Position(std::string_view nom, Reel6 x, Reel6 y, Reel6 z, const char* quoi) {
    EXPECT_NEAR(Valeur(nom, 1), x, 1e-9) << quoi;
    EXPECT_NEAR(Valeur(nom, 2), y, 1e-9) << quoi;
    EXPECT_NEAR(Valeur(nom, 3), z, 1e-9) << quoi;
  }
  // The object a press at (x, y) grabs: the pilot while the button is held, 0 for none.
  TNumeroObjet Saisi(int x, int y) {
    Souris(platform::WM_LBUTTONDOWN, x, y);
    // Has to be read before the release ends the gesture, and only while one is running, since
    // objetPilote alone does not tell whether this press grabbed anything.
    const TNumeroObjet n = GesteSourisEnCours(*f) ? f->objetPilote : 0;
    Souris(platform::WM_LBUTTONUP, x, y);
    return n;
  }
};

TEST_F(Glisse, APointInSpaceFollowsTheMouseInThePlaneFacingTheViewer) {
  Lignes({"A point libre dans l'espace", "Objet libre A, paramètres: 1.5, 0, 0", "M milieu du segment [oA]"});
  DessinePoints();
  // Set to zero after the set-up so that the count below covers the drag alone, with one export
  // for each of its two moves.
  mouvementsExportes = 0;
  // Grabbed 5 px off its drawn point; the drag counts from the point, where the pointer went.
  GlisseGauche(325, 243, {{344, 216}, {368, 192}});
  // The last pointer position gives y = (368 - 320) / 48 = 1 and z = (240 - 192) / 48 = 1. Had the
  // 5 px offset of the press been kept, y would be 43 / 48.
  Position("A", 1.5, 1, 1, "one unit right and up, depth kept");
  Position("M", 0.75, 0.5, 0.5, "what depends on A follows");
  EXPECT_EQ(mouvementsExportes, 2);
  EXPECT_EQ(f->modifiee, 1);
}

TEST_F(Glisse, EachSupportKeepsItsPoint) {
  struct Cas {
    const char* quoi;
    std::vector<std::string_view> lignes;
    const char* point;
    std::pair<int, int> arrivee;
    Reel6 x, y, z;
  };
  // The mouse asks for y = (px - 320) / 48 and z = (240 - py) / 48, then the support corrects it.
  // For K, (438, 162) asks for 2.46 and 1.63 and gives 2 and 2. For L, (400, 144) asks for z = 2,
  // so the parameter is 1 and the point (2, 1, 2), although the mouse was at y = 1.67. On the
  // sphere of radius 2, y = 1 and z = 0 give x = sqrt(4 - 1), the root toward the viewer.
  const std::vector<Cas> cas = {
      {"a segment's point stops on the end it was dragged past",
       {"A point libre dans l'espace", "Objet libre A, paramètres: 0, -2, 0", "B point libre dans l'espace",
        "Objet libre B, paramètres: 0, 2, 0", "P point libre sur le segment [AB]", "Objet libre P, paramètre: 0.5"},
       "P", {600, 260}, 0, 2, 0},
      {"a segment's point before its first end",
       {"A point libre dans l'espace", "Objet libre A, paramètres: 0, -2, 0", "B point libre dans l'espace",
        "Objet libre B, paramètres: 0, 2, 0", "P point libre sur le segment [AB]", "Objet libre P, paramètre: 0.5"},
       "P", {10, 200}, 0, -2, 0},
      {"a half-line's point stops on its origin",
       {"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 1", "B point libre dans l'espace",
        "Objet libre B, paramètres: 0, 0, 3", "H point libre sur la demi-droite [AB)",
        "Objet libre H, paramètre: 0.5"},
       "H", {320, 400}, 0, 0, 1},
      {"a point on a line follows the mouse's y when the line runs up the screen",
       {"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0", "B point libre dans l'espace",
        "Objet libre B, paramètres: 2, 1, 2", "L point libre sur la droite (AB)", "Objet libre L, paramètre: 0.5"},
       "L", {400, 144}, 2, 1, 2},
      {"integer coordinates move in whole steps",
       {"K point libre à coordonnées entières (repère Rxyz)", "Objet libre K, paramètres: 0, 1, 1"},
       "K", {438, 162}, 0, 2, 2},
      {"a point on a circle seen face on goes to the circle's point toward the mouse",
       {"A point libre dans l'espace", "Objet libre A, paramètres: 0, 2, 0", "C cercle de centre o passant par A dans le plan oyz",
        "M point libre sur le cercle C", "Objet libre M, paramètre: 0"},
       "M", {320, 20}, 0, 0, 2},
      {"a point in a plane seen face on goes under the mouse",
       {"Q point libre dans le plan oyz", "Objet libre Q, paramètres: 0, 0"},
       "Q", {224, 96}, 0, -2, 3},
      {"a point in a plane seen edge-on goes under the mouse, then onto the plane",
       {"Q point libre dans le plan oxy", "Objet libre Q, paramètres: 0, 0"},
       "Q", {368, 192}, 0, 1, 0},
      {"a point on an arc dragged past its end stops on the nearer end",
       {"B point libre dans l'espace", "Objet libre B, paramètres: 0, 2, 0", "D point libre dans l'espace",
        "Objet libre D, paramètres: 0, 0, 2", "a arc de cercle d'axe ox, d'origine B et d'extrémité D",
        "W point libre sur l'arc a", "Objet libre W, paramètre: 0.5"},
       "W", {224, 144}, 0, 0, 2},
      {"a point on an arc dragged before its origin stops there",
       {"B point libre dans l'espace", "Objet libre B, paramètres: 0, 2, 0", "D point libre dans l'espace",
        "Objet libre D, paramètres: 0, 0, 2", "a arc de cercle d'axe ox, d'origine B et d'extrémité D",
        "W point libre sur l'arc a", "Objet libre W, paramètre: 0.5"},
       "W", {416, 336}, 0, 2, 0},
      {"a point on a sphere stays on the front half",
       {"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0", "S sphère de centre A et de rayon 2 (unité de longueur Uxyz)",
        "M point libre sur la sphère S", "Objet libre M, paramètres: 0, 0"},
       "M", {320 + 48, 240}, std::sqrt(3.0), 1, 0},
      {"a point on a sphere dragged outside its outline stays on the outline",
       {"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0", "S sphère de centre A et de rayon 2 (unité de longueur Uxyz)",
        "M point libre sur la sphère S", "Objet libre M, paramètres: 0, 0"},
       "M", {320, 0}, 0, 0, 2},
  };
  for (const Cas& c : cas) {
    // Cases reuse names such as A and P, so each needs a new figure. In this order the calls stay
    // balanced with the SetUp and TearDown that GoogleTest runs around the test.
    TearDown();
    SetUp();
    for (std::string_view l : c.lignes) Lignes({l});
    DessinePoints();
    // Only the arc cases have an object named a. The quarter turn matters to them: on the
    // 270-degree arc going the other way from B to D, the direction of (224, 144), at 135 degrees,
    // would lie on the arc and no end would be chosen.
    if (const TNumeroObjet arc = Numero("a"); arc != 0) {
      ASSERT_NEAR(LitReelObjet(11, arc, *f), 3.14159265359 / 2, 1e-9) << "a quarter arc from B to D";
    }
    const TNumeroObjet n = Numero(c.point);
    const auto* p = CorpsDessin<TDessinPoint>(DessinObjet(*f, n));
    ASSERT_NE(p, nullptr) << c.quoi;
    GlisseGauche(p->x, p->y, {{(p->x + c.arrivee.first) / 2, (p->y + c.arrivee.second) / 2}, c.arrivee});
    Position(c.point, c.x, c.y, c.z, c.quoi);
    if (std::string_view(c.point) == "K") {
      // Values 4 to 6 hold K's coordinates in its frame; they must be exact integers, hence no
      // tolerance.
      for (unsigned k = 4; k <= 6; ++k) EXPECT_EQ(Valeur("K", k), std::round(Valeur("K", k))) << c.quoi;
    }
  }
}

TEST_F(Glisse, SupportsSeenEdgeOnOrDrawnTooShortCannotBeGrabbed) {
  // The x axis points at the viewer.
  Lignes({"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0", "B point libre dans l'espace",
          "Objet libre B, paramètres: 3, 0, 0", "L point libre sur la droite (AB)", "Objet libre L, paramètre: 0.5",
          "D point libre dans l'espace", "Objet libre D, paramètres: 0, 4, 0", "C cercle de centre D passant par A dans le plan oxy",
          "M point libre sur le cercle C", "Objet libre M, paramètre: 1",
          "E point libre dans l'espace", "Objet libre E, paramètres: 0, -4, 3", "F point libre dans l'espace",
          "Objet libre F, paramètres: 0, -3.8125, 3", "P point libre sur le segment [EF]",
          "Objet libre P, paramètre: 0.5"});
  DessinePoints();
  // A and B hide L, E and F lie 9 px apart; only the circle's own free point is moved off.
  f->EntreesObjets[Numero("A")].EtatObjet |= etat::kBloque;
  // With L refused, a press on the same pixel could otherwise take A or B, and the expected 0
  // would not come.
  f->EntreesObjets[Numero("B")].EtatObjet |= etat::kBloque;
  f->EntreesObjets[Numero("E")].EtatObjet |= etat::kBloque;
  f->EntreesObjets[Numero("F")].EtatObjet |= etat::kBloque;
  // L's line shrinks to one pixel, M's circle lies in the plane z = 0 and shows as a line, and
  // [EF] measures 0.1875 * 48 = 9 px.
  for (const char* nom : {"L", "M", "P"}) {
    const auto* p = CorpsDessin<TDessinPoint>(DessinObjet(*f, Numero(nom)));
    ASSERT_NE(p, nullptr) << nom;
    EXPECT_EQ(Saisi(p->x, p->y), 0) << nom;
  }
  // A segment whose ends lie 10 px apart can.
  EcritReelObjet(*f, Numero("F"), 2, -4 + 10.0 / 48);
  // The drawn end is moved by hand to match the record: 320 - 192 + 10 = 138, against 128 for E.
  DessinePoint(Numero("F"), EcranX(-4 + 10.0 / 48), EcranY(3));
  const auto* p = CorpsDessin<TDessinPoint>(DessinObjet(*f, Numero("P")));
  EXPECT_EQ(Saisi(p->x, p->y), Numero("P"));
}

TEST_F(Glisse, OfPointsDrawnOnTopOfEachOtherTheHighestNumberIsGrabbed) {
  Lignes({"A point libre dans l'espace", "B point libre dans l'espace", "C point libre dans l'espace"});
  struct Cas {
    const char* quoi;
    int xb, xc;  // B and C drawn on y = 240; A at 320
    int souris;
    const char* attendu;
  };
  // Points 3 px apart count as one spot, where the highest number wins; at 5 px the distance to
  // the mouse decides. The fourth case chains: A is nearest to 316, B lies 3 px from A and C 3 px
  // from B, so C is taken although it is 6 px from A. In the last case A is 21 px from the mouse.
  for (const Cas c : {Cas{"B 3 px from A, the mouse nearer A", 323, 500, 318, "B"},
                      Cas{"B 5 px from A: the nearer one", 325, 500, 318, "A"},
                      Cas{"the nearer of two apart", 330, 500, 328, "B"},
                      Cas{"C 3 px from B, B 3 px from A", 323, 326, 316, "C"},
                      Cas{"nothing within 20 px", 400, 500, 299, ""}}) {
    DessinePoint(Numero("A"), 320, 240);
    DessinePoint(Numero("B"), c.xb, 240);
    DessinePoint(Numero("C"), c.xc, 240);
    EXPECT_EQ(Saisi(c.souris, 240), *c.attendu ? Numero(c.attendu) : 0) << c.quoi;
  }
}

TEST_F(Glisse, LockedFramingKeepsThePointOutOfTheDisplayZoneAndTheBorder) {
  Lignes({"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0"});
  DessinePoints();
  f->cadrageBloque = 1;
  f->hauteurAffichages = 40;
  Souris(platform::WM_LBUTTONDOWN, 320, 240);
  struct Cas {
    int x, y;
    // Where A must be after the move. The moves belong to one drag, so order counts: the last case
    // expects 1, 1 because the refused move leaves A where the third put it.
    Reel6 yA, zA;
  };
  // y = 41 lies in the zone's margin, x = 639 on the border; (368, 192) is fine.
  for (const Cas c : {Cas{320, 41, 0, 0}, Cas{639, 240, 0, 0}, Cas{368, 192, 1, 1}, Cas{368, 20, 1, 1}}) {
    Souris(platform::WM_MOUSEMOVE, c.x, c.y);
    EXPECT_NEAR(Valeur("A", 2), c.yA, 1e-9) << c.x << "," << c.y;
    EXPECT_NEAR(Valeur("A", 3), c.zA, 1e-9) << c.x << "," << c.y;
  }
  // Taken as a move, this release would put z at 220 / 48, about 4.58.
  Souris(platform::WM_LBUTTONUP, 368, 20);
  EXPECT_NEAR(Valeur("A", 3), 1, 1e-9) << "the release in the zone moves nothing either";
}

TEST_F(Glisse, AStuckPointSnapsOntoItsTargetAndThePointerFollows) {
  Lignes({"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0", "B point libre dans l'espace",
          "Objet libre B, paramètres: 0, 1, 1"});
  f->EntreesObjets[Numero("A")].collage = Numero("B");
  DessinePoints();
  // Without collage this move would ask for y = 10 / 48 and z = 5 / 48, still some 57 px from B on
  // the screen.
  GlisseGauche(320, 240, {{330, 235}});
  Position("A", 0, 1, 1, "on its target");
  platform::Point pointeur;
  platform::GetCursorPos(&pointeur);
  // GetCursorPos answers in screen coordinates: B's drawn point (320 + 48, 240 - 48), shifted by
  // 100 and 50.
  EXPECT_EQ(pointeur, (platform::Point{100 + 368, 50 + 192}));
}

}  // namespace
}  // namespace trigonel::test

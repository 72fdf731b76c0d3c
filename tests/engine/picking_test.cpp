// Picking the object under the mouse and the sets of objects an input kind may name.

#include <gtest/gtest.h>

#include <bitset>
#include <vector>

#include "mouse_fixture.h"
#include "language/creation_dialog.h"
#include "platform/desktop.h"
#include "window/picking.h"

namespace trigonel::test {
namespace {

class Designation : public FigureSouris {
 protected:
  void SetUp() override {
    FigureSouris::SetUp();
    Lignes({"A point libre dans l'espace", "B point libre dans l'espace", "Segment [AB]",
            "C point libre dans l'espace", "D point libre dans l'espace", "d droite (CD)"});
  }
  TNumeroObjet Clic(int x, int y) {
    TMessageFenetre m{fenetre, platform::WM_LBUTTONDOWN, 0, Point(x, y), 0};
    std::uint8_t objet = 99;
    const bool trouve = OBJETCLIQUE(f, m, objet);
    EXPECT_EQ(trouve, objet != 0);
    return objet;
  }
};

TEST_F(Designation, TheThresholdIsThreePercentOfTheDesktopWidth) {
  struct Cas {
    int largeur;
    int seuil;
  };
  for (const Cas c : {Cas{1024, 31}, Cas{800, 24}, Cas{640, 19}, Cas{1280, 38}}) {
    platform::headless::SetDesktopSize(c.largeur, 768);
    InitialiseMoteur();
    EXPECT_EQ(trigonel::Designation().SeuilDesignation, c.seuil) << c.largeur;
  }
}

TEST_F(Designation, PointsWinUnlessAnotherKindIsMuchNearer) {
  // The mouse is at (300, 200); the threshold is 31 at the 1024-pixel desktop.
  const TNumeroObjet a = Numero("A"), segment = TrouveObjetCrochets("[AB]", *f), droite = Numero("d");
  struct Cas {
    const char* quoi;
    int xPoint;       // the point A drawn at (xPoint, 200); 0 for far away
    int ySegment;     // [AB] drawn horizontally through y = ySegment
    int yDroite;      // (CD) drawn horizontally through y = yDroite
    TNumeroObjet attendu;
  };
  const std::vector<Cas> cas = {
      {"point 10 px, segment 3 px: best 4 after the point, 3 < 3.8", 310, 203, 400, segment},
      {"point 10 px, segment 4 px: 4 is not below 3.8", 310, 204, 400, a},
      {"point 5 px ends the search before a segment at 1 px", 305, 201, 400, a},
      {"point 30 px is within the threshold", 330, 400, 400, a},
      {"point 31 px is not", 331, 400, 400, 0},
      {"no point: a segment 30 px away", 0, 230, 400, segment},
      {"no point: a segment 31 px away is too far", 0, 231, 400, 0},
      {"segment 1 px ends the search before a nearer line", 0, 201, 200, segment},
      {"segment 10 px, line 3 px: the line is below 0.95 x 10", 0, 210, 203, droite},
      {"segment 10 px, line 9.6 px: not below 9.5", 0, 210, 190, segment},
  };
  for (const Cas& c : cas) {
    DessinePoint(a, c.xPoint == 0 ? 10 : c.xPoint, c.xPoint == 0 ? 10 : 200);
    DessineTrait(segment, genres::kSegment, 100, c.ySegment, 500, c.ySegment);
    DessineTrait(droite, genres::kDroite, 0, c.yDroite, 640, c.yDroite);
    EXPECT_EQ(Clic(300, 200), c.attendu) << c.quoi;
  }
}

TEST_F(Designation, HiddenPiecesCountOnlyWhenTheyAreDrawn) {
  const TNumeroObjet segment = TrouveObjetCrochets("[AB]", *f);
  // Piece 1 (hidden) runs from x 100 to 300 through y 205, piece 2 (seen) from 300 to 500 on y 260.
  auto& t = Dessin<TDessinTrait>(segment, genres::kSegment);
  t.parties.nbMorceaux = 2;
  t.parties.premierCache = 1;
  t.parties.x = {100, 300, 500};
  t.parties.y = {205, 205, 260};
  EXPECT_EQ(Clic(200, 200), 0);
  f->cacheEnPointille = 1;
  EXPECT_EQ(Clic(200, 200), segment);
  f->cacheEnPointille = 0;
  f->filDeFer = 1;
  EXPECT_EQ(Clic(200, 200), segment);
}

TEST_F(Designation, AClickInTheDisplayZoneNamesOnlyADisplay) {
  Lignes({"Af affichage du texte: un"});
  const TNumeroObjet af = Numero("Af"), a = Numero("A");
  f->hauteurAffichages = 60;
  DessinePoint(a, 100, 30);
  auto& zone = Dessin<TDessinAffichage>(af, genres::kAffichage);
  zone.x = 200, zone.y = 10, zone.largeur = 80, zone.hauteur = 30;
  EXPECT_EQ(Clic(100, 30), 0) << "a point drawn above the zone line is never picked";
  EXPECT_EQ(Clic(240, 25), af);
  EXPECT_EQ(Clic(200, 25), 0) << "the rectangle's border is outside";
  DessinePoint(a, 100, 70);
  EXPECT_EQ(Clic(100, 65), a) << "below the line the point is picked again";
}

TEST_F(Designation, TheClickModeChoosesTheEligibleSet) {
  const TNumeroObjet a = Numero("A"), segment = TrouveObjetCrochets("[AB]", *f);
  DessinePoint(a, 300, 200);
  DessineTrait(segment, genres::kSegment, 100, 230, 500, 230);
  f->occupe = 1;
  auto& d = f->dialogue.cree();
  d.ligneCourante = 1;
  struct Cas {
    std::uint8_t mode;
    std::uint16_t genreLigne;  // the current line's datum kind in mode 1
    std::uint8_t style;        // the current style command in mode 2
    TNumeroObjet attendu;
  };
  // A point is picked at once unless the set leaves it out; kind 52 (lines and the like, not
  // points) then finds the segment 30 px away.
  for (const Cas c : {Cas{1, 1, 0, a}, Cas{1, 52, 0, segment}, Cas{1, 94, 0, 0}, Cas{2, 0, 23, segment},
                      Cas{2, 0, 16, a}, Cas{0, 1, 0, 0}, Cas{3, 0, 0, a}}) {
    // Mode 0 reuses the last set: here the one of kind 94, which allows nothing.
    if (c.mode == 0) {
      d.lignes[1].genreDonnee = 94;
      f->modeClic = 1;
      Clic(300, 200);
    }
    f->modeClic = c.mode;
    d.lignes[1].genreDonnee = c.genreLigne;
    f->styleCourant = c.style;
    EXPECT_EQ(Clic(300, 200), c.attendu) << int(c.mode) << " " << c.genreLigne << " " << int(c.style);
  }
}

TEST_F(Designation, SelectionSetsByInputKind) {
  Lignes({"E point libre sur le segment [AB]", "Objet libre E, paramètre: 0.5", "I milieu du segment [AB]",
          "x réel libre", "F point libre dans l'espace"});
  const TNumeroObjet a = Numero("A"), b = Numero("B"), c = Numero("C"), dd = Numero("D"), e = Numero("E"),
                     i = Numero("I"), x = Numero("x"), fp = Numero("F");
  const TNumeroObjet segment = TrouveObjetCrochets("[AB]", *f), droite = Numero("d");
  // C is protected, D forbidden to the user, F blocked.
  f->EntreesObjets[c].EtatObjet |= etat::kProtege;
  f->EntreesObjets[dd].EtatObjet |= etat::kAccesInterdit;
  f->EntreesObjets[fp].EtatObjet |= etat::kBloque;
  auto ensemble = [](std::initializer_list<unsigned> n) {
    std::bitset<256> s;
    for (unsigned k : n) s.set(k);
    return s;
  };
  // The protected ones among the built-in objects 7 to 13, and C.
  std::bitset<256> proteges = ensemble({c});
  for (unsigned n = 7; n <= 13; ++n)
    if (EstProtege(f->EntreesObjets[n])) proteges.set(n);
  std::bitset<256> tous;
  tous.set();
  tous.reset(0);
  tous.reset(dd);
  std::bitset<256> interdits = ensemble({dd});
  std::bitset<256> dessinables;
  for (unsigned n = 7; n <= f->nbObjets; ++n)
    if (EstDessinable(f->EntreesObjets[n])) dessinables.set(n);

  // The built-in point o is object 7, the axes 8 to 10; the time (3) is a number.
  struct Cas {
    std::uint16_t genre;
    std::bitset<256> attendu;
  };
  const std::vector<Cas> cas = {
      {1, ensemble({7, a, b, c, e, i, fp})},
      {10, ensemble({7, a, b, c, e, i, fp, segment})},
      {12, ensemble({7, 8, 9, 10, a, b, c, e, i, fp, droite})},
      {15, ensemble({3, x})},
      {17, dessinables},
      {54, ensemble({7, a, b, e, i, fp})},
      {69, ensemble({a, b, c, e})},
      {71, ensemble({a, b, c, e, x})},
      {73, proteges},
      {76, ensemble({a, b, e, x})},
      {78, interdits},
      {94, {}},
      {100, ensemble({a, b, c, e, x, fp})},
      {2, tous},
      {1000, tous},
  };
  for (const Cas& k : cas) {
    std::bitset<256> s;
    CONSTRUITSELECTION(f, k.genre, s);
    EXPECT_EQ(s, k.attendu) << "kind " << k.genre;
  }
  EXPECT_TRUE(dessinables.test(dd)) << "kind 17 keeps objects of forbidden access";
}

TEST_F(Designation, TheStyleCommandGivesItsInputKind) {
  struct Cas {
    std::uint8_t style;
    std::uint16_t genre;
  };
  for (const Cas c : {Cas{0, 51}, Cas{15, 51}, Cas{16, 54}, Cas{22, 54}, Cas{23, 52}, Cas{26, 52}, Cas{27, 92},
                      Cas{29, 92}, Cas{30, 58}, Cas{31, 65}, Cas{36, 65}, Cas{37, 51}, Cas{38, 87}}) {
    f->styleCourant = c.style;
    EXPECT_EQ(SELECTIONSELONSTYLE(f), c.genre) << int(c.style);
  }
}

TEST_F(Designation, AnEmptySpotNamesNothing) { EXPECT_EQ(Clic(600, 450), 0); }

TEST_F(Designation, StaleDrawablesPastTheObjectCountAreNeverPicked) {
  // A drawable left behind by an object that no longer exists, while a dialog line of a kind
  // that allows every number 1 to 255 is current.
  DessinePoint(static_cast<TNumeroObjet>(f->nbObjets + 1), 300, 200);
  f->occupe = 1;
  f->modeClic = mode_clic::kLigneDialogue;
  f->dialogue.cree().lignes[0].genreDonnee = 2;
  EXPECT_EQ(Clic(300, 200), 0);
}

}  // namespace
}  // namespace trigonel::test

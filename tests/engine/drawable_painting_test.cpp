/*
 * Checks what the painters send to the device: pens, lines, pixels, squares and characters. A test
 * fills drawable records through the fixture, sets flags on the figure f and in the state that
 * EtatDessin() returns, then paints inside Enregistre and compares the recorded calls as text.
 * Flags and scale stay as set between two recordings of one test, so later checks rest on earlier
 * steps. CalculeRectanglesDessin runs again before PeintDessinObjet whenever the print scale or
 * the display height has changed.
 */
#include <gtest/gtest.h>

#include "draw/drawable_painters.h"
#include "draw/painting_primitives.h"
#include "draw/trace_painting.h"
#include "draw/trace_records.h"
#include "painting_fixture.h"
#include "record/construction_catalogue.h"

namespace trigonel {
namespace {

using scribano::testing::Recording;

constexpr std::uint16_t kRouge = 4;
constexpr std::uint16_t kMarqueNormale = 0x0400;
// A pen entry gives the style, the width and the colour; style 0 is a solid pen and 2 a dotted
// one.
const std::string kPlumeRouge = "pen 0 1 FF0000";
const std::string kPointilleRouge = "pen 2 1 FF0000";

class Peintres : public test::PeintureDeTest {
 protected:
  // A segment from (10, 100) to (90, 100): visible up to x = 50, hidden from there.
  TNumeroObjet AjouteSegmentCacheEnPartie() {
    // Ajoute moves dernier to the new object, so the number returned below is the segment's. A
    // test that adds another object afterwards has to keep it.
    auto& s = Ajoute<TDessinTrait>(genres::kSegment, constructions::kSegment, "AB", genre_dessin::kTrait, kRouge);
    s.parties = test::Morceaux({{10, 100}, {50, 100}, {90, 100}}, false);
    return dernier;
  }
  // Only the scale is switched on here; a test that needs the print flag sets impressionEnCours
  // itself. Call this before CalculeRectanglesDessin, whose result depends on the scale.
  void Imprime(Reel6 echelle) {
    EtatDessin().echelleImpressionActive = 1;
    EtatDessin().echelleImpression = echelle;
  }
};

TEST_F(Peintres, AHiddenPieceOnPaperIsAnOddCountOfPartsOfAboutFourUnitsEveryOtherOneDashed) {
  struct Cas {
    Reel6 echelle;
    int longueurEcran;
    std::size_t tirets;
  };
  // 40 device units: n = 10 made odd, 9 parts, 4 dashes; 8: n = 2 raised to 3, 1 dash;
  // 14: round(3.5) = 4 made odd, 3 parts, 1 dash. The first is 80 screen pixels at half scale.
  const Cas cas[] = {{0.5, 80, 4}, {1.0, 8, 1}, {1.0, 14, 1}};
  for (const Cas& c : cas) {
    Imprime(c.echelle);
    EtatDessin().rectangleCoupure = {0, 0, 1000, 1000};
    const Recording r = Enregistre([&] {
      PeintPartieCacheeTirets(f->dcPeinture, 200, 200, static_cast<std::int16_t>(200 + c.longueurEcran), 200);
    });
    // Each dash is one lineto. An odd count n gives (n - 1) / 2 dashes, 9 parts making 4, and
    // leaves the first and last parts blank.
    EXPECT_EQ(Filtre(r, "lineto").size(), c.tirets) << c.longueurEcran;
  }
  // The 9 parts of 40 / 9 units from x = 100 (scaled): dashes from 10 % to 80 % of parts 1, 3, 5, 7.
  Imprime(0.5);
  const Recording r = Enregistre([&] { PeintPartieCacheeTirets(f->dcPeinture, 200, 200, 280, 200); });
  // Part 1 starts at 100 + 4.44 = 104.44: 10 % of a part further is 104.89, drawn at 105, and 80 %
  // further is 108. Part 3 starts at 113.33 and gives 113.78 and 116.89, hence 114 and 117.
  EXPECT_EQ(Lignes(r), (std::vector<std::string>{"moveto 105,100", "lineto 108,100", "moveto 114,100",
                                                  "lineto 117,100", "moveto 123,100", "lineto 126,100",
                                                  "moveto 132,100", "lineto 135,100"}));
}

TEST_F(Peintres, HiddenPiecesAreLeftOutDottedOnScreenAndDashedWithTheObjectsPenOnPaper) {
  const TNumeroObjet n = AjouteSegmentCacheEnPartie();

  const Recording sansPointilles = Enregistre([&] { PeintDessinObjet(*f, n); });
  EXPECT_EQ(Lignes(sansPointilles), (std::vector<std::string>{"moveto 10,100", "lineto 50,100"}));

  f->cacheEnPointille = 1;
  const Recording ecran = Enregistre([&] { PeintDessinObjet(*f, n); });
  EXPECT_EQ(Lignes(ecran), (std::vector<std::string>{"moveto 10,100", "lineto 50,100", "moveto 50,100",
                                                      "lineto 90,100"}));
  const int pointilles = Position(ecran, kPointilleRouge);
  ASSERT_GE(pointilles, 0);
  // The dotted pen must come after the line to x = 50; selected earlier, it would also dot the
  // visible piece.
  EXPECT_GT(pointilles, Position(ecran, "lineto 50,100")) << "the visible piece keeps the object's pen";

  // A scale of 1 keeps the coordinates but still switches to paper rendering. cacheEnPointille
  // stays 1 from the screen step, yet no dotted pen appears: the dashes are separate short lines
  // drawn with the solid pen.
  Imprime(1.0);
  CalculeRectanglesDessin(*f);
  const Recording papier = Enregistre([&] { PeintDessinObjet(*f, n); });
  EXPECT_EQ(Position(papier, kPointilleRouge), -1);
  EXPECT_EQ(Filtre(papier, "pen "), (std::vector<std::string>{kPlumeRouge, "pen 0 0 000000"}));
  // The visible piece, then the 40 hidden units as 4 dashes.
  EXPECT_EQ(Filtre(papier, "lineto").size(), 1u + 4u);
}

TEST_F(Peintres, InWireFrameAPolygonsHiddenEdgesAreNeverDotted) {
  auto& p = Ajoute<TDessinFacettes>(genres::kPolygone, constructions::kSectionPolyedrePlan, "P", genre_dessin::kFacettes, kRouge);
  p.aretes.ajoute()->parties = test::Morceaux({{10, 10}, {50, 10}, {90, 10}}, false);
  TAreteDessinee* omise = p.aretes.ajoute();
  omise->omise = 1;
  // The omitted edge has a real line to draw, so its absence from the recording comes from the
  // omise flag and not from empty geometry.
  omise->parties = test::Morceaux({{0, 300}, {300, 300}}, false);
  const TNumeroObjet n = dernier;
  f->cacheEnPointille = 1;
  f->nbSolidesOccultants = 1;

  const Recording pointille = Enregistre([&] { PeintDessinObjet(*f, n); });
  EXPECT_GE(Position(pointille, kPointilleRouge), 0);
  EXPECT_EQ(Lignes(pointille), (std::vector<std::string>{"moveto 10,10", "lineto 50,10", "moveto 50,10",
                                                          "lineto 90,10"}))
      << "the omitted edge is not drawn";

  // cacheEnPointille is still 1, so wire frame alone removes the hidden piece: the part from 50 to
  // 90 is dropped, not drawn solid.
  f->filDeFer = 1;
  const Recording filDeFer = Enregistre([&] { PeintDessinObjet(*f, n); });
  EXPECT_EQ(Position(filDeFer, kPointilleRouge), -1);
  EXPECT_EQ(Lignes(filDeFer), (std::vector<std::string>{"moveto 10,10", "lineto 50,10"}));
}

TEST_F(Peintres, AMonochromePrintDrawsObjectsInBlackAndTextsInColourZero) {
  const TNumeroObjet segment = AjouteSegmentCacheEnPartie();
  AjoutePointA();
  const TNumeroObjet point = dernier;
  f->monochrome = 1;
  Imprime(1.0);
  f->impressionEnCours = 1;
  CalculeRectanglesDessin(*f);
  const Recording r = Enregistre([&] {
    PeintDessinObjet(*f, segment);
    PeintDessinObjet(*f, point);
  });
  for (const std::string& plume : Filtre(r, "pen ")) EXPECT_EQ(plume.substr(plume.size() - 6), "000000") << plume;
  EXPECT_EQ(Filtre(r, "textcolor"), std::vector<std::string>(2, "textcolor 000000"));
  // One character over both objects: the point's A is written and the segment's name is not.
  ASSERT_EQ(r.chars.size(), 1u);
  EXPECT_EQ(r.chars[0].c, 'A');
}

TEST_F(Peintres, APointsMarkIsAZeroLengthLineOfItsWidth) {
  // Mark kind 2 (normal): a solid pen 2 wide.
  auto& a = Ajoute<TDessinPoint>(genres::kPoint, constructions::kPointLibreEspace, "A", genre_dessin::kPoint,
                                  kRouge | kMarqueNormale | style::kBit11);
  a.x = 30;
  a.y = 40;
  const Recording r = Enregistre([&] { PeintDessinObjet(*f, dernier); });
  EXPECT_EQ(Lignes(r), (std::vector<std::string>{"moveto 30,40", "lineto 30,40"}));
  // Both ends of the line are the same point, so the pen's width alone gives the mark its size.
  EXPECT_GE(Position(r, "pen 0 2 FF0000"), 0);
  EXPECT_TRUE(r.chars.empty()) << "the name is not drawn";
}

TEST_F(Peintres, ACurvesLonePointsAreMarkedAndHiddenOnesOnlyInTheDottedMode) {
  auto& c = Ajoute<TDessinPolyligne>(genres::kCercle, constructions::kCerclePlanCentrePoint, "c", genre_dessin::kPolyligne,
                                      kRouge | style::kBit11);
  // debut starts a new stroke, so a point followed by another start or by the end of the list
  // stands alone: here (50, 50) and (60, 60).
  auto ajoute = [&](int x, int y, bool debut, bool cache) {
    TPackedPoint* p = c.points.ajoute();
    CompactePoint(x, y, debut, *p);
    MarquePointCache(cache, *p);
  };
  ajoute(10, 10, true, false);
  ajoute(20, 10, false, false);
  ajoute(50, 50, true, false);  // alone
  ajoute(60, 60, true, true);   // alone and hidden, the last point
  const TNumeroObjet n = dernier;
  f->nbSolidesOccultants = 1;

  const Recording filtre = Enregistre([&] { PeintDessinObjet(*f, n); });
  EXPECT_EQ(Lignes(filtre), (std::vector<std::string>{"moveto 10,10", "lineto 20,10"}));
  EXPECT_EQ(Filtre(filtre, "pixel"), std::vector<std::string>{"pixel 50,50 FF0000"});
  EXPECT_EQ(Filtre(filtre, "rect"), std::vector<std::string>{"rect 49,49,51,51"});

  f->cacheEnPointille = 1;
  const Recording pointille = Enregistre([&] { PeintDessinObjet(*f, n); });
  EXPECT_EQ(Filtre(pointille, "pixel"), (std::vector<std::string>{"pixel 50,50 FF0000", "pixel 60,60 FF0000"}));
  EXPECT_GE(Position(pointille, "lineto 60,60"), 0) << "a hidden point is a zero-length line";

  // A thick curve: dot size 3, and a visible lone point gets the larger square too.
  c.style.mot |= style::kEpais;
  const Recording epais = Enregistre([&] { PeintDessinObjet(*f, n); });
  // Both squares surround (50, 50), one unit out and then two. The hidden point at (60, 60) gets
  // none, though the dotted mode is still on.
  EXPECT_EQ(Filtre(epais, "rect"), (std::vector<std::string>{"rect 49,49,51,51", "rect 48,48,52,52"}));
}

TEST_F(Peintres, ADisplayBelowItsZoneIsNotPaintedAndKeepsItsWidth) {
  f->hauteurAffichages = 50;
  CalculeRectanglesDessin(*f);
  auto& d = Ajoute<TDessinAffichage>(genres::kAffichage, constructions::kAffichageScalaire, "v", genre_dessin::kAffichage);
  d.nom1.affecte("a");
  d.valeur.affecte("3");
  d.x = 10;
  d.y = 20;
  const TNumeroObjet n = dernier;

  const Recording r = Enregistre([&] { PeintDessinObjet(*f, n); });
  std::string ecrit;
  for (const auto& c : r.chars) ecrit += c.c;
  EXPECT_EQ(ecrit, "a:3");
  // One cell for the name, one for the colon, one for the value (cells of 8 pixels).
  EXPECT_EQ(d.largeur, 24);
  EXPECT_EQ(d.hauteur, 15);

  // The top of a display must leave a line (15 pixels) in the zone of 50.
  d.y = 36;
  // 36 + 15 = 51 passes 50, so nothing is painted. The arbitrary width 7 shows that the painter
  // leaves largeur alone in that case.
  d.largeur = 7;
  const Recording dessous = Enregistre([&] { PeintDessinObjet(*f, n); });
  EXPECT_TRUE(dessous.chars.empty());
  EXPECT_EQ(d.largeur, 7);
}

TEST_F(Peintres, OnPaperATextDisplayStartsWhereTheOtherDisplaysDoAtItsScaledPlace) {
  f->hauteurAffichages = 50;
  auto& t = Ajoute<TDessinAffichage>(genres::kAffichage, constructions::kTexte, "t", genre_dessin::kAffichage);
  t.tete.affecte("abc");
  t.x = 100;
  t.y = 10;
  auto& v = Ajoute<TDessinAffichage>(genres::kAffichage, constructions::kAffichageScalaire, "v", genre_dessin::kAffichage);
  v.nom1.affecte("d");
  v.x = 100;
  v.y = 30;
  Imprime(0.5);
  f->impressionEnCours = 1;
  CalculeRectanglesDessin(*f);
  const Recording r = Enregistre([&] {
    PeintDessinObjet(*f, static_cast<TNumeroObjet>(dernier - 1));
    PeintDessinObjet(*f, dernier);
  });
  ASSERT_GE(r.chars.size(), 2u);
  EXPECT_EQ(r.chars.front().c, 'a');
  EXPECT_EQ(r.chars.front().x, 50);
  EXPECT_EQ(r.chars.back().c, ':');
  // The text abc holds no d, so the first d found belongs to the second display. Both displays
  // start at 100 * 0.5 = 50.
  const auto d = std::find_if(r.chars.begin(), r.chars.end(), [](const auto& c) { return c.c == 'd'; });
  ASSERT_NE(d, r.chars.end());
  EXPECT_EQ(d->x, 50);
}

TEST_F(Peintres, TracedPositionsBehindASolidShowOnlyInTheDottedModeAndInAPlaneOnlyThoseInIt) {
  const TNumeroObjet n = f.Ajoute(genres::kPoint, constructions::kPointLibreEspace, "M");
  f->EntreesObjets[n].style.mot = kRouge | kMarqueNormale;
  // The table comes first, then the object's slot, then the record in that slot; place is
  // dereferenced only after AlloueTraceObjet has filled it.
  AlloueTraces(f->tableTraces);
  TBloc<TTraceRecord>& place = *f->tableTraces->emplacement(n);
  AlloueTraceObjet(genres::kPoint, place);
  TTraceRecord& trace = *place;
  trace.nombreElements = 3;
  for (int i = 0; i < 3; ++i) {
    TTracePoint& p = (*trace.points)[static_cast<std::size_t>(i)];
    p.ecranX = static_cast<std::int16_t>(100 + 10 * i);
    p.ecranY = 50;
    p.cache = i == 1 ? 1 : 0;
    p.dansPlan = i == 2 ? 1 : 0;
  }
  f->nbSolidesOccultants = 1;
  // Each call paints again under the flags of the moment. A position is drawn as a zero-length
  // line, so its lineto is enough to tell that it was painted.
  auto points = [&] {
    std::vector<std::string> v;
    for (const std::string& c : Lignes(Enregistre([&] { PeintTraces(*f); })))
      if (c.rfind("lineto", 0) == 0) v.push_back(c);
    return v;
  };
  EXPECT_EQ(points(), (std::vector<std::string>{"lineto 100,50", "lineto 120,50"}));
  f->cacheEnPointille = 1;
  EXPECT_EQ(points(), (std::vector<std::string>{"lineto 100,50", "lineto 110,50", "lineto 120,50"}));
  // The dotted mode is still on, so positions 0 and 1 go because they are not in the plane, not
  // because one of them is hidden.
  f->planIsoleActif = 1;
  EXPECT_EQ(points(), std::vector<std::string>{"lineto 120,50"});
}

}  // namespace
}  // namespace trigonel

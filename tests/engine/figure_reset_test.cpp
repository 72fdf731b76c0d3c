/*
 * Checks the thirteen objects that a new figure starts with, then the defaults of an empty figure
 * and how ReinitialiseFigure brings a used figure back to them. The first tests compare entries,
 * names and values with literal tables, so a change to the built-in objects must be matched here.
 * The reset test first fills a figure with other values, then separates the fields that are
 * cleared from those that survive. The last test copies a figure and resets the source, which
 * shows whether the two share storage. Each test builds its own figure through the fixture, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "figure_fixture.h"
#include "record/construction_catalogue.h"
#include "language/engine_startup.h"
#include "language/figure_lifecycle.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

struct Predefini {
  TNumeroObjet n;
  const char* nom;
  std::uint16_t debutNom;
  std::uint8_t genre;
  std::uint8_t construction;
  std::uint16_t indiceReels;
  std::uint8_t nbReels;
  std::uint16_t etat;
  std::uint16_t style;
};

// Names and values are packed, and some overlap. Rxyz takes characters 1 to 4, so Uxyz starts at
// 5; o and ox both start at 16 and share the letter o. The values of i, j and k start at 4, 7 and
// 10, inside the twelve of Rxyz, while ox ends at 14 + 12 - 1 = 25 and oy starts at 26.
constexpr Predefini kPredefinis[] = {
    {1, "Rxyz", 1, 7, 92, 1, 12, 2, 16384},  {2, "Uxyz", 5, 10, 93, 4, 1, 2, 0},
    {3, "time", 9, 8, 115, 13, 1, 2, 0},     {4, "i", 13, 14, 94, 4, 3, 2, 0},
    {5, "j", 14, 14, 94, 7, 3, 2, 0},        {6, "k", 15, 14, 94, 10, 3, 2, 0},
    {7, "o", 16, 1, 3, 1, 3, 0, 1028},       {8, "ox", 16, 3, 111, 14, 12, 0, 4},
    {9, "oy", 18, 3, 111, 26, 12, 0, 4},     {10, "oz", 20, 3, 111, 38, 12, 0, 4},
    {11, "oxy", 22, 21, 91, 50, 13, 2, 0},   {12, "oyz", 25, 21, 91, 63, 13, 2, 0},
    {13, "ozx", 28, 21, 91, 76, 13, 2, 0},
};

TEST(ObjetsPredefinis, EntriesOfANewFigure) {
  test::FigureDeTest f;
  EXPECT_EQ(f->nbObjets, 13);
  EXPECT_EQ(std::string(f->NomsObjets.data() + 1, 30), "RxyzUxyztimeijkoxoyozoxyoyzozx");
  for (const Predefini& p : kPredefinis) {
    SCOPED_TRACE(p.nom);
    const TObjectEntry& e = f->EntreesObjets[p.n];
    EXPECT_EQ(LitNomObjet(p.n, *f), p.nom);
    EXPECT_EQ(e.debutNom, p.debutNom);
    EXPECT_EQ(e.genre, p.genre);
    EXPECT_EQ(e.construction, p.construction);
    // The construction alone determines the genre, so the copy stored in the entry must agree with
    // what the catalogue gives.
    EXPECT_EQ(LitGenreConstruction(e.construction), e.genre);
    EXPECT_EQ(e.indiceReels, p.indiceReels);
    EXPECT_EQ(e.nbReels, p.nbReels);
    EXPECT_EQ(e.EtatObjet, p.etat);
    EXPECT_EQ(e.style.mot, p.style);
    EXPECT_EQ(e.style.courbe, 0);
    EXPECT_EQ(e.nbParents, 0);
    EXPECT_EQ(e.indiceParents, 0);
    EXPECT_EQ(e.nbParametres, 0);
    EXPECT_EQ(e.unite, 0);
    EXPECT_EQ(e.nonvalide, 0);
  }
  // Numbering starts at 1: entry 0 and the first entry past the thirteen must still be blank.
  EXPECT_EQ(f->EntreesObjets[0], TObjectEntry{});
  EXPECT_EQ(f->EntreesObjets[14], TObjectEntry{});
  EXPECT_EQ(LitNomAffiche(4, *f), "vec(i)");
}

TEST(ObjetsPredefinis, DrawingAndProtection) {
  test::FigureDeTest f;
  const auto& e = f->EntreesObjets;
  EXPECT_FALSE(EstDessine(e[1].style));
  EXPECT_TRUE(EstDessine(e[7].style));
  EXPECT_EQ(LitCouleurStyle(e[7].style), 4u);
  EXPECT_EQ(LitTailleMarque(e[7].style), 2u);  // normal mark
  for (TNumeroObjet n : {8, 9, 10}) {
    EXPECT_TRUE(EstDessine(e[n].style));
    EXPECT_EQ(LitCouleurStyle(e[n].style), 4u);
  }
  // Agrees with the state word of the table: 2 for 1 to 6 and 11 to 13, 0 for the origin and the
  // axes.
  for (TNumeroObjet n = 1; n <= 13; ++n)
    EXPECT_EQ(EstProtege(e[n]), n <= 6 || n >= 11) << int(n);
}

TEST(ObjetsPredefinis, ValuesOfTheFrameAxesAndPlanes) {
  test::FigureDeTest f;
  // Slot 0 is a filler so that the indexes match ValeursObjets. The rows follow indiceReels: 1 to
  // 12, 13, 14 to 25, 26 to 37, 38 to 49, then 50, 63 and 76 with thirteen values apiece, ending
  // at 88.
  const Reel6 attendu[89] = {
      0,
      0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1,                 // Rxyz
      0,                                                  // time
      0, 0, 0, 1, 0, 0, 1, 0, 0, 1, -7, 7,                // ox
      0, 0, 0, 0, 1, 0, 0, 1, 0, 1, -7, 7,                // oy
      0, 0, 0, 0, 0, 1, 0, 0, 1, 1, -7, 7,                // oz
      0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0,              // oxy
      1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,              // oyz
      0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0,              // ozx
  };
  for (int i = 1; i <= 88; ++i) EXPECT_EQ(f->ValeursObjets[i], attendu[i]) << i;
  EXPECT_EQ(f->ValeursObjets[89], 0.0);
  // Shared values: Uxyz is i's first coordinate, o the frame's origin, j and k its vectors.
  EXPECT_EQ(LitReelObjet1(2, *f), 1.0);
  // j starts at value 7, so its second coordinate is value 8; the third of k is value 10 + 2 = 12.
  // Both land on a 1 in the Rxyz row.
  EXPECT_EQ(LitReelObjet2(5, *f), 1.0);
  EXPECT_EQ(LitReelObjet3(6, *f), 1.0);
  EXPECT_EQ(LitReelObjet3(7, *f), 0.0);
  // d and degenere start with wrong values, so the checks fail if the call leaves them unwritten.
  Reel6 x = 0, y = 0, z = 0, d = 9;
  bool degenere = true;
  CalculeEquationPlan(12, 0, 0, x, y, z, d, degenere, *f);
  EXPECT_EQ((std::array<Reel6, 4>{x, y, z, d}), (std::array<Reel6, 4>{1, 0, 0, 0}));
  EXPECT_FALSE(degenere);
}

TEST(Reinitialisation, DefaultsOfTheEmptyFigure) {
  test::FigureDeTest f;
  const TFigure& g = *f;
  EXPECT_EQ(g.dernierReel, 88);
  EXPECT_EQ(g.dernierCaractereNom, 30);
  // One sum covers six counters; a failure shows the total, not the counter that is off.
  EXPECT_EQ(g.dernierPointLieu + g.dernierParent + g.dernierCreneau + g.derniereConstante + g.derniereReference +
                g.dernierOctetCode,
            0);
  EXPECT_TRUE(g.optionsAutorisees.all());
  EXPECT_TRUE(g.selectionTrace.none());
  EXPECT_TRUE(g.touchesInterdites.none());
  EXPECT_TRUE(g.objetsMisAJour.none());
  EXPECT_EQ(g.vue.etendue, 10.0);
  EXPECT_EQ(g.vue.uxyzFenetre, 0.1);
  // Radians: -20 degrees here, 25 degrees for the horizontal rotation.
  EXPECT_NEAR(g.vue.rotationVerticale, -0.349065850399, 1e-12);
  EXPECT_NEAR(g.vue.rotationHorizontale, 0.436332312999, 1e-12);
  EXPECT_EQ(g.vue.rotationFrontale, 0.0);
  EXPECT_EQ(g.vue.rotationsInitiales,
            (std::array<Reel6, 3>{g.vue.rotationVerticale, g.vue.rotationHorizontale, g.vue.rotationFrontale}));
  EXPECT_EQ(g.vue.positionOrigineX, 0.5);
  EXPECT_EQ(g.vue.positionOrigineY, 0.5);
  EXPECT_EQ(g.vue.pasRotationClavier, 5.0);
  EXPECT_EQ(g.vue.projectionOblique, 0);
  EXPECT_EQ(g.vue.parametresOblique, (std::array<Reel6, 2>{-0.3, -0.3}));
  EXPECT_EQ(g.versionTexte, 1);
  EXPECT_EQ(g.nomsPointsAffiches, 1);
  EXPECT_EQ(g.fondBlanc, 1);
  EXPECT_EQ(g.nonValidesAutorises, 1);
  EXPECT_EQ(g.periodeHorloge, 100);
  EXPECT_EQ(g.etapesPlanFace, 1);
  EXPECT_EQ(g.exportationAutorisee, 1);
  EXPECT_EQ(g.changementVueAutorise, 1);
  EXPECT_EQ(g.uniteParDefaut, 2);
  EXPECT_EQ(g.repereParDefaut, 1);
  EXPECT_EQ(g.doubleCadre, (std::array<Reel6, 4>{0.1, 0.1, 0.9, 0.9}));
  EXPECT_EQ(g.largeurLogique, 800);
  EXPECT_EQ(g.hauteurLogique, 600);
  EXPECT_EQ(g.parametresImpression.texte(), "CF");
  EXPECT_EQ(g.parametresCopie.texte(), "CF");
  EXPECT_EQ(g.limiterPlanIsole, 1);
  EXPECT_TRUE(g.PointsLieux);
  EXPECT_FALSE(g.texteRefuse);
  EXPECT_FALSE(g.commentaire.has_value());
  EXPECT_FALSE(g.paragrapheDiffere.has_value());
}

TEST(Reinitialisation, EmptiesTheFigureButKeepsWindowPathAndCreationFields) {
  test::FigureDeTest f;
  // The added point takes the first free places, entry 14 and the values from 89 on, which the
  // checks after the reset read again.
  f.Ajoute(genres::kPoint, constructions::kPointLibreEspace, "A", {1, 2, 3, 0});
  f->fenetre = platform::Hwnd{5};
  f->cheminFichier.affecte("a.ofg");
  f->nomCourt.affecte("a");
  // Differs from the default 800, as limiterPlanIsole below differs from 1; otherwise a kept field
  // could not be told from a reset one.
  f->largeurLogique = 640;
  f->pilotageActif = 1;
  f->horlogeActive = 1;
  f->parametresImpression.affecte("NU");
  f->mmImpression = 12;
  f->limiterPlanIsole = 0;
  f->optionsGrisees.set(5);
  f->styleCourant = 7;
  f->optionsAutorisees.reset(3);
  f->fondBlanc = 0;
  f->vue.rotationVerticale = 1.0;
  f->commentaire = "comment";
  f->paragrapheDiffere = "\r\n% remark";
  f->texteRefuse.cree();
  f->texteRefuseGarde = 1;
  (*f->PointsLieux)[1].x = 99;

  ReinitialiseFigure(*f);
  EXPECT_EQ(f->nbObjets, 13);
  EXPECT_EQ(f->dernierReel, 88);
  EXPECT_EQ(f->EntreesObjets[14], TObjectEntry{});
  EXPECT_EQ(f->ValeursObjets[89], 0.0);
  EXPECT_EQ(f->nomCourt.texte(), "");
  EXPECT_TRUE(f->optionsAutorisees.all());
  EXPECT_EQ(f->fondBlanc, 1);
  EXPECT_EQ(f->vue.rotationsInitiales[0], f->vue.rotationVerticale);
  EXPECT_FALSE(f->commentaire.has_value());
  EXPECT_FALSE(f->paragrapheDiffere.has_value());
  EXPECT_FALSE(f->texteRefuse);
  EXPECT_EQ(f->texteRefuseGarde, 0);
  EXPECT_EQ((*f->PointsLieux)[1], TLocusPoint{});
  // Kept.
  EXPECT_EQ(f->fenetre, platform::Hwnd{5});
  EXPECT_EQ(f->cheminFichier.texte(), "a.ofg");
  EXPECT_EQ(f->largeurLogique, 640);
  EXPECT_EQ(f->pilotageActif, 1);
  EXPECT_EQ(f->horlogeActive, 1);
  EXPECT_EQ(f->parametresImpression.texte(), "NU");
  EXPECT_EQ(f->mmImpression, 12);
  EXPECT_EQ(f->limiterPlanIsole, 0);
  EXPECT_TRUE(f->optionsGrisees.test(5));
  EXPECT_EQ(f->styleCourant, 7);
}

TEST(Reinitialisation, ACopyOfAFigureOwnsItsOwnBlocks) {
  test::FigureDeTest f;
  f->commentaire = "comment";
  (*f->PointsLieux)[3].z = 4;
  // The copy must have its own block of locus points: if both figures pointed to the same one,
  // resetting the source below would clear it for the copy too.
  TFigure copie = *f;
  ASSERT_TRUE(copie.PointsLieux);
  EXPECT_NE(copie.PointsLieux.get(), f->PointsLieux.get());
  EXPECT_EQ((*copie.PointsLieux)[3].z, 4);
  ReinitialiseFigure(*f);
  EXPECT_EQ(copie.commentaire, "comment");
  EXPECT_EQ((*copie.PointsLieux)[3].z, 4);
}

}  // namespace
}  // namespace trigonel

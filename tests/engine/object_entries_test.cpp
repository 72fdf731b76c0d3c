/*
 * Checks the reading and writing of object entries: style words, state words, names, lookups,
 * parents, values, antecedents, view conversions and packed points. The style and state tests work
 * on bare words or entries, while the Noms fixture builds a small figure whose objects refer to
 * each other by number. Several tests overwrite entry fields directly to reach cases that Ajoute
 * does not set up, such as table indexes at the limit or a hand-written parameter code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "figure_fixture.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"

namespace trigonel {
namespace {

using namespace constructions;

// avant and apres are the style word before and after the command. courbe selects how bits 8 to 11
// are used: command 24 turns 0x0100 into 0x0200 with courbe 0 and into 0x0A00 with courbe 1.
struct CasStyle {
  unsigned commande;
  std::uint16_t avant;
  std::uint8_t courbe;
  std::uint16_t apres;
};

// Bits: 0-3 colour, 4-7 name place or fill, 8 dashed, 9-10 mark or thick/not graduated,
// 11 name not drawn / grid / joined, 12 traced, 13 numeric marks, 14 not drawn.
constexpr CasStyle kCasStyle[] = {
    {0, 0x100F, 0, 0x1000},   {4, 0x0003, 0, 0x0004},   {15, 0x0000, 0, 0x000F},
    {16, 0x1E05, 0, 0x1005},  {17, 0x0A00, 0, 0x0400},  {18, 0x0800, 0, 0x0600},
    {19, 0x0600, 0, 0x0A00},  {20, 0x0000, 0, 0x0C00},  {21, 0x0200, 0, 0x0E00},
    {23, 0x0304, 0, 0x0004},  {23, 0x0300, 1, 0x0800},  {24, 0x0100, 0, 0x0200},
    {24, 0x0100, 1, 0x0A00},  {25, 0x0200, 0, 0x0100},  {25, 0x0B00, 1, 0x0000},
    {26, 0x0000, 0, 0x0300},  {26, 0x0900, 1, 0x0200},  {27, 0x2800, 0, 0x0400},
    {28, 0x2C00, 0, 0x0000},  {29, 0x0400, 0, 0x2000},  {29, 0x0C00, 0, 0x2C00},
    {30, 0x0000, 0, 0x0C00},  {31, 0x00F0, 0, 0x0080},  {32, 0x0080, 0, 0x0090},
    {33, 0x0000, 0, 0x0040},  {34, 0x0010, 0, 0x0050},  {35, 0x00F0, 0, 0x0020},
    {36, 0x0080, 0, 0x00B0},  {37, 0x0001, 0, 0x4001},  {38, 0x4001, 0, 0x0001},
    {39, 0x1234, 0, 0x1234},  {255, 0x1234, 1, 0x1234},
};

// Whole words are compared, so a command that touches a bit outside its own field fails. Command
// 31 turns 0x00F0 into 0x0080: the old fill type must be cleared, as merely setting bits would
// leave 0x00F0.
TEST(StyleCommands, ChangeOnlyTheirBits) {
  for (const CasStyle& c : kCasStyle) {
    TStyleWord s{c.avant, c.courbe};
    AppliqueCodeStyle(c.commande, s);
    EXPECT_EQ(s.mot, c.apres) << "command " << c.commande << " on " << std::hex << c.avant;
    // The command reads courbe to choose its bits but must leave it as it was.
    EXPECT_EQ(s.courbe, c.courbe);
  }
}

TEST(StyleCommands, NamePositionCyclesThroughTheEightPlaces) {
  using namespace style;
  // The word starts with no place bits, and the first step gives the left. The ninth entry repeats
  // the first, which shows that the cycle closes after eight places.
  const std::uint16_t ordre[] = {
      kNomAGauche,  kNomAuDessus | kNomAGauche,  kNomAuDessus,  kNomAuDessus | kNomADroite,
      kNomADroite,  kNomAuDessous | kNomADroite, kNomAuDessous, kNomAuDessous | kNomAGauche,
      kNomAGauche,
  };
  TStyleWord s{0x0204, 0};  // colour and mark stay
  for (std::uint16_t place : ordre) {
    // The same word goes through each step, since the command works out the next place from the
    // current one.
    AppliqueCodeStyle(22, s);
    EXPECT_EQ(s.mot, 0x0204 | place);
  }
}

TEST(StyleReaders, PenFillAndMarks) {
  EXPECT_EQ(DonneStylePlume(TStyleWord{style::kTirete, 0}), 1u);
  // The same bit does not mean dashed when courbe is set, so the pen is the plain one.
  EXPECT_EQ(DonneStylePlume(TStyleWord{style::kTirete, 1}), 0u);
  EXPECT_EQ(DonneEpaisseurTrait(TStyleWord{style::kEpais, 0}), 2u);
  EXPECT_EQ(DonneEpaisseurTrait(TStyleWord{style::kEpais | style::kTirete, 0}), 2u);
  // With courbe set, these two bits together give width 1, where the same word gave 2 on the line
  // above.
  EXPECT_EQ(DonneEpaisseurTrait(TStyleWord{style::kEpais | style::kTirete, 1}), 1u);
  EXPECT_EQ(DonneEpaisseurTrait(TStyleWord{0, 0}), 1u);
  // Indexed by the fill type in bits 4 to 6. The command codes do not follow the order of the
  // types, and types 6 and 7 have no command, which reads as 0.
  const unsigned codeParType[8] = {31, 32, 35, 36, 33, 34, 0, 0};
  for (unsigned t = 0; t < 8; ++t) {
    const TStyleWord s{static_cast<std::uint16_t>(t << 4), 0};
    EXPECT_EQ(LitCodeRemplissage(s), codeParType[t]) << t;
    EXPECT_EQ(EstRempli(s), t != 0);
    EXPECT_EQ(EstHachure(s), t > 1);
    if (codeParType[t] != 0) {
      // Starting with the four fill bits set proves that the command replaces the old type instead
      // of adding to it.
      TStyleWord r{0x00F0, 0};
      AppliqueCodeStyle(codeParType[t], r);
      EXPECT_EQ(LitTypeRemplissage(r), t);
    }
  }
  EXPECT_TRUE(EstMarqueFine(TStyleWord{0x0200, 0}));
  EXPECT_TRUE(EstMarqueEpaisse(TStyleWord{0x0600, 0}));
  // Bit 11 hides a mark in this reader and a name in the next one: which meaning applies depends
  // on the reader called, not on the word.
  EXPECT_FALSE(EstMarqueDessinee(TStyleWord{0x0800, 0}));
  EXPECT_FALSE(EstNomDessine(TStyleWord{0x0800, 0}));
  EXPECT_FALSE(EstGradue(TStyleWord{0x0400, 0}));
}

// Changing kProtege, whether to set or to clear it, also drops kProtegeSaufRedefinition. To have
// both bits, the second must be set after the first.
TEST(StateWords, ProtectingClearsProtectionExceptRedefinition) {
  TObjectEntry e;
  e.EtatObjet = etat::kProtege | etat::kProtegeSaufRedefinition;
  ModifieEtatObjet(etat::kProtege, true, e);
  EXPECT_EQ(e.EtatObjet, etat::kProtege);
  e.EtatObjet = etat::kProtegeSaufRedefinition | etat::kBloque;
  ModifieEtatObjet(etat::kProtege, false, e);
  EXPECT_EQ(e.EtatObjet, etat::kBloque);
  // Two bits are set in one call. kBloque was there before and stays, and kProtegeSaufRedefinition
  // is not dropped because kProtege is not among the bits changed.
  ModifieEtatObjet(etat::kProtegeSaufRedefinition | etat::kAccesInterdit, true, e);
  EXPECT_EQ(e.EtatObjet, etat::kBloque | etat::kProtegeSaufRedefinition | etat::kAccesInterdit);
  EXPECT_TRUE(EstProtegeSaufRedefinition(e));
  EXPECT_TRUE(EstAccesInterdit(e));
}

// The state bit stays set throughout and just the construction changes, so the answers below come
// from the construction: a midpoint is not free and its bit is ignored, while a free real is free
// but cannot be drawn.
TEST(StateWords, BlockedCountsOnlyForFreeObjects) {
  TObjectEntry e;
  e.EtatObjet = etat::kBloque;
  e.construction = kPointLibreSurDroite;
  EXPECT_TRUE(EstLibreBloque(e));
  e.construction = kMilieu;
  EXPECT_FALSE(EstLibreBloque(e));
  EXPECT_FALSE(EstObjetLibre(e));
  EXPECT_TRUE(EstDessinable(e));
  e.construction = kReelLibre;
  EXPECT_TRUE(EstObjetLibre(e));
  EXPECT_FALSE(EstDessinable(e));
}

TEST(CommandKeys, TextOfEachKind) {
  // Control keys are 128 plus the rank of the letter: 129 is CTRL-A and 154 is CTRL-Z. 155 lies
  // just past them and falls back to the single character of that code.
  const std::pair<std::uint8_t, const char*> cas[] = {
      {32, "ESPACE"}, {129, "CTRL-A"}, {154, "CTRL-Z"}, {227, "MAIN"}, {255, "AUCUNE"}, {'q', "q"}, {155, "\x9B"},
  };
  for (const auto& [touche, texte] : cas) {
    TObjectEntry e;
    // All bits are set first to show that the key replaces the entire style word, leaving nothing
    // of the old one in the upper byte.
    e.style.mot = 0xFFFF;
    MetToucheCommande(touche, e);
    EXPECT_EQ(e.style.mot, touche);
    EXPECT_EQ(LitToucheCommande(e), touche);
    EXPECT_EQ(DonneTexteTouche(e), texte);
  }
}

// A, B, C points; (AB) a line, [AB) a half-line, [BC] a segment, a vector u, a point
// named "AB" after them, then a line through C and A.
class Noms : public ::testing::Test {
 protected:
  // Numbers are handed out in the order of the calls, after the built-in objects. From A (1, 2, 3)
  // to B (4, 6, 3) the vector is (3, 4, 0), of length 5, and the tests below rely on this.
  void SetUp() override {
    // The text up to the space is the name, A; the rest, "label", is read by LitTexteApresNom.
    a = f.Ajoute(genres::kPoint, kPointLibreEspace, "A label", {1, 2, 3, 0});
    b = f.Ajoute(genres::kPoint, kPointLibreEspace, "B", {4, 6, 3, 0});
    c = f.Ajoute(genres::kPoint, kPointLibreEspace, "C", {1, 2, 5, 0});
    // The empty name makes the line take its name from its parents. Values 4 to 6 hold its unit
    // direction, (3, 4, 0) / 5.
    ab = f.Ajoute(genres::kDroite, kDroiteDeuxPoints, "", {1, 2, 3, 0.6, 0.8, 0}, {a, b});
    demi = f.Ajoute(genres::kDemiDroite, kDemiDroite, "", {}, {a, b});
    seg = f.Ajoute(genres::kSegment, kSegment, "", {}, {b, c});
    u = f.Ajoute(genres::kVecteur, kExpressionVectorielle, "u", {0, 0, 2});
    pointAB = f.Ajoute(genres::kPoint, kPointLibreEspace, "AB", {0, 0, 0, 0});
    ca = f.Ajoute(genres::kDroite, kDroiteDeuxPoints, "", {}, {c, a});
  }
  test::FigureDeTest f;
  TNumeroObjet a, b, c, ab, demi, seg, u, pointAB, ca;
};

TEST_F(Noms, NamesOfObjectsAndOfThoseNamedByTheirPoints) {
  // 0 and a number past the last object are accepted and give an empty name.
  EXPECT_EQ(LitNomObjet(0, *f), "");
  EXPECT_EQ(LitNomObjet(static_cast<TNumeroObjet>(f->nbObjets + 1), *f), "");
  EXPECT_EQ(LitNomObjet(a, *f), "A");
  EXPECT_EQ(LitTexteApresNom(a, *f), "label");
  EXPECT_EQ(LitTexteApresNom(ab, *f), "");
  EXPECT_EQ(LitNomObjet(seg, *f), "BC");
  EXPECT_EQ(LitNomEcrit(seg, *f), "[BC]");
  EXPECT_EQ(LitNomEcrit(ab, *f), "(AB)");
  EXPECT_EQ(LitNomEcrit(demi, *f), "[AB)");
  EXPECT_EQ(LitNomEcrit(u, *f), "vec(u)");
  EXPECT_EQ(LitNomAffiche(u, *f), "vec(u)");
  EXPECT_EQ(LitNomInverse(seg, *f), "CB");
}

TEST_F(Noms, LookupByNamePrefersObjectsNamedOnTheirOwn) {
  // ab and demi come earlier in the figure and also read AB, yet the point wins because the name
  // is its own.
  EXPECT_EQ(DonneNumeroObjetNomme("AB", *f), pointAB);
  EXPECT_EQ(DonneNumeroObjetNomme("(BA)", *f), ab);
  EXPECT_EQ(DonneNumeroObjetNomme("(AB)", *f), ab);
  EXPECT_EQ(DonneNumeroObjetNomme("CA", *f), ca);  // only the line has that name
  EXPECT_EQ(DonneNumeroObjetNomme("vec(u)", *f), u);
  // A vector is found here by its written form vec(u), not by the bare letter.
  EXPECT_EQ(DonneNumeroObjetNomme("u", *f), 0);
  EXPECT_EQ(DonneNumeroObjetNomme("Z", *f), 0);
  EXPECT_EQ(DonneNumeroObjetNomme("A", *f), a);
}

// The bracket must stay beside the origin of a half-line, so "(BA]" is "[AB)" read backwards,
// whereas "[BA)" would start at B and is not found. For lines and segments the order of the points
// does not matter. Empty, unclosed and overlong names give 0.
TEST_F(Noms, BracketedNames) {
  const std::pair<const char*, TNumeroObjet> cas[] = {
      {"(AB)", ab}, {"(BA)", ab},   {"[BC]", seg}, {"[CB]", seg}, {"[AB)", demi}, {"(BA]", demi},
      {"[BA)", 0},  {"(AB]", 0},    {"[AB]", 0},   {"(BC)", 0},   {"()", 0},      {"(AB", 0},
      {"AB)", 0},   {"(ABCDEFGHIJ)", 0},
  };
  for (const auto& [nom, attendu] : cas) EXPECT_EQ(TrouveObjetCrochets(nom, *f), attendu) << nom;
}

TEST_F(Noms, ObjectOfAGenreByName) {
  EXPECT_EQ(TrouveObjetDeGenre("AB", genres::kPoint, *f), pointAB);
  // The genre settles what the name alone leaves open: AB is both a point and a line in this
  // figure.
  EXPECT_EQ(TrouveObjetDeGenre("AB", genres::kDroite, *f), ab);
  EXPECT_EQ(TrouveObjetDeGenre("BC", genres::kSegment, *f), seg);
  EXPECT_EQ(TrouveObjetDeGenre("BC", genres::kDroite, *f), 0);
  EXPECT_EQ(TrouveObjetDeGenre("oxy", genres::kPlan, *f), 11);
}

TEST_F(Noms, ParentsValuesAndVectors) {
  EXPECT_EQ(LitParentObjet1(seg, *f), b);
  EXPECT_EQ(LitParentObjet2(seg, *f), c);
  EXPECT_EQ(LitReelObjet2(b, *f), 6.0);
  EXPECT_EQ(LitFacteurUnite(a, *f), 1.0);
  f->EntreesObjets[a].unite = 2;
  EXPECT_EQ(LitFacteurUnite(a, *f), 1.0);  // Uxyz's value

  Reel6 x = 0, y = 0, z = 0;
  CalculeVecteurObjets(a, b, x, y, z, *f);
  EXPECT_EQ((std::array<Reel6, 3>{x, y, z}), (std::array<Reel6, 3>{3, 4, 0}));
  EXPECT_EQ(CalculeDistanceObjets(a, b, *f), 5.0);
  CalculeVecteurObjets(ab, 0, x, y, z, *f);  // a line gives its direction
  EXPECT_EQ((std::array<Reel6, 3>{x, y, z}), (std::array<Reel6, 3>{0.6, 0.8, 0}));
  CalculeVecteurObjets(8, 0, x, y, z, *f);  // a line of code 111 gives values 7-9
  EXPECT_EQ((std::array<Reel6, 3>{x, y, z}), (std::array<Reel6, 3>{1, 0, 0}));
  // The 9s would be overwritten if the function wrote anything for a point.
  x = y = z = 9;
  CalculeVecteurObjets(a, 0, x, y, z, *f);  // a point: left unchanged
  EXPECT_EQ((std::array<Reel6, 3>{x, y, z}), (std::array<Reel6, 3>{9, 9, 9}));

  // Starts at the opposite of the expected answer, so the check fails if the function does not
  // write it.
  bool degenere = true;
  CalculeVecteurUnitaire(a, b, x, y, z, degenere, *f);
  EXPECT_FALSE(degenere);
  EXPECT_DOUBLE_EQ(x, 0.6);
  CalculeVecteurUnitaire(a, a, x, y, z, degenere, *f);
  EXPECT_TRUE(degenere);

  Reel6 d = 0;
  // AB x AC = (3, 4, 0) x (0, 0, 2) = (8, -6, 0), which scales to (0.8, -0.6, 0) with d = 0.4, up
  // to a common sign. The checks do not depend on that sign.
  CalculeEquationPlan(a, b, c, x, y, z, d, degenere, *f);
  EXPECT_FALSE(degenere);
  EXPECT_NEAR(x * 1 + y * 2 + z * 3 + d, 0, 1e-12);
  EXPECT_NEAR(x * 4 + y * 6 + z * 3 + d, 0, 1e-12);
  EXPECT_NEAR(std::hypot(x, y, z), 1, 1e-12);
  CalculeNormalePlan(a, b, pointAB, x, y, z, degenere, *f);
  EXPECT_FALSE(degenere);
  // Two equal points leave no plane, so the cross product is zero and the case is reported as
  // degenerate.
  CalculeNormalePlan(a, b, b, x, y, z, degenere, *f);
  EXPECT_TRUE(degenere);
}

TEST_F(Noms, IndexesOutsideTheTablesReadZero) {
  f->EntreesObjets[seg].indiceParents = kParentsMax;  // parent 2 would lie past the table
  EXPECT_EQ(LitParentObjet2(seg, *f), 0);
  f->EntreesObjets[b].indiceReels = kReelsMax;
  EXPECT_EQ(LitReelObjet2(b, *f), 0.0);
  // The name starts at the end of the character table with a false length of 200, so the read has
  // to stop at the table's end and can return one character at most.
  f->EntreesObjets[a].debutNom = kCaracteresNomsMax;
  f->EntreesObjets[a].longueurNom = 200;
  EXPECT_LE(LitNomObjet(a, *f).size(), 1u);
}

// Antecedents are gathered from three places: the parents c and a, the unit, and the objects
// listed in the parameter's code. Here the unit is object 2 and the code adds u.
TEST_F(Noms, AntecedentsFromUnitParentsAndParameterCode) {
  TObjectEntry& e = f->EntreesObjets[ca];
  e.unite = 2;
  e.nbParametres = 1;
  e.indiceParametres = 1;
  f->dernierCreneau = 1;
  TParameterSlot& slot = f->CreneauxParametres[1];
  slot.indiceCode = 10;
  slot.longueurCode = 6;
  f->CodesExpressions[11] = 2;  // two objects named by the code
  f->CodesExpressions[13] = u;
  f->CodesExpressions[14] = 0;  // object 0 is dropped

  TEnsemble attendu;
  // The braces need one common type, so the literal 2 is written as a TNumeroObjet; a plain int
  // would not compile here.
  for (TNumeroObjet n : {TNumeroObjet{2}, c, a, u}) attendu.set(n);
  EXPECT_EQ(CalculeAntecedents(*f, ca), attendu);
  const TListeObjets liste = ListeAntecedents(*f, ca);
  ASSERT_EQ(liste.nombre, 4u);
  // The list comes in increasing number, a before c, although C is the first parent of the line.
  EXPECT_EQ((std::array<TNumeroObjet, 4>{liste.objets[0], liste.objets[1], liste.objets[2], liste.objets[3]}),
            (std::array<TNumeroObjet, 4>{2, a, c, u}));
  EXPECT_TRUE(DependDObjetUtilisateur(*f, ca));
  EXPECT_FALSE(DependDObjetUtilisateur(*f, 8));
  EXPECT_TRUE(DependDObjetUtilisateur(*f, a));  // a free object
}

TEST(FigureQueries, UserFramesAndAccessibleUnits) {
  test::FigureDeTest f;
  EXPECT_TRUE(EstSansRepereUtilisateur(*f));
  // The built-in unit Uxyz, object 2, does not count as accessible, so a figure without user units
  // answers true.
  EXPECT_TRUE(EstSansUniteAccessible(*f));
  const TNumeroObjet unite = f.Ajoute(genres::kUnite, kUniteLongueur, "U", {2, 0, 0, 0});
  f->EntreesObjets[unite].EtatObjet = etat::kAccesInterdit;
  EXPECT_TRUE(EstSansUniteAccessible(*f));
  f->EntreesObjets[unite].EtatObjet = 0;
  EXPECT_FALSE(EstSansUniteAccessible(*f));
  f.Ajoute(genres::kRepere, kRepere, "R");
  EXPECT_FALSE(EstSansRepereUtilisateur(*f));
}

TEST(ViewHelpers, ModelAndScreen) {
  test::FigureDeTest f;
  f->vue.echelleModele = 640;
  f->vue.demiEtendue = 50;
  f->vue.moinsDemiEtendue = -50;
  f->vue.lignesEcran = {0.0625, 0, 0, 0, 0, -0.0625};
  f->vue.origineX = 320;
  f->vue.origineY = 240;
  EXPECT_EQ(ConvertitEnModele(1.5, *f), 960);
  // -640 / 256 is -2.5, a half, which shows the direction of rounding.
  EXPECT_EQ(ConvertitEnModele(-1.0 / 256, *f), -3);  // -2.5 rounds away from zero
  EXPECT_EQ(ConvertitEnModele(1e300, *f), std::numeric_limits<std::int32_t>::max());
  EXPECT_TRUE(EstHorsDemiEtendue(50.5, *f));
  EXPECT_FALSE(EstHorsDemiEtendue(-50, *f));
  // The first three coefficients give the abscissa: 320 + 8 * 0.0625 = 320.5. The last three give
  // the ordinate: 240 - 1000 * 0.0625 = 177.5.
  EXPECT_EQ(ProjettePointX(TPointModele{8, 0, 0}, *f), 321);  // 320.5
  EXPECT_EQ(ProjettePointY(TPointModele{0, 0, 1000}, *f), 178);  // 177.5
  EXPECT_TRUE(EstHorsClient(801, 10, *f));
  EXPECT_FALSE(EstHorsClient(800, 600, *f));
  f->coefficientsPlanIsole = {0, 0, 1, 0, -5};
  EXPECT_TRUE(EstHorsPlanIsole(0, 0, 16, *f));
  EXPECT_FALSE(EstHorsPlanIsole(0, 0, 15, *f));
  // With the flag set, the very point that was outside two lines above is no longer rejected.
  f->planIsoleIllimite = 1;
  EXPECT_FALSE(EstHorsPlanIsole(0, 0, 16, *f));
}

TEST(PackedPoints, EighthsOfAPixel) {
  TPackedPoint p;
  CompactePoint(10.3, -3.2, true, p);
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, -3);
  // Eighths are counted from half a pixel below the rounded coordinate: 10.3 is 0.8 past 9.5, so
  // eighth 6, and -3.2 is 0.3 past -3.5, so eighth 2. The byte is 6 * 4 + 2 * 32 + 1 for the start
  // of a stroke, or 89.
  EXPECT_EQ(p.drapeaux, 89);
  EXPECT_TRUE(EstDebutTrait(p));
  // Reading gives the middle of the eighth: 9.5 + 6.5 / 8 = 10.3125, so a packed point is at most
  // a sixteenth of a pixel off.
  EXPECT_DOUBLE_EQ(LitXPointCompacte(p), 10.3125);
  EXPECT_DOUBLE_EQ(LitYPointCompacte(p), -3.1875);
  MarquePointCache(true, p);
  EXPECT_TRUE(EstPointCache(p));
  // The hidden mark is the bit worth 2. Setting and clearing it must leave the eighths and the
  // stroke bit alone.
  EXPECT_EQ(p.drapeaux, 91);
  MarquePointCache(false, p);
  EXPECT_EQ(p.drapeaux, 89);

  CompactePoint(2.5, 40000.0, false, p);  // 2.5 rounds to 3; the eighth is then 0
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(p.y, 30000);
  EXPECT_EQ(p.drapeaux, 0);
  // NaN gives 0, while a finite value out of range is held at 30000 or -30000.
  CompactePoint(-1e9, std::nan(""), false, p);
  EXPECT_EQ(p.x, -30000);
  EXPECT_EQ(p.y, 0);
}

}  // namespace
}  // namespace trigonel

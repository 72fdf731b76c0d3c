// What the modules' panes and pages draw, read back from their metafiles: which texts, where,
// in which colours, and the rectangles of the panes and the list page.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/colours.h"
#include "common/numbers.h"
#include "framework/base/page_sets.h"
#include "module_pictures.h"
#include "modules/construction_panes.h"
#include "modules/construction_situations.h"
#include "modules/guided_example_texts.h"
#include "modules/intersection_panes.h"
#include "modules/list_page.h"
#include "platform/cp1252.h"
#include "platform/gdi.h"

namespace {

using namespace velmaris;
using platform::Ansi;
using tutor_test::TexteDessine;
using tutor_test::TextesDe;

namespace inter = velmaris::intersections;
namespace autres = velmaris::autres_constructions;

// The cell of the texts is 8 by 15 pixels.
constexpr int L = 8;
// Expected places are written as multiples of these cells. Some rows are halves, and their pixel
// is rounded up: row 9.5 is 142.5 and is recorded as 143.
constexpr int H = 15;

// Tests name colours by palette index, so an expectation holds the same conversion as the drawing.
// Index 0 is the black of ordinary lines, 4 the red, 11 the navy.
platform::ColorRef C(int index) { return common::CouleurRVB(index); }

// Gives the raw calls of a recording as strings, in the order they were made. Tests use it where
// TextesDe is not enough: for pens and frames, and for the order between a colour change and a
// text.
std::vector<std::string> Appels(const std::function<void(platform::Hdc)>& dessin) {
  tutor_test::EtatInitialTextes();
  return scribano::testing::Record(dessin).calls;
}

TEST(DessinsModules, IntersectionStatementPane) {
  platform::Rect cadre;
  // The drawing function returns the rectangle of its pane. The lambda stores it through the
  // captured reference, so one recording yields both the texts and the rectangle.
  const auto textes = TextesDe([&](platform::Hdc dc) { cadre = inter::DessineEnonce(dc, 1); });
  EXPECT_EQ(textes, (std::vector<TexteDessine>{
                        {L, H, C(0), Ansi<" On donne un tétraèdre ABCD, un point I sur l'arête [AB] et un">()},
                        {L, 2 * H, C(0), Ansi<"point J  sur l'arête [AC].">()},
                        {L, 3 * H, C(0), "Construire l'intersection de la droite (IJ) et du plan (BCD)."}}));
  // The pane is 640 by 75 pixels: the three lines fill rows 1 to 3, which leaves rows 0 and 4 as
  // margins.
  EXPECT_EQ(cadre, (platform::Rect{0, 0, 80 * L, 5 * H}));
  const auto appels = Appels([](platform::Hdc dc) { inter::DessineEnonce(dc, 1); });
  EXPECT_NE(std::find(appels.begin(), appels.end(), "pen 0 2 FF0000"), appels.end());
  // The rounded frame ends at 608, short of the 640 of the returned rectangle, while both stop at
  // 75. The search only asks that the call is present, not where it comes in the sequence.
  EXPECT_NE(std::find(appels.begin(), appels.end(), "roundrect 0,8,608,75 16,16"), appels.end());
}

TEST(DessinsModules, IntersectionInstructionsReminderAndZone) {
  platform::Rect cadre;
  auto textes = TextesDe([&](platform::Hdc dc) { cadre = inter::DessineConsignes(dc); });
  // An assertion rather than an expectation: the indexing below would read past the end if a line
  // were missing.
  ASSERT_EQ(textes.size(), 3u);
  EXPECT_EQ(textes[0], (TexteDessine{L, 10 * H, C(0), " Utilisez le menu de la figure pour"}));
  EXPECT_EQ(textes[1], (TexteDessine{L, 11 * H, C(0), Ansi<"créer l'objet demandé. ">()}));
  // The red words are a separate text on the same row because their colour differs. The black part
  // has 23 characters from column 1, so the red part starts at column 24.
  EXPECT_EQ(textes[2], (TexteDessine{24 * L, 11 * H, C(4), "Nommez-le X."}));
  // The rectangle leaves one row above the first line (row 10) and ends right under the last one
  // (row 11).
  EXPECT_EQ(cadre, (platform::Rect{0, 9 * H, 42 * L, 12 * H}));
  // The hot rectangle covers the red words.
  EXPECT_EQ(inter::RectangleSensibleZone(), (platform::Rect{24 * L, 11 * H, 30 * L, 12 * H}));
  // The pop-up starts at row 13, one row below the bottom of the hot rectangle, so the two do not
  // overlap.
  EXPECT_EQ(inter::RectangleSurgissantZone(), (platform::Rect{2 * L, 13 * H, 35 * L, 27 * H}));
  textes = TextesDe([&](platform::Hdc dc) { cadre = inter::DessineRappelSuite(dc); });
  EXPECT_EQ(textes, (std::vector<TexteDessine>{{L, 20 * H, C(8), " Lorsque vous aurez fini,"},
                                               {L, 21 * H, C(8), "appuyez sur le bouton SUITE."}}));
  // Both variables are reused from the instructions pane. The rectangle again runs from one row
  // above the first line to the bottom of the last.
  EXPECT_EQ(cadre, (platform::Rect{0, 19 * H, 42 * L, 22 * H}));
  textes = TextesDe([](platform::Hdc dc) { inter::DessineZone(dc); });
  ASSERT_EQ(textes.size(), 11u);
  EXPECT_EQ(textes[3], (TexteDessine{L, 4 * H, C(13), Ansi<"nommée définie par 2 points\".">()}));
  // 5.5 rows of 15 pixels are 82.5, drawn at 83.
  EXPECT_EQ(textes[4].y, 83);  // row 5.5
  // The last line is on row 12, which fits the 14 rows between the top (13) and bottom (27) of the
  // pop-up rectangle.
  EXPECT_EQ(textes[10], (TexteDessine{L, 12 * H, C(13), "convexe\" (sous-menu \"Ligne\")."}));
}

TEST(DessinsModules, IntersectionDescriptionKeepsItsHeadingVisible) {
  const auto textes = TextesDe([](platform::Hdc dc) { inter::DessineDescription(dc); });
  ASSERT_GE(textes.size(), 3u);
  EXPECT_EQ(textes[0].texte, Ansi<"Exercices classiques d'intersections. Description de l'activité:">());
  EXPECT_EQ(textes[0].couleur, C(4));
  EXPECT_EQ(textes[1], (TexteDessine{0, H, C(0),
                                     Ansi<" Il s'agit d'exercices d'intersection sur des figures de l'espace:">()}));
  // The heading's bottom may touch the next line's top but not pass it. With the heading at 0 and
  // the line at 15, 15 < 16 holds; a heading one pixel lower would give 16 < 16 and fail.
  EXPECT_LT(textes[0].y + H, textes[1].y + 1);
  EXPECT_EQ(textes.back(), (TexteDessine{L, 23 * H, C(8), "Appuyez sur le bouton SUITE pour choisir la situation."}));
}

// The pane shown after a success depends on the situation and on whether the accepted variant was
// used. Situations 13, 4 and 14 cover a free point with and without the variant, no free point,
// and points with primes.
TEST(DessinsModules, IntersectionAfterSuccessPane) {
  platform::Rect cadre;
  const auto sansVariante = TextesDe([&](platform::Hdc dc) { cadre = inter::DessineApresSucces(dc, 13, false); });
  // Comparing the row and colour of each line pins the layout of the whole pane without repeating
  // its texts: two lines in colour 9, five in 11, then eight in 8.
  std::vector<std::pair<int, platform::ColorRef>> lignes;
  for (const auto& t : sansVariante) lignes.push_back({t.y, t.couleur});
  EXPECT_EQ(lignes, (std::vector<std::pair<int, platform::ColorRef>>{
                        {75, C(9)}, {90, C(9)}, {120, C(11)}, {143, C(11)}, {165, C(11)}, {180, C(11)},
                        {195, C(11)}, {225, C(8)}, {240, C(8)}, {255, C(8)}, {270, C(8)}, {300, C(8)},
                        {315, C(8)}, {345, C(8)}, {360, C(8)}}));
  EXPECT_EQ(sansVariante[6].texte, Ansi<"(théorème du toit)">());
  EXPECT_EQ(sansVariante[12].texte, "Piloter K au clavier : touche K.");
  // The pane starts at its first line (75) and ends one row below its last: 360 + 15 = 375, or 25
  // rows.
  EXPECT_EQ(cadre, (platform::Rect{0, 5 * H, 45 * L, 25 * H}));
  // The accepted variant keeps every other row.
  const auto variante = TextesDe([](platform::Hdc dc) { inter::DessineApresSucces(dc, 13, true); });
  // The variant drops three of the first seven lines, so its fifth line is the eighth of the full
  // pane. The comparison below includes the y, so that line must stay at 225 and not move up into
  // the gap.
  ASSERT_EQ(variante.size(), sansVariante.size() - 3);
  EXPECT_EQ(variante[4], sansVariante[7]);
  // A figure with no free point: the two lines, and nothing to paint.
  const auto s4 = TextesDe([&](platform::Hdc dc) { cadre = inter::DessineApresSucces(dc, 4, false); });
  EXPECT_EQ(s4.size(), 2u);
  // The returned rectangle replaces the one of situation 13, so the empty value here comes from
  // this call.
  EXPECT_EQ(cadre, platform::Rect{});
  // Situation 14 names its primed points and their keys.
  const auto s14 = TextesDe([&](platform::Hdc dc) { cadre = inter::DessineApresSucces(dc, 14, false); });
  EXPECT_EQ(s14[2].texte, " Vous pouvez maintenant d\xe9placer A'");
  // The point keeps its prime in the text, but the key is the bare letter.
  EXPECT_EQ(s14[8], (TexteDessine{L, 18 * H, C(8), "Piloter A' au clavier : touche A."}));
  EXPECT_EQ(cadre, (platform::Rect{0, 5 * H, 45 * L, 24 * H}));
}

TEST(DessinsModules, IntersectionRulesAndHelpPages) {
  // The top row starts at 3, a value the drawing would not leave by itself, so that the 0 below
  // proves it was written.
  double haut = 3;
  auto textes = TextesDe([&](platform::Hdc dc) { inter::DessineRegleSituation(26, dc, haut); });
  EXPECT_EQ(haut, 0);
  ASSERT_EQ(textes.size(), 10u);
  EXPECT_EQ(textes[0], (TexteDessine{L, H, C(0), Ansi<" M et N sont deux points libres, M sur une arête et N sur ">()}));
  EXPECT_EQ(textes[2].y, 5 * H);
  EXPECT_EQ(textes.back(), (TexteDessine{L, 14 * H, C(0), "ces points libres."}));
  // Set to 3 again because the call above left 0, which would hide a function that does not write
  // it.
  haut = 3;
  EXPECT_TRUE(TextesDe([&](platform::Hdc dc) { inter::DessineRegleSituation(0, dc, haut); }).empty());
  // Situation 0 draws nothing here and still resets the top row. The other module's rules function
  // behaves differently: it leaves the value as it was.
  EXPECT_EQ(haut, 0);

  textes = TextesDe([&](platform::Hdc dc) { inter::DessinePageAide(14, dc, haut); });
  ASSERT_GE(textes.size(), 7u);
  EXPECT_EQ(textes[0], (TexteDessine{0, 0, C(11), ' ' + std::string(Ansi<"On peut utiliser le \"théorème du toit\"">())}));
  // Help pages start at column 0 and row 0, without the margin of the panes. This line is at row
  // 2.5 (37.5, drawn at 38) and the next at row 3.5 (52.5, drawn at 53).
  EXPECT_EQ(textes[2], (TexteDessine{0, 38, C(4), Ansi<"et le théorème :">()}));
  EXPECT_EQ(textes[3], (TexteDessine{0, 53, C(10), " Si un plan est parall\xe8le \xe0 une droite, il contient des droites"}));
  EXPECT_EQ(textes[5], (TexteDessine{0, 6 * H, C(11), " Dans le plan (ADEH) le point commun aux droites (AD) et (A'D')"}));
}

TEST(DessinsModules, OtherConstructionPanesAndZones) {
  platform::Rect cadre;
  auto textes = TextesDe([&](platform::Hdc dc) { cadre = autres::DessineEnonce(dc, 10); });
  ASSERT_EQ(textes.size(), 3u);
  // The literal is cut after \xe9 because a hexadecimal escape takes every hex digit that follows
  // it, and the next letter, e, is one.
  EXPECT_EQ(textes[2], (TexteDessine{L, 3 * H, C(0), "de sommet A et de base c. Cr\xe9" "er la sph\xe8re inscrite dans ce c\xf4ne."}));
  EXPECT_EQ(cadre, (platform::Rect{0, 0, 80 * L, 5 * H}));
  textes = TextesDe([&](platform::Hdc dc) { cadre = autres::DessineDescription(dc); });
  // The line is searched for in the whole list, so its place among the other lines is free while
  // its text, position and colour are fixed.
  EXPECT_NE(std::find(textes.begin(), textes.end(),
                      TexteDessine{0, 21 * H, C(0),
                                   Ansi<" En cas de blocage, pensez à consulter l'aide adaptée à chaque situation,">()}),
            textes.end());
  textes = TextesDe([&](platform::Hdc dc) { cadre = autres::DessineRappelSuite(dc); });
  EXPECT_EQ(textes.front().y, 22 * H);
  // The reminder of this module sits two rows lower than the one of the intersections, which
  // covers rows 19 to 22.
  EXPECT_EQ(cadre, (platform::Rect{0, 21 * H, 42 * L, 24 * H}));

  textes = TextesDe([&](platform::Hdc dc) { cadre = autres::DessineApresSucces(dc, 16); });
  ASSERT_EQ(textes.size(), 12u);
  EXPECT_EQ(textes[2], (TexteDessine{L, 8 * H, C(1), " Les points A, B, et C,"}));
  EXPECT_EQ(textes[3], (TexteDessine{L, 143, C(1), "sont maintenant libres dans le plan oxy"}));
  EXPECT_EQ(textes.back(), (TexteDessine{L, 20 * H, C(1), Ansi<"déplacez A.">()}));
  // The height follows the text: the last line is on row 20 and the pane ends at row 21. Situation
  // 15 has fewer lines and ends at row 14, from the same top.
  EXPECT_EQ(cadre, (platform::Rect{0, 4 * H, 42 * L, 21 * H}));
  textes = TextesDe([&](platform::Hdc dc) { cadre = autres::DessineApresSucces(dc, 15); });
  EXPECT_EQ(textes[2], (TexteDessine{L, 10 * H, C(1), "M est maintenant libre dans"}));
  EXPECT_EQ(cadre, (platform::Rect{0, 4 * H, 42 * L, 14 * H}));
  cadre = {};
  TextesDe([&](platform::Hdc dc) { cadre = autres::DessineApresSucces(dc, 1); });
  // Row 15.5 is 232.5, drawn at 233, and one row of 15 more gives 248.
  EXPECT_EQ(cadre.bottom, 248);  // one row under row 15.5

  EXPECT_EQ(autres::RectangleSensibleZone(3), (platform::Rect{11 * L, 3 * H, 43 * L, 4 * H}));
  EXPECT_EQ(autres::RectangleSurgissantZone(4), (platform::Rect{42 * L, 5 * H, 77 * L, 10 * H}));
  // A number with no zone gives an empty rectangle, and DessineZone draws nothing for it, as
  // checked at the end of this test.
  EXPECT_EQ(autres::RectangleSensibleZone(5), platform::Rect{});
  textes = TextesDe([](platform::Hdc dc) { autres::DessineZone(dc, 2); });
  ASSERT_EQ(textes.size(), 6u);
  EXPECT_EQ(textes[0], (TexteDessine{L, H, C(13), " Un c\xf4ne OrbivalW est limit\xe9"}));
  EXPECT_EQ(textes[5].y, 98);  // row 6.5
  EXPECT_TRUE(TextesDe([](platform::Hdc dc) { autres::DessineZone(dc, 5); }).empty());
}

TEST(DessinsModules, OtherConstructionRulesAndHelpPages) {
  double haut = 3;
  auto textes = TextesDe([&](platform::Hdc dc) { autres::DessineRegleSituation(14, dc, haut); });
  EXPECT_EQ(haut, 0);
  // The second paragraph starts on row 3, so row 2 stays blank between the two.
  EXPECT_EQ(textes, (std::vector<TexteDessine>{
                        {L, H, C(0), " Tout est fixe dans cette figure."},
                        {L, 3 * H, C(0), Ansi<" Si vous introduisez des variables libres (variables numériques">()},
                        {L, 4 * H, C(0), Ansi<"ou points) dans votre construction, le résultat ne doit dépendre">()},
                        {L, 5 * H, C(0), Ansi<"ni des valeurs de ces  variables numériques ni des positions de">()},
                        {L, 6 * H, C(0), "ces points libres."}}));
  // With no situation the page stays empty and its top row as it was.
  haut = 3;
  EXPECT_TRUE(TextesDe([&](platform::Hdc dc) { autres::DessineRegleSituation(0, dc, haut); }).empty());
  EXPECT_EQ(haut, 3);
  textes = TextesDe([&](platform::Hdc dc) { autres::DessinePageAide(2, dc, haut); });
  ASSERT_EQ(textes.size(), 5u);
  // Row 1.5 is 22.5 pixels, drawn at 23.
  EXPECT_EQ(textes[1], (TexteDessine{0, 23, C(0), "- Si deux plans sont perpendiculaires \xe0 un troisi\xe8me plan,"}));
}

// A list page holds up to six situations. Page 6 starts at (6 - 1) * 6 + 1 = 31 and page 3 at 13.
// The rectangles come back in a fixed order: the stop box, the cells, then the page buttons.
TEST(DessinsModules, ListPages) {
  common::EnsembleOctets faites;
  // The set is indexed by the situation's number, so only the label of 33 gets the words that mark
  // it as done.
  faites.set(33);
  TRectanglesListe liste;
  auto textes = TextesDe([&](platform::Hdc dc) {
    liste = DessinePageListe(dc, TModuleExercices::Intersections, 6, faites);
  });
  std::vector<std::string> numeros;
  // Colour 9 picks out the number labels from the titles, lines and buttons of the page.
  for (const auto& t : textes)
    if (t.couleur == C(9)) numeros.push_back(t.texte);
  // The literals are cut after \xb0 and \xe9 because the digits and the e that follow would be
  // read as part of the escape.
  EXPECT_EQ(numeros, (std::vector<std::string>{"N\xb0" "31 ", "N\xb0" "32 ", "N\xb0" "33 d\xe9j\xe0 trait\xe9" "e",
                                               "N\xb0" "34 ", "N\xb0" "35 ", "N\xb0" "36 "}));
  // The cell of situation 31 with its title in red and its lines in black.
  EXPECT_NE(std::find(textes.begin(), textes.end(), TexteDessine{3, 9, C(4), "***"}), textes.end());
  // The second cell starts at x = 201 and its label stands 5 pixels in, at 206; the label is 145
  // pixels below the cell's top.
  EXPECT_NE(std::find(textes.begin(), textes.end(), TexteDessine{206, 1 + 145, C(9), "N\xb0" "32 "}), textes.end());
  // The page buttons: the page shown in red, the others in navy.
  std::string chiffres;
  // Builds one string from the one-character texts: the digit, then r for red, n for navy, or ?
  // for another colour, which makes the comparison fail.
  for (const auto& t : textes)
    if (t.texte.size() == 1 && t.texte[0] >= '1' && t.texte[0] <= '6')
      chiffres += t.texte + (t.couleur == C(4) ? "r" : t.couleur == C(11) ? "n" : "?");
  EXPECT_EQ(chiffres, "1n2n3n4n5n6r");
  EXPECT_EQ(textes.back(), (TexteDessine{38 * L, 25 * H, C(8), "Cliquez sur la situation de votre choix."}));
  // One stop box, six cells and six page buttons make 13.
  ASSERT_EQ(liste.nombre, 13);
  EXPECT_EQ(liste.rectangles[0], (platform::Rect{1, 360, 7 * L + 1, 360 + 2 * H}));
  EXPECT_EQ(liste.rectangles[1], (platform::Rect{1, 1, 201, 166}));
  // Cells are 200 by 165 pixels, with tops 174 apart. The sixth is third in the second row: x = 1
  // + 2 * 200 = 401, y = 1 + 174 = 175.
  EXPECT_EQ(liste.rectangles[6], (platform::Rect{401, 175, 601, 340}));
  EXPECT_EQ(liste.rectangles[7], (platform::Rect{16 * L + 3, 360, 19 * L + 3, 360 + 2 * H}));
  // Buttons are three text cells apart: the first is at column 16 and the sixth at 16 + 5 * 3 =
  // 31.
  EXPECT_EQ(liste.rectangles[12], (platform::Rect{31 * L + 3, 360, 34 * L + 3, 360 + 2 * H}));

  textes = TextesDe([&](platform::Hdc dc) {
    liste = DessinePageListe(dc, TModuleExercices::AutresConstructions, 3, {});
  });
  // This module has three pages, so one stop box, six cells and three buttons make 10. The third
  // button is at index 9, and the entry after it must be empty.
  ASSERT_EQ(liste.nombre, 10);
  EXPECT_EQ(liste.rectangles[9], (platform::Rect{22 * L + 3, 360, 25 * L + 3, 360 + 2 * H}));
  EXPECT_EQ(liste.rectangles[10], platform::Rect{});
  chiffres.clear();
  // Digits up to 9 are accepted here, so that a button too many would appear in the string.
  for (const auto& t : textes)
    if (t.texte.size() == 1 && t.texte[0] >= '1' && t.texte[0] <= '9')
      chiffres += t.texte + (t.couleur == C(4) ? "r" : "n");
  EXPECT_EQ(chiffres, "1n2n3r");
  EXPECT_NE(std::find(textes.begin(), textes.end(), TexteDessine{6, 1 + 145, C(9), "N\xb0" "13 "}), textes.end());
  // The stop box and the word before the buttons.
  EXPECT_NE(std::find(textes.begin(), textes.end(), TexteDessine{5, 368, C(11), "arr\xeat"}), textes.end());
  EXPECT_NE(std::find(textes.begin(), textes.end(), TexteDessine{9 * L, 368, C(11), "pages:"}), textes.end());
  // A page byte beyond the module's pages shows its last page.
  textes = TextesDe([&](platform::Hdc dc) {
    liste = DessinePageListe(dc, TModuleExercices::AutresConstructions, 6, {});
  });
  EXPECT_NE(std::find(textes.begin(), textes.end(), TexteDessine{6, 1 + 145, C(9), "N\xb0" "13 "}), textes.end());
  EXPECT_EQ(RectanglePageListe(), (platform::Rect{0, 0, 80 * L, 26 * H}));
}

// The thumbnails are clipped to their cells without leaving the context a deleted font, pen or
// brush, nor their clip.
TEST(DessinsModules, ListPageLeavesTheContextUsable) {
  tutor_test::EtatInitialTextes();
  for (const TModuleExercices module : {TModuleExercices::Intersections, TModuleExercices::AutresConstructions}) {
    const platform::Hdc dc = platform::CreateMetaFile();
    // A paint's clip, as around the window's invalid area.
    platform::IntersectClipRect(dc, 0, 0, 640, 405);
    DessinePageListe(dc, module, 1, {});
    // A handle that was deleted while still selected no longer reports its object type, so these
    // three checks catch a pen, brush or font freed too early.
    EXPECT_EQ(platform::GetObjectType(platform::GetCurrentObject(dc, platform::OBJ_FONT)), platform::OBJ_FONT);
    EXPECT_EQ(platform::GetObjectType(platform::GetCurrentObject(dc, platform::OBJ_PEN)), platform::OBJ_PEN);
    EXPECT_EQ(platform::GetObjectType(platform::GetCurrentObject(dc, platform::OBJ_BRUSH)), platform::OBJ_BRUSH);
    platform::Rect boite;
    platform::GetClipBox(dc, &boite);
    // A cell's clip left behind would give a smaller box, and a clip removed instead of restored
    // would lose the paint's own limits.
    EXPECT_EQ(boite, (platform::Rect{0, 0, 640, 405}));
    // Closing the context turns it into a metafile handle, which must then be deleted, once for
    // each module.
    platform::DeleteMetaFile(platform::CloseMetaFile(dc));
  }
}

// The guided example goes through numbered panes. Pane 1 is the statement and takes its lines as
// an argument; the others draw their own texts at their own height on the page.
TEST(DessinsModules, GuidedExamplePanesAndWriteUp) {
  platform::Rect cadre;
  auto textes = TextesDe([&](platform::Hdc dc) { cadre = exemple_guide::DessinePanneau(dc, 3); });
  EXPECT_EQ(textes, (std::vector<TexteDessine>{
                        {L, 143, C(11), " Dans le plan (SAB) les droites (IJ) et"},
                        {L, 158, C(11), Ansi<"(AB) sont sécantes. Créez leur point">()},
                        {L, 173, C(11), "d'intersection en l'appelant M."},
                        {L, 13 * H, C(8), Ansi<"Utiliser: \"Menu de la figure\", \"Créer\",">()},
                        {L, 14 * H, C(8), "\"Point\", \"Intersection 2 droites\"."}}));
  EXPECT_EQ(cadre, (platform::Rect{0, 9 * H, 42 * L, 15 * H}));
  textes = TextesDe([&](platform::Hdc dc) {
    cadre = exemple_guide::DessinePanneau(dc, 1, {"un", "deux", "trois"});
  });
  EXPECT_EQ(textes, (std::vector<TexteDessine>{{L, H, C(0), "un"}, {L, 2 * H, C(0), "deux"}, {L, 3 * H, C(0), "trois"}}));
  EXPECT_EQ(cadre, (platform::Rect{0, 0, 80 * L, 5 * H}));
  EXPECT_EQ(exemple_guide::Enonce()[0], Ansi<" On donne une pyramide SABCD, un point I sur l'arête [SA], un">());
  std::vector<int> hauts;
  // Seven panes give fourteen numbers, top then bottom, in rows. The division drops any remainder.
  // Pane 3 gives 9 and 15, the same rows as the rectangle checked above.
  for (int n = 2; n <= 8; ++n) {
    cadre = {};
    TextesDe([&](platform::Hdc dc) { cadre = exemple_guide::DessinePanneau(dc, n); });
    hauts.push_back(cadre.top / H);
    hauts.push_back(cadre.bottom / H);
    EXPECT_EQ(cadre.right, 42 * L);
  }
  EXPECT_EQ(hauts, (std::vector<int>{5, 9, 9, 15, 22, 26, 16, 19, 17, 24, 5, 21, 15, 18}));
  textes = TextesDe([&](platform::Hdc dc) { cadre = exemple_guide::DessinePanneau(dc, 7); });
  ASSERT_EQ(textes.size(), 11u);
  EXPECT_EQ(textes[5], (TexteDessine{L, 14 * H, C(10), "Mettez de face chaque face de la"}));
  // The panes stop at 8; a number beyond them draws nothing.
  EXPECT_TRUE(TextesDe([](platform::Hdc dc) { exemple_guide::DessinePanneau(dc, 9); }).empty());

  double haut = 3;
  textes = TextesDe([&](platform::Hdc dc) { exemple_guide::DessineRedaction(dc, haut); });
  EXPECT_EQ(haut, 0);
  ASSERT_EQ(textes.size(), 5u);
  // The five sentences are on odd rows, with a blank row between them: the last, i = 4, is on row
  // 9, at 135 pixels.
  for (std::size_t i = 0; i < textes.size(); ++i) EXPECT_EQ(textes[i].y, static_cast<int>(2 * i + 1) * H);
  EXPECT_EQ(textes[4].texte, "L'intersection des plans (ABC) et (IJK) est donc la droite (MN).");

  // Steps without an expected object return null, as step 3 does below, so the pointer is asserted
  // before it is read.
  ASSERT_NE(exemple_guide::ObjetAttendu(6), nullptr);
  EXPECT_EQ(exemple_guide::ObjetAttendu(6)->cache, "D128");
  EXPECT_EQ(exemple_guide::ObjetAttendu(4)->construction, 13);
  EXPECT_EQ(exemple_guide::ObjetAttendu(3), nullptr);
}

// The help, rules and write-up windows each get one page recorded with their layout.
TEST(DessinsModules, PageSetsOfTheModules) {
  std::unique_ptr<TPageSet> jeu;
  CreeJeuPages(jeu);
  // A stale value, so that the 0 expected after the filling proves that the page's top row was
  // written.
  jeu->HautPage[0] = 5;
  inter::RemplitJeuPagesAide(*jeu, 7);
  EXPECT_EQ(jeu->DecalageX, 1);
  EXPECT_EQ(jeu->DecalageY, 20 * H);
  EXPECT_EQ(jeu->LargeurFenetre, 80 * L);
  EXPECT_EQ(jeu->HauteurFenetre, 10 * H);
  EXPECT_EQ(jeu->NbPages, 1);
  EXPECT_EQ(jeu->FinFermer, 1);
  EXPECT_EQ(jeu->Defilement, 1);
  EXPECT_EQ(jeu->Modale, 1);
  // The total height is counted in rows, unlike the window's height, which is in pixels: 10 here
  // against 150.
  EXPECT_EQ(jeu->HauteurTotale, 10);
  EXPECT_EQ(jeu->HautPage[0], 0);
  // Decoding needs the recorded page, so the test stops here if there is none.
  ASSERT_TRUE(jeu->Images[0]);
  const auto aide = tutor_test::Textes(scribano::testing::detail::Decode(jeu->Images[0]));
  ASSERT_EQ(aide.size(), 3u);
  EXPECT_EQ(aide[0], (TexteDessine{0, 0, C(11), " On peut utiliser la m\xe9thode dite du plan auxiliaire:"}));
  // The same set is filled again without being recreated, so what the help window left must be
  // overwritten: the scrolling flag has to go from 1 to 0.
  autres::RemplitJeuPagesRegle(*jeu, 18);
  EXPECT_EQ(jeu->DecalageX, 10);
  EXPECT_EQ(jeu->DecalageY, H);
  EXPECT_EQ(jeu->LargeurFenetre, 70 * L);
  EXPECT_EQ(jeu->HauteurFenetre, 22 * H);
  EXPECT_EQ(jeu->Defilement, 0);
  EXPECT_EQ(jeu->HauteurTotale, 22);
  EXPECT_EQ(tutor_test::Textes(scribano::testing::detail::Decode(jeu->Images[0])).size(), 5u);
  exemple_guide::RemplitJeuPagesRedaction(*jeu);
  EXPECT_EQ(jeu->LargeurFenetre, 70 * L);
  EXPECT_EQ(tutor_test::Textes(scribano::testing::detail::Decode(jeu->Images[0])).size(), 5u);
  // The set is released once, after the last of its three fillings has been read.
  LibereJeuPages(jeu);
}

// A pane's picture is replayed into a context that another pane has used: it sets its text
// colour before it writes, whatever the library held when it was recorded.
TEST(DessinsModules, EveryPictureSetsItsColourBeforeItsFirstText) {
  // Each drawing goes with a name, printed when its check fails.
  std::vector<std::pair<std::string, std::function<void(platform::Hdc)>>> dessins;
  // Receives the top rows that the page functions write. It is captured by reference and so must
  // outlive the stored lambdas; its value is not checked here.
  double haut = 0;
  for (int n : {1, 13, 26}) {
    dessins.push_back({"inter enonce", [n](platform::Hdc dc) { inter::DessineEnonce(dc, n); }});
    dessins.push_back({"inter succes", [n](platform::Hdc dc) { inter::DessineApresSucces(dc, n, false); }});
    dessins.push_back({"inter regle", [n, &haut](platform::Hdc dc) { inter::DessineRegleSituation(n, dc, haut); }});
    dessins.push_back({"inter aide", [n, &haut](platform::Hdc dc) { inter::DessinePageAide(n, dc, haut); }});
  }
  for (int n : {1, 9, 16}) {
    dessins.push_back({"autres enonce", [n](platform::Hdc dc) { autres::DessineEnonce(dc, n); }});
    dessins.push_back({"autres succes", [n](platform::Hdc dc) { autres::DessineApresSucces(dc, n); }});
    dessins.push_back({"autres regle", [n, &haut](platform::Hdc dc) { autres::DessineRegleSituation(n, dc, haut); }});
    dessins.push_back({"autres aide", [n, &haut](platform::Hdc dc) { autres::DessinePageAide(n, dc, haut); }});
    // The situation is first mapped to its zone. The zone must be one that draws, since a picture
    // without text fails the test below.
    dessins.push_back({"autres zone", [n](platform::Hdc dc) { autres::DessineZone(dc, autres::ZoneSituation(n)); }});
  }
  // The function returns a rectangle, which a std::function with a void result simply discards, so
  // no lambda is needed.
  dessins.push_back({"inter consignes", inter::DessineConsignes});
  dessins.push_back({"inter rappel", inter::DessineRappelSuite});
  dessins.push_back({"inter description", inter::DessineDescription});
  dessins.push_back({"inter zone", inter::DessineZone});
  dessins.push_back({"autres consignes", autres::DessineConsignes});
  dessins.push_back({"autres rappel", autres::DessineRappelSuite});
  dessins.push_back({"autres description", autres::DessineDescription});
  for (int n = 1; n <= 8; ++n)
    dessins.push_back({"guide " + std::to_string(n), [n](platform::Hdc dc) { exemple_guide::DessinePanneau(dc, n); }});
  dessins.push_back({"guide redaction", [&haut](platform::Hdc dc) { exemple_guide::DessineRedaction(dc, haut); }});
  dessins.push_back({"liste", [](platform::Hdc dc) { DessinePageListe(dc, TModuleExercices::Intersections, 1, {}); }});
  for (const auto& [nom, dessin] : dessins) {
    const auto appels = Appels(dessin);
    // The space after the word matters: without it, the prefix would also match the "textcolor "
    // calls.
    const auto texte = std::find_if(appels.begin(), appels.end(), [](const std::string& a) { return a.starts_with("text "); });
    ASSERT_NE(texte, appels.end()) << nom;
    // The search stops at the first text, so a colour set only afterwards does not count.
    EXPECT_TRUE(std::any_of(appels.begin(), texte, [](const std::string& a) { return a.starts_with("textcolor "); })) << nom;
  }
}

}  // namespace

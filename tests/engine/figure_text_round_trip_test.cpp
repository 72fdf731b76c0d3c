// Read, write, read, write: the writer's texts read back to the same figure, in full and
// snapshot modes, through figure files too; a file that fails to load keeps its text.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "language/engine_startup.h"
#include "language/figure_text_writer.h"
#include "language/text_execution.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

using platform::Ansi;

// Read in binary so that the CR LF pairs reach the reader unchanged. A file that can't be opened
// gives an empty string, not an error, so the caller has to check for emptiness.
std::string Script(const std::string& nom) {
  std::ifstream in(std::string(TEST_SCRIPTS_DIR) + "/" + nom + ".txt", std::ios::binary);
  std::stringstream contenu;
  contenu << in.rdbuf();
  return contenu.str();
}

// The names must match the files on disk, hence the zero below ten: 9 gives "intersection_09", 10
// gives "intersection_10". With the guided example, the list holds 36 + 18 + 1 = 55 names.
std::vector<std::string> Fixtures() {
  std::vector<std::string> noms;
  for (int i = 1; i <= 36; ++i) noms.push_back((i < 10 ? "intersection_0" : "intersection_") + std::to_string(i));
  for (int i = 1; i <= 18; ++i) noms.push_back((i < 10 ? "construction_0" : "construction_") + std::to_string(i));
  noms.push_back("guided_example");
  return noms;
}

class AllerRetour : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset empties the list of message boxes, so a test counts only those raised by its own
    // texts.
    platform::headless::Reset();
    InitialiseMoteur();
  }
  void TearDown() override { platform::headless::Reset(); }

  // The text of a new figure that ran `texte`; false when it did not run.
  static bool Lit(const std::string& texte, bool complet, std::string& ecrit) {
    // An empty name gives a new figure; a file's path makes the same call load that file, as the
    // reload test does.
    std::string nom;
    TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
    const bool lu = ExecuteTexteFigure(*f, texte, 1) == 0;
    FixeModeTexteComplet(complet);
    // When the text did not run, the writer is not called and `ecrit` keeps what it held.
    const bool ok = lu && EcritTexteFigure(*f, ecrit);
    // The mode belongs to the engine, not to the figure. Full mode is put back on both outcomes,
    // since the tests that call the writer directly count on it.
    FixeModeTexteComplet(true);
    DETRUITFIGUREVU(f);
    return ok;
  }
  // The source itself is never compared: the writer adds lines and normalises spelling, so only
  // its own output can be expected to come back character for character. The first pass gives the
  // normal form, the second must not change it. An ASSERT here leaves this helper alone, and the
  // calling test goes on.
  static void VerifieAllerRetour(const std::string& source) {
    for (bool complet : {true, false}) {
      SCOPED_TRACE(complet ? "full" : "snapshot");
      std::string premier, second;
      ASSERT_TRUE(Lit(source, complet, premier));
      ASSERT_TRUE(Lit(premier, complet, second));
      EXPECT_EQ(premier, second);
    }
  }
};

// Figure texts of the settings the writer knows, as a host may write them.
const char* const kTextesEcrits[] = {
    "Figure Orbivale\r\nFin de la figure",
    "Rotations de Rxyz: verticale: 10 horizontale: -35 frontale: 5\r\nParam\xE8tres de position de Rxyz: 0.3, 0.6\r\n"
    "Projection oblique\r\nParam\xE8tres de projection: -0.4, -0.2\r\nRep\xE8re Rxyz affich\xE9\r\nDessin de ox: bleu\r\n"
    "Fin de la figure",
    "Figure en fil de fer\r\nNoms des points non affich\xE9s\r\nHeure mise \xE0 jour toutes les 250 ms\r\n"
    "Pas de rotation au clavier en degr\xE9s: 15\r\nAngles en degr\xE9s par d\xE9" "faut\r\nExportation interdite\r\n"
    "Changement de vue interdit\r\nFin de la figure",
    "Double cadre limitant l'image (impression ou copie) : (0.2 , 0.1) >> (0.8 , 0.9) par rapport \xE0 la fen\xEAtre\r\n"
    "Param\xE8tres d'impression : noir et blanc, unit\xE9 de longueur Uxyz \xE9gale \xE0 40 mm\r\nFin de la figure",
    "% une remarque\r\nD\xE9marrer en mode trace\r\nCommentaire\r\nPremi\xE8re ligne\r\nSeconde ligne\r\nFin de la figure",
    "D\xE9marrer avec l'affichage en gros caract\xE8res\r\nImportation active\r\nFin de la figure",
};

// Each of the six texts is executed twice in each of two modes, 24 readings in all. The check
// after the loop demands that none of them raised a box.
TEST_F(AllerRetour, HandWrittenTexts) {
  for (const char* texte : kTextesEcrits) {
    SCOPED_TRACE(texte);
    VerifieAllerRetour(texte);
  }
  EXPECT_TRUE(platform::headless::MessageBoxes().empty());
}

// A view rotation past two turns is kept within one: written as read, a rotation of 1e11
// degrees would lose its last digits at each pass through radians.
TEST_F(AllerRetour, ViewRotationsPastTwoTurnsAreKeptWithinOne) {
  // 700 is under 720, so it stays. 721 loses whole turns of 360 and becomes 1. 111111111111 is
  // 308641975 turns plus 111, so the negative value becomes -111, its sign kept.
  const std::string source = "Rotations de Rxyz: verticale: 700 horizontale: 721 frontale: -111111111111\r\nFin de la figure";
  std::string ecrit;
  ASSERT_TRUE(Lit(source, true, ecrit));
  EXPECT_NE(ecrit.find("\r\nRotations de Rxyz: verticale: 700 horizontale: 1 frontale: -111\r\n"), std::string::npos)
      << ecrit;
  VerifieAllerRetour(source);
}

// Brackets typed [ ] in an expression are kept as ( ), and the blanks next to those go as
// the reader drops them: the text read back writes the same expression.
TEST_F(AllerRetour, ExpressionsWithBracketsWriteAsTheyReadBack) {
  // In `x =a [AB]` the blank before the bracket goes, giving `a(AB)`. In `3 * [2 + a]` the blank
  // before `*` stays and the one after it goes, giving `3 *(2 + a)`.
  const std::string source(Ansi<"A point libre dans l'espace\r\nB point libre dans l'espace\r\na = 2\r\n"
                                   "x =a [AB]\r\ny = 3 * [2 + a]\r\nFin de la figure">());
  std::string ecrit;
  ASSERT_TRUE(Lit(source, true, ecrit));
  EXPECT_NE(ecrit.find(Ansi<"\r\nx = a(AB) (unité de longueur Uxyz)\r\n">()), std::string::npos) << ecrit;
  EXPECT_NE(ecrit.find("\r\ny = 3 *(2 + a)\r\n"), std::string::npos) << ecrit;
  VerifieAllerRetour(source);
}

TEST_F(AllerRetour, ExerciseScripts) {
  for (const std::string& nom : Fixtures()) {
    const std::string source = Script(nom);
    // A missing script reads as empty, so this stops the test with the script's name instead of
    // letting an empty text be tried.
    ASSERT_FALSE(source.empty()) << nom;
    std::string premier;
    platform::headless::Reset();
    SCOPED_TRACE(nom);
    // Checked here as well as in the helper, because an ASSERT in the test body ends the loop at
    // the first script that does not run.
    ASSERT_TRUE(Lit(source, true, premier));
    VerifieAllerRetour(source);
  }
}

TEST_F(AllerRetour, FigureFileReloadsToTheSameText) {
  const std::string nom = ::testing::TempDir() + "aller_retour.ofg";
  std::string vide;
  TFigure* f = CREEFIGUREVUSANSFENETRE(vide);
  // The settings text is appended to the script, so the file has to carry both objects and view
  // settings that differ from a new figure's.
  ASSERT_EQ(ExecuteTexteFigure(*f, Script("intersection_14") + kTextesEcrits[1], 1), 0);
  // A new figure already holds 13 objects, so passing 30 proves that the script built its own and
  // that two nearly empty texts are not being compared.
  ASSERT_GT(f->nbObjets, 30);
  std::string ecrit;
  ASSERT_TRUE(EcritTexteFigure(*f, ecrit));
  ASSERT_EQ(SAUVECONSTRUCTION(nom, f), 0);
  std::string chemin = nom;
  TFigure* g = CREEFIGUREVUSANSFENETRE(chemin);
  std::string relu;
  ASSERT_TRUE(EcritTexteFigure(*g, relu));
  EXPECT_EQ(relu, ecrit);
  DETRUITFIGUREVU(f);
  DETRUITFIGUREVU(g);
  std::remove(nom.c_str());
}

TEST_F(AllerRetour, FailedLoadKeepsTheTextForTheHostWithOneBox) {
  const std::string nom = ::testing::TempDir() + "chargement_rate.ofg";
  const std::string texte =
      "Figure Orbivale\r\nFigure en fil de fer\r\nCeci n'est pas une phrase\r\nProjection oblique\r\nFin de la figure";
  {
    std::ofstream out(nom, std::ios::binary);
    // A figure file is the text followed by one zero byte, so the zero is written explicitly.
    out << texte << '\0';
  }
  std::string chemin = nom;
  TFigure* f = CREEFIGUREVUSANSFENETRE(chemin);
  // Only the 13 built-in objects remain. The second line of the text was valid and had been read
  // before the third failed, so its wire-frame setting must be undone too.
  EXPECT_EQ(f->nbObjets, 13);
  EXPECT_EQ(f->filDeFer, 0);  // nothing of the text stays in the figure
  EXPECT_TRUE(f->nomCourt.vide());
  EXPECT_EQ(f->texteRefuseGarde, 1);
  ASSERT_TRUE(f->texteRefuse);
  EXPECT_EQ(std::string(f->texteRefuse->data()), texte);
  // The count is asserted before the first box is indexed. The box shows the refused phrase alone,
  // not the whole text.
  ASSERT_EQ(platform::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::headless::MessageBoxes()[0].text, "Ceci n'est pas une phrase");
  DETRUITFIGUREVU(f);
  std::remove(nom.c_str());
}

TEST_F(AllerRetour, ReplacingByAFailingTextKeepsTheFigure) {
  std::string vide;
  TFigure* f = CREEFIGUREVUSANSFENETRE(vide);
  // Settings unlike a new figure's are loaded first, so a figure merely reset to its defaults
  // would fail the final comparison.
  ASSERT_EQ(ExecuteTexteFigure(*f, kTextesEcrits[2], 1), 0);
  std::string avant, apres;
  ASSERT_TRUE(EcritTexteFigure(*f, avant));
  // Both outputs start at values the call must change: `accepte` has to become false and `ligne`
  // has to become 2, lines being counted from 1. The valid first line, an oblique projection, must
  // leave no trace in the figure.
  bool accepte = true;
  std::uint16_t ligne = 0;
  RECREEFIGUREDAPRESTEXTE(f, "Projection oblique\r\nRien du tout\r\nFin de la figure", accepte, ligne);
  EXPECT_FALSE(accepte);
  EXPECT_EQ(ligne, 2);
  ASSERT_TRUE(EcritTexteFigure(*f, apres));
  EXPECT_EQ(apres, avant);
  DETRUITFIGUREVU(f);
}

TEST_F(AllerRetour, DuplicateWritesTheSameTextAndOffersNoUndo) {
  std::string vide;
  TFigure* f = CREEFIGUREVUSANSFENETRE(vide);
  ASSERT_EQ(ExecuteTexteFigure(*f, kTextesEcrits[4], 1), 0);
  ASSERT_TRUE(METAUFRIGO(f, f));
  // The announcement has to come before the creation: the next figure created takes its content
  // from `f`, although the name passed is empty. The undo state stored just above stays with `f`
  // and is not copied.
  PREVIENTFIGUREADUPLIQUER(f);
  TFigure* copie = CREEFIGUREVUSANSFENETRE(vide);
  std::string a, b;
  ASSERT_TRUE(EcritTexteFigure(*f, a));
  ASSERT_TRUE(EcritTexteFigure(*copie, b));
  EXPECT_EQ(a, b);
  EXPECT_EQ(copie->annulationPossible, 0);
  EXPECT_EQ(f->annulationPossible, 1);
  DETRUITFIGUREVU(copie);
  DETRUITFIGUREVU(f);
}

}  // namespace
}  // namespace trigonel

// Executing whole figure texts and single host lines: comments, deferred paragraphs, quotes,
// line numbers, the cut at "Fin de la figure", figure files and hostile texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "language/line_matching.h"
#include "record/object_accessors.h"
#include "text_lines_fixture.h"
#include "trigonel/trigonel.h"

namespace trigonel::test {
namespace {

using Textes = LignesFigure;

TEST_F(Textes, CommentBlockIsKeptWithoutItsLastLineBreak) {
  // "Mode opaque" stands after the end key and would set filDeFer back to 0, so the 1 expected
  // below also proves that nothing past that key runs. The indent of "  deux" survives, while the
  // blank line before the key leaves no trace in the comment.
  EXPECT_EQ(Texte("Figure Orbivale\r\nFigure en fil de fer\r\nCommentaire\r\nune ligne\r\n  deux\r\n\r\nFin de la figure\r\n"
                  "Mode opaque\r\n"),
            0);
  EXPECT_EQ(f->filDeFer, 1);
  ASSERT_TRUE(f->commentaire);
  EXPECT_EQ(*f->commentaire, "une ligne\r\n  deux");
}

TEST_F(Textes, EmptyCommentBlockIsDropped) {
  // With nothing between the header and the end key, the comment stays unset instead of holding an
  // empty string.
  EXPECT_EQ(Texte("Figure en fil de fer\r\nCommentaire\r\nFin de la figure"), 0);
  EXPECT_FALSE(f->commentaire);
  EXPECT_EQ(f->filDeFer, 1);
}

TEST_F(Textes, RemarksAndDeferredStartLinesFormTheDeferredParagraph) {
  EXPECT_EQ(Texte("% une remarque\r\n%deux\r\n"), 0);
  ASSERT_TRUE(f->paragrapheDiffere);
  // Each deferred line is stored with a line break in front of it, so the paragraph begins with
  // one and ends without one.
  EXPECT_EQ(*f->paragrapheDiffere, "\r\n% une remarque\r\n%deux");
  EXPECT_EQ(f->nbObjets, d1);

  // This flag belongs to the engine, not to the figure, so it has to be set back to true once the
  // text has run. While it is false, the start lines are stored instead of executed, which is why
  // horlogeActive is still 0 afterwards.
  Moteur().demarrageImmediat = false;
  f->periodeHorloge = 200;
  EXPECT_EQ(Texte("Démarrer avec le temps actif\r\nDémarrer en exécutant  2 fois les commandes c2\r\n% fin"), 0);
  Moteur().demarrageImmediat = true;
  EXPECT_EQ(f->horlogeActive, 0);
  // The remarks of the first text are gone: a new text starts its own paragraph instead of adding
  // to the previous one.
  EXPECT_EQ(*f->paragrapheDiffere,
            platform::Utf8ToCp1252(
                "\r\nDémarrer avec le temps actif\r\nDémarrer en exécutant  2 fois les commandes c2\r\n% fin"));

  // The paragraph runs once, for the pending figure, when the host asks.
  Moteur().figureParagrapheDiffere = &*f;
  EXPECT_EQ(EXECUTEPARAGRAPHEAEXECUTIONDIFFEREE(), 0);
  EXPECT_EQ(f->horlogeActive, 1);
  // The run clears the pending figure but leaves the paragraph on the figure itself.
  EXPECT_EQ(Moteur().figureParagrapheDiffere, nullptr);
  EXPECT_TRUE(f->paragrapheDiffere);
  EXPECT_TRUE(Boites().empty());
}

TEST_F(Textes, StartLinesFromAHostActAtOnce) {
  EXPECT_EQ(Ligne("Sélection pour trace: A"), 0);
  EXPECT_EQ(EXECUTELIGNEFIGURE(&*f, platform::Utf8ToCp1252("Démarrer en mode trace"), 1), 0);
  EXPECT_EQ(f->modeTrace, 1);
  const auto c = Commandes();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].id, 129u);
}

TEST_F(Textes, DeferredRunCutsRemarksInsideLines) {
  // A line starting with a percent sign is skipped whole; in the next one the indent, the remark
  // and the blanks around it must all go before the phrase can match.
  f->paragrapheDiffere = platform::Utf8ToCp1252("\r\n% skipped\r\n  Figure en fil de fer % note\t \r\nParties cachées en pointillé");
  Moteur().figureParagrapheDiffere = &*f;
  EXPECT_EQ(ExecuteParagrapheDiffere(), 0);
  EXPECT_EQ(f->filDeFer, 1);
  EXPECT_TRUE(Boites().empty());
}

TEST_F(Textes, PercentInsideALineOfATextIsPartOfTheLine) {
  EXPECT_EQ(Texte("Figure en fil de fer % note"), 1);
  EXPECT_EQ(Titres(), (std::vector<std::string>{"Phrase incorrecte."}));
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Figure en fil de fer % note"}));
}

TEST_F(Textes, FailingLineNumberCountsLineEnds) {
  EXPECT_EQ(Texte("Figure en fil de fer\r\nMode opaque\r\nrien du tout\r\nFigure en fil de fer"), 3);
  EXPECT_EQ(f->filDeFer, 0);
  // Lines ended by LF alone, and blank lines, count too.
  EXPECT_EQ(Texte("Mode opaque\n\n\nrien\n"), 4);
  EXPECT_EQ(Texte("\r\n\r\n  Dessin de A: clignotant"), 3);
  EXPECT_EQ(Boites().back(), "Dessin de A: clignotant");
}

TEST_F(Textes, TextStopsAtTheEndKeyAndAtTheInterfaceDescription) {
  EXPECT_EQ(Texte("Figure en fil de fer\r\nFin de la figure\r\nrien du tout"), 0);
  // Inside a text this line ends the run with success and no box, whereas the same line sent alone
  // by the host returns kDescriptionInterface and shows a box.
  EXPECT_EQ(Texte("Description de l'interface\r\nrien du tout"), 0);
  EXPECT_EQ(Texte("Début de bloc\r\n"), 1);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Début de bloc"}));
}

TEST_F(Textes, QuotedLines) {
  EXPECT_EQ(Ligne("\"Figure en fil de fer\""), 0);
  EXPECT_EQ(f->filDeFer, 1);
  EXPECT_EQ(Ligne("'Mode opaque'"), 0);
  EXPECT_EQ(f->filDeFer, 0);
  // A doubled apostrophe becomes a double quote, so the line no longer matches.
  EXPECT_EQ(Ligne("'Objets d''accès interdit: A'"), kPhraseIncorrecte);
  // A trailing apostrophe without a leading quote belongs to the line.
  EXPECT_EQ(f.Ajoute(genres::kPoint, constructions::kPointLibreEspace, "A'", {0, 0, 0, 0.1}), d1 + 1);
  EXPECT_EQ(Ligne("Objets libres bloqués: A, A'"), 0);
  EXPECT_TRUE(EstLibreBloque(Entree(d1 + 1)));
}

TEST_F(Textes, HostLinesShowTheRefusedLine) {
  EXPECT_EQ(EXECUTELIGNEFIGURE(&*f, "Commentaire", 1), kCommentaireAtteint);
  EXPECT_EQ(EXECUTELIGNEFIGURE(&*f, "pas une phrase", 1), kPhraseIncorrecte);
  EXPECT_EQ(EXECUTELIGNEFIGURE(&*f, "Description de l'interface", 1), kDescriptionInterface);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"pas une phrase", "Description de l'interface"}));
  EXPECT_EQ(EXECUTELIGNEFIGURE(nullptr, "Mode opaque", 1), kPhraseIncorrecte);
}

TEST_F(Textes, EveryLineTheWriterCanBuildReadsBack) {
  // 255 characters after an indent of two blanks.
  const std::string ligne = "Objets libres bloqués: A" + std::string(255 - 24, ',');
  ASSERT_EQ(platform::Utf8ToCp1252(ligne).size(), 255u);
  EXPECT_EQ(Texte("  " + ligne + "\r\n"), 0);
  EXPECT_TRUE(EstLibreBloque(Entree(A)));
  EXPECT_TRUE(Boites().empty());
  EXPECT_EQ(Texte("Mode opaque\r\n" + ligne + ",\r\n"), 2);
  EXPECT_EQ(Boites().size(), 1u);
}

TEST_F(Textes, ObjectLinesGoToTheCreationRequest) {
  EXPECT_EQ(Ligne("M point libre dans l'espace"), 0);
  EXPECT_EQ(TrouveObjetDeGenre("M", genres::kPoint, *f), f->nbObjets);
  // A display text keeps its blanks, and a ';' in it stays inside its datum.
  TParsedLine line;
  line.ligne = "t affichage du texte:a;b  C";
  AnalysePhrase(line);
  ASSERT_EQ(line.modele, 2000);
  CreeObjetDapresPhrase(line, *f);
  // The semicolon separates the data from the name, so one inside the text is stored as the byte
  // FF. The literal is split because "b" is a hexadecimal digit and would otherwise be read as
  // part of the escape.
  EXPECT_EQ(line.donnees, "a\xFF" "b  C;t");
  line.ligne = "t affichage du texte: x";
  AnalysePhrase(line);
  CreeObjetDapresPhrase(line, *f);
  EXPECT_EQ(line.donnees, "x;t");
}

TEST_F(Textes, CommentLinesAreAppended) {
  AJOUTELIGNECOMMENTAIRE(&*f, "premier");
  AJOUTELIGNECOMMENTAIRE(&*f, "second");
  // The writer puts the "Commentaire" line before the comment: the comment holds no header.
  EXPECT_EQ(*f->commentaire, "premier\r\nsecond\r\n");
}

TEST_F(Textes, HostileTextsEndQuicklyWithoutHarm) {
  std::string binaire;
  for (int i = 1; i < 256; ++i) binaire += static_cast<char>(i);
  EXPECT_EQ(ExecuteTexteFigure(*f, binaire, 1), 1);
  EXPECT_EQ(ExecuteTexteFigure(*f, std::string(60000, 'x'), 1), 1);
  EXPECT_EQ(ExecuteTexteFigure(*f, "Objets protégés: " + std::string(10000, ','), 1), 1);
  std::string lignes;
  // Each line has 218 characters, below the limit of 255, so all 2000 are executed.
  for (int i = 0; i < 2000; ++i) lignes += "Objets protégés: A" + std::string(200, ',') + "\r\n";
  EXPECT_EQ(Texte(lignes), 0);
  EXPECT_EQ(ExecuteTexteFigure(*f, "\"'\"\r\n'\r\n", 1), 1);
  EXPECT_EQ(ExecuteTexteFigure(*f, "Dessin de A: ((((((((\r\n", 1), 1);
  EXPECT_EQ(ExecutePhrase(*f, std::string(10000, ','), false, 1), kPhraseIncorrecte);
  EXPECT_EQ(EXECUTETEXTEFIGURE(&*f, nullptr, 1), 0);
}

// Loads figures from a temporary file whose name carries the process id, so that test processes
// running at the same time do not overwrite each other's file. Loaded figures are kept in crees_
// and destroyed before the base fixture is torn down.
class FichiersFigure : public LignesFigure {
 protected:
  void SetUp() override {
    LignesFigure::SetUp();
    chemin_ = std::filesystem::temp_directory_path() / ("trigonel_text_" + std::to_string(::getpid()) + ".ofg");
  }
  void TearDown() override {
    for (TFigure*& g : crees_) DETRUITFIGUREVU(g);
    std::filesystem::remove(chemin_);
    LignesFigure::TearDown();
  }
  TFigure* Charge(const std::string& utf8) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before the engine opens it.
    std::ofstream(chemin_, std::ios::binary) << platform::Utf8ToCp1252(utf8) << '\0';
    std::string nom = chemin_.string();
    crees_.push_back(CREEFIGUREVUSANSFENETRE(nom));
    return crees_.back();
  }
  std::filesystem::path chemin_;
  std::vector<TFigure*> crees_;
};

TEST_F(FichiersFigure, AFigureFileRunsAtLoadWithItsStartLinesDeferred) {
  TFigure* g = Charge(
      "Figure Orbivale\r\nNuméro de version: 3\r\nRotations de Rxyz: verticale: 90 horizontale: 0 frontale: 0\r\n"
      "Démarrer en mode trace\r\nFigure en fil de fer\r\nFin de la figure\r\n");
  EXPECT_EQ(g->texteRefuseGarde, 0);
  EXPECT_EQ(g->filDeFer, 1);
  // The file gives angles in degrees and the view holds radians: 90 becomes pi / 2.
  EXPECT_NEAR(g->vue.rotationsInitiales[0], 3.14159265359 / 2, 1e-12);
  ASSERT_TRUE(g->paragrapheDiffere);
  EXPECT_EQ(*g->paragrapheDiffere, platform::Utf8ToCp1252("\r\nDémarrer en mode trace"));
  EXPECT_EQ(Moteur().figureParagrapheDiffere, g);
  EXPECT_TRUE(Moteur().demarrageImmediat);
}

TEST_F(FichiersFigure, AFailingFileKeepsItsTextAndShowsOnlyTheLineBox) {
  TFigure* g = Charge("Figure en fil de fer\r\nHeure mise à jour toutes les 10 ms\r\n");
  EXPECT_EQ(g->texteRefuseGarde, 1);
  EXPECT_EQ(g->filDeFer, 0);
  // The engine's own message is swallowed during the load; the line's box is shown.
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Heure mise à jour toutes les 10 ms"}));
}

}  // namespace
}  // namespace trigonel::test

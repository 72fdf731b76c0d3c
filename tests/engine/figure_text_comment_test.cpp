// The comment block and other free texts of a figure survive any number of writes and reads:
// the header is written once, the comment ends at the text's own end line only, and hostile
// but legal contents (display texts with ';', quotes, accents, long lines; comments with blank
// lines and every line-break variant) read back to the same text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "language/engine_startup.h"
#include "language/figure_text_writer.h"
#include "language/text_execution.h"
#include "language/undo_ring.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "trigonel/trigonel.h"
#include "view_figure_fixture.h"

namespace trigonel {
namespace {

std::size_t Occurrences(const std::string& texte, const std::string& mot) {
  std::size_t n = 0;
  for (std::size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + 1)) ++n;
  return n;
}

class CommentaireFigure : public test::TestAvecFigureVue {
 protected:
  // Writes a new figure that ran `texte`; `commentaire` receives its comment.
  static bool Relit(const std::string& texte, bool complet, std::string& ecrit,
                    std::optional<std::string>* commentaire = nullptr) {
    std::string nom;
    TFigure* g = CREEFIGUREVUSANSFENETRE(nom);
    const bool lu = ExecuteTexteFigure(*g, texte, 1) == 0;
    if (commentaire != nullptr) *commentaire = g->commentaire;
    FixeModeTexteComplet(complet);
    const bool ok = lu && EcritTexteFigure(*g, ecrit);
    FixeModeTexteComplet(true);
    DETRUITFIGUREVU(g);
    return ok;
  }
  // The figure's text, then three reads and writes: all four texts are the same.
  void VerifieTextesIdentiques() {
    for (bool complet : {true, false}) {
      SCOPED_TRACE(complet ? "full" : "snapshot");
      FixeModeTexteComplet(complet);
      std::string texte;
      const bool ecrit = EcritTexteFigure(*f, texte);
      FixeModeTexteComplet(true);
      ASSERT_TRUE(ecrit);
      for (int tour = 1; tour <= 3; ++tour) {
        SCOPED_TRACE("round " + std::to_string(tour));
        std::string relu;
        ASSERT_TRUE(Relit(texte, complet, relu));
        EXPECT_EQ(relu, texte);
        texte = relu;
      }
    }
  }
};

TEST_F(CommentaireFigure, LinesAddedByTheHostAreWrittenUnderOneHeader) {
  AJOUTELIGNECOMMENTAIRE(f, "premier");
  AJOUTELIGNECOMMENTAIRE(f, "second");
  std::string texte;
  ASSERT_TRUE(EcritTexteFigure(*f, texte));
  EXPECT_EQ(Occurrences(texte, "Commentaire"), 1u) << texte;
  std::optional<std::string> relu;
  std::string encore;
  ASSERT_TRUE(Relit(texte, true, encore, &relu));
  ASSERT_TRUE(relu);
  EXPECT_EQ(*relu, "premier\r\nsecond");
  VerifieTextesIdentiques();
}

TEST_F(CommentaireFigure, EndLineInsideTheCommentDoesNotCutTheText) {
  const std::string commentaire = "avant\r\nFin de la figure\r\napr\xE8s\r\n  Fin de la figure  \r\nfin";
  f->commentaire = commentaire;
  f->filDeFer = 1;
  std::string texte;
  ASSERT_TRUE(EcritTexteFigure(*f, texte));
  std::optional<std::string> relu;
  std::string encore;
  ASSERT_TRUE(Relit(texte, true, encore, &relu));
  ASSERT_TRUE(relu);
  EXPECT_EQ(*relu, commentaire);
  VerifieTextesIdentiques();
}

TEST_F(CommentaireFigure, CommentWhoseFirstLineIsTheEndLineIsKept) {
  f->commentaire = "Fin de la figure";
  std::string texte;
  ASSERT_TRUE(EcritTexteFigure(*f, texte));
  std::optional<std::string> relu;
  std::string encore;
  ASSERT_TRUE(Relit(texte, true, encore, &relu));
  ASSERT_TRUE(relu);
  EXPECT_EQ(*relu, "Fin de la figure");
  VerifieTextesIdentiques();
}

TEST_F(CommentaireFigure, UndoAndRedoKeepTheWholeComment) {
  const std::string commentaire = "un\r\n\r\nFin de la figure\r\ndeux";
  f->commentaire = commentaire;
  ASSERT_TRUE(METAUFRIGO(f, f));
  f->commentaire = "autre";
  ASSERT_TRUE(AnnuleFigure(*f));
  ASSERT_TRUE(f->commentaire);
  EXPECT_EQ(*f->commentaire, commentaire);
  ASSERT_TRUE(AnnuleAnnulation(*f));
  ASSERT_TRUE(f->commentaire);
  EXPECT_EQ(*f->commentaire, "autre");
}

// Stored texts read as they always did: the first end line ends the figure, an end line
// written right after the "Commentaire" line leaves no comment, and what follows the last
// end line is never read.
TEST_F(CommentaireFigure, StoredTextsReadAsBefore) {
  struct Cas {
    const char* texte;
    bool filDeFer;
    const char* commentaire;  // nullptr: none
  };
  const Cas cas[] = {
      {"Figure en fil de fer\r\nFin de la figure\r\nMode opaque\r\n", true, nullptr},
      {"Fin de la figure\r\nFigure en fil de fer\r\n", false, nullptr},
      {"Figure en fil de fer\r\nCommentaire\r\nFin de la figure", true, nullptr},
      {"Figure en fil de fer\r\nCommentaire\r\n\r\n\r\nFin de la figure\r\nCommentaire\r\nx", true, nullptr},
      {"Commentaire\r\nune\r\n\r\nFin de la figure\r\nMode opaque", false, "une"},
      {"Commentaire\r\nune\r\nFin de la figure\r\ndeux\r\nFin de la figure\r\ntrois", false,
       "une\r\nFin de la figure\r\ndeux"},
      {"Commentaire\r\nsans fin\r\n", false, "sans fin\r\n"},
      {"Figure en fil de fer\r\nCommentaire", true, nullptr},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.texte);
    std::string nom;
    TFigure* g = CREEFIGUREVUSANSFENETRE(nom);
    EXPECT_EQ(ExecuteTexteFigure(*g, k.texte, 1), 0);
    EXPECT_EQ(g->filDeFer, k.filDeFer ? 1 : 0);
    if (k.commentaire == nullptr) {
      EXPECT_FALSE(g->commentaire);
    } else {
      ASSERT_TRUE(g->commentaire);
      EXPECT_EQ(*g->commentaire, k.commentaire);
    }
    DETRUITFIGUREVU(g);
  }
}

TEST_F(CommentaireFigure, CommentsWithBlankLinesAndEveryLineBreak) {
  const std::string a255(255, 'a');
  const char* const commentaires[] = {
      "\r\n\r\ndeux lignes vides avant",
      "  blancs devant\r\n\r\n\r\n  et entre  ",
      "LF seuls\nune\n\ndeux",
      "CR seuls\rune\r\rdeux",
      "m\xE9lang\xE9\r\n\n\r\r\n\xE0 la fin",
      "\n\rinverses\n\r",
      "lignes vides \xE0 la fin\r\n\r\n\r\n",
      "Commentaire\r\nCommentaire",
      "% pas une remarque\r\nD\xE9marrer avec le temps actif\r\n\"guillemets\" ''deux'' ; point-virgule",
      "\t\ttabulations\t",
  };
  for (const char* c : commentaires) {
    SCOPED_TRACE(c);
    f->commentaire = std::string(c) + "\r\n" + a255;
    VerifieTextesIdentiques();
    std::string texte, relu;
    ASSERT_TRUE(EcritTexteFigure(*f, texte));
    std::optional<std::string> commentaire;
    ASSERT_TRUE(Relit(texte, true, relu, &commentaire));
    ASSERT_TRUE(commentaire);
    EXPECT_EQ(*commentaire, *f->commentaire);
  }
  // Line breaks alone make no comment, and nothing of them is written.
  f->commentaire = "\r\n\n\r";
  std::string texte;
  ASSERT_TRUE(EcritTexteFigure(*f, texte));
  EXPECT_EQ(texte.find("Commentaire"), std::string::npos);
  VerifieTextesIdentiques();
}

// Display texts, replacement texts and remarks with hostile but legal contents: the text of
// the figure reads back to the same text, whatever number of rounds.
TEST_F(CommentaireFigure, HostileDisplayTextsReadBackToTheSameText) {
  // A display holds 80 characters of its name, a blank and its text (a longer text is
  // refused, not cut); a remark line takes all that a line holds.
  const std::string texte80 = "t5 affichage du texte: " + std::string(80 - 3, 'x');
  const std::string remarque255 = "%" + std::string(254, 'r');
  const std::string sources[] = {
      "t1 affichage du texte: a;b;;c; ;",
      "t2 affichage du texte: il dit \"oui\" et ''non''",
      "t3 affichage du texte: \xE9t\xE9 \xE0 l'\xEEle, \xE7\xE0 \xAB guillemets \xBB \x80",
      "t4 affichage du texte: Fin de la figure",
      texte80,
      remarque255,
      "t6 affichage du texte:coll\xE9",
      "t7 affichage du texte: Commentaire",
      "% remarque; avec \"guillemets\" et Fin de la figure",
      "P point libre dans l'espace",
      "A la place de P, afficher: P1; ''prime'' \xE9 Fin de la figure",
  };
  std::string source;
  for (const std::string& s : sources) source += s + "\r\n";
  source += "Commentaire\r\nle commentaire\r\nFin de la figure";
  ASSERT_EQ(ExecuteTexteFigure(*f, source, 1), 0) << platform::headless::MessageBoxes().size();
  EXPECT_TRUE(platform::headless::MessageBoxes().empty());
  std::string texte;
  ASSERT_TRUE(EcritTexteFigure(*f, texte));
  for (const char* attendu : {": a;b;;c; ;", "\"oui\" et \"non\"", "\xE9t\xE9 \xE0 l'\xEEle, \xE7\xE0 \xAB guillemets \xBB \x80",
                              "t4 affichage du texte: Fin de la figure", "t7 affichage du texte: Commentaire",
                              "% remarque; avec \"guillemets\" et Fin de la figure",
                              "afficher: P1; \"prime\" \xE9 Fin de la figure\r\n"}) {
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  }
  EXPECT_NE(texte.find(texte80 + "\r\n"), std::string::npos) << texte;
  EXPECT_NE(texte.find("\r\n" + remarque255 + "\r\n"), std::string::npos) << texte;
  VerifieTextesIdentiques();
}

}  // namespace
}  // namespace trigonel

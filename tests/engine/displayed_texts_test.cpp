// Texts a host gives for displays and for points' labels: what the figure text cannot carry
// whole (line breaks, zero bytes, a text longer than its room) is refused with a box, and
// what is accepted is written and read back whole, to the same text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/figure_text_writer.h"
#include "language/text_execution.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "record/expression_messages.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"
#include "view_figure_fixture.h"

namespace trigonel {
namespace {

using platform::Ansi;

// A line of figure text from UTF-8.
std::string Ligne(std::string_view utf8) { return platform::Utf8ToCp1252(utf8); }

class TextesAffiches : public test::TestAvecFigureVue {
 protected:
  std::string Ecrit(TFigure& figure) {
    std::string t;
    EXPECT_TRUE(EcritTexteFigure(figure, t));
    return t;
  }
  // The figure's text, read into a new figure and written again: both must be equal.
  void VerifieRelecture() {
    const std::string premier = Ecrit(*f);
    std::string nom;
    TFigure* g = CREEFIGUREVUSANSFENETRE(nom);
    ASSERT_EQ(ExecuteTexteFigure(*g, premier, 1), 0) << premier;
    EXPECT_EQ(Ecrit(*g), premier);
    DETRUITFIGUREVU(g);
  }
  std::vector<std::string> Boites() const {
    std::vector<std::string> textes;
    for (const auto& b : platform::headless::MessageBoxes()) textes.push_back(b.text);
    return textes;
  }
  std::string Texte(std::string_view nom) { return LitTexteApresNom(DonneNumeroObjetNomme(nom, *f), *f); }
  // Host lines (UTF-8) that must all run.
  void Execute(std::initializer_list<const char*> lignes) {
    for (const char* ligne : lignes) ASSERT_EQ(EXECUTELIGNEFIGURE(f, Ligne(ligne), 1), 0) << ligne;
  }
};

const std::string kRetourInterdit(Ansi<"Un texte affiché ne peut contenir\nni retour à la ligne ni caractère nul.">());

TEST_F(TextesAffiches, LineBreaksAndZerosAreRefusedWhereTheyEnter) {
  Execute({"A point libre dans l'espace"});
  const std::string lignes[] = {
      Ligne("T affichage du texte: a") + "\rb",
      Ligne("T affichage du texte: a") + "\nb",
      Ligne("T affichage du texte: a") + std::string(1, '\0') + "b",
      std::string("A la place de A, afficher: a\r\nb"),
      std::string("A la place de A, afficher: a") + std::string(1, '\0') + "b",
  };
  for (const std::string& ligne : lignes) {
    SCOPED_TRACE(platform::Cp1252ToUtf8(ligne));
    platform::headless::ClearMessageBoxes();
    EXPECT_NE(EXECUTELIGNEFIGURE(f, ligne, 1), 0);
    const std::vector<std::string> boites = Boites();
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_EQ(boites[0], kRetourInterdit);
    EXPECT_EQ(boites[1], ligne);
  }
  EXPECT_EQ(f->nbObjets, kPremierObjetUtilisateur);
  EXPECT_EQ(Texte("A"), "");
  VerifieRelecture();
}

TEST_F(TextesAffiches, ATextThatWouldBeCutIsRefusedAndOneThatFitsIsKeptWhole) {
  Execute({"A point libre dans l'espace"});
  // 80 characters hold the name, a blank and the text: 78 after a one-letter name.
  const std::string tropLong = std::string(77, 'a') + " b";
  const std::string juste = std::string(77, 'a') + "b";
  const std::string refus(Ansi<"Le texte affiché après T est trop long :\nil ne peut dépasser 78 caractères.">());
  EXPECT_EQ(EXECUTELIGNEFIGURE(f, Ligne("T affichage du texte: ") + tropLong, 1), kCreationEchouee);
  EXPECT_EQ(EXECUTELIGNEFIGURE(f, "A la place de A, afficher: " + tropLong, 1), message::kTexteAfficheTropLong);
  const std::vector<std::string> boites = Boites();
  ASSERT_EQ(boites.size(), 4u);
  EXPECT_EQ(boites[0], refus);
  EXPECT_EQ(boites[2], std::string(Ansi<"Le texte affiché après A est trop long :\nil ne peut dépasser 78 caractères.">()));
  EXPECT_EQ(f->nbObjets, kPremierObjetUtilisateur);

  ASSERT_EQ(EXECUTELIGNEFIGURE(f, Ligne("T affichage du texte: ") + juste, 1), 0);
  ASSERT_EQ(EXECUTELIGNEFIGURE(f, "A la place de A, afficher: " + juste, 1), 0);
  EXPECT_EQ(Texte("T"), juste);
  EXPECT_EQ(Texte("A"), juste);
  VerifieRelecture();
}

TEST_F(TextesAffiches, BlanksEndingAHostLineAreNotPartOfTheText) {
  Execute({"T affichage du texte: deux  blancs   ", "A point libre dans l'espace", "A la place de A, afficher: x  "});
  EXPECT_EQ(Texte("T"), "deux  blancs");
  EXPECT_EQ(Texte("A"), "x");
  VerifieRelecture();
}

TEST_F(TextesAffiches, RenamingRefusesALabelThatWouldNoLongerFit) {
  Execute({"A point libre dans l'espace"});
  ASSERT_EQ(EXECUTELIGNEFIGURE(f, "A la place de A, afficher: " + std::string(78, 'x'), 1), 0);
  const std::string avant = Ecrit(*f);
  platform::headless::ClearMessageBoxes();
  EXPECT_EQ(RENOMMEVU(f, 1, "A;A12"), message::kTexteAfficheTropLong);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], std::string(Ansi<"Le texte affiché après A12 est trop long :\nil ne peut dépasser 76 caractères.">()));
  EXPECT_EQ(Ecrit(*f), avant);
  // A name of the same length keeps its room.
  EXPECT_EQ(RENOMMEVU(f, 1, "A;B"), 0);
  EXPECT_EQ(Texte("B"), std::string(78, 'x'));
}

TEST_F(TextesAffiches, RenamingAPointToItsLabelShowsTheSameAndWritesNoLabel) {
  Execute({"A point libre dans l'espace", "A la place de A, afficher: A1"});
  ASSERT_EQ(RENOMMEVU(f, 1, "A;A1"), 0);
  EXPECT_EQ(LitNomAffiche(DonneNumeroObjetNomme("A1", *f), *f), "A1");
  EXPECT_EQ(Texte("A1"), "");
  EXPECT_EQ(Ecrit(*f).find("A la place"), std::string::npos);
  VerifieRelecture();
}

// A vector is also found by its plain name: a renaming may not give it to another object,
// as no line may.
TEST_F(TextesAffiches, RenamingRefusesThePlainNameOfAVector) {
  Execute({"A point libre dans l'espace", "B point libre dans l'espace", "d droite (AB)", "vec(v) (0,1,6) (repère Rxyz)"});
  const std::string avant = Ecrit(*f);
  for (const char* liste : {"d;k", "A;v"}) {
    SCOPED_TRACE(liste);
    platform::headless::ClearMessageBoxes();
    EXPECT_EQ(RENOMMEVU(f, 1, liste), 538);
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0], std::string("Il existe d\xE9j\xE0 un objet ") + (liste[0] == 'd' ? "k." : "v."));
    EXPECT_EQ(Ecrit(*f), avant);
  }
  VerifieRelecture();
}

// Commands come after the other objects in a written text, so they get later numbers once it
// is read back; lists follow that order from the first writing on.
TEST_F(TextesAffiches, ListsFollowTheOrderOfTheWrittenText) {
  Execute({"c1 (touche V) vue mémorisée", "A point libre dans l'espace", "T affichage du texte: t",
           "Objets protégés: c1, A, T"});
  const std::string texte = Ecrit(*f);
  EXPECT_NE(texte.find(Ligne("\r\nObjets protégés: A, T, c1\r\n")), std::string::npos) << texte;
  VerifieRelecture();
}

}  // namespace
}  // namespace trigonel

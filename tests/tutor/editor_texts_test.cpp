/*
 * Checks the texts the editors build without opening a window: templates turned into list lines,
 * the lists chosen by command number, captions, save questions and the name quoted when a file
 * name is refused. Most tests walk a table of inputs and expected results. The expected texts
 * depend on the program's string resources, so changing a resource can break a test here.
 */
#include "framework/editors/editor_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "common/resource_texts.h"
#include "platform/cp1252.h"

namespace {

using platform::Ansi;

// A '#' and the digits after it become a single '?', so "#12" gives one mark and not two; a '#'
// with no digit is replaced too.
TEST(EditorTexts, TemplatesLoseTheirSlotNumbers) {
  const struct {
    std::string modele, liste;
  } cases[] = {
      {"#2 point libre sur le segment #1", "? point libre sur le segment ?"},
      {"#12 = #1", "? = ?"},
      {"# seul", "? seul"},
      {"fin #", "fin ?"},
      {"Espace", "Espace"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(velmaris::NettoieModele(c.modele), c.liste);
}

// Each list runs over its own ids in order; an id without text gives an empty line.
TEST(EditorTexts, TemplateLists) {
  // Zero in indexVide, or an empty quatrieme, means that check is skipped for the row. The index
  // is an id less the list's first id: 2012 - 2000 = 12.
  const struct {
    unsigned commande;
    std::string legende;
    std::size_t lignes;
    std::size_t indexVide;  // an id without text, as an index in the list
    std::string premiere, quatrieme, derniere;
  } cases[] = {
      {404, std::string(Ansi<"Phrases de création">()), 190, 2012 - 2000, "? affichage du texte: ?",
       "? point libre sur le segment ?", "? = ?"},
      {405, "Autres phrases", 105, 2241 - 2190, std::string(Ansi<"Objet libre ?, paramètre: ?">()), "",
       "Exportation des rotations de Rxyz inactive"},
      {406, std::string(Ansi<"Eléments de phrases">()), 58, 0, "Espace", "", "couleur"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commande);
    const velmaris::ListePhrases liste = velmaris::DonneListePhrases(c.commande);
    EXPECT_EQ(liste.legende, c.legende);
    ASSERT_EQ(liste.lignes.size(), c.lignes);
    EXPECT_EQ(liste.lignes.front(), c.premiere);
    EXPECT_EQ(liste.lignes.back(), c.derniere);
    if (c.indexVide != 0) {
      EXPECT_EQ(liste.lignes[c.indexVide], "");
    }
    if (!c.quatrieme.empty()) {
      EXPECT_EQ(liste.lignes[4], c.quatrieme);
    }
  }
  EXPECT_EQ(velmaris::DonneListePhrases(406).lignes[1], "blanc");
  // A command that names no list gives an empty list rather than a failure.
  EXPECT_TRUE(velmaris::DonneListePhrases(403).lignes.empty());
}

TEST(EditorTexts, CaptionAndQuestions) {
  EXPECT_EQ(velmaris::LegendeEditeur("", ""), "(sans nom)");
  EXPECT_EQ(velmaris::LegendeEditeur("", "CUBE"), "CUBE");
  // The name is cut to 40 characters and the file to 37; with the 3 of " - " the caption stops at
  // 80.
  EXPECT_EQ(velmaris::LegendeEditeur(std::string(45, 't'), std::string(40, 'n')),
            std::string(40, 't') + " - " + std::string(37, 'n'));
  EXPECT_EQ(velmaris::QuestionEnregistrement(""), "Enregistrer ?");
  EXPECT_EQ(velmaris::QuestionEnregistrement("CUBE"),
            Ansi<"\"CUBE\" a changé.\n\n   Pour ne pas perdre les modifications,\nfaites exécuter "
                 "le texte (bouton Annuler)\nou enregistrer le (bouton Oui).\n\n       Enregistrer ?">());
  EXPECT_EQ(common::ChaineRessource(6192), Ansi<"Texte modifié">());
  // The texts of a file that is not found.
  EXPECT_EQ(common::MessageParametre(6217, "/tmp/a.pr3"), "Le fichier /tmp/a.pr3\nn'existe pas.");
  EXPECT_FALSE(common::ChaineRessource(6216).empty());
}

// A slash, a backslash or a drive's colon ends the path; only the last extension goes, so
// "nom.un.ofg" keeps "nom.un".
TEST(EditorTexts, RefusedNameLosesPathAndExtension) {
  const struct {
    std::string chemin, nom;
  } cases[] = {
      {"/home/eleve/1cube.ofg", "1cube"},
      {"C:\\FIG\\2A.PR3", "2A"},
      {"A:3x", "3x"},
      {"/home/el.eve/9cube", "9cube"},  // a dot in a folder goes with what follows it
      {"nom.un.ofg", "nom.un"},
  };
  for (const auto& c : cases) EXPECT_EQ(velmaris::NomRefuse(c.chemin), c.nom);
}

}  // namespace

// Deleting and protecting sets of objects, and the construction history, on a figure built
// from a figure text.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "language/construction_history.h"
#include "language/object_phrases.h"
#include "language/object_set_commands.h"
#include "language/undo_ring.h"
#include "text_figure_fixture.h"

namespace trigonel {
namespace {

using platform::Utf8ToCp1252;
using SetCommands = test::FigureDeTexte;

// Erases the first occurrence of a passage, given in UTF-8 but looked for in Windows-1252 like the
// figure's text. A failed ASSERT_NE returns from this helper only, so the calling test goes on
// with the text unchanged and is still marked as failed.
void Retire(std::string& texte, std::string_view utf8) {
  const std::string morceau = Utf8ToCp1252(utf8);
  const std::size_t p = texte.find(morceau);
  ASSERT_NE(p, std::string::npos) << platform::Cp1252ToUtf8(morceau);
  texte.erase(p, morceau.size());
}

// Behaves like an allocator that is out of memory, so that no undo snapshot can be stored.
std::unique_ptr<char[]> AucuneMemoire(std::size_t) { return nullptr; }

TEST_F(SetCommands, DeletingAPointTakesExactlyItsDependantsAndTheTextReloads) {
  const std::string avant = Ecrit(*f);
  TEnsemble objets;
  objets.set(Numero("A"));
  ASSERT_TRUE(SupprimeObjetsEnsemble(*f, objets));
  EXPECT_EQ(f->modifiee, 1);

  // A, the line and plane through it and the midpoint of [AB] go; E stays, unstuck; the
  // trace keeps M under its new number.
  std::string attendu = avant;
  Retire(attendu, "\r\nA point libre dans l'espace\r\n   Objet libre A, paramètres: 1, 0, 0");
  Retire(attendu, "\r\nd droite (AB)\r\nP plan (ABC)\r\nI milieu du segment [AB]");
  Retire(attendu, "\r\n\r\nLe point E doit coller au point A");
  Retire(attendu, "I, ");
  const std::string apres = Ecrit(*f);
  // Both sides go through UTF-8 so that a mismatch prints readable accents.
  EXPECT_EQ(platform::Cp1252ToUtf8(apres), platform::Cp1252ToUtf8(attendu));
  EXPECT_EQ(Relu(apres), apres);

  // The numbers moved down by four, every reference with them.
  EXPECT_EQ(f->nbObjets, 21);
  EXPECT_EQ(Numero("E"), 17);
  EXPECT_EQ(LitParentObjet1(Numero("M"), *f), Numero("D"));
  EXPECT_EQ(LitParentObjet2(Numero("M"), *f), Numero("E"));
  TEnsemble r;
  r.set(Numero("r"));
  // Set equality also rules out extra antecedents, such as a stale number left from before the
  // shift.
  EXPECT_EQ(CalculeAntecedents(*f, Numero("s")), r);
  EXPECT_EQ(f->EntreesObjets[Numero("E")].collage, 0);

  // The newest undo snapshot gives the figure back as it was.
  const std::size_t n = CompteInstantanesFigure(f);
  // Stops here when there is no snapshot, since n - 1 would wrap round for an unsigned count.
  ASSERT_EQ(n, 1u);
  EXPECT_EQ(Relu(std::string(TexteInstantane(f, n - 1))), avant);
}

TEST_F(SetCommands, AProtectedDependantRefusesTheDeletion) {
  ASSERT_EQ(ExecutePhrase(*f, Utf8ToCp1252("Objets protégés: I"), false, 1), 0);
  const std::string avant = Ecrit(*f);
  TEnsemble objets;
  objets.set(Numero("B"));
  EXPECT_FALSE(SupprimeObjetsEnsemble(*f, objets));
  EXPECT_EQ(Boites(), std::vector<std::string>{"La suppression de B entraînerait\ncelle d'un objet protégé."});
  EXPECT_EQ(Ecrit(*f), avant);
  EXPECT_EQ(CompteInstantanesFigure(f), 0u);
}

TEST_F(SetCommands, WithoutAnUndoSnapshotNothingIsDeleted) {
  const std::string avant = Ecrit(*f);
  FixeAllocationInstantanes(AucuneMemoire);
  TEnsemble objets;
  objets.set(Numero("D"));
  EXPECT_FALSE(SupprimeObjetsEnsemble(*f, objets));
  // Ends the simulated shortage before the remaining checks. The setting is passed without a
  // figure, so it would not go away with this one.
  FixeAllocationInstantanes(nullptr);
  EXPECT_EQ(Ecrit(*f), avant);
  EXPECT_FALSE(SupprimeObjetsEnsemble(*f, TEnsemble{}));
  EXPECT_EQ(CompteInstantanesFigure(f), 0u);
}

TEST_F(SetCommands, ProtectingAndUnprotecting) {
  const TNumeroObjet a = Numero("A"), i = Numero("I");
  f->EntreesObjets[i].EtatObjet |= etat::kProtegeSaufRedefinition;
  const std::string avant = Ecrit(*f);
  TEnsemble objets;
  objets.set(a);
  objets.set(i);
  EXPECT_FALSE(ProtegeObjetsEnsemble(*f, TEnsemble{}, true));
  // Cleared so that the 1 checked below can only come from the protecting call.
  f->modifiee = 0;
  ASSERT_TRUE(ProtegeObjetsEnsemble(*f, objets, true));
  EXPECT_EQ(f->modifiee, 1);
  EXPECT_TRUE(EstProtege(f->EntreesObjets[a]));
  EXPECT_TRUE(EstProtege(f->EntreesObjets[i]));
  // Full protection replaces the weaker state set above; the two are not kept together.
  EXPECT_FALSE(EstProtegeSaufRedefinition(f->EntreesObjets[i]));
  EXPECT_FALSE(EstProtege(f->EntreesObjets[Numero("B")]));
  ASSERT_EQ(CompteInstantanesFigure(f), 1u);
  EXPECT_EQ(Relu(std::string(TexteInstantane(f, 0))), avant);
  ASSERT_TRUE(ProtegeObjetsEnsemble(*f, objets, false));
  EXPECT_FALSE(EstProtege(f->EntreesObjets[a]));
  EXPECT_FALSE(EstProtege(f->EntreesObjets[i]));
}

using History = test::FigureDeTexte;

TEST_F(History, StepsSkipCommandsAndEndAtTheLastObject) {
  std::vector<std::string> noms;
  std::vector<bool> dernieres;
  std::string phrase;
  bool derniere = false;
  ASSERT_TRUE(INITHISTORIQUE(f, phrase, derniere));
  for (;;) {
    noms.push_back(LitNomObjet(f->etapeHistorique, *f));
    dernieres.push_back(derniere);
    EXPECT_EQ(phrase, PhraseObjetSansAttributs(*f, f->etapeHistorique));
    // The history already counts as ended when the last step is shown, not one call later.
    EXPECT_EQ(f->historiqueActif, derniere ? 0 : 1);
    if (derniere) break;
    AVANCEHISTORIQUE(f, phrase, derniere);
  }
  EXPECT_EQ(noms, (std::vector<std::string>{"A", "B", "C", "D", "d", "P", "I", "E", "r", "s", "M"}));
  EXPECT_EQ(std::count(dernieres.begin(), dernieres.end(), true), 1);
  // Past the last step nothing more is shown.
  AVANCEHISTORIQUE(f, phrase, derniere);
  EXPECT_TRUE(derniere);
  EXPECT_TRUE(phrase.empty());
  EXPECT_EQ(f->historiqueActif, 0);
  // The step stays on M: a call past the end does not move it.
  EXPECT_EQ(LitNomObjet(f->etapeHistorique, *f), "M");
}

TEST_F(History, AForbiddenObjectHidesItsPhraseAndTheHistoryCanBeLeft) {
  ASSERT_EQ(ExecutePhrase(*f, Utf8ToCp1252("Objets d'accès interdit: A"), false, 1), 0);
  std::string phrase;
  // Starts as true so that the false expected below has to be written by the call.
  bool derniere = true;
  ASSERT_TRUE(INITHISTORIQUE(f, phrase, derniere));
  EXPECT_EQ(platform::Cp1252ToUtf8(phrase), "Objet d'accès interdit");
  EXPECT_FALSE(derniere);
  EXPECT_EQ(f->historiqueActif, 1);
  ABANDONNEHISTORIQUE(f);
  EXPECT_EQ(f->historiqueActif, 0);
}

TEST_F(History, FiguresWithoutOrWithOneStep) {
  std::string nom;
  TFigure* g = CREEFIGUREVUSANSFENETRE(nom);
  std::string phrase = "x";
  bool derniere = false;
  EXPECT_FALSE(INITHISTORIQUE(g, phrase, derniere));
  EXPECT_EQ(g->historiqueActif, 0);
  ASSERT_EQ(ExecutePhrase(*g, Utf8ToCp1252("A point libre dans l'espace"), false, 1), 0);
  EXPECT_TRUE(INITHISTORIQUE(g, phrase, derniere));
  EXPECT_TRUE(derniere);
  // A single user object gets number 14, right after the thirteen predefined ones. Its step is
  // both first and last, so the history is inactive at once.
  EXPECT_EQ(phrase, PhraseObjetSansAttributs(*g, 14));
  EXPECT_EQ(g->historiqueActif, 0);
  DETRUITFIGUREVU(g);
}

}  // namespace
}  // namespace trigonel

// The object search on the figure of answer_test_fixture.h: by genre, codes and names, the
// results and their cap, every error with its box, silent mode, and the forms of names.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "answer_test_fixture.h"
#include "motion/object_search.h"

namespace trigonel::test {
namespace {

constexpr const char* kTitre = "Echec de la recherche par ChercheObj";

// Gives each test one search record tied to the fixture's figure, with helpers to run a search and
// to compare its results by name.
class RechercheObjets : public FigureDeReponses {
 protected:
  void SetUp() override {
    FigureDeReponses::SetUp();
    NEWCHERCHE(f, cherche_);
  }
  // The record goes first because it points to the figure that the base class then takes down.
  void TearDown() override {
    DISPOSECHERCHE(cherche_);
    FigureDeReponses::TearDown();
  }

  // Sets every criterion on each call, so nothing carries over from an earlier search in the same
  // test. The result is a reference to the one shared record: a later call changes what an earlier
  // reference shows.
  const TCherche& Cherche(std::uint8_t genre, std::initializer_list<unsigned> codes, const std::string& noms,
                          const std::string& ante = "", const std::string& exp = "", bool silencieux = false) {
    cherche_->genre = genre;
    cherche_->codes.reset();
    for (unsigned c : codes) cherche_->codes.set(c);
    cherche_->Noms.affecte(noms);
    cherche_->Ante.affecte(ante);
    cherche_->Exp.affecte(exp);
    cherche_->Silencieux = silencieux ? 1 : 0;
    CHERCHEOBJ(cherche_);
    return *cherche_;
  }
  std::vector<TNumeroObjet> Trouves() const {
    std::vector<TNumeroObjet> n;
    // Only the first NombreTrouves places hold results; the places behind them are filled with
    // 255.
    for (unsigned k = 0; k < cherche_->NombreTrouves; ++k) n.push_back(cherche_->Trouves[k].NumeroTrouve);
    return n;
  }
  // Keeps the order of the names given, so comparing it with Trouves() checks the order of the
  // results as well.
  std::vector<TNumeroObjet> Numeros(std::initializer_list<const char*> noms) const {
    std::vector<TNumeroObjet> n;
    for (const char* nom : noms) n.push_back(Numero(nom));
    return n;
  }

  // Filled in by NEWCHERCHE and handed back through DISPOSECHERCHE, which sets the pointer to null
  // for a record it made.
  TCherche* cherche_ = nullptr;
};

TEST_F(RechercheObjets, AFreshRecordFindsTheFirstTwentyObjects) {
  EXPECT_EQ(cherche_->Figure, f);
  // 255 asks for no particular genre. With no codes and no names either, nothing is filtered and
  // the search stops at its limit of 20 results.
  EXPECT_EQ(cherche_->genre, 255);
  EXPECT_TRUE(cherche_->codes.none());
  CHERCHEOBJ(cherche_);
  EXPECT_EQ(cherche_->Erreur, 0);
  ASSERT_EQ(cherche_->NombreTrouves, 20);
  // Results come by increasing number from 1, so the built-in objects are included and place k
  // holds object k + 1.
  for (unsigned k = 0; k < 20; ++k) EXPECT_EQ(cherche_->Trouves[k].NumeroTrouve, k + 1);
  const TSearchResult& rxyz = cherche_->Trouves[0];
  EXPECT_EQ(rxyz.GenreTrouve, 7);
  EXPECT_EQ(rxyz.CodeTrouve, 92);
  EXPECT_EQ(rxyz.NomTrouve.texte(), "Rxyz");
  EXPECT_EQ(cherche_->Trouves[6].NomTrouve.texte(), "o");
}

TEST_F(RechercheObjets, AGenreOrACodeSelectsTheObjects) {
  // The points: o, then the free points from A on; 20 of them are reported.
  Cherche(1, {}, "");
  ASSERT_EQ(cherche_->NombreTrouves, 20);
  EXPECT_EQ(cherche_->Trouves[0].NumeroTrouve, Numero("o"));
  EXPECT_EQ(cherche_->Trouves[1].NumeroTrouve, Numero("A"));
  EXPECT_EQ(cherche_->Trouves[19].NumeroTrouve, Numero("Y"));
  EXPECT_EQ(Cherche(26, {}, "").Erreur, 0);
  EXPECT_EQ(Trouves(), Numeros({"K1", "K2", "K3", "K4", "KX"}));
  // Code 195 gives the same five objects as genre 26 above, the invalid KX among them.
  EXPECT_EQ(Cherche(255, {195}, "").NombreTrouves, 5);
  EXPECT_EQ(Cherche(255, {57, 117}, "").NombreTrouves, 7);  // three arcs and four spheres
  EXPECT_EQ(Cherche(255, {13}, "").NombreTrouves, 1);
  EXPECT_EQ(cherche_->Trouves[0].NomTrouve.texte(), "X");
  // An invalid object is still found; the result only marks it as such.
  EXPECT_EQ(cherche_->Trouves[0].InvalideTrouve, 1);
  EXPECT_EQ(cherche_->Trouves[0].GenreTrouve, 1);
  EXPECT_EQ(cherche_->Trouves[0].CodeTrouve, 13);
}

TEST_F(RechercheObjets, NamesFindTheObjectsThatFit) {
  // Z has a valid form but adds no result, and that is no error. A name of a wrong form, as in
  // "A;3x", makes the whole search fail.
  EXPECT_EQ(Cherche(255, {}, "A;B;Z").Erreur, 0);
  EXPECT_EQ(Trouves(), Numeros({"A", "B"}));
  EXPECT_EQ(Cherche(255, {}, "B;A").NombreTrouves, 2);  // by increasing number
  EXPECT_EQ(Trouves(), Numeros({"A", "B"}));
  EXPECT_EQ(Cherche(255, {1}, "A").NombreTrouves, 1);
  EXPECT_EQ(Cherche(255, {18}, "A").NombreTrouves, 0);  // A is no midpoint
  EXPECT_EQ(cherche_->Erreur, 0);
  // The criteria combine: d and A both exist, but only d is of genre 3.
  EXPECT_EQ(Cherche(3, {}, "d;A").NombreTrouves, 1);
  EXPECT_EQ(Trouves(), Numeros({"d"}));
  // Objects named by their points, in their written forms.
  EXPECT_EQ(Cherche(255, {}, "[AB];[AE);(AC)").NombreTrouves, 3);
  EXPECT_EQ(cherche_->Trouves[0].NomTrouve.texte(), "[AB]");
  EXPECT_EQ(cherche_->Trouves[0].GenreTrouve, 2);
  EXPECT_EQ(cherche_->Trouves[1].NomTrouve.texte(), "[AE)");
  EXPECT_EQ(cherche_->Trouves[2].NomTrouve.texte(), "(AC)");
  EXPECT_TRUE(Boites().empty());
}

TEST_F(RechercheObjets, ASearchChangesOnlyItsResults) {
  CHERCHEOBJ(cherche_);
  ASSERT_EQ(cherche_->NombreTrouves, 20);
  // Twenty results are followed by one, so places 1 to 19 still hold old data unless the search
  // clears them.
  Cherche(255, {}, "A");
  EXPECT_EQ(cherche_->NombreTrouves, 1);
  EXPECT_EQ(cherche_->Trouves[1].NumeroTrouve, 255);
  EXPECT_EQ(cherche_->Trouves[1].GenreTrouve, 255);
  EXPECT_EQ(cherche_->Trouves[1].CodeTrouve, 255);
  EXPECT_TRUE(cherche_->Trouves[1].NomTrouve.vide());
  // The criteria are input only and can be used again for another search.
  EXPECT_EQ(cherche_->Noms.texte(), "A");
  EXPECT_EQ(cherche_->genre, 255);
  // A failed search leaves no result.
  Cherche(255, {}, "A;3x");
  // A on its own would be found, but one malformed name discards everything, including the result
  // of the search before.
  EXPECT_EQ(cherche_->NombreTrouves, 0);
  EXPECT_EQ(cherche_->Trouves[0].NumeroTrouve, 255);
}

// One search with its expected error code. The rows with code 0 are counterparts that must pass
// without a box.
struct CasErreur {
  const char* nom;
  std::uint8_t genre;
  std::vector<unsigned> codes;
  std::string noms, ante, exp;
  std::uint8_t erreur;
  std::string texte = "";  // UTF-8; empty: not checked
};

// The rows follow the order of the checks' subjects: genre, codes, names, antecedents,
// expressions. Whether a name is accepted depends on what is sought: "[ZY]" is refused for code 1
// alone, but accepted for codes 1 and 47, which belong to two genres.
const std::vector<CasErreur>& CasErreurs() {
  static const std::vector<CasErreur> cas = {
      {"unknown genre", 30, {}, "", "", "", 1, "Cherche^.genre proposé n'existant pas"},
      {"genre above 26", 27, {}, "", "", "", 1},
      {"several codes with antecedents", 255, {1, 2}, "", "A;B", "", 2,
       "Pour une recherche à l'aide des antécédents ou des expressions, Cherche^.codesdoit comporter UN code "
       "exactement."},
      {"no code with expressions", 255, {}, "", "", "1", 2},
      {"a name of a wrong form", 255, {}, "A;3x", "", "", 3,
       "Liste Cherche^.Noms mal construite :\n\rCertains noms ne conviennent pas(/Genre cherché), OU la liste "
       "comporte des blancs ou un mauvais séparateur."},
      {"a segment name without brackets", 2, {}, "ZY", "", "", 3},
      {"a vector name in lower case", 14, {}, "vec(u9)", "", "", 3},
      {"a segment name for one point code", 255, {1}, "[ZY]", "", "", 3},
      {"a code that is not searched", 255, {12}, "", "", "", 8,
       "Certains éléments de Cherche^.Codes ne conviennent pas."},
      {"a code of another genre", 1, {38}, "", "", "", 9, "Cherche^.genre et Cherche^.code incompatibles."},
      {"a curve by expressions", 255, {26}, "", "", "1", 10,
       "CherchObj ne fait pas la recherche d'objets du code \n\rindiqué en fonction des expressions "
       "antécédentes."},
      {"a function by expressions", 255, {90}, "", "", "1", 10},
      {"an antecedent of a wrong form", 255, {48}, "", "3a;0;0;A", "", 4,
       "Liste Cherche^.Ante mal construite :\n\rCertains noms ne conviennent pas, OU la liste comporte des blancs "
       "ou un mauvais séparateur."},
      {"too few antecedents", 255, {48}, "", "A", "", 5, "La liste Cherche^.Ante n'a pas le bon nombre d'éléments."},
      {"two expressions for one parameter", 255, {48}, "", "", "1;2", 6,
       "La liste Cherche^.Exp n'a pas le bon nombre d'éléments."},
      {"a barycentre by antecedents", 255, {24}, "", "A;B", "", 11,
       "CherchObj ne fait pas la recherche des barycentres \n\rni des polygones définis par sommets en fonction "
       "des antécédents."},
      // Names whose form suits what is sought.
      {"a segment name", 2, {}, "[ZY]", "", "", 0},
      {"a half-line name", 4, {}, "[ZY)", "", "", 0},
      {"a vector name", 14, {}, "Vec(u9)", "", "", 0},
      {"a segment name among codes of two genres", 255, {1, 47}, "[ZY]", "", "", 0},
  };
  return cas;
}

// Each error with its box; silent, the same search shows no box and keeps its error, unless
// it was the form of a name or an antecedent, which a silent search does not check.
TEST_F(RechercheObjets, ErrorsShowTheirBoxUnlessSilent) {
  for (const CasErreur& c : CasErreurs()) {
    SCOPED_TRACE(c.nom);
    // Runs the same search twice, differing only in Silencieux, so a different outcome can come
    // from nothing else.
    auto lance = [&](bool silencieux) {
      cherche_->genre = c.genre;
      cherche_->codes.reset();
      for (unsigned code : c.codes) cherche_->codes.set(code);
      cherche_->Noms.affecte(c.noms);
      cherche_->Ante.affecte(c.ante);
      cherche_->Exp.affecte(c.exp);
      cherche_->Silencieux = silencieux ? 1 : 0;
      CHERCHEOBJ(cherche_);
    };
    // The list of boxes is shared between rows; emptied here, it must hold exactly one box after a
    // failing search.
    platform::headless::ClearMessageBoxes();
    lance(false);
    EXPECT_EQ(cherche_->Erreur, c.erreur);
    const auto& boites = platform::headless::MessageBoxes();
    if (c.erreur == 0) {
      EXPECT_TRUE(boites.empty());
      // A row without an error has no silent counterpart to compare, so it ends here.
      continue;
    }
    EXPECT_EQ(cherche_->NombreTrouves, 0);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].title, kTitre);
    if (!c.texte.empty()) {
      // The box text is in code page 1252 while the table is in UTF-8, so it is converted before
      // the comparison.
      EXPECT_EQ(platform::Cp1252ToUtf8(boites[0].text), c.texte);
    }
    platform::headless::ClearMessageBoxes();
    lance(true);
    EXPECT_TRUE(platform::headless::MessageBoxes().empty());
    // For "A;3x" the loud search gives 3 and the silent one 0; for genre 30 both give 1.
    EXPECT_EQ(cherche_->Erreur, c.erreur == 3 || c.erreur == 4 ? 0 : c.erreur);
  }
}

// K1 of bases (A, 2) and (E, 1) and K2 of bases (E, 1) and (A, 2) are one solid; K3 and K4
// have other radii; the invalid KX has the radii 2 and 1 on other bases.
TEST_F(RechercheObjets, ATruncatedConeIsAlsoFoundFromItsOtherBase) {
  // K1 fits as written. K2 fits once both lists are exchanged together, giving E;A with 1;2;
  // exchanging only one of them would describe another solid.
  EXPECT_EQ(Cherche(255, {195}, "", "A;E", "2;1").Erreur, 0);
  EXPECT_EQ(Trouves(), Numeros({"K1", "K2"}));
  // Without antecedents only the radii count, in either order, so KX with 2 and 1 is found too.
  EXPECT_EQ(Cherche(255, {195}, "", "", "1;2").Erreur, 0);
  EXPECT_EQ(Trouves(), Numeros({"K1", "K2", "KX"}));
  // Without expressions only the bases count, so K3 and K4 join in and KX drops out.
  EXPECT_EQ(Cherche(255, {195}, "", "E;A", "").Erreur, 0);
  EXPECT_EQ(Trouves(), Numeros({"K1", "K2", "K3", "K4"}));
  EXPECT_TRUE(Boites().empty());
}

TEST_F(RechercheObjets, SilentSearchSkipsTheFormOfMissingNames) {
  // The malformed 3x is simply a name that finds nothing, and A is still returned.
  EXPECT_EQ(Cherche(255, {}, "A;3x", "", "", true).Erreur, 0);
  EXPECT_EQ(Trouves(), Numeros({"A"}));
}

TEST_F(RechercheObjets, ForeignRecordsAndDestroyedFiguresGiveNothing) {
  TCherche etranger;
  // A value no search sets here. As it is still 99 afterwards, the call did not touch a record
  // that NEWCHERCHE had not made.
  etranger.Erreur = 99;
  TCherche* p = &etranger;
  CHERCHEOBJ(p);
  EXPECT_EQ(etranger.Erreur, 99);
  DISPOSECHERCHE(p);
  // The pointer is left alone too: the record lives on the stack and is not the library's to
  // release.
  EXPECT_EQ(p, &etranger);
  TCherche* nul = nullptr;
  CHERCHEOBJ(nul);
  DISPOSECHERCHE(nul);
  EXPECT_EQ(nul, nullptr);

  std::string nom;
  TFigure* autre = CREEFIGUREVUSANSFENETRE(nom);
  TCherche* c = nullptr;
  NEWCHERCHE(autre, c);
  CHERCHEOBJ(c);
  // A new figure holds only its 13 built-in objects, fewer than the limit of 20.
  EXPECT_EQ(c->NombreTrouves, 13);
  DETRUITFIGUREVU(autre);
  // The record outlives its figure. Searching it must give an empty result without an error, and
  // it still has to be disposed of separately.
  CHERCHEOBJ(c);
  EXPECT_EQ(c->NombreTrouves, 0);
  EXPECT_EQ(c->Erreur, 0);
  DISPOSECHERCHE(c);
  EXPECT_EQ(c, nullptr);
}

TEST(FormesDeNoms, NamesAcceptableForAGenre) {
  struct Cas {
    std::uint8_t genre;
    const char* nom;
    bool acceptable;
  };
  // Only the form of a name is judged, and no figure is involved. Genre 4 takes two points in
  // brackets of several kinds but not a bare AB; genre 3 takes d7 but not dX; genre 14 wants Vec
  // with a capital around a name, not a number.
  for (const Cas& c : std::vector<Cas>{{4, "[AB]", true},   {4, "[AB)", true},   {4, "(AB)", true},
                                       {4, "AB", false},    {2, "[A'B1]", true}, {2, "[A]", false},
                                       {2, "[AB", false},   {3, "(AB)", true},   {3, "d7", true},
                                       {3, "dX", false},    {14, "Vec(u)", true}, {14, "vec(u)", false},
                                       {14, "u", false},    {14, "Vec(3)", false}, {1, "A'", true},
                                       {1, "3x", false},    {255, "Z", true},    {255, "[AB]", true},
                                       {255, "3x", false},  {255, "Vec(u)", true}})
    EXPECT_EQ(EstNomAcceptable(c.genre, c.nom), c.acceptable) << int(c.genre) << " " << c.nom;
}

TEST(FormesDeNoms, TheFirstTwoElementsExchange) {
  EXPECT_EQ(Permute12("A;B;C"), "B;A;C");
  EXPECT_EQ(Permute12("A;2"), "2;A");
  EXPECT_EQ(Permute12("A"), "A");
  // An empty first element counts as an element, so it changes places like any other; a list
  // without a separator is returned as it is.
  EXPECT_EQ(Permute12(";B"), "B;");
  EXPECT_EQ(Permute12(""), "");
}

}  // namespace
}  // namespace trigonel::test

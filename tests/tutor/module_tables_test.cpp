// The constant data of the exercise modules: every situation has its texts, the tables agree
// with the situations' own scripts, and the cases the modules rely on hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "modules/construction_situations.h"
#include "modules/guided_example_texts.h"
#include "modules/intersection_situations.h"
#include "modules/situation_scripts.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "trigonel/trigonel.h"

namespace {

using namespace velmaris;
using platform::Ansi;

namespace inter = velmaris::intersections;
namespace autres = velmaris::autres_constructions;

// The line of the script that starts with the text, without it; empty when there is none.
std::string Suite(const std::vector<std::string>& script, std::string_view debut) {
  // The first match wins. A line that holds nothing after the prefix also gives an empty string,
  // so callers cannot tell it from an absent line.
  for (const std::string& l : script)
    if (l.starts_with(debut)) return l.substr(debut.size());
  return {};
}

// Names listed after a colon and separated by commas, blanks dropped.
std::set<std::string> Noms(std::string_view liste) {
  // The comma added to the list closes the last name, which would otherwise stay in nom and be
  // lost: "A',D'" gives A' and D'. Empty items are skipped, so an empty list gives an empty set.
  std::set<std::string> noms;
  std::string nom;
  for (char c : std::string(liste) + ",") {
    if (c == ',') {
      if (!nom.empty()) noms.insert(nom);
      nom.clear();
    } else if (c != ' ') {
      nom += c;
    }
  }
  return noms;
}

std::vector<std::string> Lignes(const std::string& texte) {
  // Every line must end in CR LF, the last one included. A remainder without it fails the test and
  // is dropped, but the lines before it are still returned; an empty text gives no line.
  std::vector<std::string> lignes;
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t fin = texte.find("\r\n", i);
    EXPECT_NE(fin, std::string::npos) << "a line without its CR LF";
    if (fin == std::string::npos) break;
    lignes.push_back(texte.substr(i, fin - i));
    i = fin + 2;
  }
  return lignes;
}

// What a pupil reads of one situation, in UTF-8: the prose (statement, rules, help, report
// lines) and the list cell's lines, with the situation's script.
struct TTextesSituation {
  // Label used in the failure messages, such as "intersection 12".
  std::string quoi;
  std::vector<std::string> prose;
  std::vector<std::string> cellule;
  std::vector<std::string> script;
};

std::vector<TTextesSituation> TextesDesSituations() {
  // The tables are in Windows-1252, while the patterns and expected texts of this file are plain
  // UTF-8 literals. Converting here lets the two be compared byte for byte.
  const auto u = [](std::string_view t) { return platform::Cp1252ToUtf8(t); };
  const auto utf8 = [&](const std::vector<std::string>& lignes) {
    std::vector<std::string> v;
    for (const std::string& l : lignes) v.push_back(u(l));
    return v;
  };
  const auto situation = [&](TModuleExercices module, int n, const std::array<std::string_view, 3>& enonce,
                             const std::vector<TLigneTexte>& regle, const std::vector<TLigneTexte>& aide,
                             const std::vector<std::string_view>& compteRendu, const TTitresVignette& c) {
    TTextesSituation t{(module == TModuleExercices::Intersections ? "intersection " : "construction ") +
                           std::to_string(n),
                       {}, {u(c.ligne1), u(c.ligne2), u(c.ligne3)}, utf8(ScriptSituation(module, n))};
    // The prose is filled in reading order, statement, rules, help, then report, because Joint
    // later glues it into one text in which a phrase may run from one line to the next.
    for (std::string_view l : enonce) t.prose.push_back(u(l));
    for (const auto* page : {&regle, &aide})
      for (const TLigneTexte& l : *page) t.prose.push_back(u(l.texte));
    for (std::string_view l : compteRendu) t.prose.push_back(u(l));
    return t;
  };
  std::vector<TTextesSituation> textes;
  for (int n = 1; n <= inter::kNombreSituations; ++n)
    textes.push_back(situation(TModuleExercices::Intersections, n, inter::EnonceSituation(n).lignes,
                               inter::LignesRegle(n), inter::LignesAide(n), {inter::LigneCompteRendu(n)},
                               inter::LignesVignette(n)));
  for (int n = 1; n <= autres::kNombreSituations; ++n) {
    // Kept in a local so that begin and end below belong to the same object.
    const auto compteRendu = autres::LignesCompteRendu(n);
    textes.push_back(situation(TModuleExercices::AutresConstructions, n, autres::EnonceSituation(n).lignes,
                               autres::LignesRegle(n), autres::LignesAide(n), {compteRendu.begin(), compteRendu.end()},
                               autres::LignesVignette(n)));
  }
  // The guided example contributes only its statement and its script; its cell stays empty.
  TTextesSituation exemple{"guided example", {}, {}, utf8(ScriptSituation(TModuleExercices::ExempleGuide, 1))};
  for (std::string_view l : exemple_guide::Enonce()) exemple.prose.push_back(u(l));
  textes.push_back(exemple);
  return textes;
}

// The blank after each line keeps the last word of one line apart from the first of the next, so a
// phrase cut by a line end can still match.
std::string Joint(const std::vector<std::string>& lignes) {
  std::string texte;
  for (const std::string& l : lignes) texte += l + " ";
  return texte;
}

// The texts name the points, solids and radii of the figure the pupil sees: a point between
// brackets is an object of the script, the solid of the statement has the vertices of the
// script's polyhedron, a radius is the one the script gives.
TEST(TablesModules, TextsNameWhatTheScriptsBuild) {
  // Takes a run of capitals, with their primes, between round or square brackets: "(IJK)" gives
  // IJK. Anything else inside, such as the comma and small letter of "(M,d)", prevents the match.
  const std::regex entreCrochets(R"([(\[\]]([A-Z][A-Z']*)[)\[\]])");
  // Cuts such a run into single points, the prime staying with its letter: "A'D'" gives A' and D'.
  const std::regex point("[A-Z]'?");
  const std::regex solide("(?:tétraèdre|pyramide|cube|prisme)(?: droit)? ([A-Z]{4,})");
  const std::regex polyedre("polyèdre convexe de sommets ([A-Z]+)");
  // Two ways of writing the same sphere. Both capture the centre first and the radius second, so
  // one check serves for "de centre A et de rayon 2" and "sphère(A,2)".
  const std::regex rayons[] = {std::regex(R"(de centre (\w+) et de rayon (\d+))"),
                               std::regex(R"(sphère\((\w+),(\d+)\))")};
  // Here the text gives no centre, so only the radius can be looked up in the script.
  const std::regex rayonSansCentre(R"(sphère(?: \w+)? de rayon (\d+))");
  // Sorting the letters makes the order of the vertices irrelevant: SABCD and ABCDS name the same
  // solid.
  const auto lettres = [](std::string s) {
    std::sort(s.begin(), s.end());
    return s;
  };
  for (const TTextesSituation& t : TextesDesSituations()) {
    SCOPED_TRACE(t.quoi);
    std::set<std::string> objets;
    std::string sommets;
    for (const std::string& l : t.script) {
      // An object's name is the first word of its line; a line without a blank goes in whole.
      // Words such as "Rotations" enter the set too, but cannot be mistaken for a point, which has
      // one letter and perhaps a prime.
      objets.insert(l.substr(0, l.find(' ')));
      std::smatch m;
      // Copied into a string because m refers to l, which changes at the next turn. If a script
      // had several polyhedra, the last would count.
      if (std::regex_search(l, m, polyedre)) sommets = m[1];
    }
    std::vector<std::string> tout = t.prose;
    tout.insert(tout.end(), t.cellule.begin(), t.cellule.end());
    for (const std::string& l : tout) {
      for (std::sregex_iterator i(l.begin(), l.end(), entreCrochets), fin; i != fin; ++i) {
        // The inner iterator keeps references into the string it searches, so the run must live in
        // a named variable for the whole loop.
        const std::string noms = (*i)[1];
        for (std::sregex_iterator p(noms.begin(), noms.end(), point); p != fin; ++p)
          EXPECT_TRUE(objets.count(p->str())) << l << ": " << p->str();
      }
    }
    // Solids and radii are searched in the joined text, since "tétraèdre" may end one line and
    // "ABCD" begin the next.
    const std::string texte = Joint(tout);
    std::smatch m;
    // Only the first solid named is compared, and only when the script has a convex polyhedron.
    if (!sommets.empty() && std::regex_search(texte, m, solide)) {
      EXPECT_EQ(lettres(m[1]), lettres(sommets)) << m[0];
    }
    for (const std::regex& r : rayons)
      for (std::sregex_iterator i(texte.begin(), texte.end(), r), fin; i != fin; ++i) {
        // The blank at the end stops a radius from matching the start of a longer number: "rayon 2
        // " is not found in "rayon 25 ".
        const std::string attendu = "de centre " + (*i)[1].str() + " et de rayon " + (*i)[2].str() + " ";
        EXPECT_TRUE(std::ranges::any_of(t.script, [&](const std::string& l) { return l.find(attendu) != l.npos; }))
            << i->str();
      }
    for (std::sregex_iterator i(texte.begin(), texte.end(), rayonSansCentre), fin; i != fin; ++i) {
      // The captured radius is made of digits only, so it can go into the pattern without
      // escaping. Any centre is accepted.
      const std::regex sphere("sphère de centre \\w+ et de rayon " + (*i)[1].str() + " ");
      EXPECT_TRUE(std::ranges::any_of(t.script, [&](const std::string& l) { return std::regex_search(l, sphere); }))
          << i->str();
    }
  }
}

// A name follows a blank in the prose: "et (IJK)", "[AD], Q".
TEST(TablesModules, ABlankBeforeEveryName) {
  // Catches a small letter stuck to an opening bracket, as in "et(IJK)", and a comma stuck to a
  // capital, as in "[AD],Q". The cell lines are left out of the search because their notation
  // joins them on purpose, as in "sphère(A,2)".
  const std::regex colle(R"([a-zé][(\[]|,[A-Z])");
  for (const TTextesSituation& t : TextesDesSituations())
    for (const std::string& l : t.prose) EXPECT_FALSE(std::regex_search(l, colle)) << t.quoi << ": " << l;
}

// The texts a pupil once read wrong: a word, a letter, a name or a number.
TEST(TablesModules, TextsOncePrintedWrong) {
  // Finds a rule line by its row, not by its index. A row that is not there gives an empty text,
  // which differs from every expected one and so fails the case.
  const auto regle = [](auto lignes, double rang) {
    for (const TLigneTexte& l : lignes)
      if (l.ligne == rang) return std::string(l.texte);
    return std::string();
  };
  // Each pair is the table's text, still in Windows-1252, and the expected UTF-8 text. Leading and
  // trailing blanks are part of the data and must match too.
  const std::vector<std::pair<std::string, std::string>> cas = {
      {regle(inter::LignesRegle(26), 1), " M et N sont deux points libres, M sur une arête et N sur "},
      {regle(inter::LignesRegle(23), 5), " L'objet X demandé doit être l'intersection des plans (PQR) et"},
      {std::string(inter::EnonceSituation(12).lignes[0]), " On donne un tétraèdre ABCD, P est le milieu de [AD], Q est un"},
      {std::string(inter::EnonceSituation(32).lignes[0]), " On donne un tétraèdre ABCD, P est le milieu de [AB], Q est le"},
      {std::string(inter::EnonceSituation(35).lignes[0]), " On donne un tétraèdre ABCD, P est le milieu de [AD], Q est un"},
      {regle(autres::LignesRegle(1), 5), "être parallèle aux plans (ABC) et (IJK) quelles que soient les"},
      {regle(autres::LignesRegle(3), 7), "ou quand (MN) est parallèle à (ABC)."},
      {regle(autres::LignesRegle(4), 5), "l'intersection des plans (ABC) et (MNP) quelles que soient les"},
      {regle(autres::LignesRegle(10), 4), " La sphère X qu'on vous demande de construire doit être inscrite"},
      {std::string(autres::EnonceSituation(10).lignes[2]), "de sommet A et de base c. Créer la sphère inscrite dans ce cône."},
      {std::string(autres::LignesCompteRendu(10)[0]), "Pour créer la sphère inscrite"},
      {std::string(autres::LignesVignette(9).ligne1), "S sphère(A,2)."},
      {std::string(autres::LignesVignette(10).ligne3), "inscrite dans le cône."},
      {std::string(exemple_guide::Enonce()[0]), " On donne une pyramide SABCD, un point I sur l'arête [SA], un"},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(platform::Cp1252ToUtf8(texte), attendu);
}

TEST(TablesModules, EverySituationHasItsStatementRulesAndHelp) {
  for (int n = 1; n <= inter::kNombreSituations; ++n) {
    const inter::TEnonce& e = inter::EnonceSituation(n);
    EXPECT_FALSE(e.lignes[0].empty()) << n;
    EXPECT_FALSE(e.lignes[2].empty()) << n;
    // Five is the length of the shortest pages, those of constructions 14 and 18, whose exact size
    // is checked in RulesPages.
    EXPECT_GE(inter::LignesRegle(n).size(), 5u) << n;
    EXPECT_FALSE(inter::LignesAide(n).empty()) << n;
    EXPECT_FALSE(inter::LigneCompteRendu(n).empty()) << n;
    EXPECT_FALSE(inter::LignesVignette(n).titre.empty()) << n;
  }
  for (int n = 1; n <= autres::kNombreSituations; ++n) {
    const autres::TEnonce& e = autres::EnonceSituation(n);
    EXPECT_FALSE(e.lignes[0].empty()) << n;
    EXPECT_FALSE(e.lignes[2].empty()) << n;
    EXPECT_GE(autres::LignesRegle(n).size(), 5u) << n;
    EXPECT_FALSE(autres::LignesAide(n).empty()) << n;
    EXPECT_FALSE(autres::LignesCompteRendu(n)[0].empty()) << n;
    EXPECT_FALSE(autres::LignesVignette(n).titre.empty()) << n;
  }
  // Outside the modules' numbers: nothing, and no name set.
  for (int n : {0, 37}) {
    // 0 and 37 lie just outside 1 to 36. The lookups must accept them and answer with empty
    // values, and kind 0 therefore means that no kind is expected.
    EXPECT_TRUE(inter::LignesRegle(n).empty());
    EXPECT_TRUE(inter::LignesAide(n).empty());
    EXPECT_TRUE(inter::TexteVignette(n).empty());
    EXPECT_FALSE(inter::EnonceSituation(n).nomPlan1.has_value());
    EXPECT_EQ(inter::GenreAttendu(n), 0);
  }
  EXPECT_TRUE(autres::LignesRegle(19).empty());
  EXPECT_TRUE(autres::TexteVignette(0).empty());
  EXPECT_EQ(autres::GenreAttendu(19), 0);
}

TEST(TablesModules, StatementsAndTheNamesTheVerdictsQuote) {
  // A statement of two lines leaves the middle one empty.
  EXPECT_TRUE(inter::EnonceSituation(3).lignes[1].empty());
  // The two blanks after J belong to the data; the comparison is exact.
  EXPECT_EQ(inter::EnonceSituation(1).lignes[1], Ansi<"point J  sur l'arête [AC].">());
  EXPECT_EQ(inter::EnonceSituation(1).nomDroite, "(IJ)");
  // A missing name is an unset optional here, not an empty string, so the test asks has_value.
  EXPECT_FALSE(inter::EnonceSituation(2).nomDroite.has_value());
  // The base plane is named by three of its points.
  EXPECT_EQ(inter::EnonceSituation(4).nomPlan2, "(ABC)");
  EXPECT_EQ(inter::EnonceSituation(14).nomPlan1, "P");
  for (int n : {34, 35, 36}) {
    const inter::TEnonce& e = inter::EnonceSituation(n);
    // The optionals are tested for presence, so even a name set to an empty string would fail.
    EXPECT_FALSE(e.nomDroite || e.nomPlan1 || e.nomPlan2) << n;
  }
  EXPECT_EQ(autres::EnonceSituation(6).nomPlan1, "du cercle c");
  EXPECT_EQ(autres::EnonceSituation(12).nomSphere2, "S2");
  // Unlike the optional plan names of the intersections, the second sphere's name is simply empty
  // when there is none.
  EXPECT_TRUE(autres::EnonceSituation(7).nomSphere2.empty());
  EXPECT_EQ(autres::EnonceSituation(15).nomPoint, "M");
  for (int n : {2, 4, 5, 8, 9, 11, 13, 14, 15, 16, 17, 18})
    EXPECT_TRUE(autres::EnonceSituation(n).lignes[1].empty()) << n;
}

// The initial rotations are the script's rotation line, but for situation 6 whose frontal
// rotation returns to 5.82 degrees.
TEST(TablesModules, ViewAnglesAreThoseOfTheScripts) {
  const auto verifie = [](TModuleExercices module, int n, const TAnglesVue& a) {
    const std::string rotations = Suite(ScriptSituation(module, n), "Rotations de Rxyz: verticale: ");
    // ASSERT leaves only the lambda, so the situations that follow are still checked.
    ASSERT_FALSE(rotations.empty()) << n;
    std::istringstream in(rotations);
    // After the prefix the line reads like "1.93 horizontale: 14 frontale: -0.4": mot swallows the
    // two labels between the three numbers.
    double v = 0, h = 0, f = 0;
    std::string mot;
    in >> v >> mot >> h >> mot >> f;
    // Exact equality is meant: the script's decimal text and the table's literal must give the
    // same double, so a rounded angle fails.
    EXPECT_EQ(v, a.verticale) << n;
    EXPECT_EQ(h, a.horizontale) << n;
    // The script says 5.8 and the table 5.82, so each value is pinned on its own instead of being
    // compared with the other.
    if (module == TModuleExercices::Intersections && n == 6) {
      EXPECT_EQ(f, 5.8);
      EXPECT_EQ(a.frontale, 5.82);
    } else {
      EXPECT_EQ(f, a.frontale) << n;
    }
  };
  for (int n = 1; n <= inter::kNombreSituations; ++n)
    verifie(TModuleExercices::Intersections, n, inter::AnglesVue(n));
  for (int n = 1; n <= autres::kNombreSituations; ++n)
    verifie(TModuleExercices::AutresConstructions, n, autres::AnglesVue(n));
  EXPECT_EQ(autres::AnglesVue(10).verticale, 160);
  // This is the rounded angle of the script; the thumbnail of the same situation carries
  // -0.38877035572, as ThumbnailTexts checks.
  EXPECT_EQ(inter::AnglesVue(14).frontale, -0.4);
}

TEST(TablesModules, ExpectedKinds) {
  std::map<int, int> parGenre;
  for (int n = 1; n <= inter::kNombreSituations; ++n) ++parGenre[inter::GenreAttendu(n)];
  // Comparing the whole map also fixes the total, 14 + 19 + 3 = 36, and a situation left at kind 0
  // would show up as an extra key.
  EXPECT_EQ(parGenre, (std::map<int, int>{{1, 14}, {2, 19}, {3, 3}}));
  for (int n : {34, 35, 36}) EXPECT_EQ(inter::GenreAttendu(n), inter::kGenrePolygone);
  EXPECT_EQ(inter::GenreAttendu(33), inter::kGenrePoint);
  parGenre.clear();
  for (int n = 1; n <= autres::kNombreSituations; ++n) ++parGenre[autres::GenreAttendu(n)];
  // Again the counts add up to the whole module: 4 + 4 + 2 + 3 + 1 + 4 = 18.
  EXPECT_EQ(parGenre, (std::map<int, int>{{1, 4}, {2, 4}, {3, 2}, {4, 3}, {5, 1}, {6, 4}}));
  EXPECT_EQ(autres::GenreAttendu(9), autres::kGenreCone);
  EXPECT_EQ(autres::GenreAttendu(16), autres::kGenrePoint);
}

// After an exact answer only blocked points are unblocked, and only memorised views that the
// script made are deleted.
TEST(TablesModules, AfterSuccessLinesFitTheScripts) {
  const auto verifie = [](TModuleExercices module, int n, const std::vector<std::string_view>& lignes) {
    const std::vector<std::string> script = ScriptSituation(module, n);
    // If the script blocks nothing, Suite gives an empty text and Noms an empty set, so any
    // "Débloquer" line then fails.
    const std::set<std::string> bloques = Noms(Suite(script, Ansi<"Objets libres bloqués: ">()));
    for (std::string_view l : lignes) {
      const std::string ligne(l);
      if (ligne.starts_with(Ansi<"Débloquer ">())) {
        // Ten is the length of "Débloquer " in Windows-1252, where é takes one byte; the same text
        // in UTF-8 would need eleven. One line may list several points, and each is checked.
        for (const std::string& nom : Noms(ligne.substr(10))) EXPECT_TRUE(bloques.count(nom)) << n << ": " << nom;
      } else if (ligne.starts_with("Supprimer ")) {
        // "Supprimer " is ten bytes long too. For "Supprimer Cm0" the script must have a line that
        // starts with "Cm0 (touche" and goes on after it. Lines of other forms pass unchecked.
        EXPECT_FALSE(Suite(script, ligne.substr(10) + " (touche").empty()) << n << ": " << ligne;
      }
    }
  };
  const std::set<int> sansPointLibre = {4, 5, 6, 10, 11, 15, 20, 28, 29, 34};
  for (int n = 1; n <= inter::kNombreSituations; ++n) {
    const auto lignes = inter::LignesApresSucces(n);
    // The equality works both ways: a listed situation must have no line, and an unlisted one must
    // have at least one.
    EXPECT_EQ(lignes.empty(), sansPointLibre.count(n) == 1) << n;
    verifie(TModuleExercices::Intersections, n, lignes);
  }
  for (int n = 1; n <= autres::kNombreSituations; ++n) {
    const auto lignes = autres::LignesApresSucces(n);
    EXPECT_EQ(lignes.empty(), n == 5 || n == 8 || n == 11 || n == 14 || n == 18) << n;
    verifie(TModuleExercices::AutresConstructions, n, lignes);
  }
  // A point situation deletes one view, a line two, a section none.
  EXPECT_EQ(inter::LignesApresSucces(1).back(), "Supprimer Cm0");
  const auto s14 = inter::LignesApresSucces(14);
  EXPECT_EQ(s14.front(), Ansi<"Débloquer A',D'">());
  EXPECT_EQ(std::vector<std::string_view>(s14.end() - 2, s14.end()),
            (std::vector<std::string_view>{"Supprimer Cm0", "Supprimer Cm1"}));
  // A section ends by choosing the object that the keyboard moves, with no view to delete.
  EXPECT_EQ(inter::LignesApresSucces(35).back(), "Objet libre actif au clavier: Q");
  EXPECT_EQ(autres::LignesApresSucces(6).front(), "Supprimer Cm0");
}

TEST(TablesModules, RulesPages) {
  const auto premiere = inter::LignesRegle(26).front();
  EXPECT_EQ(premiere.texte, Ansi<" M et N sont deux points libres, M sur une arête et N sur ">());
  EXPECT_EQ(premiere.ligne, 1);
  // The statement of X on three lines, the third at row 7, under the second.
  for (int n : {30, 33}) {
    // Indexed by row so that the test does not depend on how many lines come before. A missing row
    // gives an empty text and fails.
    std::map<double, std::string_view> parLigne;
    for (const TLigneTexte& l : inter::LignesRegle(n)) parLigne[l.ligne] = l.texte;
    EXPECT_TRUE(parLigne[5].starts_with(Ansi<" L'objet X demandé doit être l'intersection">())) << n;
    EXPECT_EQ(parLigne[7], Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()) << n;
  }
  // The closing block, with its two blanks, ends the page, except in situation 33.
  const auto s1 = inter::LignesRegle(1);
  // The last line but one. The escape \xe9 is the é of Windows-1252; it ends there because the r
  // after it is not a hexadecimal digit.
  EXPECT_EQ(s1[s1.size() - 2].texte, "ni des valeurs de ces  variables num\xe9riques ni des positions de");
  EXPECT_EQ(s1.back().ligne, 13);
  EXPECT_EQ(inter::LignesRegle(33).back().texte, Ansi<"pas en dépendre.">());
  for (const TLigneTexte& l : inter::LignesRegle(2)) EXPECT_EQ(l.couleur, 0);

  // Nothing moves in situations 14 and 18: one line, then the block from row 3.
  for (int n : {14, 18}) {
    const auto r = autres::LignesRegle(n);
    // Must be an ASSERT, since the lines below index up to r[4].
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].texte, Ansi<" Tout est fixe dans cette figure.">());
    EXPECT_EQ(r[1].ligne, 3);
    EXPECT_EQ(r[4].texte, Ansi<"ces points libres.">());
  }
  for (int n : {7, 12}) {
    const auto r = autres::LignesRegle(n);
    // The closing block has four lines, so it starts at size - 4 and the line before it is at size
    // - 5. Here it follows at once, at row 8 after row 7, with no free row between them.
    EXPECT_EQ(r[r.size() - 5].ligne, 7) << n;
    EXPECT_EQ(r[r.size() - 4].ligne, 8) << n;
  }
  EXPECT_EQ(autres::LignesRegle(11)[2].ligne, 3);
  // The two blanks after C are in the data.
  EXPECT_EQ(autres::LignesRegle(6)[4].texte, Ansi<"de A, B et C  et ne pas exister quand c n'existe pas.">());
}

TEST(TablesModules, HelpPages) {
  // Navy, then dark red under a red styled heading, then navy again.
  const auto s14 = inter::LignesAide(14);
  ASSERT_EQ(s14.size(), 7u);
  // The colours are gathered in page order, so one comparison checks the number of lines, each
  // colour and where it changes.
  std::vector<int> couleurs;
  for (const TLigneTexte& l : s14) couleurs.push_back(l.couleur);
  EXPECT_EQ(couleurs, (std::vector<int>{11, 11, 10, 10, 10, 11, 11}));
  EXPECT_EQ(s14[2].texte, Ansi<"et le théorème :">());
  EXPECT_EQ(s14[2].typeStyle, 4);
  EXPECT_EQ(s14[2].couleurStyle, 4);
  // A line without a styled part has -1 as its style type.
  EXPECT_EQ(s14[3].typeStyle, -1);
  // Rows may be fractional, which is why they are held as floating-point numbers; this line sits
  // halfway between rows 1 and 2.
  EXPECT_EQ(inter::LignesAide(11)[1].ligne, 1.5);
  EXPECT_EQ(inter::LignesAide(22).back().texte, Ansi<"ensuite à la situation 22.">());
  for (const TLigneTexte& l : autres::LignesAide(2)) EXPECT_EQ(l.couleur, 0);
  EXPECT_EQ(autres::LignesAide(17)[1].ligne, 1.5);
  EXPECT_EQ(autres::LignesAide(18).size(), 5u);
}

TEST(TablesModules, ReportLines) {
  EXPECT_EQ(inter::LigneCompteRendu(1), "de la droite (IJ) et du plan (BCD),");
  EXPECT_EQ(inter::LigneCompteRendu(34), "du cube par le plan (HIB),");
  // When the report needs one line only, the second is present but empty.
  EXPECT_EQ(autres::LignesCompteRendu(11)[1], "");
  EXPECT_EQ(autres::LignesCompteRendu(10)[0], Ansi<"Pour créer la sphère inscrite">());
}

TEST(TablesModules, ThumbnailTexts) {
  std::size_t plusLong = 0;
  std::map<std::string, std::vector<int>> parTexte;
  for (int n = 1; n <= inter::kNombreSituations; ++n) {
    const std::string t = inter::TexteVignette(n);
    // Counts one more than the length, as for a C string with its closing zero: 1295 below means
    // 1294 characters in the longest text.
    plusLong = std::max(plusLong, t.size() + 1);
    // Situations with exactly the same text fall into one group, in rising order since n rises.
    parTexte[t].push_back(n);
    const auto lignes = Lignes(t);
    // Guards the accesses to lignes[0] and lignes[1] below.
    ASSERT_GE(lignes.size(), 12u) << n;
    EXPECT_TRUE(lignes[0].starts_with(Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.">())) << n;
    EXPECT_TRUE(lignes[1].starts_with("Rotations de Rxyz: verticale: ")) << n;
    EXPECT_EQ(lignes.back(), Ansi<"Parties cachées en pointillé">()) << n;
    for (const auto& l : lignes) EXPECT_FALSE(l.empty()) << n;
  }
  EXPECT_EQ(plusLong, 1295u);
  // The texts that several situations share, and no other.
  std::set<std::vector<int>> partages;
  // Groups of one are dropped, so the set comparison below fails both when a shared text starts to
  // differ and when two others become equal.
  for (const auto& [texte, situations] : parTexte)
    if (situations.size() > 1) partages.insert(situations);
  EXPECT_EQ(partages, (std::set<std::vector<int>>{{5, 28, 29}, {11, 34}, {12, 35}, {15, 20}, {18, 19}, {25, 36}}));
  // Situations 5 and 28 draw the same figure, yet their cells must not read the same.
  EXPECT_NE(inter::LignesVignette(5).ligne3, inter::LignesVignette(28).ligne3);
  // The solid alone: scale, view, the block and the last line.
  EXPECT_EQ(Lignes(inter::TexteVignette(6)).size(), 2u + 12u + 1u);
  EXPECT_EQ(Lignes(inter::TexteVignette(14))[1],
            "Rotations de Rxyz: verticale: 1.93025666281 horizontale: 14.00097591584 frontale: -0.38877035572");
  // When the position of the axes is given, it comes third, right after the scale and the
  // rotations.
  EXPECT_EQ(Lignes(inter::TexteVignette(27))[2], Ansi<"Paramètres de position de Rxyz: 0.6, 0.5">());
  // The capital of "Ciel" here and the small letter in situation 13 are both as the data have
  // them; the comparison respects case.
  EXPECT_EQ(Lignes(inter::TexteVignette(23))[9], Ansi<"Dessin de D: Ciel foncé, nom au-dessous, nom à gauche">());
  EXPECT_EQ(Lignes(inter::TexteVignette(13))[8], Ansi<"Dessin de C: ciel foncé, nom au-dessous, nom à droite">());

  // Started again for the second module, whose longest text is held within bounds, 1001 to 1099
  // characters, not to an exact length.
  plusLong = 0;
  for (int n = 1; n <= autres::kNombreSituations; ++n)
    plusLong = std::max(plusLong, autres::TexteVignette(n).size());
  EXPECT_GT(plusLong, 1000u);
  EXPECT_LT(plusLong, 1100u);
  // A free point of space stands for two lines.
  const auto s1 = Lignes(autres::TexteVignette(1));
  EXPECT_EQ(s1[2], Ansi<"A point libre dans l'espace">());
  EXPECT_EQ(s1[3], Ansi<"Objet libre A, paramètres: -4.31949928314, -0.819309174, -0.55716447203">());
  // This text opens directly with an object, without the scale and rotation lines that come first
  // in construction 1.
  EXPECT_EQ(Lignes(autres::TexteVignette(17)).front(), Ansi<"O point de coordonnées (0,0,0) dans le repère Rxyz">());
}

// The list page draws every thumbnail through the engine, which must run each of its lines.
TEST(TablesModules, EveryThumbnailRunsInTheEngine) {
  const auto verifie = [](const std::string& texte, const std::string& quoi) {
    // Done before each thumbnail so that the message boxes examined below come from this text
    // alone.
    platform::headless::Reset();
    std::string nom;
    trigonel::TFigure* figure = trigonel::CREEFIGUREVUSANSFENETRE(nom);
    ASSERT_NE(figure, nullptr);
    // 0 is the result expected of a text that ran to its end. EXPECT does not leave the lambda, so
    // the figure is still destroyed after a failure.
    EXPECT_EQ(trigonel::EXECUTETEXTEFIGURE(figure, texte.c_str(), 2), 0) << quoi;
    EXPECT_TRUE(platform::headless::MessageBoxes().empty()) << quoi;
    trigonel::DETRUITFIGUREVU(figure);
  };
  for (int n = 1; n <= inter::kNombreSituations; ++n)
    verifie(inter::TexteVignette(n), "intersection " + std::to_string(n));
  for (int n = 1; n <= autres::kNombreSituations; ++n)
    verifie(autres::TexteVignette(n), "construction " + std::to_string(n));
  platform::headless::Reset();
}

TEST(TablesModules, CellTitles) {
  // A single blank, not an empty text, whereas the constructions listed below leave the same line
  // empty.
  EXPECT_EQ(inter::LignesVignette(16).ligne1, " ");
  EXPECT_EQ(inter::LignesVignette(17).ligne1, " ");
  EXPECT_EQ(inter::LignesVignette(21).titre, "***");
  // The escape stops at the bracket, which is not a hexadecimal digit; a letter from A to F right
  // after it would be read as part of the number.
  EXPECT_EQ(inter::LignesVignette(1).ligne3, "(IJ)~\xc7(BCD)");
  EXPECT_EQ(inter::LignesVignette(25).ligne2, "d~\xcc(ABCD) P=(M,d)");
  for (int n : {3, 4, 10, 11, 12, 17}) EXPECT_TRUE(autres::LignesVignette(n).ligne1.empty()) << n;
  EXPECT_TRUE(autres::LignesVignette(3).ligne2.empty());
  EXPECT_EQ(autres::LignesVignette(4).ligne3, "(MNP)~\xc7(ABC)");
  EXPECT_EQ(autres::LignesVignette(7).titre, "***");
  EXPECT_EQ(autres::LignesVignette(5).titre, "*");
}

TEST(TablesModules, HintZonesOfTheOtherConstructions) {
  // Groups the situations by zone, in rising order. Zones 1 to 4 are checked and cover nine of the
  // eighteen situations; a zone with no situation would give an empty list and fail.
  std::map<int, std::vector<int>> parZone;
  for (int n = 1; n <= autres::kNombreSituations; ++n) parZone[autres::ZoneSituation(n)].push_back(n);
  EXPECT_EQ(parZone[1], (std::vector<int>{1, 2, 3, 4, 5, 15}));
  EXPECT_EQ(parZone[2], (std::vector<int>{10}));
  EXPECT_EQ(parZone[3], (std::vector<int>{9}));
  EXPECT_EQ(parZone[4], (std::vector<int>{16}));
}

}  // namespace

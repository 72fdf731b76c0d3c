// Option numbers of the figure menu: places in the tree both ways, the members of popups,
// the menu order, the forbidden-options list and the figure-text lines that use them.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "language/figure_menu_tree.h"
#include "language/figure_text_writer.h"
#include "language/text_execution.h"
#include "view_figure_fixture.h"

namespace trigonel {
namespace {

TEnsemble Tout() { return TEnsemble().set(); }

std::vector<std::uint16_t> Interdites(const TEnsemble& autorisees) {
  std::uint8_t nombre = 0;
  std::array<std::uint16_t, 250> ids{};
  ListeOptionsInterdites(autorisees, nombre, ids);
  return {ids.begin(), ids.begin() + nombre};
}

TEST(OptionNumbers, PlacesInTheTree) {
  struct Cas {
    std::uint16_t id;
    const char* chemin;
  };
  const Cas cas[] = {
      {1, "2-1-1-1"},      // first free point of "&Point" in "&Créer"
      {200, "2-1-1-11"},   // the last of the eleven
      {13, "2-1-3"},       // after the two popups of "&Point"
      {92, "2-6"},         {93, "2-7"},
      {235, "2-11"},       // separators are not counted
      {45, "2-11-10-4"},   {190, "2-11-13"},
      {126, "4-6"},        // "&Afficher" is the third popup, numbered 4
      {128, "4-18"},       // the one exception, not 4-8
      {165, "4-9"},
      {234, "5-9"},        {141, "6-6"},
      {212, "2"},          {211, "6"},   {238, "7"},
      {187, "7-9"},        {188, "7-10"},
      {0, ""},             {161, ""},    {167, ""},    {201, ""},   {241, ""},   {255, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(CheminOptionMenu(c.id), c.chemin);
    if (*c.chemin != '\0') {
      EXPECT_EQ(OptionDeChemin(c.chemin), c.id);
    }
  }
  for (const char* inconnu : {"4-8", "9-9", "2-1-1-12", "1", "2-", "02-1"}) {
    EXPECT_EQ(OptionDeChemin(inconnu), 0) << inconnu;
  }
}

TEST(OptionNumbers, MenuOrderListsEveryItemOnceAndRoundTrips) {
  std::uint16_t nombre = 0;
  std::array<std::uint16_t, 256> ids{};
  ListeOrdonneeOptions(nombre, ids);
  // 207 commands and 30 popups.
  ASSERT_EQ(nombre, 237);
  TEnsemble vus;
  unsigned commandes = 0;
  for (unsigned k = 0; k < nombre; ++k) {
    EXPECT_FALSE(vus.test(ids[k])) << ids[k];
    vus.set(ids[k]);
    if (EstCommandeMenu(ids[k])) ++commandes;
    EXPECT_EQ(OptionDeChemin(CheminOptionMenu(ids[k])), ids[k]);
  }
  EXPECT_EQ(commandes, 207u);
  const std::array<std::uint16_t, 6> debut = {212, 216, 220, 1, 52, 6};
  EXPECT_TRUE(std::equal(debut.begin(), debut.end(), ids.begin()));
  EXPECT_EQ(ids[nombre - 1], 188);  // "Pa&ramètres de projection", last of "&Vues"
  // 128 sorts by its number 4-18: right after 4-1 and before 4-2.
  const auto place = [&](std::uint16_t id) { return std::find(ids.begin(), ids.begin() + nombre, id) - ids.begin(); };
  EXPECT_EQ(place(128), place(131) + 1);
  EXPECT_EQ(place(129), place(128) + 1);
  // 2-1-1-10 comes after 2-1-1-2 and before 2-1-2.
  EXPECT_LT(place(2), place(182));
  EXPECT_LT(place(182), place(221));
}

TEST(OptionNumbers, PopupsStandForTheirMembers) {
  TEnsemble m;
  MembresOption(234, m);  // "&Filtrer"
  EXPECT_EQ(m, TEnsemble().set(155).set(156).set(157).set(158));
  MembresOption(212, m);
  EXPECT_EQ(m.count(), 150u);
  EXPECT_TRUE(m.test(1) && m.test(210) && m.test(190) && m.test(92));
  EXPECT_FALSE(m.test(108) || m.test(216) || m.test(212));
  MembresOption(1, m);
  EXPECT_EQ(m, TEnsemble().set(1));
  MembresOption(161, m);
  EXPECT_TRUE(m.none());

  TEnsemble visibles;
  PopupsVisibles(TEnsemble().set(1), visibles);
  EXPECT_EQ(visibles, TEnsemble().set(212).set(216).set(220));
}

TEST(OptionNumbers, RemovingAndAddingItems) {
  TEnsemble options = Tout();
  std::uint16_t erreur = 0;
  RetireOption("5-9", options, erreur);
  EXPECT_EQ(erreur, 0);
  EXPECT_EQ(~options, TEnsemble().set(155).set(156).set(157).set(158));

  // An unknown number changes nothing and says so; the error word is left alone otherwise.
  for (const char* faux : {"4-8", "9-9"}) {
    const TEnsemble avant = options;
    erreur = 0;
    RetireOption(faux, options, erreur);
    EXPECT_EQ(erreur, 627) << faux;
    AjouteOption(faux, options, erreur);
    EXPECT_EQ(options, avant);
  }
  erreur = 5;
  RetireOption("", options, erreur);
  EXPECT_EQ(erreur, 5);
  EXPECT_EQ(~options, TEnsemble().set(155).set(156).set(157).set(158));

  options.reset();
  AjouteOption("2", options, erreur);
  EXPECT_EQ(options.count(), 150u);
  AjouteOption("5-9", options, erreur);
  EXPECT_EQ(options.count(), 154u);
  RetireOption("2-1-1-1", options, erreur);
  EXPECT_FALSE(options.test(1));
  EXPECT_EQ(options.count(), 153u);
}

TEST(OptionNumbers, ForbiddenListNamesTheHighestForbiddenPopup) {
  TEnsemble sauf19a23 = Tout();
  for (unsigned id = 19; id <= 23; ++id) sauf19a23.reset(id);
  EXPECT_EQ(Interdites(sauf19a23), (std::vector<std::uint16_t>{222}));
  EXPECT_EQ(Interdites(Tout().reset(19)), (std::vector<std::uint16_t>{19}));
  EXPECT_TRUE(Interdites(Tout()).empty());
  // Menu order, 128 between 131 and 129.
  EXPECT_EQ(Interdites(Tout().reset(129).reset(128).reset(131).reset(141)),
            (std::vector<std::uint16_t>{131, 128, 129, 141}));
  // Nothing allowed: the six top-level popups.
  EXPECT_EQ(Interdites(TEnsemble()), (std::vector<std::uint16_t>{212, 213, 214, 215, 211, 238}));
}

class OptionLines : public test::TestAvecFigureVue {};

TEST_F(OptionLines, ForbiddenOptionsWriteAndReadBack) {
  ASSERT_EQ(ExecuteTexteFigure(*f, "Options interdites: 6-6,5-9,2-1-9-1,2-1-9-2,2-1-9-3,2-1-9-4,2-1-9-5\r\n", 1), 0);
  TEnsemble attendu = Tout().reset(141);
  for (unsigned id : {155, 156, 157, 158, 19, 20, 21, 22, 23}) attendu.reset(id);
  EXPECT_EQ(f->optionsAutorisees, attendu);

  std::string texte;
  ASSERT_TRUE(EcritTexteFigure(*f, texte));
  // "&Centre (divers)" is named once for its five items; the list is in menu order.
  EXPECT_NE(texte.find("\r\nOptions interdites: 2-1-9,5-9,6-6\r\n"), std::string::npos) << texte;

  std::string nom;
  TFigure* relue = CREEFIGUREVUSANSFENETRE(nom);
  ASSERT_EQ(ExecuteTexteFigure(*relue, texte, 1), 0);
  EXPECT_EQ(relue->optionsAutorisees, attendu);
  DETRUITFIGUREVU(relue);
}

}  // namespace
}  // namespace trigonel

// The figure's menu bar on the headless menu model: which popups, items and separators the
// allowed options show, what a trace mode greys, what the figure's settings check, and the
// lines of the options list.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp1252.h"
#include "platform/menu.h"
#include "record/figure_record.h"
#include "trigonel/trigonel.h"
#include "view_figure_fixture.h"

namespace trigonel {
namespace {

using namespace platform;

// The item's state; a popup's high byte is its item count, not flags.
unsigned Etat(Hmenu menu, int i) {
  // GetMenuState packs two things in one number for a popup: its flags in the low byte and its
  // item count in the high byte.
  const auto etat = static_cast<unsigned>(GetMenuState(menu, static_cast<unsigned>(i), MF_BYPOSITION));
  // Without the mask, a popup of 8 items would give 8 << 8 = 0x800, which is MF_SEPARATOR, and
  // pass for a separator.
  return (etat & MF_POPUP) != 0 ? etat & 0xFFu : etat;
}
bool EstSeparateur(Hmenu menu, int i) { return (Etat(menu, i) & MF_SEPARATOR) != 0; }

// One item a line, indented by depth: its caption, "—" for a separator, and its state.
std::string Arbre(Hmenu menu, int profondeur = 0) {
  std::string t;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    const auto position = static_cast<unsigned>(i);
    const unsigned etat = Etat(menu, i);
    t += std::string(static_cast<std::size_t>(2 * profondeur), ' ');
    // The menu holds its captions in code page 1252; converting them lets the result be compared
    // with the UTF-8 literals of the tests.
    t += EstSeparateur(menu, i) ? "—" : Cp1252ToUtf8(GetMenuString(menu, position, MF_BYPOSITION));
    if ((etat & MF_GRAYED) != 0) t += " [grisé]";
    if ((etat & MF_CHECKED) != 0) t += " [coché]";
    t += "\n";
    // A plain command has no submenu, so the recursion stops there; a popup's lines follow its own
    // caption, two spaces further in.
    if (const Hmenu popup = GetSubMenu(menu, i)) t += Arbre(popup, profondeur + 1);
  }
  return t;
}

// The popup of the bar with that caption.
Hmenu Popup(Hmenu barre, std::string_view libelle) {
  // The caption is looked up in the menu's own encoding, ampersand included; one that is not in
  // the bar gives an empty handle.
  const int i = FindMenuItem(barre, Utf8ToCp1252(libelle));
  return i < 0 ? Hmenu() : GetSubMenu(barre, i);
}

// No separator opens or closes a popup, nor follows another, at any depth.
void VerifieSeparateurs(Hmenu menu) {
  const int n = GetMenuItemCount(menu);
  // Starting at true makes a leading separator fail the same test as a doubled one.
  bool precedent = true;  // the start counts as a separator
  for (int i = 0; i < n; ++i) {
    const bool separateur = EstSeparateur(menu, i);
    EXPECT_FALSE(separateur && precedent) << "item " << i << " of " << Arbre(menu);
    precedent = separateur;
    if (const Hmenu popup = GetSubMenu(menu, i)) {
      EXPECT_GT(GetMenuItemCount(popup), 0);
      VerifieSeparateurs(popup);
    }
  }
  // After the loop precedent describes the last item. An empty menu leaves it at its starting
  // value, hence the n > 0.
  EXPECT_FALSE(n > 0 && precedent) << "last item of " << Arbre(menu);
}

class FigureMenus : public test::TestAvecFigureVue {
 protected:
  // Turns off two settings that would otherwise put check marks in the menu, so that each test
  // sees only the marks it asks for. Object 1 carries the "Repère Rxyz affiché" mark: the item is
  // checked when its not-drawn bit is clear.
  void SetUp() override {
    TestAvecFigureVue::SetUp();
    f->nomsPointsAffiches = 0;
    f->EntreesObjets[1].style.mot |= style::kNonDessine;
  }
  TEnsemble Tout() const { return TEnsemble().set(); }
};

TEST_F(FigureMenus, OneAllowedCommandShowsItsPopupsAlone) {
  f->optionsAutorisees = TEnsemble().set(1);
  // A stale bit, set to show that building the menu starts the greyed set afresh rather than
  // adding to it.
  f->optionsGrisees.set(5);
  const Hmenu barre = HMENUFIG(f);
  ASSERT_TRUE(barre);
  // The three popups above command 1 appear although their own numbers, 212, 216 and 220, are not
  // in the allowed set: a popup shows when it has a member to show.
  EXPECT_EQ(Arbre(barre), "&Créer\n  &Point\n    &Point libre\n      dans l'&espace\n");
  EXPECT_TRUE(f->optionsGrisees.none());
  DestroyMenu(barre);
}

TEST_F(FigureMenus, NothingAllowedGivesNoMenu) {
  f->optionsAutorisees.reset();
  f->optionsGrisees.set(5);
  // With nothing to show the handle is empty and there is no menu to destroy, yet the greyed set
  // is still cleared. A null figure gives the same empty handle.
  EXPECT_FALSE(HMENUFIG(f));
  EXPECT_TRUE(f->optionsGrisees.none());
  EXPECT_FALSE(HMENUFIG(nullptr));
}

TEST_F(FigureMenus, RestrictedViewsDropTheirLeadingSeparator) {
  f->optionsAutorisees = Tout();
  // Only the last two items of "&Vues" remain, 187 and 188, so a separator that stood before them
  // would now open the popup.
  for (unsigned id : {135, 143, 56, 189, 192, 107, 169, 194}) f->optionsAutorisees.reset(id);
  const Hmenu barre = HMENUFIG(f);
  ASSERT_TRUE(barre);
  EXPECT_EQ(Arbre(Popup(barre, "&Vues")), "Projection &oblique\nPa&ramètres de projection\n");
  std::string principaux;
  for (int i = 0; i < GetMenuItemCount(barre); ++i)
    principaux += Cp1252ToUtf8(GetMenuString(barre, static_cast<unsigned>(i), MF_BYPOSITION)) + ";";
  EXPECT_EQ(principaux, "&Créer;&Piloter;&Afficher;&Divers;&Editer;&Vues;");
  DestroyMenu(barre);
}

TEST_F(FigureMenus, SeparatorsNeverOpenCloseOrDouble) {
  // Every allowed; then without the items that stand next to separators.
  TEnsemble sansVoisins = Tout();
  // Taking out the neighbours brings separators next to each other or to the ends of their popups,
  // where the builder has to drop them.
  for (unsigned id : {163, 144, 145, 108, 110, 147, 148, 160, 130, 124, 125, 126, 165, 133, 134, 175, 174,
                      193, 164, 139, 138, 142, 171, 154, 166, 168, 141, 170, 180, 135, 143, 192, 107,
                      169, 194, 187}) {
    sansVoisins.reset(id);
  }
  for (const TEnsemble& permises : {Tout(), sansVoisins}) {
    f->optionsAutorisees = permises;
    const Hmenu barre = HMENUFIG(f);
    ASSERT_TRUE(barre);
    VerifieSeparateurs(barre);
    DestroyMenu(barre);
  }
}

TEST_F(FigureMenus, TraceModeGreysAndChecks) {
  f->optionsAutorisees = Tout();
  f->modeTrace = 1;
  f->nomsPointsAffiches = 1;
  const Hmenu barre = HMENUFIG(f);
  ASSERT_TRUE(barre);
  // The bar is addressed by position here: 0 is "&Créer", 1 "&Piloter" and 3 "&Divers". Etat has
  // already removed the item count, so the grey bit can be read on these popups.
  EXPECT_EQ(Etat(barre, 0) & MF_GRAYED, MF_GRAYED);  // "&Créer"
  EXPECT_EQ(Etat(barre, 3) & MF_GRAYED, MF_GRAYED);  // "&Divers"
  EXPECT_EQ(Etat(barre, 1) & MF_GRAYED, 0u);
  EXPECT_EQ(Arbre(Popup(barre, "&Afficher")),
            "&Sélection trace [grisé]\n"
            "Mode &trace (bascule) [coché]\n"
            "Mode trace à la &demande (bascule) [grisé]\n"
            "—\n"
            "&Rappels (F2)\n"
            "&Commentaire (F3)\n"
            "—\n"
            "&Noms des points affichés (F4) [coché]\n"
            "Séparer &les noms des points (F5)\n"
            "Repère R&xyz affiché (F6)\n"
            "Tra&its épais\n"
            "—\n"
            "&Agrandir (>) [grisé]\n"
            "Réd&uire (<) [grisé]\n"
            "—\n"
            "Figure en &fil de fer\n"
            "&Parties cachées en pointillé\n"
            "—\n"
            "&Plan isolé\n");
  TEnsemble grisees;
  // The greyed set holds popups as well as commands: 212 and 215 are "&Créer" and "&Divers". Their
  // members are not added for that, as 1 and 155 to 158 show by being absent.
  for (unsigned id : {131, 133, 134, 141, 154, 166, 168, 170, 212, 215, 130}) grisees.set(id);
  EXPECT_EQ(f->optionsGrisees, grisees);
  DestroyMenu(barre);
}

TEST_F(FigureMenus, TraceOnDemandGreysTheOtherMode) {
  f->optionsAutorisees = Tout();
  f->traceALaDemande = 1;
  const Hmenu barre = HMENUFIG(f);
  const std::string afficher = Arbre(Popup(barre, "&Afficher"));
  EXPECT_NE(afficher.find("Mode &trace (bascule) [grisé]\n"), std::string::npos) << afficher;
  EXPECT_NE(afficher.find("Mode trace à la &demande (bascule) [coché]\n"), std::string::npos) << afficher;
  // The two modes exclude each other: the running one stays available so that it can be switched
  // off, and the other is greyed. Here that is 129, where the previous test has 130.
  EXPECT_TRUE(f->optionsGrisees.test(129) && !f->optionsGrisees.test(130));
  DestroyMenu(barre);
}

TEST_F(FigureMenus, SettingsCheckTheirItems) {
  f->optionsAutorisees = Tout();
  f->horlogeActive = 1;
  f->importationActive = 1;
  f->filDeFer = 1;
  f->cacheEnPointille = 1;
  f->doubleCadreActif = 1;
  // Clears the bit that SetUp has set, so the axes count as displayed. The cast is needed because
  // ~ promotes the 16-bit constant to int.
  f->EntreesObjets[1].style.mot &= static_cast<std::uint16_t>(~style::kNonDessine);
  f->grosCaracteres = 1;
  f->vue.projectionOblique = 1;
  f->planIsoleActif = 1;
  f->planFaceMaintenu = 1;
  const Hmenu barre = HMENUFIG(f);
  const std::string tout = Arbre(barre);
  for (const char* coche : {"&Temps actif", "&Importer", "Figure en &fil de fer", "Limiter l'image",
                            "Repère R&xyz affiché (F6)", "Tra&its épais", "Projection &oblique", "&Plan isolé",
                            "Plan de face &maintenu de face"}) {
    // Arbre writes the greyed mark before the checked one, so finding the checked mark right after
    // the caption also proves that the item is not greyed.
    EXPECT_NE(tout.find(std::string(coche) + " [coché]\n"), std::string::npos) << coche;
  }
  // Wire frame greys the dotted hidden parts, which stay checked.
  EXPECT_NE(tout.find("&Parties cachées en pointillé [grisé] [coché]\n"), std::string::npos);
  // The names of the points were turned off in SetUp and are not among the settings above, so
  // their item must stay unchecked.
  EXPECT_EQ(tout.find("&Noms des points affichés (F4) [coché]"), std::string::npos);
  // 174 is the dotted hidden parts item, the only one that these nine checked settings grey.
  EXPECT_EQ(f->optionsGrisees, TEnsemble().set(174));
  DestroyMenu(barre);
}

TEST_F(FigureMenus, OptionsListLines) {
  const TEnsemble sans126 = TEnsemble().set().reset(126);
  // A line has a five-character mark, "NON" and two spaces for a forbidden command or five spaces
  // otherwise, then the place in the tree and the caption without its ampersand.
  EXPECT_EQ(Cp1252ToUtf8(CHAINEPOURMODIFIEMENU(sans126, 126)), "NON  4-6 Noms des points affichés (F4)");
  EXPECT_EQ(Cp1252ToUtf8(CHAINEPOURMODIFIEMENU(sans126, 128)), "     4-18 Repère Rxyz affiché (F6)");
  // Popups are never marked, whatever their members.
  EXPECT_EQ(Cp1252ToUtf8(CHAINEPOURMODIFIEMENU(TEnsemble(), 234)), "     5-9 Filtrer");
  EXPECT_EQ(Cp1252ToUtf8(CHAINEPOURMODIFIEMENU(TEnsemble(), 105)), "NON  2-11-9 Affectations mémorisées");
}

}  // namespace
}  // namespace trigonel

/*
 * Follows figures through their life: engine start-up and exit, the registry of live figures,
 * destruction, the timers of a window and loading from a file. The base fixture starts the engine
 * before each test and afterwards destroys the figures held in crees_, removes the text execution
 * hook and starts the engine again, because settings, registry and hook are shared by the whole
 * process. One derived fixture adds a window that notes its timer ticks on a simulated clock, the
 * other a temporary directory. The loading tests put their own function in place of the text
 * execution, which lets them decide what the loader sees as success or failure.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "record/construction_catalogue.h"
#include "language/engine_startup.h"
#include "record/engine_state.h"
#include "language/figure_lifecycle.h"
#include "language/figure_loading.h"
#include "record/figure_record.h"
#include "language/phrase_templates.h"
#include "platform/headless.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

class Registre : public ::testing::Test {
 protected:
  void SetUp() override { InitialiseMoteur(); }
  void TearDown() override {
    // Taken by reference because destruction sets the pointer to null. A test may therefore
    // destroy crees_[i] itself: the entry left here is null and destroying it again does nothing.
    for (TFigure*& f : crees_) DETRUITFIGUREVU(f);
    // The hook belongs to the process, so one installed by a test must not be called by the next.
    InstalleExecutionTexteFigure(nullptr);
    InitialiseMoteur();
  }

  // The name is a copy because creation takes it by reference and can change it; a test that wants
  // to see the change calls the creation function itself.
  TFigure* Cree(std::string nom = {}, platform::Hwnd fenetre = platform::Hwnd{}) {
    crees_.push_back(CREEFIGUREVU(fenetre, nom));
    return crees_.back();
  }

  std::vector<TFigure*> Enregistrees() {
    std::array<TFigure*, 64> t{};
    // The call fills the caller's table of 64 places and returns how many it used; the rest stay
    // null and are cut off.
    const std::uint8_t n = NOMBREDEFIGURES(t);
    return {t.begin(), t.begin() + n};
  }

  std::vector<TFigure*> crees_;
};

TEST_F(Registre, StartUpCompilesThePhraseTemplatesAndExitFreesThem) {
  ASSERT_NE(BlocModeles(), nullptr);
  TermineMoteur();
  EXPECT_EQ(BlocModeles(), nullptr);
  InitialiseMoteur();
  EXPECT_NE(BlocModeles(), nullptr);
}

TEST_F(Registre, VersionIsExactlyThree) {
  // Longer than the answer, so that any characters left over from the old value would show.
  std::string v = "garbage that is longer";
  NUMERODEVERSION(v);
  EXPECT_EQ(v, "3.00");
}

TEST_F(Registre, KeepsCreationOrderAndRemovalKeepsTheOthers) {
  TFigure* a = Cree();
  TFigure* b = Cree();
  TFigure* c = Cree();
  EXPECT_EQ(Enregistrees(), (std::vector<TFigure*>{a, b, c}));

  // Destroying through crees_ clears that entry only. The local b keeps the old address, which is
  // then compared but not followed.
  DETRUITFIGUREVU(crees_[1]);
  EXPECT_EQ(crees_[1], nullptr);
  EXPECT_FALSE(EstFigureVivante(b));
  EXPECT_EQ(Enregistrees(), (std::vector<TFigure*>{a, c}));
}

TEST_F(Registre, HoldsSixtyFourAndLeavesTheNextOutWithoutWritingPastTheTable) {
  for (int i = 0; i < 64; ++i) Cree();
  ASSERT_EQ(Enregistrees().size(), 64u);

  TFigure* extra = Cree();
  ASSERT_NE(extra, nullptr);
  // 13 is the number of objects of an empty figure: the one left out of the registry is still
  // complete and usable.
  EXPECT_EQ(extra->nbObjets, 13);
  EXPECT_EQ(Enregistrees().size(), 64u);
  EXPECT_FALSE(EstFigureEnregistree(extra));

  // Destroying the one left out changes nothing in the registry; freeing a place lets the
  // next creation in.
  DETRUITFIGUREVU(crees_.back());
  EXPECT_EQ(Enregistrees().size(), 64u);
  DETRUITFIGUREVU(crees_.front());
  TFigure* later = Cree();
  EXPECT_EQ(Enregistrees().size(), 64u);
  EXPECT_EQ(Enregistrees().back(), later);
}

TEST_F(Registre, DestroyingNilOrAFreedFigureDoesNothing) {
  TFigure* nil = nullptr;
  DETRUITFIGUREVU(nil);
  EXPECT_EQ(nil, nullptr);

  TFigure* a = Cree();
  TFigure* copie = a;
  DETRUITFIGUREVU(crees_[0]);
  DETRUITFIGUREVU(copie);  // a second pointer to the freed record
  EXPECT_EQ(copie, nullptr);
  EXPECT_TRUE(Enregistrees().empty());
}

TEST_F(Registre, AlreadyLoadedComparesLettersAToZUpperCased) {
  TFigure* f = Cree();
  f->cheminFichier.affecte("c:\\figures\\Cube\xE9.ofg");
  EXPECT_TRUE(FIGUREDEJACHARGEE("C:\\FIGURES\\CUBE\xE9.OFG"));
  EXPECT_TRUE(FIGUREDEJACHARGEE("c:\\figures\\cube\xE9.ofg"));
  EXPECT_FALSE(FIGUREDEJACHARGEE("C:\\FIGURES\\CUBE\xC9.OFG"));  // é and É differ
  EXPECT_FALSE(FIGUREDEJACHARGEE("c:\\figures\\cube.ofg"));
  // The path is looked for among the live figures only, so the same name no longer counts once its
  // figure is destroyed.
  DETRUITFIGUREVU(crees_[0]);
  EXPECT_FALSE(FIGUREDEJACHARGEE("c:\\figures\\cube\xE9.ofg"));
}

TEST_F(Registre, HostSettingsAreKeptAndGivenBack) {
  EXPECT_EQ(GETFENETREORBIVALEW(), platform::Hwnd{});
  std::string p = "x";
  GETPARAMETRESORBIVALEW(p);
  EXPECT_EQ(p, "");

  SETFENETREORBIVALEW(platform::Hwnd{42});
  EXPECT_EQ(GETFENETREORBIVALEW(), platform::Hwnd{42});
  // The parameters are cut to 255 characters, as the value read back shows.
  SETPARAMETRESORBIVALEW(std::string(300, 'a'));
  GETPARAMETRESORBIVALEW(p);
  EXPECT_EQ(p, std::string(255, 'a'));

  InitialiseMoteur();
  EXPECT_EQ(GETFENETREORBIVALEW(), platform::Hwnd{});
  GETPARAMETRESORBIVALEW(p);
  EXPECT_EQ(p, "");
}

TEST_F(Registre, BlackBackgroundAnnouncementHoldsUntilWithdrawn) {
  EXPECT_EQ(Cree()->fondBlanc, 1);
  PREVIENTFONDNOIR(1);
  // Two creations in a row, because the announcement is not used up by the first one.
  EXPECT_EQ(Cree()->fondBlanc, 0);
  EXPECT_EQ(Cree()->fondBlanc, 0);
  PREVIENTFONDNOIR(0);
  EXPECT_EQ(Cree()->fondBlanc, 1);
}

TEST_F(Registre, WindowIsWrittenAndCreationIsNotAModification) {
  TFigure* f = Cree({}, platform::Hwnd{7});
  EXPECT_EQ(f->fenetre, platform::Hwnd{7});
  EXPECT_EQ(f->modifiee, 0);
  std::string vide;
  TFigure* g = CREEFIGUREVUSANSFENETRE(vide);
  // Added by hand, since this figure was not made through Cree and TearDown would not destroy it
  // otherwise.
  crees_.push_back(g);
  EXPECT_EQ(g->fenetre, platform::Hwnd{});
}

TEST_F(Registre, DestroyDropsEngineWideReferences) {
  TFigure* a = Cree();
  TFigure* b = Cree();
  // Both pointers are kept by the engine, not by the figure; if destruction left them, they would
  // point to freed memory.
  PREVIENTFIGUREADUPLIQUER(a);
  Moteur().figureParagrapheDiffere = a;
  DETRUITFIGUREVU(crees_[0]);
  EXPECT_EQ(Moteur().figureADupliquer, nullptr);
  EXPECT_EQ(Moteur().figureParagrapheDiffere, nullptr);

  // References to another figure stay. (The next creation copies an announced figure, so
  // the announcement is made after c exists.)
  TFigure* c = Cree();
  PREVIENTFIGUREADUPLIQUER(b);
  Moteur().figureParagrapheDiffere = b;
  DETRUITFIGUREVU(crees_.back());
  EXPECT_NE(c, nullptr);
  EXPECT_EQ(Moteur().figureADupliquer, b);
  EXPECT_EQ(Moteur().figureParagrapheDiffere, b);
}

class Minuteries : public Registre {
 protected:
  void SetUp() override {
    // The simulated platform is emptied before the window is created, so that no timer or clock
    // time from an earlier test remains.
    platform::headless::Reset();
    Registre::SetUp();
    fenetre_ = platform::CreateWindow([this](platform::Hwnd h, unsigned m, platform::Wparam wp, platform::Lparam lp) {
      // The first message parameter of a timer message is the timer's number.
      if (m == platform::WM_TIMER) tops_.push_back(wp);
      return platform::DefWindowProc(h, m, wp, lp);
    });
    ASSERT_TRUE(fenetre_);
  }
  void TearDown() override {
    // The figures go first, while the window and its timers still exist, and the platform is
    // emptied after them.
    Registre::TearDown();
    platform::headless::Reset();
  }
  // Timer ids that tick during the next second.
  std::set<unsigned> TopsDUneSeconde() {
    tops_.clear();
    platform::headless::AdvanceClock(1000);
    // The set keeps each number once: a timer of 50 ms ticks 20 times in the second but counts as
    // one.
    return {tops_.begin(), tops_.end()};
  }
  platform::Hwnd fenetre_;
  std::vector<unsigned> tops_;
};

TEST_F(Minuteries, DestroyStopsTheClockAndTheRepeatedCommandsOfTheWindow) {
  TFigure* f = Cree({}, fenetre_);
  f->horlogeActive = 1;
  // The count is raised by hand so that destruction looks at entries 14 and 15. The first names
  // timer 14 as its own; the second names none.
  f->nbObjets = 15;
  f->EntreesObjets[14].construction = constructions::kRepetitionCommandes;
  f->EntreesObjets[14].minuterie = 14;
  f->EntreesObjets[15].construction = constructions::kRepetitionCommandes;  // not running
  platform::SetTimer(fenetre_, kTimerHorloge, 100);
  platform::SetTimer(fenetre_, 14, 50);
  platform::SetTimer(fenetre_, 99, 10);  // not the figure's
  ASSERT_EQ(TopsDUneSeconde(), (std::set<unsigned>{14, 99, kTimerHorloge}));

  DETRUITFIGUREVU(crees_[0]);
  EXPECT_EQ(TopsDUneSeconde(), (std::set<unsigned>{99}));
}

TEST_F(Minuteries, AFigureWithoutWindowKillsNoTimer) {
  TFigure* f = Cree();
  // The clock is marked as running, but the figure has no window, so the timer of the same number
  // on fenetre_ belongs to someone else and must go on.
  f->horlogeActive = 1;
  platform::SetTimer(fenetre_, kTimerHorloge, 100);
  DETRUITFIGUREVU(crees_[0]);
  EXPECT_EQ(TopsDUneSeconde(), (std::set<unsigned>{kTimerHorloge}));
}

TEST_F(Minuteries, AStoppedClockIsNotKilled) {
  Cree({}, fenetre_);  // horlogeActive is 0: the 271 running on the window is not the figure's
  platform::SetTimer(fenetre_, kTimerHorloge, 100);
  DETRUITFIGUREVU(crees_[0]);
  EXPECT_EQ(TopsDUneSeconde(), (std::set<unsigned>{kTimerHorloge}));
}

// Figure files: what the loader does before and after the text execution.
class ChargementFichier : public Registre {
 protected:
  void SetUp() override {
    Registre::SetUp();
    // The process number keeps test programs that run at the same time out of each other's files.
    dossier_ = std::filesystem::temp_directory_path() / ("trigonel_loading_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dossier_);
    Registre::TearDown();
  }
  std::string Ecrit(const std::string& nom, const std::string& contenu) {
    const std::filesystem::path p = dossier_ / nom;
    // Binary mode leaves line ends and null characters as given. The stream is a temporary, so the
    // file is closed before its path is returned.
    std::ofstream(p, std::ios::binary) << contenu;
    return p.string();
  }
  std::filesystem::path dossier_;
};

TEST_F(ChargementFichier, AFileThatCannotBeOpenedGivesTheEmptyFigureAndAnEmptyName) {
  std::string nom = (dossier_ / "absent.ofg").string();
  TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
  crees_.push_back(f);
  // The emptied name is how the caller learns that the file was not read; the short name is still
  // taken from the path.
  EXPECT_EQ(nom, "");
  EXPECT_EQ(f->nbObjets, 13);
  EXPECT_EQ(f->nomCourt.texte(), "absent");
  EXPECT_EQ(f->texteRefuseGarde, 0);
  EXPECT_TRUE(EstFigureEnregistree(f));
}

TEST_F(ChargementFichier, WithoutTextExecutionTheTextIsKeptForTheHost) {
  InstalleExecutionTexteFigure(nullptr);
  // The explicit length of 43 carries the text past its inner null character, which would
  // otherwise end the string. The loader's text stops there, after 33 characters.
  std::string nom = Ecrit("cube.ofg", std::string("Figure Orbivale\r\nFin de la figure\0trailing", 43));
  TFigure* f = Cree(nom);
  EXPECT_EQ(f->nbObjets, 13);
  EXPECT_EQ(f->texteRefuseGarde, 1);
  ASSERT_TRUE(f->texteRefuse);
  EXPECT_STREQ(f->texteRefuse->data(), "Figure Orbivale\r\nFin de la figure");
  EXPECT_EQ(f->nomCourt.texte(), "");
  EXPECT_EQ(f->cheminFichier.texte(), "");
  EXPECT_TRUE(Moteur().messageActif);

  // The host takes the text over.
  auto texte = f->texteRefuse.prend();
  f->texteRefuseGarde = 0;
  EXPECT_FALSE(f->texteRefuse);
  EXPECT_STREQ(texte->data(), "Figure Orbivale\r\nFin de la figure");
}

TEST_F(ChargementFichier, ReadsAtMostSixtyThousandCharacters) {
  // The hook is a plain function pointer, so its lambda cannot capture; a static variable carries
  // the length out.
  static std::size_t longueurVue;
  longueurVue = 0;
  InstalleExecutionTexteFigure([](TFigure&, const char* texte) -> std::uint16_t {
    longueurVue = std::string(texte).size();
    return 0;
  });
  Cree(Ecrit("long.ofg", std::string(60000, 'a')));
  EXPECT_EQ(longueurVue, 60000u);
  // Ten characters too many are dropped and the load goes on with the first 60000.
  Cree(Ecrit("trop_long.ofg", std::string(60010, 'a')));
  EXPECT_EQ(longueurVue, 60000u);
}

TEST_F(ChargementFichier, ASuccessfulLoadKeepsItsRotationsAndAnnouncesItsDeferredParagraph) {
  static bool messagesCoupes;
  InstalleExecutionTexteFigure([](TFigure& f, const char*) -> std::uint16_t {
    // Messages are off while the text is executed and on again once the load is over.
    messagesCoupes = !Moteur().messageActif;
    f.vue.rotationVerticale = 0.5;
    f.paragrapheDiffere = "\r\n% a remark";
    return 0;
  });
  const std::string nom = Ecrit("Tetra.OFG", "Figure Orbivale\r\nFin de la figure");
  TFigure* f = Cree(nom);
  EXPECT_TRUE(messagesCoupes);
  EXPECT_TRUE(Moteur().messageActif);
  EXPECT_EQ(f->nomCourt.texte(), "Tetra");
  EXPECT_EQ(f->cheminFichier.texte(), nom);
  // The rotation set by the text becomes the initial one, so it must be copied after the
  // execution, not before.
  EXPECT_EQ(f->vue.rotationsInitiales[0], 0.5);
  EXPECT_EQ(f->texteRefuseGarde, 0);
  EXPECT_FALSE(f->texteRefuse);
  EXPECT_EQ(Moteur().figureParagrapheDiffere, f);
  EXPECT_TRUE(FIGUREDEJACHARGEE(nom));
}

TEST_F(ChargementFichier, AFailedLoadEmptiesTheFigure) {
  InstalleExecutionTexteFigure([](TFigure& f, const char*) -> std::uint16_t {
    f.nbObjets = 20;
    f.commentaire = "partial";
    // A result other than 0 means failure: what the text had already built is thrown away, back to
    // 13 objects and no comment, and the text is kept for the host.
    return 3;
  });
  TFigure* f = Cree(Ecrit("bad.ofg", "Figure Orbivale\r\nnonsense"));
  EXPECT_EQ(f->nbObjets, 13);
  EXPECT_FALSE(f->commentaire.has_value());
  EXPECT_EQ(f->texteRefuseGarde, 1);
  EXPECT_EQ(Moteur().figureParagrapheDiffere, nullptr);
}

}  // namespace
}  // namespace trigonel

// The other-constructions module in the started program, on the base it shares with the
// intersections module: its three list pages, its scripts and thumbnails, the end of a
// situation after an exact answer, its report entries 37..54.

#include <QImage>
#include <set>
#include <string>

#include "common/colours.h"
#include "framework/pupil_work/report.h"
#include "framework/base/routines.h"
#include "framework/base/styled_dialogs.h"
#include "module_pictures.h"
#include "modules/construction_module.h"
#include "modules/construction_situations.h"
#include "platform/cp1252.h"
#include "situation_module_fixture.h"
#include "trigonel/trigonel.h"

namespace {

using namespace velmaris;
using platform::Ansi;

// A stand-in check that accepts every answer: the machinery is tested here, not the judgement.
TVerdict Accepte(const TReponseAVerifier&) { return {kVerdictExact, "  Exact.", {}, false}; }

class ModuleAutresConstructions : public tutor_test::ModuleSituations {
 protected:
  void SetUp() override {
    ModuleSituations::SetUp();
    FixeVerificationAutresConstructions(Accepte);
  }
  void TearDown() override {
    FixeVerificationAutresConstructions(nullptr);
    ModuleSituations::TearDown();
  }
  void Ouvre() { OuvreModule(652); }
  // SUITE on an open situation: the verdict box, Non to the retouch question.
  void RepondExact() {
    tutor_test::Repondeur r("\rn");
    Suite();
    EXPECT_TRUE(RunUntil([&] { return r.titres.size() == 2 && !DialogueStyleOuvert(); }));
    Settle();
    EXPECT_EQ(r.inattendus, 0);
    DetruitFenetre(Principale()->FenetreCompteRendu);
    Settle();
  }
};

TEST_F(ModuleAutresConstructions, ThreeListPagesAndTheSolvedSetOfThisModule) {
  Ouvre();
  EXPECT_TRUE(Montre(5));
  Suite();
  ASSERT_TRUE(Montre(1));
  EXPECT_EQ(E()->RectanglesListe.nombre, 10);
  Clique(Milieu(9).x(), Milieu(9).y());
  EXPECT_EQ(Progression()->PageListe, 3);
  EXPECT_EQ(Numero(1), Ansi<"N°13 ">());
  // No button of a fourth page.
  Clique(Milieu(10).x(), Milieu(10).y());
  EXPECT_EQ(Progression()->PageListe, 3);
  Clique(Milieu(6).x(), Milieu(6).y());
  EXPECT_EQ(E()->Situation, 18);
  EXPECT_EQ(platform::GetWindowText(module_->FenetreFigure->hwnd()).ends_with(" Autres constructions - situation 18"), true);
  EXPECT_EQ(Menus(), "aaaa");
  EXPECT_EQ(Caches(), "101");
  // The byte of the intersections' six pages shows this module's last page.
  Abandonne();
  AjouteAEnsemble(Progression()->FaitesAutres, 1);
  Progression()->PageListe = 5;
  FermeModule();
  Ouvre();
  EXPECT_EQ(Numero(1), Ansi<"N°13 ">());
  EXPECT_EQ(Progression()->PageListe, 5);
  EXPECT_FALSE(EstDansEnsemble(Progression()->FaitesIntersections, 1));
}

// Situations 5, 8, 11, 14 and 18 end at once after their recording; 11 records entry 47.
TEST_F(ModuleAutresConstructions, SituationsWithNothingToMoveEndAtOnce) {
  AjouteAEnsemble(Progression()->FaitesAutres, 1);
  for (int s : {5, 8, 11, 14, 18}) {
    Ouvre();
    Choisit(s);
    RepondExact();
    EXPECT_TRUE(EntreeCompteRendu(*Principale()->CompteRendu, 36 + s)->Image) << s;
    EXPECT_FALSE(module_->FenetreFigure) << s;
    EXPECT_TRUE(Montre(1)) << s;
    EXPECT_TRUE(EstDansEnsemble(Progression()->FaitesAutres, s)) << s;
    FermeModule();
  }
}

TEST_F(ModuleAutresConstructions, Situation16ErasesItsZoneRecordsEntry52AndFreesABC) {
  AjouteAEnsemble(Progression()->FaitesAutres, 1);
  Ouvre();
  Choisit(16);
  EXPECT_TRUE(E()->Zone(4)->Image);
  EXPECT_FALSE(E()->Zone(1)->Image);
  EXPECT_TRUE(Bloque("A") && Bloque("B") && Bloque("C"));
  RepondExact();
  EXPECT_FALSE(E()->Zone(4)->Image);
  EXPECT_TRUE(EntreeCompteRendu(*Principale()->CompteRendu, 52)->Image);
  EXPECT_FALSE(Bloque("A") || Bloque("B") || Bloque("C"));
  EXPECT_TRUE(Montre(6) && Montre(4));
  EXPECT_EQ(E()->Etape, 6);
  EXPECT_EQ(Menus(), "ggag");
  EXPECT_EQ(Caches(), "101 104");
}

// A retouch is forgotten by a wrong answer here, unlike in the intersections.
TEST_F(ModuleAutresConstructions, AWrongAnswerClearsTheRetouch) {
  AjouteAEnsemble(Progression()->FaitesAutres, 1);
  Ouvre();
  Choisit(1);
  {
    tutor_test::Repondeur r("\ro");
    Suite();
    EXPECT_TRUE(RunUntil([&] { return r.titres.size() == 2 && !DialogueStyleOuvert(); }));
    Settle();
  }
  EXPECT_EQ(E()->Retouche, 1);
  FixeVerificationAutresConstructions([](const TReponseAVerifier&) { return TVerdict{4, " Faux.\r Corrigez votre travail.", {}, false}; });
  tutor_test::Repondeur r("\r");
  Suite();
  EXPECT_TRUE(RunUntil([&] { return r.titres.size() == 1 && !DialogueStyleOuvert(); }));
  Settle();
  EXPECT_EQ(r.textes.front(), Ansi<" Faux.\r Corrigez votre travail.">());
  EXPECT_EQ(E()->Retouche, 0);
  EXPECT_EQ(E()->Etape, 3);
}

// Every script and every thumbnail text builds with no refused line and no box.
TEST_F(ModuleAutresConstructions, EveryScriptAndThumbnailBuilds) {
  TOtherConstructionExercise exercice(nullptr, nullptr);
  for (int s = 1; s <= autres_constructions::kNombreSituations; ++s) {
    exercice.Situation = static_cast<std::uint8_t>(s);
    trigonel::TFigure* figure = exercice.CreeFigureSituation();
    ASSERT_TRUE(figure) << s;
    EXPECT_GT(figure->nbObjets, 13) << s;
    trigonel::DETRUITFIGUREVU(figure);
    std::string nom;
    trigonel::TFigure* vignette = trigonel::CREEFIGUREVUSANSFENETRE(nom);
    EXPECT_EQ(trigonel::EXECUTETEXTEFIGURE(vignette, autres_constructions::TexteVignette(s).c_str(), 1), 0) << s;
    trigonel::DETRUITFIGUREVU(vignette);
  }
  EXPECT_TRUE(horloge->boites.empty()) << horloge->boites.front().texte;
}

// The pupil's objects go into the report entry one phrase a line, never broken.
TEST_F(ModuleAutresConstructions, ReportPhrasesAreNeverCut) {
  AjouteAEnsemble(Progression()->FaitesAutres, 1);
  Ouvre();
  Choisit(5);
  trigonel::TFigure* f = module_->FenetreFigure->figure;
  // A long phrase: a point with a long expression of coordinates.
  ASSERT_EQ(trigonel::EXECUTELIGNEFIGURE(
                f,
                std::string(Ansi<"Q point de coordonnées (1+0.123456789+0.123456789+0.123456789,"
                                 "2+0.123456789+0.123456789,3) dans le repère Rxyz">()),
                1),
            0);
  const std::string phrase = trigonel::PHRASEOBJETSANSATTRIBUTS(f, static_cast<std::uint8_t>(f->nbObjets));
  ASSERT_GT(phrase.size(), 60u);
  RepondExact();
  const TReportEntry* e = EntreeCompteRendu(*Principale()->CompteRendu, 41);
  ASSERT_TRUE(e && e->Image);
  std::vector<tutor_test::TexteDessine> textes =
      tutor_test::TextesDe([&](platform::Hdc dc) { platform::PlayMetaFile(dc, e->Image); });
  // As many rows as the phrase drawn whole, fewer than once broken at column 60.
  auto rangees = [](const std::vector<tutor_test::TexteDessine>& t) {
    std::set<int> r;
    for (const auto& x : t)
      if (x.couleur == common::CouleurRVB(1)) r.insert(x.y);
    return r.size();
  };
  auto dessinee = [&](const std::string& texte) {
    return tutor_test::TextesDe([&](platform::Hdc dc) {
      scribano::SETTEXTECOUL(dc, 1);
      scribano::EXPFORM(dc, texte, 1, 1);
    });
  };
  std::string coupee = phrase;
  CoupeLignesTexte(coupee);
  ASSERT_LT(rangees(dessinee(phrase)), rangees(dessinee(coupee)));
  EXPECT_EQ(rangees(textes), rangees(dessinee(phrase)));

}

TEST_F(ModuleAutresConstructions, PicturesOfTheListPagesAndOfThreeSituations) {
  // Saved to be looked at (under VELMARIS_KEEP_PICTURES/constructions); nothing more is checked.
  const QString dossier = tutor_test::DossierImages("constructions");
  AjouteAEnsemble(Progression()->FaitesAutres, 3);
  Ouvre();
  for (int p = 1; p <= 3; ++p) {
    Clique(Milieu(6 + p).x(), Milieu(6 + p).y());
    EXPECT_TRUE(module_->grab().toImage().save(dossier + QString("/liste_%1.png").arg(p)));
  }
  for (int s : {1, 9, 16}) {
    Choisit(s);
    module_->FenetreFigure->repaint();
    Settle();
    EXPECT_TRUE(module_->grab().toImage().save(dossier + QString("/situation_%1.png").arg(s)));
    Abandonne();
  }
}

}  // namespace

// The intersections module in the started program: the step machine that SUITE and the list
// page's clicks drive, with the menu items and toolbar buttons of each step; the figures its
// scripts build; the list page's byte of the progress record.

#include <algorithm>
#include <QImage>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "common/colours.h"
#include "common/numbers.h"
#include "framework/base/private_messages.h"
#include "framework/program/program_start.h"
#include "framework/pupil_work/report.h"
#include "framework/base/styled_dialogs.h"
#include "framework/figure_host/tutor_figure_window.h"
#include "situation_module_fixture.h"
#include "module_pictures.h"
#include "modules/intersection_module.h"
#include "modules/intersection_situations.h"
#include "modules/list_page.h"
#include "platform/cp1252.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"
#include "scribano/scribano.h"

namespace {

using namespace velmaris;
using platform::Ansi;
using tutor_test::TexteDessine;

class ModuleIntersections : public tutor_test::ModuleSituations {
 protected:
  void Ouvre() { OuvreModule(653); }
};

TEST_F(ModuleIntersections, FirstVisitListPagesACellAndAnAbandonWithNothingSolved) {
  Ouvre();
  // The first visit describes the activity.
  ASSERT_TRUE(E());
  EXPECT_EQ(E()->Etape, 1);
  EXPECT_TRUE(Montre(5));
  EXPECT_FALSE(Montre(1));
  EXPECT_EQ(Menus(), "gggg");
  EXPECT_EQ(Caches(), "101 104");
  // A click where a cell will be does nothing yet.
  Clique(Milieu(1).x(), Milieu(1).y());
  EXPECT_EQ(E()->Situation, 0);

  Suite();
  EXPECT_FALSE(Montre(5));
  EXPECT_TRUE(Montre(1));
  EXPECT_EQ(Menus(), "gggg");
  EXPECT_EQ(Caches(), "100 101 104");
  EXPECT_EQ(Numero(1), Ansi<"N°1 ">());

  Clique(Milieu(12).x(), Milieu(12).y());
  EXPECT_EQ(Progression()->PageListe, 6);
  EXPECT_EQ(E()->Etape, 1);
  EXPECT_EQ(Numero(1), Ansi<"N°31 ">());
  EXPECT_EQ(Numero(6), Ansi<"N°36 ">());
  EXPECT_EQ(Menus(), "gggg");
  EXPECT_EQ(Caches(), "100 101 104");

  Clique(Milieu(2).x(), Milieu(2).y());
  EXPECT_EQ(E()->Situation, 32);
  EXPECT_EQ(E()->Etape, 3);
  EXPECT_EQ(E()->GenreReponse, intersections::kGenreDroite);
  EXPECT_FALSE(Montre(1));
  EXPECT_TRUE(Montre(2) && Montre(3) && Montre(4));
  EXPECT_TRUE(E()->Zone(1)->Image);
  ASSERT_TRUE(module_->FenetreFigure);
  // The caption, after the mark of the window that has the focus.
  EXPECT_TRUE(platform::GetWindowText(module_->FenetreFigure->hwnd()).ends_with(" Intersections - situation 32"));
  EXPECT_EQ(E()->NombreObjetsInitial, module_->FenetreFigure->figure->nbObjets);
  EXPECT_EQ(E()->Enonce[2], "Construire l'intersection des plans (PQR) et (BCD).");
  EXPECT_EQ(E()->Noms[1], "(PQR)");
  EXPECT_EQ(Menus(), "aaaa");
  EXPECT_EQ(Caches(), "101");
  // A click in a cell's place while the situation is open opens nothing.
  Clique(Milieu(4).x(), Milieu(4).y());
  EXPECT_EQ(E()->Situation, 32);

  Abandonne();
  // Nothing solved: the description again, and the list back to its first page.
  ASSERT_TRUE(E());
  EXPECT_FALSE(module_->FenetreFigure);
  EXPECT_EQ(E()->Situation, 0);
  EXPECT_TRUE(Montre(5));
  EXPECT_EQ(Progression()->PageListe, 1);
  EXPECT_EQ(Menus(), "gggg");
  EXPECT_EQ(Caches(), "101 104");

  Suite();
  EXPECT_TRUE(Montre(1));
  EXPECT_EQ(Numero(1), Ansi<"N°1 ">());
  EXPECT_EQ(Menus(), "gggg");
  EXPECT_EQ(Caches(), "100 101 104");
  EXPECT_TRUE(horloge->boites.empty());
}

TEST_F(ModuleIntersections, WithASolvedSituationTheListComesAtOnceAtItsPage) {
  AjouteAEnsemble(Progression()->FaitesIntersections, 8);
  Progression()->PageListe = 2;
  Ouvre();
  EXPECT_FALSE(Montre(5));
  EXPECT_TRUE(Montre(1));
  EXPECT_EQ(Numero(2), Ansi<"N°8 déjà traitée">());
  EXPECT_EQ(Caches(), "100 101 104");
  Clique(Milieu(2).x(), Milieu(2).y());
  EXPECT_EQ(E()->Situation, 8);
  EXPECT_EQ(E()->DejaTraitee, 1);
  // Abandoning a situation solved before keeps it solved.
  Abandonne();
  EXPECT_TRUE(EstDansEnsemble(Progression()->FaitesIntersections, 8));
  EXPECT_TRUE(Montre(1));
  EXPECT_EQ(Numero(1), Ansi<"N°7 ">());
}

// The page byte is shared with the other module and read from saved work: a page beyond this
// module's six shows the last one and the byte stays as stored until a page is chosen.
TEST_F(ModuleIntersections, AListPageByteBeyondTheModulesPagesIsHeldWithinThemWhenUsed) {
  AjouteAEnsemble(Progression()->FaitesIntersections, 4);
  for (std::uint8_t octet : {std::uint8_t{0}, std::uint8_t{9}, std::uint8_t{255}}) {
    Progression()->PageListe = octet;
    Ouvre();
    const int page = octet == 0 ? 1 : 6;
    EXPECT_EQ(Numero(1), std::string(Ansi<"N°">()) + std::to_string((page - 1) * 6 + 1) + " ") << int(octet);
    EXPECT_EQ(Progression()->PageListe, octet);
    Clique(Milieu(3).x(), Milieu(3).y());
    EXPECT_EQ(E()->Situation, (page - 1) * 6 + 3) << int(octet);
    EXPECT_EQ(Progression()->PageListe, octet);
    FermeModule();
  }
}

TEST_F(ModuleIntersections, ArretClosesTheModule) {
  AjouteAEnsemble(Progression()->FaitesIntersections, 1);
  Ouvre();
  Clique(Milieu(0).x(), Milieu(0).y());
  // The module asks the main window to close it, which does.
  EXPECT_FALSE(module_);
  EXPECT_FALSE(Principale()->FenetreModule);
  EXPECT_EQ(Principale()->ParcoursFini, 1);
}

TEST_F(ModuleIntersections, HelpAndRulesOpenOnceAndAreFreedOnClosing) {
  AjouteAEnsemble(Progression()->FaitesIntersections, 1);
  Ouvre();
  Clique(Milieu(1).x(), Milieu(1).y());
  ASSERT_EQ(E()->Situation, 1);
  for (unsigned commande : {658u, 655u}) {
    platform::SendMessage(module_->hwnd(), platform::WM_COMMAND, commande, 0);
    Settle();
    TPagedWindow* ouverte = commande == 658 ? module_->FenetreAide : module_->FenetreRegle;
    ASSERT_TRUE(ouverte) << commande;
    platform::SendMessage(module_->hwnd(), platform::WM_COMMAND, commande, 0);
    EXPECT_EQ(commande == 658 ? module_->FenetreAide : module_->FenetreRegle, ouverte);
    platform::SendMessage(module_->hwnd(), WM_PAGESFERMEES, commande == 658 ? 1 : 2, 0);
    Settle();
    EXPECT_FALSE(commande == 658 ? module_->FenetreAide : module_->FenetreRegle);
    EXPECT_FALSE(commande == 658 ? module_->PagesAide : module_->PagesRegle);
  }
}

// The module's own check judges what the pupil typed: (IJ) and (BC) lie in the face (ABC) and
// (BC) in (BCD), so their common point is the asked intersection of (IJ) and (BCD); the
// midpoint of [IJ] lies on (IJ) but not in (BCD).
TEST_F(ModuleIntersections, SuiteJudgesThePupilsAnswerWithTheModulesCheck) {
  AjouteAEnsemble(Progression()->FaitesIntersections, 2);
  Ouvre();
  Choisit(1);
  trigonel::TFigure* figure = module_->FenetreFigure->figure;
  ASSERT_EQ(trigonel::EXECUTELIGNEFIGURE(figure, "X milieu du segment [IJ]", 2), 0);
  {
    tutor_test::Repondeur r("\r");
    Suite();
    EXPECT_TRUE(RunUntil([&] { return !r.titres.empty() && !DialogueStyleOuvert(); }));
    Settle();
    ASSERT_EQ(r.titres, std::vector<std::string>{"Analyse de votre figure"});
    EXPECT_EQ(r.textes[0].find("Exact"), std::string::npos) << r.textes[0];
    EXPECT_EQ(E()->Etape, 3);
    EXPECT_FALSE(EstDansEnsemble(Progression()->FaitesIntersections, 1));
  }
  ASSERT_EQ(trigonel::EXECUTELIGNEFIGURE(figure, "Supprimer X", 2), 0);
  ASSERT_EQ(trigonel::EXECUTELIGNEFIGURE(figure, "X point d'intersection des droites (IJ) et (BC)", 2), 0);
  {
    // The verdict, then Non to the retouch question: the report records entry 1.
    tutor_test::Repondeur r("\rn");
    Suite();
    EXPECT_TRUE(RunUntil([&] { return r.titres.size() == 2 && !DialogueStyleOuvert(); }));
    Settle();
    EXPECT_EQ(r.inattendus, 0);
  }
  EXPECT_TRUE(EstDansEnsemble(Progression()->FaitesIntersections, 1));
  const TReportEntry* entree = EntreeCompteRendu(*Principale()->CompteRendu, 1);
  ASSERT_TRUE(entree);
  EXPECT_TRUE(entree->Image);
}

// The recording and what follows an exact answer, with a stand-in check that accepts every
// answer (the machinery is tested here, not the judgement).
TVerdict Accepte(const TReponseAVerifier&) { return {kVerdictExact, "  Exact.", {}, false}; }

class ModuleIntersectionsAccepte : public ModuleIntersections {
 protected:
  void SetUp() override {
    ModuleIntersections::SetUp();
    FixeVerificationIntersections(Accepte);
  }
  void TearDown() override {
    FixeVerificationIntersections(nullptr);
    ModuleIntersections::TearDown();
  }
};

TEST_F(ModuleIntersectionsAccepte, RetouchThenRecordThenMoveThePointsThenBackToTheList) {
  AjouteAEnsemble(Progression()->FaitesIntersections, 2);
  Ouvre();
  Choisit(1);
  EXPECT_TRUE(Bloque("I") && Bloque("J"));
  {
    // The verdict box, then Oui to the retouch question: back to answering.
    tutor_test::Repondeur r("\ro");
    Suite();
    EXPECT_TRUE(RunUntil([&] { return r.titres.size() == 2 && !DialogueStyleOuvert(); }));
    Settle();
    EXPECT_EQ(r.inattendus, 0);
    EXPECT_EQ(E()->Etape, 3);
    EXPECT_EQ(E()->Retouche, 1);
    EXPECT_TRUE(Montre(4));
    EXPECT_FALSE(Montre(3));
    EXPECT_FALSE(E()->Zone(1)->Image);
    EXPECT_TRUE(EstDansEnsemble(Progression()->FaitesIntersections, 1));
  }
  {
    // Retouched: no verdict box, only the question, answered Non; the report records entry 1
    // and opens on it.
    tutor_test::Repondeur r("n");
    Suite();
    EXPECT_TRUE(RunUntil([&] { return r.titres.size() == 1 && !DialogueStyleOuvert(); }));
    Settle();
    EXPECT_EQ(r.inattendus, 0);
  }
  const TReportEntry* entree = EntreeCompteRendu(*Principale()->CompteRendu, 1);
  ASSERT_TRUE(entree);
  EXPECT_TRUE(entree->Image);
  EXPECT_EQ(entree->Largeur, 505);
  EXPECT_EQ(entree->Titre, Ansi<"Justifiez et rédigez votre construction">());
  EXPECT_TRUE(Principale()->FenetreCompteRendu);
  DetruitFenetre(Principale()->FenetreCompteRendu);
  Settle();
  // The points are free to move now, the memorised views are gone, SUITE ends.
  EXPECT_EQ(E()->Etape, 6);
  EXPECT_TRUE(Montre(6));
  EXPECT_FALSE(Bloque("I") || Bloque("J"));
  EXPECT_EQ(trigonel::TrouveObjetDeGenre("Cm0", trigonel::genres::kCommande, *module_->FenetreFigure->figure), 0);
  EXPECT_EQ(Menus(), "ggag");
  EXPECT_EQ(Caches(), "101 104");
  Suite();
  EXPECT_FALSE(module_->FenetreFigure);
  EXPECT_TRUE(Montre(1));
  EXPECT_EQ(Numero(1), Ansi<"N°1 déjà traitée">());
}

TEST_F(ModuleIntersectionsAccepte, ASituationWithNoFreePointEndsAtOnceAfterItsRecording) {
  AjouteAEnsemble(Progression()->FaitesIntersections, 2);
  Ouvre();
  Choisit(34);
  tutor_test::Repondeur r("\rn");
  Suite();
  EXPECT_TRUE(RunUntil([&] { return r.titres.size() == 2 && !DialogueStyleOuvert(); }));
  Settle();
  EXPECT_TRUE(EntreeCompteRendu(*Principale()->CompteRendu, 34)->Image);
  DetruitFenetre(Principale()->FenetreCompteRendu);
  Settle();
  EXPECT_FALSE(module_->FenetreFigure);
  EXPECT_TRUE(Montre(1));
  EXPECT_TRUE(EstDansEnsemble(Progression()->FaitesIntersections, 34));
}

// An exact answer, Oui to the retouch question, then an abandon: the success does not count,
// unless the situation was solved before this visit. Solved before, Non to the replacement
// question keeps the old entry.
TEST_F(ModuleIntersectionsAccepte, AbandonAfterARetouchCountsOnlyWhatWasSolvedBefore) {
  AjouteAEnsemble(Progression()->FaitesIntersections, 2);
  for (int s : {1, 2}) {
    Ouvre();
    Choisit(s);
    {
      tutor_test::Repondeur r("\ro");
      Suite();
      EXPECT_TRUE(RunUntil([&] { return r.titres.size() == 2 && !DialogueStyleOuvert(); }));
      Settle();
    }
    Abandonne();
    EXPECT_EQ(EstDansEnsemble(Progression()->FaitesIntersections, s), s == 2) << s;
    FermeModule();
  }
  Ouvre();
  Choisit(2);
  tutor_test::Repondeur r("\rnn");
  Suite();
  EXPECT_TRUE(RunUntil([&] { return r.titres.size() == 3 && !DialogueStyleOuvert(); }));
  Settle();
  EXPECT_FALSE(EntreeCompteRendu(*Principale()->CompteRendu, 2)->Image);
  EXPECT_FALSE(Principale()->FenetreCompteRendu);
}

// Displays leave the pupil's figure for good when the entry is recorded, and a note says so.
TEST_F(ModuleIntersectionsAccepte, DisplaysAreDeletedFromTheRecordedFigureWithANote) {
  AjouteAEnsemble(Progression()->FaitesIntersections, 3);
  struct Cas {
    int situation;
    int affichages;
    const char* note;
  };
  for (const Cas& c : {Cas{1, 1, "dessin, l'affichage a été supprimé)."}, Cas{2, 2, "dessin, les affichages ont été supprimés)."}}) {
    Ouvre();
    Choisit(c.situation);
    trigonel::TFigure* f = module_->FenetreFigure->figure;
    for (int i = 1; i <= c.affichages; ++i)
      ASSERT_EQ(trigonel::EXECUTELIGNEFIGURE(f, "T" + std::to_string(i) + " affichage du texte: essai", 1), 0);
    tutor_test::Repondeur r("\rn");
    Suite();
    EXPECT_TRUE(RunUntil([&] { return r.titres.size() == 2 && !DialogueStyleOuvert(); }));
    Settle();
    DetruitFenetre(Principale()->FenetreCompteRendu);
    Settle();
    ASSERT_TRUE(module_->FenetreFigure);
    f = module_->FenetreFigure->figure;
    EXPECT_EQ(trigonel::TrouveObjetDeGenre("T1", trigonel::genres::kAffichage, *f), 0);
    EXPECT_EQ(trigonel::TrouveObjetDeGenre("T2", trigonel::genres::kAffichage, *f), 0);
    const TReportEntry* e = EntreeCompteRendu(*Principale()->CompteRendu, c.situation);
    ASSERT_TRUE(e && e->Image);
    const auto textes = tutor_test::TextesDe([&](platform::Hdc dc) { platform::PlayMetaFile(dc, e->Image); });
    const auto note = std::find_if(textes.begin(), textes.end(), [&](const TexteDessine& t) {
      return t.texte == platform::Utf8ToCp1252(c.note);
    });
    ASSERT_NE(note, textes.end()) << c.situation;
    EXPECT_EQ(note->couleur, common::CouleurRVB(12));
    EXPECT_EQ(note->x, scribano::LARG());
    FermeModule();
  }
}

// The list's boxes: this module's are closed, so that a click on a border shared by two boxes
// goes to the smaller index; the other module's are half-open.
TEST(ListeSituations, HitTestOfClosedAndHalfOpenBoxes) {
  TRectanglesListe liste;
  liste.nombre = 13;
  for (int k = 1; k <= 6; ++k) {
    const platform::Point c = CoinCellule(k);
    liste.rectangles[static_cast<std::size_t>(k)] = {c.x, c.y, c.x + 200, c.y + 165};
  }
  liste.rectangles[0] = {1, 360, 57, 390};
  for (int q = 1; q <= 6; ++q)
    liste.rectangles[static_cast<std::size_t>(6 + q)] = {(13 + 3 * q) * 8 + 3, 360, (16 + 3 * q) * 8 + 3, 390};
  struct Cas {
    int x, y;
    int fermee, demiOuverte;  // index found, -1 none
  };
  const Cas cas[] = {
      {1, 1, 1, 1},        // cell 1's corner
      {201, 50, 1, 2},     // the border of cells 1 and 2
      {601, 50, 3, -1},    // cell 3's right edge
      {100, 166, 1, -1},   // cell 1's bottom edge
      {100, 170, -1, -1},  // between the rows
      {100, 175, 4, 4},    // cell 4's top edge
      {57, 375, 0, -1},    // the stop box's right edge
      {155, 375, 7, 8},    // the border of the buttons of pages 1 and 2
      {275, 390, 12, -1},  // the corner of the last button
      {300, 375, -1, -1},
  };
  for (const Cas& c : cas) {
    int index = -1;
    EXPECT_EQ(TrouveCaseListe(liste, true, c.x, c.y, index), c.fermee >= 0) << c.x << "," << c.y;
    if (c.fermee >= 0) {
      EXPECT_EQ(index, c.fermee) << c.x << "," << c.y;
    }
    index = -1;
    EXPECT_EQ(TrouveCaseListe(liste, false, c.x, c.y, index), c.demiOuverte >= 0) << c.x << "," << c.y;
    if (c.demiOuverte >= 0) {
      EXPECT_EQ(index, c.demiOuverte) << c.x << "," << c.y;
    }
  }
  // Boxes not drawn yet catch nothing, not even at the origin.
  int index = 7;
  EXPECT_FALSE(TrouveCaseListe(TRectanglesListe{}, true, 0, 0, index));
  EXPECT_EQ(index, 7);
}

// Every script builds its figure without a box; the hidden solution and helpers (names with
// 127, 128 or 129) are valid, access-forbidden and not drawn; the statement's free points are
// blocked.
TEST_F(ModuleIntersections, EveryScriptBuildsItsFigureWithItsHiddenObjectsAndBlockedPoints) {
  TIntersectionExercise exercice(nullptr, nullptr);
  for (int s = 1; s <= intersections::kNombreSituations; ++s) {
    exercice.Situation = static_cast<std::uint8_t>(s);
    trigonel::TFigure* figure = exercice.CreeFigureSituation();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->fondBlanc, 1);
    int caches = 0, libres = 0;
    for (int i = 1; i <= figure->nbObjets; ++i) {
      const auto n = static_cast<trigonel::TNumeroObjet>(i);
      const trigonel::TObjectEntry& e = figure->EntreesObjets[n];
      const std::string nom = trigonel::LitNomObjet(n, *figure);
      if (nom.find("127") != std::string::npos || nom.find("128") != std::string::npos ||
          nom.find("129") != std::string::npos) {
        ++caches;
        EXPECT_EQ(e.nonvalide, 0) << s << " " << nom;
        EXPECT_TRUE(trigonel::EstAccesInterdit(e)) << s << " " << nom;
        // A plane has no drawing of its own; the others are said "non dessiné".
        if (e.genre != trigonel::genres::kPlan) {
          EXPECT_FALSE(trigonel::EstDessine(e.style)) << s << " " << nom;
        }
      }
      if (trigonel::EstObjetLibre(e) && e.genre == trigonel::genres::kPoint) {
        ++libres;
        EXPECT_TRUE(trigonel::EstLibreBloque(e)) << s << " " << nom;
      }
    }
    EXPECT_GE(caches, 2) << s;
    // The situations that end at once after an exact answer; all others have free points,
    // which their lines unblock. Situation 4 keeps its point I blocked.
    const std::set<int> aussitot = {4, 5, 6, 10, 11, 15, 20, 28, 29, 34};
    EXPECT_EQ(intersections::LignesApresSucces(s).empty(), aussitot.contains(s)) << s;
    if (!aussitot.contains(s)) {
      EXPECT_GT(libres, 0) << s;
    }
    trigonel::DETRUITFIGUREVU(figure);
  }
  EXPECT_TRUE(horloge->boites.empty()) << horloge->boites.front().texte;
}

// Blanks and commas both separate the items of an object list, and a run of them counts as
// one: the empty item of ", ," names nothing, and "D,E" names D and E.
TEST_F(ModuleIntersections, ProtectedListsWithAnEmptyItemOrNoBlankProtectEveryVertex) {
  TIntersectionExercise exercice(nullptr, nullptr);
  for (int s : {5, 9, 31, 34}) {
    exercice.Situation = static_cast<std::uint8_t>(s);
    trigonel::TFigure* figure = exercice.CreeFigureSituation();
    ASSERT_TRUE(figure);
    for (const char* nom : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
      const trigonel::TNumeroObjet n = trigonel::TrouveObjetDeGenre(nom, trigonel::genres::kPoint, *figure);
      ASSERT_NE(n, 0) << s << " " << nom;
      EXPECT_TRUE(trigonel::EstProtege(figure->EntreesObjets[n])) << s << " " << nom;
    }
    trigonel::DETRUITFIGUREVU(figure);
  }
  EXPECT_TRUE(horloge->boites.empty());
}

TEST_F(ModuleIntersections, InitialViewRotationsComeFromTheTableNotFromTheRotationLine) {
  TIntersectionExercise exercice(nullptr, nullptr);
  constexpr double kDegre = 3.14159265358979323846 / 180;
  struct Cas {
    int situation;
    double verticale, horizontale, frontale;
  };
  for (const Cas& c : {Cas{1, -20, 25, 0}, Cas{6, -35.14, 8.4, 5.82}, Cas{34, -36, 14, 6}}) {
    exercice.Situation = static_cast<std::uint8_t>(c.situation);
    trigonel::TFigure* figure = exercice.CreeFigureSituation();
    ASSERT_TRUE(figure);
    EXPECT_NEAR(figure->vue.rotationsInitiales[0], c.verticale * kDegre, 1e-12) << c.situation;
    EXPECT_NEAR(figure->vue.rotationsInitiales[1], c.horizontale * kDegre, 1e-12) << c.situation;
    EXPECT_NEAR(figure->vue.rotationsInitiales[2], c.frontale * kDegre, 1e-12) << c.situation;
    trigonel::DETRUITFIGUREVU(figure);
  }
  // Situation 6's rotation line says 5.8 degrees: the view itself turned by it.
  exercice.Situation = 6;
  trigonel::TFigure* figure = exercice.CreeFigureSituation();
  EXPECT_NEAR(figure->vue.rotationFrontale, 5.8 * kDegre, 1e-12);
  trigonel::DETRUITFIGUREVU(figure);
}

}  // namespace

namespace {

// Each list page, with some ink in each cell's picture, and three open situations (the module
// window with its panes and the figure window) as the screen shows them, saved to be looked at
// (under VELMARIS_KEEP_PICTURES/intersections).
TEST_F(ModuleIntersections, PicturesOfTheListPagesAndOfThreeSituations) {
  const QString dossier = tutor_test::DossierImages("intersections");
  AjouteAEnsemble(Progression()->FaitesIntersections, 2);
  Ouvre();
  for (int p = 1; p <= 6; ++p) {
    Clique(Milieu(6 + p).x(), Milieu(6 + p).y());
    const QImage image = module_->grab().toImage();
    // Every cell drew its thumbnail: some ink in each cell's picture area.
    for (int k = 1; k <= 6; ++k) {
      const platform::Point c = CoinCellule(k);
      int encre = 0;
      for (int y = c.y + 20; y < c.y + 90; ++y)
        for (int x = c.x + 10; x < c.x + 190; ++x)
          if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++encre;
      EXPECT_GT(encre, 100) << "page " << p << " cell " << k;
    }
    EXPECT_TRUE(image.save(dossier + QString("/liste_%1.png").arg(p)));
  }
  for (int s : {1, 13, 26}) {
    Clique(Milieu(6 + (s - 1) / 6 + 1).x(), Milieu(6 + (s - 1) / 6 + 1).y());
    Clique(Milieu((s - 1) % 6 + 1).x(), Milieu((s - 1) % 6 + 1).y());
    ASSERT_EQ(E()->Situation, s);
    ASSERT_TRUE(module_->FenetreFigure);
    module_->FenetreFigure->repaint();
    Settle();
    EXPECT_TRUE(module_->grab().toImage().save(dossier + QString("/situation_%1_module.png").arg(s)));
    EXPECT_TRUE(module_->FenetreFigure->grab().toImage().save(dossier + QString("/situation_%1_figure.png").arg(s)));
    Abandonne();
  }
}

}  // namespace

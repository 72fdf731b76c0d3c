#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "command_window.h"
#include "draw/drawing_models.h"
#include "draw/model_building.h"
#include "draw/trace_modes.h"
#include "draw/trace_records.h"
#include "draw/redraw_paths.h"
#include "draw/view_changes.h"
#include "draw/view_computation.h"
#include "language/engine_startup.h"
#include "painting_fixture.h"
#include "platform/cp1252.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "record/construction_catalogue.h"
#include "draw/drawable_builders.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

constexpr Reel6 kPi = 3.14159265358979323846;
using Vecteur = std::array<Reel6, 3>;

// The window contexts taken for each window, by handle: one a double-buffered repaint.
std::map<std::uint32_t, int> contextesFenetre;

// Registered figures, each with its window of 800 by 600 that records the commands it gets.
class VuesDeFigures : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
    contextesFenetre.clear();
    platform::SetWindowDcBackend({[](platform::Hwnd w, bool) {
                                    ++contextesFenetre[w.value];
                                    return platform::CreateNullDC();
                                  },
                                  [](platform::Hwnd, platform::Hdc dc, bool) { platform::DeleteDC(dc); }});
  }
  void TearDown() override {
    for (TFigure*& f : figures_) DETRUITFIGUREVU(f);
    platform::SetWindowDcBackend({});
    platform::headless::Reset();
  }

  TFigure* Figure(std::initializer_list<std::string> lignes = {}, bool fenetre = true) {
    espions_.push_back(std::make_unique<test::FenetreCommandes>());
    platform::Hwnd w;
    if (fenetre) {
      w = espions_.back()->Cree();
      platform::MoveWindow(w, 0, 0, 800, 600, false);
    }
    std::string nom;
    TFigure* f = CREEFIGUREVU(w, nom);
    for (const std::string& l : lignes) EXPECT_EQ(EXECUTELIGNEFIGURE(f, platform::Utf8ToCp1252(l), 1), 0) << l;
    PREPAREDESSIN(*f);
    f->modifiee = 0;
    figures_.push_back(f);
    return f;
  }
  int Repeints(const TFigure* f) const {
    const auto i = contextesFenetre.find(f->fenetre.value);
    return i == contextesFenetre.end() ? 0 : i->second;
  }
  std::vector<std::pair<unsigned, unsigned>> Commandes(std::size_t i) { return espions_[i]->Commandes(); }

  std::vector<TFigure*> figures_;
  std::vector<std::unique_ptr<test::FenetreCommandes>> espions_;
};

void FixeVue(TFigure& f, Vecteur r) {
  f.vue.rotationVerticale = r[0];
  f.vue.rotationHorizontale = r[1];
  f.vue.rotationFrontale = r[2];
  CalculeVue(f);
}
Vecteur Rotations(const TFigure& f) {
  return {f.vue.rotationVerticale, f.vue.rotationHorizontale, f.vue.rotationFrontale};
}

// Where the figure's x, y and z axes go on screen, in pixels per model unit over k: the screen
// row x, then the screen row y (which grows downwards), and the view direction.
void AttendProjection(const TFigure& f, const Vecteur& ligneX, const Vecteur& ligneY, const Vecteur& direction) {
  const Reel6 k = f.vue.pixelsParUnite / f.vue.echelleModele;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(f.vue.lignesEcran[i] / k, ligneX[i], 1e-9) << "row x " << i;
    EXPECT_NEAR(f.vue.lignesEcran[3 + i] / k, ligneY[i], 1e-9) << "row y " << i;
    EXPECT_NEAR(f.vue.directionsVue[3 + i], direction[i], 1e-9) << "view direction " << i;
  }
}

TEST_F(VuesDeFigures, ATurnComposesTheViewWithARotationAboutAnAxisOfTheScreenFrame) {
  // From the rotations (0, 0, 0) the depth towards the viewer is x, the screen's right y and
  // its up z. A quarter turn about each of them, counter-clockwise seen from its tip.
  struct Cas {
    const char* nom;
    Vecteur axe;
    Vecteur ligneX, ligneY, direction;
  };
  const Cas cas[] = {
      // The x axis swings from the viewer to the right; the viewer now stands on -y.
      {"about the screen's up", {0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
      // The picture turns in its plane: y goes up, z goes left.
      {"about the depth", {1, 0, 0}, {0, 0, -1}, {0, -1, 0}, {1, 0, 0}},
      // The top tips towards the viewer: x goes down, the viewer looks from above.
      {"about the screen's right", {0, 1, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
  };
  TFigure* f = Figure();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FixeVue(*f, {0, 0, 0});
    f->modifiee = 0;
    TourneVue(*f, c.axe[0], c.axe[1], c.axe[2], kPi / 2);
    AttendProjection(*f, c.ligneX, c.ligneY, c.direction);
    EXPECT_EQ(f->modifiee, 0) << "a bare turn is no repaint";
  }
}

TEST_F(VuesDeFigures, TurningAboutAnAxisExpressedThroughTheViewTurnsTheFigureAboutThatAxisOfItsOwn) {
  TFigure* f = Figure();
  // A quarter turn about z: x to the right, y towards the viewer, z up.
  FixeVue(*f, {kPi / 2, 0, 0});
  AttendProjection(*f, {1, 0, 0}, {0, 0, -1}, {0, -1, 0});
  const int avant = Repeints(f);
  // The figure turns a quarter about its own x: y rises to the screen's up, z comes to the
  // viewer, x stays on the right.
  TourneVueAutourAxeEcran(*f, 1, 0, 0, kPi / 2);
  AttendProjection(*f, {1, 0, 0}, {0, -1, 0}, {0, 0, 1});
  EXPECT_EQ(Repeints(f) - avant, 1);
  EXPECT_EQ(f->modifiee, 1);
}

TEST_F(VuesDeFigures, TwoImportingFiguresFollowTheExporterAndPassNothingOn) {
  TFigure* exportatrice = Figure({"Exportation des rotations de Rxyz active"});
  // The first importer would export too, were importing figures allowed to pass rotations on.
  TFigure* premiere =
      Figure({"Importation des rotations de Rxyz active", "Exportation des rotations de Rxyz active"});
  TFigure* seconde = Figure({"Importation des rotations de Rxyz active"});
  TFigure* sansFenetre = Figure({"Importation des rotations de Rxyz active"}, false);
  TFigure* autre = Figure();
  const Vecteur gardees = Rotations(*autre);

  TourneVueEtRepeint(*exportatrice, 0, 0, 1, 0.3);
  const Vecteur r = Rotations(*exportatrice);
  for (TFigure* f : {premiere, seconde, sansFenetre}) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Rotations(*f)[i], r[i]);
    EXPECT_EQ(f->modifiee, 1);
  }
  for (const TFigure* f : {exportatrice, premiere, seconde}) EXPECT_EQ(Repeints(f), 1) << "painted once";
  EXPECT_EQ(Rotations(*autre), gardees);
  EXPECT_EQ(autre->modifiee, 0);
  EXPECT_EQ(Repeints(autre), 0);

  // A stored view applied again is exported as well.
  EmpileVue(*exportatrice);
  FixeRotations(*premiere, 0, 0, 0);
  ASSERT_TRUE(VuePrecedente(*exportatrice));
  EXPECT_EQ(Rotations(*premiere), Rotations(*exportatrice));
}

class HistoriqueDesVues : public VuesDeFigures {
 protected:
  // The k-th push stores a vertical rotation of k thousandths.
  static Reel6 Poussee(int k) { return k / 1000.0; }
  void Empile(TFigure& f, int debut, int fin) {
    for (int k = debut; k <= fin; ++k) {
      f.vue.rotationVerticale = Poussee(k);
      EmpileVue(f);
    }
  }
};

TEST_F(HistoriqueDesVues, AFullHistoryDropsItsOldestHundredAndF11WalksBackToTheOldestKept) {
  struct Cas {
    int poussees;
    int vues;
    int premiere;  // the push that view 1 holds
  };
  const Cas cas[] = {{1, 1, 1}, {1000, 1000, 1}, {1001, 901, 101}, {1100, 1000, 101}, {1101, 901, 201}};
  // Without a window, so that the thousands of steps paint nothing.
  TFigure* f = Figure({}, false);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.poussees);
    AlloueHistoriqueVues(*f);
    Empile(*f, 1, c.poussees);
    ASSERT_TRUE(f->historiqueVues);
    EXPECT_EQ(f->historiqueVues->nombre, c.vues);
    EXPECT_EQ(f->historiqueVues->courante, c.vues);
    EXPECT_FALSE(VueSuivante(*f)) << "the newest view is shown";
    int pas = 0;
    while (VuePrecedente(*f)) ++pas;
    EXPECT_EQ(pas, c.vues - 1);
    EXPECT_DOUBLE_EQ(f->vue.rotationVerticale, Poussee(c.premiere));
    while (VueSuivante(*f)) {
    }
    EXPECT_DOUBLE_EQ(f->vue.rotationVerticale, Poussee(c.poussees));
  }
}

TEST_F(HistoriqueDesVues, ANewTurnAfterStepsBackForgetsTheLaterViews) {
  TFigure* f = Figure();
  AlloueHistoriqueVues(*f);
  EXPECT_FALSE(VuePrecedente(*f)) << "an empty history";
  Empile(*f, 1, 3);
  ASSERT_TRUE(VuePrecedente(*f));
  ASSERT_TRUE(VuePrecedente(*f));
  EXPECT_DOUBLE_EQ(f->vue.rotationVerticale, Poussee(1));
  EXPECT_TRUE(VueSuivante(*f));
  EXPECT_TRUE(VuePrecedente(*f));

  EXPECT_FALSE(TourneVueEtMemorise(*f, 0, 0, 1, 0)) << "a zero angle";
  EXPECT_EQ(f->historiqueVues->nombre, 3);
  ASSERT_TRUE(TourneVueEtMemorise(*f, 0, 0, 1, 0.2));
  EXPECT_FALSE(VueSuivante(*f));
  EXPECT_EQ(f->historiqueVues->nombre, 2);
  const Vecteur tournee = Rotations(*f);
  ASSERT_TRUE(VuePrecedente(*f));
  EXPECT_DOUBLE_EQ(f->vue.rotationVerticale, Poussee(1));
  ASSERT_TRUE(VueSuivante(*f));
  EXPECT_EQ(Rotations(*f), tournee);
}

TEST_F(HistoriqueDesVues, ANewFigureHoldsItsFirstViewAndACopyHoldsItsOwnHistory) {
  TFigure* f = Figure();
  ASSERT_TRUE(f->historiqueVues);
  EXPECT_EQ(f->historiqueVues->nombre, 1);
  Empile(*f, 1, 2);
  TFigure copie(*f);
  ASSERT_TRUE(copie.historiqueVues);
  EXPECT_NE(copie.historiqueVues.get(), f->historiqueVues.get());
  EXPECT_EQ(copie.historiqueVues->nombre, 3);
  EXPECT_DOUBLE_EQ(copie.historiqueVues->vues[2][0], Poussee(2));
}

TEST_F(VuesDeFigures, TheOriginMovesWhileItStaysInTheWindow) {
  struct Cas {
    Reel6 dx, dy;
    bool bloque;
    bool accepte;
    Reel6 x, y;  // the origin ratios afterwards
  };
  // From the middle of 800 by 600: 400 pixels right is the window's edge exactly.
  const Cas cas[] = {
      {400, 0, false, true, 1.0, 0.5},  {-400, 300, false, true, 0.0, 1.0}, {401, 0, false, false, 0.5, 0.5},
      {0, -301, false, false, 0.5, 0.5}, {-80, 60, false, true, 0.4, 0.6},  {5, 0, true, false, 0.5, 0.5},
  };
  TFigure* f = Figure();
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    f->vue.positionOrigineX = 0.5;
    f->vue.positionOrigineY = 0.5;
    f->cadrageBloque = c.bloque ? 1 : 0;
    f->modifiee = 0;
    const int avant = Repeints(f);
    EXPECT_EQ(DeplaceOrigine(*f, c.dx, c.dy), c.accepte);
    EXPECT_DOUBLE_EQ(f->vue.positionOrigineX, c.x);
    EXPECT_DOUBLE_EQ(f->vue.positionOrigineY, c.y);
    EXPECT_EQ(f->modifiee, c.accepte ? 1 : 0);
    EXPECT_EQ(Repeints(f) - avant, c.accepte ? 1 : 0);
    if (c.accepte) {
      EXPECT_DOUBLE_EQ(f->vue.origineX, 800 * c.x);
      EXPECT_DOUBLE_EQ(f->vue.origineY, 600 * c.y);
    }
  }
}

TEST_F(VuesDeFigures, ZoomIsRefusedInATraceModeOrWithFramingLockedAndElseRescalesEverything) {
  TFigure* f = Figure({"A point libre dans l'espace", "Objet libre A, paramètres: 1, 0, 0", "Sélection pour trace: A"});
  struct Cas {
    const char* nom;
    void (*prepare)(TFigure&);
  };
  const Cas refus[] = {
      {"Mode trace", [](TFigure& g) { DemarreModeTrace(g); }},
      {"Mode Trace à la demande", [](TFigure& g) { DemarreModeTraceALaDemande(g); }},
      {"framing locked", [](TFigure& g) { g.cadrageBloque = 1; }},
  };
  for (const Cas& c : refus) {
    SCOPED_TRACE(c.nom);
    c.prepare(*f);
    f->modifiee = 0;
    EXPECT_FALSE(ChangeEchelleVue(*f, 2));
    EXPECT_EQ(f->vue.uxyzFenetre, 0.1);
    EXPECT_EQ(f->modifiee, 0);
    QuitteModesTrace(*f);
    f->cadrageBloque = 0;
  }
  f->modifiee = 0;
  ASSERT_TRUE(ChangeEchelleVue(*f, 2));
  // Uxyz a fifth of the smaller side: the visible half-range is 10 / 2 / 0.2 = 25.
  EXPECT_DOUBLE_EQ(f->vue.uxyzFenetre, 0.2);
  EXPECT_DOUBLE_EQ(f->vue.demiEtendue, 25);
  EXPECT_DOUBLE_EQ(f->vue.echelleModele, 1280);
  // The model of A (1, 0, 0) is rebuilt at the new scale.
  const auto* a = CorpsModele<TModelePoint>(ModeleObjet(*f, 14));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->point.x, 1280);
  EXPECT_EQ(a->point.y, 0);
  EXPECT_EQ(f->modifiee, 1);
}

TEST_F(VuesDeFigures, AResizeInModeTraceKeepsTheModelsAndOtherwiseRebuildsThem) {
  struct Cas {
    const char* nom;
    void (*prepare)(TFigure&);
    bool reconstruit;
  };
  const Cas cas[] = {
      {"no trace", [](TFigure&) {}, true},
      {"Mode trace", [](TFigure& g) { DemarreModeTrace(g); }, false},
      {"Mode Trace à la demande", [](TFigure& g) { DemarreModeTraceALaDemande(g); }, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TFigure* f =
        Figure({"A point libre dans l'espace", "Objet libre A, paramètres: 1, 0, 0", "Sélection pour trace: A"});
    c.prepare(*f);
    // A's model is dropped: only a model rebuild brings it back.
    LibereModele(*f->tableModeles->emplacement(14));
    CHANGETAILLE(f, {10, 20, 410, 320});
    EXPECT_EQ(f->largeurLogique, 400);
    EXPECT_EQ(f->hauteurLogique, 300);
    EXPECT_EQ(f->rectangleClient, (platform::Rect{0, 0, 400, 300}));
    EXPECT_DOUBLE_EQ(f->vue.origineX, 200);
    EXPECT_DOUBLE_EQ(f->vue.pixelsParUnite, 30);
    EXPECT_EQ(f->tableModeles->emplacement(14)->get() != nullptr, c.reconstruit);
    EXPECT_EQ(Repeints(f), 0) << "no repaint";
  }
}

TEST_F(VuesDeFigures, AResizeInModeTraceProjectsTheTracesAgainForTheNewSize) {
  TFigure* f = Figure({"A point libre dans l'espace", "Objet libre A, paramètres: 1, 0, 0", "Sélection pour trace: A"});
  // With the rotations (0, 0, 0) the x axis points at the viewer: A is drawn on the origin.
  FixeVue(*f, {0, 0, 0});
  DemarreModeTrace(*f);
  // A's present model goes into its trace.
  ConstruitModeleObjet(*f, 14);
  const TTraceRecord* trace = TraceObjet(*f, 14);
  ASSERT_NE(trace, nullptr);
  ASSERT_EQ(trace->nombreElements, 1);
  ProjetteTraces(*f);
  const TTracePoint& element = (*trace->points)[0];
  EXPECT_EQ((std::pair<int, int>(element.ecranX, element.ecranY)), (std::pair<int, int>(400, 300)));
  CHANGETAILLE(f, {0, 0, 400, 300});
  EXPECT_EQ(trace->nombreElements, 1) << "a resize adds nothing to the trace";
  EXPECT_EQ((std::pair<int, int>(element.ecranX, element.ecranY)), (std::pair<int, int>(200, 150)));
}

TEST_F(VuesDeFigures, ANewFrameIsTakenOnlyWhenTheClientAreaChangedAndIsNotEmpty) {
  TFigure* f = Figure();
  const platform::Hwnd w = f->fenetre;
  platform::MoveWindow(w, 0, 0, 0, 300, false);
  CALCULEAVECNOUVEAUCADRE(f);
  EXPECT_EQ(f->rectangleClient, (platform::Rect{0, 0, 0, 300}));
  EXPECT_EQ(f->largeurLogique, 800);
  EXPECT_EQ(f->hauteurLogique, 600);
  platform::MoveWindow(w, 0, 0, 640, 480, false);
  CALCULEAVECNOUVEAUCADRE(f);
  EXPECT_EQ(f->largeurLogique, 640);
  EXPECT_EQ(f->hauteurLogique, 480);
  // 640 by 480 with the reset view: 48 pixels a unit, the origin at the middle.
  EXPECT_DOUBLE_EQ(f->vue.pixelsParUnite, 48);
  EXPECT_DOUBLE_EQ(f->vue.origineX, 320);
  EXPECT_DOUBLE_EQ(f->vue.origineY, 240);
  // Without a window nothing is read.
  TFigure* seule = Figure({}, false);
  CALCULEAVECNOUVEAUCADRE(seule);
  EXPECT_EQ(seule->largeurLogique, 800);
}

TEST_F(VuesDeFigures, NamesAndFrameTogglesNotifyTheHostOrAreRefused) {
  struct Cas {
    const char* nom;
    unsigned option;
    bool (*bascule)(TFigure&);
  };
  const Cas cas[] = {{"F4", 126, BasculeNomsPoints}, {"F6", 128, BasculeRepereRxyz}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TFigure* f = Figure();
    const std::size_t espion = espions_.size() - 1;
    const std::uint8_t noms = f->nomsPointsAffiches;
    const std::uint16_t repere = f->EntreesObjets[1].style.mot;
    f->optionsAutorisees.reset(c.option);
    EXPECT_FALSE(c.bascule(*f));
    EXPECT_EQ(f->nomsPointsAffiches, noms);
    EXPECT_EQ(f->EntreesObjets[1].style.mot, repere);
    EXPECT_EQ(f->modifiee, 0);
    EXPECT_TRUE(Commandes(espion).empty());

    f->optionsAutorisees.set(c.option);
    ASSERT_TRUE(c.bascule(*f));
    if (c.option == 126) EXPECT_NE(f->nomsPointsAffiches, noms);
    else EXPECT_NE(EstDessine(f->EntreesObjets[1].style), EstDessine(TStyleWord{repere}));
    EXPECT_EQ(f->modifiee, 1);
    EXPECT_EQ(Repeints(f), 1);
    EXPECT_EQ(Commandes(espion), (std::vector<std::pair<unsigned, unsigned>>{{c.option, NOTIF_MOTEUR}}));
    ASSERT_TRUE(c.bascule(*f));
    EXPECT_EQ(f->nomsPointsAffiches, noms);
    EXPECT_EQ(f->EntreesObjets[1].style.mot, repere);
  }
}

// F5 on hand-made point drawables: plain one-letter names measure one cell of 8 by one line of
// 15 pixels in the start-up font.
class SeparationDesNoms : public test::PeintureDeTest {
 protected:
  struct Point {
    int x, y, xNom, yNom;
  };
  TDessinPoint& AjoutePoint(const Point& p, std::string_view nom = "P") {
    auto& d = Ajoute<TDessinPoint>(genres::kPoint, constructions::kPointLibreEspace, nom, genre_dessin::kPoint);
    d.x = static_cast<std::int16_t>(p.x);
    d.y = static_cast<std::int16_t>(p.y);
    d.xNom = static_cast<std::int16_t>(p.xNom);
    d.yNom = static_cast<std::int16_t>(p.yNom);
    d.texte.affecte(nom);
    return d;
  }
  static std::pair<int, int> Place(const TDessinPoint& d) { return {d.xNom, d.yNom}; }
  // The first point added is object 14, the first user object.
  void SautePremiers() { f->nbObjets = kPremierObjetUtilisateur - 1; }
};

TEST_F(SeparationDesNoms, IsRefusedWithNamesHiddenInATraceModeOrWithoutTheOption) {
  struct Cas {
    const char* nom;
    void (*prepare)(TFigure&);
  };
  const Cas cas[] = {
      {"names hidden", [](TFigure& g) { g.nomsPointsAffiches = 0; }},
      {"Mode trace", [](TFigure& g) { g.modeTrace = 1; }},
      {"Mode Trace à la demande", [](TFigure& g) { g.traceALaDemande = 1; }},
      {"option not allowed", [](TFigure& g) { g.optionsAutorisees.reset(132); }},
  };
  SautePremiers();
  TDessinPoint& a = AjoutePoint({100, 100, 102, 102});
  TDessinPoint& b = AjoutePoint({104, 100, 104, 105});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    f->nomsPointsAffiches = 1;
    f->modeTrace = f->traceALaDemande = 0;
    f->optionsAutorisees.set();
    c.prepare(*f);
    f->modifiee = 0;
    EXPECT_FALSE(SepareNomsPoints(*f));
    EXPECT_EQ(f->modifiee, 0);
    EXPECT_EQ(Place(a), std::make_pair(102, 102));
    EXPECT_EQ(Place(b), std::make_pair(104, 105));
  }
}

TEST_F(SeparationDesNoms, EachLabelTakesTheFirstFreePlaceAroundItsPointAfterTheEarlierOnes) {
  struct Cas {
    const char* nom;
    std::vector<Point> points;
    std::vector<std::pair<int, int>> places;
  };
  // A's label covers (102..110, 102..117). Z above it covers (104..112, 85..100) and Y at its
  // left (90..98, 106..121): they touch nothing. B, at (104, 100), has its label below right,
  // on A's; flipped above it lands on Z; flipped left on Y.
  const Point a{100, 100, 102, 102};
  const Point z{100, 90, 104, 85};
  const Point y{96, 110, 90, 106};
  const Cas cas[] = {
      {"one label stays", {a}, {{102, 102}}},
      {"a label below its point flips above it", {a, {104, 100, 104, 105}}, {{102, 102}, {104, 83}}},
      {"a label above its point flips below it", {a, {104, 120, 104, 110}}, {{102, 102}, {104, 122}}},
      {"then it flips to the other side", {z, a, {104, 100, 104, 105}}, {{104, 85}, {102, 102}, {93, 105}}},
      {"else it takes both flips untested", {z, y, a, {104, 100, 104, 105}}, {{104, 85}, {90, 106}, {102, 102}, {93, 83}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SautePremiers();
    std::vector<TDessinPoint*> dessins;
    for (const Point& p : c.points) dessins.push_back(&AjoutePoint(p));
    f->modifiee = 0;
    EXPECT_TRUE(SepareNomsPoints(*f));
    EXPECT_EQ(f->modifiee, 1);
    for (std::size_t i = 0; i < dessins.size(); ++i)
      EXPECT_EQ(Place(*dessins[i]), c.places[i]) << i;
  }
}

TEST_F(SeparationDesNoms, AReplacementTextIsMeasuredAsItIsWrittenWithThickLines) {
  SautePremiers();
  // "AB" as a replacement text is 16 by 15 in the start-up cell; with thick lines it is written
  // in the cell of size 3, 14 by 18: 28 by 18, so A's label covers (100..128, 100..118). As a
  // plain name it would be 16 by 22 and leave B's label at x = 120 alone.
  TDessinPoint& a = AjoutePoint({96, 96, 100, 100}, "AB");
  a.texteRemplace = 1;
  f->grosCaracteres = 1;
  TDessinPoint& b = AjoutePoint({118, 96, 120, 100}, "B");
  ASSERT_TRUE(SepareNomsPoints(*f));
  EXPECT_EQ(Place(a), std::make_pair(100, 100));
  // Below its point, B's label flips above: 96 - 15 - 2.
  EXPECT_EQ(Place(b), std::make_pair(120, 79));
}

TEST_F(SeparationDesNoms, ObjectsBeforeTheUserObjectsAndHiddenNamesAreLeftAlone) {
  // Object 13 and a point whose name is not drawn take no place and are not moved.
  f->nbObjets = kPremierObjetUtilisateur - 2;
  TDessinPoint& avant = AjoutePoint({100, 100, 102, 102});
  TDessinPoint& cache = AjoutePoint({100, 100, 102, 102});
  f->EntreesObjets[dernier].style.mot |= style::kBit11;
  TDessinPoint& b = AjoutePoint({104, 100, 104, 105});
  ASSERT_TRUE(SepareNomsPoints(*f));
  EXPECT_EQ(Place(avant), std::make_pair(102, 102));
  EXPECT_EQ(Place(cache), std::make_pair(102, 102));
  EXPECT_EQ(Place(b), std::make_pair(104, 105));
}

}  // namespace
}  // namespace trigonel

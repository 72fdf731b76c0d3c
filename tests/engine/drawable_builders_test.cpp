// The drawables of points, axes, displays and traces: which objects get one, what hides a
// point, the texts and places of displays, the letter of an axis.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "draw/drawable_builders.h"
#include "draw/drawable_table.h"
#include "draw/point_names.h"
#include "draw/trace_records.h"
#include "drawn_figure_fixture.h"
#include "record/object_accessors.h"
#include "scribano/scribano.h"
#include "solids/solid_dispatch.h"

namespace trigonel::test {
namespace {

// These codes go through AppliqueCodeStyle, unlike style::kTrace, which is or-ed straight into the
// style word.
constexpr unsigned kStyleOpaque = 32;
constexpr unsigned kStyleDessine = 38;

// Fixture that rebuilds an object's drawable on demand, so a test can change a field of the figure
// and simply ask again. Null means that the object has no drawable, which many tests expect. Read
// a returned drawable before asking for the next one, since each request builds anew.
class Constructeurs : public FigureDessinee {
 protected:
  // The models of every object, the occluders of the view, then the object's drawable.
  const TDrawable* Dessin(TNumeroObjet n) {
    // The order matters: the occluders and the drawable both rest on models that are up to date
    // with the values a test has just written.
    ConstruitModeles(*f);
    PrepareSolides(*f);
    ConstruitDessinObjet(*f, n);
    return DessinObjet(*f, n);
  }
  const TDrawable* Dessin(const std::string& nom) {
    const TNumeroObjet n = N(nom);
    // This is EXPECT and not ASSERT because the fatal form returns without a value and would not
    // compile in a function that returns a pointer.
    EXPECT_NE(n, 0) << nom;
    return Dessin(n);
  }
  // The caller must name the body type that fits the object. A missing drawable comes through as
  // null, so tests can check visibility and content with one call.
  template <typename T>
  const T* Corps(const std::string& nom) {
    const TDrawable* d = Dessin(nom);
    return CorpsDessin<T>(d);
  }
  // Corners at -1 and 1 on each axis put the centre of the cube at the origin, which is what lets
  // the tests place points inside, behind and in front of it.
  void Cube() {
    Point("A", -1, -1, -1);
    Point("B", 1, -1, -1);
    Point("C", 1, 1, -1);
    Point("D", -1, 1, -1);
    Point("E", -1, -1, 1);
    Point("F", 1, -1, 1);
    Point("G", 1, 1, 1);
    Point("H", -1, 1, 1);
    Ligne("K polyèdre convexe de sommets ABCDEFGH");
    // The opaque style is what makes the cube hide points; it can be set only once the line above
    // has created K.
    AppliqueCodeStyle(kStyleOpaque, f->EntreesObjets[N("K")].style);
  }
  // Gives direct access to value k of an object, counted from 1, hence the - 1. Writing through it
  // recomputes nothing: the change shows once the models are built again.
  Reel6& Valeur(TNumeroObjet n, unsigned k) { return f->ValeursObjets[f->EntreesObjets[n].indiceReels + k - 1]; }
};

// P1 sits at the cube's centre, P2 on the far side along the line of sight and P3 on the viewer's
// side. Only P3 shows in the normal mode; either the dotted or the wire-frame mode alone is enough
// to bring the other two back.
TEST_F(Constructeurs, APointBehindAFilledCubeIsDrawnOnlyInDottedAndWireFrameModes) {
  Cube();
  const TVecteur3 d = VersObservateur();
  Point("P1", 0, 0, 0);
  Point("P2", -3 * d.x, -3 * d.y, -3 * d.z);
  Point("P3", 3 * d.x, 3 * d.y, 3 * d.z);
  struct Cas {
    const char* point;
    std::uint8_t pointilles, filDeFer;
    bool dessine;
  };
  for (const Cas& c : std::vector<Cas>{{"P1", 0, 0, false},
                                       {"P2", 0, 0, false},
                                       {"P3", 0, 0, true},
                                       {"P1", 1, 0, true},
                                       {"P2", 1, 0, true},
                                       {"P1", 0, 1, true},
                                       {"P2", 0, 1, true}}) {
    // Both modes are written for each row because they stay set in the figure from one row to the
    // next.
    f->cacheEnPointille = c.pointilles;
    f->filDeFer = c.filDeFer;
    const auto* p = Corps<TDessinPoint>(c.point);
    EXPECT_EQ(p != nullptr, c.dessine) << c.point << " dotted " << int(c.pointilles) << " wire " << int(c.filDeFer);
    if (p != nullptr) {
      EXPECT_EQ(p->genreDessin, genre_dessin::kPoint);
      EXPECT_EQ(p->texte.texte(), c.point);
    }
  }
}

// A valid point gets a drawable when it has a mark or when names are shown. A trace alone is not
// enough, and an invalid point gets none.
TEST_F(Constructeurs, WhichPointsGetADrawable) {
  Point("P", 1, 1, 1);
  const TNumeroObjet p = N("P");
  // This is a reference, so the style line run below changes what it reads, while normal and
  // sansMarque are copies that keep the two states.
  TStyleWord& s = f->EntreesObjets[p].style;
  const TStyleWord normal = s;
  Ligne("Dessin de P: marque non dessinée");
  const TStyleWord sansMarque = s;
  struct Cas {
    const char* nom;
    TStyleWord style;
    bool trace, noms, invalide, dessine;
  };
  for (const Cas& c : std::vector<Cas>{{"marked", normal, false, false, false, true},
                                       {"no mark, no names", sansMarque, false, false, false, false},
                                       {"no mark, names shown", sansMarque, false, true, false, true},
                                       // Nothing of it would show, nor would its trail.
                                       {"no mark, traced", sansMarque, true, false, false, false},
                                       {"no mark, traced, names shown", sansMarque, true, true, false, true},
                                       {"marked, invalid", normal, false, false, true, false},
                                       {"traced, invalid", sansMarque, true, false, true, false}}) {
    // The whole word is restored first, otherwise the trace bit of an earlier row would stay set.
    s = c.style;
    if (c.trace) s.mot |= style::kTrace;
    f->nomsPointsAffiches = c.noms ? 1 : 0;
    f->EntreesObjets[p].nonvalide = c.invalide ? 1 : 0;
    EXPECT_EQ(Dessin(p) != nullptr, c.dessine) << c.nom;
  }
}

// A label that cannot be computed hides the point itself, not just its text. Giving a computable
// label afterwards brings the point back, with 3*2 shown as 6.
TEST_F(Constructeurs, APointOutsideTheWindowOrWithAFailingValueHasNoDrawable) {
  Point("P", 0, 0, 0);
  Point("Q", 40, 0, 0);
  EXPECT_NE(Dessin("P"), nullptr);
  EXPECT_EQ(Dessin("Q"), nullptr);
  Ligne("A la place de P, afficher: val(1/0)");
  EXPECT_EQ(Dessin("P"), nullptr);
  Ligne("A la place de P, afficher: x = val(3*2)");
  const auto* d = Corps<TDessinPoint>("P");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->texte.texte(), "x = 6");
  EXPECT_EQ(d->texteRemplace, 1);
}

TEST_F(Constructeurs, TheAxisLetterGoesAwayFromTheWindowCentre) {
  AppliqueCodeStyle(kStyleDessine, f->EntreesObjets[1].style);
  std::int16_t w = 0, h = 0;
  // The letter's size is needed because, left of or above the centre, the letter must end before
  // the axis tip instead of starting after it.
  RectangleNomPoint("x", w, h);
  // Turned half a turn in the screen plane, ox points the other way.
  std::vector<bool> aDroite;
  for (const Reel6 tour : {0.0, 3.14159265359}) {
    // The angle is added to the current one, so the second pass is half a turn from the first.
    // CalculeVue must follow, as the projection rows read below depend on it.
    f->vue.rotationFrontale += tour;
    CalculeVue(*f);
    const auto* axe = CorpsDessin<TDessinDroiteGraduee>(Dessin(8));
    const auto* m = CorpsModele<TModeleDroiteGraduee>(ModeleObjet(*f, 8));
    ASSERT_TRUE(axe && m);
    EXPECT_EQ(axe->lettre, 'x');
    EXPECT_EQ(axe->lettreVisible, 1);
    // The end of ox, projected.
    const auto& r = f->vue.lignesEcran;
    const TPointModele& fin = m->fin;
    // The first three entries of r give the screen x and the next three the screen y; the origin
    // of the view is then added.
    const Reel6 xf = fin.x * r[0] + fin.y * r[1] + fin.z * r[2] + f->vue.origineX;
    const Reel6 yf = fin.x * r[3] + fin.y * r[4] + fin.z * r[5] + f->vue.origineY;
    // The gap is 2 pixels on either side of (400, 300). With a letter 8 wide, a tip at x = 500
    // puts it at 502, and a tip at x = 100 puts it at 90, so that its right edge stays 2 short of
    // the tip.
    const long xAttendu = xf > 400 ? std::lround(xf) + 2 : std::lround(xf) - w - 2;
    const long yAttendu = yf > 300 ? std::lround(yf) + 2 : std::lround(yf) - h - 2;
    EXPECT_EQ(axe->xLettre, xAttendu) << tour;
    EXPECT_EQ(axe->yLettre, yAttendu) << tour;
    aDroite.push_back(xf > 400);
  }
  // This proves that the two turns really went through both horizontal cases and not twice through
  // the same one.
  EXPECT_EQ(aDroite, (std::vector<bool>{false, true}));
  // Any other graduated line has no letter.
  Point("A", 0, 0, 0);
  Point("B", 1, 1, 0);
  Ligne("D1 droite munie du repère (A,vec(i)) graduation 1 sur [-3,3]");
  const auto* d1 = Corps<TDessinDroiteGraduee>("D1");
  ASSERT_NE(d1, nullptr);
  EXPECT_EQ(d1->lettre, ' ');
  EXPECT_GT(d1->graduations.nombre(), 0u);
}

// Trailing zeros are cut, so the length 5 of the 3-4-5 triangle is shown as "5" even with 2
// decimals.
TEST_F(Constructeurs, DisplaysOfValues) {
  Ligne("r réel libre");
  Ligne("Objet libre r, paramètre: 2.25");
  Ligne("d affichage du scalaire r (1 décimales)");
  Point("A", 0, 0, 0);
  Point("B", 3, 4, 0);
  Ligne("Segment [AB]");
  Ligne("l affichage de la longueur du segment [AB] (unité Uxyz) (2 décimales)");
  Ligne("c affichage des coordonnées du point B (repère Rxyz) (0 décimales)");
  const TNumeroObjet d = N("d");
  struct Cas {
    Reel6 decimales;
    const char* valeur;
  };
  // Decimals are held within 0..11 however far the value goes.
  for (const Cas& c : std::vector<Cas>{{1, "2.3"}, {0, "2"}, {-5, "2"}, {1e9, "2.25"}, {11.4, "2.25"}}) {
    // Value 3 holds the number of decimals. At 1, 2.25 is shown as 2.3; -5 acts as 0 and gives 2;
    // 1e9 is held to 11, which still reads 2.25 once the zeros are cut.
    Valeur(d, 3) = c.decimales;
    const auto* a = CorpsDessin<TDessinAffichage>(Dessin(d));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->valeur.texte(), c.valeur) << c.decimales;
    EXPECT_EQ(a->nom1.texte(), "r");
  }
  const auto* l = Corps<TDessinAffichage>("l");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->valeur.texte(), "5");
  EXPECT_EQ(l->nom1.texte(), "A");
  EXPECT_EQ(l->nom2.texte(), "B");
  const auto* co = Corps<TDessinAffichage>("c");
  ASSERT_NE(co, nullptr);
  EXPECT_EQ(co->valeur.texte(), "(3,4,0)");
  EXPECT_EQ(co->nom1.texte(), "B");
  // Invalid, a display is still drawn, with a star for its value.
  f->EntreesObjets[d].nonvalide = 1;
  const auto* a = CorpsDessin<TDessinAffichage>(Dessin(d));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->valeur.texte(), " *");
  EXPECT_EQ(a->nom1.texte(), "r");
}

// With a width of 800 and a display zone of 100, x stays within 0 to 790 and y within 1 to 86.
// Positions inside the limits are rounded, so 3.5 becomes 4. The rows at 1e9 need the limits
// applied before any narrowing to 16 bits.
TEST_F(Constructeurs, ADisplayIsKeptInsideTheWindowAndTheDisplayZone) {
  Ligne("t affichage du texte: bonjour");
  const TNumeroObjet t = N("t");
  f->hauteurAffichages = 100;
  ASSERT_EQ(f->largeurLogique, 800);
  struct Cas {
    Reel6 x, y;
    std::int16_t xAttendu, yAttendu;
  };
  for (const Cas& c : std::vector<Cas>{{100, 50, 100, 50},
                                       {795, 50, 790, 50},
                                       {790.4, 86.4, 790, 86},
                                       {-5, 0, 0, 1},
                                       {3.5, 99, 4, 86},
                                       {1e9, 1e9, 790, 86},
                                       {-1e9, -1e9, 0, 1}}) {
    Valeur(t, 1) = c.x;
    Valeur(t, 2) = c.y;
    const auto* a = CorpsDessin<TDessinAffichage>(Dessin(t));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x, c.xAttendu) << c.x << ", " << c.y;
    EXPECT_EQ(a->y, c.yAttendu) << c.x << ", " << c.y;
  }
}

// Everything from the first value onwards goes into the second part, later text and values
// included: "aire val(3*2) cm" gives "aire " and "6 cm". The widths of the two parts must add up
// to the full width.
TEST_F(Constructeurs, ATextDisplayIsSplitAtItsFirstValue) {
  struct Cas {
    const char* texte;
    const char* tete;
    const char* valeur;
  };
  for (const Cas& c : std::vector<Cas>{{"bonjour", "bonjour", ""},
                                       {"aire val(3*2) cm", "aire ", "6 cm"},
                                       {"val(1+1) et val(2+2)", "", "2 et 4"},
                                       // Inside a formula the cut goes back to the opening backslash.
                                       {"x = \\val(2)^2\\ fin", "x = ", "\\2^2\\ fin"},
                                       // A closed formula before the value is part of the head.
                                       {"\\a^2\\ vaut val(4)", "\\a^2\\ vaut ", "4"}}) {
    // Each row needs a new figure because each one creates an object named t. The calls are paired
    // so that GoogleTest's own final TearDown still finds a figure to release.
    TearDown();
    SetUp();
    Ligne(std::string("t affichage du texte: ") + c.texte);
    const auto* a = Corps<TDessinAffichage>("t");
    ASSERT_NE(a, nullptr) << c.texte;
    EXPECT_EQ(a->tete.texte(), c.tete) << c.texte;
    EXPECT_EQ(a->valeur.texte(), c.valeur) << c.texte;
    EXPECT_EQ(a->largeur, a->largeurTete + a->largeurValeur) << c.texte;
  }
  // A value that cannot be computed leaves the display out.
  Ligne("u affichage du texte: r = val(1/0)");
  // This differs from an invalid scalar display, which is still drawn with a star.
  EXPECT_EQ(Dessin("u"), nullptr);
}

TEST_F(Constructeurs, BigCharactersScaleTheMeasures) {
  // Five characters of the 8 by 15 cell.
  Ligne("t affichage du texte: abcde");
  std::int16_t haut = 0, bas = 0, largeur = 0;
  std::uint8_t ok = 0;
  // The unscaled measures are taken straight from the text engine, so both sizes are checked
  // against the same base.
  scribano::ENCOMBREMENTEXPG("abcde", haut, bas, largeur, ok);
  ASSERT_EQ(largeur, 40);
  const auto* normal = Corps<TDessinAffichage>("t");
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->largeurTete, 40);
  EXPECT_EQ(normal->hautTete, haut);
  EXPECT_EQ(normal->basTete, bas);
  // The drawable for normal size has been fully checked by now, which matters because the next
  // request rebuilds it.
  f->grosCaracteres = 1;
  const auto* gros = Corps<TDessinAffichage>("t");
  ASSERT_NE(gros, nullptr);
  // 40 x 26 / 8 = 130; the extents three times over (45 / 15).
  EXPECT_EQ(gros->largeurTete, 130);
  EXPECT_EQ(gros->hautTete, 3 * haut);
  EXPECT_EQ(gros->basTete, 3 * bas);
  EXPECT_EQ(gros->largeur, 130);
  EXPECT_EQ(gros->hauteur, 3 * bas - 3 * haut);
}

// Records one position behind the cube and one in front, then checks that hiding is decided for
// each position when the trail is projected, not when it is recorded.
TEST_F(Constructeurs, ATracedPointHiddenByTheCubeGetsItsTrailProjected) {
  Cube();
  const TVecteur3 d = VersObservateur();
  Point("P", -3 * d.x, -3 * d.y, -3 * d.z);
  const TNumeroObjet p = N("P");
  f->EntreesObjets[p].style.mot |= style::kTrace;
  AlloueTraces(f->tableTraces);
  // The model must exist before AjouteTrace, and it is rebuilt after the move below, so that the
  // second record takes the new position.
  ConstruitModeles(*f);
  AjouteTrace(*f, p);
  Valeur(p, 1) = 3 * d.x;
  Valeur(p, 2) = 3 * d.y;
  Valeur(p, 3) = 3 * d.z;
  ConstruitModeleObjet(*f, p);
  AjouteTrace(*f, p);
  // The occluders must be ready before the projection, which uses them to mark the hidden
  // positions.
  PrepareSolides(*f);
  ProjetteTraces(*f);
  const TTraceRecord* t = TraceObjet(*f, p);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->nombreElements, 2);
  // The first position lies behind the cube, the second in front of it.
  EXPECT_EQ((*t->points)[0].cache, 1);
  EXPECT_EQ((*t->points)[1].cache, 0);
  const auto& r = f->vue.lignesEcran;
  const Reel6 s = f->vue.echelleModele;
  // The coordinates are multiplied by the model scale before projection, and the tolerance of 1
  // allows for rounding to whole pixels.
  EXPECT_NEAR((*t->points)[1].ecranX, 3 * s * (d.x * r[0] + d.y * r[1] + d.z * r[2]) + f->vue.origineX, 1);
  f->cacheEnPointille = 1;
  // Projecting again is enough to clear the hidden mark in dotted mode; no position is recorded
  // anew.
  ProjetteTraces(*f);
  EXPECT_EQ((*t->points)[0].cache, 0);
}

}  // namespace
}  // namespace trigonel::test

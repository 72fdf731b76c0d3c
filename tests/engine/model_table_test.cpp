/*
 * Checks the table of drawing models: which kind an object type gets, which objects have a model
 * at all, who owns the blocks inside it, and which objects a rebuild reaches. The first two tests
 * call the allocation and classification functions directly. The fixture tests create objects with
 * figure lines, ask for a build, then read the result through ModeleObjet and CorpsModele. A model
 * is a snapshot of its object, so a value or flag written straight into the figure shows only
 * after the next build, and the order of change, build and check matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "draw/drawables.h"
#include "draw/drawing_models.h"
#include "draw/model_building.h"
#include "model_figure_fixture.h"
#include "record/construction_catalogue.h"

namespace trigonel::test {
namespace {

TEST(Modeles, TheKindFollowsTheObjectType) {
  struct Cas {
    std::uint8_t genre, modele;
  };
  // Several object types share one kind: a segment, a line and a half-line all give 2. A 0 stands
  // for a type that must leave the pointer empty.
  const Cas cas[] = {
      {genres::kPoint, 1},       {genres::kSegment, 2},  {genres::kDroite, 2},      {genres::kDemiDroite, 2},
      {kGenreDroiteGraduee, 7},  {genres::kCercle, 3},   {genres::kArc, 3},         {genres::kCourbe, 3},
      {genres::kPolyedre, 8},    {genres::kPolygone, 8}, {genres::kPatron, 8},      {genres::kSphere, 9},
      {genres::kCylindre, 10},   {genres::kCone, 10},    {genres::kTroncDeCone, 10}, {genres::kPlan, 0},
      {genres::kAffichage, 0},   {genres::kCalotte, 0},
  };
  for (const Cas& c : cas) {
    TPointeurModele m;
    AlloueModele(c.genre, m);
    if (c.modele == 0) {
      EXPECT_FALSE(m) << int{c.genre};
      continue;
    }
    ASSERT_TRUE(m) << int{c.genre};
    EXPECT_EQ(m->genreModele, c.modele) << int{c.genre};
    EXPECT_EQ(m->dansPlanIsole, 0);
  }
  // Allocation fills only an empty pointer. Asking for a sphere while a point model is there keeps
  // the same block and its x of 12, so a slot must be freed before it can change kind.
  TPointeurModele m;
  AlloueModele(genres::kPoint, m);
  CorpsModele<TModelePoint>(m.get())->point.x = 12;
  const TDrawModel* avant = m.get();
  AlloueModele(genres::kSphere, m);
  EXPECT_EQ(m.get(), avant);
  EXPECT_EQ(CorpsModele<TModelePoint>(m.get())->point.x, 12);
  LibereModele(m);
  EXPECT_FALSE(m);
}

TEST(Modeles, OccludingConstructionsAreTheSolidOnes) {
  const unsigned codes[] = {34,  48,  49,  50,  51,  54,  55,  60,  117, 118, 120, 121,
                            122, 173, 181, 191, 195, 203, 204, 205, 206, 207, 208, 209};
  // The count over all 256 codes and the check of each listed code work together: with 24 distinct
  // codes, a wrongly accepted code would raise the count and a missing one would fail by name.
  unsigned compte = 0;
  for (unsigned code = 0; code < 256; ++code) compte += EstConstructionOccultante(code) ? 1 : 0;
  EXPECT_EQ(compte, std::size(codes));
  for (unsigned code : codes) EXPECT_TRUE(EstConstructionOccultante(code)) << code;
}

class TableModeles : public FigureModeles {
 protected:
  // A hatched circle, a hatched square and a hatched sphere: models with blocks of their own.
  void ObjetsHachures() {
    Point("A", 0, 0, 0);
    Point("B", 2, 0, 0);
    Point("C", 2, 2, 0);
    Point("D", 0, 2, 0);
    Ligne("K polygone convexe de sommets ABCD");
    Ligne("c cercle de centre A et de rayon 3 dans le plan oxy (unité Uxyz)");
    Ligne("S sphère de centre B et de rayon 1 (unité de longueur Uxyz)");
    for (const char* nom : {"K", "c", "S"}) Ligne(std::string("Dessin de ") + nom + ": hachures horizontales");
    ConstruitModeles(*f);
  }
};

TEST_F(TableModeles, DeepCopiesOwnTheirBlocks) {
  ObjetsHachures();
  const auto* k = CorpsModele<TModeleFacettes>(ModeleObjet(*f, N("K")));
  const auto* c = CorpsModele<TModeleListePoints>(ModeleObjet(*f, N("c")));
  const auto* s = CorpsModele<TModeleSphere>(ModeleObjet(*f, N("S")));
  ASSERT_TRUE(k && c && s);
  // Without these inner blocks the ownership checks below would have nothing to compare.
  ASSERT_TRUE(k->hachuresFaces[0] && c->hachures && s->paralleles);
  // Counted now, because k, c and s dangle once the source's models are freed.
  const std::size_t traits = c->hachures->nombreTraits();
  const std::size_t traitsFace = k->hachuresFaces[0]->nombreTraits();

  // A duplicated figure, as a figure copy makes it.
  auto copie = std::make_unique<TFigure>(*f);
  const auto* kc = CorpsModele<TModeleFacettes>(ModeleObjet(*copie, N("K")));
  const auto* cc = CorpsModele<TModeleListePoints>(ModeleObjet(*copie, N("c")));
  const auto* sc = CorpsModele<TModeleSphere>(ModeleObjet(*copie, N("S")));
  ASSERT_TRUE(kc && cc && sc);
  // Ownership is compared at two levels, the model itself and then the hatching inside it; a
  // shallow copy would pass the first and fail the second.
  EXPECT_NE(kc, k);
  EXPECT_NE(kc->hachuresFaces[0].get(), k->hachuresFaces[0].get());
  EXPECT_NE(cc->hachures.get(), c->hachures.get());
  EXPECT_NE(sc->paralleles.get(), s->paralleles.get());
  EXPECT_EQ(cc->hachures->nombreTraits(), traits);

  // The source's models go; the copy's stay whole (the sanitizer sees any shared block).
  LibereModeles(f->tableModeles);
  EXPECT_EQ(ModeleObjet(*f, N("c")), nullptr);
  EXPECT_EQ(cc->hachures->nombreTraits(), traits);
  EXPECT_EQ(kc->hachuresFaces[0]->nombreTraits(), traitsFace);
  EXPECT_GT(sc->paralleles->nombreParalleles, 0);

  // And back: a table copied into an existing one replaces its models.
  AlloueModeles(f->tableModeles);
  // Both tables are dereferenced here, so the target, freed above, has to be allocated again
  // first.
  CopieModeles(*copie->tableModeles, *f->tableModeles);
  // The copy is destroyed before its former target is read, which shows that the models copied
  // back do not lean on it.
  copie.reset();
  const auto* cf = CorpsModele<TModeleListePoints>(ModeleObjet(*f, N("c")));
  ASSERT_NE(cf, nullptr);
  EXPECT_EQ(cf->hachures->nombreTraits(), traits);
}

TEST_F(TableModeles, WhichObjectsGetAModel) {
  Point("A", 1, 1, 1);
  Point("B", 2, 1, 1);
  Ligne("Segment [AB]");
  Ligne("Dessin de A: marque non dessinée");
  // A point without its mark is drawn by its name only.
  ConstruitModeleObjet(*f, N("A"));
  EXPECT_NE(ModeleObjet(*f, N("A")), nullptr);
  Ligne("Noms des points non affichés");
  ConstruitModeleObjet(*f, N("A"));
  EXPECT_EQ(ModeleObjet(*f, N("A")), nullptr);
  // Not drawn, and invalid.
  Ligne("Dessin de B: non dessiné");
  ConstruitModeleObjet(*f, N("B"));
  EXPECT_EQ(ModeleObjet(*f, N("B")), nullptr);
  // The segment still gets a model although its end B is not drawn: the style of an end does not
  // decide for the segment.
  ConstruitModeleObjet(*f, N("[AB]"));
  ASSERT_NE(ModeleObjet(*f, N("[AB]")), nullptr);
  f->EntreesObjets[N("[AB]")].nonvalide = 1;
  ConstruitModeleObjet(*f, N("[AB]"));
  EXPECT_EQ(ModeleObjet(*f, N("[AB]")), nullptr);
  // Objects 1 to 6 and non-drawable kinds never get one.
  for (TNumeroObjet n = 1; n <= 6; ++n) ConstruitModeleObjet(*f, n);
  ConstruitModeleObjet(*f, 11);
  EXPECT_EQ(ModeleObjet(*f, 11), nullptr);
}

TEST_F(TableModeles, TheOccludersChangedFlagFollowsFilledOccluders) {
  Point("A", 0, 0, 0);
  Point("B", 2, 0, 0);
  Point("C", 0, 2, 0);
  Ligne("K polygone convexe de sommets ABC");
  Ligne("c cercle de centre A et de rayon 1 dans le plan oxy (unité Uxyz)");
  Ligne("Segment [AB]");
  // Clearing the flag first makes the answer speak of this one rebuild, not of an earlier one.
  const auto leve = [&](const char* nom) {
    f->occultantsChanges = 0;
    ConstruitModeleObjet(*f, N(nom));
    return f->occultantsChanges != 0;
  };
  EXPECT_FALSE(leve("K"));
  EXPECT_FALSE(leve("c"));
  Ligne("Dessin de K: opaque");
  Ligne("Dessin de c: opaque");
  Ligne("Dessin de [AB]: rouge");
  EXPECT_TRUE(leve("K"));
  EXPECT_TRUE(leve("c"));
  EXPECT_FALSE(leve("[AB]"));
  // In wire frame a filled circle hides nothing; a polyhedron's builder still says its
  // surface changed.
  f->filDeFer = 1;
  EXPECT_FALSE(leve("c"));
  EXPECT_TRUE(leve("K"));
  f->filDeFer = 0;
  // No solid hides anything while a plane is isolated.
  f->planIsoleActif = 1;
  EXPECT_FALSE(leve("K"));
  EXPECT_FALSE(leve("c"));
  f->planIsoleActif = 0;
  // A filled circle that loses its model changed what hides what.
  f->EntreesObjets[N("c")].style.mot |= style::kNonDessine;
  // The first rebuild removes the filled circle's model and raises the flag; the second finds no
  // model left to lose, so it stays down.
  EXPECT_TRUE(leve("c"));
  EXPECT_FALSE(leve("c"));
}

TEST_F(TableModeles, RebuildsReachTheChangedObjectsAndThoseLimitedByThem) {
  Point("A", 0, 0, 0);
  Point("B", 2, 0, 0);
  Point("C", 0, 2, 0);
  Point("P", 0.5, 0.5, 0);
  Ligne("K polygone convexe de sommets ABC");
  Ligne("Segment [AP]");
  Ligne("Dessins limités au convexe K: [AP]");
  ConstruitModeles(*f);
  // Values change behind the models' back; only a rebuild shows them.
  auto deplace = [&](const char* nom, Reel6 x) { f->ValeursObjets[f->EntreesObjets[N(nom)].indiceReels] = x; };
  auto x = [&](const char* nom) { return CorpsModele<TModelePoint>(ModeleObjet(*f, N(nom)))->point.x; };
  deplace("P", 1);
  deplace("B", 4);
  f->occultantsChanges = 1;
  TEnsemble ensemble;
  // Only K is in the set. [AP] follows because its drawing is limited to K, while B and P keep
  // their old models although their values moved.
  ensemble.set(N("K"));
  ReconstruitModelesEnsemble(*f, ensemble);
  EXPECT_EQ(f->occultantsChanges, 0);
  EXPECT_EQ(x("B"), M(2));
  EXPECT_EQ(x("P"), M(0.5));
  const auto* ap = CorpsModele<TModeleSegment>(ModeleObjet(*f, N("[AP]")));
  ASSERT_NE(ap, nullptr);
  // The rebuilt segment reads P's new x, 1, so its far end is at 640 and not 320. P stays inside
  // the triangle, so K does not shorten it. The larger x is taken so that the order of the ends
  // does not matter.
  EXPECT_EQ(std::max(ap->debut.x, ap->fin.x), M(1));

  // This state bit is what selects B: its model moves from 2 to 4, while unmarked P still shows
  // 0.5 although its value is 1.
  ModifieEtatObjet(etat::kDependDuPilote, true, f->EntreesObjets[N("B")]);
  ReconstruitModelesModifies(*f);
  EXPECT_EQ(x("B"), M(4));
  EXPECT_EQ(x("P"), M(0.5));
}

}  // namespace
}  // namespace trigonel::test

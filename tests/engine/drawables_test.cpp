/*
 * Checks how drawables are allocated, bounded, copied and freed. AlloueDessinObjet chooses a
 * record layout from the object type, and CorpsDessin gives typed access to the record, or null
 * when it has another layout. Hatch blocks hang off a record by pointers of their own, so copying
 * a drawable, a table or a figure must duplicate them; the tests compare addresses, or free the
 * source and then read the copy.
 */
#include <gtest/gtest.h>

#include <memory>

#include "draw/drawable_table.h"
#include "draw/drawables.h"
#include "figure_fixture.h"
#include "record/construction_catalogue.h"

namespace trigonel {
namespace {

TEST(Dessins, TheRecordFollowsTheObjectType) {
  struct Cas {
    std::uint8_t genre, disposition;
  };
  // Several types share one layout number: segment, line, half-line and plane all take 2, so the
  // number tells the record's layout and not the object type.
  const Cas cas[] = {
      {genres::kPoint, 1},     {genres::kSegment, 2},    {genres::kDroite, 2},     {genres::kDemiDroite, 2},
      {kGenreDroiteGraduee, 10}, {genres::kCercle, 4},   {genres::kArc, 4},        {genres::kCourbe, 4},
      {genres::kAffichage, 9}, {genres::kPolyedre, 12},  {genres::kPolygone, 12},  {genres::kPatron, 12},
      {genres::kSphere, 13},   {genres::kCylindre, 14},  {genres::kCone, 14},      {genres::kTroncDeCone, 14},
      {genres::kPlan, 2},
  };
  for (const Cas& c : cas) {
    // A new pointer is needed on each turn, since allocation leaves a pointer that is already
    // filled as it is.
    TPointeurDessin d;
    AlloueDessinObjet(c.genre, d);
    ASSERT_TRUE(d) << int{c.genre};
    EXPECT_EQ(d->disposition, c.disposition) << int{c.genre};
    EXPECT_EQ(d->genreDessin, 0) << "the builder writes the kind";
  }
  TPointeurDessin d;
  AlloueDessinObjet(genres::kPoint, d);
  CorpsDessin<TDessinPoint>(d.get())->x = 12;
  TDrawable* avant = d.get();
  // Asking for a sphere does nothing here: the address and x = 12 stay, and the record held is
  // still the point's. To change the type, a caller must free first.
  AlloueDessinObjet(genres::kSphere, d);
  EXPECT_EQ(d.get(), avant);
  EXPECT_EQ(CorpsDessin<TDessinPoint>(d.get())->x, 12);
  EXPECT_EQ(CorpsDessin<TDessinSphere>(d.get()), nullptr);
  LibereDessinObjet(d);
  EXPECT_FALSE(d);
}

TEST(Dessins, BoundedListsRefuseWhatPassesTheirBound) {
  auto bloc = std::make_unique<THatchStrokes>();
  for (std::size_t i = 0; i < kTraitsHachuresMax; ++i) ASSERT_NE(bloc->traits.ajoute(), nullptr);
  // A full list refuses in two ways: ajoute() returns null and ajoute(value) returns false.
  // Neither changes the count, which stays at 50.
  EXPECT_EQ(bloc->traits.ajoute(), nullptr);
  EXPECT_FALSE(bloc->traits.ajoute(THiddenParts{}));
  EXPECT_EQ(bloc->traits.nombre(), 50u);

  TPointeurDessin d;
  AlloueDessinObjet(genres::kCercle, d);
  TPointsDessin& points = CorpsDessin<TDessinPolyligne>(d.get())->points;
  TPackedPoint p;
  for (std::size_t i = 0; i < kPointsDessinMax; ++i) ASSERT_TRUE(points.ajoute(p));
  EXPECT_FALSE(points.ajoute(p));
  EXPECT_EQ(points.nombre(), 1000u);

  auto sphere = std::make_unique<TSphereHatchPoints>();
  for (std::size_t i = 0; i < kPointsHachuresSphereMax; ++i) ASSERT_TRUE(sphere->points.ajoute(p));
  EXPECT_FALSE(sphere->points.ajoute(p));

  // The free is needed before the polyhedron can be allocated, d being already filled. From here
  // on the points reference above is dangling.
  LibereDessinObjet(d);
  AlloueDessinObjet(genres::kPolyedre, d);
  TDessinFacettes& facettes = *CorpsDessin<TDessinFacettes>(d.get());
  for (std::size_t i = 0; i < kBlocsHachuresMax; ++i) ASSERT_NE(facettes.hachures.ajoute(), nullptr);
  EXPECT_EQ(facettes.hachures.ajoute(), nullptr);
  for (std::size_t i = 0; i < kAretesDessinMax; ++i) ASSERT_NE(facettes.aretes.ajoute(), nullptr);
  EXPECT_EQ(facettes.aretes.ajoute(), nullptr);
}

// A polyhedron with two hatched faces, a disc and a cone with its lateral hatching.
class TableDeDessins : public ::testing::Test {
 protected:
  TableDeDessins() {
    AlloueDessins(table);
    AlloueDessinObjet(genres::kPolyedre, *table->emplacement(20));
    TDessinFacettes& p = *CorpsDessin<TDessinFacettes>(table->dessin(20));
    p.genreDessin = genre_dessin::kFacettes;
    p.aretes.ajoute()->parties.x[0] = 11;
    // ajoute() takes an empty slot and cree() builds the block it owns.
    p.hachures.ajoute()->cree().traits.ajoute()->x[1] = 7;
    // This slot stays empty, so the list counts 3 with a null in the middle, which a copy has to
    // keep in place.
    p.hachures.ajoute();
    p.hachures.ajoute()->cree().traits.ajoute()->y[2] = 8;
    AlloueDessinObjet(genres::kCercle, *table->emplacement(21));
    CorpsDessin<TDessinPolyligne>(table->dessin(21))->hachuresDisque.cree().traits.ajoute();
    AlloueDessinObjet(genres::kCone, *table->emplacement(22));
    CorpsDessin<TDessinRevolution>(table->dessin(22))->hachures[2].cree();
    AlloueDessinObjet(genres::kSphere, *table->emplacement(23));
    CorpsDessin<TDessinSphere>(table->dessin(23))->pointsHachures.cree().points.ajoute(TPackedPoint{0, 5, 6});
    table->zoneFigure = {1, 2, 3, 4};
  }

  TBlocExterne<TDrawableTable> table;
};

TEST_F(TableDeDessins, ACopyOwnsItsHatchBlocks) {
  TBlocExterne<TDrawableTable> copie;
  AlloueDessins(copie);
  // What the destination held goes before the copy.
  AlloueDessinObjet(genres::kPolygone, *copie->emplacement(20));
  CorpsDessin<TDessinFacettes>(copie->dessin(20))->hachures.ajoute()->cree();
  // Object 30 exists only in the destination; its slot must be empty after the copy, as it is in
  // the source.
  AlloueDessinObjet(genres::kPoint, *copie->emplacement(30));
  CopieDessins(*table, *copie);

  EXPECT_EQ(copie->zoneFigure, (TRectangle{1, 2, 3, 4}));
  EXPECT_EQ(copie->dessin(30), nullptr);
  // This reference points into the copy, so it can still be read once the source table is freed
  // below.
  const TDessinFacettes& p = *CorpsDessin<TDessinFacettes>(copie->dessin(20));
  EXPECT_EQ(p.genreDessin, genre_dessin::kFacettes);
  EXPECT_EQ(p.aretes[0].parties.x[0], 11);
  ASSERT_EQ(p.hachures.nombre(), 3u);
  EXPECT_FALSE(p.hachures[1]);
  EXPECT_NE(p.hachures[0].get(), CorpsDessin<TDessinFacettes>(table->dessin(20))->hachures[0].get());

  // Freeing the source leaves the copy whole, and the other way round.
  LibereDessins(table);
  EXPECT_FALSE(table);
  EXPECT_EQ(p.hachures[0]->traits[0].x[1], 7);
  EXPECT_EQ(p.hachures[2]->traits[0].y[2], 8);
  EXPECT_EQ(CorpsDessin<TDessinPolyligne>(copie->dessin(21))->hachuresDisque->traits.nombre(), 1u);
  EXPECT_TRUE(CorpsDessin<TDessinRevolution>(copie->dessin(22))->hachures[2]);
  EXPECT_EQ(CorpsDessin<TDessinSphere>(copie->dessin(23))->pointsHachures->points[0].y, 6);
}

TEST_F(TableDeDessins, CopyingOneDrawableReplacesTheDestination) {
  TPointeurDessin d;
  AlloueDessinObjet(genres::kCylindre, d);
  CorpsDessin<TDessinRevolution>(d.get())->hachures[0].cree();
  // Unlike AlloueDessinObjet, the copy replaces what d holds: the cylinder's record goes and a
  // polyline record takes its place.
  CopieDessinObjet(table->dessin(21), d);
  const TDessinPolyligne* c = CorpsDessin<TDessinPolyligne>(d.get());
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c->hachuresDisque.get(), CorpsDessin<TDessinPolyligne>(table->dessin(21))->hachuresDisque.get());
  // A null source changes nothing.
  CopieDessinObjet(nullptr, d);
  EXPECT_EQ(CorpsDessin<TDessinPolyligne>(d.get()), c);
}

TEST(Dessins, AFigureCopyOwnsItsDrawables) {
  test::FigureDeTest f;
  ASSERT_TRUE(f->tableDessins);
  // Object 6 has been given no drawable, and the lookup returns null rather than creating one.
  EXPECT_EQ(DessinObjet(*f, 6), nullptr);
  AlloueDessinObjet(genres::kCercle, *f->tableDessins->emplacement(14));
  CorpsDessin<TDessinPolyligne>(DessinObjet(*f, 14))->hachuresDisque.cree();
  // Copying the figure duplicates the table, the drawable of object 14 and its disc hatching, so
  // freeing the original's table below leaves them whole.
  auto copie = std::make_unique<TFigure>(*f);
  ASSERT_NE(DessinObjet(*copie, 14), nullptr);
  EXPECT_NE(DessinObjet(*copie, 14), DessinObjet(*f, 14));
  LibereDessins(f->tableDessins);
  EXPECT_TRUE(CorpsDessin<TDessinPolyligne>(DessinObjet(*copie, 14))->hachuresDisque);
  // The reset keeps the drawables.
  ReinitialiseFigure(*copie);
  EXPECT_NE(DessinObjet(*copie, 14), nullptr);
}

}  // namespace
}  // namespace trigonel

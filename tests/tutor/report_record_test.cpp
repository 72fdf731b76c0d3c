/*
 * Checks the rules the report record keeps: how its entry count moves, which entry numbers it
 * accepts, who owns the pictures and what survives emptying. Each test starts from a new report
 * made by the fixture and works on it through the record's functions. Ownership is tested by
 * keeping a picture's handle and asking later whether it still yields any bytes.
 */
#include "framework/pupil_work/report.h"

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/metafile.h"
#include "stand_in_module.h"

namespace {

using namespace velmaris;
using tutor_test::EcritTroisEntrees;

bool Existe(platform::Hmetafile image) { return !platform::CopyMetaFileBits(image).empty(); }

// The caller owns the new picture until FixeImageEntree accepts it; from then on the report
// deletes it.
platform::Hmetafile Image() {
  const platform::Hdc dc = platform::CreateMetaFile();
  platform::Rectangle(dc, 0, 0, 10, 10);
  return platform::CloseMetaFile(dc);
}

class ReportRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    CreeCompteRendu(rapport);
  }
  // Runs after a failed ASSERT too, so the report and its pictures are released either way.
  void TearDown() override { LibereCompteRendu(rapport); }

  std::unique_ptr<TReport> rapport;
};

TEST_F(ReportRecord, ANewReportIsEmptyAndUnlinked) {
  ASSERT_TRUE(rapport);
  EXPECT_EQ(rapport->NbEntrees, 0);
  EXPECT_EQ(rapport->Progression, nullptr);
  EXPECT_EQ(rapport->TailleProgression, 0);
  // Entry numbers start at 1, so the last one is kEntreesMax itself.
  for (int n = 1; n <= kEntreesMax; ++n) {
    const TReportEntry& e = *EntreeCompteRendu(*rapport, n);
    EXPECT_FALSE(e.Image);
    EXPECT_EQ(e.AvecTexte, 0);
    EXPECT_TRUE(e.Titre.empty());
    EXPECT_TRUE(e.Texte.empty());
  }
}

TEST_F(ReportRecord, TheCountFollowsTheHighestEntryWrittenAndShrinksOnlyFromTheTop) {
  EcritTroisEntrees(*rapport);
  EXPECT_EQ(rapport->NbEntrees, 3);

  // A text below the count leaves it; a picture above raises it.
  EXPECT_TRUE(FixeTexteEntree(*rapport, 2, "Titre", 3, "autre"));
  EXPECT_EQ(rapport->NbEntrees, 3);
  EXPECT_EQ(EntreeCompteRendu(*rapport, 2)->Texte, "autre");
  EXPECT_TRUE(FixeImageEntree(*rapport, 7, Image(), 50, 60));
  EXPECT_EQ(rapport->NbEntrees, 7);

  // Erasing the top picture brings the count to the entry below it, even though entries 4 to
  // 6 are empty too.
  EXPECT_TRUE(EffaceImageEntree(*rapport, 7));
  EXPECT_EQ(rapport->NbEntrees, 6);
  EXPECT_EQ(EntreeCompteRendu(*rapport, 7)->Hauteur, 0);
  // Entry 3 keeps its text: erasing its picture keeps the count.
  EXPECT_TRUE(EffaceImageEntree(*rapport, 3));
  EXPECT_EQ(rapport->NbEntrees, 6);
  // Entry 4 lies below the count of 6 and is already empty, yet erasing it lowers the count to 3,
  // one under the erased number, since 5 and 6 hold nothing either.
  EXPECT_TRUE(EffaceImageEntree(*rapport, 4));
  EXPECT_EQ(rapport->NbEntrees, 3);
  // Past the count nothing grows.
  EXPECT_TRUE(EffaceImageEntree(*rapport, 20));
  EXPECT_EQ(rapport->NbEntrees, 3);
}

TEST_F(ReportRecord, EntryNumbersOutsideOneToSixtyAreRefused) {
  EcritTroisEntrees(*rapport);
  // 0 and 61 are the nearest numbers on each side of the valid range.
  for (int n : {0, -1, 61, 255}) {
    SCOPED_TRACE(n);
    const platform::Hmetafile image = Image();
    EXPECT_EQ(EntreeCompteRendu(*rapport, n), nullptr);
    EXPECT_FALSE(FixeImageEntree(*rapport, n, image, 10, 10));
    EXPECT_FALSE(FixeTexteEntree(*rapport, n, "Titre", 4, "texte"));
    EXPECT_FALSE(EffaceImageEntree(*rapport, n));
    EXPECT_EQ(rapport->NbEntrees, 3);
    // The refused picture is still the caller's.
    EXPECT_TRUE(Existe(image));
    platform::DeleteMetaFile(image);
  }
  // The last valid number: the count jumps from 3 to 60 though the entries between stay empty.
  EXPECT_TRUE(FixeTexteEntree(*rapport, 60, "Titre", 4, "fin"));
  EXPECT_EQ(rapport->NbEntrees, 60);
}

TEST_F(ReportRecord, TheReportOwnsItsPictures) {
  const platform::Hmetafile premiere = Image();
  ASSERT_TRUE(FixeImageEntree(*rapport, 1, premiere, 10, 10));
  const platform::Hmetafile seconde = Image();
  ASSERT_TRUE(FixeImageEntree(*rapport, 1, seconde, 20, 30));
  EXPECT_FALSE(Existe(premiere));
  // The height is passed before the width: 20, 30 gives Hauteur 20 and Largeur 30.
  EXPECT_EQ(EntreeCompteRendu(*rapport, 1)->Hauteur, 20);
  EXPECT_EQ(EntreeCompteRendu(*rapport, 1)->Largeur, 30);

  std::unique_ptr<TReport> autre;
  CreeCompteRendu(autre);
  const platform::Hmetafile image = Image();
  FixeImageEntree(*autre, 2, image, 10, 10);
  LibereCompteRendu(autre);
  EXPECT_EQ(autre, nullptr);
  EXPECT_FALSE(Existe(image));
  LibereCompteRendu(autre);  // a second time does nothing
}

TEST_F(ReportRecord, EmptyingKeepsTheLinkToTheProgressRecord) {
  // This array ends with the test body, before TearDown frees the report, so freeing must not read
  // through the link.
  std::uint8_t progression[65] = {};
  rapport->Progression = progression;
  rapport->TailleProgression = sizeof progression;
  EcritTroisEntrees(*rapport);
  // The handle is kept aside because emptying clears the entry's own copy, and the test must still
  // ask whether the picture was deleted.
  const platform::Hmetafile image = EntreeCompteRendu(*rapport, 2)->Image;
  ASSERT_TRUE(Existe(image));

  VideCompteRendu(*rapport);
  EXPECT_EQ(rapport->NbEntrees, 0);
  EXPECT_FALSE(Existe(image));
  EXPECT_FALSE(EntreeCompteRendu(*rapport, 2)->Image);
  EXPECT_EQ(EntreeCompteRendu(*rapport, 2)->AvecTexte, 0);
  EXPECT_TRUE(EntreeCompteRendu(*rapport, 2)->Titre.empty());
  EXPECT_EQ(rapport->Progression, progression);
  EXPECT_EQ(rapport->TailleProgression, 65);
}

}  // namespace

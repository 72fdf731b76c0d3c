// The undo ring shared by all figures. The snapshots are replayed by a stand-in of the text
// execution that reads back the version line, which the writer always writes: each state of
// a figure is told by its version number.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "language/engine_startup.h"
#include "language/figure_files.h"
#include "language/undo_ring.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

std::uint16_t RejeuVersion(TFigure& figure, std::string_view texte, std::uint8_t) {
  if (texte.find("ECHEC") != std::string_view::npos) return 3;
  const std::string_view cle = platform::Ansi<"Numéro de version: ">();
  const std::size_t p = texte.find(cle);
  if (p == std::string_view::npos) return 1;
  figure.versionTexte = static_cast<std::uint8_t>(std::stoi(std::string(texte.substr(p + cle.size(), 3))));
  return 0;
}

int allocationsRefusees = 0;
std::unique_ptr<char[]> AllocationRefusable(std::size_t taille) {
  if (allocationsRefusees > 0) {
    --allocationsRefusees;
    return nullptr;
  }
  return std::make_unique<char[]>(taille);
}

unsigned Version(const TFigure* f, std::size_t k) {
  const std::string_view t = TexteInstantane(f, k);
  const std::string_view cle = platform::Ansi<"Numéro de version: ">();
  const std::size_t p = t.find(cle);
  return p == std::string_view::npos ? 0 : static_cast<unsigned>(std::stoi(std::string(t.substr(p + cle.size(), 3))));
}

class Annulation : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
    InstalleRejeuTexte(RejeuVersion);
    FixeAllocationInstantanes(AllocationRefusable);
    allocationsRefusees = 0;
    std::string vide;
    a = CREEFIGUREVUSANSFENETRE(vide);
    b = CREEFIGUREVUSANSFENETRE(vide);
  }
  void TearDown() override {
    DETRUITFIGUREVU(a);
    DETRUITFIGUREVU(b);
    InstalleRejeuTexte(nullptr);
    FixeAllocationInstantanes(nullptr);
  }
  // A change of the figure to version v, with its snapshot taken first.
  void Change(TFigure* f, unsigned v) {
    ASSERT_TRUE(METAUFRIGO(f, f));
    f->versionTexte = static_cast<std::uint8_t>(v);
  }
  TFigure* a = nullptr;
  TFigure* b = nullptr;
};

TEST_F(Annulation, ChangeUndoRedoAcrossFiguresSharingTheRing) {
  EXPECT_FALSE(AnnuleFigure(*a));  // nothing to undo yet
  EXPECT_EQ(a->annulationPossible, 0);
  Change(a, 2);
  Change(b, 7);
  Change(a, 3);
  struct Etape {
    bool annule;  // else redo
    char figure;
    bool fait;
    unsigned version;
    std::uint8_t annulationPossible;
    std::uint8_t retablissementPossible;
  };
  const Etape etapes[] = {
      {true, 'a', true, 2, 1, 1},
      {true, 'b', true, 1, 0, 1},
      {true, 'a', true, 1, 0, 1},
      {true, 'a', false, 1, 0, 1},  // nothing left to undo: the redo snapshot stays
      {false, 'a', true, 2, 1, 0},
      {false, 'a', false, 2, 1, 0},
      {false, 'b', true, 7, 1, 0},
  };
  int i = 0;
  for (const Etape& e : etapes) {
    SCOPED_TRACE(i++);
    TFigure* f = e.figure == 'a' ? a : b;
    EXPECT_EQ(e.annule ? AnnuleFigure(*f) : AnnuleAnnulation(*f), e.fait);
    EXPECT_EQ(f->versionTexte, e.version);
    EXPECT_EQ(f->annulationPossible, e.annulationPossible);
    EXPECT_EQ(f->retablissementPossible, e.retablissementPossible);
  }
}

TEST_F(Annulation, ANewChangeDropsThePendingRedo) {
  Change(a, 2);
  ASSERT_TRUE(AnnuleFigure(*a));
  EXPECT_EQ(a->retablissementPossible, 1);
  Change(a, 5);
  EXPECT_EQ(a->retablissementPossible, 0);
  EXPECT_FALSE(AnnuleAnnulation(*a));
  EXPECT_EQ(a->versionTexte, 5);
  EXPECT_EQ(CompteInstantanesFigure(a), 1u);
}

TEST_F(Annulation, EvictionAtThirtyEntries) {
  // One figure: its own oldest goes.
  for (unsigned v = 2; v <= 32; ++v) Change(a, v);
  EXPECT_EQ(NombreInstantanes(), 30u);
  EXPECT_EQ(Version(a, 0), 2u);  // the snapshot of version 1 went
  // A holding 10 and B 20: a snapshot of A takes B's oldest.
  OublieInstantanesFigure(a);
  for (unsigned v = 1; v <= 10; ++v) Change(a, v + 1);
  for (unsigned v = 1; v <= 20; ++v) Change(b, v + 1);
  const unsigned plusAncienneB = Version(b, 0);
  Change(a, 50);
  EXPECT_EQ(CompteInstantanesFigure(a), 11u);
  EXPECT_EQ(CompteInstantanesFigure(b), 19u);
  EXPECT_EQ(Version(b, 0), plusAncienneB + 1);
}

TEST_F(Annulation, RoomMadeWhenABlockCannotBeHad) {
  for (unsigned v = 1; v <= 3; ++v) Change(a, v + 1);
  for (unsigned v = 1; v <= 5; ++v) Change(b, v + 1);
  allocationsRefusees = 1;
  Change(a, 9);
  EXPECT_EQ(CompteInstantanesFigure(a), 4u);
  EXPECT_EQ(CompteInstantanesFigure(b), 4u);
  // With B holding none, A's own oldest goes.
  OublieInstantanesFigure(b);
  allocationsRefusees = 1;
  Change(a, 10);
  EXPECT_EQ(CompteInstantanesFigure(a), 4u);
  // With the ring empty and no memory, nothing is stored and undo is not offered.
  OublieInstantanesFigure(a);
  a->annulationPossible = 0;
  allocationsRefusees = 1;
  EXPECT_FALSE(METAUFRIGO(a, a));
  EXPECT_EQ(a->annulationPossible, 0);
}

TEST_F(Annulation, UndoInAFullRingReplaysItsOwnSnapshot) {
  // A holds one entry, the newest; B the 29 others. Storing A's redo snapshot evicts B's
  // oldest, which moves every entry down by one.
  Change(a, 2);
  for (unsigned v = 1; v <= 29; ++v) Change(b, v + 1);
  ASSERT_EQ(NombreInstantanes(), 30u);
  ASSERT_TRUE(AnnuleFigure(*a));
  EXPECT_EQ(a->versionTexte, 1);
  EXPECT_EQ(CompteInstantanesFigure(a), 1u);  // its redo snapshot
  ASSERT_TRUE(AnnuleAnnulation(*a));
  EXPECT_EQ(a->versionTexte, 2);
  EXPECT_EQ(CompteInstantanesFigure(b), 29u);
}

TEST_F(Annulation, UndoAfterAFailedCommand) {
  Change(a, 2);
  // A text that fails leaves the figure as it was and stores nothing.
  EXPECT_EQ(RemplaceFigureParTexte(*a, "Figure\r\nECHEC\r\nFin de la figure"), 3);
  EXPECT_EQ(a->versionTexte, 2);
  EXPECT_EQ(CompteInstantanesFigure(a), 1u);
  ASSERT_TRUE(AnnuleFigure(*a));
  EXPECT_EQ(a->versionTexte, 1);
}

TEST_F(Annulation, ASnapshotThatFailsToReplayLeavesTheFigure) {
  ASSERT_TRUE(StockeInstantaneTexte(*a, "ECHEC"));
  a->versionTexte = 4;
  EXPECT_FALSE(AnnuleFigure(*a));
  EXPECT_EQ(a->versionTexte, 4);
  EXPECT_EQ(a->retablissementPossible, 0);
  EXPECT_EQ(CompteInstantanesFigure(a), 1u);
}

TEST_F(Annulation, RecreationStoresTheFormerFigure) {
  const std::string texte(platform::Ansi<"Figure Orbivale\r\nNuméro de version: 9\r\nFin de la figure">());
  bool accepte = false;
  std::uint16_t ligne = 1;
  RECREEFIGUREDAPRESTEXTE(a, texte.c_str(), accepte, ligne);
  EXPECT_TRUE(accepte);
  EXPECT_EQ(ligne, 0);
  EXPECT_EQ(a->versionTexte, 9);
  ASSERT_TRUE(AnnuleFigure(*a));
  EXPECT_EQ(a->versionTexte, 1);
}

TEST_F(Annulation, DestroyedFigureLeavesNoEntry) {
  Change(a, 2);
  Change(b, 2);
  DETRUITFIGUREVU(a);
  EXPECT_EQ(NombreInstantanes(), 1u);
}

}  // namespace
}  // namespace trigonel

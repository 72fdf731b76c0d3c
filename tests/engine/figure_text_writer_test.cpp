// The figure text writer and the object phrases on figures whose entries are written
// straight into the tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure_fixture.h"
#include "record/construction_catalogue.h"
#include "language/engine_startup.h"
#include "language/figure_text_writer.h"
#include "record/object_entries.h"
#include "language/object_phrases.h"
#include "language/text_execution.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

using platform::Ansi;
namespace c = constructions;

// Objects go into the tables through `Ajoute`, without any phrase being read, so a failure points
// to the writing side. Tests that need a second figure build their own `FigureDeTest`.
class Ecrivain : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
  }
  // EXPECT is used because an ASSERT cannot leave a function that returns a value. Full mode is
  // restored before returning, so a snapshot request does not affect later direct calls to the
  // writer.
  std::string Texte(bool complet = true) {
    FixeModeTexteComplet(complet);
    std::string t;
    EXPECT_TRUE(EcritTexteFigure(*f, t));
    FixeModeTexteComplet(true);
    return t;
  }
  // A user object with the given state, style and unit.
  TNumeroObjet Objet(std::uint8_t genre, std::uint8_t code, std::string_view nom, std::initializer_list<Reel6> v = {},
                     std::initializer_list<TNumeroObjet> p = {}) {
    // `v` holds the object's own values and `p` the numbers of its parents; both may be empty. A
    // style or a state is set afterwards on the entry, using the returned number.
    return f.Ajoute(genre, code, nom, v, p);
  }
  // Being a member, the figure is constructed before `SetUp` runs, hence before the reset and the
  // engine start of the same test.
  test::FigureDeTest f;
};

// Only the opening of the text, compared as a prefix. It goes through `Ansi` because the writer
// produces single-byte accented letters, not UTF-8.
const std::string kDebut(Ansi<"Figure Orbivale\r\nNuméro de version: 1\r\n\r\n"
                                 "Uxyz par rapport à la petite dimension de la fenêtre: 0.1\r\n"
                                 "Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">());

// Three CR LF in a row would make two empty lines, which must not occur anywhere in the text. The
// last line carries no line end, so nothing follows "figure".
TEST_F(Ecrivain, EmptyFigureEndsWithAnEmptyLineAndTheEnd) {
  const std::string t = Texte();
  EXPECT_TRUE(t.starts_with(kDebut)) << t;
  EXPECT_TRUE(t.ends_with("\r\n\r\nFin de la figure")) << t;
  EXPECT_EQ(t.find("\r\n\r\n\r\n"), std::string::npos);
  EXPECT_FALSE(t.ends_with("\r\n"));
}

TEST_F(Ecrivain, ViewLinesFollowTheirThresholds) {
  struct Cas {
    Reel6 x;
    bool ecrite;
  };
  // The threshold lies somewhere between the two values: at 0.505 the position line is left out,
  // at 0.52 it is written. Comparing the search result with `ecrite` checks absence as strictly as
  // presence.
  for (const Cas& k : {Cas{0.505, false}, Cas{0.52, true}}) {
    f->vue.positionOrigineX = k.x;
    EXPECT_EQ(Texte().find(Ansi<"Paramètres de position de Rxyz">()) != std::string::npos, k.ecrite) << k.x;
  }
}

TEST_F(Ecrivain, FreePointInSpaceGivesItsParameters) {
  // The expected fragment stops after the third value, so the test says nothing about how the
  // fourth, 0.1, is treated.
  const TNumeroObjet a = Objet(genres::kPoint, c::kPointLibreEspace, "A", {1, 2, 3, 0.1});
  f->EntreesObjets[a].style.mot = 0x0400;  // a normal mark, no colour
  const std::string t = Texte();
  EXPECT_NE(t.find(Ansi<"\r\n\r\nA point libre dans l'espace\r\n   Objet libre A, paramètres: 1, 2, 3">()),
            std::string::npos)
      << t;
}

TEST_F(Ecrivain, ObjectLinesOfHandBuiltObjects) {
  const TNumeroObjet a = Objet(genres::kPoint, c::kPointLibreEspace, "A", {0, 0, 0, 0.1});
  const TNumeroObjet b = Objet(genres::kPoint, c::kPointLibreEspace, "B", {1, 0, 0, 0.1});
  // The segment and the line have no name of their own, so their phrases are formed from the
  // parents' names: brackets for the segment, parentheses for the line.
  const TNumeroObjet s = Objet(genres::kSegment, c::kSegment, "", {}, {a, b});
  const TNumeroObjet d = Objet(genres::kDroite, c::kDroiteDeuxPoints, "", {}, {a, b});
  // Parent 11 is the built-in plane that the phrase names oxy. The two zeros hold places for
  // parents this construction does not use, and must be kept so that A and B land in the right
  // slots.
  const TNumeroObjet cercle = Objet(genres::kCercle, c::kCerclePlanCentrePoint, "C", {}, {11, 0, 0, a, b});
  const TNumeroObjet m = Objet(genres::kPoint, c::kIntersectionDroiteCercle, "M", {}, {a, b, cercle});
  // M and N have the same parents and differ only by this flag, which makes them the two
  // intersections of one line and circle. For M it gives the slot "1"; in analysis that slot goes,
  // and either point yields "MN".
  ModifieEtatObjet(etat::kVariante, true, f->EntreesObjets[m]);
  const TNumeroObjet n = Objet(genres::kPoint, c::kIntersectionDroiteCercle, "N", {}, {a, b, cercle});

  EXPECT_EQ(CreneauxPhraseObjet(*f, s, false, false), (std::vector<std::string>{"[AB]"}));
  EXPECT_EQ(EcritPhraseObjet(*f, s), "Segment [AB]");
  EXPECT_EQ(EcritPhraseObjet(*f, d), "Droite (AB)");
  EXPECT_EQ(CreneauxPhraseObjet(*f, m, false, false), (std::vector<std::string>{"1", "(AB)", "C", "M"}));
  // Analysis: no solution slot, the line as two names, both solutions in the last slot.
  EXPECT_EQ(CreneauxPhraseObjet(*f, m, false, true), (std::vector<std::string>{"AB", "C", "MN"}));
  EXPECT_EQ(CreneauxPhraseObjet(*f, n, false, true), (std::vector<std::string>{"AB", "C", "MN"}));
  EXPECT_EQ(EcritPhraseObjet(*f, cercle), Ansi<"C cercle de centre A passant par B dans le plan oxy">())
      << EcritPhraseObjet(*f, cercle);
}

TEST_F(Ecrivain, BuiltInReminders) {
  // The vectors follow the order of the plane's name: ozx gives k, then i.
  EXPECT_EQ(PhraseObjetSansAttributs(*f, 13), Ansi<"\\ozx\\ plan muni du repère (\\o\\,\\vec(k)\\,\\vec(i)\\)">());
  EXPECT_EQ(PhraseObjetSansAttributs(*f, 1), Ansi<"\\Rxyz;s:Rxyz\\ repère orthonormal direct">());
}

TEST_F(Ecrivain, ReminderMarksOfInvalidBlockedFreePoint) {
  const TNumeroObjet a = Objet(genres::kPoint, c::kPointLibreEspace, "A", {0, 0, 0, 0.1});
  // Each state has its own mark: the invalid entry puts "xx " in front, the blocked one puts "
  // (*)" at the end. The form without attributes drops both, and the flag set last also shortens
  // "point libre" to "point", giving less away.
  f->EntreesObjets[a].nonvalide = 1;
  ModifieEtatObjet(etat::kBloque, true, f->EntreesObjets[a]);
  const std::string p = PhraseObjet(*f, a);
  EXPECT_TRUE(p.starts_with("xx \\A;s:A\\ point libre")) << p;
  EXPECT_TRUE(p.ends_with(" (*)")) << p;
  ModifieEtatObjet(etat::kProtegeRappelLimite, true, f->EntreesObjets[a]);
  EXPECT_EQ(PhraseObjetSansAttributs(*f, a), "\\A;s:A\\ point");
}

TEST_F(Ecrivain, LongRemindersFoldOutsideParenthesesAndDeclarations) {
  // The first part takes 8 + 60 = 68 characters, so the blank before the parenthesis is at index
  // 68. The seven blanks inside the parentheses must not be chosen, although they come later in
  // the line.
  std::string p = "\\A;s:A\\ " + std::string(60, 'x') + " (a b c d e f g h) " + std::string(30, 'y') + " fin";
  PlieRappel(p);
  const std::size_t pli = p.find("\r ");
  // The fold inserts a carriage return in front of the blank and keeps the blank, hence the search
  // for both characters. The second search makes sure that one fold was enough.
  ASSERT_NE(pli, std::string::npos) << p;
  // The fold is at the last blank before the parenthesis, never inside it.
  EXPECT_EQ(p.substr(pli, 3), "\r (");
  EXPECT_EQ(p.find("\r ", pli + 1), std::string::npos);
}

TEST_F(Ecrivain, FullAndSnapshotModesDifferOnlyInPlaceOfDisplaysAndCommands) {
  const TNumeroObjet a = Objet(genres::kPoint, c::kPointLibreEspace, "A", {0, 0, 0, 0.1});
  // The command is created between the two points because its place in the table is what the modes
  // treat differently. Its style word holds the key, shown as "touche v".
  const TNumeroObjet k = Objet(genres::kCommande, c::kVueMemorisee, "V", {0.1, 0.2, 0.3});
  f->EntreesObjets[k].style.mot = 'v';
  const TNumeroObjet b = Objet(genres::kPoint, c::kPointLibreEspace, "B", {1, 0, 0, 0.1});
  (void)a;
  (void)b;
  const std::string complet = Texte(true);
  const std::string instantane = Texte(false);
  EXPECT_NE(complet, instantane);
  const std::string ligneV(Ansi<"\r\nV (touche v) vue mémorisée">());
  // Snapshot: between A and B; full: in the commands section after both.
  EXPECT_LT(instantane.find(ligneV), instantane.find(Ansi<"B point libre">()));
  EXPECT_GT(complet.find(ligneV), complet.find(Ansi<"B point libre">()));
  EXPECT_NE(complet.find("\r\n   Param\xE8tres pour V: 0.1 0.2 0.3"), std::string::npos) << complet;
  // Equal sizes show that the lines are moved, with nothing added or lost between the modes.
  EXPECT_EQ(complet.size(), instantane.size()) << complet << "\n----\n" << instantane;
}

TEST_F(Ecrivain, TraceSelectionSpreadsOverContinuationLines) {
  // P0 to P9 with their separators take 38 characters, and each later name adds 5: P13 brings the
  // list to 58, P14 to 63. The line therefore ends with P14, and its last separator is at 58,
  // within the 60 allowed.
  for (int i = 0; i < 30; ++i) {
    const TNumeroObjet p = Objet(genres::kPoint, c::kPointLibreEspace, "P" + std::to_string(i), {0, 0, 0, 0.1});
    f->selectionTrace.set(p);
  }
  const std::string t = Texte();
  const std::size_t premiere = t.find(Ansi<"\r\nSélection pour trace: P0, P1">());
  ASSERT_NE(premiere, std::string::npos);
  const std::size_t suite = t.find(Ansi<"\r\nSuite de la sélection pour trace: ">());
  ASSERT_NE(suite, std::string::npos);
  const std::string ligne = t.substr(premiere + 2, t.find("\r\n", premiere + 2) - premiere - 2);
  const std::string liste = ligne.substr(ligne.find(": ") + 2);
  EXPECT_GT(liste.size(), 60u);
  // The name that passed 60 characters ends the line.
  EXPECT_LE(liste.rfind(", "), 60u);
}

TEST_F(Ecrivain, ATextThatWouldBeCutIsRefusedWithOneBox) {
  struct Cas {
    const char* quoi;
    bool commentaire;
    int points;
  };
  // The comment alone has 60000 characters, and the other lines of the text come on top. In the
  // second case the names P0 to P79 take 230 characters, and their 79 separators carry the list
  // past 255.
  const Cas cas[] = {
      {"comment past 60000 characters", true, 1},
      {"a drawing command whose list passes 255 characters", false, 80},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    // Without this reset the second case would also count the box of the first.
    platform::headless::Reset();
    test::FigureDeTest g;
    std::vector<TNumeroObjet> points;
    for (int i = 0; i < k.points; ++i)
      points.push_back(g.Ajoute(genres::kPoint, c::kPointLibreEspace, "P" + std::to_string(i), {0, 0, 0, 0.1}));
    if (k.points > 1) {
      const TNumeroObjet bloc = g.Ajoute(genres::kCommande, c::kDessinEnBloc, "D");
      TObjectEntry& e = g->EntreesObjets[bloc];
      e.nbParents = static_cast<std::uint8_t>(points.size());
      // The start index has to be taken before the loop below, which advances `dernierParent`. The
      // parents of an object form one unbroken run in the shared table, described by this index
      // and the count. They are written by hand because `Ajoute` takes a fixed list.
      e.indiceParents = static_cast<std::uint16_t>(g->dernierParent + 1);
      for (TNumeroObjet p : points) g->ParentsObjets[++g->dernierParent] = p;
      e.style.mot = 'd';
    }
    if (k.commentaire) g->commentaire = std::string(60000, 'c');
    // Filled beforehand, as is the first character of the buffer below, so that the test can tell
    // an output emptied by the refusal from one never touched.
    std::string t = "avant";
    EXPECT_FALSE(EcritTexteFigure(*g, t));
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(platform::headless::MessageBoxes().size(), 1u);
    TTexteFigure tampon;
    tampon[0] = 'x';
    EXPECT_FALSE(REMPLITTEXTEFIGURE(&*g, tampon));
    EXPECT_EQ(tampon[0], '\0');
  }
}

TEST_F(Ecrivain, TextOfExactlyTheLimitIsWritten) {
  std::string t;
  ASSERT_TRUE(EcritTexteFigure(*f, t));
  // The size without a comment plus the heading and its line ends, 15 characters, is the fixed
  // part. A comment of the limit less that part fills the text exactly, and one more character
  // must be refused.
  const std::size_t fixe = t.size() + std::string("\r\nCommentaire\r\n").size();
  f->commentaire = std::string(kTexteFigureMax - fixe, 'c');
  ASSERT_TRUE(EcritTexteFigure(*f, t));
  EXPECT_EQ(t.size(), kTexteFigureMax);
  f->commentaire->push_back('c');
  EXPECT_FALSE(EcritTexteFigure(*f, t, false));
}

TEST_F(Ecrivain, SavedFileHoldsTheTextAndItsZero) {
  const std::string nom = ::testing::TempDir() + "writer_save.ofg";
  ASSERT_EQ(SAUVECONSTRUCTION(nom, &*f), 0);
  std::string attendu;
  ASSERT_TRUE(EcritTexteFigure(*f, attendu));
  std::FILE* fichier = std::fopen(nom.c_str(), "rb");
  ASSERT_NE(fichier, nullptr);
  // The buffer is larger than the expected file, so extra bytes after the zero would be read and
  // would fail the comparison. It is then cut to the number of bytes actually read.
  std::string lu(70000, '\0');
  lu.resize(std::fread(lu.data(), 1, lu.size(), fichier));
  std::fclose(fichier);
  EXPECT_EQ(lu, attendu + '\0');
  // A text that cannot be written leaves the old file as it was.
  f->commentaire = std::string(60001, 'c');
  // A refused text gives 1, against 0 for a successful save. The refusal must come before the
  // existing file is emptied, so that the previous save survives.
  EXPECT_EQ(SAUVECONSTRUCTION(nom, &*f), 1);
  fichier = std::fopen(nom.c_str(), "rb");
  std::string encore(70000, '\0');
  encore.resize(std::fread(encore.data(), 1, encore.size(), fichier));
  std::fclose(fichier);
  EXPECT_EQ(encore, lu);
  std::remove(nom.c_str());
}

TEST_F(Ecrivain, ForbiddenOptionsAreWrittenByTheirOptionNumbers) {
  std::string t = "avant";
  // With nothing forbidden the call returns false and leaves the string alone; otherwise it
  // replaces the content, as "avant" is gone from the second result.
  EXPECT_FALSE(REMPLITTEXTEOPTIONSINTERDITES(&*f, t));
  EXPECT_EQ(t, "avant");
  // "&Annuler" is the 6th item of "&Editer", the 6th popup.
  f->optionsAutorisees.reset(141);
  EXPECT_TRUE(REMPLITTEXTEOPTIONSINTERDITES(&*f, t));
  EXPECT_EQ(t, "\r\n\r\nOptions interdites: 6-6");  // CR LF, then each line after its own
}

TEST_F(Ecrivain, DrawLinesOfStyles) {
  const TNumeroObjet a = Objet(genres::kPoint, c::kPointLibreEspace, "A", {0, 0, 0, 0.1});
  // One word combines the colour (4 is red), the flags for the name's place and the mark bits,
  // where 0x0600 reads as a thick mark. The line for a user object is indented by three blanks,
  // the one for built-in ox is not.
  f->EntreesObjets[a].style.mot = 4 | style::kNomAuDessus | style::kNomADroite | 0x0600;
  EXPECT_EQ(LigneDessin(*f, a), Ansi<"\r\n   Dessin de A: rouge, nom au-dessus, nom à droite, marque épaisse">());
  // Red is the axes' own colour: nothing to say about ox.
  f->EntreesObjets[8].style.mot = 4;
  EXPECT_EQ(LigneDessin(*f, 8), "");
  // The colour still matches the default, so only the hidden state is named.
  f->EntreesObjets[8].style.mot = 4 | style::kNonDessine;
  EXPECT_EQ(LigneDessin(*f, 8), Ansi<"\r\nDessin de ox: non dessiné">());
}

// Lines that once came back unreadable from the writer: each is executed, written, and the
// written line must be the given one and read back.
TEST_F(Ecrivain, ObjectLinesReadFromTextsWriteBackReadably) {
  struct Cas {
    const char* source;
    const char* ecrite;
  };
  // The semicolon of an interval is read but written as a comma. The literals are split after \xE9
  // because the following "e" is a hexadecimal digit and would be taken into the escape.
  const Cas cas[] = {
      {"n entier libre de [-3;7]", "n entier libre de [-3,7]"},
      {"x r\xE9" "el libre de [0;1]", "x r\xE9" "el libre de [0,1]"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.source);
    platform::headless::Reset();
    test::FigureDeTest g;
    ASSERT_EQ(ExecuteTexteFigure(*g, k.source, 1), 0);
    std::string t;
    ASSERT_TRUE(EcritTexteFigure(*g, t));
    EXPECT_NE(t.find(std::string("\r\n") + k.ecrite + "\r\n"), std::string::npos) << t;
    // The whole written text goes into a separate figure, so no object left from the first reading
    // can help it succeed.
    test::FigureDeTest relue;
    EXPECT_EQ(ExecuteTexteFigure(*relue, t, 1), 0) << t;
    EXPECT_TRUE(platform::headless::MessageBoxes().empty());
  }
}

}  // namespace
}  // namespace trigonel

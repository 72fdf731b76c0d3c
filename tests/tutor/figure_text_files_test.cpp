/*
 * Each test works in a folder of its own: Ecrit and Contenu put bytes on disk and read them back
 * with plain streams, and the results are compared with what LitFichierTexte and EcritFichierTexte
 * report. The free-space and write functions can be replaced through common::FixeSystemeFichiers.
 * That replacement is held outside the fixture, so it has to be undone by passing an empty value.
 */
#include "framework/editors/figure_text_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "common/files.h"

namespace {

namespace fs = std::filesystem;
using velmaris::EcritFichierTexte;
using velmaris::LectureTexte;
using velmaris::LitFichierTexte;

std::string Contenu(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Ecrit(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class TextFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep parallel runs apart; remains of an earlier run under
    // the same name are removed before the folder is made.
    dossier_ = fs::temp_directory_path() /
               ("text_files_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
    cible_ = dossier_ / "cube.ofg";
  }
  void TearDown() override {
    // Done here too, so that a test that stops early does not leave its replaced functions to the
    // next one.
    common::FixeSystemeFichiers({});
    fs::remove_all(dossier_);
  }
  fs::path dossier_, cible_;
};

// A line of n characters, CR LF included.
std::string Texte(std::size_t n) {
  std::string t;
  while (t.size() + 2 < n) t.push_back(static_cast<char>('a' + t.size() % 26));
  // n must be at least 2: n - 2 is unsigned and would wrap to a huge size.
  t.resize(n - 2, 'x');
  return t + "\r\n";
}

TEST_F(TextFiles, SizeLimitIsSixtyThousandBytes) {
  // The limit counts bytes on disk, CR LF included: 59998 letters and the line end are still read,
  // one letter more is refused and gives no partial text.
  Ecrit(cible_, Texte(60000));
  const auto entier = LitFichierTexte(cible_.string());
  EXPECT_EQ(entier.etat, LectureTexte::Lu);
  EXPECT_EQ(entier.texte, Texte(60000));
  Ecrit(cible_, Texte(60001));
  const auto refuse = LitFichierTexte(cible_.string());
  EXPECT_EQ(refuse.etat, LectureTexte::TropGrand);
  EXPECT_TRUE(refuse.texte.empty());
  EXPECT_EQ(LitFichierTexte((dossier_ / "absent.ofg").string()).etat, LectureTexte::Illisible);
}

TEST_F(TextFiles, ReadOnlyFileIsRead) {
  Ecrit(cible_, "Cube ABCDEFGH\r\n");
  // Opening the file for writing as well would fail here for an ordinary user. Removal in TearDown
  // still works, as it depends on the folder's permissions.
  fs::permissions(cible_, fs::perms::owner_read);
  const auto lu = LitFichierTexte(cible_.string());
  EXPECT_EQ(lu.etat, LectureTexte::Lu);
  EXPECT_EQ(lu.texte, "Cube ABCDEFGH\r\n");
}

// A zero byte drops the rest of its 4096-byte chunk and nothing beyond it.
TEST_F(TextFiles, ZeroByteDropsTheRestOfItsChunk) {
  const std::string debut(4000, 'a');
  const std::string suite(4096, 'b');
  // Strings holding a zero are built with an explicit length, since a plain literal would stop at
  // it. In the third case 4000 + 1 + 95 fills the first chunk exactly, so the c's go and the 4096
  // b's stay. In the last, the zero at offset 0 takes the 4095 q's with it, and R, at offset 4096,
  // begins the next chunk.
  const struct {
    std::string octets;
    std::string texte;
  } cases[] = {
      {std::string("AB\0CD", 5), "AB"},
      {std::string("fin\r\n\0", 6), "fin\r\n"},  // the engine's own writer's final zero
      {debut + std::string(1, '\0') + std::string(95, 'c') + suite, debut + suite},
      {std::string(4096, 'a') + std::string("\0z", 2), std::string(4096, 'a')},
      {std::string(1, '\0') + std::string(4095, 'q') + "R", "R"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(velmaris::TexteDesOctets(c.octets), c.texte);
    Ecrit(cible_, c.octets);
    EXPECT_EQ(LitFichierTexte(cible_.string()).texte, c.texte);
  }
}

TEST_F(TextFiles, SelectionEndsWithCrLf) {
  const struct {
    // Only a full CR LF at the end counts as a line end: a lone CR is kept and still gets both
    // characters after it, and an empty selection becomes one empty line.
    std::string selection, ecrit;
  } cases[] = {
      {"A point libre", "A point libre\r\n"},
      {"A point libre\r\n", "A point libre\r\n"},
      {"a\r\nb", "a\r\nb\r\n"},
      {"x\ry", "x\ry\r\n"},
      {"fin\r", "fin\r\r\n"},
      {"", "\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(velmaris::TexteSelectionAEcrire(c.selection), c.ecrit);
}

// The whole text is written exactly: CR LF kept, no final zero; it reads back the same.
TEST_F(TextFiles, WritesExactlyTheText) {
  // The last line has no CR LF on purpose, so an added one would show.
  const std::string texte = "Cube ABCDEFGH\r\nI milieu de [AB]\r\n\r\nfin";
  EXPECT_EQ(EcritFichierTexte(cible_.string(), texte, false), velmaris::kTexteEcrit);
  EXPECT_EQ(Contenu(cible_), texte);
  EXPECT_EQ(LitFichierTexte(cible_.string()).texte, texte);
}

std::optional<std::uint64_t> DixOctets(const std::string&) { return 10; }
ssize_t EcritEnPanne(int, const void*, std::size_t) {
  errno = EIO;
  return -1;
}

// Room: free space plus the replaced file's size against the text's size. A failure keeps
// the old file whole and leaves no temporary file.
TEST_F(TextFiles, FreeSpaceRuleAndFailuresKeepOldFile) {
  // With 10 bytes free, a text of 10 fits and one of 11 does not. Replacing a 5-byte file raises
  // the room to 15: 15 characters pass, 16 fail, and the same 15 fail when replacement is not
  // asked for. A null member leaves the ordinary function in use.
  const struct {
    common::SystemeFichiers systeme;
    std::string ancien;
    bool remplace;
    std::string texte;
    int resultat;
  } cases[] = {
      {{DixOctets, nullptr}, "", false, "0123456789", velmaris::kTexteEcrit},
      {{DixOctets, nullptr}, "", false, "0123456789A", velmaris::kPlaceInsuffisanteTexte},
      {{DixOctets, nullptr}, "12345", true, "012345678901234", velmaris::kTexteEcrit},
      {{DixOctets, nullptr}, "12345", false, "012345678901234", velmaris::kPlaceInsuffisanteTexte},
      {{DixOctets, nullptr}, "12345", true, "0123456789012345", velmaris::kPlaceInsuffisanteTexte},
      {{nullptr, EcritEnPanne}, "ancien", true, "nouveau", velmaris::kErreurEcritureTexte},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texte);
    fs::remove(cible_);
    if (!c.ancien.empty()) Ecrit(cible_, c.ancien);
    common::FixeSystemeFichiers(c.systeme);
    EXPECT_EQ(EcritFichierTexte(cible_.string(), c.texte, c.remplace), c.resultat);
    common::FixeSystemeFichiers({});
    if (c.resultat == velmaris::kTexteEcrit) {
      EXPECT_EQ(Contenu(cible_), c.texte);
    } else if (!c.ancien.empty()) {
      EXPECT_EQ(Contenu(cible_), c.ancien);
    }
    // The condition groups as (no old file and a failure) ? 0 : 1. Otherwise just the target
    // remains, so a leftover temporary file would make the count 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier_), {}), c.ancien.empty() &&
                                                                       c.resultat != 0 ? 0 : 1);
  }
}

}  // namespace

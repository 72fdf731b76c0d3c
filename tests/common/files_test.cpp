/*
 * Exercises file naming, writing and inspection against real files in the temporary directory. The
 * writing tests call the production code through one fixture, then read the bytes back and count
 * the folder's entries, so a leftover temporary file shows up. Disk failures are simulated by
 * installing replacement functions with FixeSystemeFichiers; that setting is shared by the process
 * and has to be put back after each test. Message boxes are read from the headless platform, which
 * each fixture resets first.
 */
#include "common/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/headless.h"

namespace {

namespace fs = std::filesystem;

// The name runs from the last slash, backslash or colon to the first dot after it, so
// "cube.tar.ofg" gives "cube" and the dot in "figures.v2" does not count. In the last two rows the
// 80-character cut decides: 79 characters and the backslash use it all up and leave no name, while
// 70 characters leave "/LONGNOM.O", which still holds the whole name.
TEST(NomFichierSansChemin, Table) {
  const struct {
    std::string chemin;
    const char* nom;
  } cases[] = {
      {"C:\\FIGURES\\CUBE.OFG", "CUBE"},
      {"CUBE.OFG", "CUBE"},
      {"A:CUBE", "CUBE"},
      {"/home/eleve/figures/cube.ofg", "cube"},
      {"figures.v2\\cube", "cube"},
      {"figures/cube.tar.ofg", "cube"},
      {"C:\\FIGURES\\", ""},
      {"", ""},
      // The path is cut to 80 characters first.
      {std::string(79, 'x') + "\\LONG.OFG", ""},
      {std::string(70, 'x') + "/LONGNOM.OFG", "LONGNOM"},
  };
  for (const auto& c : cases) EXPECT_EQ(common::NomFichierSansChemin(c.chemin), c.nom) << c.chemin;
}

// Binary mode keeps line ends and zero bytes as they are on disk. A file that cannot be opened
// reads as an empty string.
std::string Contenu(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and the
// next step sees all the bytes.
void Ecrit(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class FigureFile : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    // Process id and test name make the folder unique, so test programs running side by side do
    // not disturb each other.
    dossier_ = fs::temp_directory_path() /
               ("figure_file_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
    cible_ = dossier_ / "cube.ofg";
  }
  void TearDown() override {
    common::FixeSystemeFichiers({});
    // A test may have taken away write permission on the folder, and without it the entries could
    // not be deleted.
    fs::permissions(dossier_, fs::perms::owner_all);
    fs::remove_all(dossier_);
  }
  // Nothing but the given files is left in the folder (no temporary file).
  std::size_t Fichiers() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dossier_), {}));
  }
  // Takes the target from cible_ at the time of the call, so a test can point cible_ elsewhere
  // first.
  int Sauve(std::string_view text) { return common::EcritFichierFigure(cible_.string(), text); }

  fs::path dossier_;
  fs::path cible_;
};

TEST_F(FigureFile, WritesTextAndZeroByte) {
  EXPECT_EQ(Sauve("Figure Orbivale\r\nFin de la figure"), common::kFigureEcrite);
  EXPECT_EQ(Contenu(cible_), std::string("Figure Orbivale\r\nFin de la figure") + '\0');
  EXPECT_TRUE(common::FichierExiste(cible_.string()));
  EXPECT_EQ(Fichiers(), 1u);
}

TEST_F(FigureFile, ReplacesOldFileAndKeepsItsPermissions) {
  Ecrit(cible_, "ancien texte bien plus long que le nouveau");
  fs::permissions(cible_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Sauve("neuf"), common::kFigureEcrite);
  EXPECT_EQ(Contenu(cible_), std::string("neuf") + '\0');
  EXPECT_EQ(fs::status(cible_).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Fichiers(), 1u);
}

// The explicit length 11 (5 + 1 + 5) keeps the inner zero byte in the view; a plain literal would
// already end at "avant". In the second write 5 of the 60005 characters are dropped, and the
// closing zero byte comes on top of the 60000.
TEST_F(FigureFile, StopsAtZeroByteAndAt60000Characters) {
  EXPECT_EQ(Sauve(std::string_view("avant\0apres", 11)), common::kFigureEcrite);
  EXPECT_EQ(Contenu(cible_), std::string("avant") + '\0');
  EXPECT_EQ(Sauve(std::string(60005, 'x')), common::kFigureEcrite);
  EXPECT_EQ(Contenu(cible_), std::string(60000, 'x') + '\0');
}

// Replacing the link itself would leave the real file with its old text, so both the link and the
// file behind it are checked.
TEST_F(FigureFile, LinkedTargetIsReplacedBehindTheLink) {
  const fs::path vraie = dossier_ / "vraie.ofg";
  Ecrit(vraie, "ancien");
  fs::create_symlink(vraie, cible_);
  EXPECT_EQ(Sauve("neuf"), common::kFigureEcrite);
  EXPECT_TRUE(fs::is_symlink(cible_));
  EXPECT_EQ(Contenu(vraie), std::string("neuf") + '\0');
}

TEST_F(FigureFile, MissingFolderIsAWriteError) {
  cible_ = dossier_ / "absent" / "cube.ofg";
  EXPECT_EQ(Sauve("texte"), common::kErreurEcriture);
  EXPECT_EQ(common::EcritFichierFigure("", "texte"), common::kErreurEcriture);
}

TEST_F(FigureFile, UnwritableFolderKeepsOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  Ecrit(cible_, "ancien");
  // Read and execute still let the old file be found and read, but no entry can be created or
  // renamed in the folder.
  fs::permissions(dossier_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(Sauve("neuf"), common::kErreurEcriture);
  EXPECT_EQ(Contenu(cible_), "ancien");
}

// A directory that is not empty cannot be replaced by a file. The single entry counted at the end
// is that directory itself.
TEST_F(FigureFile, TargetThatCannotBeReplacedStaysAsItWas) {
  fs::create_directory(cible_);
  Ecrit(cible_ / "dedans", "x");
  EXPECT_EQ(Sauve("neuf"), common::kErreurEcriture);
  EXPECT_TRUE(fs::is_directory(cible_));
  EXPECT_EQ(Contenu(cible_ / "dedans"), "x");
  EXPECT_EQ(Fichiers(), 1u);
}

// Simulated systems: each case leaves the old file exactly as it was, without a temporary file.
ssize_t EcritEnPanne(int, const void*, std::size_t) {
  errno = EIO;
  return -1;
}
// Accepts 10 bytes in total over successive calls, then fails as a full disk. For a text of 34
// characters the first call writes 10 and returns that short count, and the error appears only
// when the caller comes back for the rest. The total is reset on failure, so the next use starts
// with an empty disk again.
ssize_t EcritJusquAuDisquePlein(int fd, const void* data, std::size_t size) {
  static std::size_t total = 0;
  if (total >= 10) {
    total = 0;
    errno = ENOSPC;
    return -1;
  }
  const std::size_t part = std::min<std::size_t>(size, 10 - total);
  total += part;
  return ::write(fd, data, part);
}
std::optional<std::uint64_t> PresqueRien(const std::string&) { return 4; }
std::optional<std::uint64_t> Inconnue(const std::string&) { return std::nullopt; }

TEST_F(FigureFile, FailuresKeepOldFile) {
  const struct {
    common::SystemeFichiers systeme;
    int resultat;
  } cases[] = {
      {{nullptr, EcritEnPanne}, common::kErreurEcriture},
      {{nullptr, EcritJusquAuDisquePlein}, common::kPlaceInsuffisante},
      {{PresqueRien, nullptr}, common::kPlaceInsuffisante},
  };
  for (const auto& c : cases) {
    // Written with a plain stream, so the failing functions installed by the previous case do not
    // affect it.
    Ecrit(cible_, "ancien");
    common::FixeSystemeFichiers(c.systeme);
    EXPECT_EQ(Sauve("un texte de plus de dix caracteres"), c.resultat);
    EXPECT_EQ(Contenu(cible_), "ancien");
    EXPECT_EQ(Fichiers(), 1u);
  }
  // Only the disk that filled up during the write is reported by a box, with a title; its text
  // is the code of the deletion of the partial file (0: deleted).
  const auto& boxes = platform::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_FALSE(boxes[0].title.empty());
  EXPECT_EQ(boxes[0].text, "0");
}

// The limit is inclusive: 3 characters and the zero byte need 4, just what is reported free. When
// the free space is unknown, the write goes ahead instead of being refused.
TEST_F(FigureFile, RoomExactlyEnoughOrUnknown) {
  common::FixeSystemeFichiers({PresqueRien, nullptr});
  EXPECT_EQ(Sauve("abc"), common::kFigureEcrite);  // 3 characters and the zero byte
  common::FixeSystemeFichiers({Inconnue, nullptr});
  EXPECT_EQ(Sauve("abcdef"), common::kFigureEcrite);
}

// The copy holds the bytes the target had before each successful write, and only those.
TEST_F(FigureFile, SafeWriteKeepsThePreviousFileAsACopy) {
  const fs::path copie = dossier_ / "cube.ofg.bak";
  // Hides the free function of the same name inside this test. Unlike that one it goes through the
  // production code, with ".bak" as the suffix of the copy.
  auto Ecrit = [&](std::string_view contenu) {
    return common::EcritFichierSur(cible_.string(), contenu, ".bak").resultat;
  };
  EXPECT_EQ(Ecrit("premier"), common::kFigureEcrite);
  // There was no earlier file, so there is nothing to copy.
  EXPECT_FALSE(fs::exists(copie));
  EXPECT_EQ(Ecrit("second"), common::kFigureEcrite);
  // The exact comparison also shows that this function adds no zero byte, unlike
  // EcritFichierFigure.
  EXPECT_EQ(Contenu(cible_), "second");
  EXPECT_EQ(Contenu(copie), "premier");
  EXPECT_EQ(Ecrit("troisieme"), common::kFigureEcrite);
  EXPECT_EQ(Contenu(cible_), "troisieme");
  EXPECT_EQ(Contenu(copie), "second");

  // A failed write must not refresh the copy: it would then hold "troisieme", the same as the
  // target, and "second" would be lost.
  common::FixeSystemeFichiers({nullptr, EcritEnPanne});
  const common::EcritureSure echec = common::EcritFichierSur(cible_.string(), "perdu", ".bak");
  EXPECT_EQ(echec.resultat, common::kErreurEcriture);
  EXPECT_TRUE(echec.commencee);
  EXPECT_EQ(Contenu(cible_), "troisieme");
  EXPECT_EQ(Contenu(copie), "second");
  // The target and its copy, without a temporary file.
  EXPECT_EQ(Fichiers(), 2u);
  EXPECT_TRUE(platform::headless::MessageBoxes().empty());
}

TEST(FichierExiste, NamesAreWindows1252) {
  // The file is created under its UTF-8 name, but looked up with the single byte E9 for each
  // accented letter. It is found only if the name is converted on the way.
  const fs::path path = fs::temp_directory_path() / ("\xC3\xA9t\xC3\xA9_" + std::to_string(::getpid()));
  Ecrit(path, "x");
  EXPECT_TRUE(common::FichierExiste(fs::temp_directory_path().string() + "/\xE9t\xE9_" +
                                    std::to_string(::getpid())));
  fs::remove(path);
  EXPECT_FALSE(common::FichierExiste(path.string()));
  EXPECT_FALSE(common::FichierExiste(""));
}

// Only the part after the last separator is judged. It starts with an unaccented letter, continues
// with letters, digits or underscores, and may have one dot; "A." shows that nothing need follow
// the dot. An empty name, a second dot, a space, a hyphen or an accented letter makes it invalid.
TEST(EstNomFichierValide, Table) {
  const struct {
    const char* nom;
    bool valide;
  } cases[] = {
      {"plan_1.fig", true},
      {"C:\\FIGURES\\PLAN.FIG", true},
      {"A.", true},
      {"/home/eleve/figures/plan_1.ofg", true},
      {"figures/Cube2.trv", true},
      {"plan", true},
      {"1plan.fig", false},
      {"plan.1.fig", false},
      {"pl an.fig", false},
      {".fig", false},
      {"C:\\FIGURES\\", false},
      {"/home/eleve/", false},
      {"/home/eleve/1plan.fig", false},
      {"pl-an.fig", false},
      {"pl-an", false},
      {"\xE9t\xE9.fig", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(common::EstNomFichierValide(c.nom), c.valide) << c.nom;
}

class FileSystemChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    dossier_ = fs::temp_directory_path() /
               ("file_checks_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier_);
    fs::create_directories(dossier_ / "docs");
    // The current directory belongs to the whole process, so it is saved here for TearDown to
    // restore.
    avant_ = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(avant_);
    // Only one test creates this file; in the others the call fails and the error is dropped.
    std::error_code ignore;
    fs::permissions(dossier_ / "protege.fig", fs::perms::owner_all, ignore);
    fs::remove_all(dossier_);
  }

  fs::path dossier_;
  fs::path avant_;
};

TEST_F(FileSystemChecks, GenreFichierReadsTheAttributesOnly) {
  Ecrit(dossier_ / "cube.fig", "x");
  Ecrit(dossier_ / "protege.fig", "x");
  fs::permissions(dossier_ / "protege.fig", fs::perms::owner_read | fs::perms::group_read);
  const std::string d = dossier_.string();
  EXPECT_EQ(common::GenreFichier(d + "/cube.fig"), common::kFichierModifiable);
  EXPECT_EQ(common::GenreFichier(d + "/protege.fig"), common::kFichierLectureSeule);
  // A directory is classified like a file, by its permissions.
  EXPECT_EQ(common::GenreFichier(d + "/docs"), common::kFichierModifiable);
  EXPECT_EQ(common::GenreFichier(d + "/absent.fig"), common::kFichierIllisible);
  EXPECT_EQ(common::GenreFichier(d + "/absent/cube.fig"), common::kFichierIllisible);
  EXPECT_EQ(common::GenreFichier(""), common::kFichierIllisible);
  EXPECT_TRUE(platform::headless::MessageBoxes().empty());
}

// Everything up to the last slash is the directory to enter; the file name after it need not
// exist. Each step starts from where the previous one ended, so the order of the calls matters.
TEST_F(FileSystemChecks, ChangeRepertoireCourantEntersTheDirectoryPart) {
  const std::string d = dossier_.string();
  EXPECT_TRUE(common::ChangeRepertoireCourant(d + "/docs/fig.fig"));
  EXPECT_EQ(fs::current_path(), dossier_ / "docs");
  EXPECT_TRUE(common::ChangeRepertoireCourant("FIG.FIG"));  // no directory: nothing changes
  EXPECT_EQ(fs::current_path(), dossier_ / "docs");
  EXPECT_TRUE(common::ChangeRepertoireCourant(d + "/"));
  EXPECT_EQ(fs::current_path(), dossier_);
  EXPECT_TRUE(common::ChangeRepertoireCourant("docs/fig.fig"));  // relative
  EXPECT_EQ(fs::current_path(), dossier_ / "docs");
  EXPECT_TRUE(common::ChangeRepertoireCourant("\\FIG.FIG"));  // a lone backslash
  EXPECT_EQ(fs::current_path(), dossier_ / "docs");
  EXPECT_TRUE(common::ChangeRepertoireCourant("/fig.fig"));  // the root
  EXPECT_EQ(fs::current_path(), fs::path("/"));

  // The last success left the process in the root. Starting again from a known folder lets the
  // final check prove that the failed calls moved nothing.
  fs::current_path(dossier_);
  EXPECT_FALSE(common::ChangeRepertoireCourant(d + "/absent/fig.fig"));
  EXPECT_FALSE(common::ChangeRepertoireCourant("Q:\\DOCS\\FIG.FIG"));  // no drives here
  EXPECT_FALSE(common::ChangeRepertoireCourant("Q:FIG.FIG"));
  EXPECT_EQ(fs::current_path(), dossier_);
  EXPECT_TRUE(platform::headless::MessageBoxes().empty());
}

}  // namespace

/*
 * Exercises saving and loading a pupil's work, from the exact bytes of the file up to the save and
 * load commands with their dialogues. A fixture gives the code under test a window, a report and
 * scripted dialogue callbacks that record what they were shown and play back queued answers.
 * Expected files are spelled out field by field and compared with what was written, then loaded
 * again. Damaged files are made from one good file, and failing writes run in a forked child so
 * that its limits die with it. Both then check that the work in memory or the old file came
 * through unchanged.
 */
#include "framework/pupil_work/saved_work.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>

#include "common/files.h"
#include "framework/base/icons.h"
#include "framework/base/private_messages.h"
#include "framework/pupil_work/report.h"
#include "framework/base/styled_dialogs.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "platform/metafile.h"
#include "platform/qt_gdi.h"
#include "stand_in_main_window.h"
#include "stand_in_module.h"

namespace {

namespace fs = std::filesystem;
using Octets = std::vector<std::uint8_t>;
using platform::Ansi;

// Reads the whole file in binary. A file that cannot be opened gives an empty vector rather than
// an exception, so it shows up as a failed comparison.
Octets Lit(const fs::path& chemin) {
  std::ifstream entree(chemin, std::ios::binary);
  return Octets((std::istreambuf_iterator<char>(entree)), {});
}

// A fresh file each time: rewriting one in place makes the file system flush it at close.
void Ecrit(const fs::path& chemin, const Octets& octets) {
  fs::remove(chemin);
  std::ofstream(chemin, std::ios::binary)
      .write(reinterpret_cast<const char*>(octets.data()),
             static_cast<std::streamsize>(octets.size()));
}

// Little-endian fields, to spell expected files out.
struct Champs {
  Octets o;
  Champs& u8(std::uint8_t v) {
    o.push_back(v);
    return *this;
  }
  Champs& u16(std::uint16_t v) { return u8(v & 0xFF).u8(static_cast<std::uint8_t>(v >> 8)); }
  Champs& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(static_cast<std::uint16_t>(v >> 16)); }
  // Adds the characters alone, neither length nor final zero. Callers write both, and the length
  // counts the zero: "Titre" is u16(6), five letters, u8(0).
  Champs& txt(std::string_view t) {
    o.insert(o.end(), t.begin(), t.end());
    return *this;
  }
  Champs& bytes(const Octets& b) {
    o.insert(o.end(), b.begin(), b.end());
    return *this;
  }
};

// A metafile spelled out by hand: the 9-word header, a MoveTo record and the end record,
// 17 words in all, with extra bytes after it when asked.
Octets PetitMetafichier(std::size_t octetsEnPlus = 0) {
  Champs m;
  // Nine words: type, header size, version, total size as two words, object count, largest record
  // as two words, and a last zero. The 17 is 9 for this header, 5 for the MoveTo and 3 for the end
  // record, so the metafile takes 34 bytes. Extra bytes are left out of that count, which is how a
  // picture can run past its metafile.
  m.u16(1).u16(9).u16(0x0300).u32(17).u16(0).u32(5).u16(0);
  m.u32(5).u16(platform::META_MOVETO).u16(20).u16(10);
  m.u32(3).u16(platform::META_EOF);
  for (std::size_t k = 0; k < octetsEnPlus; ++k) m.u8(static_cast<std::uint8_t>(0xA0 + k));
  return m.o;
}

// The progress record of a pupil on list page 3 who solved intersections 1 and 9 and other
// construction 2.
std::array<std::uint8_t, 65> ProgressionType() {
  // Byte 0 is the list page, then come two bit tables of 32 bytes, at 1 for the other
  // constructions and at 33 for the intersections. Number n is bit n % 8 of byte n / 8 in its
  // table: intersection 9 is bit 1 of byte 33 + 1.
  std::array<std::uint8_t, 65> p{};
  p[0] = 3;
  p[1 + 0] = 1 << 2;
  p[33 + 0] = 1 << 1;
  p[33 + 1] = 1 << 1;
  return p;
}

// What a message box or a question was shown with, kept so that a test can compare it after the
// call.
struct Boite {
  std::string texte, titre;
  unsigned icone;
};
// One opening of the file chooser. The proposed name is copied before the callback puts the chosen
// one in its place.
struct Choix {
  std::uint16_t ressource;
  std::string propose;
  std::uint16_t aide;
  std::string legende;
};

// Gives each test its own folder, report and window, and answers the dialogues from queues. Tests
// fill reponses_ and noms_ before calling a command, then read boites_, questions_, defauts_ and
// choix_ to see what was asked and in which order.
class SavedWork : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    // The process id and the test's name keep runs side by side out of each other's folder.
    // Anything left there by an earlier process with the same id is removed first.
    dossier_ = fs::temp_directory_path() /
               ("saved_work_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
    progression_ = ProgressionType();
    velmaris::CreeCompteRendu(rapport_);
    // The report gets a bare pointer to the fixture's array, not a copy. A test can therefore
    // clear progression_ and see a load fill it again, and the array has to outlive the report's
    // use of it.
    rapport_->Progression = progression_.data();
    rapport_->TailleProgression = 65;
    travail_.Identite = "Intersections";
    // The work borrows the report as well: rapport_ stays the owner, and TearDown releases it.
    travail_.CompteRendu = rapport_.get();
    travail_.Fenetre = platform::CreateWindow(
        [this](platform::Hwnd h, unsigned m, platform::Wparam w, platform::Lparam l) {
          // Messages from WM_USER up are noted so that tests can see what a load sent to the
          // window. System messages are not recorded, and both kinds go on to the default
          // procedure.
          if (m >= platform::WM_USER) messages_.push_back(m);
          return platform::DefWindowProc(h, m, w, l);
        });
    velmaris::FixeDialoguesTravail(
        {[this](std::string_view t, std::string_view titre, unsigned icone) {
           boites_.push_back({std::string(t), std::string(titre), icone});
         },
         [this](std::string_view t, std::string_view titre, std::uint16_t defaut, unsigned icone) {
           questions_.push_back({std::string(t), std::string(titre), icone});
           defauts_.push_back(defaut);
           // With no answer queued a question gets Ok, so a test that doesn't care about questions
           // isn't held up by one. Queued answers are used from the front, one per question.
           const int r = reponses_.empty() ? velmaris::kBoutonOk : reponses_.front();
           if (!reponses_.empty()) reponses_.pop_front();
           return r;
         },
         [this](platform::Hwnd, std::uint16_t ressource, std::string& nom, std::uint16_t aide,
                std::string_view legende) {
           choix_.push_back({ressource, nom, aide, std::string(legende)});
           // An empty queue and a queued nullopt both mean that the chooser was cancelled. The
           // empty case also ends a command that would otherwise reopen the chooser again and
           // again.
           if (noms_.empty()) return false;
           std::optional<std::string> n = noms_.front();
           noms_.pop_front();
           if (!n) return false;
           nom = *n;
           return true;
         }});
  }
  void TearDown() override {
    // The callbacks capture this fixture, so they are taken out before it is destroyed.
    velmaris::FixeDialoguesTravail({});
    velmaris::LibereCompteRendu(rapport_);
    platform::headless::Reset();
    fs::remove_all(dossier_);
  }

  std::string Nom(const char* fichier) const { return (dossier_ / fichier).string(); }
  // The bytes the report would have in a file, without writing one. Comparing two of these is how
  // the tests tell whether the work in memory changed.
  Octets Image() const { return velmaris::OctetsTravail(*rapport_, travail_.Identite); }

  // A work of three entries: a recorded figure with its text, a text alone, a picture alone
  // whose bytes run past the metafile.
  void EcritTravailType() {
    // DamagedFiles computes its offsets from the lengths of these strings and from the 40 bytes of
    // the last picture. Changing any of them means changing the offsets there.
    tutor_test::EcritEntree(*rapport_,
                            {1, 180, "Justifiez votre construction", 4, "La droite (IJ)."});
    velmaris::FixeTexteEntree(*rapport_, 2, "Remarque", 2, "Sans image");
    velmaris::FixeImageEntree(*rapport_, 3, platform::SetMetaFileBits(PetitMetafichier(6)), 40, 60);
  }

  fs::path dossier_;
  std::array<std::uint8_t, 65> progression_{};
  std::unique_ptr<velmaris::TReport> rapport_;
  velmaris::TTravail travail_;
  std::vector<unsigned> messages_;
  std::vector<Boite> boites_, questions_;
  std::vector<std::uint16_t> defauts_;
  // Answers still to be given, taken from the front by the question callback.
  std::deque<int> reponses_;
  std::vector<Choix> choix_;
  // Names still to be chosen, taken from the front by the chooser callback; nullopt stands for a
  // cancelled chooser.
  std::deque<std::optional<std::string>> noms_;
};

// The head of each expected file, 16 bytes: the length word 14, the 13 letters and their zero. The
// entry count comes next, at offset 16.
Champs Identite() {
  Champs c;
  c.u16(14).txt("Intersections").u8(0);
  return c;
}

TEST_F(SavedWork, EmptyWorkIs82Bytes) {
  travail_.NomTravail = Nom("vide.TRV");
  travail_.Modifie = 1;
  ASSERT_TRUE(velmaris::EcritTravail(travail_));
  Champs attendu = Identite();
  // The count of entries is 0, so the progress record follows at once: 16 + 1 + 65 = 82 bytes.
  attendu.u8(0);
  attendu.o.insert(attendu.o.end(), progression_.begin(), progression_.end());
  ASSERT_EQ(attendu.o.size(), 82u);
  EXPECT_EQ(Lit(travail_.NomTravail), attendu.o);
  EXPECT_EQ(travail_.Modifie, 0);
  EXPECT_TRUE(boites_.empty());
  EXPECT_FALSE(fs::exists(travail_.NomTravail + ".bak"));  // nothing was there to keep
}

TEST_F(SavedWork, EntriesByteForByteAndBack) {
  const Octets petit = PetitMetafichier();
  // The same 17-word metafile with 6 bytes behind it, 40 in all. Its header still says 34, so a
  // save that trusted the header would lose the tail.
  const Octets long_ = PetitMetafichier(6);
  velmaris::FixeImageEntree(*rapport_, 1, platform::SetMetaFileBits(petit), 40, 60);
  velmaris::FixeTexteEntree(*rapport_, 2, Ansi<"Rédigez">(), 3, "A\r\nB");
  velmaris::FixeImageEntree(*rapport_, 3, platform::SetMetaFileBits(long_), -2, 300);
  velmaris::FixeTexteEntree(*rapport_, 3, "T", 1, "");
  // Entry 4 is skipped on purpose: writing entry 5 makes the count 5, and the gap must still be
  // written.
  velmaris::FixeTexteEntree(*rapport_, 5, "Fin", 0, "x");

  Champs attendu = Identite();
  attendu.u8(5);
  attendu.u32(34).bytes(petit).u16(40).u16(60).u8(0);  // picture, no text
  // A picture size of 0 is followed directly by the has-text byte, with no height or width between
  // them. Both lengths count the final zero: 7 + 1 for the title in cp1252, 4 + 1 for the text.
  attendu.u32(0).u8(1).u16(8).txt(Ansi<"Rédigez">()).u8(0).u8(3).u16(5).txt("A\r\nB").u8(0);
  // Height -2 is written as the 16-bit word 0xFFFE, and it must come back as -2 below. An empty
  // text still takes a length of 1 and its zero.
  attendu.u32(40).bytes(long_).u16(0xFFFE).u16(300).u8(1).u16(2).txt("T").u8(0).u8(1).u16(1).u8(0);
  attendu.u32(0).u8(0);  // an empty entry still has its place
  attendu.u32(0).u8(1).u16(4).txt("Fin").u8(0).u8(0).u16(2).txt("x").u8(0);
  attendu.o.insert(attendu.o.end(), progression_.begin(), progression_.end());

  travail_.NomTravail = Nom("entrees.TRV");
  ASSERT_TRUE(velmaris::EcritTravail(travail_));
  const Octets fichier = Lit(travail_.NomTravail);
  EXPECT_EQ(fichier, attendu.o);

  // Read into an emptied work, it gives the same file again, trailing picture bytes included.
  velmaris::VideCompteRendu(*rapport_);
  // Cleared so that the comparison after the load can succeed only if the record was read back
  // from the file.
  progression_.fill(0);
  ASSERT_EQ(velmaris::LitTravail(travail_, travail_.NomTravail), velmaris::Chargement::Fait);
  EXPECT_EQ(Image(), fichier);
  EXPECT_EQ(progression_, ProgressionType());
  const velmaris::TReportEntry& e3 = *velmaris::EntreeCompteRendu(*rapport_, 3);
  EXPECT_EQ(e3.Hauteur, -2);
  EXPECT_EQ(e3.Largeur, 300);
  EXPECT_EQ(platform::CopyMetaFileBits(e3.Image), long_);
  EXPECT_FALSE(velmaris::EntreeCompteRendu(*rapport_, 4)->AvecTexte);
  EXPECT_EQ(velmaris::EntreeCompteRendu(*rapport_, 2)->Texte, "A\r\nB");
  EXPECT_TRUE(questions_.empty());  // an empty work is replaced without asking
}

// The length word holds 65535 at most: a text of 65534 characters is kept whole; a longer one
// is refused before anything is written, the old file and Modifie left as they were.
TEST_F(SavedWork, TextsAsLongAsTheLengthWordAllowsKeepWholeAndLongerOnesAreRefused) {
  std::string texte;
  // Numbered words make the text differ along its length, so a piece lost or moved would show. The
  // loop overshoots and resize then cuts to exactly the longest length accepted.
  for (int mot = 0; texte.size() < velmaris::kLongueurTexteEntreeMax; ++mot)
    texte += "mot" + std::to_string(mot) + (mot % 9 == 8 ? "\r\n" : " ");
  texte.resize(velmaris::kLongueurTexteEntreeMax);
  velmaris::FixeTexteEntree(*rapport_, 1, "Titre", 9, texte);
  travail_.NomTravail = Nom("long.TRV");
  travail_.Modifie = 1;
  ASSERT_TRUE(velmaris::EcritTravail(travail_));
  // In file order: identity, count, picture size, has-text byte, title length, "Titre" with its
  // zero, the byte 9, text length, 65534 characters with their zero, progress record.
  EXPECT_EQ(fs::file_size(travail_.NomTravail), 16u + 1 + 4 + 1 + 2 + 6 + 1 + 2 + 65535 + 65);
  const auto fichier = fs::file_size(travail_.NomTravail);
  velmaris::VideCompteRendu(*rapport_);
  ASSERT_EQ(velmaris::LitTravail(travail_, travail_.NomTravail), velmaris::Chargement::Fait);
  EXPECT_EQ(velmaris::EntreeCompteRendu(*rapport_, 1)->Texte, texte);

  // One character more makes 65535, and 65536 with the zero, which a 16-bit length cannot hold. It
  // is added straight to the field to get an entry past the limit.
  velmaris::EntreeCompteRendu(*rapport_, 1)->Texte += "x";
  velmaris::FixeTexteEntree(*rapport_, 2, "Suite", 2, "court");
  // The answer is the number of the entry at fault, counted from 1, and the box below names the
  // same one.
  EXPECT_EQ(velmaris::EntreeTropLongue(*rapport_), 1);
  travail_.Modifie = 1;
  EXPECT_FALSE(velmaris::EcritTravail(travail_));
  EXPECT_EQ(travail_.Modifie, 1);
  EXPECT_EQ(fs::file_size(travail_.NomTravail), fichier);
  ASSERT_EQ(boites_.size(), 1u);
  EXPECT_EQ(boites_[0].texte,
            Ansi<"Le texte de l'entrée 1 du compte-rendu est trop long\rpour le fichier (65534 "
                 "caractères au plus) :\rle travail n'a pas été sauvé.">());
  EXPECT_EQ(boites_[0].titre, "Sauver un travail");
  // The save command says the work was not saved, so that quitting still asks.
  EXPECT_EQ(velmaris::SauveTravail(travail_), 0);
}

// The report's pictures, replayed into an image of their size.
QImage Rendu(platform::Hmetafile image, int largeur, int hauteur) {
  QImage cible(largeur, hauteur, QImage::Format_RGB32);
  // A white ground gives both renderings the same start and lets the caller count as ink whatever
  // is not white.
  cible.fill(Qt::white);
  QPainter peintre(&cible);
  const platform::Hdc dc = platform::qt::CreatePainterDC(&peintre);
  platform::PlayMetaFile(dc, image);
  platform::DeleteDC(dc);
  return cible;
}

// Runs on the Qt framework fixture, because the figures have to be really drawn. It has no
// dialogue queues, so the test builds its own reports and file.
class SavedWorkPictures : public tutor_test::QtFramework {};

TEST_F(SavedWorkPictures, RecordedPicturesReplayToTheSamePixels) {
  std::unique_ptr<velmaris::TReport> avant, apres;
  velmaris::CreeCompteRendu(avant);
  velmaris::CreeCompteRendu(apres);
  tutor_test::EcritTroisEntrees(*avant);
  const fs::path fichier =
      fs::temp_directory_path() / ("images_" + std::to_string(::getpid()) + ".TRV");
  velmaris::TTravail travail{fichier.string(), "Intersections", 1, 0, avant.get(), {}};
  ASSERT_TRUE(velmaris::EcritTravail(travail));
  // The same work now points to a second, empty report, so the pictures compared below can come
  // only from the file.
  travail.CompteRendu = apres.get();
  ASSERT_EQ(velmaris::LitTravail(travail, fichier.string()), velmaris::Chargement::Fait);
  ASSERT_EQ(apres->NbEntrees, 3);
  for (int n = 1; n <= 3; ++n) {
    const velmaris::TReportEntry& a = *velmaris::EntreeCompteRendu(*avant, n);
    const velmaris::TReportEntry& b = *velmaris::EntreeCompteRendu(*apres, n);
    ASSERT_TRUE(b.Image);
    EXPECT_EQ(b.Hauteur, a.Hauteur);
    EXPECT_EQ(b.Largeur, a.Largeur);
    const QImage attendue = Rendu(a.Image, a.Largeur, a.Hauteur);
    int encres = 0;
    for (int y = 0; y < attendue.height(); ++y)
      for (int x = 0; x < attendue.width(); ++x)
        encres += attendue.pixel(x, y) != qRgb(255, 255, 255);
    // Two blank images would be equal too, so the original must show more than 500 inked pixels
    // before the comparison means anything.
    EXPECT_GT(encres, 500) << "the figure is drawn";
    EXPECT_EQ(Rendu(b.Image, b.Largeur, b.Hauteur), attendue) << "entry " << n;
  }
  velmaris::LibereCompteRendu(avant);
  velmaris::LibereCompteRendu(apres);
  fs::remove(fichier);
}

// Offsets in the file of EcritTravailType's fields, worked out from the format.
struct Dommage {
  const char* quoi;
  std::function<void(Octets&)> abime;
  bool autreLogiciel = false;
};

// Overwrites four bytes, low byte first, without changing the file's length, so the fields after
// it stay where they were. The caller has to give an offset with four bytes left.
void Pose32(Octets& o, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) o[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}
void Pose16(Octets& o, std::size_t at, std::uint16_t v) {
  o[at] = static_cast<std::uint8_t>(v & 0xFF);
  o[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Starts from a good three-entry file on disk and the same work in memory, then tries to load
// spoiled versions over it.
class DamagedFiles : public SavedWork {
 protected:
  void SetUp() override {
    SavedWork::SetUp();
    EcritTravailType();
    travail_.NomTravail = Nom("bon.TRV");
    ASSERT_TRUE(velmaris::EcritTravail(travail_));
    bon_ = Lit(travail_.NomTravail);
    avant_ = Image();
    // The save cleared Modifie. Setting it again makes a refused load that wrongly cleared it
    // visible.
    travail_.Modifie = 1;
  }

  // Loads the damaged bytes over the work in memory, which must come out as it was.
  void Charge(const Octets& octets, const std::string& cas, std::string_view boiteAttendue) {
    Ecrit(dossier_ / "abime.TRV", octets);
    boites_.clear();
    const velmaris::Chargement r = velmaris::LitTravail(travail_, Nom("abime.TRV"));
    EXPECT_EQ(r, velmaris::Chargement::Echec) << cas;
    EXPECT_EQ(Image(), avant_) << cas;
    EXPECT_EQ(travail_.Modifie, 1) << cas;
    EXPECT_EQ(travail_.NomTravail, Nom("bon.TRV")) << cas;
    // An ASSERT because the next lines read boites_[0]. It leaves this helper but not the test
    // that called it, so the other cases still run.
    ASSERT_EQ(boites_.size(), 1u) << cas;
    EXPECT_EQ(boites_[0].texte, boiteAttendue) << cas;
    EXPECT_EQ(boites_[0].titre, "Charger un travail") << cas;
  }

  Octets bon_, avant_;
};

TEST_F(DamagedFiles, EachFaultIsRefusedAndTheWorkStays) {
  // Entry 1 starts after the identity (16 bytes) and the count: its size at 17.
  const std::size_t e1 = 17;
  // The recorded figure's size isn't fixed by the test, so it is read from the file, and the
  // offsets after it are computed from it.
  const std::uint32_t s1 =
      bon_[e1] | (bon_[e1 + 1] << 8) | (bon_[e1 + 2] << 16) | (bon_[e1 + 3] << 24);
  const std::size_t titre1 = e1 + 4 + s1 + 4 + 1;  // after the picture, height, width, has-text
  // Skips the title length and its 28 + 1 bytes, the byte after it, and the text length and its 15
  // + 1 bytes.
  const std::size_t e2 = titre1 + 2 + 29 + 1 + 2 + 16;
  // Entry 2 has no picture, so its size field is followed by the has-text byte. Then come 8 + 1
  // bytes of title and 10 + 1 of text, each after its length.
  const std::size_t e3 = e2 + 4 + 1 + 2 + 9 + 1 + 2 + 11;
  ASSERT_EQ(bon_[e2 + 4], 1) << "entry 2 has a text";
  ASSERT_EQ(bon_[e3], 40) << "entry 3's picture is 40 bytes";
  ASSERT_EQ(bon_.size(), e3 + 4 + 40 + 4 + 1 + 65);

  // Most cases sit just past a limit. The picture size e3 + 3 short of the file's size claims one
  // byte more than what follows the field. A metafile of 21 words needs 42 bytes where there are
  // 40, and one of 8 words is smaller than its own 9-word header. With count 4, the progress
  // record is read as an entry: its first bytes 03 04 00 00 give a picture of 1027 bytes, far more
  // than remain.
  const Dommage cas[] = {
      {"identity Autres",
       [](Octets& o) {
         // The replacement is a well-formed identity of another length, so what is refused is the
         // name and not the layout.
         Champs c;
         c.u16(7).txt("Autres").u8(0);
         o.erase(o.begin(), o.begin() + 16);
         o.insert(o.begin(), c.o.begin(), c.o.end());
       },
       true},
      {"identity one letter off", [](Octets& o) { o[2] = 'i'; }, true},
      {"count 61", [](Octets& o) { o[16] = 61; }},
      {"count 255", [](Octets& o) { o[16] = 255; }},
      {"count 4 for 3 entries", [](Octets& o) { o[16] = 4; }},
      {"negative picture size", [&](Octets& o) { Pose32(o, e1, 0xFFFFFFF0u); }},
      {"huge picture size", [&](Octets& o) { Pose32(o, e1, 0x7FFFFFFFu); }},
      {"picture size past the end",
       [&](Octets& o) { Pose32(o, e3, static_cast<std::uint32_t>(o.size() - e3 - 3)); }},
      {"title length 0", [&](Octets& o) { Pose16(o, titre1, 0); }},
      {"title length 300", [&](Octets& o) { Pose16(o, titre1, 300); }},
      {"title length past the end", [&](Octets& o) { Pose16(o, titre1, 0xFFFF); }},
      {"text length past the end", [&](Octets& o) { Pose16(o, titre1 + 2 + 29 + 1, 0xFFFF); }},
      {"text length 0", [&](Octets& o) { Pose16(o, titre1 + 2 + 29 + 1, 0); }},
      // The next save would cut what has no zero: the zero ends the title's bytes, the text's.
      {"title without its zero", [&](Octets& o) { o[titre1 + 2 + 28] = 'x'; }},
      {"text without its zero", [&](Octets& o) { o[titre1 + 2 + 29 + 1 + 2 + 15] = 'x'; }},
      {"no metafile header", [&](Octets& o) { o[e3 + 4] = 7; }},
      {"header of 10 words", [&](Octets& o) { o[e3 + 4 + 2] = 10; }},
      {"metafile longer than its bytes", [&](Octets& o) { Pose32(o, e3 + 4 + 6, 21); }},
      {"metafile shorter than its header", [&](Octets& o) { Pose32(o, e3 + 4 + 6, 8); }},
      {"picture of 17 bytes",
       [&](Octets& o) {
         // One byte less than the 18 of a metafile header. The bytes beyond it are erased too, so
         // the rest of the file still lines up and the picture alone is at fault.
         Pose32(o, e3, 17);
         o.erase(o.begin() + static_cast<std::ptrdiff_t>(e3 + 4 + 17),
                 o.begin() + static_cast<std::ptrdiff_t>(e3 + 4 + 40));
       }},
      {"progress cut short", [](Octets& o) { o.pop_back(); }},
  };
  const std::string illisible = "Impossible de lire ce fichier.";
  const std::string autre(Ansi<"Ce fichier ne correspond pas\rau logiciel utilisé.">());
  for (const Dommage& c : cas) {
    // Each case spoils a new copy, so faults don't add up.
    Octets o = bon_;
    c.abime(o);
    Charge(o, c.quoi, c.autreLogiciel ? autre : illisible);
  }
  // A text of 65535 bytes without a zero would be cut to 65534 by the next save.
  {
    Champs c = Identite();
    c.u8(1).u32(0).u8(1).u16(6).txt("Titre").u8(0).u8(9).u16(0xFFFF).txt(std::string(0xFFFF, 'x'));
    c.bytes(Octets(65, 0));
    Charge(c.o, "text of 65535 characters", illisible);
  }
  // A title of 255 characters is the longest there is; 256 bytes hold it only without a zero.
  {
    Champs c = Identite();
    c.u8(1).u32(0).u8(1).u16(256).txt(std::string(256, 'x')).u8(1).u16(1).u8(0);
    c.bytes(Octets(65, 0));
    Charge(c.o, "title of 256 bytes without a zero", illisible);
  }
  // Both titles are well formed and end with a zero, so the length alone decides: 255 must load
  // and 299 must be refused.
  for (const std::size_t longueur : {std::size_t{255}, std::size_t{299}}) {
    Champs c = Identite();
    c.u8(1)
        .u32(0)
        .u8(1)
        .u16(static_cast<std::uint16_t>(longueur + 1))
        .txt(std::string(longueur, 'x'));
    c.u8(0).u8(1).u16(1).u8(0).bytes(Octets(65, 0));
    if (longueur == 299) {
      Charge(c.o, "title of 299 characters", illisible);
      continue;
    }
    Ecrit(dossier_ / "titre.TRV", c.o);
    EXPECT_EQ(velmaris::LitTravail(travail_, Nom("titre.TRV")), velmaris::Chargement::Fait);
    EXPECT_EQ(velmaris::EntreeCompteRendu(*rapport_, 1)->Titre, std::string(255, 'x'));
    // The long title did load and replaced the work. The good file is read back and Modifie set
    // again, because the later calls to Charge compare with that state.
    ASSERT_EQ(velmaris::LitTravail(travail_, Nom("bon.TRV")), velmaris::Chargement::Fait);
    travail_.Modifie = 1;
  }
  // Every shorter file; one that stops inside the identity cannot be read either.
  for (std::size_t n = 0; n < bon_.size(); n += 1 + n / 64)
    Charge(Octets(bon_.begin(), bon_.begin() + static_cast<std::ptrdiff_t>(n)),
           "cut at " + std::to_string(n), illisible);
  // The work in memory has entries: each load asked before reading further.
  EXPECT_FALSE(questions_.empty());
}

TEST_F(DamagedFiles, SeededMutationsNeverCrashNorHalfLoad) {
  // The seed is fixed and the standard defines this generator's output, so a failing mutation
  // number points to the same bytes on the next run.
  std::mt19937 hasard(20240611);
  int refuses = 0;
  for (int essai = 0; essai < 2000; ++essai) {
    Octets o = bon_;
    const int changements = 1 + static_cast<int>(hasard() % 4);
    // A truncation can leave nothing, and the modulo by o.size() below would then divide by zero;
    // the loop stops first.
    for (int k = 0; k < changements && !o.empty(); ++k) {
      const std::size_t at = hasard() % o.size();
      switch (hasard() % 4) {
        case 0:
          // The mask runs from 1 to 255, so the byte is sure to change. The case below may write
          // the value that was already there.
          o[at] ^= static_cast<std::uint8_t>(1 + hasard() % 255);
          break;
        case 1:
          o[at] = static_cast<std::uint8_t>(hasard() % 2 ? 0xFF : 0x00);
          break;
        case 2:
          o.resize(at);
          break;
        default:
          // Dropping one byte shifts everything after it, so later lengths are read from the wrong
          // place.
          o.erase(o.begin() + static_cast<std::ptrdiff_t>(at));
          break;
      }
    }
    Ecrit(dossier_ / "mute.TRV", o);
    boites_.clear();
    const velmaris::Chargement r = velmaris::LitTravail(travail_, Nom("mute.TRV"));
    if (r == velmaris::Chargement::Fait) {
      // A change the format cannot see (inside a picture or a text): the whole work came in.
      EXPECT_TRUE(boites_.empty());
      EXPECT_EQ(travail_.Modifie, 0);
      // An accepted mutation has replaced the work, so the good one is put back before the next
      // round compares with avant_.
      ASSERT_EQ(velmaris::LitTravail(travail_, Nom("bon.TRV")), velmaris::Chargement::Fait);
      ASSERT_EQ(Image(), avant_);
      travail_.Modifie = 1;
      continue;
    }
    ++refuses;
    ASSERT_EQ(r, velmaris::Chargement::Echec) << "mutation " << essai;
    ASSERT_EQ(boites_.size(), 1u) << "mutation " << essai;
    ASSERT_EQ(Image(), avant_) << "mutation " << essai;
    ASSERT_EQ(travail_.Modifie, 1) << "mutation " << essai;
  }
  // Without this the loop would also pass if the loader accepted nearly everything.
  EXPECT_GT(refuses, 1000);
}

// The write runs in a child process, which answers by its exit code: 0 when the save failed
// with the expected box and left the work modified.
class FailedWrites : public SavedWork {
 protected:
  // Runs prepare and then the save in a forked child, so limits, identity or replaced functions
  // set there don't reach the parent. The child answers 10 when prepare could not set up the
  // failure, 1 when the save succeeded, 2 when Modifie was cleared and 3 for a wrong box. The
  // parent returns 100 if the child did not exit normally. Leaving by _exit keeps the child out of
  // the rest of the test and out of TearDown, which would delete the folder the parent still has
  // to look at.
  int DansUnFils(const std::function<bool()>& prepare, std::string_view boite) {
    const pid_t fils = ::fork();
    if (fils == 0) {
      if (!prepare()) ::_exit(10);
      travail_.Modifie = 1;
      const bool ecrit = velmaris::EcritTravail(travail_);
      if (ecrit) ::_exit(1);
      if (travail_.Modifie != 1) ::_exit(2);
      if (boites_.size() != 1 || boites_[0].texte != boite ||
          boites_[0].titre != "Sauver un travail")
        ::_exit(3);
      ::_exit(0);
    }
    int etat = 0;
    ::waitpid(fils, &etat, 0);
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : 100;
  }
  std::size_t Fichiers() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dossier_), {}));
  }
};

TEST_F(FailedWrites, OldFileStaysAndTheWorkStaysModified) {
  travail_.NomTravail = Nom("travail.TRV");
  ASSERT_TRUE(velmaris::EcritTravail(travail_));  // the empty work: 82 bytes
  const Octets ancien = Lit(travail_.NomTravail);
  EcritTravailType();
  // The first case limits files to 1024 bytes, so the new work has to be larger or that save would
  // succeed.
  ASSERT_GT(Image().size(), 1024u);
  const std::string_view garde = Ansi<"\rLe fichier déjà enregistré reste intact.">();
  const fs::path dossier = dossier_;
  const struct {
    const char* quoi;
    std::function<bool()> prepare;
    std::string boite;
  } cas[] = {
      {"file-size limit below the new file",
       [] {
         ::signal(SIGXFSZ, SIG_IGN);
         const rlimit limite{1024, 1024};
         return ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
       },
       std::string(Ansi<"Erreur pendant l'écriture :\rle travail n'a pas été sauvé.">()) +
           std::string(garde)},
      {"disk that fills up",
       [] {
         // This function takes the place of the write and fails with ENOSPC, from which the save
         // is expected to choose the box about disk space.
         common::FixeSystemeFichiers({nullptr, [](int, const void*, std::size_t) -> ssize_t {
                                        errno = ENOSPC;
                                        return -1;
                                      }});
         return true;
       },
       std::string(Ansi<"Place insuffisante sur le disque :\rle travail n'a pas été sauvé.">()) +
           std::string(garde)},
      // Root ignores permissions: the child gives them up first.
      {"read-only folder",
       [dossier] {
         if (::geteuid() != 0) {
           // Without the write permission no file can be created or renamed in the folder. Unlike
           // the other two set-ups, this one changes the disk and outlasts the child.
           fs::permissions(dossier, fs::perms::owner_read | fs::perms::owner_exec);
           return true;
         }
         // The group goes first: once the user id is given up, the process no longer has the right
         // to change its group. If either call fails, the child exits with 10 and the case is
         // skipped.
         return ::setgid(65534) == 0 && ::setuid(65534) == 0;
       },
       std::string(Ansi<"Impossible de créer ce fichier.">())},
  };
  for (const auto& c : cas) {
    const int r = DansUnFils(c.prepare, c.boite);
    // Gives the folder its permissions back after the read-only case, so that the checks below and
    // TearDown can work in it.
    fs::permissions(dossier_, fs::perms::owner_all);
    if (r == 10) {
      std::cout << "skipped, " << c.quoi << ": no unprivileged user to write as\n";
      continue;
    }
    EXPECT_EQ(r, 0) << c.quoi;
    EXPECT_EQ(Lit(travail_.NomTravail), ancien) << c.quoi;
    // One file means the old work alone: a temporary file or a .bak would make it two.
    EXPECT_EQ(Fichiers(), 1u) << c.quoi << ": no temporary file and no copy are left";
  }
}

TEST_F(SavedWork, SaveKeepsTheFileItReplacesAsACopy) {
  travail_.NomTravail = Nom("travail.TRV");
  ASSERT_TRUE(velmaris::EcritTravail(travail_));
  const Octets premier = Lit(travail_.NomTravail);
  EcritTravailType();
  ASSERT_EQ(velmaris::SauveTravail(travail_), 1);
  EXPECT_EQ(Lit(travail_.NomTravail), Image());
  // The suffix is added to the full name, giving travail.TRV.bak, and the copy holds the 82-byte
  // file from the first save.
  EXPECT_EQ(Lit(travail_.NomTravail + ".bak"), premier);
  EXPECT_TRUE(choix_.empty()) << "a named work is saved without the chooser";
}

TEST_F(SavedWork, SaveAsAsksBeforeReplacingAndReopensTheChooser) {
  Ecrit(dossier_ / "existe.TRV", {1, 2, 3});
  travail_.Modifie = 1;
  // The first choice is turned down with Annuler, which reopens the chooser; the second is
  // accepted with Ok. The nullopt is not reached: it would end the command if the chooser opened a
  // third time.
  noms_ = {Nom("existe.TRV"), Nom("existe.TRV"), std::nullopt};
  reponses_ = {velmaris::kBoutonAnnuler, velmaris::kBoutonOk};
  // No name yet: command 502 runs as 503.
  ASSERT_EQ(velmaris::SauveTravail(travail_), 1);
  ASSERT_EQ(choix_.size(), 2u);
  EXPECT_EQ(choix_[0].ressource, velmaris::kDialogueEnregistrerSous);
  EXPECT_EQ(choix_[0].propose, "*.TRV");
  EXPECT_EQ(choix_[0].aide, 24334);
  EXPECT_EQ(choix_[0].legende, "Sauver le travail dans : ");
  EXPECT_EQ(choix_[1].propose, Nom("existe.TRV"));  // reopened on the name chosen
  ASSERT_EQ(questions_.size(), 2u);
  EXPECT_EQ(questions_[0].texte, Ansi<"Ce fichier existe déjà.\r  Le remplacer ?">());
  EXPECT_EQ(questions_[0].titre, Nom("existe.TRV"));
  EXPECT_EQ(questions_[0].icone, velmaris::kIconeRemplacerFichier);
  EXPECT_EQ(defauts_[0], velmaris::kBoutonAnnuler);
  EXPECT_EQ(travail_.NomTravail, Nom("existe.TRV"));
  EXPECT_EQ(Lit(travail_.NomTravail), Image());
  // The file replaced was not a work at all, and its three bytes are kept as the copy all the
  // same.
  EXPECT_EQ(Lit(travail_.NomTravail + ".bak"), (Octets{1, 2, 3}));
  EXPECT_EQ(travail_.Modifie, 0);

  // Cancelling the chooser saves nothing and answers 0.
  travail_.Modifie = 1;
  noms_ = {std::nullopt};
  EXPECT_EQ(velmaris::SauveTravailSous(travail_), 0);
  EXPECT_EQ(choix_.back().propose, Nom("existe.TRV"));
  EXPECT_EQ(travail_.Modifie, 1);
}

TEST_F(SavedWork, LoadCommandRetriesUntilAWorkIsRead) {
  EcritTravailType();
  travail_.NomTravail = Nom("bon.TRV");
  ASSERT_TRUE(velmaris::EcritTravail(travail_));
  const Octets bon = Image();
  // 40 bytes hold the identity, the count and the start of entry 1's picture, so this file is
  // recognised but cannot be read to its end.
  Ecrit(dossier_ / "court.TRV", Octets(bon.begin(), bon.begin() + 40));
  // Emptied so that the load asks no question and the good file's entries can come only from
  // reading it.
  velmaris::VideCompteRendu(*rapport_);
  travail_.NomTravail = Nom("avant.TRV");
  travail_.Modifie = 1;

  // One name for each way a try can end: no such file, a file cut short, a good one. Each failure
  // shows its box and opens the chooser again.
  noms_ = {Nom("absent.TRV"), Nom("court.TRV"), Nom("bon.TRV")};
  velmaris::ChargeTravail(travail_);
  ASSERT_EQ(choix_.size(), 3u);
  for (const Choix& c : choix_) {
    EXPECT_EQ(c.ressource, velmaris::kDialogueCharger);
    // The chooser starts from the pattern on each try, although the work has a name; the save
    // chooser proposes the current name instead.
    EXPECT_EQ(c.propose, "*.TRV");
    EXPECT_EQ(c.aide, 24332);
  }
  ASSERT_EQ(boites_.size(), 2u);
  EXPECT_EQ(boites_[0].texte, "  Le fichier \r" + Nom("absent.TRV") + "\rn'existe pas !)");
  EXPECT_EQ(boites_[0].titre, "Erreur de chargement");
  EXPECT_EQ(boites_[1].texte, "Impossible de lire ce fichier.");
  EXPECT_EQ(travail_.NomTravail, Nom("bon.TRV"));
  EXPECT_EQ(Image(), bon);
  EXPECT_EQ(travail_.Modifie, 0);
  EXPECT_TRUE(messages_.empty()) << "no module was open";
}

TEST_F(SavedWork, LoadAsksFirstWhenWorkWouldBeLost) {
  EcritTravailType();
  travail_.NomTravail = Nom("bon.TRV");
  ASSERT_TRUE(velmaris::EcritTravail(travail_));
  const Octets bon = Image();
  velmaris::VideCompteRendu(*rapport_);
  velmaris::FixeTexteEntree(*rapport_, 1, "Mon texte", 2, "en cours");
  const Octets enCours = Image();

  // A module was opened: the stronger question; Annuler ends the command.
  travail_.Module = 1;
  // The second name would be taken if the chooser opened again. A single opening therefore shows
  // that Annuler ends the whole command, where a failed read would have gone back to the chooser.
  noms_ = {Nom("bon.TRV"), Nom("bon.TRV")};
  reponses_ = {velmaris::kBoutonAnnuler};
  velmaris::ChargeTravail(travail_);
  EXPECT_EQ(choix_.size(), 1u);
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0].texte.substr(0, 30), Ansi<"  Le chargement d'un travail\rA">());
  EXPECT_EQ(questions_[0].titre, "Charger un travail");
  EXPECT_EQ(questions_[0].icone, velmaris::kIconeChargerTravail);
  EXPECT_EQ(defauts_[0], velmaris::kBoutonAnnuler);
  EXPECT_EQ(Image(), enCours);

  // Ok loads, and the open module is told to close.
  reponses_ = {velmaris::kBoutonOk};
  ASSERT_EQ(velmaris::LitTravail(travail_, Nom("bon.TRV")), velmaris::Chargement::Fait);
  EXPECT_EQ(Image(), bon);
  EXPECT_EQ(messages_, (std::vector<unsigned>{velmaris::WM_FERMEMODULE}));

  // No module, but entries: the other question.
  travail_.Module = 0;
  reponses_ = {velmaris::kBoutonAnnuler};
  // Turning down the question is reported as Abandon, apart from Echec, which lets the load
  // command tell a refusal by the user from an unreadable file.
  EXPECT_EQ(velmaris::LitTravail(travail_, Nom("bon.TRV")), velmaris::Chargement::Abandon);
  // The accents are spelled as cp1252 bytes, E9 and E0. The 28 characters compared run up to and
  // including the first line break.
  EXPECT_EQ(questions_.back().texte.substr(0, 28), "  Vous aviez d\xE9j\xE0 charg\xE9 un\r");
}

}  // namespace

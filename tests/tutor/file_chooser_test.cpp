/*
 * The tests drive the chooser with key and mouse events over a real folder tree, then check its
 * lists, its fields and the path it hands back. Ouvre gives the chooser the fixture's chemin_,
 * which holds the proposal at first and the accepted path once the dialog closes. The chooser also
 * moves the process's current folder, and some tests change HOME, so SetUp records both for
 * TearDown to put back. The last test runs the whole load command, with a timer playing the user.
 */
#include "framework/base/file_chooser.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "framework/pupil_work/saved_work.h"
#include "framework/base/styled_dialogs.h"
#include "platform/cp1252.h"
#include "stand_in_main_window.h"
#include "stand_in_module.h"

namespace {

namespace fs = std::filesystem;
using velmaris::TFileChooser;

// Keeps the display order, so comparing with a fixed list checks the sorting too.
QStringList Textes(const QListWidget* liste) {
  QStringList textes;
  for (int i = 0; i < liste->count(); ++i) textes << liste->item(i)->text();
  return textes;
}

TEST(FileChooserMasks, Table) {
  // A mask must cover the whole name, so "travail.trv.bak" fails "*.TRV". "?" takes exactly one
  // character, "*" may take none, and a final ".*" also accepts a name without a dot: "trav"
  // passes "trav*.*".
  const struct {
    const char* nom;
    const char* masque;
    bool correspond;
  } cases[] = {
      {"TRAVAIL.TRV", "*.TRV", true},  {"travail.trv", "*.TRV", true},
      {"Travail.Trv", "*.trv", true},  {"travail.trv.bak", "*.TRV", false},
      {"travail.ofg", "*.TRV", false}, {"a.trv", "?.TRV", true},
      {"ab.trv", "?.TRV", false},      {"Makefile", "*.*", true},
      {"notes.txt", "*.*", true},      {"notes.txt", "*", true},
      {"trav", "trav*.*", true},       {"x.TRV", "*.TRV*", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(velmaris::CorrespondAuMasque(c.nom, c.masque), c.correspond)
        << c.nom << " " << c.masque;
  EXPECT_EQ(velmaris::DonneNomFichier("/home/Eleve/Travail.TRV"), "Travail.TRV");
  // A dot in a folder's name is not an extension; in the file name the last dot counts, and the
  // case is kept.
  EXPECT_EQ(velmaris::DonneExtension("/home/eleve.d/Travail"), "");
  EXPECT_EQ(velmaris::DonneExtension("/home/eleve/Travail.v2.Trv"), ".Trv");
}

// A folder of files whose names differ in case, a file without extension, two sub-folders and
// a hidden one.
class FileChooser : public tutor_test::QtFramework {
 protected:
  void SetUp() override {
    QtFramework::SetUp();
    avant_ = fs::current_path();
    if (const char* h = std::getenv("HOME")) maison_ = h;
    dossier_ = fs::temp_directory_path() /
               ("Choix_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier_);
    for (const char* d : {"Sous", "Zeta", ".cache"}) fs::create_directories(dossier_ / d);
    for (const char* f : {"A.TRV", "b.trv", "Cc.Trv", "notes.txt", "Sans", "Sous/Dedans.TRV"})
      std::ofstream(dossier_ / f) << "x";
    // The current folder is reported with symbolic links resolved, so the expected paths must be
    // resolved too. It comes after the files are made because canonical needs an existing path.
    dossier_ = fs::canonical(dossier_);
  }
  void TearDown() override {
    // The chooser goes first, then the process leaves the folder, and only then is the folder
    // deleted; a deleted current folder would make later current_path calls fail.
    choix_.reset();
    fs::current_path(avant_);
    if (maison_) setenv("HOME", maison_->c_str(), 1);
    fs::remove_all(dossier_);
    QtFramework::TearDown();
  }

  std::string D(const std::string& suite = {}) const { return dossier_.string() + suite; }

  // The returned reference holds until the next call, which replaces the chooser.
  TFileChooser& Ouvre(std::uint16_t ressource, std::string propose) {
    chemin_ = std::move(propose);
    choix_ = std::make_unique<TFileChooser>(nullptr, ressource, chemin_, 24332);
    choix_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(choix_.get()));
    return *choix_;
  }
  // Types over the name field's text and presses Enter.
  void Tape(const char* texte) {
    choix_->Nom->selectAll();
    QTest::keyClicks(choix_->Nom, texte);
    QTest::keyClick(choix_->Nom, Qt::Key_Return);
  }
  // A cancelled dialog is hidden as well, so the result is checked too.
  bool Ferme() const { return choix_->isHidden() && choix_->result() == QDialog::Accepted; }
  void DoubleClic(QListWidget* liste, const QString& texte) {
    const auto items = liste->findItems(texte, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << texte.toStdString();
    const QPoint centre = liste->visualItemRect(items[0]).center();
    // A real double click begins with a single one, which has its own effect on the name field.
    // The position is computed beforehand, while the item surely exists.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, centre);
  }

  fs::path avant_, dossier_;
  std::optional<std::string> maison_;
  std::string chemin_;
  // Declared after chemin_, so it is destroyed before the string it was given.
  std::unique_ptr<TFileChooser> choix_;
};

TEST_F(FileChooser, ListsMatchingFilesWhateverTheCaseOfTheirNames) {
  TFileChooser& c = Ouvre(velmaris::kDialogueCharger, D("/*.TRV"));
  EXPECT_EQ(c.windowTitle(), "Charger");
  // The order ignores case: by character codes "Cc.Trv" would come before "b.trv".
  EXPECT_EQ(Textes(c.Fichiers), (QStringList{"A.TRV", "b.trv", "Cc.Trv"}));
  // The parent comes first, folders are in brackets, and the hidden ".cache" is left out.
  EXPECT_EQ(Textes(c.Repertoires), (QStringList{"[..]", "[Sous]", "[Zeta]"}));
  EXPECT_EQ(c.Chemin->text().toStdString(), D());
  EXPECT_EQ(c.Nom->text(), "*.TRV");
  // The whole field is selected at opening, so typing replaces the mask.
  EXPECT_EQ(c.Nom->selectedText(), "*.TRV");
  EXPECT_EQ(fs::current_path(), dossier_);
  EXPECT_NE(c.Fichiers->item(0)->foreground().color(), QColor(192, 192, 192));
  // Any other mask lists and stays open; "*.*" takes names without a dot.
  Tape("*.txt");
  EXPECT_EQ(Textes(c.Fichiers), (QStringList{"notes.txt"}));
  Tape("*.*");
  EXPECT_EQ(Textes(c.Fichiers), (QStringList{"A.TRV", "b.trv", "Cc.Trv", "notes.txt", "Sans"}));
  EXPECT_FALSE(c.isHidden());
  // No name, no OK.
  c.Nom->selectAll();
  QTest::keyClick(c.Nom, Qt::Key_Delete);
  EXPECT_FALSE(c.BoutonOk->isEnabled());
}

TEST_F(FileChooser, SaveFormEntersATypedFolderAndKeepsTheProposedName) {
  TFileChooser& c = Ouvre(velmaris::kDialogueEnregistrerSous, D("/Travail.TRV"));
  EXPECT_EQ(c.windowTitle(), "Enregistrer sous");
  EXPECT_EQ(c.Nom->text(), "Travail.TRV");
  // Existing files are grey in the save form; the load form's test checks that they are not grey
  // there.
  EXPECT_EQ(c.Fichiers->item(0)->foreground().color(), QColor(192, 192, 192));
  // A typed folder name is entered instead of accepted, and the proposed name returns to the
  // field. The second Enter then accepts that name in the new folder.
  Tape("Sous");
  EXPECT_FALSE(c.isHidden());
  EXPECT_EQ(c.Chemin->text().toStdString(), D("/Sous"));
  EXPECT_EQ(Textes(c.Fichiers), (QStringList{"Dedans.TRV"}));
  EXPECT_EQ(c.Nom->text(), "Travail.TRV");
  QTest::keyClick(c.Nom, Qt::Key_Return);
  EXPECT_TRUE(Ferme());
  EXPECT_EQ(chemin_, D("/Sous/Travail.TRV"));
}

TEST_F(FileChooser, TypedNamesKeepTheirCaseAndGetTheDefaultExtension) {
  // A name without a dot gets .TRV, while a final dot is enough to prevent it. "b" gives the
  // spelling found on disk, "b.trv", not "b.TRV". "Zeta/../Fin" comes back with the ".." resolved.
  // The empty entry marks the absolute path, which is built in the loop because it depends on the
  // test's folder.
  const struct {
    const char* tape;
    std::string attendu;
  } cases[] = {
      {"nouveau", D("/nouveau.TRV")},
      {"Nouveau.dat", D("/Nouveau.dat")},
      {"Nouveau.", D("/Nouveau.")},
      {"b", D("/b.trv")},  // the file there, whose extension differs in case
      {"Sous/Dedans", D("/Sous/Dedans.TRV")},
      {"Zeta/../Fin", D("/Fin.TRV")},
      {"", D("/Zeta/Absolu.TRV")},
  };
  for (const auto& cas : cases) {
    TFileChooser& c = Ouvre(velmaris::kDialogueCharger, D("/*.TRV"));
    Tape(*cas.tape ? cas.tape : D("/Zeta/Absolu").c_str());
    EXPECT_TRUE(Ferme()) << cas.tape;
    EXPECT_EQ(chemin_, cas.attendu) << cas.tape;
    (void)c;
  }
}

TEST_F(FileChooser, ListsByMouse) {
  TFileChooser& c = Ouvre(velmaris::kDialogueCharger, D("/*.TRV"));
  // Item 2 is [Zeta], after [..] and [Sous]. One click only writes the folder before the mask in
  // the name field; the double click enters it.
  QTest::mouseClick(c.Repertoires->viewport(), Qt::LeftButton, {},
                    c.Repertoires->visualItemRect(c.Repertoires->item(2)).center());
  EXPECT_EQ(c.Nom->text(), "Zeta/*.TRV");
  DoubleClic(c.Repertoires, "[Zeta]");
  EXPECT_EQ(c.Chemin->text().toStdString(), D("/Zeta"));
  EXPECT_EQ(Textes(c.Repertoires), (QStringList{"[..]"}));
  EXPECT_EQ(c.Nom->text(), "*.TRV");
  DoubleClic(c.Repertoires, "[..]");
  EXPECT_EQ(c.Chemin->text().toStdString(), D());
  DoubleClic(c.Fichiers, "b.trv");
  EXPECT_TRUE(Ferme());
  EXPECT_EQ(chemin_, D("/b.trv"));
}

TEST_F(FileChooser, DrivesAreTheRootAndTheHomeFolder) {
  // Set before opening, so the chooser finds this home folder whenever it reads the variable.
  // Entry 0 is the root and entry 1 the home folder.
  setenv("HOME", D("/Sous").c_str(), 1);
  TFileChooser& c = Ouvre(velmaris::kDialogueCharger, D("/*.TRV"));
  ASSERT_EQ(c.Lecteurs->count(), 2);
  EXPECT_EQ(c.Lecteurs->currentIndex(), 0);
  c.Lecteurs->setFocus();
  QTest::keyClick(c.Lecteurs, Qt::Key_Down);
  EXPECT_EQ(c.Chemin->text().toStdString(), D("/Sous"));
  EXPECT_EQ(c.Lecteurs->currentIndex(), 1);
  QTest::keyClick(c.Lecteurs, Qt::Key_Up);
  EXPECT_EQ(c.Chemin->text(), "/");
  ASSERT_GT(c.Repertoires->count(), 0);
  EXPECT_NE(c.Repertoires->item(0)->text(), "[..]");  // the root has no parent
  EXPECT_EQ(c.Nom->text(), "*.TRV");

  // A proposed folder that cannot be entered: the home folder instead, with the name alone.
  TFileChooser& d = Ouvre(velmaris::kDialogueEnregistrerSous, "/absent_xyz/Travail.TRV");
  // The fallback still counts as a usable chooser, and the drive list follows it to the home
  // entry.
  EXPECT_TRUE(d.Pret);
  EXPECT_EQ(d.Chemin->text().toStdString(), D("/Sous"));
  EXPECT_EQ(d.Lecteurs->currentIndex(), 1);
  EXPECT_EQ(d.Nom->text(), "Travail.TRV");
}

TEST_F(FileChooser, UnreachableDriveIsToldAndTheListGoesBack) {
  // A home folder that does not exist makes the second drive impossible to enter.
  setenv("HOME", D("/absent").c_str(), 1);
  TFileChooser& c = Ouvre(velmaris::kDialogueCharger, D("/*.TRV"));
  QString texte, titre;
  // Armed before the key press, because the message box runs its own event loop and the key click
  // returns only once the box is closed. The wait inside covers the time until the box is the
  // active modal window.
  QTimer::singleShot(0, [&] {
    RunUntil(
        [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
    if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      texte = boite->text();
      titre = boite->windowTitle();
      boite->buttons().at(0)->click();
    }
  });
  c.Lecteurs->setFocus();
  QTest::keyClick(c.Lecteurs, Qt::Key_Down);
  EXPECT_EQ(texte, QString::fromUtf8("Attention ! Lecteur non prêt."));
  EXPECT_EQ(titre, "Erreur !");
  // After the failure the list, the path shown and the process's current folder all agree on the
  // old place again.
  EXPECT_EQ(c.Lecteurs->currentIndex(), 0);
  EXPECT_EQ(c.Chemin->text().toStdString(), D());
  EXPECT_EQ(fs::current_path(), dossier_);
}

TEST_F(FileChooser, HelpGoesToTheMainWindow) {
  std::vector<tutor_test::Offre> offres;
  tutor_test::FenetrePrincipaleTemoin principale(offres);
  TFileChooser& c = Ouvre(velmaris::kDialogueCharger, D("/*.TRV"));
  QTest::mouseClick(c.BoutonAide, Qt::LeftButton);
  ASSERT_FALSE(offres.empty());
  // The number packed in the last argument is the one Ouvre gave the constructor, 24332. Asking
  // for help leaves the chooser open.
  EXPECT_EQ(offres.back(), (tutor_test::Offre{"principale", 272, platform::MakeLong(0, 24332)}));
  EXPECT_FALSE(c.isHidden());
}

// The load command through the real chooser and the real styled dialogs: a damaged file is
// refused with its box, the chooser comes back and is cancelled, and the work is as before.
TEST_F(FileChooser, LoadCommandRefusesADamagedFileAndKeepsTheWork) {
  std::vector<tutor_test::Offre> offres;
  tutor_test::FenetrePrincipaleTemoin principale(offres);
  std::unique_ptr<velmaris::TReport> rapport;
  velmaris::CreeCompteRendu(rapport);
  tutor_test::EcritTroisEntrees(*rapport);
  velmaris::TTravail travail{D("/bon.TRV"), "Intersections",          1, 0,
                             rapport.get(), principale.client->hwnd()};
  ASSERT_TRUE(velmaris::EcritTravail(travail));
  // Reference bytes of the report: their start makes the damaged file, and the whole is compared
  // again after the refused load.
  const std::vector<std::uint8_t> avant = velmaris::OctetsTravail(*rapport, travail.Identite);
  // The file is cut after 300 bytes. The reference must hold at least that many, since the write
  // takes them straight from its buffer.
  std::ofstream(dossier_ / "abime.TRV", std::ios::binary)
      .write(reinterpret_cast<const char*>(avant.data()), 300);
  // Set after the save, so that the command has unsaved changes to ask about.
  travail.Modifie = 1;

  std::vector<std::string> vus;
  int etape = 0;
  QTimer pilote;
  // ChargeTravail returns only when its dialogs are over, so a repeating timer acts from inside
  // their event loops. etape makes each action happen once and in order: type the name in the
  // chooser, answer the question, answer the error box, cancel the chooser that comes back.
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    auto* choix = dynamic_cast<TFileChooser*>(QApplication::activeModalWidget());
    velmaris::TStyledMessageDialog* d = velmaris::DialogueStyleOuvert();
    if (etape == 0 && choix) {
      choix->Nom->selectAll();
      QTest::keyClicks(choix->Nom, QString::fromStdString(D("/abime")));
      QTest::keyClick(choix->Nom, Qt::Key_Return);
      ++etape;
    } else if ((etape == 1 || etape == 2) && d && d->isActiveWindow() && !d->Fini()) {
      vus.push_back(d->Message);
      QTest::keyClick(d, 'o');  // Ok to the question, then to the box
      ++etape;
    } else if (etape == 3 && choix) {
      QTest::keyClick(choix->Nom, Qt::Key_Escape);
      ++etape;
    }
  });
  pilote.start(10);
  velmaris::ChargeTravail(travail);
  pilote.stop();
  // Four steps played means the chooser did come back after the error and was cancelled.
  EXPECT_EQ(etape, 4);
  ASSERT_EQ(vus.size(), 2u);
  // Twelve characters, the two leading spaces included, are enough to recognise the question.
  EXPECT_EQ(vus[0].substr(0, 12), "  Vous aviez");
  EXPECT_EQ(vus[1], "Impossible de lire ce fichier.");
  // The refused file must leave the report's bytes, the work's path and its modified mark
  // untouched.
  EXPECT_EQ(velmaris::OctetsTravail(*rapport, travail.Identite), avant);
  EXPECT_EQ(travail.NomTravail, D("/bon.TRV"));
  EXPECT_EQ(travail.Modifie, 1);
  velmaris::LibereCompteRendu(rapport);
}

}  // namespace

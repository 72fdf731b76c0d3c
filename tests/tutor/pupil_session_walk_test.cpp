// A pupil's whole session in the real program through Qt's mouse and key events only: the
// opening question answered, the guided example run to its end, a situation of each module
// solved with the figure menu and the input box and a wrong answer read, the rules and the
// help of a situation read, a figure copied, the report printed; then the work saved, the
// program quit, started again and the work taken up where it was.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/page_sets.h"
#include "framework/program/program_start.h"
#include "framework/pupil_work/report_window.h"
#include "framework/pupil_work/saved_work.h"
#include "framework/program/tutor_main_window.h"
#include "framework/program/work_main_window.h"
#include "module_harness.h"
#include "module_pictures.h"
#include "modules/guided_example.h"
#include "modules/intersection_situations.h"
#include "modules/situation_module.h"
#include "platform/cp1252.h"
#include "platform/metafile.h"
#include "platform/printer.h"

namespace {

using platform::Ansi;
using tutor_test::DialogueVu;

// What the pupil adds to the report after the first success.
constexpr const char* kLigneEleve = " X est sur (IJ) et sur (BC), donc dans (BCD).";

class PupilSessionWalk : public tutor_test::PupilWalk {
 protected:
  void SetUp() override {
    PupilWalk::SetUp();
    dossierCourant_ = QDir::currentPath();
  }
  void TearDown() override {
    unsetenv(platform::kPrintToPdfVariable);
    PupilWalk::TearDown();
    // The file chooser moved into the work's folder, which goes with the test.
    QDir::setCurrent(dossierCourant_);
  }

  velmaris::TSituationModuleWindow* Module() const {
    return dynamic_cast<velmaris::TSituationModuleWindow*>(Exercice());
  }
  velmaris::TSituationExercise* E() const { return Module() ? Module()->Situation() : nullptr; }
  QString dossierCourant_;

  // Starts the program, whose title gives way to its question, answered with the key.
  void DemarreEtRepond(const char* touche) {
    Journal().vus.clear();
    Journal().touches = touche;
    ASSERT_TRUE(MainWindows::Demarre(false));
    ASSERT_TRUE(RunUntil([&] { return !Journal().vus.empty() && !velmaris::DialogueStyleOuvert(); }, 5000));
    Settle();
    const DialogueVu& q = Journal().vus.front();
    EXPECT_EQ(q.titre, "Avant de commencer");
    EXPECT_EQ(q.texte, Ansi<"  Si vous avez déjà\rtravaillé sur ce logiciel,\rvoulez-vous reprendre\r"
                            "un travail enregistré ?\r">());
    EXPECT_FALSE(Principale()->FenetreTitre) << "the title is gone";
    Journal().vus.clear();
    Journal().touches.clear();
  }

  // The report window's menu item at the end of the path, chosen.
  void MenuDuCompteRendu(std::initializer_list<std::string_view> chemin) {
    ASSERT_TRUE(Principale()->FenetreCompteRendu);
    auto* barre = static_cast<QWidget*>(Principale()->FenetreCompteRendu.data())->window()->findChild<QMenuBar*>();
    ASSERT_TRUE(barre);
    QAction* a = tutor_test::ArticleDuChemin(barre->actions(), chemin);
    ASSERT_TRUE(a) << std::string(*(chemin.end() - 1));
    a->trigger();
    Settle();
  }

  // How many menus of the bar have that caption (without its '&').
  int MenusDeLaBarre(const char* titre) const {
    int n = 0;
    for (QAction* a : Barre()->actions()) n += QString(a->text()).remove('&') == titre;
    return n;
  }

  // The list page of the module, as a picture.
  QImage ListeDuModule(const char* module) {
    Menu({"Exercices", platform::Utf8ToCp1252(module)});
    if (E() && E()->Situation == 0 && E()->Etape == 1) return Exercice()->grab().toImage();
    ADD_FAILURE() << module << " does not show its list";
    return {};
  }

  // The texts drawn on the pages of a set.
  static std::vector<std::string> TextesDesPages(const velmaris::TPageSet& jeu) {
    std::vector<std::string> textes;
    for (int p = 0; p < jeu.NbPages; ++p)
      for (const tutor_test::TexteDessine& t : tutor_test::TextesDe([&](platform::Hdc dc) {
             platform::PlayMetaFile(dc, jeu.Images[static_cast<std::size_t>(p)]);
           }))
        textes.push_back(t.texte);
    return textes;
  }

  // The pages the menu item opens, which must draw every line given, read to the end: a click
  // on their button until they are gone, the last page without one closed as the window
  // manager closes it.
  using FenetrePages = velmaris::TPagedWindow* velmaris::TSituationModuleWindow::*;
  using JeuPages = std::unique_ptr<velmaris::TPageSet> velmaris::TSituationModuleWindow::*;
  void LitPages(std::initializer_list<std::string_view> chemin, FenetrePages fenetre, JeuPages jeu,
                const std::vector<velmaris::TLigneTexte>& lignes) {
    Menu(chemin);
    ASSERT_TRUE(Module()->*fenetre);
    ASSERT_TRUE(Module()->*jeu);
    const std::vector<std::string> textes = TextesDesPages(*(Module()->*jeu));
    for (const velmaris::TLigneTexte& l : lignes)
      if (!l.texte.empty()) {
        EXPECT_NE(std::find(textes.begin(), textes.end(), l.texte), textes.end()) << l.texte;
      }
    for (int clic = 0; clic < velmaris::kPagesMax + 1 && Module()->*fenetre; ++clic) {
      if (QPushButton* b = (Module()->*fenetre)->Bouton())
        QTest::mouseClick(b, Qt::LeftButton);
      else
        static_cast<QWidget*>(Module()->*fenetre)->window()->close();
      Settle();
    }
    EXPECT_FALSE(Module()->*fenetre);
  }
};

TEST_F(PupilSessionWalk, AWholeSessionThenItsWorkTakenUpAgain) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const std::string travail = dossier.filePath("SEANCE.TRV").toStdString();
  const QString pdf = dossier.filePath("compte_rendu.pdf");

  QImage listeVierge;  // the intersections' list before any success

  // Non: a first session.
  DemarreEtRepond("n");

  {
    SCOPED_TRACE("guided example");
    Menu({"Exercices", Ansi<"exemple guidé">()});
    ASSERT_TRUE(FenetreFigure());
    Tourne();
    EXPECT_TRUE(Suite().empty());
    // M and N, the traces of (IJ) and (IK) on the edges (AB) and (AD), then their line.
    struct Tache {
      std::initializer_list<std::string_view> chemin;
      std::initializer_list<const char*> champs;
      const char* verdict;
    };
    const std::string_view point[] = {"Menu de la figure", Ansi<"Créer">(), "Point", "Intersection 2 droites"};
    const Tache taches[] = {
        {{point[0], point[1], point[2], point[3]}, {"(IJ)", "(AB)", "M"}, "  Exact."},
        {{point[0], point[1], point[2], point[3]}, {"(IK)", "(AD)", "N"}, "  Bien."},
        {{point[0], point[1], "Ligne", "Droite(s)", Ansi<"nommée définie par 2 points">()}, {"MN", "X"}, "  C'est juste."},
    };
    for (const Tache& t : taches) {
      Cree(t.chemin, t.champs);
      const auto vus = Suite();
      ASSERT_EQ(vus.size(), 1u);
      EXPECT_EQ(vus[0].texte, t.verdict);
    }
    auto* exemple = dynamic_cast<velmaris::TGuidedExampleWindow*>(Exercice());
    ASSERT_TRUE(exemple && exemple->FenetreRedaction);
    QTest::mouseClick(exemple->FenetreRedaction->Bouton(), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(Suite().empty());
    EXPECT_FALSE(Principale()->FenetreModule) << "the example ends by itself";
  }

  {
    SCOPED_TRACE("intersections");
    Menu({"Exercices", Ansi<"exercices classiques d'intersection">()});
    ASSERT_TRUE(E());
    EXPECT_EQ(E()->Etape, 1) << "the first visit describes the activity";
    EXPECT_TRUE(Suite().empty());
    EXPECT_EQ(E()->Situation, 0);
    listeVierge = Exercice()->grab().toImage();
    Photo("session_1_list.png");

    CliqueCellule(1);
    Photo("session_2_situation_1.png");
    ASSERT_EQ(E()->Situation, 1);
    // (IJ) and (BC) lie in the face (ABC) and (BC) in (BCD): their common point is the answer.
    Cree({"Menu de la figure", Ansi<"Créer">(), "Point", "Intersection 2 droites"}, {"(IJ)", "(BC)", "X"});
    // The verdict closed with Enter, then Non to the retouch question: recorded, report opened.
    auto vus = Suite("\rn");
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_EQ(vus[0].texte, "  Exact.");
    EXPECT_EQ(vus[1].texte, Ansi<"Le compte rendu va être actualisé.\rVous pourrez le lire et le compléter.\r"
                                 "Souhaitez-vous retoucher votre figure\ravant qu'elle soit enregistrée ?\r"
                                 "(elle sera réanalysée)">());
    EXPECT_TRUE(velmaris::EstDansEnsemble(velmaris::Progression()->FaitesIntersections, 1));
    ASSERT_TRUE(Principale()->FenetreCompteRendu) << "the first success opens the report";
    Photo("session_2b_report.png", Principale()->FenetreCompteRendu->QWidget::window());
    const velmaris::TReportEntry* entree = EntreeRapport(1);
    ASSERT_TRUE(entree);
    ASSERT_TRUE(entree->Image);
    {
      // The pupil's object in the entry's picture: the names of both lines on one base line.
      const auto r = scribano::testing::detail::Decode(entree->Image);
      const std::string_view attendu = "droites (IJ) et (BC)";
      std::string texte;
      for (const auto& c : r.chars) texte += c.c;
      const std::size_t i = texte.find(attendu);
      ASSERT_NE(i, std::string::npos) << texte;
      for (std::size_t k = i; k < i + attendu.size(); ++k) EXPECT_EQ(r.chars[k].y, r.chars[i].y) << r.chars[k].c;
    }
    // Completed with a line of the pupil's own, then closed from its own menu.
    QPlainTextEdit* edition = Principale()->FenetreCompteRendu->Edition[1];
    ASSERT_TRUE(edition);
    QTest::mouseClick(edition->viewport(), Qt::LeftButton);
    QTest::keyClick(edition, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edition, kLigneEleve);
    MenuDuCompteRendu({"Fichier compte rendu", "Fermer le compte rendu"});
    EXPECT_TRUE(EntreeRapport(1)->Texte.ends_with(kLigneEleve));
    EXPECT_FALSE(Principale()->FenetreCompteRendu);

    // SUITE once more ends the situation: back to the list.
    EXPECT_TRUE(Suite().empty());
    EXPECT_FALSE(FenetreFigure());
    EXPECT_EQ(E()->Situation, 0);

    // Situation 2 asks (IJK) cut by (BCD). (AB) meets (BCD) only at B and (IJK) only at I, so
    // it lies in neither plane.
    CliqueCellule(2);
    ASSERT_EQ(E()->Situation, 2);
    Cree({"Menu de la figure", Ansi<"Créer">(), "Ligne", "Droite(s)", Ansi<"nommée définie par 2 points">()},
         {"AB", "X"});
    Photo("session_3_situation_2_answered.png");
    vus = Suite();
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].texte, Ansi<" Faux. La droite X n'est ni dans le plan (IJK)\rni dans le plan (BCD).\r Corrigez votre travail.">());
    EXPECT_EQ(E()->Etape, 3) << "still answering";
    EXPECT_FALSE(velmaris::EstDansEnsemble(velmaris::Progression()->FaitesIntersections, 2));

    // The rules and the help of the situation, each read to its last page.
    LitPages({Ansi<"Règle du jeu">()}, &velmaris::TSituationModuleWindow::FenetreRegle,
             &velmaris::TSituationModuleWindow::PagesRegle, velmaris::intersections::LignesRegle(2));
    LitPages({"Aide", "Aide exercice"}, &velmaris::TSituationModuleWindow::FenetreAide,
             &velmaris::TSituationModuleWindow::PagesAide, velmaris::intersections::LignesAide(2));

    // The figure as it stands goes to the clipboard as a picture today's programs paste.
    QApplication::clipboard()->clear();
    Menu({"Menu de la figure", "Editer", "Copier image (automatique)"});
    const QMimeData* copie = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copie);
    EXPECT_TRUE(copie->hasImage()) << copie->formats().join(", ").toStdString();
    const QImage image = qvariant_cast<QImage>(copie->imageData());
    EXPECT_FALSE(image.isNull());
  }

  {
    SCOPED_TRACE("other constructions");
    // Chosen while situation 2's figure is open: its menu leaves the bar with it.
    Menu({"Exercices", "autres constructions"});
    ASSERT_TRUE(E());
    EXPECT_EQ(MenusDeLaBarre("Menu de la figure"), 0);
    EXPECT_TRUE(Suite().empty());
    CliqueCellule(5);
    ASSERT_EQ(E()->Situation, 5);
    EXPECT_EQ(MenusDeLaBarre("Menu de la figure"), 1);
    // The plane through M parallel to (ABC): two lines through M parallel to the secant lines
    // (AB) and (AC) of (ABC) span it.
    const std::string_view droite[] = {"Menu de la figure", Ansi<"Créer">(), "Ligne", "Droite(s)", Ansi<"Parallèle">()};
    Cree({droite[0], droite[1], droite[2], droite[3], droite[4]}, {"M", "(AB)", "d1"});
    Cree({droite[0], droite[1], droite[2], droite[3], droite[4]}, {"M", "(AC)", "d2"});
    Cree({"Menu de la figure", Ansi<"Créer">(), "Plan", Ansi<"défini par deux droites">()}, {"d1", "d2", "X"});
    Photo("session_4_construction_5_answered.png");
    const auto vus = Suite("\rn");
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_EQ(vus[0].texte, "  Exact.");
    EXPECT_TRUE(velmaris::EstDansEnsemble(velmaris::Progression()->FaitesAutres, 5));
    ASSERT_TRUE(EntreeRapport(5 + 36));
  }

  // The report printed, through its own window's menu, to a PDF file.
  Bouton(velmaris::kCommandeCompteRendu);
  ASSERT_TRUE(Principale()->FenetreCompteRendu);
  setenv(platform::kPrintToPdfVariable, pdf.toUtf8().constData(), 1);
  MenuDuCompteRendu({"Fichier compte rendu", "Imprimer le compte rendu"});
  {
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    EXPECT_TRUE(octets.startsWith("%PDF-"));
    EXPECT_GE(octets.count("/Type /Page\n") + octets.count("/Type /Page\r") + octets.count("/Type /Page/") +
                  octets.count("/Type /Page>"),
              1);
  }
  MenuDuCompteRendu({"Fichier compte rendu", "Fermer le compte rendu"});

  // What must come back: the lists with their marks, the report and the progress.
  const QImage listeConstructions = ListeDuModule("autres constructions");
  const QImage listeIntersections = ListeDuModule("exercices classiques d'intersection");
  const std::vector<std::uint8_t> octets = velmaris::OctetsTravail(*Principale()->CompteRendu, "Intersections");
  EXPECT_NE(listeIntersections, listeVierge) << "situation 1 is marked done";
  Photo("session_5_list_marked.png");

  // Saved under a name typed in the chooser; then Quitter asks nothing, all being saved.
  Journal().fichier = travail;
  Menu({"Fichier", "Sauver le travail"});
  ASSERT_EQ(Journal().choix.size(), 1u);
  EXPECT_EQ(Journal().choix[0], "Sauver le travail dans : ");
  EXPECT_TRUE(QFile::exists(QString::fromStdString(travail)));
  EXPECT_EQ(Principale()->Travail.Modifie, 0);
  const std::size_t dialogues = Journal().vus.size();
  Menu({"Fichier", "Quitter"});
  EXPECT_EQ(Journal().vus.size(), dialogues);
  EXPECT_FALSE(Principale()) << "the program has ended";
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
  Ferme();

  // Oui: the chooser, the work of the last session.
  Journal().fichier = travail;
  DemarreEtRepond("o");
  ASSERT_EQ(Journal().choix.size(), 2u);
  EXPECT_EQ(Journal().choix[1], "Charger");
  EXPECT_EQ(Principale()->Travail.NomTravail, platform::Utf8ToCp1252(travail));
  EXPECT_EQ(velmaris::OctetsTravail(*Principale()->CompteRendu, "Intersections"), octets);
  EXPECT_TRUE(velmaris::EstDansEnsemble(velmaris::Progression()->FaitesIntersections, 1));
  EXPECT_TRUE(velmaris::EstDansEnsemble(velmaris::Progression()->FaitesAutres, 5));
  EXPECT_EQ(ListeDuModule("exercices classiques d'intersection"), listeIntersections);
  EXPECT_EQ(ListeDuModule("autres constructions"), listeConstructions);
  // The report shows the pupil's line where it was typed.
  Bouton(velmaris::kCommandeCompteRendu);
  ASSERT_TRUE(Principale()->FenetreCompteRendu);
  ASSERT_TRUE(Principale()->FenetreCompteRendu->Edition[1]);
  EXPECT_TRUE(Principale()->FenetreCompteRendu->Edition[1]->toPlainText().endsWith(kLigneEleve));
}

}  // namespace

// The figure-text and comment editors under a stand-in figure window, driven by Qt's key and
// mouse events: paging, execution and the failing line, the template lists, find and replace,
// the file commands with their boxes, and the questions before a changed text is lost.
#include <sys/stat.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/menus.h"
#include "common/resource_texts.h"
#include "framework/editors/comment_window.h"
#include "framework/editors/figure_text_window.h"
#include "framework/base/file_chooser.h"
#include "framework/base/private_messages.h"
#include "framework/base/program_strings.h"
#include "platform/cp1252.h"
#include "platform/menu.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "print_checks.h"
#include "stand_in_main_window.h"

namespace {

using namespace velmaris;
using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

// The sources are UTF-8 while the editors hold Windows-1252 bytes, so an expected text with
// accents must pass through here before it is compared.
std::string U(std::string_view utf8) { return platform::Utf8ToCp1252(utf8); }

// The figure window the editors belong to: it takes the text or the comment, shows a failing
// line and closes an editor on its command, as the figure host does.
class FigureTemoin : public TutorWindow {
 public:
  explicit FigureTemoin(QWidget* parent) : TutorWindow(parent, GenreFenetre::Enfant) {}
  // These pointers turn null when the editor is destroyed, which is how the tests see that it has
  // closed. An opening helper must set them: while they are null, the editors' messages fall
  // through to the default handling.
  QPointer<TFigureTextWindow> texte;
  QPointer<TCommentWindow> commentaire;
  // What arrived, in order: a word for a text or a comment handed over, a number for a command.
  // Tests that open several editors clear it between them or expect the accumulated list.
  std::vector<std::string> recus;
  std::string texteRecu;
  // Zero accepts the text and closes the editor; a positive number, counted from 1, plays a figure
  // that fails on that line and leaves the editor open.
  int ligneEchec = 0;

 protected:
  Lresult WindowProc(unsigned message, Wparam wParam, Lparam lParam) override {
    if (message == WM_REMPLACEFIGURE && texte) {
      recus.push_back("remplace");
      // The text is read before the editor can be destroyed below; it is the whole text, not just
      // the page on show.
      texteRecu = texte->DonneTexteComplet();
      if (ligneEchec > 0)
        texte->MontreLigne(ligneEchec);
      else
        DetruitFenetre(texte);
      return 0;
    }
    if (message == WM_COMMENTAIREMODIFIE && commentaire) {
      recus.push_back("commentaire");
      texteRecu = commentaire->TexteEditeur();
      DetruitFenetre(commentaire);
      return 0;
    }
    if (message == platform::WM_COMMAND && platform::LoWord(lParam) == 0) {
      if (wParam == kCommandeTexteFigure) DetruitFenetre(texte);
      if (wParam == kCommandeCommentaire) DetruitFenetre(commentaire);
      // Commands are kept as decimal text, "166" for a closed text editor. Help adds the high word
      // of lParam, the context it was asked from, as in "272 168".
      recus.push_back(std::to_string(wParam) + (wParam == kCommandeAideFigure
                                                    ? " " + std::to_string(platform::HiWord(lParam))
                                                    : std::string()));
      return 0;
    }
    return DefaultProc(message, wParam, lParam);
  }
};

// Answers the modal windows as they open, in order: a message box by the caption of one of
// its buttons, a file chooser by typing a name and Enter (or its Annuler), a search box by its
// own steps. Each box shown is kept as "caption|text".
class Pilote {
 public:
  // A step fills just the member that suits the window expected next; the window's own type
  // decides which member is read, so a step queued out of order is used up by the wrong window.
  struct Pas {
    std::string bouton;                           // a box's answer, or "Annuler" for a chooser
    std::string nom;                              // the chooser's name
    std::function<void(TSearchBox&)> recherche;  // fills a search box
  };

  Pilote() {
    // A modal window keeps the test's call from returning, so the answers must come from a timer,
    // which goes on firing in the modal window's event loop. Steps therefore have to be queued
    // before the command that opens the window.
    QObject::connect(&timer_, &QTimer::timeout, [this] { Repond(); });
    timer_.start(10);
  }
  void Bouton(std::string bouton) { pas.push_back({std::move(bouton), {}, {}}); }
  void Nom(std::string nom) { pas.push_back({{}, std::move(nom), {}}); }
  void Recherche(std::function<void(TSearchBox&)> f) { pas.push_back({{}, {}, std::move(f)}); }
  std::deque<Pas> pas;
  // Comparing this whole list is what catches an extra or a missing box, since an unplanned one is
  // answered too and does not stop the test.
  std::vector<std::string> vues;

 private:
  void Repond() {
    QWidget* modal = QApplication::activeModalWidget();
    // The timer may tick again before an answered window has gone; without this test it would eat
    // the next window's step.
    if (!modal || modal == traite_) return;
    // A window not yet visible is left unmarked, so that a later tick answers it.
    if (!modal->isVisible()) return;
    // Marked before the answer is given, because the click may close and destroy the window.
    traite_ = modal;
    Pas p;
    // With no step left, p stays empty: a message box then gets its first button and a chooser
    // gets an empty name.
    if (!pas.empty()) {
      p = pas.front();
      pas.pop_front();
    }
    if (auto* boite = qobject_cast<QMessageBox*>(modal)) {
      vues.push_back(platform::FromQString(boite->windowTitle() + "|" + boite->text()));
      // The first button is the fallback when no caption equals the step's. A misspelt answer thus
      // still closes the box, and shows up only through what follows.
      QAbstractButton* choisi = boite->buttons().value(0);
      for (QAbstractButton* b : boite->buttons())
        if (b->text() == QString::fromStdString(p.bouton)) choisi = b;
      QTest::mouseClick(choisi, Qt::LeftButton);
    } else if (auto* choix = dynamic_cast<TFileChooser*>(modal)) {
      vues.push_back("choix|" + platform::FromQString(choix->windowTitle()));
      if (p.bouton == "Annuler") {
        QTest::mouseClick(choix->BoutonAnnuler, Qt::LeftButton);
        return;
      }
      choix->Nom->setFocus();
      // Selecting everything first makes the typed name replace the one the chooser proposes
      // instead of adding to it.
      QTest::keyClick(choix->Nom, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(choix->Nom, QString::fromStdString(p.nom));
      QTest::keyClick(choix->Nom, Qt::Key_Return);
    } else if (auto* recherche = dynamic_cast<TSearchBox*>(modal)) {
      vues.push_back("recherche|" + platform::FromQString(recherche->windowTitle()));
      // The step has to close the box itself, normally with CliqueOk: the box is already marked as
      // handled, so no later tick comes back to it.
      if (p.recherche) p.recherche(*recherche);
    } else if (modal->objectName() == "printDialog") {
      // The choices, the checked ones starred; the one named by the step is clicked on its
      // circle, then "Imprimer" (or "Annuler").
      std::string vue = "impression";
      for (QRadioButton* r : modal->findChildren<QRadioButton*>())
        vue += "|" + platform::FromQString(r->text()) + (r->isChecked() ? "*" : "");
      vues.push_back(vue);
      // The step gives the radio button's object name, such as "selection" or "all", not its
      // caption. When it names none, the dialog keeps the choice it opened with.
      if (auto* r = modal->findChild<QRadioButton*>(QString::fromStdString(p.bouton)))
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(8, r->height() / 2));
      for (QAbstractButton* b : modal->findChild<QDialogButtonBox*>()->buttons())
        if (b->text() == (p.bouton == "Annuler" ? QStringLiteral("Annuler") : QStringLiteral("Imprimer")))
          QTest::mouseClick(b, Qt::LeftButton);
    }
  }

  QTimer timer_;
  // Becomes null when the window is destroyed, so a new window created at the same address is not
  // mistaken for the one already answered.
  QPointer<QWidget> traite_;
};

// Types into a field of a search box, over what it held.
void Tape(QLineEdit* champ, const char* texte) {
  champ->setFocus();
  QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(champ, QString::fromUtf8(texte));
}

void Coche(QCheckBox* c, bool coche) {
  // A click toggles, so it is sent only when the state differs. It aims 6 pixels from the left
  // edge, on the box itself, since the middle of the widget may lie beyond the label.
  if (c->isChecked() != coche) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
}

void CliqueOk(TSearchBox& boite) {
  // The caption is compared with its mnemonic mark, "&OK", unlike the plain captions of the
  // message boxes.
  for (QPushButton* b : boite.findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("&OK")) QTest::mouseClick(b, Qt::LeftButton);
}

class Editors : public tutor_test::QtFramework {
 protected:
  void SetUp() override {
    QtFramework::SetUp();
    frame_ = new TutorFrame();
    figure_ = new FigureTemoin(frame_);
    tutor_test::MonteFenetrePrincipale(frame_, figure_, "Figure");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_));
    ASSERT_TRUE(dossier_.isValid());
  }
  void TearDown() override {
    // The file chooser enters the folders it shows.
    std::filesystem::current_path(courant_);
    // Put back here as well, so that a test which stops early cannot leave its simulated disk to
    // the next one.
    common::FixeSystemeFichiers({});
    // The editors go first, while figure_ can still be read: it is a plain pointer, and nothing
    // may go through it once the frame is deleted. Deleting a null pointer, for an editor already
    // closed, does nothing.
    delete figure_->texte.data();
    delete figure_->commentaire.data();
    delete frame_.data();
    FixeFenetrePrincipale(nullptr);
    QtFramework::TearDown();
  }

  // As the figure window opens it.
  TFigureTextWindow* OuvreTexte(std::string_view texte, std::string_view nom = "FIG") {
    // The name is set after MakeWindow, and the size is adjusted last, once the text and the
    // window are there. The text itself goes in through the constructor, so the editor starts
    // unchanged.
    auto* e = new TFigureTextWindow(figure_, "", texte);
    e->MakeWindow();
    e->FixeNomFichier(nom);
    e->AjusteTailleEditeur();
    e->Editeur->setFocus();
    // Without this link the figure window would ignore the request to execute the text.
    figure_->texte = e;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(e->Cadre()));
    Settle();
    return e;
  }
  TCommentWindow* OuvreCommentaire(std::string_view texte) {
    auto* e = new TCommentWindow(figure_, U("Edition du commentaire de FIG"));
    e->MakeWindow();
    e->FixeTexteEditeur(texte);
    // Must follow the setting of the text, so that the editor counts as unchanged and closes
    // without a question.
    e->FixeEditeurModifie(false);
    // The caret is left at the start, so keys typed by a test land in front of the text unless it
    // moves the caret.
    e->SelectionneTexte(0, 0);
    e->AjusteTailleCommentaire();
    e->Editeur->setFocus();
    figure_->commentaire = e;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(e->Cadre()));
    Settle();
    return e;
  }

  // Chooses the item of the editor's menu bar (at its top or in a popup), as the user does.
  static void Choisit(TSearchEditWindow* e, unsigned id) {
    // Looks through the live menu at each call, since the paging items come with the text's
    // length. An assertion that fails here ends this helper only, and the calling test goes on.
    auto* cadre = qobject_cast<QMainWindow*>(e->Cadre());
    ASSERT_TRUE(cadre);
    for (QAction* a : cadre->menuBar()->actions()) {
      if (!a->menu() && a->data().toUInt() == id) {
        a->trigger();
        Settle();
        // Leaves at once: the command may have destroyed the editor and its menu, and the
        // remaining actions could be dangling.
        return;
      }
      if (a->menu())
        for (QAction* b : a->menu()->actions())
          if (b->data().toUInt() == id) {
            b->trigger();
            Settle();
            return;
          }
    }
    FAIL() << "no item " << id;
  }

  static bool Present(TFigureTextWindow* e, unsigned id) {
    // Found by caption, the resource text having the same number as the command, whereas Actif
    // looks the item up by its command number.
    return common::PositionArticleMenu(e->Menu(), common::ChaineRessource(id)) >= 0;
  }
  static bool Actif(TFigureTextWindow* e, unsigned id) {
    return !(platform::GetMenuState(e->Menu(), id, platform::MF_BYCOMMAND) & platform::MF_GRAYED);
  }
  // Gives only the page on show; for the text across its pages the tests use DonneTexteComplet.
  static std::string Affiche(TSearchEditWindow* e) { return e->TexteEditeur(); }
  static std::string Selection(TSearchEditWindow* e) {
    // Offsets count a line end as two characters, CR and LF, in step with the text returned by
    // TexteEditeur.
    return e->TexteEditeur().substr(e->DebutSelection(), e->FinSelection() - e->DebutSelection());
  }
  static void Ferme(TSearchEditWindow* e) {
    // Goes through the frame's close, as the user's close button does, so a question may come up
    // and the editor may still be open on return.
    e->Cadre()->close();
    Settle();
  }

  std::string Chemin(const char* nom) const { return dossier_.filePath(nom).toStdString(); }
  static std::string Lit(const std::string& chemin) {
    // Binary in both helpers, so that line ends are compared byte for byte.
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static void Ecrit(const std::string& chemin, std::string_view octets) {
    std::ofstream(chemin, std::ios::binary) << octets;
  }

  QPointer<TutorFrame> frame_;
  FigureTemoin* figure_ = nullptr;
  // Taken when the fixture is built, before any chooser can change the folder. TearDown returns to
  // it before the temporary folder is removed.
  const std::filesystem::path courant_ = std::filesystem::current_path();
  QTemporaryDir dossier_;
};

// 682 lines "ligne NNNN" of 10 characters with their CR LF (8184), then "abcdefgh": 8192.
std::string Texte8192() {
  std::string t;
  for (int i = 0; i < 682; ++i) {
    char ligne[16];
    std::snprintf(ligne, sizeof ligne, "ligne %04d\r\n", i + 1);
    t += ligne;
  }
  return t + "abcdefgh";
}

TEST_F(Editors, PagingItemsComeWithTextsLongerThanAPageAndFollowThePage) {
  // Exactly 8192 characters still make one page, without paging items.
  TFigureTextWindow* e = OuvreTexte(Texte8192());
  EXPECT_FALSE(Present(e, texte::kPagePrecedente));
  EXPECT_EQ(Affiche(e), Texte8192());
  DetruitFenetre(figure_->texte);
  Settle();

  // One more character: the first page is cut before the last CR among the first 8192, the CR
  // of line 682 at 682 * 12 - 2 = 8182.
  const std::string texte = Texte8192() + "i";
  e = OuvreTexte(texte);
  for (unsigned id : {texte::kPagePrecedente, texte::kPageSuivante, texte::kPremierePage, texte::kDernierePage})
    EXPECT_TRUE(Present(e, id)) << id;
  EXPECT_EQ(Affiche(e), texte.substr(0, 8182));
  EXPECT_FALSE(Actif(e, texte::kPagePrecedente));
  EXPECT_FALSE(Actif(e, texte::kPremierePage));
  EXPECT_TRUE(Actif(e, texte::kPageSuivante));
  EXPECT_TRUE(Actif(e, texte::kDernierePage));
  e->Cadre()->grab().save("/tmp/velmaris_figure_text_editor.png");

  // The cut falls in front of the CR, so the second page holds the 2 characters of that line end
  // and the 9 of the last line.
  Choisit(e, texte::kPageSuivante);
  // The page starts with that CR LF: its first line is empty.
  EXPECT_EQ(Affiche(e), "\r\nabcdefghi");
  EXPECT_TRUE(Actif(e, texte::kPagePrecedente));
  EXPECT_FALSE(Actif(e, texte::kPageSuivante));
  EXPECT_FALSE(Actif(e, texte::kDernierePage));

  // Deleting on the last page brings the text to one page: going back shows it whole.
  e->Editeur->moveCursor(QTextCursor::End);
  for (int i = 0; i < 3; ++i) QTest::keyClick(e->Editeur, Qt::Key_Backspace);
  Choisit(e, texte::kPagePrecedente);
  // The backspaces removed "ghi": 8193 - 3 = 8190 characters, which fit on one page, so none of
  // the four paging commands has anywhere to go.
  EXPECT_EQ(Affiche(e), Texte8192().substr(0, 8190));
  for (unsigned id : {texte::kPagePrecedente, texte::kPageSuivante, texte::kPremierePage, texte::kDernierePage})
    EXPECT_FALSE(Actif(e, id)) << id;
}

// Each change of page must put the edited page back into the whole text before showing another.
// One edit at the very start and one at the very end show that neither page overwrites the other
// or shifts its place.
TEST_F(Editors, EditsOnEachPageReachTheFigureAtTheirPlaces) {
  const std::string texte = Texte8192() + "i";
  TFigureTextWindow* e = OuvreTexte(texte);
  e->Editeur->moveCursor(QTextCursor::Start);
  QTest::keyClicks(e->Editeur, "X");
  Choisit(e, texte::kDernierePage);
  e->Editeur->moveCursor(QTextCursor::End);
  QTest::keyClick(e->Editeur, Qt::Key_Return);
  QTest::keyClicks(e->Editeur, "Y");
  Choisit(e, texte::kPremierePage);
  EXPECT_EQ(Affiche(e).substr(0, 7), "Xligne ");
  Choisit(e, texte::kExecuterTexte);
  EXPECT_EQ(figure_->recus, std::vector<std::string>{"remplace"});
  // The Return key must reach the figure as CR LF, like the line ends already in the text.
  EXPECT_EQ(figure_->texteRecu, "X" + texte + "\r\nY");
  EXPECT_FALSE(figure_->texte);
}

TEST_F(Editors, APageTooLongToPutBackIsRefusedWithNothingLost) {
  const std::string texte = Texte8192() + "i";
  TFigureTextWindow* e = OuvreTexte(texte);
  e->Editeur->moveCursor(QTextCursor::Start);
  // 12000 characters on an 8182-character page: 20182, over the 19999 a page may hold.
  e->Editeur->insertPlainText(QString(12000, QChar('w')));
  const std::string page = Affiche(e);
  {
    Pilote pilote;
    pilote.Bouton("OK");
    pilote.Bouton("OK");
    // Both leaving the page and executing the text need the page put back first, so each is
    // refused with the same box.
    Choisit(e, texte::kPageSuivante);
    Choisit(e, texte::kExecuterTexte);
    ASSERT_EQ(pilote.vues.size(), 2u);
    EXPECT_EQ(pilote.vues[0].substr(0, 16), "Texte trop long|");
    EXPECT_EQ(pilote.vues[1], pilote.vues[0]);
  }
  EXPECT_TRUE(figure_->recus.empty());
  EXPECT_EQ(Affiche(e), page);
  // Shortened, the page goes back and the text runs.
  e->SelectionneTexte(0, 2000);
  // Removing 2000 leaves 10000 + 8182 = 18182 characters on the page, under the limit, and
  // execution goes through without a box.
  QTest::keyClick(e->Editeur, Qt::Key_Delete);
  Choisit(e, texte::kExecuterTexte);
  EXPECT_EQ(figure_->texteRecu, std::string(10000, 'w') + texte);
}

TEST_F(Editors, AFailedLineIsShownAndSelectedOnItsPage) {
  const std::string texte = Texte8192() + "i";
  TFigureTextWindow* e = OuvreTexte(texte);
  struct Cas {
    int ligne;
    std::string page, selection;
  };
  // Line 683 is the last, on the second page; line 5 on the first.
  for (const Cas& c : {Cas{683, "\r\nabcdefghi", "abcdefghi"}, Cas{5, texte.substr(0, 8182), "ligne 0005"},
                       Cas{682, texte.substr(0, 8182), "ligne 0682"}}) {
    SCOPED_TRACE(c.ligne);
    figure_->ligneEchec = c.ligne;
    Choisit(e, texte::kExecuterTexte);
    ASSERT_TRUE(figure_->texte);
    // Showing a line changes the page but not the text, so each new execution hands over the same
    // text.
    EXPECT_EQ(figure_->texteRecu, texte);
    EXPECT_EQ(Affiche(e), c.page);
    EXPECT_EQ(Selection(e), c.selection);
  }
}

TEST_F(Editors, TemplateListsOpenOneAtATimeAndADoubleClickInserts) {
  TFigureTextWindow* e = OuvreTexte("A point libre\r\n");
  Choisit(e, texte::kPhrasesDeCreation);
  ASSERT_TRUE(e->FenetrePhrases);
  TPhraseListWindow* liste = e->FenetrePhrases;
  EXPECT_EQ(platform::GetWindowText(liste->hwnd()), U("Phrases de création"));
  EXPECT_EQ(liste->Liste->count(), 190);
  EXPECT_EQ(platform::FromQString(liste->Liste->item(4)->text()), "? point libre sur le segment ?");
  EXPECT_TRUE(QTest::qWaitForWindowExposed(liste));
  liste->grab().save("/tmp/velmaris_phrase_list.png");

  // Any of the three closes the open list and opens nothing.
  Choisit(e, texte::kElementsDePhrases);
  EXPECT_FALSE(e->FenetrePhrases);
  Choisit(e, texte::kAutresPhrases);
  ASSERT_TRUE(e->FenetrePhrases);
  liste = e->FenetrePhrases;
  EXPECT_EQ(liste->Liste->count(), 105);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(liste));

  // The template goes in at the caret, which was at the start of the text until this move.
  e->Editeur->moveCursor(QTextCursor::End);
  QListWidgetItem* premiere = liste->Liste->item(0);
  // A double click is a press and a release, then the double click and its release.
  const QPoint ici = liste->Liste->visualItemRect(premiere).center();
  QTest::mouseClick(liste->Liste->viewport(), Qt::LeftButton, {}, ici);
  QTest::mouseDClick(liste->Liste->viewport(), Qt::LeftButton, {}, ici);
  Settle();
  EXPECT_EQ(Affiche(e), U("A point libre\r\nObjet libre ?, paramètre: ?"));
  // Its close button closes it through the editor.
  liste->close();
  Settle();
  EXPECT_FALSE(e->FenetrePhrases);
}

TEST_F(Editors, ClosingOrRenewingAChangedTextAsksFirst) {
  TFigureTextWindow* e = OuvreTexte("A\r\nB");
  Ferme(e);
  EXPECT_FALSE(figure_->texte);
  // An unchanged text closes with no question: the editor sends its command to the figure window,
  // and that window destroys it.
  EXPECT_EQ(figure_->recus, std::vector<std::string>{"166"});
  figure_->recus.clear();

  e = OuvreTexte("A\r\nB");
  QTest::keyClicks(e->Editeur, "x");
  const std::string question = U("Texte modifié|\"FIG\" a changé.\n\n   Pour ne pas perdre les modifications,\n"
                                 "faites exécuter le texte (bouton Annuler)\nou enregistrer le (bouton Oui).\n\n"
                                 "       Enregistrer ?");
  {
    Pilote pilote;
    pilote.Bouton("Annuler");
    Ferme(e);
    // Annuler stops the closing. Nothing is sent to the figure window either: the list checked at
    // the end holds a single "166".
    EXPECT_EQ(pilote.vues, std::vector<std::string>{question});
    ASSERT_TRUE(figure_->texte);
    // "Nouveau": Annuler leaves the text, Non empties it and drops the name.
    pilote.Bouton("Annuler");
    Choisit(e, kCommandeNouveau);
    // The "x" went in front of "A" because a newly opened editor has its caret at the start.
    EXPECT_EQ(Affiche(e), "xA\r\nB");
    pilote.Bouton("Non");
    Choisit(e, kCommandeNouveau);
    EXPECT_EQ(Affiche(e), "");
    EXPECT_EQ(platform::GetWindowText(e->hwnd()), "(sans nom)");
    EXPECT_EQ(pilote.vues, (std::vector<std::string>{question, question, question}));
    // Without a name the question is short.
    QTest::keyClicks(e->Editeur, "y");
    pilote.Bouton("Non");
    Ferme(e);
    EXPECT_EQ(pilote.vues.back(), U("Texte modifié|Enregistrer ?"));
  }
  EXPECT_FALSE(figure_->texte);
  EXPECT_EQ(figure_->recus, std::vector<std::string>{"166"});
}

TEST_F(Editors, SaveAsComesBackAfterEachRefusalAndWritesTheTextExactly) {
  TFigureTextWindow* e = OuvreTexte("A\r\nB");
  const std::string ancien = Chemin("ancien.ofg"), protege = Chemin("protege.ofg");
  Ecrit(ancien, "vieux");
  Ecrit(protege, "lu seulement");
  ::chmod(protege.c_str(), 0444);
  const std::string erreur = U("Erreur d'enregistrement|");
  {
    Pilote pilote;
    // A name that starts with a digit is refused, and the message quotes it without folder or
    // extension.
    pilote.Nom(Chemin("1abc.ofg"));
    pilote.Bouton("OK");
    pilote.Nom(protege);
    pilote.Bouton("OK");
    pilote.Nom(ancien);
    pilote.Bouton("Non");
    pilote.Nom(ancien);
    pilote.Bouton("Oui");
    // One command runs all four attempts: the chooser comes back after the bad name, the protected
    // file and the refusal to replace, and only the last Oui writes.
    Choisit(e, kCommandeEnregistrerSous);
    const std::string choix = "choix|Enregistrer sous";
    EXPECT_EQ(pilote.vues, (std::vector<std::string>{
                               choix, erreur + "Le nom  1abc  est incorrect.", choix,
                               erreur + "Le fichier " + protege + U("\nexiste déjà et est protégé."), choix,
                               ancien + "|Le fichier " + ancien + U("\nexiste déjà, le remplacer ?"), choix,
                               ancien + "|Le fichier " + ancien + U("\nexiste déjà, le remplacer ?")}));
  }
  // No line end is added after "B", unlike when a selection is saved.
  EXPECT_EQ(Lit(ancien), "A\r\nB");
  EXPECT_EQ(Lit(protege), "lu seulement");
  // Saving under another name leaves the caption, and so the editor's name, as it was.
  EXPECT_EQ(platform::GetWindowText(e->hwnd()), "FIG");

  // A full disk and a failing write: the old file stays whole, the chooser comes back.
  struct Panne {
    // The first function stands for the free space, here 0 bytes, and the second for the write,
    // here failing with -1. A null one leaves that operation as it normally is, so that each case
    // meets a single failure.
    common::SystemeFichiers systeme;
    std::string message;
  };
  const Panne pannes[] = {
      {{[](const std::string&) -> std::optional<std::uint64_t> { return 0; }, nullptr},
       U("Il n'y a pas assez de place sur le disque.")},
      {{nullptr, [](int, const void*, std::size_t) -> ssize_t { return -1; }}, U("Vérifiez le lecteur.")},
  };
  for (const Panne& p : pannes) {
    SCOPED_TRACE(p.message);
    // Makes the editor's text differ from the file's, so that finding "A\r\nB" on disk afterwards
    // proves the file was not replaced.
    QTest::keyClicks(e->Editeur, "z");
    common::FixeSystemeFichiers(p.systeme);
    Pilote pilote;
    pilote.Nom(ancien);
    pilote.Bouton("Oui");
    pilote.Bouton("OK");
    pilote.Bouton("Annuler");
    Choisit(e, kCommandeEnregistrerSous);
    // The normal functions are restored before the assertions, since a failed ASSERT leaves the
    // test at once.
    common::FixeSystemeFichiers({});
    ASSERT_EQ(pilote.vues.size(), 4u);
    EXPECT_EQ(pilote.vues[2], erreur + p.message);
    EXPECT_EQ(pilote.vues[3], "choix|Enregistrer sous");
    EXPECT_EQ(Lit(ancien), "A\r\nB");
  }
  // Still changed: closing asks.
  Pilote pilote;
  pilote.Bouton("Annuler");
  Ferme(e);
  // A failed save must not mark the text as saved, or closing would lose it without a question.
  EXPECT_EQ(pilote.vues.size(), 1u);
}

TEST_F(Editors, OpeningAndInsertingFilesTellWhatGoesWrong) {
  TFigureTextWindow* e = OuvreTexte("A\r\nB");
  const std::string grand = Chemin("grand.ofg"), long9000 = Chemin("long.ofg"), phrase = Chemin("p.pr3");
  Ecrit(grand, std::string(60001, 'a'));
  // Lines of 7 characters are added until 9000 is reached: 1286 * 7 = 9002, enough for a second
  // page.
  std::string texte9000;
  while (texte9000.size() < 9000) texte9000 += "ligne\r\n";
  Ecrit(long9000, texte9000);
  ::chmod(long9000.c_str(), 0444);
  Ecrit(phrase, "P\r\n");
  {
    Pilote pilote;
    pilote.Nom(grand);
    pilote.Bouton("OK");
    Choisit(e, kCommandeOuvrir);
    pilote.Nom(Chemin("absent.ofg"));
    pilote.Bouton("OK");
    Choisit(e, kCommandeOuvrir);
    EXPECT_EQ(pilote.vues, (std::vector<std::string>{"choix|Charger", "Chargement impossible|Fichier trop grand.",
                                                     "choix|Charger",
                                                     "Fichier introuvable|Le fichier " + Chemin("absent.ofg") +
                                                         "\nn'existe pas."}));
    // A file that cannot be loaded leaves both the text and the name of the editor untouched.
    EXPECT_EQ(Affiche(e), "A\r\nB");
    EXPECT_EQ(platform::GetWindowText(e->hwnd()), "FIG");

    // Over a selection: Non keeps it and inserts at its start.
    e->SelectionneTexte(3, 4);
    pilote.vues.clear();
    pilote.Nom(phrase);
    pilote.Bouton("Non");
    Choisit(e, texte::kInsererFichier);
    EXPECT_EQ(pilote.vues, (std::vector<std::string>{"choix|Charger", U("Insertion|Remplacer le texte sélectionné ?")}));
    EXPECT_EQ(Affiche(e), "A\r\nP\r\nB");
    EXPECT_TRUE(e->Modifie);

    // A read-only file opens, and a text over a page brings the paging items.
    pilote.vues.clear();
    // The answer comes before the name here: the insertion has changed the text, so the question
    // about saving opens ahead of the chooser.
    pilote.Bouton("Non");
    pilote.Nom(long9000);
    Choisit(e, kCommandeOuvrir);
    EXPECT_EQ(pilote.vues.size(), 2u);
  }
  EXPECT_EQ(e->DonneTexteComplet(), texte9000);
  EXPECT_TRUE(e->ArticlesPagesPresents());
  // A newly loaded text counts as unchanged, and the editor takes the full path as its name.
  EXPECT_FALSE(e->Modifie);
  EXPECT_EQ(platform::GetWindowText(e->hwnd()), long9000);

  // A selection without a final CR LF is saved with one.
  e->SelectionneTexte(0, 5);
  {
    Pilote pilote;
    pilote.Nom(Chemin("sel.pr3"));
    Choisit(e, texte::kEnregistrerSelection);
    e->SelectionneTexte(0, 0);
    // With an empty selection there is no chooser, just the error box, so a button is queued and
    // not a name.
    pilote.Bouton("OK");
    Choisit(e, texte::kEnregistrerSelection);
    EXPECT_EQ(pilote.vues, (std::vector<std::string>{"choix|Enregistrer sous",
                                                     U("Erreur|Il faut sélectionner une partie du texte.")}));
  }
  EXPECT_EQ(Lit(Chemin("sel.pr3")), "ligne\r\n");
  EXPECT_FALSE(e->Modifie);
}

TEST_F(Editors, ReplaceOnAPagedTextStartsAtTheFirstPageAndFindTellsWhatIsMissing) {
  const std::string texte = Texte8192() + "i";
  TFigureTextWindow* e = OuvreTexte(texte);
  // Starting from the last page shows that the replacement covers the pages before it too.
  Choisit(e, texte::kDernierePage);
  Pilote pilote;
  pilote.Recherche([](TSearchBox& b) {
    // Upper case on purpose: with the case box unticked it has to match "ligne".
    Tape(b.Cherche, "LIGNE");
    Tape(b.Remplace, "L");
    Coche(b.Casse, false);
    Coche(b.Tout, true);
    Coche(b.Acquiescement, false);
    b.grab().save("/tmp/velmaris_replace_box.png");
    CliqueOk(b);
  });
  Choisit(e, kCommandeRemplacer);
  std::string attendu = texte;
  // The expected text is built apart from the editor. Searching again from the same place is
  // enough, because the "L" put in cannot form a new "ligne".
  for (std::size_t p = attendu.find("ligne"); p != std::string::npos; p = attendu.find("ligne", p))
    attendu.replace(p, 5, "L");
  EXPECT_EQ(e->DonneTexteComplet(), attendu);
  EXPECT_EQ(pilote.vues, std::vector<std::string>{"recherche|Remplacer"});

  // The replace ended on the first page, the text after it holding no more. Find starts from
  // the caret; "Suivant" goes on and tells the end.
  EXPECT_FALSE(Actif(e, texte::kPremierePage));
  QTest::keyClick(e->Editeur, Qt::Key_Home, Qt::ControlModifier);
  pilote.Recherche([](TSearchBox& b) {
    Tape(b.Cherche, "0681");
    b.grab().save("/tmp/velmaris_find_box.png");
    CliqueOk(b);
  });
  Choisit(e, kCommandeTrouver);
  EXPECT_EQ(Selection(e), "0681");
  pilote.Bouton("OK");
  // "0681" occurs once, so the next search from the selection reaches the end and answers with the
  // box.
  Choisit(e, kCommandeSuivant);
  EXPECT_EQ(pilote.vues.back(), U("Chercher/Remplacer|\"0681\" pas trouvé."));
}

TEST_F(Editors, TheCommentEditorAsksOnlyWhenClosingAChangedText) {
  TCommentWindow* e = OuvreCommentaire("Un commentaire");
  Ferme(e);
  EXPECT_FALSE(figure_->commentaire);
  EXPECT_EQ(figure_->recus, std::vector<std::string>{"168"});
  figure_->recus.clear();

  e = OuvreCommentaire("Un commentaire");
  QTest::keyClicks(e->Editeur, "Mon ");
  {
    Pilote pilote;
    pilote.Bouton("Non");
    // Non keeps the editor open with the typed text, and nothing is sent to the figure window.
    Ferme(e);
    EXPECT_EQ(pilote.vues, std::vector<std::string>{
                               U("Fermer l'éditeur de commentaire|Si vous fermez sans 'Actualiser',\nles "
                                 "modifications seront perdues.\n\n     Fermer quand même ?")});
    ASSERT_TRUE(figure_->commentaire);
    EXPECT_EQ(Affiche(e), "Mon Un commentaire");
    e->Cadre()->grab().save("/tmp/velmaris_comment_editor.png");
    Choisit(e, texte::kActualiserCommentaire);
    // Handing the comment over closes the editor without a question, so the count of boxes stays
    // at the one from the refused close.
    EXPECT_EQ(pilote.vues.size(), 1u);
  }
  EXPECT_EQ(figure_->recus, std::vector<std::string>{"commentaire"});
  EXPECT_EQ(figure_->texteRecu, "Mon Un commentaire");
  EXPECT_FALSE(figure_->commentaire);

  // Oui closes; help goes to the figure window with the editor's context.
  e = OuvreCommentaire("");
  Choisit(e, texte::kAideEditeur);
  QTest::keyClicks(e->Editeur, "x");
  Pilote pilote;
  pilote.Bouton("Oui");
  Ferme(e);
  // The first entry is left from the editor above, as the list was not cleared; then come the help
  // request with its context, and the close.
  EXPECT_EQ(figure_->recus, (std::vector<std::string>{"commentaire", "272 168", "168"}));
}

// The editors' texts are the program's Windows-1252 texts: a character they lack, typed or
// pasted, is refused with a message rather than kept as '?'; the text stays as it was.
TEST_F(Editors, ACharacterTheProgramsTextsLackIsRefused) {
  TCommentWindow* e = OuvreCommentaire("angle ");
  // The helper leaves the caret at the start, and the new characters have to follow "angle ".
  QTest::keyClick(e->Editeur, Qt::Key_End, Qt::ControlModifier);
  // No step is queued: each refusal box gets its first button.
  Pilote pilote;
  QTest::sendKeyEvent(QTest::Click, e->Editeur, Qt::Key_unknown, QString::fromUtf8("α"), {});
  QGuiApplication::clipboard()->setText(QString::fromUtf8("égal à π"));
  // One character that cannot be kept refuses the whole paste, so the "égal à " before it is not
  // inserted either.
  QTest::keyClick(e->Editeur, Qt::Key_V, Qt::ControlModifier);
  QTest::sendKeyEvent(QTest::Click, e->Editeur, Qt::Key_Eacute, QString::fromUtf8("é"), {});
  // Every character here exists in Windows-1252, "½" included, so this paste goes in after the
  // typed "é".
  QGuiApplication::clipboard()->setText(QString::fromUtf8("gal à ½"));
  QTest::keyClick(e->Editeur, Qt::Key_V, Qt::ControlModifier);
  const std::string refus = U("Caractère refusé|Ce texte contient un caractère que le programme\nne peut pas "
                              "garder : il n'est pas inséré.");
  EXPECT_EQ(pilote.vues, (std::vector<std::string>{refus, refus}));
  EXPECT_EQ(e->TexteEditeur(), U("angle égal à ½"));
}

TEST_F(Editors, PrintingALongTextGivesItsPages) {
  std::string texte;
  for (int i = 1; i <= 150; ++i)
    texte += "P" + std::to_string(i) + U(" point libre sur le segment [AB], à la place où l'élève le met, "
                                         "puis la droite (P") + std::to_string(i) +
             (i % 3 ? "C)\r\n" : U("C) qui coupe le plan (SBC) en un point dont la trace sur la face est celle "
                                    "qu'on attend, et le plan médiateur de [BC]\r\n"));
  TFigureTextWindow* e = OuvreTexte(texte);
  const QByteArray pdf = dossier_.filePath("texte.pdf").toLocal8Bit();
  // With this variable set, the printing goes to the named file; no pilot runs here, so the
  // command must finish without a modal window.
  setenv(platform::kPrintToPdfVariable, pdf.constData(), 1);
  Choisit(e, texte::kImprimerTexte);
  // Removed straight away, because the environment belongs to the whole process and later tests
  // print through the chooser.
  unsetenv(platform::kPrintToPdfVariable);
  EXPECT_GT(QFile(pdf).size(), 2000);
  if (const char* copie = std::getenv("VELMARIS_EDITOR_PDF")) QFile::copy(pdf, copie);
  // The editor must accept input again once the printing is over.
  EXPECT_TRUE(IsWindowEnabled(e));
  EXPECT_EQ(e->DonneTexteComplet(), texte);
}

// No printer here: printing asks for a PDF file. With a selection, the print dialog comes
// first and offers it alone (chosen) or the whole text.
class SansImprimante : public PiloteSysteme {
 public:
  std::vector<std::string> Imprimantes() override { return {}; }
};

TEST_F(Editors, ThePrintDialogOffersTheSelectionAloneOrTheWholeText) {
  if (!tutor_test::PdftotextPresent()) GTEST_SKIP() << "pdftotext is not installed";
  // The choosers change the current folder, and this guard restores it when the test ends.
  const tutor_test::GardeDossierCourant garde;
  TFigureTextWindow* e = OuvreTexte("premier alpha\r\nsecond beta\r\ntroisieme gamma\r\n");
  e->Imprimante = TImprimante(std::make_unique<SansImprimante>());
  Pilote pilote;
  pilote.Nom(Chemin("tout.pdf"));
  // Nothing is selected, so the dialog is skipped and the file name is asked for directly.
  Choisit(e, texte::kImprimerTexte);
  // "premier alpha" takes 13 characters and its line end 2, so the second line starts at 15; its
  // 11 characters end at 26.
  e->SelectionneTexte(15, 26);
  ASSERT_EQ(Selection(e), "second beta");
  pilote.Bouton("selection");
  pilote.Nom(Chemin("selection.pdf"));
  Choisit(e, texte::kImprimerTexte);
  pilote.Bouton("all");
  pilote.Nom(Chemin("tout2.pdf"));
  Choisit(e, texte::kImprimerTexte);
  // The star marks the choices ticked on opening: with a selection, printing it alone is proposed
  // first.
  const std::string dialogue = U("impression|Tout le texte|La sélection*|Un fichier PDF*");
  EXPECT_EQ(pilote.vues, (std::vector<std::string>{"choix|Imprimer dans le fichier : ", dialogue,
                                                   "choix|Imprimer dans le fichier : ", dialogue,
                                                   "choix|Imprimer dans le fichier : "}));
  // Comparing separate words keeps the check independent of how the PDF lays out its spaces and
  // lines.
  const auto mots = [&](const char* nom) {
    return tutor_test::TexteDuPdf(QString::fromStdString(Chemin(nom)))
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  };
  for (const char* nom : {"tout.pdf", "tout2.pdf"}) {
    const QStringList m = mots(nom);
    for (const char* mot : {"alpha", "beta", "gamma"}) EXPECT_TRUE(m.contains(mot)) << nom << " " << mot;
  }
  const QStringList m = mots("selection.pdf");
  EXPECT_TRUE(m.contains("second") && m.contains("beta"));
  EXPECT_FALSE(m.contains("alpha") || m.contains("gamma"));
}

TEST_F(Editors, ReplaceWithTheQuestionSkipsOnNonAndStopsOnAnnuler) {
  TCommentWindow* e = OuvreCommentaire("a b\r\na b a");
  Pilote pilote;
  pilote.Recherche([](TSearchBox& b) {
    Tape(b.Cherche, "A");
    Tape(b.Remplace, "xy");
    Coche(b.Tout, true);
    Coche(b.Acquiescement, true);
    CliqueOk(b);
  });
  // One answer for each "a": the first is replaced, the second skipped, and the third ends the
  // search, left as it was and still selected.
  for (const char* reponse : {"Oui", "Non", "Annuler"}) pilote.Bouton(reponse);
  Choisit(e, kCommandeRemplacer);
  const std::string question = U("Chercher/Remplacer|Remplacer cette occurrence ?");
  EXPECT_EQ(pilote.vues, (std::vector<std::string>{"recherche|Remplacer", question, question, question}));
  EXPECT_EQ(Affiche(e), "xy b\r\na b a");
  // x y _ b CR LF a _ b _ a: the third "a" at offset 10.
  EXPECT_EQ(e->DebutSelection(), 10u);
  EXPECT_EQ(Selection(e), "a");
}

TEST_F(Editors, EditCommandsActOnTheEditControlAndShowTheirKeys) {
  TCommentWindow* e = OuvreCommentaire("un deux trois");
  auto* cadre = qobject_cast<QMainWindow*>(e->Cadre());
  ASSERT_TRUE(cadre);
  QStringList legendes;
  for (QAction* popup : cadre->menuBar()->actions())
    if (popup->menu() && popup->text() == QStringLiteral("&Editer"))
      for (QAction* a : popup->menu()->actions()) legendes << a->text();
  // A separator shows as an empty caption; the part after the tab is the key shown beside the
  // item.
  EXPECT_EQ(legendes, (QStringList{"&Annuler\tAlt+BkSp", "", "&Couper\tShift+Del", "C&opier\tCtrl+Ins",
                                   "Co&ller\tShift+Ins", "&Supprimer\tDel", "&Tout supprimer\tCtrl+Del"}));
  // Offsets 3 to 8 cover "deux " with its space, which leaves "un trois".
  e->SelectionneTexte(3, 8);
  Choisit(e, kCommandeSupprimer);
  EXPECT_EQ(Affiche(e), "un trois");
  Choisit(e, kCommandeToutSupprimer);
  EXPECT_EQ(Affiche(e), "");
  // Undo takes back the last command only: the text returns to "un trois", not to the three words.
  Choisit(e, kCommandeAnnuler);
  EXPECT_EQ(Affiche(e), "un trois");
}

TEST_F(Editors, EditorsAreSizedFromTheirLines) {
  // A 20-line comment: min(16, 20) * 16 + 96 = 352 high; lines shorter than 40 give 40 * 7.
  std::string vingt;
  for (int i = 0; i < 20; ++i) vingt += i ? "\r\nligne" : "ligne";
  TCommentWindow* c = OuvreCommentaire(vingt);
  EXPECT_EQ(c->Cadre()->size(), QSize(280, 352));
  // The figure-text editor: 3 lines, 70 characters at least: 490 x (3 * 18 + 96).
  TFigureTextWindow* t = OuvreTexte("A\r\nB\r\nC");
  EXPECT_EQ(t->Cadre()->size(), QSize(490, 150));
  // The figure window is 640 x 480 less its menu bar: the width stops at 640 - 48.
  DetruitFenetre(figure_->texte);
  Settle();
  t = OuvreTexte(std::string(100, 'w'));
  // 100 characters would ask for 100 * 7 = 700 pixels, more than the figure window allows, so the
  // limit decides the width.
  EXPECT_EQ(t->Cadre()->width(), figure_->width() - 48);
}

}  // namespace

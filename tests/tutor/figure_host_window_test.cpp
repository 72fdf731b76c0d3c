// The figure window of an exercise inside its exercise window, under a main window that logs
// what reaches it: the figure menu's merge, the input box of a creation command from the
// engine's own dialog record to the new object, the routing of clicks and commands, the relays
// of the repetition states, the caption's focus mark, the zones and the report entries.
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "common/resource_texts.h"
#include "framework/program/exercise_window.h"
#include "framework/editors/figure_text_window.h"
#include "framework/figure_host/input_box.h"
#include "framework/base/private_messages.h"
#include "framework/pupil_work/report.h"
#include "framework/base/styled_dialogs.h"
#include "framework/figure_host/tutor_figure_window.h"
#include "language/creation_dialog.h"
#include "platform/cp1252.h"
#include "platform/desktop.h"
#include "platform/qt_text.h"
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/metafile.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"
#include "stand_in_main_window.h"

namespace {

using platform::Lparam;
using platform::Wparam;
using velmaris::TExerciseWindow;
using velmaris::TInputBox;
using velmaris::TTutorFigureWindow;

// The defaulted comparison lets a test check a whole log at once: an extra, missing or reordered
// message fails as surely as a wrong parameter.
struct Recu {
  unsigned message;
  Wparam wParam;
  Lparam lParam;
  friend bool operator==(const Recu&, const Recu&) = default;
};

// A main window that logs the figure-menu and menu-item requests it gets.
class Principale : public velmaris::TutorWindow {
 public:
  explicit Principale(QWidget* parent) : TutorWindow(parent, velmaris::GenreFenetre::Enfant) {}
  std::vector<Recu> recus;
  std::vector<std::pair<Wparam, common::EnsembleOctets>> boutons;

 protected:
  // Logs first, then hands the message to the default processing, so the order in the logs is the
  // order of arrival. Other messages pass through unlogged, which lets a test compare the full
  // list without sorting out unrelated traffic.
  platform::Lresult WindowProc(unsigned message, Wparam wParam, Lparam lParam) override {
    if (message == velmaris::WM_MENUFIGURE || message == velmaris::WM_ARTICLESMENU)
      recus.push_back({message, wParam, lParam});
    // The set reached through lParam is copied into the log, so a test can still read it once the
    // sender has finished with its record. A null result from RecordPrete logs nothing.
    if (message == velmaris::WM_BOUTONSBARRE)
      if (const auto* e = velmaris::RecordPrete<common::EnsembleOctets>(lParam)) boutons.push_back({wParam, *e});
    return DefaultProc(message, wParam, lParam);
  }
};

// An exercise that logs the steps it is asked for.
class Exercice : public velmaris::TExercise {
 public:
  using TExercise::TExercise;
  std::vector<std::string> appels;
  void AvanceEtape() override { appels.push_back("suite"); }
  void CommandeAuxiliaire() override { appels.push_back("auxiliaire"); }
  void TermineSituation() override { appels.push_back("termine"); }
  void VerifieReponse() override { appels.push_back("verifie"); }
};

// Answers every message box with its first button and keeps "title|text".
class Boites {
 public:
  // A message box holds up the call that opened it, but its own event loop still serves timers.
  // Polling every 10 ms is therefore enough to answer it from inside, provided the object exists
  // before the action that opens the box. The scope around each use stops the timer again, so
  // later boxes are not answered by accident.
  Boites() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        vues.push_back(platform::FromQString(b->windowTitle() + "|" + b->text()));
        b->buttons().at(0)->click();
      } else if (velmaris::TStyledMessageDialog* d = velmaris::DialogueStyleOuvert()) {
        vues.push_back(platform::GetWindowText(d->hwnd()) + "|" + d->Message);
        // Posted and not sent, so that the dialog takes the request from its queue after this
        // timer handler has returned.
        platform::PostMessage(d->hwnd(), velmaris::WM_FINDIALOGUE, 0, 0);
      }
    });
    timer_.start(10);
  }
  std::vector<std::string> vues;

 private:
  QTimer timer_;
};

// Window texts are compared as code page 1252 bytes while the literals here are UTF-8. The é of
// "incomplète"-like words takes two bytes in the source and one in the expected string, so an
// accented text must pass through here before a comparison.
std::string U(std::string_view utf8) { return platform::Utf8ToCp1252(utf8); }

class FigureHost : public tutor_test::QtFramework {
 protected:
  // Builds the tree from the outside in: frame, main window, exercise window, then a figure with
  // three points and the window that shows it. The figure is filled before its window opens. A
  // fatal assertion here makes GoogleTest skip the test body, so tests may use fenetre_ without
  // checking it.
  void SetUp() override {
    QtFramework::SetUp();
    frame_ = new velmaris::TutorFrame();
    principale_ = new Principale(frame_);
    tutor_test::MonteFenetrePrincipale(frame_, principale_, "VELMARIS");
    exercice_ = new TExerciseWindow(principale_, "Module");
    exercice_->MakeWindow();
    std::string nom = "FIG";
    figure_ = trigonel::CREEFIGUREVUSANSFENETRE(nom);
    // The literals are cut after \xE9 because a hexadecimal escape takes in every hex digit that
    // follows: in one piece, the "e" of "es" would be read as part of the escape. B and C have
    // fixed coordinates, so that later creations have known ends to work on.
    for (const char* ligne : {"A point libre dans l'espace",
                              "B point de coordonn\xE9" "es (0,2,0) dans le rep\xE8re Rxyz",
                              "C point de coordonn\xE9" "es (0,0,4) dans le rep\xE8re Rxyz"})
      ASSERT_EQ(trigonel::EXECUTELIGNEFIGURE(figure_, ligne, 1), 0) << ligne;
    // The rectangle holds left, top, right and bottom: 10, 10, 410, 310 is an outline of 400 by
    // 300 at (10, 10), the size the caption test relies on.
    exercice_->OuvreFenetreFigure(figure_, "Figure", 0, platform::Rect{10, 10, 410, 310});
    fenetre_ = exercice_->FenetreFigure;
    ASSERT_NE(fenetre_, nullptr);
    Settle();
  }
  // If a test has already destroyed the frame, the QPointer gives null and the delete does
  // nothing. The registered main window is reset after that, so no pointer to a destroyed window
  // stays behind for the next test.
  void TearDown() override {
    delete frame_.data();
    velmaris::FixeFenetrePrincipale(nullptr);
    QtFramework::TearDown();
  }

  // Reads the field afresh at each call, since commands open, replace and close the box. Null
  // means that no box is open.
  TInputBox* Boite() const { return fenetre_->boiteSaisie; }
  // Searches by name and gives the first match. Objects are numbered from 1 to nbObjets, which
  // leaves 0 free to mean "no such object".
  int Numero(std::string_view nom) const {
    for (int n = 1; n <= figure_->nbObjets; ++n)
      if (trigonel::LitNomObjet(static_cast<trigonel::TNumeroObjet>(n), *figure_) == nom) return n;
    return 0;
  }
  std::vector<Recu>& Recus() { return principale_->recus; }
  // Puts text into a field as a user would: activate, click, select, type. The click also makes
  // the field's line the current one. Selecting first makes the typed text replace the old; with
  // an empty text no key is sent, so the old content stays and only the current line changes.
  void Tape(QLineEdit* champ, const QString& texte) {
    // A click on an inactive window activates it, as the window manager does.
    champ->window()->activateWindow();
    // Waits at most 500 ms and goes on regardless, so a window that never becomes active shows up
    // as a failed expectation and not as a hang.
    RunUntil([&] { return champ->window()->isActiveWindow(); }, 500);
    QTest::mouseClick(champ, Qt::LeftButton);
    champ->selectAll();
    QTest::keyClicks(champ, texte);
  }

  QPointer<velmaris::TutorFrame> frame_;
  Principale* principale_ = nullptr;
  TExerciseWindow* exercice_ = nullptr;
  trigonel::TFigure* figure_ = nullptr;
  // Taken once in SetUp and not refreshed. After FermeFenetreFigure a test must read
  // exercice_->FenetreFigure instead.
  TTutorFigureWindow* fenetre_ = nullptr;
};

// One creation from start to end, with a refusal for an empty answer and one from the engine on
// the way. The log is cleared between stages so that each comparison covers one stage only.
TEST_F(FigureHost, MenuMergeThenACreationFromTheInputBox) {
  exercice_->InsereMenuFigure(3);
  ASSERT_TRUE(fenetre_->menuFigure);
  const Lparam menu = static_cast<Lparam>(fenetre_->menuFigure.value);
  // Inserting at position 3 sends two requests in this order: 1025 with the whole popup handle,
  // then 618 with the handle's low 16 bits in the low word and the position in the high word.
  EXPECT_EQ(Recus(), (std::vector<Recu>{{velmaris::WM_MENUFIGURE, 1025, menu},
                                        {velmaris::WM_ARTICLESMENU, 618, platform::MakeLong(static_cast<std::uint16_t>(menu), 3)}}));
  Recus().clear();

  // "Milieu" through the exercise window's routing of a figure-menu command.
  exercice_->RouteCommande(18, 0);
  TInputBox* boite = Boite();
  ASSERT_NE(boite, nullptr);
  // While the box is open the figure counts as busy, and the main window has received 1022.
  // Closing the box must undo both: occupe returns to 0 and 1023 is sent.
  EXPECT_EQ(figure_->occupe, 1);
  EXPECT_EQ(platform::GetWindowText(boite->hwnd()), "Milieu");
  ASSERT_EQ(boite->nombreLignes, 2);
  EXPECT_EQ(Recus(), (std::vector<Recu>{{velmaris::WM_MENUFIGURE, 1022, 0}}));
  Recus().clear();
  QLineEdit* segment = boite->champs[0];
  QLineEdit* nom = boite->champs[1];

  // Nothing typed: the box says so, nothing is created.
  const int objets = figure_->nbObjets;
  {
    Boites boites;
    // Button 4 validates; button 3, used in the cancel test, gives up. The list of boxes is
    // compared straight after the click, so this refusal has to be shown and answered before
    // mouseClick returns.
    QTest::mouseClick(boite->boutons[4], Qt::LeftButton);
    EXPECT_EQ(boites.vues, std::vector<std::string>{U("Attention !|Saisie incomplète")});
  }
  EXPECT_EQ(Boite(), boite);
  EXPECT_EQ(figure_->nbObjets, objets);

  // A segment that does not exist: the engine refuses and the caret goes to its line.
  Tape(segment, "[BZ]");
  Tape(nom, "N");
  ASSERT_EQ(boite->ligneCourante, 2);
  {
    Boites boites;
    QTest::mouseClick(boite->boutons[4], Qt::LeftButton);
    // Unlike the empty answer, this refusal is waited for, so the test does not depend on its box
    // coming up inside the click itself.
    RunUntil([&] { return !boites.vues.empty(); });
    EXPECT_EQ(boites.vues.size(), 1u);
  }
  Settle();
  // The refusal keeps the same box, so the two field pointers taken earlier are still valid for
  // the corrected answer.
  ASSERT_EQ(Boite(), boite);
  EXPECT_EQ(boite->ligneCourante, 1);
  EXPECT_EQ(QApplication::focusWidget(), segment);
  EXPECT_EQ(Numero("N"), 0);

  // Mended, the answer creates N and the box goes with the dialog record.
  Tape(segment, "[BC]");
  // Only the segment was retyped; the name "N" is still in its field from the refused attempt.
  QTest::mouseClick(boite->boutons[4], Qt::LeftButton);
  Settle();
  EXPECT_EQ(Boite(), nullptr);
  EXPECT_NE(Numero("N"), 0);
  EXPECT_EQ(figure_->occupe, 0);
  EXPECT_FALSE(figure_->dialogue);
  // Fatal on purpose: front() on an empty vector is undefined behaviour.
  ASSERT_FALSE(Recus().empty());
  EXPECT_EQ(Recus().front(), (Recu{velmaris::WM_MENUFIGURE, 1023, menu}));

  // Leaving the situation takes the popup out of the bar.
  Recus().clear();
  exercice_->FermeFenetreFigure();
  EXPECT_EQ(exercice_->FenetreFigure, nullptr);
  // The removal mirrors the insertion: 619 in place of 618, with the same packed handle and
  // position 3.
  EXPECT_EQ(Recus().front(), (Recu{velmaris::WM_ARTICLESMENU, 619, platform::MakeLong(static_cast<std::uint16_t>(menu), 3)}));
}

// Runs the same scenario for the cancel button, then for Escape. The second pass also shows that a
// cancelled creation leaves the figure ready to open another box.
TEST_F(FigureHost, CancelAndEscapeCloseTheBoxWithoutCreating) {
  for (bool echap : {false, true}) {
    fenetre_->Send(platform::WM_COMMAND, 1, 0);
    TInputBox* boite = Boite();
    ASSERT_NE(boite, nullptr);
    // A name is typed so that the field is not empty: if closing validated by mistake, a point P
    // could appear and Numero would find it.
    Tape(boite->champs[0], "P");
    if (echap)
      QTest::keyClick(boite->champs[0], Qt::Key_Escape);
    else
      QTest::mouseClick(boite->boutons[3], Qt::LeftButton);
    Settle();
    EXPECT_EQ(Boite(), nullptr) << echap;
    EXPECT_EQ(Numero("P"), 0) << echap;
    // Closing must also forget the command, not just hide the box.
    EXPECT_EQ(figure_->derniereCommandeDialogue, 0) << echap;
  }
}

// Covers the keyboard path of the box, with no click on a button.
TEST_F(FigureHost, EnterInAFieldValidatesAndArrowsGoRoundTheFields) {
  fenetre_->Send(platform::WM_COMMAND, 18, 0);
  TInputBox* boite = Boite();
  ASSERT_NE(boite, nullptr);
  Tape(boite->champs[0], "[AB]");
  struct Cas {
    Qt::Key touche;
    int depuis, vers;
  };
  for (const Cas& c : {Cas{Qt::Key_Up, 1, 2}, Cas{Qt::Key_Down, 2, 1}, Cas{Qt::Key_Down, 1, 2}, Cas{Qt::Key_Up, 2, 1}}) {
    // Each case sets its own starting field, so a wrong move in one case does not spoil the next.
    // Cases use line numbers from 1, hence the minus one.
    boite->champs[static_cast<std::size_t>(c.depuis - 1)]->setFocus();
    QTest::keyClick(boite->champs[static_cast<std::size_t>(c.depuis - 1)], c.touche);
    EXPECT_EQ(boite->ligneCourante, c.vers);
    EXPECT_EQ(QApplication::focusWidget(), boite->champs[static_cast<std::size_t>(c.vers - 1)]);
  }
  Tape(boite->champs[1], "I");
  QTest::keyClick(boite->champs[1], Qt::Key_Return);
  Settle();
  EXPECT_EQ(Boite(), nullptr);
  EXPECT_NE(Numero("I"), 0);
}

// The polygon's box: each prompt clear of its field (above it or beside it), the box at the
// screen's left edge and on the screen.
TEST_F(FigureHost, ThePolygonsBoxShowsEachPromptWholeAndLiesOnTheScreen) {
  exercice_->RouteCommande(60, 0);
  TInputBox* boite = Boite();
  ASSERT_NE(boite, nullptr);
  ASSERT_GE(boite->nombreLignes, 2);
  for (int i = 1; i <= boite->nombreLignes; ++i) {
    // The prompts are indexed from 1 and the fields from 0, so line i pairs invites[i] with
    // champs[i - 1].
    const velmaris::TFormulaStatic* invite = boite->invites[static_cast<std::size_t>(i)];
    const QLineEdit* champ = boite->champs[static_cast<std::size_t>(i - 1)];
    ASSERT_TRUE(invite && champ) << i;
    EXPECT_FALSE(invite->geometry().intersects(champ->geometry())) << "line " << i;
  }
  // At x 10, or from the screen's left edge when that would push it past the right one (the
  // test's screen may be narrower than the box).
  const QRect cadre = boite->frameGeometry();
  const int largeurEcran = platform::GetSystemMetrics(platform::SM_CXSCREEN);
  // On a screen 800 wide, a box of 600 fits within 790 and stands at 10. One of 795 does not fit
  // there and moves to 800 - 795 = 5. One of 900 would give -100, which is held at 0.
  EXPECT_EQ(cadre.left(), cadre.width() <= largeurEcran - 10 ? 10 : std::max(0, largeurEcran - cadre.width()));
  EXPECT_GE(cadre.top(), 0);
  EXPECT_LE(cadre.bottom(), platform::GetSystemMetrics(platform::SM_CYSCREEN));
}

TEST_F(FigureHost, ACreationCommandWhileABoxIsOpenReplacesIt) {
  fenetre_->Send(platform::WM_COMMAND, 18, 0);
  // A QPointer, because the replaced box may already be destroyed when it is looked at. Either
  // being gone or being hidden is accepted below.
  QPointer<TInputBox> premiere = Boite();
  fenetre_->Send(platform::WM_COMMAND, 1, 0);
  Settle();
  ASSERT_NE(Boite(), nullptr);
  EXPECT_TRUE(premiere.isNull() || premiere->isHidden());
  // The line count tells which box is open: command 18 asks for two lines, command 1 for one.
  EXPECT_EQ(Boite()->nombreLignes, 1);
  // Busy with another dialog (a palette, a print): nothing opens.
  fenetre_->FermeBoiteSaisie();
  // Set by hand after closing the box, so the figure is busy without a box being the cause. The
  // command is then dropped.
  figure_->occupe = 1;
  fenetre_->Send(platform::WM_COMMAND, 18, 0);
  EXPECT_EQ(Boite(), nullptr);
}

TEST_F(FigureHost, CommandsOpenTheBoxOnlyForTheCreationSet) {
  struct Cas {
    unsigned id;
    bool boite;
  };
  // The table pairs close numbers to pin the edges of the creation set: 55 opens, 56 does not, 57
  // does again; likewise 122 and 123, 188 and 189, 194 and 195, 210 and 211. A change to the set
  // must keep these edges or change the table.
  for (const Cas& c : {Cas{1, true}, Cas{55, true}, Cas{56, false}, Cas{57, true}, Cas{107, false}, Cas{122, true},
                       Cas{123, false}, Cas{137, true}, Cas{140, false}, Cas{148, true}, Cas{154, false},
                       Cas{173, true}, Cas{180, false}, Cas{188, true}, Cas{189, false}, Cas{194, false},
                       Cas{195, true}, Cas{201, false}, Cas{210, true}, Cas{211, false}, Cas{257, false}}) {
    // Closed before each case so that a box found afterwards comes from this command. The call
    // must also accept that no box is open, as on the first pass.
    fenetre_->FermeBoiteSaisie();
    fenetre_->Send(platform::WM_COMMAND, static_cast<Wparam>(c.id), 0);
    EXPECT_EQ(Boite() != nullptr, c.boite) << c.id;
  }
  // An engine notification is never taken for a choice.
  fenetre_->FermeBoiteSaisie();
  // The command number 1 opens a box in the table above. Here the engine's code in the high word
  // of lParam is the only difference, and it must be enough to stop it.
  fenetre_->Send(platform::WM_COMMAND, 1, platform::MakeLong(0, trigonel::NOTIF_MOTEUR));
  EXPECT_EQ(Boite(), nullptr);
}

TEST_F(FigureHost, RepetitionStatesAndPopupStatesAreRelayed) {
  exercice_->InsereMenuFigure(2);
  const Lparam menu = static_cast<Lparam>(fenetre_->menuFigure.value);
  struct Cas {
    unsigned message;
    Wparam recu;
    bool filDeFer;
    Wparam relaye;
  };
  // The first column pair is what the figure window receives, the last what the main window must
  // get. 1027 becomes 1022 whatever filDeFer holds; 1028 becomes 1023, or 1031 when filDeFer is
  // set. A 1023 sent as WM_MENUFIGURE is likewise turned into 1031, while 1022 is left alone.
  for (const Cas& c : {Cas{trigonel::WM_ETATREPETITIONS, 1027, false, 1022},
                       Cas{trigonel::WM_ETATREPETITIONS, 1028, false, 1023},
                       Cas{trigonel::WM_ETATREPETITIONS, 1027, true, 1022},
                       Cas{trigonel::WM_ETATREPETITIONS, 1028, true, 1031},
                       Cas{velmaris::WM_MENUFIGURE, 1023, false, 1023},
                       Cas{velmaris::WM_MENUFIGURE, 1023, true, 1031},
                       Cas{velmaris::WM_MENUFIGURE, 1022, true, 1022}}) {
    figure_->filDeFer = c.filDeFer ? 1 : 0;
    Recus().clear();
    // Sent with lParam 0 although the relayed message must carry the menu handle: the figure
    // window supplies it.
    platform::SendMessage(fenetre_->hwnd(), c.message, c.recu, 0);
    EXPECT_EQ(Recus(), (std::vector<Recu>{{velmaris::WM_MENUFIGURE, c.relaye, menu}}))
        << c.message << " " << c.recu << " " << c.filDeFer;
  }
}

// What the picking was asked, and the object it answers.
struct Clics {
  // Static, so the functions can be installed as hooks without an object. The values outlive a
  // test, so a user of this struct resets them first.
  static inline std::vector<std::uint8_t> modes;
  static inline int styles = 0;
  static inline std::uint8_t objet = 0;
  // Records the mode the figure was in at the moment of the call, then answers with the preset
  // object. An object number of 0 stands for a click on nothing and returns false.
  static bool ObjetClique(trigonel::TFigure* f, trigonel::TMessageFenetre&, std::uint8_t& o) {
    modes.push_back(f->modeClic);
    o = objet;
    return objet != 0;
  }
  static void Style(trigonel::TFigure*, trigonel::TMessageFenetre&) { ++styles; }
};

// Logs the mouse messages that reach the exercise window from its figure window.
class ExerciceTemoin : public TExerciseWindow {
 public:
  using TExerciseWindow::TExerciseWindow;
  std::vector<Recu> souris;

 protected:
  // The relay mark in wParam separates messages passed on by the figure window from the exercise
  // window's own mouse traffic. They are logged and still processed as usual.
  platform::Lresult WindowProc(unsigned message, Wparam wParam, Lparam lParam) override {
    if (message >= platform::WM_MOUSEMOVE && message <= platform::WM_RBUTTONUP && wParam == velmaris::kSourisRelayee)
      souris.push_back({message, wParam, lParam});
    return TExerciseWindow::WindowProc(message, wParam, lParam);
  }
};

TEST_F(FigureHost, ClicksGoToTheInformationThePaletteOrTheBoxInThatOrder) {
  // The hooks are shared by the whole program, so the previous ones are kept here and put back at
  // the end for later tests.
  const velmaris::TPicking avant = velmaris::Picking();
  velmaris::Picking() = {Clics::ObjetClique, Clics::Style};
  Clics::modes.clear();
  Clics::styles = 0;
  Clics::objet = static_cast<std::uint8_t>(Numero("B"));

  // Ctrl+click asks for the object under the mouse in mode 3.
  QTest::mouseClick(fenetre_, Qt::LeftButton, Qt::ControlModifier, QPoint(50, 60));
  Settle();
  EXPECT_EQ(Clics::modes, std::vector<std::uint8_t>{3});

  // With the box open a click puts the object's name into the current line.
  fenetre_->Send(platform::WM_COMMAND, 18, 0);
  ASSERT_NE(Boite(), nullptr);
  Tape(Boite()->champs[1], "");
  QTest::mouseClick(fenetre_, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
  Settle();
  // The log grows from {3} to {3, 1}: a click for the box picks in mode 1, where Ctrl+click used
  // mode 3.
  EXPECT_EQ(Clics::modes, (std::vector<std::uint8_t>{3, 1}));
  EXPECT_EQ(figure_->dialogue->lignes[2].reponse.texte(), "B");

  // An open palette wins over the box.
  velmaris::TutorWindow* palette = new velmaris::TutorWindow(fenetre_, velmaris::GenreFenetre::Popup);
  fenetre_->fenetreStyle = palette;
  QTest::mouseClick(fenetre_, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
  Settle();
  EXPECT_EQ(Clics::styles, 1);
  // Still two picks: the click went to the palette's hook and the box was not consulted.
  EXPECT_EQ(Clics::modes.size(), 2u);
  // Ctrl+click with an information window open does nothing.
  fenetre_->fenetreInfo = palette;
  QTest::mouseClick(fenetre_, Qt::LeftButton, Qt::ControlModifier, QPoint(50, 60));
  Settle();
  EXPECT_EQ(Clics::modes.size(), 2u);
  EXPECT_EQ(Clics::styles, 1);
  // The window sits in two fields, so this one is emptied first and FermeAnnexesFigure meets it
  // only once.
  fenetre_->fenetreInfo = nullptr;
  fenetre_->FermeAnnexesFigure();
  EXPECT_EQ(fenetre_->fenetreStyle, nullptr);
  EXPECT_EQ(Boite(), nullptr);
  velmaris::Picking() = avant;
}

TEST_F(FigureHost, MouseMessagesReachTheExerciseWindowMarked40) {
  exercice_->FermeFenetreFigure();
  auto* temoin = new ExerciceTemoin(principale_, "Autre");
  temoin->MakeWindow();
  std::string nom = "F2";
  temoin->OuvreFenetreFigure(trigonel::CREEFIGUREVUSANSFENETRE(nom), "Figure", 0, platform::Rect{0, 0, 200, 150});
  QTest::mousePress(temoin->FenetreFigure, Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
  QTest::mouseRelease(temoin->FenetreFigure, Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
  Settle();
  // x goes in the low word and y in the high word. The point is the one given to the figure
  // window: the relay does not shift it to the exercise window's coordinates, although the caption
  // lies above the client.
  const Lparam ici = platform::MakeLong(20, 30);
  EXPECT_EQ(temoin->souris, (std::vector<Recu>{{platform::WM_LBUTTONDOWN, 40, ici}, {platform::WM_LBUTTONUP, 40, ici}}));
  // The press must not leave the capture flag set once the button is released.
  EXPECT_FALSE(velmaris::gCaptureExercice);
  delete temoin;
}

TEST_F(FigureHost, ClosingTheAnnexesOffersToSaveAChangedFigureTextFirst) {
  auto* editeur = new velmaris::TFigureTextWindow(fenetre_, "", "A\r\nB");
  editeur->MakeWindow();
  editeur->FixeNomFichier("FIG");
  fenetre_->editeurTexte = editeur;
  // One typed character is what marks the text as changed. The second editor below gets none, and
  // so raises no question.
  QTest::keyClicks(editeur->Editeur, "x");
  std::vector<std::string> vues;
  QTimer repond;
  QObject::connect(&repond, &QTimer::timeout, [&] {
    if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      vues.push_back(platform::FromQString(b->windowTitle() + "|" + b->text()));
      // The button is chosen by its caption, not by its place as Boites does, because the test
      // needs the answer "Non": close without saving.
      for (QAbstractButton* bouton : b->buttons())
        if (bouton->text() == QStringLiteral("Non")) QTest::mouseClick(bouton, Qt::LeftButton);
    }
  });
  repond.start(10);
  // The call waits in the question until the timer answers it, so the timer has to be running
  // already.
  fenetre_->FermeAnnexesFigure();
  EXPECT_EQ(vues, std::vector<std::string>{U("Texte modifié|\"FIG\" a changé.\n\nEnregistrer ?")});
  EXPECT_EQ(fenetre_->editeurTexte, nullptr);
  // Unchanged, it goes without a word.
  editeur = new velmaris::TFigureTextWindow(fenetre_, "", "A");
  editeur->MakeWindow();
  fenetre_->editeurTexte = editeur;
  fenetre_->FermeAnnexesFigure();
  // The timer is still active and would have recorded a second question; the count staying at 1
  // proves that none was asked.
  EXPECT_EQ(vues.size(), 1u);
  EXPECT_EQ(fenetre_->editeurTexte, nullptr);
}

TEST_F(FigureHost, TheCaptionCarriesTheFocusMarkOnce) {
  const std::string marque = "\xA4@\xA4 Figure";
  struct Pas {
    bool focus;
    std::string legende;
  };
  // Each state is sent twice in a row: a second focus must not add a second mark, and a second
  // loss must not cut into the bare title.
  for (const Pas& p : {Pas{true, marque}, Pas{true, marque}, Pas{false, "Figure"}, Pas{false, "Figure"}}) {
    platform::SendMessage(fenetre_->hwnd(), p.focus ? platform::WM_SETFOCUS : platform::WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(platform::GetWindowText(fenetre_->hwnd()), p.legende);
  }
}

// The window's outline holds its caption: the client lies under it, the caption shows the
// title (with the mark while focused) and its box maximises the window over its exercise
// window exactly, then restores it. The lists' titles take the caption without the mark.
TEST_F(FigureHost, TheCaptionShowsTheTitleAndItsBoxMaximisesWithinTheExerciseWindow) {
  velmaris::TFigureCaptionFrame* cadre = fenetre_->Cadre();
  ASSERT_TRUE(cadre);
  const int legende = velmaris::TFigureCaptionFrame::HauteurLegende();
  EXPECT_EQ(cadre->geometry(), QRect(10, 10, 400, 300));
  // The client's position is relative to its frame: it starts right under the caption and loses
  // the caption's height from the 300.
  EXPECT_EQ(fenetre_->geometry(), QRect(0, legende, 400, 300 - legende));
  EXPECT_TRUE(cadre->isVisible());
  platform::Rect r;
  ASSERT_TRUE(platform::GetWindowRect(fenetre_->hwnd(), &r));
  const QPoint o = cadre->mapToGlobal(QPoint(0, 0));
  // GetWindowRect on the figure window answers with the outline of the frame, caption included, in
  // screen coordinates, and not with the client's own rectangle.
  EXPECT_EQ(r, (platform::Rect{o.x(), o.y(), o.x() + 400, o.y() + 300}));

  platform::SetFocus(fenetre_->hwnd());
  Settle();
  EXPECT_EQ(platform::GetWindowText(fenetre_->hwnd()), "\xA4@\xA4 Figure");
  // The window text carries the mark, while Legende() keeps the bare title for those who need it
  // without.
  EXPECT_EQ(fenetre_->Legende(), "Figure");
  const QImage active = cadre->grab(QRect(0, 0, cadre->width(), legende)).toImage();
  EXPECT_EQ(active.pixel(20, legende / 2), qRgb(0, 0, 128)) << "the active caption";

  QTest::mouseClick(cadre, Qt::LeftButton, {}, cadre->RectangleBoite().center());
  Settle();
  EXPECT_TRUE(cadre->Maximisee());
  EXPECT_EQ(cadre->geometry(), QRect(QPoint(0, 0), exercice_->size()));
  // Maximised, the frame takes the full size of the exercise window, so the client gets that
  // height less the caption.
  EXPECT_EQ(fenetre_->size(), QSize(exercice_->width(), exercice_->height() - legende));
  QTest::mouseClick(cadre, Qt::LeftButton, {}, cadre->RectangleBoite().center());
  Settle();
  EXPECT_FALSE(cadre->Maximisee());
  EXPECT_EQ(cadre->geometry(), QRect(10, 10, 400, 300));

  // Closed with its exercise window's figure, the caption goes too.
  QPointer<velmaris::TFigureCaptionFrame> suivi = cadre;
  exercice_->FermeFenetreFigure();
  // Qt deletes objects scheduled with deleteLater only when their deferred event is delivered. It
  // is forced here so that the QPointer can be checked at once.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(suivi);
}

TEST_F(FigureHost, ClosingIsRefusedWhileTheTextEditorIsOpen) {
  // A plain window stands in for each editor in turn, since CanClose and FermeAnnexesFigure are
  // tried here only on which field holds a window. An open comment editor does not prevent
  // closing; an open text editor does.
  auto* editeur = new velmaris::TutorWindow(fenetre_, velmaris::GenreFenetre::Popup);
  fenetre_->editeurCommentaire = editeur;
  EXPECT_TRUE(fenetre_->CanClose());
  fenetre_->editeurCommentaire = nullptr;
  fenetre_->editeurTexte = editeur;
  {
    Boites boites;
    EXPECT_FALSE(fenetre_->CanClose());
    EXPECT_EQ(boites.vues, std::vector<std::string>{U("Avant de fermer,|fermez la fenêtre de\rl'éditeur de texte.")});
  }
  // The step and history windows go with the annexes.
  fenetre_->editeurTexte = nullptr;
  // The field was emptied just before, so the window now belongs to the step field alone when the
  // annexes are closed.
  fenetre_->fenetrePas = editeur;
  fenetre_->fenetreHistorique = new velmaris::TutorWindow(fenetre_, velmaris::GenreFenetre::Popup);
  fenetre_->FermeAnnexesFigure();
  EXPECT_EQ(fenetre_->fenetrePas, nullptr);
  EXPECT_EQ(fenetre_->fenetreHistorique, nullptr);
}

// ---- The exercise window and its base -----------------------------------------------------

platform::Hmetafile Image() {
  // Drawing calls on this context are recorded, and closing it yields the picture's handle. Each
  // call makes a new one, so two zones never share a picture.
  const platform::Hdc dc = platform::CreateMetaFile();
  platform::Rectangle(dc, 0, 0, 10, 10);
  return platform::CloseMetaFile(dc);
}

TEST_F(FigureHost, CommandsReachTheFigureWindowOrTheExercise) {
  auto* ex = new Exercice(exercice_, &exercice_->TexteExercice);
  exercice_->Exercice = ex;
  EXPECT_EQ(ex->QuestionAbandon, U("Voulez-vous réellement\r     ABANDONNER\rle travail en cours ?\r"));
  // Four commands give three logged steps, in this order, and the forced end shows in FinForcee.
  // VerifieReponse is not reached by any of them.
  for (unsigned id : {600u, 601u, 604u, 605u}) exercice_->RouteCommande(id, 0);
  EXPECT_EQ(ex->appels, (std::vector<std::string>{"suite", "auxiliaire", "termine"}));
  EXPECT_EQ(ex->FinForcee, 1);
  EXPECT_EQ(velmaris::FigureDeExercice(*ex), figure_);
  // A figure-menu command without a figure window is dropped.
  exercice_->FermeFenetreFigure();
  exercice_->RouteCommande(18, 0);
  EXPECT_EQ(velmaris::FigureDeExercice(*ex), nullptr);
  // A second figure window is not opened over the first.
  std::string nom = "F3";
  trigonel::TFigure* f = trigonel::CREEFIGUREVUSANSFENETRE(nom);
  exercice_->OuvreFenetreFigure(f, "Une", 0, platform::Rect{0, 0, 100, 100});
  TTutorFigureWindow* premiere = exercice_->FenetreFigure;
  exercice_->OuvreFenetreFigure(f, "Deux", 0, platform::Rect{0, 0, 100, 100});
  // The pointer is unchanged, so the second request was ignored and did not replace the first
  // window.
  EXPECT_EQ(exercice_->FenetreFigure, premiere);
}

TEST_F(FigureHost, AZoneClickedOpensItsPopupAndTheFirstZoneWins) {
  // The fixture's figure window covers the area from (10, 10) to (410, 310) and would take the
  // clicks meant for the zones.
  exercice_->FermeFenetreFigure();
  auto* ex = new Exercice(exercice_, &exercice_->TexteExercice);
  exercice_->Exercice = ex;
  // Each zone holds the rectangle that reacts, the rectangle where its popup appears, and the
  // picture to show. The two reacting rectangles overlap on purpose.
  ex->Zones[0] = {platform::Rect{100, 100, 200, 150}, platform::Rect{300, 100, 400, 200}, Image()};
  ex->Zones[1] = {platform::Rect{150, 120, 250, 180}, platform::Rect{300, 250, 400, 350}, Image()};
  struct Cas {
    int x, y, zone;
  };
  // The point (160, 130) lies in both zones, since x is within 150 to 200 and y within 120 to 150,
  // and the first one wins. Zone numbers count from 1, so Zones[0] answers 1; 0 in the table means
  // no hit.
  for (const Cas& c : {Cas{120, 110, 1}, Cas{160, 130, 1}, Cas{220, 170, 2}, Cas{50, 50, 0}}) {
    int n = 0;
    EXPECT_EQ(exercice_->ZoneSousPoint(c.x, c.y, n), c.zone != 0) << c.x << "," << c.y;
    if (c.zone) {
      EXPECT_EQ(n, c.zone);
    }
  }
  QTest::mouseClick(exercice_, Qt::LeftButton, Qt::NoModifier, QPoint(220, 170));
  Settle();
  ASSERT_NE(exercice_->ZoneOuverte, nullptr);
  // The popup takes the second rectangle of zone 2: from (300, 250) to (400, 350), thus 100 by
  // 100.
  EXPECT_EQ(exercice_->ZoneOuverte->geometry(), QRect(300, 250, 100, 100));
  EXPECT_FALSE(velmaris::gCaptureExercice);
  // A click elsewhere closes it.
  QTest::mouseClick(exercice_, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  Settle();
  EXPECT_EQ(exercice_->ZoneOuverte, nullptr);
}

TEST_F(FigureHost, HiddenButtonsReachTheMainWindowAsASet) {
  common::EnsembleOctets caches;
  caches.set(101);
  caches.set(103);
  // The command number travels as wParam and the set through lParam, so both can be checked from
  // one log entry.
  exercice_->EnvoieBoutonsCaches(602, caches);
  ASSERT_EQ(principale_->boutons.size(), 1u);
  EXPECT_EQ(principale_->boutons[0].first, 602);
  EXPECT_EQ(principale_->boutons[0].second, caches);
}

TEST_F(FigureHost, ReportEntriesOutsideOneToSixtyAreRefused) {
  auto rapport = std::make_unique<velmaris::TReport>();
  std::uint8_t modifie = 0;
  // The exercise window keeps plain pointers to this report and to the flag, both owned by the
  // test.
  exercice_->Rapport = rapport.get();
  exercice_->TravailModifie = &modifie;
  // Just below, just above and a negative number. A refusal must leave both the count and the
  // modified flag untouched.
  for (int n : {0, 61, -3}) {
    EXPECT_FALSE(exercice_->EnregistreImageCompteRendu(n)) << n;
    EXPECT_FALSE(exercice_->FixeTexteCompteRendu(n, "T", 1, "x")) << n;
  }
  EXPECT_EQ(modifie, 0);
  EXPECT_EQ(rapport->NbEntrees, 0);
  EXPECT_TRUE(exercice_->EnregistreImageCompteRendu(2));
  EXPECT_TRUE(exercice_->FixeTexteCompteRendu(5, "T", 1, "x"));
  // The count is the highest entry in use, not how many were filled: entries 2 and 5 give 5, and
  // entry 3 between them can be read but has no picture.
  EXPECT_EQ(rapport->NbEntrees, 5);
  EXPECT_EQ(modifie, 1);
  EXPECT_FALSE(velmaris::EntreeCompteRendu(*rapport, 3)->Image);
  EXPECT_TRUE(velmaris::EntreeCompteRendu(*rapport, 2)->Image);
  // The picture of entry 2 goes; entry 5 keeps the count.
  EXPECT_TRUE(exercice_->EffaceImageCompteRendu(2));
  EXPECT_EQ(rapport->NbEntrees, 5);
  // The report is destroyed at the end of this test, before TearDown destroys the exercise window,
  // so the pointer is withdrawn first.
  exercice_->Rapport = nullptr;
}

}  // namespace

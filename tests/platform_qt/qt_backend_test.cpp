/*
 * Runs the window layer on a real Qt application and checks both directions: Qt events, menus and
 * dialogs turning into window messages, and window calls showing up in Qt widgets. Events are sent
 * straight to a widget whose handler logs the resulting messages, and RunUntil turns Qt's loop
 * until they have been dispatched. Modal boxes are answered by a zero-delay timer set before the
 * blocking call. Each test starts with the backend installed and the shared platform state reset.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "../qt_test_application.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/qt_backend.h"
#include "platform/qt_window_widget.h"
#include "platform/timer.h"
#include "platform/window.h"

// Fontconfig keeps caches that Qt never frees; they are not ours to chase.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using namespace platform;

// One received message without its window handle, so expected lists can be written as plain
// values. The defaulted equality lets whole vectors be compared.
struct Logged {
  unsigned message;
  Wparam wParam;
  Lparam lParam;
  friend bool operator==(const Logged&, const Logged&) = default;
};

class QtBackend : public ::testing::Test {
 protected:
  // The reset follows the installation, so each test begins with Qt's backend in place and no
  // state from the test before.
  void SetUp() override {
    qt::Install(qt_test::Application());
    headless::Reset();
  }
  void TearDown() override {
    headless::Reset();
    // Objects released with deleteLater wait for an event loop to destroy them; they are flushed
    // here so that they do not outlive the test that made them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static bool RunUntil(const std::function<bool()>& done, int ms = 2000) {
    return qt_test::RunUntil(done, ms);
  }

  // Makes a widget that records its messages in the fixture's log. Without a parent it belongs to
  // the test, which has to delete it; with one, Qt's parent deletes it.
  qt::WindowWidget* LoggingWidget(QWidget* parent = nullptr) {
    return new qt::WindowWidget(
        [this](Hwnd h, unsigned m, Wparam w, Lparam l) -> Lresult {
          // Creation, painting, sizing, cursor and focus messages depend on when the desktop shows
          // or activates a window. They are left out so that the log can be compared exactly.
          if (m != WM_PAINT && m != WM_SIZE && m != WM_CREATE && m != WM_SETCURSOR && m != WM_SETFOCUS &&
              m != WM_KILLFOCUS)
            log.push_back({m, w, l});
          return DefWindowProc(h, m, w, l);
        },
        parent);
  }

  // Returns the logged messages whose number lies between first and last, both included, in the
  // order received; the same number twice selects one kind.
  std::vector<Logged> Only(unsigned first, unsigned last) const {
    std::vector<Logged> out;
    for (const Logged& l : log)
      if (l.message >= first && l.message <= last) out.push_back(l);
    return out;
  }

  // The handlers of LoggingWidget write here through the fixture, so their widgets must be gone
  // before it is.
  std::vector<Logged> log;
};

TEST_F(QtBackend, IsInstalledAndPostedMessagesAreDispatchedByQtsLoopInOrder) {
  EXPECT_TRUE(qt::Installed());
  qt::WindowWidget* w = LoggingWidget();
  PostMessage(w->hwnd(), WM_USER + 1, 1, 10);
  PostMessage(w->hwnd(), WM_USER + 2, 2, 20);
  // Posting only queues the messages; none may reach the handler until the loop runs.
  EXPECT_TRUE(log.empty());
  ASSERT_TRUE(RunUntil([&] { return log.size() >= 2; }));
  EXPECT_EQ(log, (std::vector<Logged>{{WM_USER + 1, 1, 10}, {WM_USER + 2, 2, 20}}));
  delete w;
}

TEST_F(QtBackend, TimersFireFromTheRealClockAndStopWhenKilled) {
  qt::WindowWidget* w = LoggingWidget();
  std::uint32_t start = GetTickCount();
  SetTimer(w->hwnd(), 271, 20);
  ASSERT_TRUE(RunUntil([&] { return Only(WM_TIMER, WM_TIMER).size() >= 3; }));
  // Three ticks at intervals of 20 ms cannot be complete before 60 ms have passed.
  EXPECT_GE(GetTickCount() - start, 60u);
  EXPECT_EQ(Only(WM_TIMER, WM_TIMER).front(), (Logged{WM_TIMER, 271, 0}));
  EXPECT_TRUE(KillTimer(w->hwnd(), 271));
  log.clear();
  // The condition never holds, so the loop runs for the full 100 ms, five intervals in which a
  // surviving timer would show itself.
  RunUntil([] { return false; }, 100);
  EXPECT_TRUE(log.empty());
  delete w;
}

TEST_F(QtBackend, SleepWaitsWithoutDispatchingAndTimerTicksWaitInTheQueue) {
  std::vector<unsigned> seen;
  std::uint32_t slept = 0;
  // The handler notes its own progress: WM_USER on entry, WM_NULL after the sleep. Anything
  // dispatched during the wait would stand between the two.
  qt::WindowWidget w([&](Hwnd h, unsigned m, Wparam wp, Lparam l) -> Lresult {
    if (m == WM_USER || m == WM_USER + 1 || m == WM_TIMER) seen.push_back(m);
    if (m == WM_USER) {
      std::uint32_t t0 = GetTickCount();
      Sleep(60);
      slept = GetTickCount() - t0;
      seen.push_back(WM_NULL);  // the end of the wait
    }
    return DefWindowProc(h, m, wp, l);
  });
  // Several 10 ms ticks fall due during the 60 ms wait. The posted message is still expected ahead
  // of them, because timer messages give way to posted ones.
  SetTimer(w.hwnd(), 5, 10);
  PostMessage(w.hwnd(), WM_USER, 0, 0);
  PostMessage(w.hwnd(), WM_USER + 1, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return seen.size() >= 4; }));
  KillTimer(w.hwnd(), 5);
  EXPECT_GE(slept, 60u);
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen[0], WM_USER);
  EXPECT_EQ(seen[1], WM_NULL);
  EXPECT_EQ(seen[2], WM_USER + 1);
  EXPECT_EQ(seen[3], WM_TIMER);  // the ticks of the wait merged into one
  // Another tick may arrive before the loop stops, so a fifth entry is allowed, but it has to be a
  // timer message.
  if (seen.size() > 4) {
    EXPECT_EQ(seen[4], WM_TIMER);
  }
}

TEST_F(QtBackend, MirroredMenuFollowsTheModelAndSendsWmCommand) {
  QMainWindow main;
  qt::WindowWidget* w = LoggingWidget(&main);
  main.setCentralWidget(w);
  Hmenu bar = CreateMenu(), file = CreatePopupMenu();
  AppendMenu(file, MF_STRING, 651, "&Ouvrir...");
  AppendMenu(file, MF_SEPARATOR, 0, "");
  AppendMenu(file, MF_STRING, 652, "&Quitter");
  AppendMenu(bar, MF_POPUP, file, "&Fichier");
  ASSERT_TRUE(SetMenu(w->hwnd(), bar));

  QList<QAction*> top = main.menuBar()->actions();
  ASSERT_EQ(top.size(), 1);
  EXPECT_EQ(top[0]->text(), "&Fichier");
  QMenu* popup = top[0]->menu();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->actions().size(), 3);
  EXPECT_TRUE(popup->actions()[1]->isSeparator());
  // Triggers the Quitter entry: the separator counts as a position, which puts it at index 2. Its
  // command id, 652, should arrive as wParam.
  popup->actions()[2]->trigger();
  ASSERT_TRUE(RunUntil([&] { return !Only(WM_COMMAND, WM_COMMAND).empty(); }));
  EXPECT_EQ(Only(WM_COMMAND, WM_COMMAND), (std::vector<Logged>{{WM_COMMAND, 652, 0}}));

  // The ids belong to the popup, yet the calls name the bar, so a search by command has to descend
  // into submenus.
  CheckMenuItem(bar, 651, MF_BYCOMMAND | MF_CHECKED);
  EnableMenuItem(bar, 652, MF_BYCOMMAND | MF_GRAYED);
  InsertMenu(bar, 1, MF_BYPOSITION | MF_STRING, 700, "&Aide");
  // The Qt menu catches up with the model from the event loop; the arrival of the second top-level
  // entry shows that the changes have been carried over.
  ASSERT_TRUE(RunUntil([&] { return main.menuBar()->actions().size() == 2; }));
  // Looked up again because the update may have replaced the earlier QMenu, which would leave the
  // old pointer dangling.
  popup = main.menuBar()->actions()[0]->menu();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->actions()[0]->isChecked());
  EXPECT_FALSE(popup->actions()[2]->isEnabled());
  EXPECT_EQ(main.menuBar()->actions()[1]->text(), "&Aide");
}

// A popup's state holds its item count in the high byte: 8 items set the bit that marks a
// separator, yet the popup still shows as a popup with its items.
TEST_F(QtBackend, MirroredPopupOfEightItemsStaysAPopup) {
  QMainWindow main;
  qt::WindowWidget* w = LoggingWidget(&main);
  main.setCentralWidget(w);
  Hmenu bar = CreateMenu(), outer = CreatePopupMenu(), inner = CreatePopupMenu();
  // Eight in the high byte gives 0x0800, which is the value of MF_SEPARATOR.
  for (unsigned id = 1; id <= 8; ++id) AppendMenu(inner, MF_STRING, id, "&Article");
  AppendMenu(outer, MF_POPUP, inner, "&Point");
  // The literal is split because the e that follows would otherwise be read as another hexadecimal
  // digit of the escape.
  AppendMenu(bar, MF_POPUP, outer, "&Cr\xE9" "er");
  ASSERT_TRUE(SetMenu(w->hwnd(), bar));
  QMenu* creer = main.menuBar()->actions()[0]->menu();
  ASSERT_NE(creer, nullptr);
  ASSERT_EQ(creer->actions().size(), 1);
  EXPECT_FALSE(creer->actions()[0]->isSeparator());
  ASSERT_NE(creer->actions()[0]->menu(), nullptr);
  EXPECT_EQ(creer->actions()[0]->menu()->actions().size(), 8);
  // The new menus' pending events are delivered before the window goes.
  QCoreApplication::processEvents();
}

TEST_F(QtBackend, KeyPressesBecomeKeyDownAndCharacters) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QString text;
    bool autoRepeat;
    std::vector<Logged> expected;
  };
  // Each row gives a Qt key press and the messages it should produce. A repeated press adds
  // kKeyWasDown to lParam, keys with empty text give no WM_CHAR, and neither does Delete, although
  // Qt supplies a character for it. The row for é has a zero entry that stands for a key without a
  // code.
  const std::vector<Case> cases = {
      {Qt::Key_A, Qt::NoModifier, "a", false, {{WM_KEYDOWN, 'A', 1}, {WM_CHAR, 'a', 1}}},
      {Qt::Key_Left, Qt::NoModifier, "", true, {{WM_KEYDOWN, VK_LEFT, 1 | kKeyWasDown}}},
      {Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"), false, {{WM_KEYDOWN, 0, 0}, {WM_CHAR, 0xE9, 1}}},
      {Qt::Key_F2, Qt::NoModifier, "", false, {{WM_KEYDOWN, VK_F2, 1}}},
      {Qt::Key_5, Qt::KeypadModifier, "5", false, {{WM_KEYDOWN, VK_NUMPAD0 + 5, 1}, {WM_CHAR, '5', 1}}},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", false, {{WM_KEYDOWN, VK_DELETE, 1}}},
      {Qt::Key_Tab, Qt::NoModifier, "\t", false, {{WM_KEYDOWN, VK_TAB, 1}, {WM_CHAR, '\t', 1}}},
  };
  qt::WindowWidget* w = LoggingWidget();
  for (const Case& c : cases) {
    log.clear();
    QKeyEvent press(QEvent::KeyPress, c.key, c.mods, c.text, c.autoRepeat);
    QApplication::sendEvent(w, &press);
    // The event only queues its messages, so the loop has to empty the queue before the log is
    // compared.
    RunUntil([&] { return QueuedMessageCount() == 0; });
    std::vector<Logged> expected;
    for (const Logged& e : c.expected)
      if (e.wParam != 0) expected.push_back(e);  // a key without a code posts no WM_KEYDOWN
    EXPECT_EQ(log, expected) << c.text.toStdString();
  }
  log.clear();
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(w, &release);
  RunUntil([&] { return QueuedMessageCount() == 0; });
  // A release carries both the previously-down and the released flag and types no character.
  EXPECT_EQ(log, (std::vector<Logged>{{WM_KEYUP, 'A', 1 | kKeyWasDown | kKeyReleased}}));
  delete w;
}

TEST_F(QtBackend, FrenchKeyboardKeysGiveTheCodesAndCharactersOfTheirKeys) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QString text;
    std::vector<Logged> expected;  // the key-downs and characters
  };
  // The expected key code follows the French key, not the character: '-' without the keypad
  // modifier gives '6', while the keypad gives VK_SUBTRACT. Ctrl with a letter gives its place in
  // the alphabet, so M types 13. Characters use the Windows-1252 code, which is 0x80 for the euro
  // sign.
  const std::vector<Case> cases = {
      // The '-' of the main block is the '6' key; '=' and Shift '+' share the key 0xBB.
      {Qt::Key_Minus, Qt::NoModifier, "-", {{WM_KEYDOWN, '6', 1}, {WM_CHAR, '-', 1}}},
      {Qt::Key_6, Qt::ShiftModifier, "6", {{WM_KEYDOWN, '6', 1}, {WM_CHAR, '6', 1}}},
      {Qt::Key_Equal, Qt::NoModifier, "=", {{WM_KEYDOWN, VK_OEM_PLUS, 1}, {WM_CHAR, '=', 1}}},
      {Qt::Key_Plus, Qt::ShiftModifier, "+", {{WM_KEYDOWN, VK_OEM_PLUS, 1}, {WM_CHAR, '+', 1}}},
      {Qt::Key_Plus, Qt::KeypadModifier, "+", {{WM_KEYDOWN, VK_ADD, 1}, {WM_CHAR, '+', 1}}},
      {Qt::Key_Minus, Qt::KeypadModifier, "-", {{WM_KEYDOWN, VK_SUBTRACT, 1}, {WM_CHAR, '-', 1}}},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, "+", {{WM_KEYDOWN, VK_ADD, 1}, {WM_CHAR, '+', 1}}},
      {Qt::Key_Up, Qt::NoModifier, "", {{WM_KEYDOWN, VK_UP, 1}}},
      {Qt::Key_Down, Qt::ShiftModifier, "", {{WM_KEYDOWN, VK_DOWN, 1}}},
      {Qt::Key_Left, Qt::ControlModifier, "", {{WM_KEYDOWN, VK_LEFT, 1}}},
      {Qt::Key_Right, Qt::NoModifier, "", {{WM_KEYDOWN, VK_RIGHT, 1}}},
      {Qt::Key_PageUp, Qt::NoModifier, "", {{WM_KEYDOWN, VK_PRIOR, 1}}},
      {Qt::Key_Tab, Qt::NoModifier, "\t", {{WM_KEYDOWN, VK_TAB, 1}, {WM_CHAR, 9, 1}}},
      {Qt::Key_Return, Qt::NoModifier, "\r", {{WM_KEYDOWN, VK_RETURN, 1}, {WM_CHAR, 13, 1}}},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", {{WM_KEYDOWN, VK_RETURN, 1}, {WM_CHAR, 13, 1}}},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", {{WM_KEYDOWN, VK_ESCAPE, 1}, {WM_CHAR, 27, 1}}},
      // Ctrl with a letter types its control character, whichever text the system gives.
      {Qt::Key_B, Qt::ControlModifier, "\x02", {{WM_KEYDOWN, 'B', 1}, {WM_CHAR, 2, 1}}},
      {Qt::Key_M, Qt::ControlModifier, "m", {{WM_KEYDOWN, 'M', 1}, {WM_CHAR, 13, 1}}},
      // '<' and '>' have a key of their own on a French keyboard, which has no code here.
      {Qt::Key_Less, Qt::NoModifier, "<", {{WM_CHAR, '<', 1}}},
      {Qt::Key_Greater, Qt::ShiftModifier, ">", {{WM_CHAR, '>', 1}}},
      {Qt::Key_Agrave, Qt::NoModifier, QString::fromUtf8("à"), {{WM_CHAR, 0xE0, 1}}},
      // AltGr, reported by some systems as Ctrl+Alt, keeps its character.
      {Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QString::fromUtf8("€"), {{WM_KEYDOWN, 'E', 1}, {WM_CHAR, 0x80, 1}}},
  };
  qt::WindowWidget* w = LoggingWidget();
  for (const Case& c : cases) {
    log.clear();
    QKeyEvent press(QEvent::KeyPress, c.key, c.mods, c.text);
    QApplication::sendEvent(w, &press);
    RunUntil([&] { return QueuedMessageCount() == 0; });
    // WM_KEYUP lies between these two numbers, so an unexpected release would be caught here as
    // well.
    EXPECT_EQ(Only(WM_KEYDOWN, WM_CHAR), c.expected) << c.text.toStdString() << " key " << c.key;
  }
  // F1 to F12 are consecutive in both Qt's and the virtual key codes, so one offset serves both
  // sides.
  for (int i = 0; i < 12; ++i) {
    log.clear();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1 + i, Qt::NoModifier, "");
    QApplication::sendEvent(w, &press);
    RunUntil([&] { return QueuedMessageCount() == 0; });
    EXPECT_EQ(Only(WM_KEYDOWN, WM_CHAR), (std::vector<Logged>{{WM_KEYDOWN, static_cast<Wparam>(VK_F1 + i), 1}}));
  }
  delete w;
}

TEST_F(QtBackend, PeekMessageSeesInputQtStillHolds) {
  bool found = false;
  // Stays at -1 until the handler has run, which lets the wait below tell "not yet" from "removed
  // none".
  int removed = -1;
  qt::WindowWidget w([&](Hwnd h, unsigned m, Wparam wp, Lparam l) -> Lresult {
    if (m == WM_USER) {
      // Input that arrives while the handler runs is still Qt's.
      QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, "", true));
      Msg msg;
      // The peek has to fetch the key press from Qt's own event queue. It leaves the message in
      // place, so that the removal that follows can count exactly one.
      found = PeekMessage(&msg, h, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) && msg.wParam == VK_RIGHT;
      removed = RemoveQueuedMessages(h, WM_KEYDOWN, WM_KEYDOWN);
    }
    return DefWindowProc(h, m, wp, l);
  });
  PostMessage(w.hwnd(), WM_USER, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return removed >= 0; }));
  EXPECT_TRUE(found);
  EXPECT_EQ(removed, 1);
}

TEST_F(QtBackend, MouseAndCloseBecomeMessages) {
  // A guarded pointer, because closing the window deletes the widget; it then turns null, and the
  // test waits for that.
  QPointer<qt::WindowWidget> w = LoggingWidget();
  w->resize(200, 100);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 34), QPointF(12, 34), Qt::LeftButton, Qt::LeftButton,
                    Qt::ShiftModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent move(QEvent::MouseMove, QPointF(15, 40), QPointF(15, 40), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
  // No dispatch takes place between the two moves, so they merge into one WM_MOUSEMOVE with the
  // latest position. The negative x tests a drag beyond the left edge: -3 is packed as the 16-bit
  // value 65533.
  QMouseEvent move2(QEvent::MouseMove, QPointF(-3, 41), QPointF(-3, 41), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move2);
  RunUntil([&] { return QueuedMessageCount() == 0; });
  EXPECT_EQ(log, (std::vector<Logged>{{WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MakeLong(12, 34)},
                                      {WM_MOUSEMOVE, MK_LBUTTON, MakeLong(static_cast<std::uint16_t>(-3), 41)}}));
  // Saved while the widget exists, since it cannot be asked for its handle after it has closed.
  Hwnd h = w->hwnd();
  w->close();
  ASSERT_TRUE(RunUntil([&] { return w.isNull(); }));
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(log.back(), (Logged{WM_DESTROY, 0, 0}));
}

TEST_F(QtBackend, MessageBoxHasFrenchButtonsAndReturnsTheOneClicked) {
  struct Case {
    unsigned style;
    QStringList captions;
    int click;  // index of the button to click
    int expected;
  };
  // The buttons are listed in the order expected on screen, and click is an index into that order,
  // so the second row clicks OK and the third clicks Ignorer.
  const std::vector<Case> cases = {
      {MB_YESNOCANCEL | MB_ICONQUESTION, {"Oui", "Non", "Annuler"}, 1, IDNO},
      {MB_OKCANCEL, {"OK", "Annuler"}, 0, IDOK},
      {MB_ABORTRETRYIGNORE, {"Abandonner", QString::fromUtf8("Réessayer"), "Ignorer"}, 2, IDIGNORE},
      {MB_RETRYCANCEL | MB_DEFBUTTON2, {QString::fromUtf8("Réessayer"), "Annuler"}, 1, IDCANCEL},
  };
  for (const Case& c : cases) {
    QStringList captions;
    QString title, text;
    // MessageBox blocks until it is answered, so the click is scheduled beforehand and runs inside
    // the box's own event loop. The captured locals are still alive then, because the call has not
    // returned.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      QList<QAbstractButton*> buttons = box->buttons();
      // Buttons in layout order, left to right.
      std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
      for (auto* b : buttons) captions << b->text();
      buttons.at(c.click)->click();
    });
    // The text separates its lines with a carriage return, which the box has to show as a newline.
    int answer = MessageBox(Hwnd(), "Voulez-vous\renregistrer ?", "Avant de quitter", c.style);
    EXPECT_EQ(answer, c.expected);
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(title, "Avant de quitter");
    EXPECT_EQ(text, "Voulez-vous\nenregistrer ?");
  }
}

}  // namespace

namespace {

TEST_F(QtBackend, TheFocusWindowGetsItsFocusBackAfterABox) {
  qt::WindowWidget* w = LoggingWidget();
  // The widget must be shown and active to hold Qt's keyboard focus, so the test waits for that
  // before opening the box.
  w->show();
  w->activateWindow();
  SetFocus(w->hwnd());
  ASSERT_TRUE(RunUntil([&] { return w->hasFocus(); }));
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->buttons().at(0)->click();
  });
  EXPECT_EQ(MessageBox(w->hwnd(), "texte", "ERREUR", MB_OK | MB_ICONHAND), IDOK);
  // The window layer must name the window again as soon as the box returns, whereas Qt may restore
  // its own focus a little later, hence the short wait that follows.
  EXPECT_EQ(GetFocus(), w->hwnd());
  RunUntil([&] { return w->hasFocus(); }, 500);
  EXPECT_TRUE(w->hasFocus());
  delete w;
}

}  // namespace

namespace {

// GetWindowRect answers in screen coordinates, as the system does: a child deep inside a
// window and a window held by a frame (a captioned or menu-bearing widget around it) alike,
// and ClientToScreen agrees with it.
TEST_F(QtBackend, WindowRectanglesAreOnTheScreen) {
  // The top-level widget lives on the stack and owns everything created below it, so nothing has
  // to be deleted by hand.
  QWidget haut;
  haut.setGeometry(100, 80, 400, 300);
  haut.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&haut));
  qt::WindowWidget* parent = LoggingWidget(&haut);
  parent->setGeometry(20, 30, 300, 200);
  qt::WindowWidget* enfant = LoggingWidget(parent);
  enfant->setGeometry(5, 7, 50, 40);
  // A frame: a caption strip of 18 pixels over its client.
  auto* cadre = new QWidget(parent);
  // The property marks this widget as the frame of the window it holds, so that window's rectangle
  // should be the outline of the frame.
  cadre->setProperty(qt::kFrameProperty, true);
  cadre->setGeometry(60, 10, 120, 90);
  qt::WindowWidget* tenu = LoggingWidget(cadre);
  tenu->setGeometry(0, 18, 120, 72);
  // Children added after their parent was shown stay hidden until they are shown themselves.
  haut.show();
  parent->show();
  enfant->show();
  cadre->show();
  tenu->show();
  QCoreApplication::processEvents();

  // The window manager may place the window elsewhere than asked, so the expected values start
  // from its actual origin.
  const QPoint o = haut.mapToGlobal(QPoint(0, 0));
  Rect r;
  ASSERT_TRUE(GetWindowRect(enfant->hwnd(), &r));
  // The offsets add up through both parents: 20 + 5 = 25 across and 30 + 7 = 37 down, then 50 by
  // 40 for the size.
  EXPECT_EQ(r, (Rect{o.x() + 25, o.y() + 37, o.x() + 75, o.y() + 77}));
  ASSERT_TRUE(GetWindowRect(tenu->hwnd(), &r));
  // The frame starts at 20 + 60 = 80 and 30 + 10 = 40 and measures 120 by 90, caption included.
  EXPECT_EQ(r, (Rect{o.x() + 80, o.y() + 40, o.x() + 200, o.y() + 130})) << "the frame's outline";
  Point p{3, 4};
  ASSERT_TRUE(ClientToScreen(tenu->hwnd(), &p));
  // Client coordinates start below the caption: 40 + 18 + 4 = 62 down, and 80 + 3 = 83 across.
  EXPECT_EQ(p, (Point{o.x() + 83, o.y() + 62}));
}

}  // namespace

/*
 * Checks message boxes at two levels: how a style word is split into buttons and a default button,
 * and how headless boxes are answered and recorded. Answers are scripted before the boxes open and
 * used up in order, after which the default button answers. The last tests look at the keyboard
 * focus around a box, partly through the messages logged by a window.
 */
#include <gtest/gtest.h>

#include "message_log.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace {

using namespace platform;
using platform_test::Logged;

TEST(MessageBoxStyle, ButtonsAndDefaultButtonOfEveryType) {
  struct Case {
    unsigned style;
    std::vector<int> buttons;
    int defaultButton;
  };
  // The default-button flag picks by position: with MB_DEFBUTTON2, OK and Cancel give IDCANCEL.
  // When the position or the type does not exist, the first button or a lone OK takes over.
  const Case cases[] = {
      {MB_OK, {IDOK}, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, {IDABORT, IDRETRY, IDIGNORE}, IDIGNORE},
      {MB_YESNOCANCEL | MB_ICONQUESTION, {IDYES, IDNO, IDCANCEL}, IDYES},
      {MB_YESNO | MB_DEFBUTTON2 | MB_TASKMODAL, {IDYES, IDNO}, IDNO},
      {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDRETRY},
      {MB_OK | MB_DEFBUTTON3, {IDOK}, IDOK},  // names a button the box lacks
      {0x0009, {IDOK}, IDOK},                 // unknown type
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageBoxButtons(c.style), c.buttons) << std::hex << c.style;
    EXPECT_EQ(MessageBoxDefaultButton(c.style), c.defaultButton) << std::hex << c.style;
  }
}

class ScriptedBoxes : public platform_test::PlatformTest {};

TEST_F(ScriptedBoxes, AnswersFromTheScriptThenTheDefaultButtonAndRecordsEachBox) {
  Hwnd owner = LoggingWindow();
  // Two answers serve three boxes, so the third returns its own default, the second button of yes
  // and no.
  headless::ScriptMessageBoxAnswers({IDNO, IDCANCEL});
  const std::string_view title = Ansi<"Avant de quitter">();
  const std::string_view text = Ansi<"Voulez-vous enregistrer le travail modifié ?">();
  EXPECT_EQ(MessageBox(owner, text, title, MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(MessageBox(owner, "b", "ERREUR", MB_OKCANCEL | MB_ICONHAND), IDCANCEL);
  EXPECT_EQ(MessageBox(Hwnd(), "c", "ATTENTION", MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION), IDNO);

  const auto& boxes = headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].owner, owner);
  EXPECT_EQ(boxes[0].title, title);
  EXPECT_EQ(boxes[0].text, text);
  // The record splits the style: the button type and the icon are kept apart, without each other's
  // bits.
  EXPECT_EQ(boxes[0].buttons, MB_YESNOCANCEL);
  EXPECT_EQ(boxes[0].buttonIds, (std::vector<int>{IDYES, IDNO, IDCANCEL}));
  EXPECT_EQ(boxes[0].icon, MB_ICONQUESTION);
  // MB_ICONHAND and MB_ICONSTOP are two names for one value.
  EXPECT_EQ(boxes[1].icon, MB_ICONSTOP);
  EXPECT_EQ(boxes[2].defaultButton, IDNO);
  EXPECT_EQ(boxes[2].answer, IDNO);
}

TEST_F(ScriptedBoxes, TheFocusWindowGetsItsFocusBack) {
  Hwnd a = LoggingWindow();
  SetFocus(a);
  // Taking the focus has already logged a message, so the log is emptied to leave only what the
  // box causes.
  log.clear();
  MessageBox(Hwnd(), "texte", "ERREUR", MB_OK);
  EXPECT_EQ(GetFocus(), a);
  EXPECT_EQ(headless::MessageBoxes().at(0).focusBefore, a);
  EXPECT_EQ(log, (std::vector<Logged>{{a, WM_KILLFOCUS, 0, 0}, {a, WM_SETFOCUS, 0, 0}}));
}

TEST_F(ScriptedBoxes, AFocusWindowDestroyedMeanwhileIsNotRefocused) {
  Hwnd a = LoggingWindow();
  SetFocus(a);
  Hwnd doomed = a;
  Hwnd owner = CreateWindow([&](Hwnd, unsigned m, Wparam, Lparam) -> Lresult {
    if (m == WM_USER) {
      MessageBox(Hwnd(), "x", "y", MB_OK);
    }
    return 0;
  });
  // The box's owner destroys the focus window from inside a nested box.
  headless::ScriptMessageBoxAnswers({IDOK});
  DestroyWindow(doomed);
  SendMessage(owner, WM_USER, 0, 0);
  EXPECT_EQ(GetFocus(), Hwnd());
}

}  // namespace

// The figure window's messages as the host forwards them: the key codes of key-downs and
// characters, the gates on keys, Esc, view turns, the clock, queued repeats, the replacement
// of the figure by a text and the commands the engine does not know.

#include <gtest/gtest.h>

#include <cmath>

#include "draw/view_computation.h"
#include "figure_window_fixture.h"
#include "platform/timer.h"
#include "window/key_commands.h"

namespace trigonel::test {
namespace {

using namespace platform;

// Five degrees in radians, the angle by which one Shift+arrow or Shift+Page Up is expected to turn
// the view in the tests below.
constexpr Reel6 kCinqDegres = 5 * 3.14159265359 / 180;

// Adds nothing to its base; the derived name only gives the suite its own name in the test output.
class Fenetre : public FenetreDeFigure {};

// Types each row of the table and compares the codes that arrive at the host, in order, with the
// expected list.
TEST_F(Fenetre, KeyDownsAndCharactersGiveTheirKeyCodes) {
  struct Cas {
    std::vector<int> modificateurs;
    // 0 stands for no key, so that a row can send a character alone.
    int touche;
    std::uint8_t caractere;
    // In order of arrival. An empty list means that nothing may reach the host.
    std::vector<unsigned> codes;
  };
  // The codes follow a pattern. Shift+Up, Down, Left, Right are 211 to 214 and adding Ctrl adds
  // 19: Shift+Left 213, Shift+Ctrl+Left 232. Ctrl alone leaves an arrow's code as it is. F1 is
  // 215, and Shift or Ctrl adds the same 19, giving 234; F12 goes from 226 to 245. A control
  // character gets 128 added: Ctrl+B is 128 + 2 = 130.
  const std::vector<Cas> cas = {
      {{}, VK_LEFT, 0, {5}},
      {{VK_SHIFT}, VK_LEFT, 0, {213}},
      {{VK_CONTROL}, VK_LEFT, 0, {5}},
      {{VK_SHIFT, VK_CONTROL}, VK_LEFT, 0, {232}},
      {{VK_SHIFT}, VK_RIGHT, 0, {214}},
      {{VK_SHIFT, VK_CONTROL}, VK_RIGHT, 0, {233}},
      {{}, VK_UP, 0, {2}},
      {{VK_SHIFT}, VK_UP, 0, {211}},
      {{VK_SHIFT, VK_CONTROL}, VK_UP, 0, {230}},
      {{VK_CONTROL}, VK_DOWN, 0, {3}},
      {{VK_SHIFT}, VK_DOWN, 0, {212}},
      {{VK_SHIFT, VK_CONTROL}, VK_DOWN, 0, {231}},
      {{}, VK_PRIOR, 0, {6}},
      {{VK_SHIFT}, VK_PRIOR, 0, {228}},
      {{VK_CONTROL}, VK_NEXT, 0, {7}},
      {{VK_SHIFT, VK_CONTROL}, VK_NEXT, 0, {229}},
      {{}, VK_F1, 0, {215}},
      {{}, VK_F10, 0, {224}},
      {{}, VK_F12, 0, {226}},
      {{VK_SHIFT}, VK_F1, 0, {234}},
      {{VK_CONTROL}, VK_F12, 0, {245}},
      // Esc, and the '+' and '-' keys, act once: the character they type is dropped.
      {{}, VK_ESCAPE, 27, {27}},
      {{}, '6', '-', {45}},  // the French keyboard's '-'
      {{}, VK_SUBTRACT, '-', {45}},
      {{VK_CONTROL}, '6', 0, {247}},
      {{VK_SHIFT}, VK_OEM_PLUS, '+', {43}},  // the French keyboard's '+'
      {{}, VK_ADD, '+', {43}},
      {{VK_CONTROL}, VK_ADD, 0, {246}},
      // A character other than the key's own still reaches the command objects.
      {{}, VK_OEM_PLUS, '=', {43, '='}},
      {{VK_SHIFT}, '6', '6', {45, '6'}},
      // Enter's carriage return is swallowed; letters go upper-case, Ctrl+letters to 129..154.
      {{}, VK_RETURN, 13, {}},
      {{}, 'A', 'a', {'A'}},
      {{VK_CONTROL}, 'B', 2, {130}},
      {{}, 0, 0xE9, {0xE9}},  // 'é' stays 'é'
      {{}, 0, '<', {'<'}},
      {{}, VK_TAB, 9, {137}},  // Tab types Ctrl+I
  };
  // The test reads the codes from the WM_TOUCHEFIGURE messages, which this flag has the engine
  // send to the host.
  f->touchesAuHote = 1;
  for (const Cas& c : cas) {
    // Without this a row would also see the codes of the rows before it.
    recus.clear();
    Tape(c.touche, c.caractere, c.modificateurs);
    std::vector<unsigned> codes;
    for (const MessageRecu& m : Recus(WM_TOUCHEFIGURE)) codes.push_back(m.wParam);
    // The int{} makes the character print as a number; a std::uint8_t would be streamed as a raw
    // character.
    EXPECT_EQ(codes, c.codes) << "key " << c.touche << " character " << int{c.caractere};
  }
  // A carriage return without Enter is Ctrl+M; a character above 255 is the code 255.
  recus.clear();
  // No key-down of Enter comes first, so the 13 is not swallowed and becomes 128 + 13 = 141.
  Tape(0, 13);
  // 300 does not fit the 8-bit character of the table, so it is sent as a message of its own.
  Envoie(WM_CHAR, 300);
  headless::Pump();
  std::vector<unsigned> codes;
  for (const MessageRecu& m : Recus(WM_TOUCHEFIGURE)) codes.push_back(m.wParam);
  EXPECT_EQ(codes, (std::vector<unsigned>{141, 255}));
  // In trace-on-demand mode Enter marks the trace selection as traced.
  f->traceALaDemande = 1;
  // Bit n of the selection belongs to entry n of EntreesObjets, so the style to look at is that of
  // entry 1.
  f->selectionTrace.set(1);
  Tape(VK_RETURN, 13);
  EXPECT_TRUE(EstTrace(f->EntreesObjets[1].style));
}

// '>' multiplies uxyzFenetre by 1.05 and '<' divides it, so the ratio shows after each step
// whether the key was carried out or refused.
TEST_F(Fenetre, ForbiddenKeysAndBusyFiguresRefuseKeysThatTheHostMayStillRun) {
  const Reel6 u = f->vue.uxyzFenetre;
  EXPECT_TRUE(Envoie(WM_CHAR, '>'));
  EXPECT_DOUBLE_EQ(f->vue.uxyzFenetre, u * 1.05);

  INTERDITTOUCHES(f, ">");
  EXPECT_FALSE(Envoie(WM_CHAR, '>'));
  EXPECT_DOUBLE_EQ(f->vue.uxyzFenetre, u * 1.05);
  f->occupe = 1;
  // The direct call passes both gates: '>' is still forbidden and the figure is busy, yet the
  // ratio grows a second time.
  EXPECT_TRUE(EXECUTETOUCHE(f, '>'));
  EXPECT_DOUBLE_EQ(f->vue.uxyzFenetre, u * 1.05 * 1.05);

  INTERDITTOUCHES(f, "");
  // '<' was never among the forbidden keys; it is occupe, still 1, that refuses it.
  EXPECT_FALSE(Envoie(WM_CHAR, '<'));
  f->occupe = 0;
  f->occupeListe = 1;
  EXPECT_FALSE(Envoie(WM_CHAR, '<'));
  f->occupeListe = 0;
  EXPECT_TRUE(Envoie(WM_CHAR, '<'));
  // Two enlargements and one reduction: u * 1.05 * 1.05 / 1.05.
  EXPECT_DOUBLE_EQ(f->vue.uxyzFenetre, u * 1.05);
  // An option the figure does not allow.
  f->optionsAutorisees.reset(133);
  EXPECT_FALSE(Envoie(WM_CHAR, '>'));
  EXPECT_TRUE(BoitesMontrees().empty());
}

TEST_F(Fenetre, ShiftArrowsTurnTheViewByTheStepUnlessTheFacePlaneIsHeld) {
  f->vue.rotationVerticale = f->vue.rotationHorizontale = f->vue.rotationFrontale = 0;
  // The directions and rows compared below are derived from the rotations, so they must be
  // computed again once these are zeroed.
  CalculeVue(*f);
  // Elements 3 to 5 hold the direction of the eye; the first three hold that of the projection.
  auto vue = [&] { return std::array<Reel6, 3>{f->vue.directionsVue[3], f->vue.directionsVue[4], f->vue.directionsVue[5]}; };
  // The rows are scaled to pixels, so the row is divided by its length before its angle is
  // measured.
  auto ligneX = [&] {
    const auto& r = f->vue.lignesEcran;
    const Reel6 n = std::hypot(r[0], r[1], r[2]);
    return std::array<Reel6, 3>{r[0] / n, r[1] / n, r[2] / n};
  };
  // For unit vectors the dot product is the cosine of the angle between them: 1 means no turn.
  auto cosinus = [](const std::array<Reel6, 3>& a, const std::array<Reel6, 3>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  };
  // Envoie delivers only the message; Shift is read from the simulated keyboard and stays down
  // until the end of the test.
  headless::SetKeyDown(VK_SHIFT, true);

  // x points at the viewer: a turn about y moves the view direction by the step.
  std::array<Reel6, 3> avant = vue();
  EXPECT_TRUE(Envoie(WM_KEYDOWN, VK_UP));
  EXPECT_NEAR(cosinus(avant, vue()), std::cos(kCinqDegres), 1e-9);

  f->planFaceMaintenu = 1;
  // Taken again because the first turn has moved the view.
  avant = vue();
  const std::array<Reel6, 3> ligne = ligneX();
  EXPECT_FALSE(Envoie(WM_KEYDOWN, VK_LEFT));
  EXPECT_NEAR(cosinus(avant, vue()), 1, 1e-12);
  // Shift+Page Up turns about the view direction itself, face plane held or not.
  EXPECT_TRUE(Envoie(WM_KEYDOWN, VK_PRIOR));
  // An unmoved direction alone would also fit a key that did nothing; the turned x row on the next
  // line proves the roll.
  EXPECT_NEAR(cosinus(avant, vue()), 1, 1e-9);
  EXPECT_NEAR(cosinus(ligne, ligneX()), std::cos(kCinqDegres), 1e-9);

  f->changementVueAutorise = 0;
  EXPECT_FALSE(Envoie(WM_KEYDOWN, VK_NEXT));
  headless::SetKeyDown(VK_SHIFT, false);
}

TEST_F(Fenetre, FunctionKeysAskTheHostForItsCommandsOrSetAStandardView) {
  EXPECT_TRUE(Envoie(WM_KEYDOWN, VK_F1));
  EXPECT_TRUE(Envoie(WM_KEYDOWN, VK_F2));
  EXPECT_TRUE(Envoie(WM_KEYDOWN, VK_F3));
  headless::SetKeyDown(VK_CONTROL, true);
  EXPECT_TRUE(Envoie(WM_CHAR, 2));   // Ctrl+B
  EXPECT_TRUE(Envoie(WM_CHAR, 13));  // Ctrl+M
  headless::SetKeyDown(VK_CONTROL, false);
  // In the order sent: F1, F2, F3, Ctrl+B, Ctrl+M. The second number is 0 here, while the commands
  // that Esc causes carry NOTIF_MOTEUR.
  EXPECT_EQ(Commandes(), (std::vector<std::pair<unsigned, unsigned>>{{272, 0}, {124, 0}, {125, 0}, {127, 0}, {139, 0}}));
  // Not while the reminders are not allowed, an input box is open, or repetitions run.
  recus.clear();
  f->optionsAutorisees.reset(124);
  EXPECT_FALSE(Envoie(WM_KEYDOWN, VK_F2));
  // Each gate is lifted again before the next is set, so that every refusal has a single cause.
  f->repetitionsEnCours = 1;
  EXPECT_FALSE(Envoie(WM_CHAR, 2));
  f->repetitionsEnCours = 0;
  f->modeTrace = 1;
  EXPECT_FALSE(Envoie(WM_CHAR, 13));
  f->modeTrace = 0;
  EXPECT_TRUE(Commandes().empty());

  EXPECT_TRUE(Envoie(WM_KEYDOWN, VK_F8));
  EXPECT_DOUBLE_EQ(f->vue.rotationHorizontale, 3.14159265359 / 2);
  EXPECT_DOUBLE_EQ(f->vue.rotationFrontale, 3.14159265359 / 2);
  // Shift+F1 goes back to these stored angles; three different values would reveal a mix-up
  // between the axes.
  f->vue.rotationsInitiales = {0.1, 0.2, 0.3};
  headless::SetKeyDown(VK_SHIFT, true);
  EXPECT_TRUE(Envoie(WM_KEYDOWN, VK_F1));
  headless::SetKeyDown(VK_SHIFT, false);
  EXPECT_DOUBLE_EQ(f->vue.rotationVerticale, 0.1);
  EXPECT_DOUBLE_EQ(f->vue.rotationFrontale, 0.3);
  f->optionsAutorisees.reset(189);
  EXPECT_FALSE(Envoie(WM_KEYDOWN, VK_F9));
  // F9 was refused, so the angle set by Shift+F1 is still there.
  EXPECT_DOUBLE_EQ(f->vue.rotationVerticale, 0.1);
}

// '+' changes the step of the keyboard-driven object and Ctrl+'+' the rotation step; lParam tells
// the host which. Each press gives one message although Tape sends both a key and its character.
TEST_F(Fenetre, StepChangesTellTheHostsStepWindow) {
  Lignes({"x réel libre", "Objet libre actif au clavier: x"});
  Tape(VK_ADD, '+');
  Tape(VK_ADD, '+', {VK_CONTROL});
  EXPECT_EQ(Recus(WM_FENETREPILOTAGE), (std::vector<MessageRecu>{{WM_FENETREPILOTAGE, 0, kPasPilotageChange},
                                                                 {WM_FENETREPILOTAGE, 0, kPasRotationChange}}));
  // While the host's step window takes '+' and '-', the engine leaves them.
  recus.clear();
  f->plusMoinsBloques = 1;
  EXPECT_FALSE(Envoie(WM_KEYDOWN, VK_ADD));
  EXPECT_TRUE(recus.empty());
}

// Each Esc ends the first active thing in the order clock, isolated plane, trace on demand, then
// trace mode, and tells the host with one command. The later states must survive the earlier
// presses.
TEST_F(Fenetre, EscUndoesOneThingAtATimeTimersFirst) {
  SetTimer(fenetre, TIMER_HORLOGE, 100);
  f->horlogeActive = 1;
  f->planIsoleActif = 1;
  f->traceALaDemande = 1;

  Tape(VK_ESCAPE, 27);
  EXPECT_EQ(f->horlogeActive, 0);
  EXPECT_EQ(f->planIsoleActif, 1);
  EXPECT_EQ(Commandes(), (std::vector<std::pair<unsigned, unsigned>>{{147, NOTIF_MOTEUR}}));
  // Ten periods of the 100 ms timer pass without a tick, so Esc has stopped the timer and not just
  // cleared the flag.
  headless::AdvanceClock(1000);
  EXPECT_EQ(timersRecus, 0);

  recus.clear();
  Tape(VK_ESCAPE, 27);
  EXPECT_EQ(f->planIsoleActif, 0);
  EXPECT_EQ(f->traceALaDemande, 1);
  EXPECT_EQ(Commandes(), (std::vector<std::pair<unsigned, unsigned>>{{193, NOTIF_MOTEUR}}));

  recus.clear();
  Tape(VK_ESCAPE, 27);
  EXPECT_EQ(f->traceALaDemande, 0);
  EXPECT_EQ(Commandes(), (std::vector<std::pair<unsigned, unsigned>>{{130, NOTIF_MOTEUR}}));

  recus.clear();
  f->modeTrace = 1;
  Tape(VK_ESCAPE, 27);
  EXPECT_EQ(f->modeTrace, 0);
  EXPECT_EQ(Commandes(), (std::vector<std::pair<unsigned, unsigned>>{{129, NOTIF_MOTEUR}}));

  recus.clear();
  // With nothing left to undo, Esc is reported as not handled.
  EXPECT_FALSE(Envoie(WM_KEYDOWN, VK_ESCAPE));
  f->repetitionsEnCours = 1;
  EXPECT_TRUE(Envoie(WM_KEYDOWN, VK_ESCAPE));
  EXPECT_EQ(f->repetitionsEnCours, 0);
  // Stopping repetitions is announced by a state message of its own.
  EXPECT_EQ(Recus(WM_ETATREPETITIONS), (std::vector<MessageRecu>{{WM_ETATREPETITIONS, kRepetitionsArretees, 0}}));
}

TEST_F(Fenetre, TheClockTickWritesTheTimeOfDayInSeconds) {
  Lignes({"s = time+1"});
  // The time is given in hundredths of a second: 13:05:07.25 is 47107 * 100 + 25, read back as
  // 47107.25 seconds.
  headless::SetTimeOfDay(((13 * 60 + 5) * 60 + 7) * 100 + 25);
  EXPECT_TRUE(Envoie(WM_TIMER, TIMER_HORLOGE));
  // The clock's time is kept in object 1, and s, which depends on it, must be recomputed by the
  // same tick.
  EXPECT_EQ(LitReelObjet(1, 3, *f), 47107.25);
  EXPECT_EQ(Valeur("s", 1), 47108.25);
  EXPECT_EQ(Recus(WM_MOUVEMENTFIGURE), (std::vector<MessageRecu>{{WM_MOUVEMENTFIGURE, mouvement::kHorloge, 0}}));

  // Past the clock's id, or on a busy figure, a timer does nothing; an id that no running
  // repetition owns is a clock tick; ticks queued meanwhile are dropped.
  recus.clear();
  // One second after midnight: had either of the next two timers counted as a tick, the value
  // would drop to 1.
  headless::SetTimeOfDay(100);
  EXPECT_TRUE(Envoie(WM_TIMER, TIMER_HORLOGE + 1));
  f->occupe = 1;
  EXPECT_TRUE(Envoie(WM_TIMER, TIMER_HORLOGE));
  f->occupe = 0;
  EXPECT_EQ(LitReelObjet(1, 3, *f), 47107.25);
  EXPECT_TRUE(recus.empty());
  PostMessage(fenetre, WM_TIMER, TIMER_HORLOGE, 0);
  EXPECT_TRUE(Envoie(WM_TIMER, 20));
  EXPECT_EQ(LitReelObjet(1, 3, *f), 1);
  Msg m;
  // The tick posted before the call is gone from the queue; PM_NOREMOVE only looks.
  EXPECT_FALSE(PeekMessage(&m, fenetre, WM_TIMER, WM_TIMER, PM_NOREMOVE));
}

TEST_F(Fenetre, AChangedClockPeriodTakesEffectAtTheNextTick) {
  f->periodeHorloge = 250;
  f->periodeChangee = 1;
  Envoie(WM_TIMER, TIMER_HORLOGE);  // the clock is not running: the byte is only cleared
  EXPECT_EQ(f->periodeChangee, 0);
  headless::AdvanceClock(1000);
  EXPECT_EQ(timersRecus, 0);

  SetTimer(fenetre, TIMER_HORLOGE, 100);
  f->horlogeActive = 1;
  f->periodeChangee = 1;
  Envoie(WM_TIMER, TIMER_HORLOGE);
  // At 240 ms the new 250 ms period has not run out, whereas the old 100 ms one would have fired
  // twice. Twenty more bring exactly one tick.
  headless::AdvanceClock(240);
  EXPECT_EQ(timersRecus, 0);
  headless::AdvanceClock(20);
  EXPECT_EQ(timersRecus, 1);
}

TEST_F(Fenetre, RepeatsQueuedWhileAKeyIsHandledCollapseIntoOneStep) {
  Lignes({"x réel libre", "Objet libre x, paramètre: 0", "Objet libre actif au clavier: x"});
  // kKeyWasDown marks the messages as auto-repeats of a held key. Five of them move x from 0 by
  // one step of 0.1, not to 0.5.
  for (int i = 0; i < 5; ++i) PostMessage(fenetre, WM_KEYDOWN, VK_UP, kKeyWasDown);
  headless::Pump();
  EXPECT_NEAR(Valeur("x", 1), 0.1, 1e-12);
  const Reel6 u = f->vue.uxyzFenetre;
  for (int i = 0; i < 3; ++i) PostMessage(fenetre, WM_CHAR, '>', 0);
  headless::Pump();
  EXPECT_DOUBLE_EQ(f->vue.uxyzFenetre, u * 1.05);
}

// Compares the figure's whole text before and after, so a half-built replacement or a lost object
// would show.
TEST_F(Fenetre, AFailingReplacementTextLeavesTheFigureAsItWas) {
  Lignes({"A point libre dans l'espace", "Objet libre A, paramètres: 1, 2, 3", "B point libre dans l'espace"});
  f->modifiee = 0;
  TTexteFigure avant{}, apres{};
  ASSERT_TRUE(REMPLITTEXTEFIGURE(f, avant));
  const TEnsemble options = f->optionsAutorisees;
  // The third line is the faulty one. The valid line for C after it must leave no trace either.
  const std::string faux = Utf8ToCp1252(
      "Figure Orbivale\r\nNuméro de version: 1\r\nZ point libre sur rien du tout\r\nC point libre dans "
      "l'espace\r\nFin de la figure");
  // lParam carries only a pointer, so the string has to outlive the call. The message is passed
  // directly because the engine writes its answer into wParam.
  TMessageFenetre m{fenetre, WM_REMPLACEFIGURE, 0, reinterpret_cast<std::intptr_t>(faux.c_str()), 0};
  EXPECT_TRUE(TRAITEMESSAGEVU(f, m));
  // The number of the faulty line, counted from 1 with both heading lines included.
  EXPECT_EQ(m.wParam, 3);
  EXPECT_EQ(BoitesMontrees().size(), 1u);
  ASSERT_TRUE(REMPLITTEXTEFIGURE(f, apres));
  EXPECT_STREQ(apres.data(), avant.data());
  EXPECT_EQ(f->optionsAutorisees, options);
  EXPECT_EQ(f->modifiee, 0);

  const std::string bon = Utf8ToCp1252(
      "Figure Orbivale\r\nNuméro de version: 1\r\nC point libre dans l'espace\r\nFin de la figure");
  m.lParam = reinterpret_cast<std::intptr_t>(bon.c_str());
  EXPECT_TRUE(TRAITEMESSAGEVU(f, m));
  // The same message is reused and still held 3, so success has to write the 0 itself.
  EXPECT_EQ(m.wParam, 0);
  EXPECT_NE(Numero("C"), 0);
  // The new text replaces the figure and is not merged into it.
  EXPECT_EQ(Numero("A"), 0);
  EXPECT_EQ(f->modifiee, 1);
}

TEST_F(Fenetre, AnUnknownCommandSaysSoAndAnUnknownMessageDoesNothing) {
  // The command is refused with one message box, unlike the unknown message below, which is
  // accepted silently.
  EXPECT_FALSE(Envoie(WM_COMMAND, 250));
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, Ansi<"Commande non encore implémentée dans DEdoror">());
  EXPECT_EQ(headless::MessageBoxes()[0].title, "");
  // Emptied so that the last check sees only boxes shown by the unknown message.
  headless::ClearMessageBoxes();
  f->modifiee = 0;
  EXPECT_TRUE(Envoie(WM_USER + 1, 5, 7));
  EXPECT_EQ(f->modifiee, 0);
  EXPECT_TRUE(BoitesMontrees().empty());
}

}  // namespace
}  // namespace trigonel::test

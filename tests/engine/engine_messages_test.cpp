/*
 * Checks the engine's message boxes on the headless platform, which records the boxes and plays
 * back scripted answers. Error texts come from numbered templates, whose slots take the global
 * parameters ParametreMessage1 and ParametreMessage2. SetUp renews the recorder, the engine state
 * and both parameters, which are shared between tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "record/engine_messages.h"
#include "record/message_parameters.h"
#include "language/engine_startup.h"
#include "record/engine_state.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace trigonel {
namespace {

class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
    ParametreMessage1.affecte("A");
    ParametreMessage2.affecte("B");
  }
  const std::vector<platform::headless::RecordedBox>& Boites() { return platform::headless::MessageBoxes(); }
};

TEST_F(Messages, ErrorBoxFillsBothParameters) {
  AfficheMessageErreur(536);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].title, "ERREUR");
  EXPECT_EQ(Boites()[0].text, platform::Ansi<"Les objets A et B ne peuvent chacun\nêtre défini à partir de l'autre.">());
  EXPECT_EQ(Boites()[0].buttons, platform::MB_OK);
  // MB_MODEMASK keeps only the modality bits. With no owner window, task modal is what blocks the
  // thread's other top-level windows.
  EXPECT_EQ(Boites()[0].style & platform::MB_MODEMASK, platform::MB_TASKMODAL);
  EXPECT_FALSE(Boites()[0].owner);
}

TEST_F(Messages, AParameterHoldingASlotIsNotFilledAgain) {
  ParametreMessage1.affecte("#2x");
  AfficheMessageErreur(536);
  ASSERT_EQ(Boites().size(), 1u);
  // Text brought in by a parameter is not searched for slots: the #2 in the first one stays, where
  // a second pass would give Bx.
  EXPECT_EQ(Boites()[0].text, platform::Ansi<"Les objets #2x et B ne peuvent chacun\nêtre défini à partir de l'autre.">());
}

TEST_F(Messages, TheFirstMessageOfAFigureFileLoadIsSwallowed) {
  // With messageActif false, one message is dropped and the flag goes back to true, so the next
  // one is shown.
  Moteur().messageActif = false;
  AfficheMessageErreur(535);
  EXPECT_TRUE(Boites().empty());
  EXPECT_TRUE(Moteur().messageActif);
  AfficheMessageErreur(537);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].text, TexteMessageErreur(537));
}

TEST_F(Messages, ALongParameterIsCutWithTheTextAt255) {
  ParametreMessage1.affecte(std::string(80, 'x'));
  ParametreMessage2.affecte(std::string(80, 'y'));
  const std::string texte = TexteMessageErreur(536);
  EXPECT_LE(texte.size(), 255u);
  EXPECT_NE(texte.find(std::string(80, 'x')), std::string::npos);
}

TEST_F(Messages, GroupingQuestionKeepsTheFocus) {
  const platform::Hwnd fenetre = platform::CreateWindow(nullptr);
  platform::SetFocus(fenetre);
  // Answers are used in the order given: the first call gets No and returns false, the second gets
  // Yes.
  platform::headless::ScriptMessageBoxAnswers({platform::IDNO, platform::IDYES});
  EXPECT_FALSE(DemandeGroupementCommandes());
  EXPECT_EQ(platform::GetFocus(), fenetre);
  EXPECT_TRUE(DemandeGroupementCommandes());
  ASSERT_EQ(Boites().size(), 2u);
  // Its title id has no text in the engine's table.
  EXPECT_EQ(Boites()[0].title, "ERREUR");
  EXPECT_EQ(Boites()[0].buttons, platform::MB_YESNO);
  EXPECT_EQ(Boites()[0].text, platform::Ansi<"La touche que vous avez choisie est\ndéjà utilisée par une autre "
                                              "commande.\nVoulez-vous vraiment grouper des commandes?">());
  EXPECT_EQ(Boites()[0].focusBefore, fenetre);
}

TEST_F(Messages, AttentionQuestionDefaultsToNo) {
  // No answer is scripted; the result is false, No being the default button.
  EXPECT_FALSE(DemandeConfirmationAttention("Remplacer la figure actuelle?"));
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].title, "ATTENTION");
  EXPECT_EQ(Boites()[0].icon, platform::MB_ICONEXCLAMATION);
  EXPECT_EQ(Boites()[0].defaultButton, platform::IDNO);
}

}  // namespace
}  // namespace trigonel

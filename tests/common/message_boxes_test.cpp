/*
 * Checks the message box helpers through the headless platform, which keeps a record of the boxes
 * and beeps. Every test resets that shared record first, calls the helpers, then reads the record
 * back in call order, so boxes[0] belongs to the first call.
 */
#include "common/message_boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "platform/message_box.h"

namespace {

TEST(MessageBoxes, TaskModalWithoutOwner) {
  platform::headless::Reset();
  // The literal is split after \xE9 because a hex escape takes in every hex digit that follows it,
  // and the 'e' of the word would be one.
  common::AfficheBoite("Structure satur\xE9" "e", "Erreur");
  common::AfficheBoiteStyle("Refus", "Cr\xE9" "ation", platform::MB_ICONSTOP);
  // Both strings are 45 characters over the limit, so text and title are each seen to be cut to
  // 255.
  common::AfficheBoite(std::string(300, 't'), std::string(300, 'T'));

  const auto& boxes = platform::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, "Structure satur\xE9" "e");
  EXPECT_EQ(boxes[0].title, "Erreur");
  EXPECT_EQ(boxes[0].style, platform::MB_OK | platform::MB_TASKMODAL);
  EXPECT_EQ(boxes[0].buttonIds, std::vector<int>{platform::IDOK});
  EXPECT_FALSE(boxes[0].owner);
  EXPECT_EQ(boxes[1].title, "Cr\xE9" "ation");
  EXPECT_EQ(boxes[1].icon, platform::MB_ICONSTOP);
  // The mask keeps the modality bits alone, so the check holds whatever icon bits the style also
  // carries.
  EXPECT_EQ(boxes[1].style & platform::MB_MODEMASK, platform::MB_TASKMODAL);
  EXPECT_EQ(boxes[2].text, std::string(255, 't'));
  EXPECT_EQ(boxes[2].title, std::string(255, 'T'));
}

TEST(MessageBoxes, FromTheStringTableAndZeroEndedTexts) {
  platform::headless::Reset();
  // The high word of the style is not a box style of its own.
  common::AfficheBoiteRessources(40, 41, 0x00010000ul | platform::MB_ICONEXCLAMATION);
  const std::string longue(300, 'z');
  // The zero-ended form gets the same 300 characters as the string form after it, which keeps 255.
  common::AfficheBoiteTexteZero(longue.c_str(), "Titre");
  common::AfficheBoiteChaineTexteZero(longue, "Titre");

  const auto& boxes = platform::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, "Le fichier est prot\xE9g\xE9.");
  EXPECT_EQ(boxes[0].title, "Erreur d'enregistrement");
  EXPECT_EQ(boxes[0].style, platform::MB_ICONEXCLAMATION | platform::MB_TASKMODAL);
  EXPECT_FALSE(boxes[0].owner);
  EXPECT_EQ(boxes[1].text, longue);  // shown whole
  EXPECT_EQ(boxes[1].style, platform::MB_OK | platform::MB_TASKMODAL);
  EXPECT_EQ(boxes[2].text, std::string(255, 'z'));
}

TEST(MessageBoxes, TheWarningBeepIsTheStopIconsSound) {
  platform::headless::Reset();
  common::EmetBip();
  EXPECT_EQ(platform::headless::Beeps(), std::vector<unsigned>{platform::MB_ICONHAND});
}

}  // namespace

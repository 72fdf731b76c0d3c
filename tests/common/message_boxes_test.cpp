#include "common/message_boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "platform/message_box.h"

namespace {

TEST(MessageBoxes, TaskModalWithoutOwner) {
  platform::headless::Reset();
  common::AfficheBoite("Structure satur\xE9" "e", "Erreur");
  common::AfficheBoiteStyle("Refus", "Cr\xE9" "ation", platform::MB_ICONSTOP);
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
  EXPECT_EQ(boxes[1].style & platform::MB_MODEMASK, platform::MB_TASKMODAL);
  EXPECT_EQ(boxes[2].text, std::string(255, 't'));
  EXPECT_EQ(boxes[2].title, std::string(255, 'T'));
}

}  // namespace

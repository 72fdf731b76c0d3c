/*
 * Checks conversions between UTF-8 and Windows-1252 against known pairs, then sends each of the
 * 256 byte values there and back.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, RoundTripAndHighBlock) {
  EXPECT_EQ(platform::Ansi<"é">(), "\xE9");
  EXPECT_EQ(platform::Ansi<"€œ">(), "\x80\x9C");
  EXPECT_EQ(platform::Cp1252ToUtf8("\x80\xE9"), "€é");
  // The literal is split because \xE9 would otherwise take the e as a third hex digit.
  EXPECT_EQ(platform::Utf8ToCp1252("Structure saturée"), "Structure satur\xE9" "e");
  EXPECT_EQ(platform::Utf8ToCp1252("中"), "?");
  for (int c = 0; c < 256; ++c) {
    std::string one(1, static_cast<char>(c));
    EXPECT_EQ(platform::Utf8ToCp1252(platform::Cp1252ToUtf8(one)), one) << c;
  }
}

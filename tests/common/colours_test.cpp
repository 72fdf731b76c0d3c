/*
 * Checks sample colour numbers against their RGB values, and that the numbers just outside 0 to
 * 15, here -1 and 16, give black.
 */
#include "common/colours.h"

#include <gtest/gtest.h>

TEST(CouleurRVB, TableAndOutOfRange) {
  using platform::Rgb;
  EXPECT_EQ(common::CouleurRVB(0), Rgb(0, 0, 0));
  EXPECT_EQ(common::CouleurRVB(4), Rgb(255, 0, 0));
  EXPECT_EQ(common::CouleurRVB(6), Rgb(192, 192, 192));
  EXPECT_EQ(common::CouleurRVB(12), Rgb(0, 128, 128));
  EXPECT_EQ(common::CouleurRVB(15), Rgb(255, 255, 255));
  EXPECT_EQ(common::CouleurRVB(16), Rgb(0, 0, 0));
  EXPECT_EQ(common::CouleurRVB(-1), Rgb(0, 0, 0));
}

/*
 * Checks the drawn shapes by recording their GDI calls and comparing them with written-out lists.
 * Plain shapes are compared from the first call to the last, so a changed order or a missing
 * cleanup fails. The frame and the styled pane also draw text; there the tests compare the calls
 * at the ends of the list and the place of the first character. The fixture resets the font and
 * colour state around each test, since cell positions depend on the current size.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "recorded_calls.h"
#include "scribano/scribano.h"
#include "text_state.h"

namespace scribano {
namespace {

using ::testing::ElementsAreArray;
using testing::Record;
using testing::Recording;

// The leading colons matter: inside scribano, a bare testing finds scribano::testing from
// recorded_calls.h, which has no Test class.
class Shapes : public ::testing::Test {
 protected:
  void SetUp() override { InitialisePoliceEtCouleur(); }
  void TearDown() override { InitialisePoliceEtCouleur(); }
};

struct ShapeCase {
  const char* name;
  std::function<void(platform::Hdc)> draw;
  // The complete list in order; an extra call fails the case as much as a missing one.
  std::vector<std::string> calls;
};

// Each list selects another pen or brush before deleting the one the shape made, because GDI does
// not delete an object that is still selected.
TEST_F(Shapes, EachShapeMakesItsPenOrBrushDrawsAndCleansUp) {
  // In the first case 1.5 becomes 2 and 30.5 becomes 31, so halves go up and not to the nearest
  // even number. In the brace, the y values lie 0, 2, 4, 6, 7, 8, 9, 10, 12, 14 and 16 times u
  // below 30: 4u is 7.5, which gives 37.5 and rounds to 38.
  const std::vector<ShapeCase> cases = {
      {"rectangle, coordinates rounded",
       [](platform::Hdc dc) { DESSINERECTANGLE(dc, 1.5, 2.4, 30.5, 40.6, 2, 4); },
       {"transparent", "pen 0 2 FF0000", "hollow brush", "rect 2,2,31,41", "pen 0 0 000000",
        "delete pen 0 2 FF0000", "opaque"}},
      {"rounded rectangle",
       [](platform::Hdc dc) { DESSINEROUNDRECTANGLE(dc, 0, 0, 50, 30, 1, 0); },
       {"transparent", "pen 0 1 000000", "hollow brush", "roundrect 0,0,50,30 16,16",
        "pen 0 0 000000", "delete pen 0 1 000000", "opaque"}},
      {"segment leaves the background mode alone",
       [](platform::Hdc dc) { DESSINESEGMENT(dc, 1, 2, 30, 40, 3, 2); },
       {"pen 0 3 00FF00", "moveto 1,2", "lineto 30,40", "pen 0 0 000000",
        "delete pen 0 3 00FF00"}},
      {"pane",
       [](platform::Hdc dc) { DESSINEPAVE(dc, 0, 0, 100, 50, 14); },
       {"opaque", "bkcolor FFFF00", "brush 0 FFFF00", "null pen", "rect 0,0,100,50",
        "pen 0 0 000000", "opaque", "bkcolor FFFFFF", "brush 0 FFFFFF",
        "delete brush 0 FFFF00"}},
      {"rounded pane",
       [](platform::Hdc dc) { DESSINEROUNDPAVE(dc, 5, 6, 50, 30, 12); },
       {"opaque", "bkcolor 008080", "brush 0 008080", "null pen", "roundrect 5,6,50,30 16,16",
        "pen 0 0 000000", "opaque", "bkcolor FFFFFF", "brush 0 FFFFFF",
        "delete brush 0 008080"}},
      // u = 15 x 2 / 16 = 1.875 pixels from (8, 30).
      {"brace",
       [](platform::Hdc dc) { ACCOLADE(dc, 1, 2, 2, 1); },
       {"transparent", "pen 0 1 0000FF",
        "polyline 10,30 8,34 8,38 10,41 10,43 8,45 10,47 10,49 8,53 8,56 10,60",
        "pen 0 0 000000", "delete pen 0 1 0000FF", "opaque"}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Recording r = Record(c.draw);
    EXPECT_THAT(r.calls, ElementsAreArray(c.calls));
  }
}

// The frame counts the "~" of the text: three cells around a text that takes one.
TEST_F(Shapes, FrameAroundTextCountsTheStoredCharacters) {
  // The text starts at 2 x 8 = 16 and its two stored characters end at 32; half a cell on each
  // side gives 12 and 36. Half a line above 15 and below 30 gives 7.5 and 37.5, rounded to 8 and
  // 38. The symbol itself sits two pixels above its line, at 13.
  const Recording r = Record([](platform::Hdc dc) { ENCADRECHAINE(dc, "~p", 2, 1, 4); });
  ASSERT_EQ(r.chars.size(), 1u);
  EXPECT_EQ(r.chars[0].c, 'p');
  EXPECT_EQ(r.chars[0].face, "Symbol");
  EXPECT_EQ(r.chars[0].x, 16);
  EXPECT_EQ(r.chars[0].y, 13);
  ASSERT_GE(r.calls.size(), 7u);
  const std::vector<std::string> tail(r.calls.end() - 7, r.calls.end());
  EXPECT_THAT(tail, ElementsAreArray({"transparent", "pen 0 1 FF0000", "hollow brush",
                                      "rect 12,8,36,38", "pen 0 0 000000",
                                      "delete pen 0 1 FF0000", "opaque"}));
}

struct PaneCase {
  const char* name;
  const char* text;
  double x1, y1, x2, y2;
  // Expected pixel place of the first character drawn, after any codes in front of it.
  int firstX, firstY;
};

TEST_F(Shapes, StyledPaneCentresItsText) {
  // Codes take no width: "$SO$Nk" is centred as 2 characters, like "Ok". With a pane 16 high, (16
  // - 15) / 2 is 0, and the underlined text is not moved up to -1. For the 13 characters, (51 -
  // 104) / 2 is -26, where rounding down would give -27.
  const PaneCase cases[] = {
      // 2 characters, 1 line: (100 - 16) / 2 = 42, (50 - 15) / 2 = 17.
      {"plain", "Ok", 0, 0, 100, 50, 42, 17},
      {"underlined sits one pixel higher", "$SO$Nk", 0, 0, 100, 50, 42, 16},
      {"underlined at the top stays", "$SO$Nk", 0, 0, 100, 16, 42, 0},
      {"two lines, widest counts", "ab$$cde", 10, 20, 111, 71, 10 + (101 - 24) / 2, 20 + (51 - 30) / 2},
      // Odd remainders are cut toward zero, also when the text is wider than the pane.
      {"text wider than the pane", "abcdefghijklm", 0, 0, 51, 20, (51 - 104) / 2, 2},
  };
  for (const PaneCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Colour 1 is the text's, read back as 0000FF, and 14 the pane's, read back as FFFF00.
    const Recording r = Record([&](platform::Hdc dc) {
      EMESSSTYLEPAVE(dc, c.text, c.x1, c.y1, c.x2, c.y2, 1, 14, 0);
    });
    ASSERT_FALSE(r.chars.empty());
    EXPECT_EQ(r.chars[0].x, c.firstX);
    EXPECT_EQ(r.chars[0].y, c.firstY);
    EXPECT_EQ(testing::Hex(r.chars[0].colour), "0000FF");
    // The slice below steps six calls from the start, so a shorter list must stop the test first.
    ASSERT_GE(r.calls.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(r.calls.begin(), r.calls.begin() + 6),
                ElementsAreArray(std::vector<std::string>{
                    "opaque", "bkcolor FFFF00", "brush 0 FFFF00", "null pen",
                                  "rect " + std::to_string(static_cast<int>(c.x1)) + "," +
                                      std::to_string(static_cast<int>(c.y1)) + "," +
                                      std::to_string(static_cast<int>(c.x2)) + "," +
                                      std::to_string(static_cast<int>(c.y2)),
                    "transparent"}));
    ASSERT_GE(r.calls.size(), 5u);
    EXPECT_THAT(std::vector<std::string>(r.calls.end() - 5, r.calls.end()),
                ElementsAreArray({"pen 0 0 000000", "opaque", "bkcolor FFFFFF",
                                  "brush 0 FFFFFF", "delete brush 0 FFFF00"}));
    // The text colour given to the pane must not outlast the call.
    EXPECT_EQ(COULEURTEXTE(), 0);
  }
}

}  // namespace
}  // namespace scribano

/*
 * Checks text drawing with markup, where "$" introduces a style code and "~" a symbol character.
 * The drawing tests record the output and compare each character's place, font and colour, and
 * also check that created fonts are deleted and that the library's size, type and colour come back
 * unchanged. The last two tests call the measuring and code lookup functions directly, without
 * drawing. Size, type and colour are shared library state, so the fixture resets them before and
 * after each drawing test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "recorded_calls.h"
#include "scribano/scribano.h"
#include "styled_text.h"
#include "text_state.h"

namespace scribano {
namespace {

using testing::Record;
using testing::Recording;

class StyledText : public ::testing::Test {
 protected:
  void SetUp() override { InitialisePoliceEtCouleur(); }
  void TearDown() override { InitialisePoliceEtCouleur(); }
};

// A character as the test expects it: place, character, face, font height and width,
// underlined, bold, colour.
struct Expected {
  int x, y;
  char c;
  const char* face;
  int height, width;
  bool underline;
  bool bold;
  const char* colour;
};

// Compares characters in drawing order. The size check has to be an ASSERT, because the loop
// indexes r.chars by the expected count; it leaves this helper only, and the caller goes on with
// its other checks.
void ExpectChars(const Recording& r, const std::vector<Expected>& expected) {
  ASSERT_EQ(r.chars.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("character " + std::to_string(i + 1));
    const auto& got = r.chars[i];
    const Expected& e = expected[i];
    EXPECT_EQ(got.x, e.x);
    EXPECT_EQ(got.y, e.y);
    EXPECT_EQ(got.c, e.c);
    EXPECT_EQ(got.face, e.face);
    EXPECT_EQ(got.height, e.height);
    EXPECT_EQ(got.width, e.width);
    EXPECT_EQ(got.underline, e.underline);
    EXPECT_EQ(got.weight, e.bold ? 700 : 400);
    EXPECT_EQ(testing::Hex(got.colour), e.colour);
  }
}

// Every font the routine created is deleted, and the context is left with the system font.
void ExpectFontsBalanced(const Recording& r) {
  // Asks for the stock font's own name, so the check does not depend on what the system calls it.
  // The text must draw something: with no font selected both counts are 0, and 0 is not 0 + 1.
  platform::LogFont system;
  platform::GetObject(platform::GetStockObject(platform::SYSTEM_FONT), &system);
  EXPECT_EQ(r.lastFontFace, std::string(system.face_name));
  EXPECT_EQ(r.fontsCreated, r.fontsDeleted + 1);  // the system font is not deleted
}

constexpr const char* CN = "Courier New";
constexpr const char* SY = "Symbol";

struct TextCase {
  const char* name;
  std::uint8_t size;  // selected before the call
  bool styled;        // EMESSGSTYLE with the colour and type below, else EMESSG
  const char* text;
  // Used only when styled is true; otherwise the text takes the current colour and type, which are
  // both 0 in this test.
  std::uint8_t colour, type;
  std::vector<Expected> chars;
};

TEST_F(StyledText, MarkedUpTextsDrawOneCharacterInEachCell) {
  const std::vector<TextCase> cases = {
      {"symbol letter between two letters", 0, false, "A~pB", 0, 0,
       {{10, 20, 'A', CN, 16, 0, false, false, "000000"},
        {18, 18, 'p', SY, 17, 0, false, false, "000000"},
        {26, 20, 'B', CN, 16, 0, false, false, "000000"}}},
      {"button caption", 0, true, "$SO$Nk", 1, 0,
       {{10, 20, 'O', CN, 16, 0, true, false, "0000FF"},
        {18, 20, 'k', CN, 16, 0, false, false, "0000FF"}}},
      {"new line returns to the caller's x", 0, true, "ab$$cd", 4, 2,
       {{10, 20, 'a', CN, 16, 0, false, true, "FF0000"},
        {18, 20, 'b', CN, 16, 0, false, true, "FF0000"},
        {10, 35, 'c', CN, 16, 0, false, true, "FF0000"},
        {18, 35, 'd', CN, 16, 0, false, true, "FF0000"}}},
      {"unknown code is dropped with its mark", 0, true, "x$Zy", 0, 0,
       {{10, 20, 'x', CN, 16, 0, false, false, "000000"},
        {18, 20, 'y', CN, 16, 0, false, false, "000000"}}},
      {"trailing style mark is dropped", 0, true, "ab$", 0, 0,
       {{10, 20, 'a', CN, 16, 0, false, false, "000000"},
        {18, 20, 'b', CN, 16, 0, false, false, "000000"}}},
      {"trailing symbol mark draws the tilde", 0, false, "ab~", 0, 0,
       {{10, 20, 'a', CN, 16, 0, false, false, "000000"},
        {18, 20, 'b', CN, 16, 0, false, false, "000000"},
        {26, 18, '~', SY, 17, 0, false, false, "000000"}}},
      {"trailing symbol mark in a styled text", 0, true, "a~", 2, 0,
       {{10, 20, 'a', CN, 16, 0, false, false, "00FF00"},
        {18, 18, '~', SY, 17, 0, false, false, "00FF00"}}},
      {"size one lines are ten pixels apart", 0, true, "$<ab$$cd", 0, 0,
       {{10, 20, 'a', CN, 14, 7, false, false, "000000"},
        {17, 20, 'b', CN, 14, 7, false, false, "000000"},
        {10, 30, 'c', CN, 14, 7, false, false, "000000"},
        {17, 30, 'd', CN, 14, 7, false, false, "000000"}}},
      {"colour codes change the colour only", 0, true, "a$rb$Cc$nd", 0, 2,
       {{10, 20, 'a', CN, 16, 0, false, true, "000000"},
        {18, 20, 'b', CN, 16, 0, false, true, "FF0000"},
        {26, 20, 'c', CN, 16, 0, false, true, "008080"},
        {34, 20, 'd', CN, 16, 0, false, true, "000000"}}},
      // The size after a Symbol character stays 2 and the cell stays 8 wide.
      {"symbol letter at size two keeps the size", 2, true, "a~pbc", 0, 0,
       {{10, 20, 'a', CN, 20, 8, false, false, "000000"},
        {18, 18, 'p', SY, 20, 12, false, false, "000000"},
        {26, 20, 'b', CN, 20, 8, false, false, "000000"},
        {34, 20, 'c', CN, 20, 8, false, false, "000000"}}},
      {"symbol letter after a type code keeps that type", 0, true, "$ga~pb", 0, 0,
       {{10, 20, 'a', CN, 16, 0, false, true, "000000"},
        {18, 18, 'p', SY, 17, 0, false, true, "000000"},
        {26, 20, 'b', CN, 16, 0, false, true, "000000"}}},
      {"a symbol mark before a style mark draws the tilde", 0, true, "a~$rb", 0, 0,
       {{10, 20, 'a', CN, 16, 0, false, false, "000000"},
        {18, 18, '~', SY, 17, 0, false, false, "000000"},
        {26, 20, 'b', CN, 16, 0, false, false, "FF0000"}}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole table, so the state is reset here for each case; SETFONTTAILLE
    // alone would leave the type and colour of the case before.
    InitialisePoliceEtCouleur();
    SETFONTTAILLE(c.size);
    const Recording r = Record([&](platform::Hdc dc) {
      if (c.styled)
        EMESSGSTYLE(dc, c.text, 10.4, 19.6, c.colour, c.type);
      else
        EMESSG(dc, c.text, 10.4, 19.6);
    });
    ExpectChars(r, c.chars);
    ExpectFontsBalanced(r);
    // The codes, colour and type of a text apply to that text only. Even "$<", which changes the
    // size, must leave the selected size in place.
    EXPECT_EQ(GETFONTTAILLE(), c.size);
    EXPECT_EQ(GETFONTTYPE(), 0);
    EXPECT_EQ(COULEURTEXTE(), 0);
  }
}

TEST_F(StyledText, AccentsReachTheDeviceAsWindows1252) {
  const std::string_view text = platform::Ansi<"é~Î">();
  // EMESS takes cells where EMESSG takes pixels: column 2 and row 3 give 2 x 8 = 16 and 3 x 15 =
  // 45. The symbol is one cell further, at 24, and two pixels up, at 43.
  const Recording r = Record([&](platform::Hdc dc) { EMESS(dc, text, 2, 3); });
  ASSERT_EQ(r.chars.size(), 2u);
  // The cast is needed where char is signed, since 0xE9 would otherwise compare as -23.
  EXPECT_EQ(static_cast<unsigned char>(r.chars[0].c), 0xE9);
  EXPECT_EQ(r.chars[0].x, 16);
  EXPECT_EQ(r.chars[0].y, 45);
  EXPECT_EQ(static_cast<unsigned char>(r.chars[1].c), 0xCE);
  EXPECT_EQ(r.chars[1].face, SY);
  EXPECT_EQ(r.chars[1].x, 24);
  EXPECT_EQ(r.chars[1].y, 43);
}

TEST_F(StyledText, EmptyTextSelectsNoFont) {
  // Tested apart from the table, because the font balance check expects at least the system font
  // to be selected.
  const Recording r = Record([](platform::Hdc dc) { EMESSG(dc, "", 0, 0); });
  EXPECT_TRUE(r.calls.empty()) << ::testing::PrintToString(r.calls);
}

TEST_F(StyledText, StyledTextLeavesTheLibraryStateAsItFoundIt) {
  // Starts from values other than the defaults, so a routine that reset the state instead of
  // restoring it would fail.
  SETFONTTAILLEETTYPE(3, 1);
  // The recording is dropped, as only the library's state counts here. The text changes type,
  // face, size, colour and line, and the call adds colour 4 and type 6, yet colour 9 must remain.
  Record([](platform::Hdc dc) {
    SETTEXTECOUL(dc, 9);
    EMESSGSTYLE(dc, "$g~p$<x$Ny$r$$z", 0, 0, 4, 6);
  });
  EXPECT_EQ(GETFONTTAILLE(), 3);
  EXPECT_EQ(GETFONTTYPE(), 1);
  EXPECT_EQ(LARG(), 14);
  EXPECT_EQ(HAUT(), 18);
  EXPECT_EQ(COULEURTEXTE(), 9);
}

TEST_F(StyledText, TextColourBeyondTheTableIsBlackButKept) {
  const Recording r = Record([](platform::Hdc dc) { SETTEXTECOUL(dc, 200); });
  EXPECT_EQ(COULEURTEXTE(), 200);
  // An empty handle gives the same answer, so the number comes from the library's state and not
  // from the context.
  EXPECT_EQ(GETTEXTECOUL(platform::Hdc()), 200);
  EXPECT_THAT(r.calls, ::testing::ElementsAre("textcolor 000000"));
}

TEST_F(StyledText, SelectionDeletesTheFontItReplaces) {
  // Each new font is selected before the old one is deleted, as GDI keeps a font that is still
  // selected. The first call has no earlier font to delete, and the last font stays selected, so
  // Arial has no delete entry.
  const Recording r = Record([](platform::Hdc dc) {
    SELECTFONTTAILLEETTYPE(dc, 1, 2);
    SELECTFONTTYPE(dc, 8);
    SELECTFONTTAILLE(dc, 4);
  });
  EXPECT_THAT(r.calls, ::testing::ElementsAre("font Courier New 14x7 700",
                                              "font Symbol 15x9 700", "delete font Courier New",
                                              "font Arial 55x16 700", "delete font Symbol"));
}

struct ExtentCase {
  const char* text;
  // widest is the length of the longest line in characters, not pixels: "ab$$cdef$$g" has lines of
  // 2, 4 and 1, giving 4.
  int widest, lines;
  // True as soon as one part is underlined, even if the text ends in normal type, as "$SO$Nk"
  // does.
  bool underlined;
};

TEST(StyledTextExtent, CountsCharactersAndLinesOfTheMarkUp) {
  // A "$$" opens a line even when nothing follows: "ab$$" has 2 lines, while the empty text has 0.
  // A lone "$" at the end and an unknown code such as "$Z" add no width.
  const ExtentCase cases[] = {
      {"", 0, 0, false},
      {"abc", 3, 1, false},
      {"$SO$Nk", 2, 1, true},
      {"ab$$cdef$$g", 4, 3, false},
      {"a~pb", 4, 1, false},  // the "~" counts as a character here
      {"$Ga$Ib", 2, 1, true},
      {"$ia$gb$Zc", 3, 1, false},
      {"ab$", 2, 1, false},
      {"ab$$", 2, 2, false},
  };
  for (const ExtentCase& c : cases) {
    SCOPED_TRACE(c.text);
    const StyledTextExtent e = MesureTexteStyle(c.text);
    EXPECT_EQ(e.widest, c.widest);
    EXPECT_EQ(e.lines, c.lines);
    EXPECT_EQ(e.underlined, c.underlined);
  }
}

TEST(StyledTextCodes, EveryCodeOfTheMarkUp) {
  // A letter's position is its colour number, so n is 0, r is 4 and C is 12. Inserting a letter
  // would shift the numbers of those after it. Case matters: k is 1 but K is 11.
  const std::string colours = "nkvcrpqQYVRKCPyb";
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const StyleCode code = CodeDeStyle(colours[i]);
    EXPECT_EQ(code.action, StyleAction::Colour) << colours[i];
    EXPECT_EQ(code.value, i) << colours[i];
  }
  // Types are numbered from 1, hence i + 1 below: g is 2 and G is 6. Type 0 has no letter here; N
  // has an action of its own.
  const std::string types = "igJSIGB";
  for (std::size_t i = 0; i < types.size(); ++i) {
    const StyleCode code = CodeDeStyle(types[i]);
    EXPECT_EQ(code.action, StyleAction::Type) << types[i];
    EXPECT_EQ(code.value, i + 1) << types[i];
  }
  EXPECT_EQ(CodeDeStyle('$').action, StyleAction::NewLine);
  EXPECT_EQ(CodeDeStyle('<').action, StyleAction::SizeOne);
  EXPECT_EQ(CodeDeStyle('N').action, StyleAction::Normal);
  // The "~" is among the unknown codes because it marks a symbol only when it stands outside a "$"
  // code.
  for (char c : std::string("Z~ 0>\\"))
    EXPECT_EQ(CodeDeStyle(c).action, StyleAction::None) << c;
}

}  // namespace
}  // namespace scribano

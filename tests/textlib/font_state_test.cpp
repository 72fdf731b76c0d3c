/*
 * Checks the font state that the whole program shares: the current font description, the cell size
 * and one saved copy. SETFONTTAILLE, SETFONTTYPE and SETFONTTAILLEETTYPE change it; GETFONTTAILLE,
 * GETFONTTYPE, LARG and HAUT read it back. One test runs through every size and type against two
 * tables, and the others follow short sequences in which an earlier setting shows through a later
 * one. As the state outlives each test, the fixture resets it before and after. The version string
 * is checked last.
 */
#include <gtest/gtest.h>

#include <string>

#include "scribano/scribano.h"
#include "text_state.h"

namespace scribano {
namespace {

class FontState : public ::testing::Test {
 protected:
  void SetUp() override { InitialisePoliceEtCouleur(); }
  void TearDown() override { InitialisePoliceEtCouleur(); }
};

// The font's own width and the cell width are separate values: size 4 has a font width of 16 in a
// cell of 26. LARG and HAUT report the cell, not the font. Rows are found by size, so their order
// matters.
struct SizeCase {
  int height, width, cellWidth, lineHeight;
  int symbolHeight, symbolWidth;
  const char* face;
  int pitch;
};

// Font height and width, cell, the Symbol face's height and width, face and pitch by size.
constexpr SizeCase kSizes[] = {
    {16, 0, 8, 15, 17, 0, "Courier New", 1},
    {14, 7, 7, 10, 15, 9, "Courier New", 1},
    {20, 8, 8, 18, 20, 12, "Courier New", 1},
    {20, 14, 14, 18, 20, 16, "Courier New", 1},
    {55, 16, 26, 45, 55, 16, "Arial", 2},
};

// readBack is what GETFONTTYPE finds from the flags: italic with underline, for example, reads as
// 5.
struct TypeCase {
  int weight, italic, underline, strikeOut;
  int readBack;
};

// Flags by type; the Symbol type sets none of its own and reads back as type 0 from a reset.
constexpr TypeCase kTypes[] = {
    {400, 0, 0, 0, 0}, {400, 1, 0, 0, 1}, {700, 0, 0, 0, 2}, {700, 1, 0, 0, 3}, {400, 0, 1, 0, 4},
    {400, 1, 1, 0, 5}, {700, 0, 1, 0, 6}, {400, 0, 0, 1, 7}, {400, 0, 0, 0, 0},
};

TEST_F(FontState, EverySizeAndTypeGivesItsDescriptionAndReadsBack) {
  for (int size = 0; size <= 4; ++size) {
    for (int type = 0; type <= 8; ++type) {
      SCOPED_TRACE("size " + std::to_string(size) + " type " + std::to_string(type));
      // Needed on every round because the Symbol type keeps the flags it finds. Without the reset,
      // type 8 would inherit the strike-out of type 7 and read back as 7.
      InitialisePoliceEtCouleur();
      SETFONTTAILLEETTYPE(static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(type));
      const SizeCase& s = kSizes[size];
      const TypeCase& t = kTypes[type];
      const FontDescription& p = EtatTexte().police;
      const bool symbol = type == 8;
      EXPECT_EQ(p.height, symbol ? s.symbolHeight : s.height);
      EXPECT_EQ(p.width, symbol ? s.symbolWidth : s.width);
      EXPECT_EQ(p.Face(), symbol ? "Symbol" : s.face);
      EXPECT_EQ(p.pitchAndFamily, symbol ? 2 : s.pitch);
      EXPECT_EQ(p.weight, t.weight);
      EXPECT_EQ(p.italic, t.italic);
      EXPECT_EQ(p.underline, t.underline);
      EXPECT_EQ(p.strikeOut, t.strikeOut);
      // From here to quality the values are the same for every size and type.
      EXPECT_EQ(p.escapement, 0);
      EXPECT_EQ(p.orientation, 0);
      EXPECT_EQ(p.charSet, 0);
      EXPECT_EQ(p.outPrecision, 4);
      EXPECT_EQ(p.clipPrecision, 0);
      EXPECT_EQ(p.quality, 2);
      // The size is kept as set, the Symbol face at size 2 included.
      EXPECT_EQ(GETFONTTAILLE(), size);
      EXPECT_EQ(GETFONTTYPE(), t.readBack);
      EXPECT_EQ(LARG(), s.cellWidth);
      EXPECT_EQ(HAUT(), s.lineHeight);
    }
  }
}

TEST_F(FontState, StartsInCourierNewEightByFifteenBlack) {
  const FontDescription& p = EtatTexte().police;
  EXPECT_EQ(p.Face(), "Courier New");
  EXPECT_EQ(p.height, 16);
  EXPECT_EQ(p.width, 0);
  EXPECT_EQ(p.weight, 400);
  EXPECT_EQ(p.pitchAndFamily, 1);
  EXPECT_EQ(LARG(), 8);
  EXPECT_EQ(HAUT(), 15);
  EXPECT_EQ(GETFONTTAILLE(), 0);
  EXPECT_EQ(GETFONTTYPE(), 0);
  EXPECT_EQ(COULEURTEXTE(), 0);
  EXPECT_EQ(EtatTexte().brosse.style, kBrosseCreuse);
  // The saved copy starts equal to the current font, so a restore before any save has something
  // valid to return to.
  EXPECT_EQ(EtatTexte().policeSauvee, p);
}

TEST_F(FontState, SymbolTypeKeepsTheFlagsSetBefore) {
  SETFONTTAILLEETTYPE(2, 6);
  SETFONTTYPE(8);
  // A reference to the live state and not a copy, so the checks after the next SETFONTTYPE see the
  // new face through the same p.
  const FontDescription& p = EtatTexte().police;
  EXPECT_EQ(p.Face(), "Symbol");
  EXPECT_EQ(p.weight, 700);
  EXPECT_EQ(p.underline, 1);
  // Type 6 is bold and underlined. Choosing Symbol changed the face but not these flags, and the
  // type is worked out from them.
  EXPECT_EQ(GETFONTTYPE(), 6);
  EXPECT_EQ(GETFONTTAILLE(), 2);
  // Selecting the type read back leaves the Symbol face at the same size.
  SETFONTTYPE(GETFONTTYPE());
  EXPECT_EQ(p.Face(), "Courier New");
  EXPECT_EQ(p.height, 20);
  EXPECT_EQ(p.width, 8);
  EXPECT_EQ(LARG(), 8);
}

TEST_F(FontState, LargeSizeThenSizeZeroKeepsVariablePitchUntilReset) {
  SETFONTTAILLE(4);
  SETFONTTAILLE(0);
  EXPECT_EQ(EtatTexte().police.Face(), "Courier New");
  // Size 0 brings back Courier New but not its pitch, so the 2 set by Arial remains until size and
  // type are set together.
  EXPECT_EQ(EtatTexte().police.pitchAndFamily, 2);
  EXPECT_EQ(LARG(), 8);
  SETFONTTAILLEETTYPE(0, 0);
  EXPECT_EQ(EtatTexte().police.pitchAndFamily, 1);
}

TEST_F(FontState, SizeOutsideTheTableOnlySetsTheFace) {
  SETFONTTAILLEETTYPE(4, 2);
  // There is no row for size 5. Height 55, width 16 and the 26 by 45 cell stay those of size 4,
  // which is also the size read back, and the bold weight is kept.
  SETFONTTAILLE(5);
  const FontDescription& p = EtatTexte().police;
  EXPECT_EQ(p.Face(), "Courier New");
  EXPECT_EQ(p.height, 55);
  EXPECT_EQ(p.width, 16);
  EXPECT_EQ(p.weight, 700);
  EXPECT_EQ(LARG(), 26);
  EXPECT_EQ(HAUT(), 45);
  EXPECT_EQ(GETFONTTAILLE(), 4);
  SETFONTTAILLEETTYPE(255, 8);
  EXPECT_EQ(p.Face(), "Symbol");
  EXPECT_EQ(p.height, 55);
  EXPECT_EQ(GETFONTTAILLE(), 4);
}

TEST_F(FontState, OneSaveSlot) {
  // Without a save the start-up font comes back.
  SETFONTTAILLEETTYPE(3, 1);
  RECUPEREFONT();
  EXPECT_EQ(GETFONTTAILLE(), 0);
  EXPECT_EQ(GETFONTTYPE(), 0);
  EXPECT_EQ(LARG(), 8);
  EXPECT_EQ(HAUT(), 15);

  SETFONTTAILLEETTYPE(1, 2);
  SAUVEFONT();
  SETFONTTAILLEETTYPE(3, 7);
  SAUVEFONT();  // overwrites the first copy
  SETFONTTAILLEETTYPE(4, 0);
  // The slot holds size 3 with type 7, since the second save replaced size 1 with type 2. The cell
  // comes back with the font: 14 by 18.
  RECUPEREFONT();
  EXPECT_EQ(GETFONTTAILLE(), 3);
  EXPECT_EQ(GETFONTTYPE(), 7);
  EXPECT_EQ(LARG(), 14);
  EXPECT_EQ(HAUT(), 18);
  RECUPEREFONT();  // the slot is not emptied by a restore
  EXPECT_EQ(GETFONTTAILLE(), 3);

  // The Symbol face at size 2 comes back as size 2.
  SETFONTTAILLEETTYPE(2, 8);
  SAUVEFONT();
  SETFONTTAILLEETTYPE(0, 0);
  RECUPEREFONT();
  // Symbol is 20 high at both size 2 and size 3, so its height alone could not tell which of the
  // two was saved.
  EXPECT_EQ(GETFONTTAILLE(), 2);
  EXPECT_EQ(EtatTexte().police.Face(), "Symbol");
}

TEST(Version, IsThreeHundredths) { EXPECT_EQ(NUMERODEVERSION(), "3.00"); }

}  // namespace
}  // namespace scribano

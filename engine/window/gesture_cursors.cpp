/*
 * Turns small text drawings into the mouse pointers of the figure's gestures. ChargeCurseurMoteur
 * looks a name up in kCurseurs, packs the drawing it finds into two one-bit masks and passes them
 * with the hot spot to CreateCursor. The drawings are constants and no state is kept between
 * calls: a cursor is built at each successful request and its handle goes to the caller.
 */
#include "window/gesture_cursors.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/cursor.h"

namespace trigonel {

namespace {

// Side of the square drawings, in pixels. It must stay a multiple of 8, since a mask row is packed
// into kCote / 8 whole bytes. Each drawing needs kCote rows of kCote characters: the packing loop
// indexes them without checking, and the array type does not verify the length of a string.
constexpr int kCote = 32;
using TDessinCurseur = std::array<const char*, kCote>;

// '#' black, 'o' white, '.' transparent.
// An open hand: panning.
constexpr TDessinCurseur kMain = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................#...#...........",
    "...............#o#.#o#..........",
    "............#..#o#.#o#..#.......",
    "...........#o#.#o#.#o#.#o#......",
    "...........#o#.#o#.#o#.#o#......",
    "...........#o#.#o#.#o#.#o#......",
    "........#..#o#.#oo#oo#.#o#......",
    ".......#o#.#oo#ooooooo#oo#......",
    "......#ooo#oooooooooooooo#......",
    ".......#ooooooooooooooooo#......",
    "........#oooooooooooooooo#......",
    "........#oooooooooooooooo#......",
    "........##ooooooooooooooo#......",
    "..........#ooooooooooooooo#.....",
    "...........#ooooooooooooo#......",
    "...........#ooooooooooooo#......",
    "...........#ooooooooooooo#......",
    "............#ooooooooooo#.......",
    ".............#ooooooooo#........",
    ".............#oooooooo#.........",
    ".............#ooooooo#..........",
    ".............#ooooooo#..........",
    ".............#########..........",
    "................................",
};

// A hand pinching between thumb and finger: a free object held.
constexpr TDessinCurseur kPincee = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "..#############.................",
    "..#ooooooooooo#.....#...........",
    "..#ooooooooooo#...##o##.........",
    "..##oooooooooo#.##ooooo#........",
    "....#oooooooooo#oooooooo##......",
    "....#oooooooooooooooooooo#......",
    "....#####ooooooooooooooooo#.....",
    ".........#ooooooooooooooo#......",
    ".........#oooooooooooooo##......",
    ".........#ooooooooooooo#........",
    "........#ooooooooooooooo#.......",
    ".........#ooooooooooooo#........",
    ".........#ooooooooooooo#........",
    ".........#ooooooooooooo#........",
    "..........#ooooooooooo#.........",
    "...........#ooooooooo#..........",
    "............##oooooooo#.........",
    "..............#ooooooo#.........",
    "..............#ooooooo#.........",
    "..............#ooooooo#.........",
    "..............#ooooooo#.........",
    "..............#ooooooo#.........",
    "..............#ooooooo#.........",
    "..............#########.........",
    "................................",
};

// A hand inside a circular arrow: the view turns.
constexpr TDessinCurseur kTournante = {
    "................................",
    "............#######.............",
    ".........###ooooooo###..#.......",
    ".......##ooo#######ooo##o#......",
    "......#ooo##.......##ooooo##....",
    ".....#oo##...........##ooooo##..",
    "....#oo#...............#oooooo##",
    "...#oo#.................#ooo##..",
    "...#o#..................#oo#....",
    "..#oo#..................##oo#...",
    "..###.........#...#.....#.#o#...",
    ".............#o#.#o#......#o#...",
    "..........#..#o#.#o#..#....#o#..",
    ".........#o#.#o#.#o#.#o#...#o#..",
    ".........#o#.#o#.#o#.#o#...#o#..",
    ".........#o#.#o#.#o#.#o#...#o#..",
    "......#..#o#.#oo#oo#.#o#...#o#..",
    ".....#o#.#oo#ooooooo#oo#...#o#..",
    "....#ooo#oooooooooooooo#...#o#..",
    ".....#ooooooooooooooooo#..#o#...",
    "..###.#oooooooooooooooo#..#o#...",
    "..#oo#ooooooooooooooooo#.#oo#...",
    "...#ooo#ooooooooooooooo#.#o#....",
    "...#oo#.#ooooooooooooooo#oo#....",
    "....#oo#.#oooooooooooooooo#.....",
    ".....#oo#oooooooooooooooo#......",
    "......#ooooooooooooooooo#.......",
    ".......##ooooooooooooo##........",
    ".........###ooooooooo#..........",
    "............####o####...........",
    "................#...............",
    "................................",
};

// A flat hand between two circular arrows: the view turns about the face normal.
constexpr TDessinCurseur kPlateTournante = {
    "#######.........................",
    "#oooo#..........................",
    "#ooo#...........................",
    "#oo#............................",
    "#o#.............................",
    "##...............#..............",
    "#...........#####o#####.........",
    "..........##o#########o##.......",
    ".........#o##.........##o#......",
    "....#...#o#.............#o#.....",
    ".....###o##..............#o#....",
    ".....#oo#.................#o#...",
    ".....#o#...................###..",
    ".....##.........................",
    ".....#..........................",
    ".................#..............",
    "...........######o######........",
    ".......####ooooooooooooo##......",
    ".......#oooooooooooooooooo#.....",
    ".......#ooooooooooooooooooo#....",
    ".......#oooooooooooooooooo#.....",
    ".......####ooooooooooooo##......",
    "...........######o######........",
    ".................#..............",
    ".............................#..",
    "............................##..",
    ".....###...................#o#..",
    "......#o#.................#oo#..",
    ".......#o#..............##o###..",
    "........#o#.............#o#...#.",
    ".........#o##.........##o#......",
    "..........###############.......",
};

// xPoint and yPoint are the hot spot, the pixel of the drawing that marks the mouse position,
// counted from 0 at the top left as column and row. dessin points to one of the constants above,
// so it stays valid for the whole program.
struct TCurseurMoteur {
  std::string_view nom;
  int xPoint;
  int yPoint;
  const TDessinCurseur* dessin;
};

// The hot spot must be kept in step with its drawing. For the pinching hand, column 2 of row 9 is
// the left edge of the closed fingers, where the held object appears; for the flat hand, (0, 0) is
// the corner of the straight arrowhead, not the hand.
constexpr TCurseurMoteur kCurseurs[] = {
    {"main", 17, 11, &kMain},
    {"mainPincee", 2, 9, &kPincee},
    {"mainTournante", 15, 15, &kTournante},
    {"mainPlateTournante", 0, 0, &kPlateTournante},
};

}  // namespace

// The name must match exactly, including case.
platform::Hcursor ChargeCurseurMoteur(std::string_view nom) {
  for (const TCurseurMoteur& c : kCurseurs) {
    if (c.nom != nom) continue;
    constexpr std::size_t kOctetsLigne = kCote / 8;
    // Both masks start at 0, which means black. The screen is combined with et by AND, then with
    // ou by XOR: '.' sets only et and leaves the screen as it is, 'o' sets only ou and gives
    // white, '#' sets neither.
    std::array<std::uint8_t, kOctetsLigne * kCote> et{}, ou{};
    for (int y = 0; y < kCote; ++y) {
      for (int x = 0; x < kCote; ++x) {
        const char p = (*c.dessin)[static_cast<std::size_t>(y)][x];
        // Rows follow one another from the top, four bytes each, with the leftmost pixel in the
        // highest bit. For x = 10 and y = 2 the byte is 2 * 4 + 1 = 9 and the bit is 0x80 >> 2 =
        // 0x20.
        const std::size_t octet = static_cast<std::size_t>(y) * kOctetsLigne + static_cast<std::size_t>(x / 8);
        const auto bit = static_cast<std::uint8_t>(0x80u >> (x % 8));
        // Only '.' and 'o' are tested, so a mistyped character in a drawing comes out black like
        // '#'.
        if (p == '.') et[octet] |= bit;
        if (p == 'o') ou[octet] |= bit;
      }
    }
    // The AND mask goes before the XOR mask; exchanging them would turn the transparent area
    // white.
    return platform::CreateCursor(c.xPoint, c.yPoint, kCote, kCote, et.data(), ou.data());
  }
  // An unknown name gives the null handle, which the caller has to expect.
  return platform::Hcursor();
}

}  // namespace trigonel

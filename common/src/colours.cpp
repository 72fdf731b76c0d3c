/*
 * Maps a colour number to its RGB value through a constant table, without mutable state.
 */
#include "common/colours.h"

#include <array>

namespace common {

platform::ColorRef CouleurRVB(int index) {
  using platform::Rgb;
  // The position is the colour number, so entries must keep their order: 4 gives (255, 0, 0).
  static constexpr std::array<platform::ColorRef, 16> kTable = {
      Rgb(0, 0, 0),       Rgb(0, 0, 255),   Rgb(0, 255, 0),     Rgb(0, 255, 255),
      Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(192, 192, 192), Rgb(128, 128, 128),
      Rgb(128, 128, 0),   Rgb(0, 128, 0),   Rgb(128, 0, 0),     Rgb(0, 0, 128),
      Rgb(0, 128, 128),   Rgb(128, 0, 128), Rgb(255, 255, 0),   Rgb(255, 255, 255)};
  // Tested before the cast, which would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(kTable.size())) return Rgb(0, 0, 0);
  return kTable[static_cast<std::size_t>(index)];
}

}  // namespace common

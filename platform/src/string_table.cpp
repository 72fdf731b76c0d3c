/*
 * Looks up strings by number with a binary search, so a table's entries must be sorted by
 * ascending id.
 */
#include "platform/string_table.h"

#include <algorithm>
#include <cstring>

namespace platform {

std::string_view FindString(const StringTable& table, unsigned id) {
  const StringEntry* begin = table.entries;
  const StringEntry* end = table.entries + table.count;
  const StringEntry* it = std::lower_bound(
      begin, end, id, [](const StringEntry& e, unsigned key) { return e.id < key; });
  if (it == end || it->id != id) return {};
  return {it->text, it->length};
}

// Cuts the text to max - 1 characters to leave room for the ending zero: "Hello" with max 4 gives
// "Hel" and returns 3.
int LoadString(const StringTable& table, unsigned id, char* buffer, int max) {
  if (buffer == nullptr || max <= 0) return 0;
  std::string_view text = FindString(table, id);
  int n = std::min<int>(static_cast<int>(text.size()), max - 1);
  std::memcpy(buffer, text.data(), static_cast<std::size_t>(n));
  buffer[n] = 0;
  return n;
}

}  // namespace platform

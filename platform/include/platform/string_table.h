#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// One text of a deliverable's string table, in Windows-1252.
struct StringEntry {
  std::uint16_t id;
  const char* text;
  std::uint16_t length;
};

// A deliverable's string table, sorted by id (generated at build time).
struct StringTable {
  const StringEntry* entries;
  std::size_t count;
};

// The text of id, empty when the table has none.
PLATFORM_API std::string_view FindString(const StringTable& table, unsigned id);

// Win16-shaped: copies at most max - 1 characters of id's text into buffer, zero-ended;
// returns the number of characters copied (0 when id has no text).
PLATFORM_API int LoadString(const StringTable& table, unsigned id, char* buffer, int max);

}  // namespace platform

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform {

// Writes the records of one recording context and keeps its object table.
class MetaRecorder {
 public:
  MetaRecorder();
  ~MetaRecorder();
  MetaRecorder(const MetaRecorder&) = delete;
  MetaRecorder& operator=(const MetaRecorder&) = delete;

  // Parameters as the record stores them, each cut to a 16-bit word.
  void Record(std::uint16_t function, std::initializer_list<int> params);
  // Parameters taken as unsigned words (colours, flags).
  void RecordRaw(std::uint16_t function, std::initializer_list<std::uint16_t> params);
  void RecordWords(std::uint16_t function, const std::uint16_t* words, std::size_t count);
  void RecordColor(std::uint16_t function, std::uint32_t color);
  void RecordText(int x, int y, std::string_view text);
  void RecordPoints(std::uint16_t function, const Point* points, int count);
  void RecordPatBlt(int x, int y, int width, int height, std::uint32_t rop);
  // Creates the object in the table when it is not there yet, then selects it.
  void RecordSelect(Hgdiobj object);
  void ObjectDeleted(Hgdiobj object);

  // Header and records, and the EOF record.
  std::vector<std::uint8_t> Finish();

 private:
  int SlotOf(Hgdiobj object) const;
  int Create(Hgdiobj object);
  // Writes the record's size and function and returns where its parameter words go.
  std::uint16_t* Begin(std::uint16_t function, std::size_t param_words);

  std::vector<std::uint16_t> words_;
  std::size_t used_ = 0;
  std::uint32_t max_record_ = 0;
  std::vector<Hgdiobj> slots_;  // 0: free
};

}  // namespace platform

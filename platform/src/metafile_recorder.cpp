/*
 * Turns drawing calls into the 16-bit word records of a Windows metafile and keeps the finished
 * bytes behind handles. CreateMetaFile hangs a MetaRecorder on a device context; each Record
 * method reserves a record through Begin and fills in its parameters, and CloseMetaFile has Finish
 * add the EOF record and the header. Pens, brushes and fonts are named in records by slot number,
 * so the recorder must hear of deletions, which NotifyRecordersDeleted passes to the recorders in
 * a shared list. Stored bytes then leave as a copy, by handing them over, or wrapped with a
 * placeable header.
 */
#include "metafile_recorder.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "gdi_internal.h"
#include "metafile_store.h"
#include "platform/device.h"
#include "platform/gdi.h"
#include "platform/metafile.h"

namespace platform {

namespace {

constexpr std::uint16_t kHeaderWords = 9;
constexpr std::uint16_t kMemoryMetafile = 1;
constexpr std::uint16_t kVersion300 = 0x0300;

// Holds plain pointers to the live recorders: the constructor adds one and the destructor takes it
// out, so an entry does not outlive its recorder. The list is built on first use.
std::vector<MetaRecorder*>& Recorders() {
  static std::vector<MetaRecorder*> list;
  return list;
}

// Out-of-range values stick at the nearest limit instead of wrapping: 40000 becomes 32767, and -1
// becomes 0xFFFF.
std::uint16_t Word(int v) {
  return static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(v, -32768, 32767)));
}

std::uint16_t Bytes(std::uint8_t lo, std::uint8_t hi) {
  return static_cast<std::uint16_t>(lo | (hi << 8));
}

}  // namespace

MetaRecorder::MetaRecorder() { Recorders().push_back(this); }

MetaRecorder::~MetaRecorder() {
  auto& list = Recorders();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// The returned pointer goes into words_, which the next Begin may reallocate, so fill one record
// before starting another. The caller must write exactly param_words words, since used_ already
// counts them.
std::uint16_t* MetaRecorder::Begin(std::uint16_t function, std::size_t param_words) {
  // The three extra words are the record's own head: two for the size, low word first, and one for
  // the function. The size counts them too.
  const std::size_t size = param_words + 3;
  max_record_ = std::max(max_record_, static_cast<std::uint32_t>(size));
  // The buffer grows by halves of its size at once; used_ words of it are records.
  if (words_.size() - used_ < size) words_.resize(std::max(words_.size() + words_.size() / 2, used_ + size + 1024));
  std::uint16_t* w = words_.data() + used_;
  used_ += size;
  w[0] = static_cast<std::uint16_t>(size & 0xFFFF);
  w[1] = static_cast<std::uint16_t>(size >> 16);
  w[2] = function;
  return w + 3;
}

void MetaRecorder::Record(std::uint16_t function, std::initializer_list<int> params) {
  std::uint16_t* w = Begin(function, params.size());
  for (int v : params) *w++ = Word(v);
}

// Skips the clamp in Word, so a value such as 0xFFFF passes through unchanged.
void MetaRecorder::RecordRaw(std::uint16_t function, std::initializer_list<std::uint16_t> params) {
  std::copy(params.begin(), params.end(), Begin(function, params.size()));
}

void MetaRecorder::RecordWords(std::uint16_t function, const std::uint16_t* words,
                               std::size_t count) {
  std::copy(words, words + count, Begin(function, count));
}

// Takes two words, low one first: 0x00123456 is stored as 0x3456, 0x0012. The top byte is dropped.
void MetaRecorder::RecordColor(std::uint16_t function, std::uint32_t color) {
  std::uint16_t* w = Begin(function, 2);
  w[0] = static_cast<std::uint16_t>(color & 0xFFFF);
  w[1] = static_cast<std::uint16_t>((color >> 16) & 0xFF);
}

// Layout is the byte count, the text packed two bytes to a word, then y before x. For "abc" the
// count is 3, the text takes two words, 0x6261 and 0x0063, and the whole record is 3 + 1 + 2 + 2 =
// 8 words.
void MetaRecorder::RecordText(int x, int y, std::string_view text) {
  std::size_t text_words = (text.size() + 1) / 2;
  std::uint16_t* w = Begin(META_TEXTOUT, 1 + text_words + 2);
  *w++ = static_cast<std::uint16_t>(text.size());
  for (std::size_t i = 0; i < text.size(); i += 2) {
    auto lo = static_cast<std::uint8_t>(text[i]);
    // An odd length leaves half a word over, which is filled with zero; the count still gives the
    // true length.
    auto hi = i + 1 < text.size() ? static_cast<std::uint8_t>(text[i + 1]) : std::uint8_t{0};
    *w++ = Bytes(lo, hi);
  }
  *w++ = Word(y);
  *w = Word(x);
}

// Writes the count, then x before y for each point, the reverse of the order RecordText uses for
// its position.
void MetaRecorder::RecordPoints(std::uint16_t function, const Point* points, int count) {
  std::uint16_t* w = Begin(function, 1 + 2 * static_cast<std::size_t>(count));
  *w++ = static_cast<std::uint16_t>(count);
  for (int i = 0; i < count; ++i) {
    *w++ = Word(points[i].x);
    *w++ = Word(points[i].y);
  }
}

// The raster operation goes first as two words, then the geometry in reverse order of the
// arguments.
void MetaRecorder::RecordPatBlt(int x, int y, int width, int height, std::uint32_t rop) {
  std::uint16_t* w = Begin(META_PATBLT, 6);
  w[0] = static_cast<std::uint16_t>(rop & 0xFFFF);
  w[1] = static_cast<std::uint16_t>(rop >> 16);
  w[2] = Word(height);
  w[3] = Word(width);
  w[4] = Word(y);
  w[5] = Word(x);
}

// A linear search that gives the lowest slot holding the object, or -1.
int MetaRecorder::SlotOf(Hgdiobj object) const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i] == object) return static_cast<int>(i);
  return -1;
}

// Takes the lowest free slot, because a player numbers created objects the same way and the file
// does not state the number. With slots 0 to 2 in use and 1 deleted, the next object gets 1.
// Returns -1 with nothing recorded when the object is not a pen, brush or font, or the table is
// full.
int MetaRecorder::Create(Hgdiobj object) {
  std::size_t slot = 0;
  while (slot < slots_.size() && slots_[slot]) ++slot;
  // Keeps the slot number, and the table size written to the header, within one word.
  if (slot > 0xFFFE) return -1;
  if (const LogPen* p = LookupPen(object)) {
    RecordRaw(META_CREATEPENINDIRECT,
              {static_cast<std::uint16_t>(p->style), Word(p->width), 0,
               static_cast<std::uint16_t>(p->color & 0xFFFF),
               static_cast<std::uint16_t>((p->color >> 16) & 0xFF)});
  } else if (const LogBrush* b = LookupBrush(object)) {
    RecordRaw(META_CREATEBRUSHINDIRECT,
              {static_cast<std::uint16_t>(b->style), static_cast<std::uint16_t>(b->color & 0xFFFF),
               static_cast<std::uint16_t>((b->color >> 16) & 0xFF),
               static_cast<std::uint16_t>(b->hatch)});
  } else if (const LogFont* f = LookupFont(object)) {
    std::uint16_t w[9 + LF_FACESIZE / 2];
    w[0] = Word(f->height);
    w[1] = Word(f->width);
    w[2] = Word(f->escapement);
    w[3] = Word(f->orientation);
    w[4] = Word(f->weight);
    w[5] = Bytes(f->italic, f->underline);
    w[6] = Bytes(f->strike_out, f->char_set);
    w[7] = Bytes(f->out_precision, f->clip_precision);
    w[8] = Bytes(f->quality, f->pitch_and_family);
    for (int i = 0; i < LF_FACESIZE / 2; ++i)
      w[9 + i] = Bytes(static_cast<std::uint8_t>(f->face_name[2 * i]),
                       static_cast<std::uint8_t>(f->face_name[2 * i + 1]));
    w[9 + LF_FACESIZE / 2 - 1] &= 0x00FF;  // the name stays zero-ended
    RecordWords(META_CREATEFONTINDIRECT, w, std::size(w));
  } else {
    return -1;
  }
  // The table is changed only after the create record is written, so a failed Create leaves no
  // slot taken.
  if (slot == slots_.size()) slots_.emplace_back();
  slots_[slot] = object;
  return static_cast<int>(slot);
}

// The create record must come before the select that names its slot. An object Create cannot
// record is skipped without a select record.
void MetaRecorder::RecordSelect(Hgdiobj object) {
  int slot = SlotOf(object);
  if (slot < 0) slot = Create(object);
  if (slot >= 0) RecordRaw(META_SELECTOBJECT, {static_cast<std::uint16_t>(slot)});
}

// Frees the slot for reuse by Create. Without this, a new object given the same handle value would
// be taken for the old one. Objects this recorder has not met leave no record.
void MetaRecorder::ObjectDeleted(Hgdiobj object) {
  int slot = SlotOf(object);
  if (slot < 0) return;
  RecordRaw(META_DELETEOBJECT, {static_cast<std::uint16_t>(slot)});
  slots_[static_cast<std::size_t>(slot)] = Hgdiobj();
}

// Appends the EOF record to the buffer itself, so call it once, after the last drawing record. An
// empty recording gives 3 + 9 = 12 words, or 24 bytes.
std::vector<std::uint8_t> MetaRecorder::Finish() {
  Begin(META_EOF, 0);
  // Sizes in the header are in words, not bytes, and the total includes the header. slots_ does
  // not shrink, so its size is the highest number of slots needed at one time.
  std::uint32_t total = static_cast<std::uint32_t>(used_ + kHeaderWords);
  std::uint16_t header[kHeaderWords] = {kMemoryMetafile,
                                        kHeaderWords,
                                        kVersion300,
                                        static_cast<std::uint16_t>(total & 0xFFFF),
                                        static_cast<std::uint16_t>(total >> 16),
                                        static_cast<std::uint16_t>(slots_.size()),
                                        static_cast<std::uint16_t>(max_record_ & 0xFFFF),
                                        static_cast<std::uint16_t>(max_record_ >> 16),
                                        0};
  // Little-endian words, as the format stores them.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(total) * 2);
  auto put = [](std::uint8_t* p, const std::uint16_t* w, std::size_t n) {
    if constexpr (std::endian::native == std::endian::little) {
      if (n > 0) std::memcpy(p, w, 2 * n);
    } else {
      for (std::size_t i = 0; i < n; ++i) {
        p[2 * i] = static_cast<std::uint8_t>(w[i] & 0xFF);
        p[2 * i + 1] = static_cast<std::uint8_t>(w[i] >> 8);
      }
    }
  };
  put(out.data(), header, kHeaderWords);
  // Only used_ words are copied; the rest of words_ is spare room from growth.
  put(out.data() + 2 * kHeaderWords, words_.data(), used_);
  return out;
}

namespace detail {

// Goes to each live recorder, since one object may sit in the tables of several.
void NotifyRecordersDeleted(Hgdiobj object) {
  for (MetaRecorder* r : Recorders()) r->ObjectDeleted(object);
}

SlotTable<std::vector<std::uint8_t>>& MetaFiles() {
  static SlotTable<std::vector<std::uint8_t>> table;
  return table;
}

}  // namespace detail

// The context owns the recorder and also points to it for drawing calls. If no context comes back,
// the local unique_ptr destroys the recorder, which takes itself off the list.
Hdc CreateMetaFile() {
  auto recorder = std::make_unique<MetaRecorder>();
  Hdc h = CreateDeviceDC(MakeNullDevice());
  DeviceContext* dc = LookupDC(h);
  if (!dc) return Hdc();
  dc->recorder = recorder.get();
  dc->owned_recorder = std::move(recorder);
  return h;
}

Hmetafile CloseMetaFile(Hdc hdc) {
  DeviceContext* dc = LookupDC(hdc);
  if (!dc || !dc->recorder) return Hmetafile();
  // Finish must run before DeleteDC, because the context may own the recorder.
  auto bytes = std::make_unique<std::vector<std::uint8_t>>(dc->recorder->Finish());
  DeleteDC(hdc);
  return Hmetafile(detail::MetaFiles().Add(std::move(bytes)));
}

bool DeleteMetaFile(Hmetafile metafile) {
  return detail::MetaFiles().Remove(metafile.value) != nullptr;
}

// Moves the bytes out and retires the handle; CopyMetaFileBits leaves it valid. Both give an empty
// vector for an unknown handle.
std::vector<std::uint8_t> GetMetaFileBits(Hmetafile metafile) {
  auto bytes = detail::MetaFiles().Remove(metafile.value);
  return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
}

std::vector<std::uint8_t> CopyMetaFileBits(Hmetafile metafile) {
  const auto* bytes = detail::MetaFiles().Find(metafile.value);
  return bytes ? *bytes : std::vector<std::uint8_t>{};
}

// Accepts bytes with room for the 18-byte header, type 1 or 2 and a header size of 9 words. The
// records themselves are not examined. Bytes that start with the header from MakePlaceableWmf are
// refused, as their first word is neither type.
Hmetafile SetMetaFileBits(std::vector<std::uint8_t> bytes) {
  if (bytes.size() < 2 * kHeaderWords) return Hmetafile();
  std::uint16_t type = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
  std::uint16_t header = static_cast<std::uint16_t>(bytes[2] | (bytes[3] << 8));
  if ((type != 1 && type != 2) || header != kHeaderWords) return Hmetafile();
  return Hmetafile(
      detail::MetaFiles().Add(std::make_unique<std::vector<std::uint8_t>>(std::move(bytes))));
}

// Puts a 22-byte header of 11 little-endian words before the bits. Bounds are clamped to 16 bits,
// and units_per_inch to at least 1.
std::vector<std::uint8_t> MakePlaceableWmf(const std::vector<std::uint8_t>& bits,
                                           const Rect& bounds, int units_per_inch) {
  std::uint16_t h[11] = {0xCDD7,
                         0x9AC6,
                         0,
                         Word(bounds.left),
                         Word(bounds.top),
                         Word(bounds.right),
                         Word(bounds.bottom),
                         static_cast<std::uint16_t>(std::clamp(units_per_inch, 1, 65535)),
                         0,
                         0,
                         0};
  // The last word is the XOR of the ten before it. With zero bounds and one unit per inch it is
  // 0xCDD7 ^ 0x9AC6 ^ 1 = 0x5710.
  for (int i = 0; i < 10; ++i) h[10] ^= h[i];
  std::vector<std::uint8_t> out;
  out.reserve(22 + bits.size());
  for (std::uint16_t w : h) {
    out.push_back(static_cast<std::uint8_t>(w & 0xFF));
    out.push_back(static_cast<std::uint8_t>(w >> 8));
  }
  out.insert(out.end(), bits.begin(), bits.end());
  return out;
}

}  // namespace platform

/*
 * Plays stored metafiles, which are lists of GDI records, into a device context. ForEachRecord
 * walks the bytes and hands each record to a visitor; PlayMetaFile's visitor gives it to Play,
 * while EnumMetaFile's calls a hook that can pass it on through PlayMetaFileRecord. Play turns the
 * record's words into GDI calls and uses a HandleTable to match object numbers to real objects.
 * Around a playback, Keep notes the context's selections and saved depth, Put brings them back,
 * and DeleteAll then frees the created objects, in that order because a selected object cannot be
 * deleted.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "gdi_internal.h"
#include "metafile_store.h"
#include "platform/device.h"
#include "platform/gdi.h"
#include "platform/metafile.h"

namespace platform {

// Objects created by the records of one playback, by their index in the metafile.
class HandleTable {
 public:
  static constexpr std::size_t kMaxObjects = 0xFFFF;

  // Each creating record takes the lowest free index, even when its object could not be made.
  void Add(Hgdiobj object) {
    while (next_free_ < slots_.size() && slots_[next_free_].used) ++next_free_;
    // No slot below the end is free, so the table grows. At the limit the object gets no index but
    // is still kept for DeleteAll, so it is not leaked.
    if (next_free_ == slots_.size()) {
      if (slots_.size() >= kMaxObjects) {
        if (object) leftovers_.push_back(object);
        return;
      }
      slots_.emplace_back();
    }
    // Marked used even for an empty object, so later records that count on the numbering still hit
    // the right index.
    slots_[next_free_] = {true, object};
    ++next_free_;
  }

  Hgdiobj Get(std::size_t index) const {
    return index < slots_.size() && slots_[index].used ? slots_[index].object : Hgdiobj();
  }

  void Remove(std::size_t index) {
    if (index >= slots_.size() || !slots_[index].used) return;
    Hgdiobj object = slots_[index].object;
    // The index is free again whether or not the object could be deleted. With 0 to 2 in use,
    // removing 1 makes the next Add take 1 and the one after that 3.
    slots_[index] = {};
    next_free_ = std::min(next_free_, index);
    // An object still selected cannot go yet; it goes at the end of the playback.
    if (object && !DeleteObject(object)) leftovers_.push_back(object);
  }

  // The depth of the context's saved states when the playback began: the records may
  // restore only the states they saved themselves.
  void SetBaseDepth(std::size_t depth) { base_depth_ = depth; }
  std::size_t BaseDepth() const { return base_depth_; }

  void DeleteAll() {
    for (Slot& s : slots_)
      if (s.used && s.object) DeleteObject(s.object);
    for (Hgdiobj o : leftovers_) DeleteObject(o);
    slots_.clear();
    leftovers_.clear();
    next_free_ = 0;
  }

 private:
  struct Slot {
    bool used = false;
    Hgdiobj object;
  };
  std::vector<Slot> slots_;
  std::vector<Hgdiobj> leftovers_;
  // No slot below this index is free, so Add can start its search here.
  std::size_t next_free_ = 0;
  std::size_t base_depth_ = 0;
};

namespace {

constexpr std::uint32_t kBrushPattern = 3;

std::uint16_t Read16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t Read32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(Read16(p)) | (static_cast<std::uint32_t>(Read16(p + 2)) << 16);
}

// The parameter words of one record, checked against its length.
struct Params {
  // Borrowed from the caller; the accessors do not check the index, so test n first.
  const std::uint16_t* w;
  std::size_t n;
  int S(std::size_t i) const { return static_cast<std::int16_t>(w[i]); }
  unsigned U(std::size_t i) const { return w[i]; }
  // Takes two words, low one first, and drops the top byte, leaving a 24-bit colour.
  std::uint32_t Color(std::size_t i) const { return (w[i] | (static_cast<std::uint32_t>(w[i + 1]) << 16)) & 0xFFFFFF; }
  std::uint8_t Byte(std::size_t byte_index) const {
    std::uint16_t v = w[byte_index / 2];
    return static_cast<std::uint8_t>(byte_index % 2 ? v >> 8 : v & 0xFF);
  }
};

// Kept per thread so that each polygon record need not allocate; the next ReadPoints overwrites
// it.
thread_local std::vector<Point> points_buffer;

bool ReadPoints(const Params& p, std::size_t at, std::size_t count) {
  // min keeps the subtraction from wrapping when at lies past the end, and dividing avoids an
  // overflow in count * 2. With n 7 and at 1 there is room for 3 points.
  if (count > (p.n - std::min(p.n, at)) / 2) return false;
  points_buffer.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    points_buffer[i] = {p.S(at + 2 * i), p.S(at + 2 * i + 1)};
  return true;
}

std::string ReadText(const Params& p, std::size_t at, std::size_t length) {
  std::string s(length, '\0');
  for (std::size_t i = 0; i < length; ++i) s[i] = static_cast<char>(p.Byte(2 * at + i));
  return s;
}

// Words 0 to 4 are the numbers, bytes 10 to 17 the small fields, and the face name starts at byte
// 18. p must hold at least 9 words or available wraps; Play checks this before calling.
Hgdiobj MakeFontFromRecord(const Params& p) {
  LogFont f;
  f.height = p.S(0);
  f.width = p.S(1);
  f.escapement = p.S(2);
  f.orientation = p.S(3);
  f.weight = p.S(4);
  f.italic = p.Byte(10);
  f.underline = p.Byte(11);
  f.strike_out = p.Byte(12);
  f.char_set = p.Byte(13);
  f.out_precision = p.Byte(14);
  f.clip_precision = p.Byte(15);
  f.quality = p.Byte(16);
  f.pitch_and_family = p.Byte(17);
  std::size_t available = (p.n - 9) * 2;
  std::size_t i = 0;
  for (; i < std::min<std::size_t>(available, LF_FACESIZE - 1); ++i) {
    char c = static_cast<char>(p.Byte(18 + i));
    if (c == 0) break;
    f.face_name[i] = c;
  }
  return CreateFontIndirect(f);
}

// `contexte` is the context of dc when the caller has looked it up, nullptr otherwise.
bool Play(Hdc dc, DeviceContext* contexte, HandleTable& table, std::uint16_t function, const Params& p) {
  // Cases that read parameters test the length first and return false when the record is too
  // short.
  auto need = [&](std::size_t words) { return p.n >= words; };
  // The lines of a figure first.
  if (contexte && p.n >= 2) {
    if (function == META_LINETO) {
      detail::LineToDC(*contexte, p.S(1), p.S(0));
      return true;
    }
    if (function == META_MOVETO) {
      detail::MoveToDC(*contexte, p.S(1), p.S(0));
      return true;
    }
  }
  switch (function) {
    case META_SETBKCOLOR:
      if (!need(2)) return false;
      SetBkColor(dc, p.Color(0));
      return true;
    case META_SETTEXTCOLOR:
      if (!need(2)) return false;
      SetTextColor(dc, p.Color(0));
      return true;
    case META_SETBKMODE:
      if (!need(1)) return false;
      SetBkMode(dc, p.S(0));
      return true;
    case META_SETMAPMODE:
      if (!need(1)) return false;
      SetMapMode(dc, p.S(0));
      return true;
    case META_SETROP2:
      if (!need(1)) return false;
      SetROP2(dc, p.S(0));
      return true;
    case META_SETPOLYFILLMODE:
      if (!need(1)) return false;
      SetPolyFillMode(dc, p.S(0));
      return true;
    case META_SETTEXTALIGN:
      if (!need(1)) return false;
      SetTextAlign(dc, p.U(0));
      return true;
    case META_SETWINDOWORG:
      if (!need(2)) return false;
      // Parameters are stored last argument first, so y comes before x.
      SetWindowOrg(dc, p.S(1), p.S(0));
      return true;
    case META_SETWINDOWEXT:
      if (!need(2)) return false;
      SetWindowExt(dc, p.S(1), p.S(0));
      return true;
    case META_SETVIEWPORTORG:
      if (!need(2)) return false;
      SetViewportOrg(dc, p.S(1), p.S(0));
      return true;
    case META_SETVIEWPORTEXT:
      if (!need(2)) return false;
      SetViewportExt(dc, p.S(1), p.S(0));
      return true;
    case META_OFFSETWINDOWORG:
      if (!need(2)) return false;
      OffsetWindowOrg(dc, p.S(1), p.S(0));
      return true;
    case META_OFFSETVIEWPORTORG:
      if (!need(2)) return false;
      OffsetViewportOrg(dc, p.S(1), p.S(0));
      return true;
    case META_SCALEWINDOWEXT:
      if (!need(4)) return false;
      ScaleWindowExt(dc, p.S(3), p.S(2), p.S(1), p.S(0));
      return true;
    case META_SCALEVIEWPORTEXT:
      if (!need(4)) return false;
      ScaleViewportExt(dc, p.S(3), p.S(2), p.S(1), p.S(0));
      return true;
    case META_MOVETO:
      if (!need(2)) return false;
      MoveTo(dc, p.S(1), p.S(0));
      return true;
    case META_LINETO:
      if (!need(2)) return false;
      LineTo(dc, p.S(1), p.S(0));
      return true;
    case META_INTERSECTCLIPRECT:
      if (!need(4)) return false;
      IntersectClipRect(dc, p.S(3), p.S(2), p.S(1), p.S(0));
      return true;
    case META_OFFSETCLIPRGN:
      if (!need(2)) return false;
      OffsetClipRgn(dc, p.S(1), p.S(0));
      return true;
    case META_ARC:
      if (!need(8)) return false;
      Arc(dc, p.S(7), p.S(6), p.S(5), p.S(4), p.S(3), p.S(2), p.S(1), p.S(0));
      return true;
    case META_ELLIPSE:
      if (!need(4)) return false;
      Ellipse(dc, p.S(3), p.S(2), p.S(1), p.S(0));
      return true;
    case META_RECTANGLE:
      if (!need(4)) return false;
      Rectangle(dc, p.S(3), p.S(2), p.S(1), p.S(0));
      return true;
    case META_ROUNDRECT:
      if (!need(6)) return false;
      RoundRect(dc, p.S(5), p.S(4), p.S(3), p.S(2), p.S(1), p.S(0));
      return true;
    case META_PATBLT:
      if (!need(6)) return false;
      // The raster operation is 32 bits over words 0 and 1, low word first; the rectangle follows
      // in reverse order.
      PatBlt(dc, p.S(5), p.S(4), p.S(3), p.S(2), p.U(0) | (static_cast<std::uint32_t>(p.U(1)) << 16));
      return true;
    case META_SAVEDC:
      SaveDC(dc);
      return true;
    case META_RESTOREDC: {
      if (!need(1)) return false;
      const long depth = static_cast<long>(LookupDC(dc)->saved.size());
      // A negative number counts back from the newest state: -1 at depth 3 is state 3. With a base
      // depth of 2 that is allowed, while -2 gives 2, a state saved before the playback, and is
      // refused.
      const long target = p.S(0) < 0 ? depth + p.S(0) + 1 : p.S(0);
      if (target <= static_cast<long>(table.BaseDepth())) return false;
      RestoreDC(dc, p.S(0));
      return true;
    }
    case META_SETPIXEL:
      if (!need(4)) return false;
      SetPixel(dc, p.S(3), p.S(2), p.Color(0));
      return true;
    case META_TEXTOUT: {
      if (!need(1) || p.S(0) < 0) return false;
      std::size_t length = static_cast<std::size_t>(p.S(0));
      // Text is padded to whole words: 5 characters take 3, so y is word 4, x is word 5 and the
      // record needs 6.
      std::size_t words = (length + 1) / 2;
      if (!need(1 + words + 2)) return false;
      TextOut(dc, p.S(1 + words + 1), p.S(1 + words), ReadText(p, 1, length));
      return true;
    }
    case META_EXTTEXTOUT: {
      if (!need(4) || p.S(2) < 0) return false;
      std::size_t length = static_cast<std::size_t>(p.S(2));
      constexpr unsigned kOpaque = 0x0002, kClipped = 0x0004;
      // Either flag means a 4-word rectangle sits before the text, which then starts at word 8
      // instead of 4. The rectangle is stepped over, not drawn or clipped to.
      std::size_t at = 4 + ((p.U(3) & (kOpaque | kClipped)) ? 4 : 0);
      if (!need(at + (length + 1) / 2)) return false;
      TextOut(dc, p.S(1), p.S(0), ReadText(p, at, length));
      return true;
    }
    case META_POLYLINE:
    case META_POLYGON: {
      if (!need(1) || !ReadPoints(p, 1, p.U(0))) return false;
      int count = static_cast<int>(points_buffer.size());
      if (function == META_POLYLINE)
        Polyline(dc, points_buffer.data(), count);
      else
        Polygon(dc, points_buffer.data(), count);
      return true;
    }
    case META_POLYPOLYGON: {
      if (!need(1)) return false;
      std::size_t polygons = p.U(0);
      if (!need(1 + polygons)) return false;
      // The counts come first, then the points of all the polygons in one run: counts 3 and 4 mean
      // 7 points, and the second polygon starts at point 3.
      std::size_t total = 0;
      for (std::size_t i = 0; i < polygons; ++i) total += p.U(1 + i);
      if (!ReadPoints(p, 1 + polygons, total)) return false;
      std::size_t at = 0;
      for (std::size_t i = 0; i < polygons; ++i) {
        int count = static_cast<int>(p.U(1 + i));
        Polygon(dc, points_buffer.data() + at, count);
        at += static_cast<std::size_t>(count);
      }
      return true;
    }
    case META_SELECTOBJECT:
      if (!need(1)) return false;
      if (Hgdiobj o = table.Get(p.U(0))) SelectObject(dc, o);
      return true;
    case META_DELETEOBJECT:
      if (!need(1)) return false;
      table.Remove(p.U(0));
      return true;
    case META_CREATEPENINDIRECT: {
      if (!need(5)) {
        // Even a record too short to use takes an index, or the objects created after it would
        // shift.
        table.Add(Hgdiobj());
        return false;
      }
      Hgdiobj pen = CreatePen(static_cast<int>(p.U(0) & 0x0F), p.S(1), p.Color(3));
      // A style CreatePen refuses becomes a solid pen of the same width and colour.
      table.Add(pen ? pen : CreatePen(PS_SOLID, p.S(1), p.Color(3)));
      return true;
    }
    case META_CREATEBRUSHINDIRECT: {
      if (!need(4)) {
        table.Add(Hgdiobj());
        return false;
      }
      Hgdiobj brush = CreateBrushIndirect({static_cast<int>(p.U(0)), p.Color(1), p.S(3)});
      // Pattern and other styles we do not draw become solid brushes of their colour.
      if (!brush && p.U(0) != kBrushPattern) brush = CreateSolidBrush(p.Color(1));
      table.Add(brush);
      return true;
    }
    case META_CREATEFONTINDIRECT:
      if (!need(9)) {
        table.Add(Hgdiobj());
        return false;
      }
      table.Add(MakeFontFromRecord(p));
      return true;
    case META_CREATEPALETTE:
    case META_CREATEPATTERNBRUSH:
    case META_DIBCREATEPATTERNBRUSH:
    case META_CREATEREGION:
      // Objects we do not draw with still take their index.
      table.Add(Hgdiobj());
      return true;
    default:
      return true;  // a record we do not know draws nothing
  }
}

// Walks the records of bytes, each checked against the buffer; false when the header is bad.
template <typename F>
bool ForEachRecord(const std::vector<std::uint8_t>& bytes, F&& visit) {
  constexpr std::size_t kHeaderBytes = 18;
  if (bytes.size() < kHeaderBytes) return false;
  const std::uint8_t* b = bytes.data();
  // The header gives its size in words, so 9 means 18 bytes; the records start after it.
  std::size_t header = static_cast<std::size_t>(Read16(b + 2)) * 2;
  if (header < kHeaderBytes || header > bytes.size()) return false;
  std::size_t end = bytes.size();
  std::size_t declared = static_cast<std::size_t>(Read32(b + 6)) * 2;
  // Trims a tail: a declared 50 words in a 120-byte buffer ends the walk at byte 100. A size below
  // the header or past the buffer is ignored, and the buffer's end is used.
  if (declared >= header && declared < end) end = declared;  // bytes past the metafile's own size
  std::vector<std::uint16_t> words;
  // A record has at least 6 bytes: a 4-byte size and a 2-byte function. at does not pass end, so
  // the subtraction cannot wrap.
  for (std::size_t at = header; end - at >= 6;) {
    std::uint32_t size = Read32(b + at);
    std::uint16_t function = Read16(b + at + 4);
    // The size includes the record's own 3 words; anything less would make n wrap below. Comparing
    // in words keeps size * 2 from overflowing.
    if (size < 3 || size > (end - at) / 2) break;  // no way to find the next record
    if (function == META_EOF) break;
    std::size_t n = size - 3;
    // Grows to the largest record and is reused, so a visitor must not keep the span it is given
    // past its call.
    if (words.size() < n) words.resize(n);
    for (std::size_t i = 0; i < n; ++i) words[i] = Read16(b + at + 6 + 2 * i);
    MetaRecord record{size, function, std::span<std::uint16_t>(words.data(), n)};
    if (!visit(record)) break;
    at += static_cast<std::size_t>(size) * 2;
  }
  // Also true when the walk stopped early, at a bad record or because visit returned false.
  return true;
}

int ObjectCount(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() >= 12 ? Read16(bytes.data() + 10) : 0;
}

struct Selection {
  Hgdiobj pen, brush, font;
};

Selection Keep(Hdc dc, HandleTable& table) {
  table.SetBaseDepth(LookupDC(dc)->saved.size());
  return {GetCurrentObject(dc, OBJ_PEN), GetCurrentObject(dc, OBJ_BRUSH),
          GetCurrentObject(dc, OBJ_FONT)};
}

// The states the records saved and did not restore go, before their objects do; then the
// objects selected before the playback are selected again.
void Put(Hdc dc, const HandleTable& table, const Selection& s) {
  const std::size_t depth = LookupDC(dc)->saved.size();
  // With 5 states saved and a base of 3 this restores by -2, which leaves the 3 that were there.
  if (depth > table.BaseDepth()) RestoreDC(dc, -static_cast<int>(depth - table.BaseDepth()));
  if (s.pen && !(GetCurrentObject(dc, OBJ_PEN) == s.pen)) SelectObject(dc, s.pen);
  if (s.brush && !(GetCurrentObject(dc, OBJ_BRUSH) == s.brush)) SelectObject(dc, s.brush);
  if (s.font && !(GetCurrentObject(dc, OBJ_FONT) == s.font)) SelectObject(dc, s.font);
}

}  // namespace

bool PlayMetaFileRecord(Hdc dc, HandleTable& table, const MetaRecord& record, int) {
  if (!LookupDC(dc)) return false;
  return Play(dc, nullptr, table, record.function, Params{record.params.data(), record.params.size()});
}

bool EnumMetaFile(Hdc dc, Hmetafile metafile, const MetaFileEnumProc& proc) {
  const auto* stored = detail::MetaFiles().Find(metafile.value);
  if (!stored || !LookupDC(dc) || !proc) return false;
  std::vector<std::uint8_t> bytes = *stored;  // the hook may delete the metafile
  int objects = ObjectCount(bytes);
  HandleTable table;
  Selection before = Keep(dc, table);
  // A hook that returns 0 stops the walk, yet the result stays true: false means a bad header or
  // argument.
  bool ok = ForEachRecord(bytes, [&](MetaRecord& r) { return proc(dc, table, r, objects) != 0; });
  Put(dc, table, before);
  table.DeleteAll();
  return ok;
}

// Finds the first window origin and extent without playing anything, and stops once it has both.
// For a known metafile, the outputs are written even when the result is false, as zeros for what
// was not found.
bool GetMetaFileWindow(Hmetafile metafile, Point* origin, Point* extent) {
  const auto* stored = detail::MetaFiles().Find(metafile.value);
  if (!stored) return false;
  bool has_origin = false, has_extent = false;
  Point o{}, e{};
  ForEachRecord(*stored, [&](MetaRecord& r) {
    if (r.params.size() >= 2 && r.function == META_SETWINDOWORG && !has_origin) {
      o = {static_cast<std::int16_t>(r.params[1]), static_cast<std::int16_t>(r.params[0])};
      has_origin = true;
    } else if (r.params.size() >= 2 && r.function == META_SETWINDOWEXT && !has_extent) {
      e = {static_cast<std::int16_t>(r.params[1]), static_cast<std::int16_t>(r.params[0])};
      has_extent = true;
    }
    return !(has_origin && has_extent);
  });
  if (origin) *origin = o;
  if (extent) *extent = e;
  return has_extent;
}

bool PlayMetaFile(Hdc dc, Hmetafile metafile) {
  const auto* stored = detail::MetaFiles().Find(metafile.value);
  DeviceContext* contexte = LookupDC(dc);
  if (!stored || !contexte) return false;
  HandleTable table;
  Selection before = Keep(dc, table);
  // No record deletes the context it is played into.
  bool ok = ForEachRecord(*stored, [&](MetaRecord& r) {
    // The result is dropped so that a record Play refuses does not end the playback.
    Play(dc, contexte, table, r.function, Params{r.params.data(), r.params.size()});
    return true;
  });
  Put(dc, table, before);
  table.DeleteAll();
  return ok;
}

}  // namespace platform

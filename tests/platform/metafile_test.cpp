/*
 * Checks the recording, storage and playback of Windows metafiles down to their 16-bit words.
 * Helpers record a drawing function into bytes, split those bytes into records, and play them into
 * a second recording, whose records then serve as a trace of what the player did. The recording
 * tests compare exact words, while the playback tests look at the trace or at the state left in
 * the target context. The later tests damage the bytes, by hand or at random, or repeat one record
 * many times, to check that playback stays within its data and its number range.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/gdi.h"
#include "platform/metafile.h"

using namespace platform;

namespace {

// Reads a word by its index, low byte first; the caller must keep the index within the bytes.
std::uint16_t W(const std::vector<std::uint8_t>& b, std::size_t word) {
  return static_cast<std::uint16_t>(b[2 * word] | (b[2 * word + 1] << 8));
}

std::vector<std::uint8_t> Record(void (*draw)(Hdc)) {
  Hdc dc = CreateMetaFile();
  draw(dc);
  // Taking the bits also gives up the metafile handle, so there is nothing left to delete.
  return GetMetaFileBits(CloseMetaFile(dc));
}

// The records after the header: {function, parameter words...}.
std::vector<std::vector<std::uint16_t>> Records(const std::vector<std::uint8_t>& b) {
  std::vector<std::vector<std::uint16_t>> out;
  // Word 1 of the header is the header's own length in words, normally 9, so the first record
  // starts at byte 18.
  std::size_t at = W(b, 1);
  // Six bytes are the smallest record: a 32-bit size in words, then the function number.
  while (2 * at + 6 <= b.size()) {
    std::uint32_t size = W(b, at) | (static_cast<std::uint32_t>(W(b, at + 1)) << 16);
    std::vector<std::uint16_t> r{W(b, at + 2)};
    for (std::size_t i = 3; i < size; ++i) r.push_back(W(b, at + i));
    out.push_back(r);
    // A size below 3 cannot even cover the record's own head, and a size of 0 would never advance.
    if (r[0] == META_EOF || size < 3) break;
    at += size;
  }
  return out;
}

// Playing into a recording context records what the player drew: a trace of the playback.
std::vector<std::vector<std::uint16_t>> Replayed(const std::vector<std::uint8_t>& bytes) {
  Hmetafile m = SetMetaFileBits(bytes);
  Hdc trace = CreateMetaFile();
  // When the bytes are refused nothing is played, and the trace is that of an empty recording.
  if (m) PlayMetaFile(trace, m);
  DeleteMetaFile(m);
  return Records(GetMetaFileBits(CloseMetaFile(trace)));
}

void Simple(Hdc dc) {
  Hpen pen = CreatePen(PS_DOT, 2, Rgb(0x12, 0x34, 0x56));
  Hgdiobj old = SelectObject(dc, pen);
  MoveTo(dc, 10, 20);
  // 40000 does not fit a signed 16-bit coordinate, which lets a test see how the recorder limits
  // it.
  LineTo(dc, -30, 40000);
  TextOut(dc, 5, 6, "abc");
  // The pen must be deselected before it is deleted. This also makes the recorder create the stock
  // pen as a second object.
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace

TEST(MetafileRecording, WritesTheWmfHeaderAndRecords) {
  std::vector<std::uint8_t> b = Record(Simple);
  ASSERT_GE(b.size(), 18u);
  EXPECT_EQ(W(b, 0), 1);       // memory metafile
  EXPECT_EQ(W(b, 1), 9);       // header words
  EXPECT_EQ(W(b, 2), 0x0300);  // version
  EXPECT_EQ(W(b, 3) | (W(b, 4) << 16), b.size() / 2) << "size in words, EOF included";
  EXPECT_EQ(W(b, 5), 2) << "the pen and the stock pen took two object slots";
  using R = std::vector<std::uint16_t>;
  // Parameters are stored last argument first, so MoveTo(10, 20) becomes 20, 10. The colour is
  // split into two words, red in the lowest byte: 0x12, 0x34, 0x56 gives 0x3412 and 0x0056. Text
  // is its length, its characters two to a word with the odd one padded, then y and x.
  std::vector<R> expected = {
      R{META_CREATEPENINDIRECT, PS_DOT, 2, 0, 0x3412, 0x0056},
      R{META_SELECTOBJECT, 0},
      R{META_MOVETO, 20, 10},
      R{META_LINETO, 32767, static_cast<std::uint16_t>(-30)},  // cut to 16 bits
      R{META_TEXTOUT, 3, 'a' | ('b' << 8), 'c', 6, 5},
      R{META_CREATEPENINDIRECT, PS_SOLID, 0, 0, 0, 0},  // the stock black pen
      R{META_SELECTOBJECT, 1},
      R{META_DELETEOBJECT, 0},
      R{META_EOF}};
  EXPECT_EQ(Records(b), expected);
  // A pen record has three head words and five parameters, 8 in all.
  std::uint32_t max_record = W(b, 6) | (W(b, 7) << 16);
  EXPECT_EQ(max_record, 8u) << "the pen records are the longest";
}

TEST(MetafileRecording, FreedSlotsAreReusedAndFillRectKeepsTheSelection) {
  auto b = Record([](Hdc dc) {
    for (int i = 0; i < 3; ++i) {
      Hbrush br = CreateSolidBrush(Rgb(static_cast<std::uint8_t>(i), 0, 0));
      FillRect(dc, Rect{0, 0, 10, 10}, br);
      // Deleting the brush frees its slot before the next one is created, so all three share one
      // slot.
      DeleteObject(br);
    }
  });
  auto records = Records(b);
  EXPECT_EQ(W(b, 5), 2) << "one slot for the brushes, one for the default white brush";
  int patblt = 0;
  for (const auto& r : records) {
    if (r[0] == META_PATBLT) {
      ++patblt;
      // The first two words are the raster operation 0x00F00021, low word first; then come height,
      // width, y and x.
      EXPECT_EQ((std::vector<std::uint16_t>(r.begin() + 1, r.end())),
                (std::vector<std::uint16_t>{0x0021, 0x00F0, 10, 10, 0, 0}));
    }
    if (r[0] == META_CREATEBRUSHINDIRECT || r[0] == META_SELECTOBJECT ||
        r[0] == META_DELETEOBJECT) {
      EXPECT_LE(r[1], 1) << "slot index";
    }
  }
  EXPECT_EQ(patblt, 3);
}

TEST(MetafileBits, BytesGoOutAndComeBackWithTrailingBytes) {
  Hdc dc = CreateMetaFile();
  Simple(dc);
  Hmetafile m = CloseMetaFile(dc);
  // Copying leaves the handle usable, whereas GetMetaFileBits consumes it, so the copy has to come
  // first.
  std::vector<std::uint8_t> copy = CopyMetaFileBits(m);
  std::vector<std::uint8_t> bytes = GetMetaFileBits(m);
  EXPECT_EQ(copy, bytes);
  EXPECT_TRUE(GetMetaFileBits(m).empty()) << "the handle is gone once its bits are taken";
  EXPECT_FALSE(PlayMetaFile(CreateNullDC(), m));
  // Seven bytes make the tail end in the middle of a word as well as lie past the declared size.
  bytes.insert(bytes.end(), {0xAB, 0xCD, 0xEF, 0x01, 0x00, 0x00, 0x99});
  auto replayed = Replayed(bytes);
  auto original = Replayed(copy);
  EXPECT_EQ(replayed, original) << "bytes past the metafile's size are ignored";
  EXPECT_FALSE(SetMetaFileBits({1, 2, 3}));
  // These 40 bytes are long enough for a header, but one full of zeros is refused.
  EXPECT_FALSE(SetMetaFileBits(std::vector<std::uint8_t>(40, 0)));
}

TEST(MetafilePlayback, ReplaysIntoARecordingContextRecordForRecord) {
  auto original = Record(Simple);
  auto replayed = Replayed(original);
  auto records = Records(original);
  ASSERT_GE(replayed.size(), records.size());
  // Everything up to the EOF comes out the same; then the player puts the stock pen back.
  for (std::size_t i = 0; i + 1 < records.size(); ++i) EXPECT_EQ(replayed[i], records[i]) << i;
  EXPECT_EQ(replayed.back(), std::vector<std::uint16_t>{META_EOF});
}

TEST(MetafilePlayback, RestoresTheSelectionAndDeletesItsObjects) {
  Hdc meta = CreateMetaFile();
  SelectObject(meta, CreateSolidBrush(Rgb(1, 1, 1)));  // left selected: the player frees it
  SelectObject(meta, CreateFontIndirect(LogFont{}));
  Hmetafile m = CloseMetaFile(meta);
  Hdc dc = CreateNullDC();
  Hbrush mine = CreateSolidBrush(Rgb(7, 7, 7));
  // The context holds a brush of its own, so the test can tell restoring the caller's selection
  // from falling back to a stock object.
  SelectObject(dc, mine);
  ASSERT_TRUE(PlayMetaFile(dc, m));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), mine);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
  // The context goes first because the brush is still selected in it.
  DeleteDC(dc);
  DeleteObject(mine);
  DeleteMetaFile(m);
}

TEST(MetafilePlayback, EnumerationHookShiftsClipOffsets) {
  Hdc meta = CreateMetaFile();
  IntersectClipRect(meta, 0, 0, 100, 100);
  OffsetClipRgn(meta, 10, 20);
  Hmetafile m = CloseMetaFile(meta);

  Hdc dc = CreateNullDC();
  int seen = 0;
  bool ok = EnumMetaFile(dc, m, [&](Hdc target, HandleTable& table, MetaRecord& r, int objects) {
    ++seen;
    if (r.function == META_OFFSETCLIPRGN) {
      // The report moves the offsets by minus the scroll shift, plays, and puts them back.
      std::uint16_t y = r.params[0], x = r.params[1];
      // The subtraction wraps in 16 bits and is read back as signed: 20 - 200 is stored as 65356,
      // which means -180.
      r.params[0] = static_cast<std::uint16_t>(y - 200);
      r.params[1] = static_cast<std::uint16_t>(x - 100);
      PlayMetaFileRecord(target, table, r, objects);
      r.params[0] = y;
      r.params[1] = x;
      return 1;
    }
    return PlayMetaFileRecord(target, table, r, objects) ? 1 : 0;
  });
  EXPECT_TRUE(ok);
  // The hook sees the clip and the offset records, but not the closing EOF.
  EXPECT_EQ(seen, 2);
  Rect box;
  GetClipBox(dc, &box);
  // The 0 to 100 clip moves by 10 - 100 = -90 across and 20 - 200 = -180 down.
  EXPECT_EQ(box, (Rect{-90, -180, 10, -80}));
  DeleteDC(dc);

  Hdc stop = CreateNullDC();
  int calls = 0;
  // The comma expression counts the call and then returns 0.
  EnumMetaFile(stop, m, [&](Hdc, HandleTable&, MetaRecord&, int) { return ++calls, 0; });
  EXPECT_EQ(calls, 1) << "0 stops the enumeration";
  DeleteDC(stop);
  DeleteMetaFile(m);
}

namespace {

// The order of these calls fixes the record numbers that the damage cases rely on; a call added or
// moved here shifts their targets.
void Lines(Hdc dc) {
  SelectObject(dc, CreatePen(PS_SOLID, 1, Rgb(1, 2, 3)));
  MoveTo(dc, 1, 1);
  LineTo(dc, 2, 2);
  LineTo(dc, 3, 3);
  std::array<Point, 3> pts = {{{0, 0}, {5, 5}, {9, 0}}};
  Polyline(dc, pts.data(), 3);
  Polygon(dc, pts.data(), 3);
  TextOut(dc, 0, 0, "hello");
  Arc(dc, 0, 0, 10, 10, 10, 5, 0, 5);
  SelectObject(dc, GetStockObject(BLACK_PEN));
}

// Byte offset of the n-th record (0 = first after the header).
std::size_t RecordOffset(const std::vector<std::uint8_t>& b, int n) {
  // Starts after the 18 header bytes and adds each record's size, doubled because it is in words.
  // An 8-word pen record puts record 1 at 18 + 16 = 34. The records before the n-th must still
  // have their true sizes.
  std::size_t at = 18;
  for (int i = 0; i < n; ++i) at += 2 * (W(b, at / 2) | (W(b, at / 2 + 1) << 16));
  return at;
}

// The inverse of W, except that it takes a byte offset rather than a word index.
void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace

TEST(MetafilePlayback, DamagedMetafilesDrawLessAndNeverReadPastTheirBytes) {
  const std::vector<std::uint8_t> good = Record(Lines);
  // Records: 0 pen, 1 select, 2 moveto, 3 lineto, 4 lineto, 5 polyline, 6 polygon, 7 textout,
  // 8 arc, 9 stock pen, 10 select.
  struct Case {
    const char* name;
    void (*damage)(std::vector<std::uint8_t>&);
    // A lower bound only: the trace also holds the records that restore the selection and end the
    // recording.
    std::size_t min_records;  // records of the trace that must survive
  };
  // Within a record, byte 0 starts the size, 4 the function and 6 the first parameter. In the
  // header, byte 2 is the header size, 6 the total size and 10 the object count. Damage to record
  // n generally asks for the n records before it to survive: a zero size in record 3 still
  // requires 3.
  const Case cases[] = {
      {"truncated in the middle of a record",
       [](std::vector<std::uint8_t>& b) { b.resize(RecordOffset(b, 5) + 7); }, 5},
      {"truncated inside the header", [](std::vector<std::uint8_t>& b) { b.resize(17); }, 0},
      {"record size zero",
       [](std::vector<std::uint8_t>& b) { Put16(b, RecordOffset(b, 3), 0); }, 3},
      {"record size past the end",
       [](std::vector<std::uint8_t>& b) {
         std::size_t at = RecordOffset(b, 4);
         // Together the two words make a size of 0x7FFFFFFF, whose double, the length in bytes, no
         // longer fits a signed 32-bit number.
         Put16(b, at, 0xFFFF);
         Put16(b, at + 2, 0x7FFF);
       },
       4},
      {"polyline count beyond its record",
       [](std::vector<std::uint8_t>& b) { Put16(b, RecordOffset(b, 5) + 6, 30000); }, 5},
      {"text length beyond its record",
       [](std::vector<std::uint8_t>& b) { Put16(b, RecordOffset(b, 7) + 6, 0x7FFF); }, 7},
      {"negative text length",
       [](std::vector<std::uint8_t>& b) { Put16(b, RecordOffset(b, 7) + 6, 0x8000); }, 7},
      {"unknown record function",
       [](std::vector<std::uint8_t>& b) { Put16(b, RecordOffset(b, 2) + 4, 0x0BAD); }, 2},
      {"select of an object that does not exist",
       [](std::vector<std::uint8_t>& b) { Put16(b, RecordOffset(b, 1) + 6, 500); }, 0},
      {"pen record too short",
       [](std::vector<std::uint8_t>& b) {
         Put16(b, RecordOffset(b, 0), 4);  // 1 parameter; the rest is read as records
       },
       0},
      {"header size wrong", [](std::vector<std::uint8_t>& b) { Put16(b, 2, 0xFFFF); }, 0},
      {"declared size tiny", [](std::vector<std::uint8_t>& b) { Put16(b, 6, 1); Put16(b, 8, 0); }, 5},
      {"huge object count", [](std::vector<std::uint8_t>& b) { Put16(b, 10, 0xFFFF); }, 5},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> b = good;
    c.damage(b);
    // Exactly sized copies let the sanitizers see any read past the end.
    std::vector<std::uint8_t> exact(b.begin(), b.end());
    exact.shrink_to_fit();
    auto trace = Replayed(exact);
    EXPECT_GE(trace.size(), c.min_records) << c.name;
    Hmetafile m = SetMetaFileBits(exact);
    Hdc dc = CreateNullDC();
    // Refusing the bytes is an accepted outcome; once they are accepted, playback has to report
    // success even if it draws less.
    if (m) {
      EXPECT_TRUE(PlayMetaFile(dc, m)) << c.name;
    }
    DeleteDC(dc);
    DeleteMetaFile(m);
  }
}

// A metafile restores only the states it saved: the states it leaves saved go at the end,
// before its objects do, and the caller's own saved state is never taken.
TEST(MetafilePlayback, SavedStatesOfTheRecordsEndWithThePlayback) {
  Hdc meta = CreateMetaFile();
  SaveDC(meta);
  RestoreDC(meta, -1);
  // This save and the one after the pen are never restored in the recording, so the player has two
  // states to unwind. The second holds the recorded pen, which is why unwinding must come before
  // the pen is deleted.
  SaveDC(meta);
  SelectObject(meta, CreatePen(PS_DASH, 3, Rgb(9, 9, 9)));
  SaveDC(meta);
  std::vector<std::uint8_t> b = GetMetaFileBits(CloseMetaFile(meta));
  Put16(b, RecordOffset(b, 0) + 4, 0x0BAD);  // the first save is gone: its restore is one too many
  Hmetafile m = SetMetaFileBits(b);
  Hdc dc = CreateNullDC();
  Hpen mine = CreatePen(PS_SOLID, 1, Rgb(7, 7, 7));
  SelectObject(dc, mine);
  // The caller's own state is level 1, and the surplus restore in the records must not take it.
  ASSERT_EQ(SaveDC(dc), 1);
  ASSERT_TRUE(PlayMetaFile(dc, m));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), mine);
  // SaveDC returns the new depth, so 2 means exactly one state was below it. The two restores then
  // succeed and a third fails.
  EXPECT_EQ(SaveDC(dc), 2) << "the playback left the caller's one saved state, and only it";
  ASSERT_TRUE(RestoreDC(dc, -1));
  ASSERT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), mine);
  EXPECT_EQ(GetObjectType(mine), OBJ_PEN);
  EXPECT_FALSE(RestoreDC(dc, -1));
  DeleteDC(dc);
  DeleteObject(mine);
  DeleteMetaFile(m);
}

TEST(MetafilePlayback, RandomMutationsPlayWithoutHarm) {
  const std::vector<std::uint8_t> good = Record(Lines);
  // The fixed seed repeats the same mutations on every run, so a failing round can be reproduced.
  std::mt19937 random(20240607);
  Hdc dc = CreateNullDC();
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::uint8_t> b = good;
    int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits; ++e) {
      // Edits start at byte 18, leaving the header intact so that mutations land in the records.
      std::size_t at = 18 + random() % (b.size() - 18);
      switch (random() % 4) {
        case 0: b[at] = static_cast<std::uint8_t>(random()); break;
        case 1: b[at] ^= static_cast<std::uint8_t>(1u << (random() % 8)); break;
        case 2: b.resize(at); break;
        default: b[at] = (random() % 2) ? 0xFF : 0x00; break;
      }
      // A cut at byte 18 leaves only the header, and the next edit would take a remainder by zero.
      if (b.size() <= 18) break;
    }
    b.shrink_to_fit();
    Hmetafile m = SetMetaFileBits(b);
    if (!m) continue;
    PlayMetaFile(dc, m);
    // The second playback goes into a recording context, so the recorder also meets the damaged
    // values.
    Hdc trace = CreateMetaFile();
    PlayMetaFile(trace, m);
    DeleteMetaFile(CloseMetaFile(trace));
    DeleteMetaFile(m);
  }
  // One context served all rounds, so a selection left behind by any of them and not undone later
  // would show here.
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
  DeleteDC(dc);
}

namespace {

// A metafile of count copies of one record, then a line, a rectangle and a clip box.
std::vector<std::uint8_t> Repeated(std::uint16_t function, std::vector<std::uint16_t> params,
                                   int count) {
  // The header declares a total size, object count and longest record of 0; the reader has to
  // accept that and go by the bytes present.
  std::vector<std::uint16_t> words = {1, 9, 0x0300, 0, 0, 0, 0, 0, 0};
  auto add = [&](std::uint16_t f, const std::vector<std::uint16_t>& p) {
    // The size counts the three head words too. Its high word stays 0, which is enough for these
    // short records.
    words.push_back(static_cast<std::uint16_t>(p.size() + 3));
    words.push_back(0);
    words.push_back(f);
    words.insert(words.end(), p.begin(), p.end());
  };
  // Window and viewport extents can be changed freely only in this mapping mode; without it the
  // scaling records would have no effect.
  add(META_SETMAPMODE, {MM_ANISOTROPIC});
  add(META_INTERSECTCLIPRECT, {100, 100, 0, 0});
  for (int i = 0; i < count; ++i) add(function, params);
  // After the repeated records, drawing at the 16-bit extremes, 0x8000 being -32768 and 0x7FFF
  // being 32767, forces coordinates through the shifted mapping.
  add(META_LINETO, {0x8000, 0x8000});
  add(META_RECTANGLE, {0x7FFF, 0x7FFF, 0x8000, 0x8000});
  add(META_OFFSETCLIPRGN, {0x7FFF, 0x7FFF});
  add(META_EOF, {});
  std::vector<std::uint8_t> b;
  for (std::uint16_t w : words) {
    b.push_back(static_cast<std::uint8_t>(w & 0xFF));
    b.push_back(static_cast<std::uint8_t>(w >> 8));
  }
  return b;
}

}  // namespace

TEST(MetafilePlayback, OriginsAndExtentsPushedToTheirLimitsStayInRange) {
  struct Case {
    const char* name;
    std::uint16_t function;
    std::vector<std::uint16_t> params;
    Point (*probe)(Hdc);  // what the records moved; it keeps their direction
    // The expected sign of the probed x: 1, -1, or 0 where the records must leave that origin
    // alone.
    int sign;
  };
  // Scale parameters run y divisor, y factor, x divisor, x factor. The negative case therefore
  // flips only y, and the probed x stays positive.
  const Case cases[] = {
      {"window origin offset far right", META_OFFSETWINDOWORG, {0x7FFF, 0x7FFF}, GetWindowOrg, 1},
      {"window origin offset far left", META_OFFSETWINDOWORG, {0x8000, 0x8000}, GetWindowOrg, -1},
      {"viewport origin offset far right", META_OFFSETVIEWPORTORG, {0x7FFF, 0x7FFF},
       GetViewportOrg, 1},
      {"viewport origin offset far left", META_OFFSETVIEWPORTORG, {0x8000, 0x8000},
       GetViewportOrg, -1},
      {"clip offset far away", META_OFFSETCLIPRGN, {0x8000, 0x8000}, GetViewportOrg, 0},
      {"viewport extent grown", META_SCALEVIEWPORTEXT, {1, 0x7FFF, 1, 0x7FFF}, GetViewportExt, 1},
      {"viewport extent grown negative", META_SCALEVIEWPORTEXT, {1, 0x8000, 1, 0x7FFF},
       GetViewportExt, 1},
      {"window extent grown", META_SCALEWINDOWEXT, {1, 0x7FFF, 1, 0x7FFF}, GetWindowExt, 1},
  };
  for (const Case& c : cases) {
    // 70000 steps of 32767 add up to 2293690000, more than a signed 32-bit number can hold, so a
    // plain sum would overflow.
    Hmetafile m = SetMetaFileBits(Repeated(c.function, c.params, 70000));
    ASSERT_TRUE(m) << c.name;
    Hdc dc = CreateNullDC();
    EXPECT_TRUE(PlayMetaFile(dc, m)) << c.name;
    Point moved = c.probe(dc);
    // Reduces x to -1, 0 or 1. The exact limit is left open, but a value that wrapped round would
    // show the wrong sign.
    EXPECT_EQ((moved.x > 0) - (moved.x < 0), c.sign) << c.name;
    Rect box;
    GetClipBox(dc, &box);
    // The results are not compared; the conversions run the extreme point through the extreme
    // mapping in both directions.
    Point p{0x7FFF, -0x8000};
    LPtoDP(dc, &p, 1);
    DPtoLP(dc, &p, 1);
    DeleteDC(dc);
    DeleteMetaFile(m);
  }
}

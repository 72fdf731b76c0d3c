#pragma once

// Windows metafiles in the public 16-bit WMF record format: a recording context writes the
// drawing calls as records; the player replays the records into any context.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/export.h"
#include "platform/types.h"

namespace platform {

// Record functions (low byte: the function, high byte: the usual parameter count).
constexpr std::uint16_t META_EOF = 0x0000;
constexpr std::uint16_t META_SAVEDC = 0x001E;
constexpr std::uint16_t META_REALIZEPALETTE = 0x0035;
constexpr std::uint16_t META_SETPALENTRIES = 0x0037;
constexpr std::uint16_t META_SETBKMODE = 0x0102;
constexpr std::uint16_t META_SETMAPMODE = 0x0103;
constexpr std::uint16_t META_SETROP2 = 0x0104;
constexpr std::uint16_t META_SETRELABS = 0x0105;
constexpr std::uint16_t META_SETPOLYFILLMODE = 0x0106;
constexpr std::uint16_t META_SETSTRETCHBLTMODE = 0x0107;
constexpr std::uint16_t META_SETTEXTCHAREXTRA = 0x0108;
constexpr std::uint16_t META_RESTOREDC = 0x0127;
constexpr std::uint16_t META_INVERTREGION = 0x012A;
constexpr std::uint16_t META_PAINTREGION = 0x012B;
constexpr std::uint16_t META_SELECTCLIPREGION = 0x012C;
constexpr std::uint16_t META_SELECTOBJECT = 0x012D;
constexpr std::uint16_t META_SETTEXTALIGN = 0x012E;
constexpr std::uint16_t META_RESIZEPALETTE = 0x0139;
constexpr std::uint16_t META_DIBCREATEPATTERNBRUSH = 0x0142;
constexpr std::uint16_t META_SETLAYOUT = 0x0149;
constexpr std::uint16_t META_DELETEOBJECT = 0x01F0;
constexpr std::uint16_t META_CREATEPATTERNBRUSH = 0x01F9;
constexpr std::uint16_t META_SETBKCOLOR = 0x0201;
constexpr std::uint16_t META_SETTEXTCOLOR = 0x0209;
constexpr std::uint16_t META_SETTEXTJUSTIFICATION = 0x020A;
constexpr std::uint16_t META_SETWINDOWORG = 0x020B;
constexpr std::uint16_t META_SETWINDOWEXT = 0x020C;
constexpr std::uint16_t META_SETVIEWPORTORG = 0x020D;
constexpr std::uint16_t META_SETVIEWPORTEXT = 0x020E;
constexpr std::uint16_t META_OFFSETWINDOWORG = 0x020F;
constexpr std::uint16_t META_OFFSETVIEWPORTORG = 0x0211;
constexpr std::uint16_t META_LINETO = 0x0213;
constexpr std::uint16_t META_MOVETO = 0x0214;
constexpr std::uint16_t META_OFFSETCLIPRGN = 0x0220;
constexpr std::uint16_t META_FILLREGION = 0x0228;
constexpr std::uint16_t META_SETMAPPERFLAGS = 0x0231;
constexpr std::uint16_t META_SELECTPALETTE = 0x0234;
constexpr std::uint16_t META_CREATEPENINDIRECT = 0x02FA;
constexpr std::uint16_t META_CREATEFONTINDIRECT = 0x02FB;
constexpr std::uint16_t META_CREATEBRUSHINDIRECT = 0x02FC;
constexpr std::uint16_t META_CREATEPALETTE = 0x00F7;
constexpr std::uint16_t META_POLYGON = 0x0324;
constexpr std::uint16_t META_POLYLINE = 0x0325;
constexpr std::uint16_t META_SCALEWINDOWEXT = 0x0410;
constexpr std::uint16_t META_SCALEVIEWPORTEXT = 0x0412;
constexpr std::uint16_t META_EXCLUDECLIPRECT = 0x0415;
constexpr std::uint16_t META_INTERSECTCLIPRECT = 0x0416;
constexpr std::uint16_t META_ELLIPSE = 0x0418;
constexpr std::uint16_t META_FLOODFILL = 0x0419;
constexpr std::uint16_t META_RECTANGLE = 0x041B;
constexpr std::uint16_t META_SETPIXEL = 0x041F;
constexpr std::uint16_t META_FRAMEREGION = 0x0429;
constexpr std::uint16_t META_ANIMATEPALETTE = 0x0436;
constexpr std::uint16_t META_TEXTOUT = 0x0521;
constexpr std::uint16_t META_POLYPOLYGON = 0x0538;
constexpr std::uint16_t META_EXTFLOODFILL = 0x0548;
constexpr std::uint16_t META_ROUNDRECT = 0x061C;
constexpr std::uint16_t META_PATBLT = 0x061D;
constexpr std::uint16_t META_ESCAPE = 0x0626;
constexpr std::uint16_t META_CREATEREGION = 0x06FF;
constexpr std::uint16_t META_ARC = 0x0817;
constexpr std::uint16_t META_PIE = 0x081A;
constexpr std::uint16_t META_CHORD = 0x0830;
constexpr std::uint16_t META_BITBLT = 0x0922;
constexpr std::uint16_t META_DIBBITBLT = 0x0940;
constexpr std::uint16_t META_EXTTEXTOUT = 0x0A32;
constexpr std::uint16_t META_STRETCHBLT = 0x0B23;
constexpr std::uint16_t META_DIBSTRETCHBLT = 0x0B41;
constexpr std::uint16_t META_SETDIBTODEV = 0x0D33;
constexpr std::uint16_t META_STRETCHDIB = 0x0F43;

// Recording. CreateMetaFile gives a context that records; CloseMetaFile ends it.
PLATFORM_API Hdc CreateMetaFile();
PLATFORM_API Hmetafile CloseMetaFile(Hdc dc);
PLATFORM_API bool DeleteMetaFile(Hmetafile metafile);

// The metafile's bytes (header and records, little-endian). As in Win16 the handle stops
// being valid: SetMetaFileBits makes a new one from the bytes.
PLATFORM_API std::vector<std::uint8_t> GetMetaFileBits(Hmetafile metafile);
// Takes bytes read from a file; they may end with bytes past the metafile's own length.
// 0 when they do not start with a metafile header.
PLATFORM_API Hmetafile SetMetaFileBits(std::vector<std::uint8_t> bytes);
// A copy of the bytes; the handle stays valid.
PLATFORM_API std::vector<std::uint8_t> CopyMetaFileBits(Hmetafile metafile);

// The object table of one playback.
class HandleTable;

// One record during an enumeration: the parameter words are a writable copy.
struct MetaRecord {
  std::uint32_t size = 0;  // words, with the 3-word record header
  std::uint16_t function = 0;
  std::span<std::uint16_t> params;
};

// Replays the records into the context under its current mapping. Damaged records are
// skipped; the objects selected before are selected again at the end.
PLATFORM_API bool PlayMetaFile(Hdc dc, Hmetafile metafile);
// Plays one record as PlayMetaFile would.
PLATFORM_API bool PlayMetaFileRecord(Hdc dc, HandleTable& table, const MetaRecord& record,
                                     int object_count);
// Calls proc for each record in order; proc usually plays it (PlayMetaFileRecord) and
// returns 0 to stop.
using MetaFileEnumProc = std::function<int(Hdc, HandleTable&, MetaRecord&, int object_count)>;
PLATFORM_API bool EnumMetaFile(Hdc dc, Hmetafile metafile, const MetaFileEnumProc& proc);

// The window origin and extent the metafile sets first (false when it sets none).
PLATFORM_API bool GetMetaFileWindow(Hmetafile metafile, Point* origin, Point* extent);

// A placeable WMF file (the 22-byte header in front) for other programs, with the bounds in
// metafile units and their scale in units per inch.
PLATFORM_API std::vector<std::uint8_t> MakePlaceableWmf(const std::vector<std::uint8_t>& bits,
                                                        const Rect& bounds, int units_per_inch);

}  // namespace platform

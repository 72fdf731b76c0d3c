// Metafile bytes as saved-work files and the clipboard bring them, played into a null
// context and into a recording one, whose own metafile must play again. Rules: the caller's
// objects are selected again afterwards and still exist, in the context's saved states too;
// no GDI object is left; the recorded metafile reads back.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/metafile.h"

namespace {

using namespace platform;

struct Objets {
  Hgdiobj police, plume, brosse;
};

Objets SelectionneObjetsAppelant(Hdc dc) {
  LogFont lf;
  lf.height = 16;
  SetFaceName(lf, "Courier New");
  const Objets o{CreateFontIndirect(lf), CreatePen(PS_DOT, 1, 0x00FF00), CreateSolidBrush(0x0000FF)};
  for (Hgdiobj h : {o.police, o.plume, o.brosse}) SelectObject(dc, h);
  return o;
}

// What the context holds now are live objects; the caller's own when `exacts`.
void VerifieSelection(Hdc dc, const Objets& o, bool exacts, const std::string& ou) {
  const Hgdiobj police = GetCurrentObject(dc, OBJ_FONT);
  const Hgdiobj plume = GetCurrentObject(dc, OBJ_PEN);
  const Hgdiobj brosse = GetCurrentObject(dc, OBJ_BRUSH);
  fuzz::Verifie(GetObjectType(police) == OBJ_FONT && GetObjectType(plume) == OBJ_PEN &&
                    GetObjectType(brosse) == OBJ_BRUSH,
                "the context holds live objects", [&] { return ou; });
  if (exacts)
    fuzz::Verifie(police == o.police && plume == o.plume && brosse == o.brosse,
                  "the caller's objects are selected again after the playback", [&] { return ou; });
}

// Plays into the context, checks the selection, then every saved state the metafile left.
void Joue(Hdc dc, Hmetafile m, const char* ou) {
  const Objets o = SelectionneObjetsAppelant(dc);
  PlayMetaFile(dc, m);
  VerifieSelection(dc, o, true, std::string(ou) + ", after the playback");
  EnumMetaFile(dc, m, [](Hdc d, HandleTable& t, MetaRecord& r, int n) {
    PlayMetaFileRecord(d, t, r, n);
    return 1;
  });
  VerifieSelection(dc, o, true, std::string(ou) + ", after the enumeration");
  while (RestoreDC(dc, -1)) VerifieSelection(dc, o, false, std::string(ou) + ", in a state the metafile saved");
  for (int stock : {SYSTEM_FONT, BLACK_PEN, WHITE_BRUSH}) SelectObject(dc, GetStockObject(stock));
  for (Hgdiobj h : {o.police, o.plume, o.brosse}) DeleteObject(h);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  headless::Reset();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t avant = fuzz::ObjetsGdiVivants();
  const Hmetafile m = SetMetaFileBits(std::vector<std::uint8_t>(data, data + size));
  if (!m) return 0;
  Point origine, etendue;
  GetMetaFileWindow(m, &origine, &etendue);

  const Hdc nul = CreateNullDC();
  Joue(nul, m, "null context");
  DeleteDC(nul);

  const Hdc enregistreur = CreateMetaFile();
  Joue(enregistreur, m, "recording context");
  const Hmetafile copie = CloseMetaFile(enregistreur);
  fuzz::Verifie(static_cast<bool>(copie), "the recording closes into a metafile");
  const Hmetafile relue = SetMetaFileBits(GetMetaFileBits(copie));
  fuzz::Verifie(static_cast<bool>(relue), "the recorded metafile reads back");
  const Hdc second = CreateNullDC();
  Joue(second, relue, "null context, recorded copy");
  DeleteDC(second);
  DeleteMetaFile(relue);
  DeleteMetaFile(m);

  fuzz::Verifie(fuzz::ObjetsGdiVivants() == avant, "no GDI object is left", [&] {
    return std::to_string(fuzz::ObjetsGdiVivants() - avant) + " more objects";
  });
  return 0;
}

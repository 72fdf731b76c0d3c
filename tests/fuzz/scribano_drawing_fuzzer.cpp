// Styled and mixed texts of the text library, measured and drawn by each export into a
// recording or a null context. Input: a byte choosing the export and the context, a byte of
// size, type and colour, then the text. Rules: the context holds live objects afterwards,
// the caller's own after the export that saves the context; no GDI object is left once the
// context gives back what it holds.

#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/metafile.h"
#include "scribano/scribano.h"
#include "text_state.h"

namespace {

using namespace scribano;
using platform::Hdc;
using platform::Hgdiobj;

constexpr int kExports = 21;

// The export `choix` with the text; true for the one that saves and restores the context.
bool Dessine(Hdc dc, unsigned choix, std::string_view t, std::uint8_t taille, std::uint8_t type, std::uint8_t couleur) {
  std::int16_t h = 0, b = 0, l = 0;
  double hd = 0, bd = 0, ld = 0;
  std::uint8_t ok = 0;
  const std::uint8_t autre = static_cast<std::uint8_t>((couleur + 7) % 16);
  switch (choix) {
    case 0: EMESSG(dc, t, 3, 4); break;
    case 1: EMESS(dc, t, 1, 2); break;
    case 2: EMESSGSTYLE(dc, t, 3, 4, couleur, type); break;
    case 3: EMESSSTYLE(dc, t, 1, 2, couleur, type); break;
    case 4: EMESSSTYLEPAVE(dc, t, 0, 0, 200, 60, couleur, autre, type); break;
    case 5: ENCADRECHAINE(dc, t, 1, 2, couleur); break;
    case 6: ENCOMBREMENTG(t, h, b, l, ok); break;
    case 7: ENCOMBREMENT(t, hd, bd, ld, ok); break;
    case 8: ENCOMBREMENTEXPG(t, h, b, l, ok); break;
    case 9: ENCOMBREMENTEXP(t, hd, bd, ld, ok); break;
    case 10: EXPFORMTAILLETYPCOL(dc, t, 1, 2, taille, type, couleur); break;
    case 11: EXPFORMTYPCOL(dc, t, 1, 2, type, couleur); break;
    case 12: EXPFORMSTYLE(dc, t, 1, 2, type); break;
    case 13: EXPFORM(dc, t, 1, 2); break;
    case 14: EXPFORMCOLEXPCOLTXTTYPEXPTYPTXT(dc, t, 1, 2, couleur, autre, type, static_cast<std::uint8_t>(taille % 4)); return true;
    case 15: EXPFORMCADRE(dc, t, 1, 2, couleur); break;
    case 16: EXPFORMPAVE(dc, t, 1, 2, couleur); break;
    case 17: EXPFORMCADREPAVE(dc, t, 1, 2, couleur, autre); break;
    case 18: EXPFORMROUNDCADRE(dc, t, 1, 2, couleur); break;
    case 19: EXPFORMROUNDPAVE(dc, t, 1, 2, couleur); break;
    default: EXPFORMROUNDCADREPAVE(dc, t, 1, 2, couleur, autre); break;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::headless::Reset();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const unsigned choix = data[0] % kExports;
  const bool enregistre = (data[0] / kExports) % 2 == 1;
  const auto taille = static_cast<std::uint8_t>(data[1] % 5);
  const auto type = static_cast<std::uint8_t>((data[1] / 5) % 9);
  const auto couleur = static_cast<std::uint8_t>((data[1] / 45) % 16);
  const std::string texte(reinterpret_cast<const char*>(data) + 2, size - 2);

  InitialisePoliceEtCouleur();
  const std::size_t avant = fuzz::ObjetsGdiVivants();
  const Hdc dc = enregistre ? platform::CreateMetaFile() : platform::CreateNullDC();
  platform::LogFont lf;
  lf.height = 13;
  platform::SetFaceName(lf, "Arial");
  const Hgdiobj police = platform::CreateFontIndirect(lf);
  const Hgdiobj plume = platform::CreatePen(platform::PS_SOLID, 3, 0x808080);
  const Hgdiobj brosse = platform::CreateHatchBrush(platform::HS_CROSS, 0x00FFFF);
  for (Hgdiobj o : {police, plume, brosse}) platform::SelectObject(dc, o);

  const bool sauveContexte = Dessine(dc, choix, texte, taille, type, couleur);

  const Hgdiobj p = platform::GetCurrentObject(dc, platform::OBJ_FONT);
  const Hgdiobj s = platform::GetCurrentObject(dc, platform::OBJ_PEN);
  const Hgdiobj b = platform::GetCurrentObject(dc, platform::OBJ_BRUSH);
  fuzz::Verifie(platform::GetObjectType(p) == platform::OBJ_FONT && platform::GetObjectType(s) == platform::OBJ_PEN &&
                    platform::GetObjectType(b) == platform::OBJ_BRUSH,
                "the context holds live objects", [&] { return std::to_string(choix) + ": " + fuzz::Lisible(texte); });
  if (sauveContexte)
    fuzz::Verifie(p == police && s == plume && b == brosse, "the saving export gives the caller's objects back",
                  [&] { return fuzz::Lisible(texte); });

  // The context gives back what it holds; the caller deletes its own objects if they live.
  for (int stock : {platform::SYSTEM_FONT, platform::BLACK_PEN, platform::WHITE_BRUSH})
    platform::DeleteObject(platform::SelectObject(dc, platform::GetStockObject(stock)));
  for (Hgdiobj o : {police, plume, brosse}) platform::DeleteObject(o);
  if (enregistre)
    platform::DeleteMetaFile(platform::CloseMetaFile(dc));
  else
    platform::DeleteDC(dc);
  fuzz::Verifie(fuzz::ObjetsGdiVivants() == avant, "no GDI object is left", [&] {
    return std::to_string(fuzz::ObjetsGdiVivants() - avant) + " more objects after export " +
           std::to_string(choix) + ": " + fuzz::Lisible(texte);
  });
  return 0;
}

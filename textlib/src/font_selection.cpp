/*
 * Converts the library's font and brush descriptions to platform structures and selects fonts and
 * text colour into a device context. The font selectors all end in SELECTFONTTAILLEETTYPE, which
 * updates the shared text state, builds a font from it and deletes the font it replaces.
 */
#include <algorithm>

#include "common/colours.h"
#include "drawing_helpers.h"
#include "platform/gdi.h"
#include "scribano/scribano.h"
#include "text_state.h"

namespace scribano {

platform::LogFont ToLogFont(const FontDescription& p) {
  platform::LogFont f;
  f.height = p.height;
  f.width = p.width;
  f.escapement = p.escapement;
  f.orientation = p.orientation;
  f.weight = p.weight;
  f.italic = p.italic;
  f.underline = p.underline;
  f.strike_out = p.strikeOut;
  f.char_set = p.charSet;
  f.out_precision = p.outPrecision;
  f.clip_precision = p.clipPrecision;
  f.quality = p.quality;
  f.pitch_and_family = p.pitchAndFamily;
  platform::SetFaceName(f, p.Face());
  return f;
}

platform::LogBrush ToLogBrush(const BrushDescription& b) {
  platform::LogBrush brush;
  brush.style = b.style;
  brush.color = b.color;
  brush.hatch = b.hatch;
  return brush;
}

// An object cannot be deleted while selected, so it is swapped out first. The caller gives up the
// replaced object; deleting a stock object does no harm.
void SelectAndDeleteReplaced(platform::Hdc dc, platform::Hgdiobj object) {
  platform::DeleteObject(platform::SelectObject(dc, object));
}

// Called when drawing ends, to free the last font created.
void SelectSystemFont(platform::Hdc dc) {
  SelectAndDeleteReplaced(dc, platform::GetStockObject(platform::SYSTEM_FONT));
}

void SETTEXTECOUL(platform::Hdc dc, std::uint8_t couleur) {
  EtatTexte().couleurTexte = couleur;
  platform::SetTextColor(dc, common::CouleurRVB(couleur));
}

// The state is set first because the new font is built from its police.
void SELECTFONTTAILLEETTYPE(platform::Hdc dc, std::uint8_t taille, std::uint8_t type) {
  SETFONTTAILLEETTYPE(taille, type);
  SelectAndDeleteReplaced(dc, platform::CreateFontIndirect(ToLogFont(EtatTexte().police)));
}

void SELECTFONTTYPE(platform::Hdc dc, std::uint8_t type) {
  SELECTFONTTAILLEETTYPE(dc, GETFONTTAILLE(), type);
}

void SELECTFONTTAILLE(platform::Hdc dc, std::uint8_t taille) {
  SELECTFONTTAILLEETTYPE(dc, taille, GETFONTTYPE());
}

}  // namespace scribano

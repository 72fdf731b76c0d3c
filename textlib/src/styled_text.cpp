/*
 * Draws plain and marked-up texts on a grid of character cells, and measures marked-up ones.
 * EMESSGSTYLE cuts a text at each "$", draws the stretch before it with DrawRun, then lets
 * ApplyCode change the position, font or colour for what follows. Font and colour live in the
 * shared text state, so it notes them first and puts them back at the end. The variants taking
 * columns and lines convert to pixels and delegate, and the drawing functions leave the system
 * font selected.
 */
#include "styled_text.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/colours.h"
#include "common/text_editing.h"
#include "drawing_helpers.h"
#include "platform/gdi.h"
#include "scribano/scribano.h"
#include "text_state.h"

namespace scribano {
namespace {

struct CodeRow {
  char code;
  StyleCode effect;
};

// Codes are case-sensitive: "g" is bold while "G" is bold underlined. As "$" is itself the
// new-line code, "$$" breaks the line and does not print a dollar sign. A new underlining code
// must also be added to the test in MesureTexteStyle.
constexpr std::array<CodeRow, 26> kCodes = {{
    {'$', {StyleAction::NewLine, 0}},
    {'<', {StyleAction::SizeOne, 1}},
    {'N', {StyleAction::Normal, 0}},
    {'i', {StyleAction::Type, kTypeItalique}},
    {'g', {StyleAction::Type, kTypeGras}},
    {'J', {StyleAction::Type, kTypeGrasItalique}},
    {'S', {StyleAction::Type, kTypeSouligne}},
    {'I', {StyleAction::Type, kTypeItaliqueSouligne}},
    {'G', {StyleAction::Type, kTypeGrasSouligne}},
    {'B', {StyleAction::Type, kTypeBarre}},
    {'n', {StyleAction::Colour, 0}},
    {'k', {StyleAction::Colour, 1}},
    {'v', {StyleAction::Colour, 2}},
    {'c', {StyleAction::Colour, 3}},
    {'r', {StyleAction::Colour, 4}},
    {'p', {StyleAction::Colour, 5}},
    {'q', {StyleAction::Colour, 6}},
    {'Q', {StyleAction::Colour, 7}},
    {'Y', {StyleAction::Colour, 8}},
    {'V', {StyleAction::Colour, 9}},
    {'R', {StyleAction::Colour, 10}},
    {'K', {StyleAction::Colour, 11}},
    {'C', {StyleAction::Colour, 12}},
    {'P', {StyleAction::Colour, 13}},
    {'y', {StyleAction::Colour, 14}},
    {'b', {StyleAction::Colour, 15}},
}};

void DrawChar(platform::Hdc dc, int x, int y, char c) {
  // The view points at the parameter itself, so it is valid only during this call.
  platform::TextOut(dc, x, y, std::string_view(&c, 1));
}

// Draws a run of text on the grid from x, a Symbol character for each "~" (a "~" that ends
// the run draws the tilde itself). Around a Symbol character the font noted just before is
// selected again. Returns the number of cells drawn.
int DrawRun(platform::Hdc dc, std::string_view run, double x, double y) {
  // Rounded once, then whole cells are added, so the characters keep an even spacing even when x
  // has a fraction.
  const int left = Arrondi(x);
  int cells = 0;
  // Two counters are needed because a Symbol pair takes two characters but one cell: "a~pb" fills
  // cells 0, 1 and 2, and the result is 3.
  for (std::size_t i = 0; i < run.size(); ++i, ++cells) {
    const int cx = left + LARG() * cells;
    if (run[i] != kMarqueSymbole) {
      DrawChar(dc, cx, Arrondi(y), run[i]);
      continue;
    }
    // Size and type must be read before Symbol is selected, because that selection rewrites the
    // shared font description they are derived from.
    const std::uint8_t taille = GETFONTTAILLE();
    const std::uint8_t type = GETFONTTYPE();
    SELECTFONTTYPE(dc, kTypeSymbole);
    const char symbol = i + 1 < run.size() ? run[++i] : kMarqueSymbole;
    DrawChar(dc, cx, Arrondi(y - kDecalageSymbole), symbol);
    SELECTFONTTAILLEETTYPE(dc, taille, type);
  }
  return cells;
}

// x and y are references, so a new line moves the caller's position. The line advance uses the
// height of the size in force at that moment.
void ApplyCode(platform::Hdc dc, StyleCode code, double& x, double& y, double xDebut) {
  switch (code.action) {
    case StyleAction::NewLine:
      y += HAUT();
      x = xDebut;
      break;
    case StyleAction::SizeOne: SELECTFONTTAILLE(dc, code.value); break;
    case StyleAction::Normal: SELECTFONTTAILLEETTYPE(dc, 0, kTypeNormal); break;
    case StyleAction::Type: SELECTFONTTYPE(dc, code.value); break;
    case StyleAction::Colour: SETTEXTECOUL(dc, code.value); break;
    case StyleAction::None: break;
  }
}

}  // namespace

StyleCode CodeDeStyle(char code) {
  for (const CodeRow& row : kCodes)
    if (row.code == code) return row.effect;
  return {StyleAction::None, 0};
}

// Codes add no width, but a "~" counts as a character, so "~p" measures 2 although it is drawn in
// one cell. For "ab$$cde" the result is 2 lines and a widest line of 3. An empty text has 0 lines.
StyledTextExtent MesureTexteStyle(std::string_view texte) {
  StyledTextExtent e;
  if (texte.empty()) return e;
  e.lines = 1;
  int line = 0;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] != kMarqueStyle) {
      ++line;
      continue;
    }
    if (++i >= texte.size()) break;
    const char code = texte[i];
    if (code == kMarqueStyle) {
      ++e.lines;
      e.widest = std::max(e.widest, line);
      line = 0;
    } else if (code == 'G' || code == 'I' || code == 'S') {
      e.underlined = true;
    }
  }
  e.widest = std::max(e.widest, line);
  return e;
}

void EMESSG(platform::Hdc dc, std::string_view texte, double x, double y) {
  const std::string t = common::LimiteTexte(texte);
  if (t.empty()) return;
  // The context holds the system font between two calls, so the current font has to be selected
  // again before drawing.
  SELECTFONTTAILLEETTYPE(dc, GETFONTTAILLE(), GETFONTTYPE());
  DrawRun(dc, t, x, y);
  SelectSystemFont(dc);
}

void EMESS(platform::Hdc dc, std::string_view texte, double colonne, double ligne) {
  EMESSG(dc, texte, colonne * LARG(), ligne * HAUT());
}

void EMESSGSTYLE(platform::Hdc dc, std::string_view texte, double x, double y,
                 std::uint8_t couleur, std::uint8_t type) {
  // Codes in the text change the shared state, so these values are needed to return it to the
  // caller as it was.
  const std::uint8_t taille0 = GETFONTTAILLE();
  const std::uint8_t type0 = GETFONTTYPE();
  const std::uint8_t couleur0 = GETTEXTECOUL(dc);
  const double xDebut = x;
  SELECTFONTTAILLEETTYPE(dc, taille0, type);
  SETTEXTECOUL(dc, couleur);

  const std::string t = common::LimiteTexte(texte);
  // The view looks into t, which must stay alive and unchanged throughout the loop.
  std::string_view rest = t;
  for (;;) {
    const std::size_t p = rest.find(kMarqueStyle);
    // The cut at "$" comes before the Symbol handling, so a "~" directly before a "$" ends its run
    // and is drawn as a tilde. Without a "$", p is npos and the whole rest is drawn.
    const int cells = DrawRun(dc, rest.substr(0, p), x, y);
    if (p == std::string_view::npos) break;
    // A "$" that ends the text is dropped; so is one before a character that is no code.
    const char code = p + 1 < rest.size() ? rest[p + 1] : '\0';
    // The minimum covers a final "$", where p + 2 would pass the end. The next turn then finds an
    // empty rest and stops.
    rest.remove_prefix(std::min(rest.size(), p + 2));
    // The advance must be computed before the code is applied: a change of size alters LARG(),
    // while the cells just drawn had the former width.
    x = Arrondi(x) + LARG() * cells;
    ApplyCode(dc, CodeDeStyle(code), x, y, xDebut);
  }

  // Updates the state without selecting a font in the context, since SelectSystemFont follows.
  SETFONTTAILLEETTYPE(taille0, type0);
  SETTEXTECOUL(dc, couleur0);
  SelectSystemFont(dc);
}

void EMESSSTYLE(platform::Hdc dc, std::string_view texte, double colonne, double ligne,
                std::uint8_t couleur, std::uint8_t type) {
  EMESSGSTYLE(dc, texte, colonne * LARG(), ligne * HAUT(), couleur, type);
}

void EMESSSTYLEPAVE(platform::Hdc dc, std::string_view texte, double x1, double y1, double x2,
                    double y2, std::uint8_t couleurTexte, std::uint8_t couleurFond,
                    std::uint8_t type) {
  const platform::ColorRef fond = common::CouleurRVB(couleurFond);
  const int modeAvant = platform::SetBkMode(dc, platform::OPAQUE);
  const platform::ColorRef fondAvant = platform::SetBkColor(dc, fond);
  BrushDescription& brosse = EtatTexte().brosse;
  brosse = BrushDescription{kBrosseSolide, fond, 0};
  const platform::Hbrush creee = platform::CreateBrushIndirect(ToLogBrush(brosse));
  const platform::Hgdiobj brosseAvant = platform::SelectObject(dc, creee);
  platform::SelectObject(dc, platform::GetStockObject(platform::NULL_PEN));
  platform::Rectangle(dc, Arrondi(x1), Arrondi(y1), Arrondi(x2), Arrondi(y2));

  const std::string t = common::LimiteTexte(texte);
  const StyledTextExtent e = MesureTexteStyle(t);
  // With x1 = 10, x2 = 110, cells of 8 pixels and a widest line of 5, the margin is (100 - 40) / 2
  // = 30 and the text starts at 40. The block is centred as a whole: shorter lines begin at the
  // same left edge. A text wider than the box gives a negative margin and starts to its left.
  const int tx = Arrondi(x1) + Arrondi((x2 - x1) - LARG() * e.widest) / 2;
  int ty = Arrondi(y1) + Arrondi((y2 - y1) - HAUT() * e.lines) / 2;
  // An underlined text sits one pixel higher, unless that would take it to the top.
  if (e.underlined && ty > 1) --ty;

  platform::SetBkMode(dc, platform::TRANSPARENT);
  EMESSGSTYLE(dc, t, tx, ty, couleurTexte, type);

  // The pen and brush are replaced before the deletion, because GDI does not delete a brush still
  // selected in a context.
  platform::SelectObject(dc, platform::GetStockObject(platform::BLACK_PEN));
  platform::SetBkMode(dc, modeAvant);
  platform::SetBkColor(dc, fondAvant);
  platform::SelectObject(dc, brosseAvant);
  platform::DeleteObject(creee);
}

void ENCADRECHAINE(platform::Hdc dc, std::string_view texte, double colonne, double ligne,
                   std::uint8_t couleur) {
  // Cut once here, so the frame's length is taken from the same text that is drawn.
  const std::string t = common::LimiteTexte(texte);
  EMESS(dc, t, colonne, ligne);
  // The frame counts the stored characters, "~" marks included.
  const double longueur = static_cast<double>(t.size());
  DESSINERECTANGLE(dc, (colonne - 0.5) * LARG(), (ligne - 0.5) * HAUT(),
                   (colonne + longueur + 0.5) * LARG(), (ligne + 1.5) * HAUT(), 1, couleur);
}

}  // namespace scribano

/*
 * Holds the library's single text state: current font, cell size, one saved font, text colour and
 * brush. The setters change only this description and touch no device context, so a font must
 * still be selected elsewhere before it affects drawing. A size is an index into the tables here
 * and sets both the font's dimensions and the grid cell that LARG and HAUT report.
 */
#include "text_state.h"

#include "scribano/scribano.h"

namespace scribano {
namespace {

// The first two fields describe the font, the last two the grid on which characters are placed.
// They may differ: size 4 has a font width of 16 but cells of 26 pixels.
struct SizeRow {
  std::int16_t height;
  std::int16_t width;
  std::uint8_t cellWidth;
  std::uint8_t lineHeight;
};

constexpr std::array<SizeRow, kTailleMax + 1> kTailles = {{
    {16, 0, 8, 15},
    {14, 7, 7, 10},
    {20, 8, 8, 18},
    {20, 14, 14, 18},
    {55, 16, 26, 45},
}};

struct FontSize {
  std::int16_t height;
  std::int16_t width;
};

// The Symbol face is drawn a little larger than the text face of the same size.
constexpr std::array<FontSize, kTailleMax + 1> kTaillesSymbole = {{
    {17, 0},
    {15, 9},
    {20, 12},
    {20, 16},
    {55, 16},
}};

// The state at library start; constant so that it holds before any start-up code runs.
constexpr TTextState EtatDeDemarrage() {
  TTextState e;
  e.brosse = BrushDescription{kBrosseCreuse, 0, 0};
  AppliqueStyleNormal(e.police);
  e.police.height = kTailles[0].height;
  e.police.width = kTailles[0].width;
  // The saved slot starts as a copy, so RECUPEREFONT called before any SAUVEFONT gives the
  // start-up font.
  e.policeSauvee = e.police;
  e.largeurCellule = e.largeurSauvee = kTailles[0].cellWidth;
  e.hauteurLigne = e.hauteurSauvee = kTailles[0].lineHeight;
  e.taille = e.tailleSauvee = 0;
  e.couleurTexte = 0;
  return e;
}

constinit TTextState gEtat = EtatDeDemarrage();

}  // namespace

// Gives the live state and not a copy, so what a caller writes through it is seen by the whole
// library.
TTextState& EtatTexte() { return gEtat; }

void InitialisePoliceEtCouleur() { gEtat = EtatDeDemarrage(); }
std::uint8_t LARG() { return gEtat.largeurCellule; }
std::uint8_t HAUT() { return gEtat.hauteurLigne; }
std::uint8_t COULEURTEXTE() { return gEtat.couleurTexte; }
// The context is ignored; the answer is the colour recorded in the state.
std::uint8_t GETTEXTECOUL(platform::Hdc) { return gEtat.couleurTexte; }

// There is one slot, so a second save overwrites the first and calls cannot be nested. Colour and
// brush are not saved.
void SAUVEFONT() {
  gEtat.policeSauvee = gEtat.police;
  gEtat.largeurSauvee = gEtat.largeurCellule;
  gEtat.hauteurSauvee = gEtat.hauteurLigne;
  gEtat.tailleSauvee = gEtat.taille;
}

void RECUPEREFONT() {
  gEtat.police = gEtat.policeSauvee;
  gEtat.largeurCellule = gEtat.largeurSauvee;
  gEtat.hauteurLigne = gEtat.hauteurSauvee;
  gEtat.taille = gEtat.tailleSauvee;
}

void SETFONTTAILLE(std::uint8_t taille) {
  TTextState& e = gEtat;
  e.police.SetFace("Courier New");
  // An unknown size still gets the Courier New face set above, but keeps the former dimensions,
  // cell and size number.
  if (taille > kTailleMax) return;
  const SizeRow& row = kTailles[taille];
  e.police.height = row.height;
  e.police.width = row.width;
  e.largeurCellule = row.cellWidth;
  e.hauteurLigne = row.lineHeight;
  e.taille = taille;
  // The variable pitch stays until the next style reset, even at a later Courier size.
  if (taille == 4) {
    e.police.SetFace("Arial");
    e.police.pitchAndFamily = kPasVariable;
  }
}

void SETFONTTAILLEETTYPE(std::uint8_t taille, std::uint8_t type) {
  FontDescription& p = gEtat.police;
  // Symbol skips the reset, so attributes such as italic survive and GETFONTTYPE still reports the
  // type of the surrounding text.
  if (type != kTypeSymbole) AppliqueStyleNormal(p);
  // Must come before the Symbol case, as it sets a text face. It also sets the cell from the text
  // table, so Symbol characters stay on the text's grid although their font is larger.
  SETFONTTAILLE(taille);
  switch (type) {
    case kTypeItalique: p.italic = 1; break;
    case kTypeGras: p.weight = kPoidsGras; break;
    case kTypeGrasItalique: p.italic = 1; p.weight = kPoidsGras; break;
    case kTypeSouligne: p.underline = 1; break;
    case kTypeItaliqueSouligne: p.italic = 1; p.underline = 1; break;
    case kTypeGrasSouligne: p.weight = kPoidsGras; p.underline = 1; break;
    case kTypeBarre: p.strikeOut = 1; break;
    case kTypeSymbole: {
      p.SetFace("Symbol");
      p.pitchAndFamily = kPasVariable;
      // An unknown size keeps the height and width it found.
      if (taille <= kTailleMax) {
        p.height = kTaillesSymbole[taille].height;
        p.width = kTaillesSymbole[taille].width;
      }
      break;
    }
    default: break;
  }
}

void SETFONTTYPE(std::uint8_t type) { SETFONTTAILLEETTYPE(GETFONTTAILLE(), type); }

std::uint8_t GETFONTTAILLE() { return gEtat.taille; }

// The type is deduced from the font's attributes, not stored. Pairs are tested before single
// attributes, otherwise bold italic would be reported as italic. Symbol is never returned.
std::uint8_t GETFONTTYPE() {
  const FontDescription& p = gEtat.police;
  const bool italic = p.italic != 0;
  const bool bold = p.weight == kPoidsGras;
  const bool underline = p.underline != 0;
  if (italic && bold) return kTypeGrasItalique;
  if (italic && underline) return kTypeItaliqueSouligne;
  if (bold && underline) return kTypeGrasSouligne;
  if (italic) return kTypeItalique;
  if (bold) return kTypeGras;
  if (underline) return kTypeSouligne;
  if (p.strikeOut != 0) return kTypeBarre;
  return kTypeNormal;
}

}  // namespace scribano

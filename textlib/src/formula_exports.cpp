// Drawing of mixed texts: styled text with formulas between backslashes, on one or several
// lines, alone, framed or on a pane.
#include <string_view>

#include "drawing_helpers.h"
#include "formula_drawing.h"
#include "formula_measure.h"
#include "platform/gdi.h"
#include "scribano/scribano.h"

namespace scribano {
namespace {

// Cuts the line at the formula marks and draws plain and formula parts in turn, s holding what is
// left and decalage the cells already used. For "x=" followed by a marked "a", the plain part
// advances by 2, then the formula by its measured width.
void DessineLigneMixte(platform::Hdc dc, std::string_view ligne, Reel6 colonne, Reel6 rangee,
                       std::uint8_t taille, std::uint8_t type, std::uint8_t couleur) {
  const int modeAvant = platform::SetBkMode(dc, platform::TRANSPARENT);
  // Read once on entry, so each plain part has the same colour, whatever colour the formulas use.
  const std::uint8_t c = GETTEXTECOUL(dc);
  Reel6 decalage = 0;
  std::string_view s = ligne;
  while (!s.empty()) {
    const std::size_t p = s.find(kMarqueFormule);
    if (p == std::string_view::npos) {
      EMESSSTYLE(dc, s, colonne + decalage, rangee, c, GETFONTTYPE());
      platform::MoveTo(dc, Arrondi((colonne + decalage + static_cast<Reel6>(s.size())) * LARG()),
                       Arrondi(rangee * HAUT()));
      break;
    }
    EMESSSTYLE(dc, s.substr(0, p), colonne + decalage, rangee, c, GETFONTTYPE());
    s.remove_prefix(p + 1);
    // Plain text counts one cell per byte. p is used after the prefix is gone, but it still holds
    // the length of the part just drawn.
    decalage += static_cast<Reel6>(p);
    const std::size_t q = s.find(kMarqueFormule);
    // Without a closing backslash the opening one is dropped and the rest is plain text.
    if (q == std::string_view::npos) continue;
    DessineFormule(dc, s.substr(0, q), colonne, rangee, taille, type, couleur, c, decalage);
    s.remove_prefix(q + 1);
  }
  platform::SetBkMode(dc, modeAvant);
}

// The stock font, pen and brush into the context; with `supprime`, the objects they replace
// are deleted.
void SelectionneObjetsDeBase(platform::Hdc dc, bool supprime) {
  // Each object replaces the one of its own kind. Pass supprime when the replaced objects were
  // made by the library; the caller's own must not be deleted here.
  for (int stock : {platform::SYSTEM_FONT, platform::BLACK_PEN, platform::WHITE_BRUSH}) {
    const platform::Hgdiobj remplace = platform::SelectObject(dc, platform::GetStockObject(stock));
    if (supprime) platform::DeleteObject(remplace);
  }
}

// The rectangle half a cell around the measured text.
struct Cadre {
  Reel6 x1, y1, x2, y2;
};

Cadre CadreAutour(std::string_view texte, Reel6 colonne, Reel6 rangee) {
  std::int16_t haut = 0, bas = 0, largeur = 0;
  std::uint8_t ok = 0;
  ENCOMBREMENTEXPG(texte, haut, bas, largeur, ok);
  const Reel6 l = LARG(), h = HAUT();
  // The measured extents are already in pixels and are added unscaled. With cells of 8 pixels,
  // column 2 and a width of 40, the frame runs from 12 to 60.
  return {(colonne - 0.5) * l, (rangee - 0.5) * h + haut, (colonne + 0.5) * l + largeur,
          (rangee + 0.5) * h + bas};
}

enum class Forme { Carre, Arrondi };

void DessineContour(platform::Hdc dc, const Cadre& r, std::uint8_t couleur, Forme forme) {
  if (forme == Forme::Arrondi) DESSINEROUNDRECTANGLE(dc, r.x1, r.y1, r.x2, r.y2, 1, couleur);
  else DESSINERECTANGLE(dc, r.x1, r.y1, r.x2, r.y2, 1, couleur);
}

void DessineFond(platform::Hdc dc, const Cadre& r, std::uint8_t couleur, Forme forme) {
  if (forme == Forme::Arrondi) DESSINEROUNDPAVE(dc, r.x1, r.y1, r.x2, r.y2, couleur);
  else DESSINEPAVE(dc, r.x1, r.y1, r.x2, r.y2, couleur);
}

void Encadre(platform::Hdc dc, std::string_view texte, Reel6 colonne, Reel6 rangee,
             std::uint8_t couleur, Forme forme) {
  // Measured before anything is drawn. The hollow brush leaves the inside of the frame unfilled,
  // and the previous brush is put back once the text is drawn.
  const Cadre r = CadreAutour(texte, colonne, rangee);
  const platform::Hgdiobj brosse =
      platform::SelectObject(dc, platform::GetStockObject(platform::HOLLOW_BRUSH));
  DessineContour(dc, r, couleur, forme);
  EXPFORM(dc, texte, colonne, rangee);
  platform::DeleteObject(platform::SelectObject(dc, brosse));
}

void SurPave(platform::Hdc dc, std::string_view texte, Reel6 colonne, Reel6 rangee,
             std::uint8_t couleur, Forme forme) {
  const Cadre r = CadreAutour(texte, colonne, rangee);
  // The pane must come first, or it would cover the text. The transparent mode then keeps the
  // text's background from hiding the pane.
  DessineFond(dc, r, couleur, forme);
  const int modeAvant = platform::SetBkMode(dc, platform::TRANSPARENT);
  EXPFORM(dc, texte, colonne, rangee);
  platform::SetBkMode(dc, modeAvant);
}

void EncadreSurPave(platform::Hdc dc, std::string_view texte, Reel6 colonne, Reel6 rangee,
                    std::uint8_t couleurCadre, std::uint8_t couleurFond, Forme forme) {
  const Cadre r = CadreAutour(texte, colonne, rangee);
  DessineFond(dc, r, couleurFond, forme);
  const int modeAvant = platform::SetBkMode(dc, platform::TRANSPARENT);
  EXPFORM(dc, texte, colonne, rangee);
  // The outline comes last, over the pane and the text, so the hollow brush has to be selected by
  // then for the text to stay visible inside it.
  const platform::Hgdiobj brosse =
      platform::SelectObject(dc, platform::GetStockObject(platform::HOLLOW_BRUSH));
  DessineContour(dc, r, couleurCadre, forme);
  platform::DeleteObject(platform::SelectObject(dc, brosse));
  platform::SetBkMode(dc, modeAvant);
}

}  // namespace

// Draws one line after another, each placed by its measured height. The first one stays at ligne
// whatever its height, and the others are pushed down from it.
void EXPFORMTAILLETYPCOL(platform::Hdc dc, std::string_view texte, double colonne, double ligne,
                         std::uint8_t taille, std::uint8_t type, std::uint8_t couleur) {
  texte = texte.substr(0, kLongueurTexteMixte);
  std::size_t fin = texte.find(kFinDeLigne);
  if (fin == std::string_view::npos) {
    DessineLigneMixte(dc, texte, colonne, ligne, taille, type, couleur);
    return;
  }
  double haut = 0, bas = 0, largeur = 0;
  std::uint8_t ok = 0;
  std::string_view premiere = texte.substr(0, fin);
  ENCOMBREMENTEXP(premiere, haut, bas, largeur, ok);
  DessineLigneMixte(dc, premiere, colonne, ligne, taille, type, couleur);
  double r = ligne + bas;
  std::string_view reste = texte.substr(fin + 1);
  for (;;) {
    fin = reste.find(kFinDeLigne);
    // When no break is left, fin is npos and substr takes the whole rest, so the last line goes
    // through the same steps before the loop stops.
    const std::string_view suivante = reste.substr(0, fin);
    ENCOMBREMENTEXP(suivante, haut, bas, largeur, ok);
    // haut is the top of the line relative to its own row, so taking off a negative value moves
    // down. From row 5 with a first bas of 1, a second line with haut -0.5 and bas 1 is drawn at
    // 6.5 and leaves r at 7.5.
    r -= haut;
    DessineLigneMixte(dc, suivante, colonne, r, taille, type, couleur);
    r += bas;
    if (fin == std::string_view::npos) break;
    reste = reste.substr(fin + 1);
  }
}

// Formulas are drawn in size 0; the plain parts keep the type and colour in force.
void EXPFORMTYPCOL(platform::Hdc dc, std::string_view texte, double colonne, double ligne,
                   std::uint8_t type, std::uint8_t couleur) {
  EXPFORMTAILLETYPCOL(dc, texte, colonne, ligne, 0, type, couleur);
}

void EXPFORMSTYLE(platform::Hdc dc, std::string_view texte, double colonne, double ligne,
                  std::uint8_t type) {
  EXPFORMTYPCOL(dc, texte, colonne, ligne, type, GETTEXTECOUL(dc));
}

// Formulas take type 0 and the current text colour.
void EXPFORM(platform::Hdc dc, std::string_view texte, double colonne, double ligne) {
  EXPFORMTYPCOL(dc, texte, colonne, ligne, 0, GETTEXTECOUL(dc));
}

void EXPFORMCOLEXPCOLTXTTYPEXPTYPTXT(platform::Hdc dc, std::string_view texte, double colonne,
                                     double ligne, std::uint8_t couleurFormule,
                                     std::uint8_t couleurTexte, std::uint8_t typeFormule,
                                     std::uint8_t typeTexte) {
  // SaveDC returns 0 when it fails. The stock objects and the restoration are then skipped
  // together, as there would be nothing to go back to.
  const int sauvegarde = platform::SaveDC(dc);
  // The saved state keeps the caller's objects: stock objects take their place while the
  // library draws, so that what the drawing deletes is only what it made.
  if (sauvegarde > 0) SelectionneObjetsDeBase(dc, false);
  // Text type and colour are set before the drawing because DessineLigneMixte reads them for the
  // plain parts, while the formula's own are passed as arguments.
  SELECTFONTTAILLEETTYPE(dc, 0, typeTexte);
  SETTEXTECOUL(dc, couleurTexte);
  EXPFORMTYPCOL(dc, texte, colonne, ligne, typeFormule, couleurFormule);
  // The library keeps size 0, the text type and the text colour.
  if (sauvegarde > 0) {
    // Deletes the library's objects while their handles can still be had; RestoreDC then selects
    // the caller's again.
    SelectionneObjetsDeBase(dc, true);
    platform::RestoreDC(dc, sauvegarde);
  }
}

// The colour is that of the frame; the text goes through EXPFORM and keeps the current colour.
void EXPFORMCADRE(platform::Hdc dc, std::string_view texte, double colonne, double ligne,
                  std::uint8_t couleur) {
  Encadre(dc, texte, colonne, ligne, couleur, Forme::Carre);
}

// The colour fills the pane and does not touch the text.
void EXPFORMPAVE(platform::Hdc dc, std::string_view texte, double colonne, double ligne,
                 std::uint8_t couleur) {
  SurPave(dc, texte, colonne, ligne, couleur, Forme::Carre);
}

void EXPFORMCADREPAVE(platform::Hdc dc, std::string_view texte, double colonne, double ligne,
                      std::uint8_t couleurCadre, std::uint8_t couleurFond) {
  EncadreSurPave(dc, texte, colonne, ligne, couleurCadre, couleurFond, Forme::Carre);
}

void EXPFORMROUNDCADRE(platform::Hdc dc, std::string_view texte, double colonne, double ligne,
                       std::uint8_t couleur) {
  Encadre(dc, texte, colonne, ligne, couleur, Forme::Arrondi);
}

void EXPFORMROUNDPAVE(platform::Hdc dc, std::string_view texte, double colonne, double ligne,
                      std::uint8_t couleur) {
  SurPave(dc, texte, colonne, ligne, couleur, Forme::Arrondi);
}

// Shares its measuring and drawing order with EXPFORMCADREPAVE; the shape alone differs, for the
// pane and the outline alike.
void EXPFORMROUNDCADREPAVE(platform::Hdc dc, std::string_view texte, double colonne,
                           double ligne, std::uint8_t couleurCadre, std::uint8_t couleurFond) {
  EncadreSurPave(dc, texte, colonne, ligne, couleurCadre, couleurFond, Forme::Arrondi);
}

}  // namespace scribano

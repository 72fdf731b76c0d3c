/*
 * Measures, places and writes the labels of points. PlaceNomPoint gets a size from TailleNomPoint
 * and stores the label's top left corner in the drawable; the two painting entry points convert
 * coordinates while print scaling is active, test the clip and hand over to EcritNom. Plain names
 * are measured and written in the text library's current cell, so both steps need the same cell.
 */
#include "draw/point_names.h"

#include "compute/numeric_helpers.h"
#include "draw/drawing_rectangles.h"
#include "draw/drawing_state.h"
#include "record/object_entries.h"
#include "scribano/scribano.h"

namespace trigonel {

namespace {

constexpr std::size_t kNomMax = 10;
constexpr std::size_t kTexteMax = 80;

bool EstPrime(char c) { return c == '"' || c == '\''; }

// The cells of font sizes 4 (26 by 45) and 3 (14 by 18) against the start-up cell (8 by 15).
std::int32_t Agrandit(std::int32_t v, Reel6 grand, Reel6 depart) { return static_cast<std::int32_t>(Round(v * grand / depart)); }

}  // namespace

// With a cell of 8 by 15, A gives 8 by 15, A1 gives 16 by 22, A' gives 16 by 15, and A'1 gives 16
// by 22 because its index starts under the prime.
void RectangleNomPoint(std::string_view nom, std::int16_t& largeur, std::int16_t& hauteur) {
  nom = nom.substr(0, kNomMax);
  const std::size_t n = nom.size();
  const int cellule = scribano::LARG();
  const int ligne = scribano::HAUT();
  int w = static_cast<int>(n) * cellule;
  int h = ligne;
  const bool prime = n >= 2 && EstPrime(nom[1]);
  if (n > 2 && prime) w -= cellule;
  if ((n == 2 && !prime) || n > 2) h += ligne / 2;
  largeur = static_cast<std::int16_t>(w);
  hauteur = static_cast<std::int16_t>(h);
}

void EcritNom(platform::Hdc dc, std::int32_t x, std::int32_t y, std::string_view texte, bool remplace, bool gros) {
  texte = texte.substr(0, kTexteMax);
  const Reel6 cellule = scribano::LARG();
  const Reel6 ligne = scribano::HAUT();
  if (remplace) {
    if (EtatDessin().grosTexte != 0)
      scribano::EXPFORMTAILLETYPCOL(dc, texte, x / cellule, y / ligne, gros ? kTailleGrandTexte : kTailleMoyenTexte,
                                    kTypeGrosTexte, scribano::COULEURTEXTE());
    else
      scribano::EXPFORM(dc, texte, x / cellule, y / ligne);
    return;
  }
  const std::size_t k = texte.size() > 1 && EstPrime(texte[1]) ? 2 : 1;
  scribano::EMESSG(dc, texte.substr(0, k), x, y);
  if (texte.size() > k) scribano::EMESSG(dc, texte.substr(k), x + cellule, y + ligne / 2);
}

void EcritNomPoint(platform::Hdc dc, std::int16_t xNom, std::int16_t yNom, std::string_view texte, bool remplace,
                   bool gros) {
  if (EtatDessin().echelleImpressionActive != 0) ConvertitPointImpression(xNom, yNom);
  if (EstHorsCadreDessin(xNom, yNom)) return;
  EcritNom(dc, xNom, yNom, texte, remplace, gros);
}

void EcritNomPointImpression(platform::Hdc dc, std::int16_t x, std::int16_t y, std::int16_t xNom, std::int16_t yNom,
                             std::string_view texte, bool remplace, bool gros) {
  // The offset is taken before the point is scaled, so a label 4 pixels right of its point stays 4
  // pixels right of the scaled one. The clip test then concerns the point, not the label's corner.
  const std::int32_t dx = std::int32_t{xNom} - x;
  const std::int32_t dy = std::int32_t{yNom} - y;
  if (EtatDessin().echelleImpressionActive != 0) ConvertitPointImpression(x, y);
  if (EstHorsCadreDessin(x, y)) return;
  EcritNom(dc, ArronditBorne(x + dx), ArronditBorne(y + dy), texte, remplace, gros);
}

void TailleNomPoint(const TFigure& figure, const TDessinPoint& point, std::int32_t& w, std::int32_t& h) {
  if (point.texteRemplace == 0) {
    std::int16_t largeur = 0, hauteur = 0;
    RectangleNomPoint(point.texte.texte(), largeur, hauteur);
    w = largeur;
    h = hauteur;
    return;
  }
  std::int16_t haut = 0, bas = 0, largeur = 0;
  std::uint8_t ok = 0;
  scribano::ENCOMBREMENTEXPG(point.texte.texte(), haut, bas, largeur, ok);
  w = largeur;
  h = bas;
  if (figure.grosCaracteres != 0) {
    // A label of 16 by 15 grows to 52 by 45 for a numbered style and to 28 by 18 otherwise.
    const bool grand = EstNumerote(point.style);
    w = Agrandit(w, grand ? 26 : 14, 8);
    h = Agrandit(h, grand ? 45 : 18, 15);
  }
}

void PlaceNomPoint(const TFigure& figure, TDessinPoint& point) {
  std::int32_t w = 0;
  std::int32_t h = 0;
  TailleNomPoint(figure, point, w, h);

  const std::int32_t x0 = point.x;
  const std::int32_t y0 = point.y;
  const TStyleWord& s = point.style;
  std::int32_t x = 0;
  std::int32_t y = 0;
  // Above wins over below, and left over right, when both bits are set. The gap is 2 pixels on
  // each axis for a diagonal place and 4 for a straight one: a 16 by 22 label above (100, 100)
  // starts at (92, 74), above left at (82, 76).
  if (EstNomAuDessus(s)) {
    y = y0 - h - 2;
    if (EstNomAGauche(s)) x = x0 - w - 2;
    else if (EstNomADroite(s)) x = x0 + 2;
    else {
      x = x0 - w / 2;
      y = y0 - h - 4;
    }
  } else if (EstNomAuDessous(s)) {
    y = y0 + 2;
    if (EstNomAGauche(s)) x = x0 - w - 2;
    else if (EstNomADroite(s)) x = x0 + 2;
    else {
      x = x0 - w / 2;
      y = y0 + 4;
    }
  } else if (EstNomAGauche(s)) {
    x = x0 - w - 4;
    y = y0 - h / 2;
  } else if (EstNomADroite(s)) {
    x = x0 + 4;
    y = y0 - h / 2;
  } else {
    // In a window 800 wide, x0 = 500 gives 502, and x0 = 300 with a label 16 wide gives 282; the
    // exact middle counts as left.
    x = x0 > figure.largeurLogique / 2 ? x0 + 2 : x0 - w - 2;
    y = y0 > figure.hauteurLogique / 2 ? y0 + 2 : y0 - h - 2;
  }
  point.xNom = ArronditBorne(x);
  point.yNom = ArronditBorne(y);
}

}  // namespace trigonel

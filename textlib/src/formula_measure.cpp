/*
 * Measures text that may contain formulas and reports its extent in pixels or in character cells.
 * Each formula is parsed into a temporary tree, sized by MesureTailles and scaled by LARG() and
 * HAUT(). Lines put plain text and formulas side by side on a common row, and texts of several
 * lines are stacked. The public functions clamp the results to 16 bits, and the variants returning
 * double divide those rounded pixels back into cells.
 */
#include "formula_measure.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "expression_source.h"
#include "formula_layout.h"
#include "scribano/scribano.h"

namespace scribano {
namespace {

// Halves away from zero.
double Arrondi(double v) { return std::round(v); }

std::int16_t EnPixels16(double v) {
  // NaN passes through clamp unchanged and has no defined lround result, so it is caught first.
  // Clamping must precede the cast: 40000 becomes 32767.
  if (std::isnan(v)) return 0;
  return static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
}

std::string_view Coupe(std::string_view texte) { return texte.substr(0, kLongueurTexteMixte); }

struct MesureFormule {
  double haut = 0;
  double bas = 0;
  double largeur = 0;
  bool ok = false;
};

MesureFormule MesureUneFormule(std::string_view texte) {
  MesureFormule m;
  auto contexte = std::make_unique<TCalcContext>();
  contexte->texte = Coupe(texte);
  ARBREDECALCULEXT(*contexte);
  m.ok = contexte->erreur == 0 && contexte->racine != nullptr;
  const double l = LARG(), h = HAUT();
  // With cells of 8 by 16 pixels, a/b is 2 cells wide, so 16 pixels, and runs from -9.6 to 26.4,
  // rounded to -10 and 26.
  if (m.ok) {
    MesureTailles(*contexte);
    const TCalcNode& r = *contexte->racine;
    m.haut = Arrondi(h * r.hauteurHaut);
    m.largeur = Arrondi(l * r.largeur);
    m.bas = Arrondi(h * r.hauteurBas);
  } else {
    m.haut = 0;
    // Text that gives no tree is sized as one row of raw characters, so callers still get a usable
    // extent.
    m.largeur = l * static_cast<double>(contexte->texte.size());
    m.bas = h;
  }
  // Comes last because r points into the tree owned by the context.
  LIBEREEXT(std::move(contexte));
  return m;
}

EtendueTexte MesureTexteMixte(std::string_view texte, bool& ok) {
  texte = Coupe(texte);
  ok = true;
  std::size_t fin = texte.find(kFinDeLigne);
  if (fin == std::string_view::npos) return MesureLigneMixte(texte, ok);
  EtendueTexte e = MesureLigneMixte(texte.substr(0, fin), ok);
  std::string_view reste = texte.substr(fin + 1);
  for (;;) {
    fin = reste.find(kFinDeLigne);
    const EtendueTexte ligne = MesureLigneMixte(reste.substr(0, fin), ok);
    e.largeur = Arrondi(std::max(e.largeur, ligne.largeur));
    // The first line keeps its top, and later ones add their full height: 0 to 16 followed by -10
    // to 26 gives a bottom of 16 + 36 = 52.
    e.bas = e.bas + (ligne.bas - ligne.haut);
    if (fin == std::string_view::npos) break;
    reste = reste.substr(fin + 1);
  }
  return e;
}

}  // namespace

EtendueTexte MesureLigneMixte(std::string_view ligne, bool& ok) {
  EtendueTexte e;
  if (ligne.empty()) return e;
  const double l = LARG();
  // A line with any content is at least one row high, even if its formulas are lower.
  e.bas = HAUT();
  std::string_view reste = ligne;
  while (!reste.empty()) {
    const std::size_t ouvre = reste.find(kMarqueFormule);
    if (ouvre == std::string_view::npos) {
      e.largeur += l * LongueurAffichee(reste);
      break;
    }
    // Text before a formula counts as stored, marks included.
    e.largeur += l * static_cast<double>(ouvre);
    reste = reste.substr(ouvre + 1);
    const std::size_t ferme = reste.find(kMarqueFormule);
    // The unmatched mark itself is not counted.
    if (ferme == std::string_view::npos) continue;  // the rest is plain text
    const MesureFormule f = MesureUneFormule(reste.substr(0, ferme));
    ok = f.ok;
    // Formulas share the row of the text, so the line takes the highest top and the lowest bottom.
    e.haut = Arrondi(std::min(e.haut, f.haut));
    e.bas = Arrondi(std::max(e.bas, f.bas));
    e.largeur = Arrondi(e.largeur + f.largeur);
    reste = reste.substr(ferme + 1);
  }
  return e;
}

void ENCOMBREMENTG(std::string_view texte, std::int16_t& haut, std::int16_t& bas,
                   std::int16_t& largeur, std::uint8_t& ok) {
  const MesureFormule m = MesureUneFormule(texte);
  haut = EnPixels16(m.haut);
  bas = EnPixels16(m.bas);
  largeur = EnPixels16(m.largeur);
  ok = m.ok ? 1 : 0;
}

void ENCOMBREMENT(std::string_view texte, double& haut, double& bas, double& largeur,
                  std::uint8_t& ok) {
  std::int16_t h = 0, b = 0, w = 0;
  ENCOMBREMENTG(texte, h, b, w, ok);
  // The values went through whole pixels: a top of -0.6 with 16-pixel rows comes back as -10 / 16
  // = -0.625.
  haut = static_cast<double>(h) / HAUT();
  bas = static_cast<double>(b) / HAUT();
  largeur = static_cast<double>(w) / LARG();
}

void ENCOMBREMENTEXPG(std::string_view texte, std::int16_t& haut, std::int16_t& bas,
                      std::int16_t& largeur, std::uint8_t& ok) {
  bool fini = true;
  const EtendueTexte e = MesureTexteMixte(texte, fini);
  haut = EnPixels16(e.haut);
  bas = EnPixels16(e.bas);
  largeur = EnPixels16(e.largeur);
  ok = fini ? 1 : 0;
}

void ENCOMBREMENTEXP(std::string_view texte, double& haut, double& bas, double& largeur,
                     std::uint8_t& ok) {
  std::int16_t h = 0, b = 0, w = 0;
  ENCOMBREMENTEXPG(texte, h, b, w, ok);
  haut = static_cast<double>(h) / HAUT();
  bas = static_cast<double>(b) / HAUT();
  largeur = static_cast<double>(w) / LARG();
}

}  // namespace scribano

/*
 * Turns positions given in columns and lines into pixels and draws a formula's pieces: brackets,
 * integral, sum and product signs, accents, operators and names. Low-level strokes take pixel
 * coordinates, while the node-level functions read the current node, its column offset and its
 * main line from the shared TTraceNoeud, then choose between a stroked glyph and an ordinary
 * character by the node's height. Text goes through EcritTexte to EMESSG, so "~" pairs become
 * Symbol characters. Segments and text placement share a pen position kept in TTraceNoeud;
 * polylines and arcs leave it untouched.
 */
#include "formula_primitives.h"

#include <algorithm>
#include <array>
#include <string>

#include "drawing_helpers.h"
#include "formula_layout.h"
#include "platform/gdi.h"
#include "scribano/scribano.h"

namespace scribano {
namespace {

constexpr std::size_t kLongueurNomDessine = 10;

// Both read the live font state at each call, so geometry computed before a change of size does
// not match text drawn after it.
Reel6 L() { return LARG(); }
Reel6 H() { return HAUT(); }

struct Decalage {
  Reel6 dx;
  Reel6 dy;
};

// A polyline through offsets from (x, y), each point rounded as it reaches the platform.
template <std::size_t N>
void Polyligne(TTraceNoeud& t, Reel6 x, Reel6 y, const std::array<Decalage, N>& points) {
  std::array<platform::Point, N> p{};
  for (std::size_t k = 0; k < N; ++k) p[k] = {Arrondi(x + points[k].dx), Arrondi(y + points[k].dy)};
  platform::Polyline(t.contexte, p.data(), static_cast<int>(N));
}

// Returns a borrowed pointer that the tree still owns. Neither the index nor the child is checked,
// so callers must know that the node has that child.
const TCalcNode* Fils(const TCalcNode* n, int k) { return n->fils[static_cast<std::size_t>(k)].get(); }

// Counted in lines, not pixels; vertical coordinates grow downwards, so the bottom is the larger
// value.
Reel6 Hauteur(const TCalcNode* n) { return n->hauteurBas - n->hauteurHaut; }

bool EstPrime(char c) { return c == '\'' || c == '"'; }

// Steps 3 and 4 of a variable's name: the first character (or Symbol pair), then a prime in
// the next cell and the rest as an index half a line lower.
void DessineNomIndice(TTraceNoeud& t, std::string_view nom, Reel6 x, Reel6 y) {
  // The name "x'12" gives "x" in the first cell, the prime in the second, and "12" in that same
  // second cell half a line lower, so the index sits under the prime. An empty name draws nothing.
  if (nom.empty()) return;
  if (nom[0] != '~') {
    EcritTexte(t, nom.substr(0, 1), x, y);
  } else {
    EcritTexte(t, nom.substr(0, 2), x, y);
    // Only one character goes here, so a Symbol pair then counts as one like a plain letter: "~ab"
    // becomes "ab", and the common removal below leaves the index "b".
    nom.remove_prefix(1);
  }
  if (nom.size() <= 1) return;
  nom.remove_prefix(1);
  x += L();
  if (EstPrime(nom[0])) {
    EcritTexte(t, nom.substr(0, 1), x, y);
    nom.remove_prefix(1);
  }
  EcritTexte(t, nom, x, y + 0.5 * H());
}

// The size of a node's sum or product sign, and where it starts.
struct PlaceSigne {
  // Pixels: the top-left corner and the height. The width is not stored because both signs are two
  // cells wide.
  Reel6 x, y, h;
};

PlaceSigne PlaceGrandOperateur(const TTraceNoeud& t) {
  const TCalcNode* n = t.noeud;
  const TCalcNode* bas = Fils(n, 0);
  const TCalcNode* haut = Fils(n, 1);
  // Half the width of the wider bound, at least one column. The sign spans two columns, so
  // starting it at m - 1 centres it: with a bound 6 columns wide, m is 3 and the sign covers
  // columns 2 to 4, counted from the node's own start.
  const Reel6 m = std::max(std::max(bas->largeur, haut->largeur) / 2, 1.0);
  PlaceSigne s;
  s.x = (n->x + t.decalage + t.parenthese + m - 1) * L();
  const Reel6 total = n->hauteurBas - n->hauteurHaut;
  // An absent upper bound is still a child node, a variable holding kArgumentVide, so it is
  // recognised by its content and not by a null pointer.
  const bool avecHaut = !(haut->nature == kNatureVariable && haut->variable == kArgumentVide);
  if (avecHaut) {
    s.y = (t.rangee + haut->y + haut->hauteurBas + 0.125) * H();
    // The 0.375 line kept free includes the 0.125 above the sign. With a node 4 lines high and
    // bounds of 1 line each, the sign is 4 - 1 - 1 - 0.375 = 1.625 lines high.
    s.h = (total - Hauteur(bas) - Hauteur(haut) - 0.375) * H();
  } else {
    s.y = t.yLigne + n->hauteurHaut * H();
    s.h = (total - Hauteur(bas) - 0.375) * H();
  }
  return s;
}

// Heights are sums of tenths and twentieths of a line: a margin keeps a node of exactly the
// threshold on the text side.
bool Grand(const TCalcNode* n, Reel6 seuil) { return Hauteur(n) > seuil + 1e-9; }

}  // namespace

// EMESSG selects the library's font again at each call and leaves the system font in the context
// afterwards, so callers need not select a font between two texts. An empty text draws nothing.
void EcritTexte(TTraceNoeud& t, std::string_view texte, Reel6 x, Reel6 y) {
  EMESSG(t.contexte, texte, x, y);
}

// The platform gets rounded pixels, but the state keeps the exact position, so text placed from
// crayonX and crayonY is not rounded twice.
void PlaceCrayon(TTraceNoeud& t, Reel6 x, Reel6 y) {
  platform::MoveTo(t.contexte, Arrondi(x), Arrondi(y));
  t.crayonX = x;
  t.crayonY = y;
}

void TraceVers(TTraceNoeud& t, Reel6 x, Reel6 y) {
  platform::LineTo(t.contexte, Arrondi(x), Arrondi(y));
  t.crayonX = x;
  t.crayonY = y;
}

// Leaves the pen at the second point, from which TraceVers can continue the stroke.
void TraceSegment(TTraceNoeud& t, Reel6 x1, Reel6 y1, Reel6 x2, Reel6 y2) {
  PlaceCrayon(t, x1, y1);
  TraceVers(t, x2, y2);
}

// The column is scaled here, whereas yLigne is already in pixels and must not be multiplied again.
void PlaceColonne(TTraceNoeud& t, Reel6 colonne) {
  PlaceCrayon(t, (colonne + t.decalage) * L(), t.yLigne);
}

void DessineParentheseOuvrante(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 h) {
  const Reel6 l = L();
  Polyligne<6>(t, x, y, {{{0.8 * l, 0}, {0.5 * l, 0.2 * h}, {0.4 * l, 0.4 * h},
                          {0.4 * l, 0.6 * h}, {0.5 * l, 0.8 * h}, {0.8 * l, h}}});
}

void DessineParentheseFermante(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 h) {
  const Reel6 l = L();
  Polyligne<6>(t, x, y, {{{0.2 * l, 0}, {0.5 * l, 0.2 * h}, {0.6 * l, 0.4 * h},
                          {0.6 * l, 0.6 * h}, {0.5 * l, 0.8 * h}, {0.2 * l, h}}});
}

void DessineSigneIntegrale(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 h) {
  const Reel6 l = L();
  // The hooks' depth is a fraction of the cell width, whatever the height.
  Polyligne<8>(t, x, y, {{{1.2 * l, 0.2 * l}, {l, 0}, {0.8 * l, 0}, {0.6 * l, 0.2 * l},
                          {0.6 * l, h - 0.2 * l}, {0.4 * l, h}, {0.2 * l, h}, {0, h - 0.2 * l}}});
}

// The two end ticks are one pixel long whatever the height; the rest scales with the cell width
// and h.
void DessineSigneSomme(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 h) {
  const Reel6 l = L();
  Polyligne<7>(t, x, y, {{{2 * l, 1}, {2 * l, 0}, {0, 0}, {1.5 * l, h / 2}, {0, h},
                          {2 * l, h}, {2 * l, h - 1}}});
}

void DessineSigneProduit(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 h) {
  const Reel6 l = L();
  TraceSegment(t, x, y, x + 2 * l, y);
  TraceSegment(t, x + 0.5 * l, y, x + 0.5 * l, y + h);
  TraceSegment(t, x + 1.5 * l, y, x + 1.5 * l, y + h);
}

// The barbs start 3 pixels to the left of the tip, 2 above and 2 below, whatever the slope of the
// shaft. The head therefore suits an arrow that points right.
void DessineFleche(TTraceNoeud& t, Reel6 x1, Reel6 y1, Reel6 x2, Reel6 y2) {
  TraceSegment(t, x1, y1, x2, y2);
  TraceSegment(t, x2 - 3, y2 - 2, x2, y2);
  TraceSegment(t, x2 - 3, y2 + 2, x2, y2);
}

void DessineChapeau(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 w) {
  TraceSegment(t, x, y, x + w / 2, y - 0.5 * H());
  TraceSegment(t, x + w, y, x + w / 2, y - 0.5 * H());
}

// The ellipse is one line high and centred on y. GDI's default sweep is counterclockwise, so going
// from the right-hand point to the left-hand one keeps the upper part; swapping the two points
// would draw the lower part instead.
void DessineArc(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 w) {
  platform::Arc(t.contexte, Arrondi(x), Arrondi(y - 0.5 * H()), Arrondi(x + w),
                Arrondi(y + 0.5 * H()), Arrondi(x + w), Arrondi(y - 3), Arrondi(x),
                Arrondi(y - 3));
}

// The arc begins on a ray 5 pixels above y at the right, against 3 at the left, and the two short
// segments form an arrowhead at that right end.
void DessineArcOriente(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 w) {
  platform::Arc(t.contexte, Arrondi(x), Arrondi(y - 0.5 * H()), Arrondi(x + w),
                Arrondi(y + 0.5 * H()), Arrondi(x + w), Arrondi(y - 5), Arrondi(x),
                Arrondi(y - 3));
  TraceSegment(t, x + w - 5, y - 2, x + w, y - 2);
  TraceSegment(t, x + w - 1, y - 7, x + w - 1, y - 2);
}

void DessineLettreA(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 h) {
  const Reel6 l = L();
  TraceSegment(t, x, y + 0.8 * h, x + 0.5 * l, y + 0.2 * h);
  // Continues from the apex where the previous segment left the pen, so no other stroke may come
  // between them.
  TraceVers(t, x + l, y + 0.8 * h);
  TraceSegment(t, x + 0.2 * l, y + 0.6 * h, x + 0.8 * l, y + 0.6 * h);
}

void DessineLettreC(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 h) {
  const Reel6 l = L();
  Polyligne<8>(t, x, y, {{{0.9 * l, 0.3 * h}, {0.8 * l, 0.2 * h}, {0.2 * l, 0.2 * h},
                          {0, 0.4 * h}, {0, 0.6 * h}, {0.2 * l, 0.8 * h}, {0.8 * l, 0.8 * h},
                          {0.9 * l, 0.7 * h}}});
}

// Above 1.2 lines the bracket is stroked over the full height of the node's box; otherwise it is a
// character on the main line. Both branches end with the pen in the next column, ready for the
// content.
void OuvreParenthese(TTraceNoeud& t) {
  const TCalcNode* n = t.noeud;
  if (Grand(n, 1.2)) {
    DessineParentheseOuvrante(t, (n->x + t.decalage) * L(), t.yLigne + n->hauteurHaut * H(),
                              Hauteur(n) * H());
  } else {
    PlaceColonne(t, n->x);
    EcritTexte(t, "(", t.crayonX, t.crayonY);
  }
  PlaceColonne(t, n->x + 1);
}

void FermeParenthese(TTraceNoeud& t) {
  const TCalcNode* n = t.noeud;
  // The bracket takes the last column of the node: a node at column 2 with a width of 5 closes in
  // column 6. The pen stays on that column, unlike after OuvreParenthese.
  const Reel6 colonne = n->x + n->largeur - 1;
  PlaceColonne(t, colonne);
  if (Grand(n, 1.2)) {
    DessineParentheseFermante(t, (colonne + t.decalage) * L(), t.yLigne + n->hauteurHaut * H(),
                              Hauteur(n) * H());
  } else {
    EcritTexte(t, ")", t.crayonX, t.crayonY);
  }
}

// The stroked letter fills only the middle 60% of the box, so just above the 2.1 line threshold it
// is about 1.26 lines high.
void DessineSymboleA(TTraceNoeud& t) {
  const TCalcNode* n = t.noeud;
  if (Grand(n, 2.1)) {
    DessineLettreA(t, (n->x + t.decalage) * L(), t.yLigne + n->hauteurHaut * H(), Hauteur(n) * H());
  } else {
    PlaceColonne(t, n->x);
    EcritTexte(t, "A", t.crayonX, t.crayonY);
  }
  PlaceColonne(t, n->x + 1);
}

void DessineSymboleC(TTraceNoeud& t) {
  const TCalcNode* n = t.noeud;
  if (Grand(n, 2.1)) {
    DessineLettreC(t, (n->x + t.decalage) * L(), t.yLigne + n->hauteurHaut * H(), Hauteur(n) * H());
  } else {
    PlaceColonne(t, n->x);
    EcritTexte(t, "C", t.crayonX, t.crayonY);
  }
  PlaceColonne(t, n->x + 1);
}

void DessineIntegraleNoeud(TTraceNoeud& t) {
  const TCalcNode* n = t.noeud;
  const TCalcNode* bas = Fils(n, 0);
  const TCalcNode* haut = Fils(n, 1);
  // From the top of the upper bound's line to the middle of the lower bound's line; an empty
  // lower bound has no line, and the sign then ends at the bottom of the node's box.
  const Reel6 y = (t.rangee + haut->y) * H();
  const Reel6 fin = std::min((t.rangee + bas->y + 0.5) * H(), t.yLigne + n->hauteurBas * H());
  DessineSigneIntegrale(t, (n->x + t.decalage + t.parenthese) * L(), y, fin - y);
}

void DessineSommeNoeud(TTraceNoeud& t) {
  const PlaceSigne s = PlaceGrandOperateur(t);
  DessineSigneSomme(t, s.x, s.y, s.h);
}

void DessineProduitNoeud(TTraceNoeud& t) {
  const PlaceSigne s = PlaceGrandOperateur(t);
  DessineSigneProduit(t, s.x, s.y, s.h);
}

// The results starting with "~" take two characters but a single cell when drawn, while the words
// take one cell per letter.
std::string_view TexteOperateur(unsigned char operateur) {
  switch (operateur) {
    case kCodeSupEgal: return "~\263";
    case kCodeInfEgal: return "~\243";
    case kCodeEt: return "et";
    case kCodeOu: return "ou";
    case kCodeNon: return "non";
    case kCodeDifferent: return "~\271";
    case kCodeProduitVectoriel: return "~\331";
    default: break;
  }
  // Any other byte stands for itself.
  static const std::array<char, 256> kOctets = [] {
    std::array<char, 256> a{};
    for (std::size_t k = 0; k < a.size(); ++k) a[k] = static_cast<char>(k);
    return a;
  }();
  return std::string_view(&kOctets[operateur], 1);
}

void DessineOperateur(TTraceNoeud& t, unsigned char operateur, Reel6 x, Reel6 y) {
  EcritTexte(t, TexteOperateur(operateur), x, y);
}

// The name is cut to kLongueurNomDessine characters first. Codes below
// kPremiereFonctionUtilisateur are written on one line; from that code on, the name gets the prime
// and index layout of a variable.
void DessineNomFonction(TTraceNoeud& t, std::uint8_t code, Reel6 x, Reel6 y) {
  const std::string_view nom = NomDeFonction(*t.calcul, code).substr(0, kLongueurNomDessine);
  if (code < kPremiereFonctionUtilisateur) EcritTexte(t, nom, x, y);
  else DessineNomIndice(t, nom, x, y);
}

void DessineNomVariable(TTraceNoeud& t, std::string_view nom, Reel6 x, Reel6 y) {
  // Only a name of exactly two letters, in either case, becomes the Symbol character. "pi2" fails
  // the size test and is drawn as "p" with the index "i2".
  if (nom.size() == 2 && (nom[0] == 'p' || nom[0] == 'P') && (nom[1] == 'i' || nom[1] == 'I')) {
    EcritTexte(t, "~p", x, y);
    return;
  }
  if (!nom.empty() && static_cast<unsigned char>(nom[0]) == kCodeGuillemetOuvrant) {
    DessineNomGuillemets(t, nom, x, y);
    return;
  }
  DessineNomIndice(t, nom, x, y);
}

// Drops the first and last characters without looking at them, so the caller must have recognised
// the quotes. A name made of the two quotes alone draws nothing.
void DessineNomGuillemets(TTraceNoeud& t, std::string_view nom, Reel6 x, Reel6 y) {
  if (nom.size() < 2) return;
  EcritTexte(t, nom.substr(1, nom.size() - 2), x, y);
}

void DessineCouple(TTraceNoeud& t, std::string_view texte, Reel6 x, Reel6 y) {
  const std::size_t virgule = texte.find(',');
  if (virgule == std::string_view::npos) {
    DessineNomVariable(t, texte, x, y);
    return;
  }
  DessineNomVariable(t, texte.substr(0, virgule), x, y);
  // The comma is not drawn, and the second name starts in the cell it would have taken: in "x1,y"
  // the comma is at index 2, so "y" starts two cells after x. Only the first comma splits the
  // text.
  DessineNomVariable(t, texte.substr(virgule + 1), x + static_cast<Reel6>(virgule) * L(), y);
}

void DessineNomOuCouple(TTraceNoeud& t, std::string_view texte, Reel6 x, Reel6 y) {
  if (texte.find(',') != std::string_view::npos) DessineCouple(t, texte, x, y);
  else DessineNomVariable(t, texte, x, y);
}

}  // namespace scribano

/*
 * Parses a formula, measures its tree and draws it by a recursive walk. Measuring leaves each
 * node's column, row and size in cells; the drawing turns them into pixels with the cell width and
 * height. DessineArbre chooses a routine by the node's nature, which draws its own signs and calls
 * DessineArbre again for the children, handing down a column offset. DessineFormule wraps the
 * walk: it selects the tools, puts the device context and the text state back, and moves the
 * caller's offset past what was drawn.
 */
#include "formula_drawing.h"

#include <memory>
#include <string>

#include "common/colours.h"
#include "drawing_helpers.h"
#include "formula_layout.h"
#include "formula_primitives.h"
#include "platform/gdi.h"
#include "scribano/scribano.h"
#include "text_state.h"

namespace scribano {
namespace {

// The parent keeps ownership. DessineArbre accepts a null child, but the code that reads a child's
// width or position needs it to exist.
const TCalcNode* Fils(const TCalcNode* n, int k) { return n->fils[static_cast<std::size_t>(k)].get(); }

Reel6 L() { return LARG(); }
Reel6 H() { return HAUT(); }

// Everything one formula's drawing shares.
struct Formule {
  platform::Hdc dc;
  const TCalcContext& contexte;
  Reel6 rangee;
};

void DessineArbre(const Formule& f, const TCalcNode* n, Reel6 d);

// Gathers what the drawing helpers need for one node and puts the pen at its left edge. parenthese
// is 0 or 1 so that it can enter the column sums directly, as the cell taken by an opening
// parenthesis.
TTraceNoeud Commence(const Formule& f, const TCalcNode* n, Reel6 d) {
  TTraceNoeud t;
  t.contexte = f.dc;
  t.calcul = &f.contexte;
  t.rangee = f.rangee;
  t.noeud = n;
  t.decalage = d;
  t.yLigne = (f.rangee + n->y) * H();
  t.parenthese = n->parenthesesVisibles ? 1 : 0;
  PlaceColonne(t, n->x);
  return t;
}

// A column of the node, in pixels.
Reel6 Px(const TTraceNoeud& t, Reel6 colonne) { return (colonne + t.decalage) * L(); }
// A row offset of the node, in pixels.
Reel6 Py(const TTraceNoeud& t, Reel6 ligne) { return t.yLigne + ligne * H(); }

// The bar of a fraction and its two parts, each centred on the node's width.
void DessineFraction(const Formule& f, TTraceNoeud& t) {
  const TCalcNode* n = t.noeud;
  const Reel6 p = t.parenthese;
  const Reel6 d = t.decalage;
  const Reel6 y = t.yLigne + 0.6 * H();
  // The bar stops half a cell short of each end, or a whole cell with parentheses: for a width of
  // 6 it runs from 0.5 to 5.5, or from 1 to 5.
  TraceSegment(t, Px(t, n->x + 0.5 + 0.5 * p), y, Px(t, n->x + n->largeur - 0.5 - 0.5 * p), y);
  const TCalcNode* haut = Fils(n, 0);
  const TCalcNode* bas = Fils(n, 1);
  // A part 3 cells wide in a node of 6 moves by 1.5. Its own column already lies after the
  // parenthesis, so p is taken off again.
  DessineArbre(f, haut, d + (n->largeur - haut->largeur) / 2 - p);
  DessineArbre(f, bas, d + (n->largeur - bas->largeur) / 2 - p);
}

// Draws the sign between two operands. Powers, indices and plain products have no sign: the
// measured positions of the children are enough. Fractions have their own routine.
void DessineOperateurBinaire(const Formule& f, TTraceNoeud& t) {
  const TCalcNode* n = t.noeud;
  const Reel6 d = t.decalage;
  switch (n->operateur) {
    case '/':
      DessineFraction(f, t);
      return;
    case '^':
    case '_':
    case '*':
      DessineArbre(f, Fils(n, 0), d);
      DessineArbre(f, Fils(n, 1), d);
      return;
    default: {
      const bool court = n->operateur == '+' || n->operateur == '-' || n->operateur == kOperateurCroix;
      DessineArbre(f, Fils(n, 0), d);
      // The sign's column comes from the width of the left operand: at column 2 with a left part
      // of 3 cells and no parentheses, '+' goes to 5.1.
      PlaceColonne(t, n->x + t.parenthese + Fils(n, 0)->largeur + (court ? 0.1 : 0.2));
      DessineOperateur(t, n->operateur, t.crayonX, t.crayonY);
      DessineArbre(f, Fils(n, 1), d);
      return;
    }
  }
}

// Draws the sign or the name that belongs to a one-argument function, then the argument, which is
// common to all cases.
void DessineFonction1(const Formule& f, TTraceNoeud& t) {
  const TCalcNode* n = t.noeud;
  const TCalcNode* a = Fils(n, 0);
  const Reel6 p = t.parenthese;
  const Reel6 x = n->x;
  const Reel6 haut = Py(t, n->hauteurHaut);
  const Reel6 bas = Py(t, n->hauteurBas);
  auto barre = [&](Reel6 colonne) { TraceSegment(t, Px(t, colonne), haut, Px(t, colonne), bas); };
  switch (n->code) {
    case kAbs:
      // For an argument of 3 cells at column 0 the bars stand at 0.5 and 4.3; with parentheses
      // around the node, at 1.3 and 5.5.
      barre(x + 0.5 + 0.8 * p);
      barre(x + a->largeur + 1.3 + 1.2 * p);
      break;
    case kNorm:
      barre(x + 0.3 + 0.8 * p);
      barre(x + 0.6 + 0.8 * p);
      barre(x + a->largeur + 1.3 + 1.2 * p);
      barre(x + a->largeur + 1.6 + 1.2 * p);
      break;
    case kSqrt: {
      // The hook widens with the height r, in rows, so that tall roots keep their shape. With r =
      // 2 and an argument of 3 cells, the line goes through columns 0, 0.5, 1 and 4. Each
      // TraceVers goes on from the end of the stroke before it, so their order counts.
      const Reel6 r = n->hauteurBas - n->hauteurHaut;
      const Reel6 sommet = haut + 4;
      TraceSegment(t, Px(t, x + p), sommet, Px(t, x + p + 0.25 * r), bas);
      TraceVers(t, Px(t, x + p + 0.5 * r), sommet);
      TraceVers(t, Px(t, x + p + 0.5 * r + a->largeur), sommet);
      break;
    }
    case kBar:
      TraceSegment(t, Px(t, x + p), haut + 2, Px(t, x + n->largeur - p), haut + 2);
      break;
    case kFleche:
      DessineFleche(t, Px(t, x + p), haut + 2, Px(t, x + n->largeur - p), haut + 2);
      break;
    case kHat:
      DessineChapeau(t, Px(t, x + p), Py(t, a->hauteurHaut) + 3, a->largeur * L());
      break;
    case kArc:
      DessineArc(t, Px(t, x + p), Py(t, a->hauteurHaut) + 3, a->largeur * L());
      break;
    case kArcor:
      DessineArcOriente(t, Px(t, x + p), Py(t, a->hauteurHaut) + 3, a->largeur * L());
      break;
    default:
      DessineNomFonction(t, n->code, t.crayonX, t.crayonY);
      break;
  }
  DessineArbre(f, a, t.decalage);
}

// Signs after the operand are placed from its width, the others at the node's start. The operand
// moves by the parenthesis here, whereas DessineOperateurBinaire passes d unchanged.
void DessineUnaire(const Formule& f, TTraceNoeud& t) {
  const TCalcNode* n = t.noeud;
  const TCalcNode* a = Fils(n, 0);
  const Reel6 p = t.parenthese;
  const Reel6 d = t.decalage;
  switch (n->operateur) {
    case kOperateurPrime:
      DessineArbre(f, a, d + p);
      // The prime stands at the top of its operand, while the factorial sign stays on the line.
      PlaceCrayon(t, Px(t, n->x + a->largeur + p), Py(t, a->hauteurHaut));
      EcritTexte(t, "'", t.crayonX, t.crayonY);
      return;
    case kOperateurFactorielle:
      DessineArbre(f, a, d + p);
      PlaceColonne(t, n->x + a->largeur + p);
      EcritTexte(t, "!", t.crayonX, t.crayonY);
      return;
    default:
      DessineOperateur(t, n->operateur, t.crayonX, t.crayonY);
      DessineArbre(f, a, d + p);
      return;
  }
}

void DessineFonction2(const Formule& f, TTraceNoeud& t) {
  const TCalcNode* n = t.noeud;
  const TCalcNode* a = Fils(n, 0);
  const TCalcNode* b = Fils(n, 1);
  const Reel6 p = t.parenthese;
  const Reel6 d = t.decalage;
  switch (n->code) {
    case kRoot: {
      // The roof lies a quarter of a row above the radicand, the second child; the first child is
      // the index, and the downstroke ends half a cell past its middle.
      const Reel6 sommet = Py(t, b->hauteurHaut - 0.25);
      TraceSegment(t, Px(t, n->x + p), sommet, Px(t, n->x + p + 0.5 + a->largeur / 2),
                   Py(t, n->hauteurBas));
      TraceVers(t, Px(t, b->x), sommet);
      TraceVers(t, Px(t, b->x + b->largeur), sommet);
      DessineArbre(f, a, d);
      DessineArbre(f, b, d);
      return;
    }
    case kAngle:
      DessineChapeau(t, Px(t, a->x), Py(t, n->hauteurHaut + 1.2), (n->largeur - 2 * p) * L());
      DessineArbre(f, a, d);
      // The comma takes the cell that the layout leaves before the second argument.
      PlaceColonne(t, b->x - 1);
      EcritTexte(t, ",", t.crayonX, t.crayonY);
      DessineArbre(f, b, d);
      return;
    case kAnp:
    case kCnp:
      // The symbol is placed through the node's offset, so that offset is moved for its drawing
      // alone. It must be back at d on return, because DessineArbre closes the outer parenthesis
      // with the same t.
      t.decalage = d + p;
      if (n->code == kAnp) DessineSymboleA(t);
      else DessineSymboleC(t);
      t.decalage = d;
      DessineArbre(f, a, d);
      DessineArbre(f, b, d);
      return;
    default: {
      DessineNomFonction(t, n->code, t.crayonX, t.crayonY);
      const auto longueur = static_cast<Reel6>(NomDeFonction(f.contexte, n->code).size());
      // The parentheses around the arguments reuse the node's helpers with a shifted offset. After
      // a name of 3 bytes the opening one moves by 3 cells, or by 4 inside outer parentheses; the
      // closing one moves back by p to stay within them.
      t.decalage = d + p + longueur;
      OuvreParenthese(t);
      t.decalage = d;
      DessineArbre(f, a, d);
      PlaceColonne(t, b->x - 1);
      EcritTexte(t, ",", t.crayonX, t.crayonY);
      DessineArbre(f, b, d);
      t.decalage = d - p;
      FermeParenthese(t);
      t.decalage = d;
      return;
    }
  }
}

void DessineFonction3(const Formule& f, TTraceNoeud& t) {
  const TCalcNode* n = t.noeud;
  const TCalcNode* a = Fils(n, 0);
  const TCalcNode* b = Fils(n, 1);
  switch (n->code) {
    case kSigma: DessineSommeNoeud(t); break;
    case kProd: DessineProduitNoeud(t); break;
    case kLim:
      // "lim" centred over the variable, the arrow and the value.
      PlaceColonne(t, n->x + t.parenthese + (a->largeur + b->largeur - 1.5) / 2);
      EcritTexte(t, "lim", t.crayonX, t.crayonY);
      PlaceCrayon(t, Px(t, a->x + 1), (f.rangee + b->y) * H());
      EcritTexte(t, "~\256", t.crayonX, t.crayonY);
      break;
    default: break;
  }
  // The bounds or parts are drawn after the sign. A code without a case above has its children
  // drawn and no sign.
  for (int k = 0; k < 3; ++k) DessineArbre(f, Fils(n, k), t.decalage);
}

void DessineIntegrale(const Formule& f, TTraceNoeud& t) {
  const TCalcNode* n = t.noeud;
  const Reel6 d = t.decalage;
  DessineIntegraleNoeud(t);
  DessineArbre(f, Fils(n, 1), d);
  DessineArbre(f, Fils(n, 0), d);
  DessineArbre(f, Fils(n, 2), d);
  const TCalcNode* v = Fils(n, 3);
  PlaceColonne(t, v->x - 1);
  // The "d" takes the cell before the variable and is left out when the variable has no width.
  if (v->largeur > 0) EcritTexte(t, "d", t.crayonX, t.crayonY);
  DessineArbre(f, v, d);
}

void DessineArbre(const Formule& f, const TCalcNode* n, Reel6 d) {
  // Ends the recursion and lets callers pass a missing child or an empty root.
  if (n == nullptr) return;
  // An absent bound draws nothing at all.
  if (n->nature == kNatureVariable && n->variable == kArgumentVide) return;
  TTraceNoeud t = Commence(f, n, d);
  // A number holds its parentheses in its own text; written parentheses hand theirs on.
  const bool entoure = t.parenthese != 0 && n->nature != kNatureNombre &&
                       n->nature != kNatureParentheses && n->nature != kNatureVecteurParentheses;
  // The outer pair is opened before the content and closed after the switch, so the routines
  // between must leave t.decalage as they found it.
  if (entoure) OuvreParenthese(t);
  switch (n->nature) {
    case kNatureOperateur:
      DessineOperateurBinaire(f, t);
      break;
    case kNatureFonction1:
      DessineFonction1(f, t);
      break;
    case kNatureVariable:
      DessineNomVariable(t, NomVariable(f.contexte, n->variable), t.crayonX, t.crayonY);
      break;
    case kNatureNombre:
      if (t.parenthese) EcritTexte(t, "(" + n->texte + ")", t.crayonX, t.crayonY);
      else EcritTexte(t, n->texte, t.crayonX, t.crayonY);
      break;
    case kNatureUnaire:
      DessineUnaire(f, t);
      break;
    case kNatureParentheses:
    case kNatureVecteurParentheses:
      DessineArbre(f, Fils(n, 0), d);
      break;
    case kNatureFonction2:
      DessineFonction2(f, t);
      break;
    case kNatureFonction3:
      DessineFonction3(f, t);
      break;
    case kNatureFonction4:
      DessineIntegrale(f, t);
      break;
    case kNatureDistance:
      DessineCouple(t, n->texte, t.crayonX, t.crayonY);
      break;
    case kNatureSigneVecteur:
      DessineOperateur(t, n->operateur, t.crayonX, t.crayonY);
      DessineArbre(f, Fils(n, 0), d + t.parenthese);
      break;
    case kNatureOperationVecteurs: {
      const TCalcNode* a = Fils(n, 0);
      DessineArbre(f, a, d);
      const Reel6 espace = n->operateur == kCodeProduitVectoriel ? 0.2 : 0.1;
      PlaceColonne(t, n->x + t.parenthese + a->largeur + espace);
      DessineOperateur(t, n->operateur, t.crayonX, t.crayonY);
      DessineArbre(f, Fils(n, 1), d);
      break;
    }
    case kNatureVecteurNomme: {
      DessineNomOuCouple(t, n->texte, t.crayonX, t.crayonY);
      const Reel6 p = t.parenthese;
      // The arrow lies on the node's own line and stops inside the parentheses when there are any.
      DessineFleche(t, Px(t, n->x + p), t.yLigne, Px(t, n->x + n->largeur - p), t.yLigne);
      break;
    }
    case kNatureNombreFoisVecteur:
      DessineArbre(f, Fils(n, 0), d);
      DessineArbre(f, Fils(n, 1), d);
      break;
    case kNatureVecteurSurNombre:
      // The children are ordered as in a fraction of numbers, so the same routine serves.
      DessineFraction(f, t);
      break;
    default:
      break;
  }
  if (entoure) FermeParenthese(t);
}

}  // namespace

void DessineRacine(platform::Hdc dc, const TCalcContext& contexte, Reel6 decalage, Reel6 rangee) {
  const Formule f{dc, contexte, rangee};
  DessineArbre(f, contexte.racine.get(), decalage);
}

void DessineFormule(platform::Hdc dc, std::string_view formule, Reel6 colonne, Reel6 rangee,
                    std::uint8_t taille, std::uint8_t type, std::uint8_t couleur,
                    std::uint8_t couleurTexte, Reel6& decalage) {
  // Held by a unique_ptr because LIBEREEXT takes the context over at the end.
  auto contexte = std::make_unique<TCalcContext>();
  // A longer formula is cut to 255 bytes before it is parsed.
  contexte->texte = formule.substr(0, 255);
  ARBREDECALCULEXT(*contexte);
  if (contexte->erreur == 0 && contexte->racine != nullptr) {
    // Measured from its final column, so the tree's positions are absolute and DessineRacine gets
    // an offset of 0 below.
    MesureArbre(*contexte, colonne + decalage);
    TTextState& etat = EtatTexte();
    const FontDescription police = etat.police;
    const std::uint8_t tailleAvant = etat.taille;
    const std::uint8_t couleurAvant = GETTEXTECOUL(dc);
    const int sauvegarde = platform::SaveDC(dc);
    SETTEXTECOUL(dc, couleur);
    SELECTFONTTAILLEETTYPE(dc, taille, type);
    platform::SelectObject(dc, platform::GetStockObject(platform::HOLLOW_BRUSH));
    // The replaced pen is not deleted, since the saved state selects it again.
    platform::SelectObject(dc, platform::CreatePen(platform::PS_SOLID, 1, common::CouleurRVB(couleur)));
    DessineRacine(dc, *contexte, 0, rangee);
    // The formula's font and pen are swapped for stock objects and deleted before RestoreDC.
    // Restoring first would deselect them and lose their handles.
    SelectSystemFont(dc);
    SelectAndDeleteReplaced(dc, platform::GetStockObject(platform::BLACK_PEN));
    SETTEXTECOUL(dc, couleurAvant);
    // The font goes back; the cell stays that of the formula's size.
    etat.police = police;
    etat.taille = tailleAvant;
    platform::RestoreDC(dc, sauvegarde);
    decalage += contexte->racine->largeur;
  } else {
    const std::string_view texte = contexte->texte;
    // The declarations are hidden from the reader: "a+;s:a" is shown as "a+".
    const std::string_view montre = texte.substr(0, texte.find(';'));
    EMESSSTYLE(dc, montre, colonne + decalage, rangee, couleurTexte, GETFONTTYPE());
    decalage += static_cast<Reel6>(montre.size());
  }
  LIBEREEXT(std::move(contexte));
  // Leaves the current position at the end of what was drawn; decalage has already grown here.
  platform::MoveTo(dc, Arrondi((colonne + decalage) * LARG()), Arrondi(rangee * HAUT()));
}

}  // namespace scribano

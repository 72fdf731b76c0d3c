#pragma once

// The strokes, glyphs and texts a formula is drawn with, in the pixels of the context that
// the formula drawing prepared (font, text colour and pen already selected).
#include <cstdint>
#include <string_view>

#include "calc_tree.h"
#include "platform/types.h"

namespace scribano {

// The drawing state of the node being drawn.
struct TTraceNoeud {
  platform::Hdc contexte;
  const TCalcContext* calcul = nullptr;  // variable and user function names
  Reel6 rangee = 0;                      // the formula's row, in lines
  const TCalcNode* noeud = nullptr;
  Reel6 decalage = 0;  // columns added to every column of the subtree
  Reel6 yLigne = 0;    // pixel row of the node's main line
  std::uint8_t parenthese = 0;
  Reel6 crayonX = 0;
  Reel6 crayonY = 0;
};

// Pen and text.
void EcritTexte(TTraceNoeud& t, std::string_view texte, Reel6 x, Reel6 y);
void PlaceCrayon(TTraceNoeud& t, Reel6 x, Reel6 y);
void TraceVers(TTraceNoeud& t, Reel6 x, Reel6 y);
void TraceSegment(TTraceNoeud& t, Reel6 x1, Reel6 y1, Reel6 x2, Reel6 y2);
void PlaceColonne(TTraceNoeud& t, Reel6 colonne);

// Glyphs from a top-left corner.
void DessineParentheseOuvrante(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 h);
void DessineParentheseFermante(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 h);
void DessineSigneIntegrale(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 h);
void DessineSigneSomme(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 h);
void DessineSigneProduit(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 h);
void DessineFleche(TTraceNoeud& t, Reel6 x1, Reel6 y1, Reel6 x2, Reel6 y2);
void DessineChapeau(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 w);
void DessineArc(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 w);
void DessineArcOriente(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 w);
void DessineLettreA(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 h);
void DessineLettreC(TTraceNoeud& t, Reel6 x, Reel6 y, Reel6 h);

// Glyphs sized to the node.
void OuvreParenthese(TTraceNoeud& t);
void FermeParenthese(TTraceNoeud& t);
void DessineSymboleA(TTraceNoeud& t);
void DessineSymboleC(TTraceNoeud& t);
void DessineIntegraleNoeud(TTraceNoeud& t);
void DessineSommeNoeud(TTraceNoeud& t);
void DessineProduitNoeud(TTraceNoeud& t);

// Names and operators.
void DessineOperateur(TTraceNoeud& t, unsigned char operateur, Reel6 x, Reel6 y);
void DessineNomFonction(TTraceNoeud& t, std::uint8_t code, Reel6 x, Reel6 y);
void DessineNomVariable(TTraceNoeud& t, std::string_view nom, Reel6 x, Reel6 y);
void DessineNomGuillemets(TTraceNoeud& t, std::string_view nom, Reel6 x, Reel6 y);
void DessineCouple(TTraceNoeud& t, std::string_view texte, Reel6 x, Reel6 y);
void DessineNomOuCouple(TTraceNoeud& t, std::string_view texte, Reel6 x, Reel6 y);

// The text drawn for an operator byte.
std::string_view TexteOperateur(unsigned char operateur);

}  // namespace scribano

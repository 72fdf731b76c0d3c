/*
 * Builds, copies and frees the nodes of a calculation tree, and looks up variable names in its
 * context. The builders start from NouveauNoeud, take ownership of the operands passed in and
 * derive the node's flags from them, so a tree is put together from the leaves up. sansVariable
 * starts at 1 on numbers and passes upward only while the operands present carry it.
 */
#include "calc_tree.h"

#include <utility>

#include "common/numbers.h"

namespace scribano {

// Deleting a node destroys its fils pointers, which call this again, so the whole subtree goes,
// one recursion level per tree level.
void TCalcNodeDeleter::operator()(TCalcNode* node) const { delete node; }

int NombreFils(std::int8_t nature) {
  switch (nature) {
    case kNatureOperateur:
    case kNatureFonction2:
    case kNatureOperationVecteurs:
    case kNatureNombreFoisVecteur:
    case kNatureVecteurSurNombre:
      return 2;
    case kNatureFonction1:
    case kNatureUnaire:
    case kNatureParentheses:
    case kNatureSigneVecteur:
    case kNatureVecteurParentheses:
      return 1;
    case kNatureFonction3:
      return 3;
    case kNatureFonction4:
      return 4;
    default:
      // Every other nature, such as a number or a variable, counts as a leaf.
      return 0;
  }
}

TCalcNodePtr NouveauNoeud(std::int8_t nature) {
  TCalcNodePtr n(new TCalcNode);
  n->nature = nature;
  return n;
}

TCalcNodePtr NouvelOperateur(unsigned char op, TCalcNodePtr gauche, TCalcNodePtr droite) {
  TCalcNodePtr n = NouveauNoeud(kNatureOperateur);
  n->operateur = op;
  n->condition = EstOperateurComparaison(op) || op == kCodeEt || op == kCodeOu;
  // Read the operands before the moves below, which leave gauche and droite null. A missing
  // operand gives 0.
  n->sansVariable = gauche && gauche->sansVariable && droite && droite->sansVariable;
  n->fils[0] = std::move(gauche);
  n->fils[1] = std::move(droite);
  return n;
}

TCalcNodePtr NouvelleFonction(std::uint8_t code, TCalcNodePtr argument) {
  TCalcNodePtr n = NouveauNoeud(kNatureFonction1);
  n->code = code;
  n->sansVariable = argument && argument->sansVariable;
  n->fils[0] = std::move(argument);
  return n;
}

TCalcNodePtr NouveauNombre(std::string_view texte) {
  TCalcNodePtr n = NouveauNoeud(kNatureNombre);
  n->texte = texte;
  n->valeurNombre = common::ReelDeChaine(n->texte);
  n->sansVariable = 1;
  return n;
}

TCalcNodePtr NouvelleVariable(std::uint8_t indice) {
  TCalcNodePtr n = NouveauNoeud(kNatureVariable);
  n->variable = indice;
  return n;
}

TCalcNodePtr NouvelUnaire(unsigned char op, TCalcNodePtr argument) {
  TCalcNodePtr n = NouveauNoeud(kNatureUnaire);
  n->operateur = op;
  n->condition = op == kCodeNon;
  // A prime clears the flag even over a constant argument.
  n->sansVariable = op != kOperateurPrime && argument && argument->sansVariable;
  n->fils[0] = std::move(argument);
  return n;
}

TCalcNodePtr NouvellesParentheses(TCalcNodePtr contenu) {
  TCalcNodePtr n = NouveauNoeud(kNatureParentheses);
  n->condition = EstCondition(contenu.get());
  n->sansVariable = contenu && contenu->sansVariable;
  n->fils[0] = std::move(contenu);
  return n;
}

// Copies field by field, because the owning child pointers rule out a plain copy. A field added to
// TCalcNode must be added here too.
TCalcNodePtr CopieArbre(const TCalcNode& n) {
  TCalcNodePtr copie(new TCalcNode);
  copie->largeur = n.largeur;
  copie->hauteurHaut = n.hauteurHaut;
  copie->hauteurBas = n.hauteurBas;
  copie->y = n.y;
  copie->x = n.x;
  copie->parenthesesVisibles = n.parenthesesVisibles;
  copie->suiviDeProduit = n.suiviDeProduit;
  copie->condition = n.condition;
  copie->nature = n.nature;
  copie->operateur = n.operateur;
  copie->code = n.code;
  copie->variable = n.variable;
  copie->texte = n.texte;
  copie->valeurNombre = n.valeurNombre;
  copie->sansVariable = n.sansVariable;
  for (std::size_t k = 0; k < n.fils.size(); ++k)
    if (n.fils[k]) copie->fils[k] = CopieArbre(*n.fils[k]);
  return copie;
}

// The view points into contexte and is valid only while that name is unchanged. Indexes outside 0
// to 31, including the -1 of IndiceVariable, give an empty view.
std::string_view NomVariable(const TCalcContext& contexte, int indice) {
  if (indice < 0 || indice >= kNombreVariables) return {};
  return contexte.nomsVariables[static_cast<std::size_t>(indice)];
}

int IndiceVariable(TCalcContext& contexte, std::string_view nom) {
  for (int k = 0; k < kNombreVariables; ++k)
    if (!nom.empty() && contexte.nomsVariables[static_cast<std::size_t>(k)] == nom) return k;
  // An empty or unknown name ends here; a successful search leaves erreur as it was.
  contexte.erreur = kErreurNonOuPuissance;
  return -1;
}

}  // namespace scribano
